#include "model/queries/RequetesVisu_MaitreDeStage.h"

#include "model/queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuMaitreDeStage::TRequetesVisuMaitreDeStage(
    TBaseXi* ABase, TRequetesVisuAuthentifiantMaitreDeStage* ARequetesVisuAuthentifiantMaitreDeStage,
    TRequetesVisuCivilite* ARequetesVisuCivilite, TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
    TRequetesVisuEntreprise* ARequetesVisuEntreprise, TXiMaitreDeStage* AXiMaitreDeStage,
    TXiFonctionEntreprise* AXiFonctionEntreprise)
    : TRequetesVisu(ABase), FRequetesVisuAuthentifiantMaitreDeStage(ARequetesVisuAuthentifiantMaitreDeStage),
      FRequetesVisuCivilite(ARequetesVisuCivilite), FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuEntreprise(ARequetesVisuEntreprise), FXiMaitreDeStage(AXiMaitreDeStage),
      FXiFonctionEntreprise(AXiFonctionEntreprise) {}

bool TRequetesVisuMaitreDeStage::Lire(uint32_t AMaitre, TypeMaitreDeStage& AArticle) const {
    return FXiMaitreDeStage->LireArticleSiExiste(AMaitre, AArticle);
}

void TRequetesVisuMaitreDeStage::Civilite(uint32_t AMaitre, QString& ATexte) {
    ATexte.clear();
    TypeMaitreDeStage m;
    if (Lire(AMaitre, m))
        FRequetesVisuCivilite->Nom(m.NumeroCivilite, ATexte);
}

void TRequetesVisuMaitreDeStage::NomEtPrenom(uint32_t AMaitre, TypeModeNomEtPrenom AMode, QString& ATexte) {
    ATexte.clear();
    TypeMaitreDeStage m;
    if (Lire(AMaitre, m))
        NomEtPrenom(m, AMode, ATexte);
}

