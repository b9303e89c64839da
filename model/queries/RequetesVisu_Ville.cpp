#include "model/queries/RequetesVisu_Ville.h"

#include "core/journal/ChainesRessources.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/decl/Lieux.h"
#include "store/xi/IndexXi.h"

namespace vsm {

inline constexpr TChaineRessource RS_AucuneVille{"RS_AucuneVille", u"Aucune"};

TRequetesVisuVille::TRequetesVisuVille(TBaseXi* ABase, TXiVille* AXiVille, TXiDepartement* AXiDepartement)
    : TRequetesVisu(ABase), FXiVille(AXiVille), FXiDepartement(AXiDepartement) {}

void TRequetesVisuVille::CodeDepartementAffiche(const QString& ACode, QString& ATexte) {
    if (ACode.size() == 3 && ACode[0] == u'0')
        ATexte = ACode.mid(1);
    else
        ATexte = ACode;
}

void TRequetesVisuVille::LibelleVilleEtDepartement(uint32_t ANumeroVille, QString& ATexte) const {
    ATexte.clear();
    TypeVille v;
    if (!FXiVille->LireArticleSiExiste(ANumeroVille, v))
        return;
    TypeDepartement d;
    if (FXiDepartement->LireArticleSiExiste(v.NumeroDepartement, d)) {
        QString code;
        CodeDepartementAffiche(d.Code, code);
        ATexte = QStringLiteral("%1 (%2)").arg(v.Libelle, code);
    } else {
        ATexte = v.Libelle;
    }
}

void TRequetesVisuVille::RemplirListeVilles(TListeVilles& AListe, bool AAvecDepartement, bool AAvecAucune) const {
    if (AAvecAucune)
        AListe.append(TypeElementListeVilles{ChargerChaineRessource(RS_AucuneVille), 0});
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(FXiVille->IndexLibelleNumeroDepartement());
    TypeVille v;
    while (curseur.SuivantEtLire(&v)) {
        TypeElementListeVilles element;
        element.Numero = curseur.FNumero;
        if (AAvecDepartement)
            LibelleVilleEtDepartement(element.Numero, element.Texte);
        else
            element.Texte = v.Libelle;
        AListe.append(element);
    }
}

} // namespace vsm
