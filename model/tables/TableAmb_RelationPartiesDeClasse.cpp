#include "model/tables/TableAmb_RelationPartiesDeClasse.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_PartieDeClasse.h"

namespace vsm {

void TXiRelationPartiesDeClasse::DeclarerValeursInterdites() {
    TXiRelationPartiesDeClasse_Base::DeclarerValeursInterdites();
    // Before the empty class part exists there is nothing to forbid; 0 is
    // refused by the references themselves.
    const uint32_t vide = FXiPartieDeClasse ? FXiPartieDeClasse->NumeroPartieVide() : 0;
    if (vide != 0) {
        DeclarerValeurInterdite(QStringLiteral("NumeroPartie1"), vide);
        DeclarerValeurInterdite(QStringLiteral("NumeroPartie2"), vide);
    }
}

uint32_t TXiRelationPartiesDeClasse::GetNumeroRelation(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const {
    TypeRelationPartiesDeClasse cle;
    cle.NumeroPartie1 = ANumeroPartie1;
    cle.NumeroPartie2 = ANumeroPartie2;
    return FIndexNumeroPartie1NumeroPartie2->ChercherPremier(cle, 2);
}

TCardinalDynArray TXiRelationPartiesDeClasse::GetNumerosRelationsDuCouple(uint32_t ANumeroA, uint32_t ANumeroB) const {
    TypeListeCardinal relations;
    if (const uint32_t ab = GetNumeroRelation(ANumeroA, ANumeroB))
        relations.Append(ab);
    if (const uint32_t ba = GetNumeroRelation(ANumeroB, ANumeroA))
        relations.Append(ba);
    return relations.Items();
}

TCardinalDynArray TXiRelationPartiesDeClasse::GetNumerosRelationsDePartie1(uint32_t ANumeroPartie) const {
    TypeRelationPartiesDeClasse cle;
    cle.NumeroPartie1 = ANumeroPartie;
    return FIndexNumeroPartie1NumeroPartie2->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::GetNumerosRelationsDePartie2(uint32_t ANumeroPartie) const {
    TypeRelationPartiesDeClasse cle;
    cle.NumeroPartie2 = ANumeroPartie;
    return FIndexNumeroPartie2NumeroPartie1->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::GetNumerosRelationsDePartie(uint32_t ANumeroPartie) const {
    TypeListeCardinal relations;
    const TCardinalDynArray premieres = GetNumerosRelationsDePartie1(ANumeroPartie);
    const TCardinalDynArray secondes = GetNumerosRelationsDePartie2(ANumeroPartie);
    relations.Append(std::span<const uint32_t>(premieres.data(), premieres.size()));
    relations.Append(std::span<const uint32_t>(secondes.data(), secondes.size()));
    return relations.Items();
}

TCardinalDynArray TXiRelationPartiesDeClasse::GetPartiesLiees(uint32_t ANumeroPartie) const {
    TypeListeCardinal parties;
    for (uint32_t n : GetNumerosRelationsDePartie1(ANumeroPartie))
        parties.Append(Contenu(n)->NumeroPartie2);
    return parties.Items();
}

} // namespace vsm
