#include "model/queries/RequetesVisu_PersonnelHistorique.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_PersonnelHistorique.h"

namespace vsm {

TRequetesVisuPersonnelHistorique::TRequetesVisuPersonnelHistorique(TBaseXi* ABase,
                                                                   TXiPersonnelHistorique* AXiPersonnelHistorique,
                                                                   TXiFonctionPersonnel* AXiFonctionPersonnel,
                                                                   TRequetesVisuCivilite* ARequetesVisuCivilite)
    : TRequetesVisu(ABase), FXiPersonnelHistorique(AXiPersonnelHistorique), FXiFonctionPersonnel(AXiFonctionPersonnel),
      FRequetesVisuCivilite(ARequetesVisuCivilite) {}

void TRequetesVisuPersonnelHistorique::FormaterNomEtPrenom(const TypePersonnelHistorique& APersonnel, int AMode,
                                                           QString& ATexte) const {
    QString civilite;
    FRequetesVisuCivilite->Nom(APersonnel.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(APersonnel.Nom, APersonnel.Prenom, civilite, AMode, ATexte);
}

void TRequetesVisuPersonnelHistorique::NomEtPrenom(uint32_t APersonnel, TypeModeNomEtPrenom AMode,
                                                   QString& ATexte) const {
    ATexte.clear();
    TypePersonnelHistorique p;
    if (FXiPersonnelHistorique->LireArticleSiExiste(APersonnel, p))
        FormaterNomEtPrenom(p, AMode, ATexte);
}

void TRequetesVisuPersonnelHistorique::Fonction(uint32_t APersonnel, QString& ATexte) const {
    ATexte.clear();
    TypePersonnelHistorique p;
    if (!FXiPersonnelHistorique->LireArticleSiExiste(APersonnel, p))
        return;
    TypeFonctionPersonnel f;
    if (FXiFonctionPersonnel->LireArticleSiExiste(p.NumeroFonction, f))
        ATexte = f.Nom;
}

void TRequetesVisuPersonnelHistorique::NomEtPrenomEtFonction(uint32_t APersonnel, TypeModeNomEtPrenom AMode,
                                                             QString& ATexte) const {
    NomEtPrenom(APersonnel, AMode, ATexte);
    QString fonction;
    Fonction(APersonnel, fonction);
    if (!ATexte.isEmpty() && !fonction.isEmpty())
        ATexte += QStringLiteral(" (") + fonction + u')';
}

} // namespace vsm
