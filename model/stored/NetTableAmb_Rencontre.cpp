#include "model/stored/NetTableAmb_Rencontre.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationRencontreMatiere.h"
#include "model/tables/TableAmb_Rencontre.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

void TConvertisseurRencontreMatiereTEVAvantAmberon::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* rencontres = TableNetDansBase<TXiRencontre>(FBase);
    auto* relations = static_cast<TXiRelationRencontreMatiere*>(TableNetDansBase<TXiRelationRencontreMatiere>(FBase));
    if (!rencontres || !relations)
        return;
    for (auto it = FRelations.cbegin(); it != FRelations.cend(); ++it) {
        const uint32_t rencontre = rencontres->NumeroDIdent(it.key());
        if (rencontre == 0)
            continue;
        TypeRelationRencontreMatiere r;
        relations->InitialiserArticle(r);
        r.NumeroRencontre = rencontre;
        r.NumeroMatiere = it.value().NumeroMatiere;
        r.NumeroMatiereUtilisateur = it.value().NumeroMatiereUtilisateur;
        try {
            relations->Creer(r);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Relation rencontre-matière non créée : %1").arg(e.Message()));
        }
    }
}

void TNetRencontreTEVAvantAmberon::CompleterLecture(const TypeNetRencontreTEVAvantAmberon& ASource, TypeRencontre&,
                                                    IPtr<IErreur>&, uint8_t) {
    auto* matieres = TableNetDansBase<TXiMatiere>(BaseXi());
    const uint32_t matiere = matieres ? matieres->NumeroDIdent(ASource.IdentMatiere) : 0;
    auto* convertisseur = ConvertisseurNomme<TConvertisseurRencontreMatiereTEVAvantAmberon>(
        Convertisseurs(), QString::fromUtf16(NomConvertisseurRencontreMatiere));
    if (matiere == 0 || !convertisseur)
        return;
    TypeNouvelleRelationRencontreMatiere r;
    r.NumeroMatiere = matiere;
    r.NumeroMatiereUtilisateur = ASource.MatiereModifieeParUtilisateur ? matiere : 0;
    convertisseur->Ajouter(ASource.Ident, r);
}

void ApresInstanciationRencontre(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !dynamic_cast<TNetRencontreTEVAvantAmberon*>(ANet))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurRencontreMatiere);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                     Creer<TConvertisseurRencontreMatiereTEVAvantAmberon>(ANetBase->BaseXi()))));
}

} // namespace vsm