void TRequetesVisuMaitreDeStage::NomEtPrenom(const TypeMaitreDeStage& AMaitre, int AMode, QString& ATexte) const {
    QString civilite;
    FRequetesVisuCivilite->Nom(AMaitre.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(AMaitre.Nom, AMaitre.Prenoms, civilite, AMode, ATexte);
}

// The address lines are those of the master's company.
#define VSM_ADRESSE_ENTREPRISE(Champ)                                                                              \
    void TRequetesVisuMaitreDeStage::Champ(uint32_t AMaitre, QString& ATexte) {                                  \
        ATexte.clear();                                                                                          \
        TypeMaitreDeStage m;                                                                                     \
        if (Lire(AMaitre, m) && m.NumeroEntreprise != 0)                                                         \
            FRequetesVisuEntreprise->Champ(m.NumeroEntreprise, ATexte);                                          \
    }
VSM_ADRESSE_ENTREPRISE(Adresse1)
VSM_ADRESSE_ENTREPRISE(Adresse2)
VSM_ADRESSE_ENTREPRISE(Adresse3)
VSM_ADRESSE_ENTREPRISE(Adresse4)
VSM_ADRESSE_ENTREPRISE(CodePostal)
VSM_ADRESSE_ENTREPRISE(Ville)
VSM_ADRESSE_ENTREPRISE(Pays)
#undef VSM_ADRESSE_ENTREPRISE

void TRequetesVisuMaitreDeStage::Departement(uint32_t, QString& ATexte) {
    ATexte.clear();
}

void TRequetesVisuMaitreDeStage::Fonction(uint32_t AMaitre, QString& ATexte) const {
    ATexte.clear();
    TypeMaitreDeStage m;
    if (Lire(AMaitre, m))
        Fonction(m, ATexte);
}

void TRequetesVisuMaitreDeStage::Fonction(const TypeMaitreDeStage& AMaitre, QString& ATexte) const {
    TypeFonctionEntreprise f;
    FXiFonctionEntreprise->LireArticleSiExiste(AMaitre.NumeroFonctionEntreprise, f);
    ATexte = f.Nom;
}

void TRequetesVisuMaitreDeStage::NomEtFonction(uint32_t AMaitre, int AMode, QString& ATexte) const {
    ATexte.clear();
    TypeMaitreDeStage m;
    if (Lire(AMaitre, m))
        NomEtFonction(m, AMode, ATexte);
}

void TRequetesVisuMaitreDeStage::NomEtFonction(const TypeMaitreDeStage& AMaitre, int AMode, QString& ATexte) const {
    QString fonction;
    Fonction(AMaitre, fonction);
    if (fonction.isEmpty()) {
        NomEtPrenom(AMaitre, MNP_Civ_Nom, ATexte);
        return;
    }
    QString nom;
    NomEtPrenom(AMaitre, AMode, nom);
    ATexte = nom + QStringLiteral(" - ") + fonction;
}

#define VSM_PAR_NUMERO(Methode)                                                                                    \
    void TRequetesVisuMaitreDeStage::Methode(uint32_t AMaitre, QString& ATexte) const {                          \
        ATexte.clear();                                                                                          \
        TypeMaitreDeStage m;                                                                                     \
        if (Lire(AMaitre, m))                                                                                    \
            Methode(m, ATexte);                                                                                  \
    }
#define VSM_PAR_NUMERO_FORMATE(Methode)                                                                            \
    void TRequetesVisuMaitreDeStage::Methode(uint32_t AMaitre, bool AFormate, QString& ATexte) const {           \
        ATexte.clear();                                                                                          \
        TypeMaitreDeStage m;                                                                                     \
        if (Lire(AMaitre, m))                                                                                    \
            Methode(m, AFormate, ATexte);                                                                        \
    }
VSM_PAR_NUMERO_FORMATE(TelephoneFixe)
VSM_PAR_NUMERO_FORMATE(AutreTelephone)
VSM_PAR_NUMERO_FORMATE(TelephonePortable)
VSM_PAR_NUMERO(IndicatifTelephonePortable)
VSM_PAR_NUMERO(Email)
#undef VSM_PAR_NUMERO
#undef VSM_PAR_NUMERO_FORMATE

void TRequetesVisuMaitreDeStage::TelephoneFixe(const TypeMaitreDeStage& AMaitre, bool AFormate,
                                               QString& ATexte) const {
    FRequetesVisuCoordonnees->TelephoneFixe(AMaitre.NumeroCoordonnees, AFormate, ATexte);
}

void TRequetesVisuMaitreDeStage::AutreTelephone(const TypeMaitreDeStage& AMaitre, bool AFormate,
                                                QString& ATexte) const {
    FRequetesVisuCoordonnees->AutreTelephone(AMaitre.NumeroCoordonnees, AFormate, ATexte);
}

void TRequetesVisuMaitreDeStage::TelephonePortable(const TypeMaitreDeStage& AMaitre, bool AFormate,
                                                   QString& ATexte) const {
    FRequetesVisuCoordonnees->TelephonePortable(AMaitre.NumeroCoordonnees, AFormate ? 1 : 0, ATexte);
}

void TRequetesVisuMaitreDeStage::IndicatifTelephonePortable(const TypeMaitreDeStage& AMaitre, QString& ATexte) const {
    FRequetesVisuCoordonnees->IndicatifTelephonePortable(AMaitre.NumeroCoordonnees, ATexte);
}

void TRequetesVisuMaitreDeStage::Email(const TypeMaitreDeStage& AMaitre, QString& ATexte) const {
    FRequetesVisuCoordonnees->Email(AMaitre.NumeroCoordonnees, ATexte);
}

void TRequetesVisuMaitreDeStage::TelephonePortableAvecIndicatif(uint32_t AMaitre, QString& ATexte) const {
    ATexte.clear();
    TypeMaitreDeStage m;
    if (!Lire(AMaitre, m))
        return;
    QString numero;
    TelephonePortable(m, true, numero);
    if (numero.isEmpty())
        return;
    QString indicatif;
    IndicatifTelephonePortable(m, indicatif);
    indicatif = Trim(indicatif);
    if (indicatif.isEmpty())
        ATexte = numero;
    else if (indicatif.contains(u'+'))
        ATexte = u'(' + indicatif + QStringLiteral(") ") + numero;
    else
        ATexte = QStringLiteral("(+") + indicatif + QStringLiteral(") ") + numero;
}

void TRequetesVisuMaitreDeStage::Login(uint32_t AMaitre, QString& ATexte) const {
    ATexte.clear();
    if (FXiMaitreDeStage->ExisteArticle(AMaitre))
        FRequetesVisuAuthentifiantMaitreDeStage->Login(AMaitre, true, ATexte);
}

void TRequetesVisuMaitreDeStage::LoginENT(uint32_t AMaitre, QString& ATexte) const {
    ATexte.clear();
    if (FXiMaitreDeStage->ExisteArticle(AMaitre))
        FRequetesVisuAuthentifiantMaitreDeStage->LoginENT(AMaitre, true, ATexte);
}

void TRequetesVisuMaitreDeStage::LoginCAS(uint32_t AMaitre, QString& ATexte) const {
    ATexte.clear();
    if (FXiMaitreDeStage->ExisteArticle(AMaitre))
        FRequetesVisuAuthentifiantMaitreDeStage->LoginCAS(AMaitre, ATexte);
}

void TRequetesVisuMaitreDeStage::MotDePasse(uint32_t AMaitre, QString& ATexte) const {
    ATexte.clear();
    if (FXiMaitreDeStage->ExisteArticle(AMaitre))
        FRequetesVisuAuthentifiantMaitreDeStage->MotDePasse(
            AMaitre, FRequetesVisuAuthentifiantMaitreDeStage->MotDePasseMasque(AMaitre), ATexte);
}

} // namespace vsm
