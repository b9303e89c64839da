#include "model/stored/NetTableAmb_RelationPersonnelRessource.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "store/net/NetBase.h"

#include <algorithm>

namespace vsm {

void TConvertisseurAjoutRelations::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* personnels = TableNetDansBase<TXiPersonnel>(FBase);
    auto* classes = static_cast<TXiClasse*>(TableNetDansBase<TXiClasse>(FBase));
    auto* relations =
        static_cast<TXiRelationPersonnelRessource*>(TableNetDansBase<TXiRelationPersonnelRessource>(FBase));
    if (!personnels || !classes || !relations)
        return;
    TCardinalDynArray toutes = classes->Numeros();
    std::sort(toutes.begin(), toutes.end());
    const uint32_t vide = classes->NumeroClasseVide();
    for (uint32_t personnel : personnels->Numeros()) {
        for (uint32_t classe : toutes) {
            if (classe == vide || relations->GetNumeroRelation(personnel, TypeGenreRessource::Classe, classe) != 0)
                continue;
            TypeRelationPersonnelRessource r;
            relations->InitialiserArticle(r);
            r.NumeroPersonnel = personnel;
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = classe;
            try {
                relations->Creer(r);
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Classe %1 non affectée au personnel %2 : %3")
                                        .arg(classe)
                                        .arg(personnel)
                                        .arg(e.Message()));
            }
        }
    }
}

void ApresInstanciationRelationPersonnelRessource(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !(ANetBase->GetVersionBase() < TypeVersion({21, 0, 0, 0}, QString())))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurRelationPersonnelRessourceAvant20);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                                      Creer<TConvertisseurAjoutRelations>(ANetBase->BaseXi()))));
}

} // namespace vsm
