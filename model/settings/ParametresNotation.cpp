#include "model/settings/ParametresNotation.h"

namespace vsm {

namespace {
QString NomTailleMax(int AGenre) { return QStringLiteral("App%1").arg(AGenre); }
} // namespace

TParametresNotation::TParametresNotation() { Initialiser(); }

TParametresNotation::~TParametresNotation() = default;

void TParametresNotation::Initialiser() {
    FGenreZentilParDefaut = SurLEtablissement;
    FEcartZentilHaut = 2;
    FEcartZentilBas = 2;
    FAfficherMoyenneGenerale = true;
    FResultatAfficherRegroupement = false;
    FNotationParDefaut = TypeGenreNotation::Trimestrielle;
    FBaremeServiceNotation = 5120;
    FTailleMaxAppreciation.fill(255);
    FAfficherMoyenneAnnuelleDesServices = false;
    FAfficherMoyenneGeneraleSuiviPluriannuel = true;
    FAfficherAbbreviationNiveauDAcquisition = false;
    FVerrouValidationsAnneesPrecedentes = false;
    FVerrouValidationsAnneesEnCours = false;
    FVerrouApresNbJours = 1;
}

uint32_t TParametresNotation::GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const {
    return AGenreAppreciation < cNbGenresAppreciation ? FTailleMaxAppreciation[AGenreAppreciation] : 0;
}

// ---------------------------------------------------------------------------
// Setters

void TParametresNotation::SetBooleen(bool& AChamp, bool AValeur, uint32_t AIndex) {
    if (AValeur == AChamp)
        return;
    SauvegarderAvantModification();
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreBooleen(AValeur));
}

void TParametresNotation::SetCardinal(uint32_t& AChamp, uint32_t AValeur, uint32_t AIndex) {
    if (AValeur == AChamp)
        return;
    SauvegarderAvantModification();
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreCardinal(AValeur));
}

void TParametresNotation::SetGenreZentilParDefaut(TypeGenreZentil AValeur) {
    if (AValeur >= cNbGenresZentil || AValeur == FGenreZentilParDefaut)
        return;
    SauvegarderAvantModification();
    FGenreZentilParDefaut = AValeur;
    JournaliserValeur(cIndexGenreZentilParDefaut, CreerParametreCardinal(AValeur));
}

void TParametresNotation::SetEcartZentilHaut(uint32_t AValeur) {
    SetCardinal(FEcartZentilHaut, AValeur, cIndexEcartZentilHaut);
}

void TParametresNotation::SetEcartZentilBas(uint32_t AValeur) {
    SetCardinal(FEcartZentilBas, AValeur, cIndexEcartZentilBas);
}

void TParametresNotation::SetAfficherMoyenneGenerale(bool AValeur) {
    SetBooleen(FAfficherMoyenneGenerale, AValeur, cIndexAfficherMoyenneGenerale);
}

void TParametresNotation::SetResultatAfficherRegroupement(bool AValeur) {
    SetBooleen(FResultatAfficherRegroupement, AValeur, cIndexResultatAfficherRegroupement);
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
    if (uint8_t(AValeur) >= cNbGenresNotation || AValeur == FNotationParDefaut)
        return;
    SauvegarderAvantModification();
    FNotationParDefaut = AValeur;
    JournaliserValeur(cIndexNotationParDefaut, CreerParametreCardinal(uint8_t(AValeur)));
}

void TParametresNotation::SetBaremeServiceNotation(uint32_t AValeur) {
    SetCardinal(FBaremeServiceNotation, AValeur, cIndexBaremeServiceNotation);
}

void TParametresNotation::SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& AValeurs) {
    TArrayParametres liste;
    for (int g = 0; g < cNbGenresAppreciation; ++g)
        if (AValeurs[std::size_t(g)] != FTailleMaxAppreciation[std::size_t(g)])
            liste.push_back(CreerParametreCardinal(AValeurs[std::size_t(g)], NomTailleMax(g)));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FTailleMaxAppreciation = AValeurs;
    if (!SansJournalisation())
        JournaliserModification(cIndexTailleMaxAppreciation, liste);
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(bool AValeur) {
    SetBooleen(FAfficherMoyenneAnnuelleDesServices, AValeur, cIndexAfficherMoyenneAnnuelleDesServices);
}

void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur) {
    SetBooleen(FAfficherMoyenneGeneraleSuiviPluriannuel, AValeur, cIndexAfficherMoyenneGeneraleSuiviPluriannuel);
}

