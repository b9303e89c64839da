#include "model/queries/RequetesVisu_Responsable.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/tables/TableAmb_Responsable.h"

namespace vsm {

TRequetesVisuResponsable::TRequetesVisuResponsable(TBaseXi* ABase, TXiResponsable* AXiResponsable,
                                                   TRequetesVisuCivilite* ARequetesVisuCivilite,
                                                   TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : TRequetesVisu(ABase), FXiResponsable(AXiResponsable), FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuResponsable::Lire(uint32_t AResponsable, TypeResponsable& AArticle) const {
    return FXiResponsable->LireArticleSiExiste(AResponsable, AArticle);
}

void TRequetesVisuResponsable::Civilite(uint32_t AResponsable, QString& ATexte) {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCivilite->Nom(r.NumeroCivilite, ATexte);
}

void TRequetesVisuResponsable::NomEtPrenom(uint32_t AResponsable, TypeModeNomEtPrenom AMode, QString& ATexte) {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FormaterNomEtPrenom(r, AMode, ATexte);
}

void TRequetesVisuResponsable::FormaterNomEtPrenom(const TypeResponsable& AResponsable, int AMode,
                                                   QString& ATexte) const {
    QString civilite;
    FRequetesVisuCivilite->Nom(AResponsable.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(AResponsable.Nom, AResponsable.Prenoms, civilite, AMode, ATexte);
}

#define VSM_LIGNE_RESPONSABLE(Champ)                                                                               \
    void TRequetesVisuResponsable::Champ(uint32_t AResponsable, QString& ATexte) {                               \
        ATexte.clear();                                                                                          \
        if (!FXiResponsable->ExisteArticle(AResponsable))                                                        \
            return;                                                                                              \
        TypeCoordonnees c;                                                                                       \
        FXiResponsable->LireCoordonnees(AResponsable, c);                                                        \
        ATexte = c.Champ;                                                                                        \
    }
VSM_LIGNE_RESPONSABLE(Adresse1)
VSM_LIGNE_RESPONSABLE(Adresse2)
VSM_LIGNE_RESPONSABLE(Adresse3)
VSM_LIGNE_RESPONSABLE(Adresse4)
VSM_LIGNE_RESPONSABLE(CodePostal)
#undef VSM_LIGNE_RESPONSABLE

void TRequetesVisuResponsable::Ville(uint32_t AResponsable, QString& ATexte) {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->Ville(r.NumeroCoordonnees, ATexte);
}

void TRequetesVisuResponsable::Departement(uint32_t AResponsable, QString& ATexte) {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->Departement(r.NumeroCoordonnees, ATexte);
}

void TRequetesVisuResponsable::Pays(uint32_t AResponsable, QString& ATexte) {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->Pays(r.NumeroCoordonnees, ATexte);
}

void TRequetesVisuResponsable::TelephonePortable(uint32_t AResponsable, uint8_t AMode, QString& ATexte) const {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->TelephonePortable(r.NumeroCoordonnees, AMode, ATexte);
}

void TRequetesVisuResponsable::TelephoneFixe(uint32_t AResponsable, bool AFormate, QString& ATexte) const {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->TelephoneFixe(r.NumeroCoordonnees, AFormate, ATexte);
}

void TRequetesVisuResponsable::IndicatifTelephonePortable(uint32_t AResponsable, QString& ATexte) const {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->IndicatifTelephonePortable(r.NumeroCoordonnees, ATexte);
}

void TRequetesVisuResponsable::Email(uint32_t AResponsable, QString& ATexte) const {
    ATexte.clear();
    TypeResponsable r;
    if (Lire(AResponsable, r))
        FRequetesVisuCoordonnees->Email(r.NumeroCoordonnees, ATexte);
}

} // namespace vsm
