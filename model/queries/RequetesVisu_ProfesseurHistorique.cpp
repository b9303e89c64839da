#include "model/queries/RequetesVisu_ProfesseurHistorique.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"

namespace vsm {

TRequetesVisuProfesseurHistorique::TRequetesVisuProfesseurHistorique(TBaseXi* ABase,
                                                                     TXiProfesseurHistorique* AXiProfesseurHistorique,
                                                                     TRequetesVisuCivilite* ARequetesVisuCivilite)
    : TRequetesVisu(ABase), FXiProfesseurHistorique(AXiProfesseurHistorique),
      FRequetesVisuCivilite(ARequetesVisuCivilite) {}

void TRequetesVisuProfesseurHistorique::NomEtPrenom(uint32_t AProfesseur, int AMode, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseurHistorique p;
    if (FXiProfesseurHistorique->LireArticleSiExiste(AProfesseur, p))
        NomEtPrenom(p, AMode, ATexte);
}

void TRequetesVisuProfesseurHistorique::NomEtPrenom(const TypeProfesseurHistorique& AProfesseur, int AMode,
                                                    QString& ATexte) const {
    ATexte.clear();
    QString civilite;
    FRequetesVisuCivilite->Nom(AProfesseur.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(AProfesseur.Nom, AProfesseur.Prenom, civilite, AMode, ATexte);
}

} // namespace vsm
