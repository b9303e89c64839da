#include "model/queries/RequetesVisu_EleveHistorique.h"

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/TableAmb_EleveHistorique.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuEleveHistorique::TRequetesVisuEleveHistorique(TBaseXi* ABase, TXiEleveHistorique* AXiEleveHistorique)
    : TRequetesVisu(ABase), FXiEleveHistorique(AXiEleveHistorique) {}

void TRequetesVisuEleveHistorique::FormaterNomEtPrenom(const TypeEleveHistorique& AEleve, int AMode,
                                                       QString& ATexte) const {
    ATexte.clear();
    const QString& nom = AEleve.Nom;
    const QString& prenom = AEleve.Prenom;
    switch (AMode) {
    case MNP_Nom:
        ATexte = nom;
        break;
    case MNP_Prenom:
    case MNP_Prenoms:
        ATexte = prenom;
        break;
    case MNP_Nom_Prenom:
    case MNP_Nom_PremierPrenomFormatte:
    case MNP_Nom_Prenoms:
        ATexte = prenom.isEmpty() ? nom : QString(nom + u' ' + prenom);
        break;
    case MNP_Nom_IPrenom:
        ATexte = prenom.isEmpty() ? nom : QString(nom + u' ' + InitialeDe(prenom) + u'.');
        break;
    case MNP_INom_IPrenom:
        if (!nom.isEmpty())
            ATexte += InitialeDe(nom);
        if (!prenom.isEmpty())
            ATexte += InitialeDe(prenom);
        if (ATexte.size() == 1)
            ATexte += u'.';
        break;
    case MNP_IPrenom_Nom:
        ATexte = prenom.isEmpty() ? nom : QString(InitialeDe(prenom) + QStringLiteral(". ") + nom);
        break;
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom:
        ATexte = prenom.isEmpty() ? nom : QString(prenom + u' ' + nom);
        break;
    case MNP_1er_Prenom:
    case MNP_1er_PrenomFormatte: {
        const QString p = Trim(prenom);
        const qsizetype blanc = p.indexOf(u' ');
        ATexte = blanc < 0 ? p : p.left(blanc);
        break;
    }
    default:
        break;
    }
}

} // namespace vsm