void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(bool AValeur) {
    SetBooleen(FAfficherAbbreviationNiveauDAcquisition, AValeur, cIndexAfficherAbbreviationNiveauDAcquisition);
}

void TParametresNotation::SetVerrouValidationsAnneesPrecedentes(bool AValeur) {
    SetBooleen(FVerrouValidationsAnneesPrecedentes, AValeur, cIndexVerrouValidationsAnneesPrecedentes);
}

void TParametresNotation::SetVerrouValidationsAnneesEnCours(bool AValeur) {
    SetBooleen(FVerrouValidationsAnneesEnCours, AValeur, cIndexVerrouValidationsAnneesEnCours);
}

void TParametresNotation::SetVerrouApresNbJours(int32_t AValeur) {
    if (AValeur == FVerrouApresNbJours)
        return;
    SauvegarderAvantModification();
    FVerrouApresNbJours = AValeur;
    JournaliserValeur(cIndexVerrouApresNbJours, CreerParametreInteger(AValeur));
}

// ---------------------------------------------------------------------------
// Replay

void TParametresNotation::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexGenreZentilParDefaut: {
        const uint32_t genre = AParametres.GetCardinal(sansNom);
        if (genre < uint32_t(cNbGenresZentil))
            SetGenreZentilParDefaut(TypeGenreZentil(genre));
        break;
    }
    case cIndexEcartZentilHaut:
        SetEcartZentilHaut(AParametres.GetCardinal(sansNom));
        break;
    case cIndexEcartZentilBas:
        SetEcartZentilBas(AParametres.GetCardinal(sansNom));
        break;
    case cIndexAfficherMoyenneGenerale:
        SetAfficherMoyenneGenerale(AParametres.GetBoolean(sansNom));
        break;
    case cIndexResultatAfficherRegroupement:
        SetResultatAfficherRegroupement(AParametres.GetBoolean(sansNom));
        break;
    case cIndexNotationParDefaut: {
        const uint32_t genre = AParametres.GetCardinal(sansNom);
        if (genre < uint32_t(cNbGenresNotation))
            SetNotationParDefaut(TypeGenreNotation(genre));
        break;
    }
    case cIndexBaremeServiceNotation:
        SetBaremeServiceNotation(AParametres.GetCardinal(sansNom));
        break;
    case cIndexTailleMaxAppreciation: {
        TypeTaillesMaxAppreciation tailles = FTailleMaxAppreciation;
        for (int g = 0; g < cNbGenresAppreciation; ++g)
            AParametres.TryGetCardinal(NomTailleMax(g), tailles[std::size_t(g)]);
        SetTailleMaxAppreciation(tailles);
        break;
    }
    case cIndexAfficherMoyenneAnnuelleDesServices:
        SetAfficherMoyenneAnnuelleDesServices(AParametres.GetBoolean(sansNom));
        break;
    case cIndexAfficherMoyenneGeneraleSuiviPluriannuel:
        SetAfficherMoyenneGeneraleSuiviPluriannuel(AParametres.GetBoolean(sansNom));
        break;
    case cIndexAfficherAbbreviationNiveauDAcquisition:
        SetAfficherAbbreviationNiveauDAcquisition(AParametres.GetBoolean(sansNom));
        break;
    case cIndexVerrouValidationsAnneesPrecedentes:
        SetVerrouValidationsAnneesPrecedentes(AParametres.GetBoolean(sansNom));
        break;
    case cIndexVerrouValidationsAnneesEnCours:
        SetVerrouValidationsAnneesEnCours(AParametres.GetBoolean(sansNom));
        break;
    case cIndexVerrouApresNbJours:
        SetVerrouApresNbJours(AParametres.GetInteger(sansNom));
        break;
    default:
        break;
    }
}

} // namespace vsm
