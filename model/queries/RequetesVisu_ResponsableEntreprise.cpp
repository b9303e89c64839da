#include "model/queries/RequetesVisu_ResponsableEntreprise.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"

namespace vsm {

TRequetesVisuResponsableEntreprise::TRequetesVisuResponsableEntreprise(
    TBaseXi* ABase, TXiEntreprise* AXiEntreprise, TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
    TRequetesVisuCivilite* ARequetesVisuCivilite, TXiFonctionEntreprise* AXiFonctionEntreprise,
    TXiMaitreDeStage* AXiMaitreDeStage)
    : TRequetesXi(ABase), FXiEntreprise(AXiEntreprise), FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuCivilite(ARequetesVisuCivilite), FXiFonctionEntreprise(AXiFonctionEntreprise),
      FXiMaitreDeStage(AXiMaitreDeStage) {}

bool TRequetesVisuResponsableEntreprise::ExisteEntreprise(uint32_t AEntreprise) const {
    return AEntreprise != 0 && FXiEntreprise->ExisteArticle(AEntreprise);
}

bool TRequetesVisuResponsableEntreprise::LireResponsable(uint32_t AEntreprise, TypeMaitreDeStage& AResponsable) const {
    TypeEntreprise e;
    if (!FXiEntreprise->LireArticleSiExiste(AEntreprise, e))
        return false;
    return FXiMaitreDeStage->ChercherResponsableEntreprise(FXiEntreprise->NumeroDIdent(e.Ident), AResponsable);
}

uint32_t TRequetesVisuResponsableEntreprise::CoordonneesEntreprise(uint32_t AEntreprise) const {
    TypeEntreprise e;
    FXiEntreprise->LireArticleSiExiste(AEntreprise, e);
    return e.NumeroCoordonnees;
}

uint32_t TRequetesVisuResponsableEntreprise::CoordonneesResponsable(uint32_t AEntreprise) const {
    TypeMaitreDeStage r;
    return LireResponsable(AEntreprise, r) ? r.NumeroCoordonnees : 0;
}

void TRequetesVisuResponsableEntreprise::Civilite(uint32_t AEntreprise, QString& ATexte) {
    ATexte.clear();
    TypeMaitreDeStage r;
    if (LireResponsable(AEntreprise, r))
        FRequetesVisuCivilite->Nom(r.NumeroCivilite, ATexte);
}

void TRequetesVisuResponsableEntreprise::NomEtPrenom(uint32_t AEntreprise, TypeModeNomEtPrenom AMode,
                                                     QString& ATexte) {
    NomEtPrenomMode(AEntreprise, AMode, ATexte);
}

void TRequetesVisuResponsableEntreprise::NomEtPrenomMode(uint32_t AEntreprise, int AMode, QString& ATexte) const {
    ATexte.clear();
    TypeMaitreDeStage r;
    if (!LireResponsable(AEntreprise, r))
        return;
    QString civilite;
    FRequetesVisuCivilite->Nom(r.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(r.Nom, r.Prenoms, civilite, AMode, ATexte);
}

#define VSM_LIGNE_ENTREPRISE(Champ)                                                                                \
    void TRequetesVisuResponsableEntreprise::Champ(uint32_t AEntreprise, QString& ATexte) {                      \
        ATexte.clear();                                                                                          \
        if (!ExisteEntreprise(AEntreprise))                                                                      \
            return;                                                                                              \
        TypeCoordonnees c;                                                                                       \
        FXiEntreprise->LireCoordonnees(AEntreprise, c);                                                          \
        ATexte = c.Champ;                                                                                        \
    }
VSM_LIGNE_ENTREPRISE(Adresse1)
VSM_LIGNE_ENTREPRISE(Adresse2)
VSM_LIGNE_ENTREPRISE(Adresse3)
VSM_LIGNE_ENTREPRISE(Adresse4)
VSM_LIGNE_ENTREPRISE(CodePostal)
#undef VSM_LIGNE_ENTREPRISE

void TRequetesVisuResponsableEntreprise::Ville(uint32_t AEntreprise, QString& ATexte) {
    ATexte.clear();
    if (ExisteEntreprise(AEntreprise))
        FRequetesVisuCoordonnees->Ville(CoordonneesEntreprise(AEntreprise), ATexte);
}

void TRequetesVisuResponsableEntreprise::Departement(uint32_t, QString& ATexte) {
    ATexte.clear();
}

void TRequetesVisuResponsableEntreprise::Pays(uint32_t AEntreprise, QString& ATexte) {
    ATexte.clear();
    if (ExisteEntreprise(AEntreprise))
        FRequetesVisuCoordonnees->Pays(CoordonneesEntreprise(AEntreprise), ATexte);
}

void TRequetesVisuResponsableEntreprise::Nom(uint32_t AEntreprise, QString& ATexte) const {
    NomEtPrenomMode(AEntreprise, MNP_Nom, ATexte);
}

void TRequetesVisuResponsableEntreprise::Prenom(uint32_t AEntreprise, QString& ATexte) const {
    NomEtPrenomMode(AEntreprise, MNP_Prenom, ATexte);
}

void TRequetesVisuResponsableEntreprise::TelephoneFixe(uint32_t AEntreprise, bool AFormate, QString& ATexte) const {
    ATexte.clear();
    if (const uint32_t c = CoordonneesResponsable(AEntreprise))
        FRequetesVisuCoordonnees->TelephoneFixe(c, AFormate, ATexte);
}

void TRequetesVisuResponsableEntreprise::AutreTelephone(uint32_t AEntreprise, bool AFormate, QString& ATexte) const {
    ATexte.clear();
    if (const uint32_t c = CoordonneesResponsable(AEntreprise))
        FRequetesVisuCoordonnees->AutreTelephone(c, AFormate, ATexte);
}

void TRequetesVisuResponsableEntreprise::TelephonePortable(uint32_t AEntreprise, uint8_t AMode,
                                                           QString& ATexte) const {
    ATexte.clear();
    if (const uint32_t c = CoordonneesResponsable(AEntreprise))
        FRequetesVisuCoordonnees->TelephonePortable(c, AMode, ATexte);
}

void TRequetesVisuResponsableEntreprise::Email(uint32_t AEntreprise, QString& ATexte) const {
    ATexte.clear();
    if (const uint32_t c = CoordonneesResponsable(AEntreprise))
        FRequetesVisuCoordonnees->Email(c, ATexte);
}

void TRequetesVisuResponsableEntreprise::Fonction(uint32_t AEntreprise, QString& ATexte) const {
    ATexte.clear();
    TypeMaitreDeStage r;
    TypeFonctionEntreprise f;
    if (LireResponsable(AEntreprise, r) && FXiFonctionEntreprise->LireArticleSiExiste(r.NumeroFonctionEntreprise, f))
        ATexte = f.Nom;
}

} // namespace vsm
