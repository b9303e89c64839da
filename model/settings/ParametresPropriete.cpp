#include "model/settings/ParametresPropriete.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/system/RecuperateurConfiguration.h"

#include <QtCore/QRandomGenerator>

namespace vsm {

namespace {

TParametresPropriete::TypeGenerateurIdentificateur& GenerateurIdentificateur() {
    static TParametresPropriete::TypeGenerateurIdentificateur generateur;
    return generateur;
}

uint32_t TirerIdentificateur() {
    if (GenerateurIdentificateur())
        return GenerateurIdentificateur()() % (TParametresPropriete::cIdentificateurMax + 1);
    return QRandomGenerator::global()->bounded(TParametresPropriete::cIdentificateurMax + 1);
}

TypeVersion VersionEnCours() {
    const IPtr<IInformationApplicationConfiguration> information = Extension<IInformationApplicationConfiguration>();
    return information ? information->VersionApplication() : TypeVersion();
}

} // namespace

void TParametresPropriete::SetGenerateurIdentificateur(TypeGenerateurIdentificateur AGenerateur) {
    GenerateurIdentificateur() = std::move(AGenerateur);
}

void TParametresPropriete::Initialiser() {
    FIdentificateur = TirerIdentificateur();
    FIdentProfesseur = 0;
    FDateDerniereModification = 0;
    FDateDerniereMAJSMS = 0;
    FNomFichierBase.clear();
    FTypeLecteur = 0;
    FSystemeFichiers.clear();
    FDrapeauxSystemeFichiers = 0;
    FVersionProgramme = VersionEnCours();
    FInfosOrigineClientServeur = TypeInfosOrigineClientServeur();
    FDateCNIL = 0;
}

void TParametresPropriete::SetIdentificateur(uint32_t AValeur) {
    if (ChangerCardinal(FIdentificateur, AValeur, cIndexIdentificateur))
        NotifierApresModification(QStringLiteral("PARIDENTIFICATEUR"), &FIdentificateur);
}

void TParametresPropriete::SetIdentProfesseur(uint32_t AValeur) {
    ChangerCardinal(FIdentProfesseur, AValeur, cIndexIdentProfesseur);
}

void TParametresPropriete::SetDateDerniereMAJSMS(TDateTime AValeur) {
    ChangerDateTime(FDateDerniereMAJSMS, AValeur, cIndexDateDerniereMAJSMS);
}

void TParametresPropriete::SetDateDerniereModification(TDateTime AValeur) {
    if (AValeur == FDateDerniereModification)
        return;
    SauvegarderAvantModification();
    FDateDerniereModification = AValeur;
}

void TParametresPropriete::SetNomFichierBase(const QString& AValeur) {
    if (AValeur == FNomFichierBase)
        return;
    SauvegarderAvantModification();
    FNomFichierBase = AValeur;
}

void TParametresPropriete::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexIdentificateur:
        SetIdentificateur(AParametres.GetCardinal(sansNom));
        break;
    case cIndexIdentProfesseur:
        SetIdentProfesseur(AParametres.GetCardinal(sansNom));
        break;
    case cIndexDateDerniereModification:
        SetDateDerniereModification(AParametres.GetDateTime(sansNom));
        break;
    case cIndexDateDerniereMAJSMS:
        SetDateDerniereMAJSMS(AParametres.GetDateTime(sansNom));
        break;
    case cIndexDateCNIL:
        SetDateCNIL(AParametres.GetDateTime(sansNom));
        break;
    case cIndexDateReceptCNIL:
        SetDateReceptCNIL(AParametres.GetDateTime(sansNom));
        break;
    default:
        break;
    }
}

} // namespace vsm
