#include "model/tables/TableAmb_RelationClasseMEF.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Classe.h"

namespace vsm {

void TXiRelationClasseMEF::DeclarerValeursInterdites() {
    TXiRelationClasseMEF_Base::DeclarerValeursInterdites();
    InterdireValeurReference(QStringLiteral("NumeroClasse"), XiClasse()->NumeroClasseVide());
}

uint32_t TXiRelationClasseMEF::GetNumeroParClasseEtMEF(uint32_t ANumeroClasse, uint32_t ANumeroMEF) {
    TypeRelationClasseMEF cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroMEF = ANumeroMEF;
    return FIndexClasseMEF->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationClasseMEF::GetNumerosParClasse(uint32_t ANumeroClasse) {
    TypeRelationClasseMEF cle;
    cle.NumeroClasse = ANumeroClasse;
    return FIndexClasseMEF->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseMEF::GetNumerosParMEF(uint32_t ANumeroMEF) {
    TypeRelationClasseMEF cle;
    cle.NumeroMEF = ANumeroMEF;
    return FIndexMEFClasse->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseMEF::GetClassesDeMEF(uint32_t ANumeroMEF) {
    TypeRelationClasseMEF cle;
    cle.NumeroMEF = ANumeroMEF;
    TypeListeCardinal classes;
    for (const TArticle<TypeRelationClasseMEF>* a : FIndexMEFClasse->ChercherArticles(cle, 1))
        classes.Append(a->Contenu.NumeroClasse);
    return classes.Items();
}

} // namespace vsm
