#include "model/settings/ParametresSite.h"

namespace vsm {

namespace {
const QString NomPause = QStringLiteral("PAU");
const QString NomActive = QStringLiteral("ACT");
const QString NomPosition = QStringLiteral("POS");
const QString NomGenre = QStringLiteral("GRES");
const QString NomMax = QStringLiteral("MAX");
} // namespace

void TParametresSite::InitialiserSelonPlaces(uint32_t APlacesParJour) {
    FGenreActivation = Aucune;
    const bool peuDePlaces = APlacesParJour < 2;
    FPauses[0] = {false, 1};
    FPauses[1] = {false, peuDePlaces ? 1 : APlacesParJour / 2};
    FPauses[2] = {false, peuDePlaces ? 1 : APlacesParJour - 1};
    const uint32_t max = APlacesParJour >= 2 && APlacesParJour - 1 <= 4 ? APlacesParJour - 1 : 3;
    FMaxTransitions.fill(max);
}

bool TParametresSite::PauseActive(uint32_t APause) const {
    return PauseValide(APause) && FPauses[APause - 1].PauseActive;
}

uint32_t TParametresSite::PausePlace(uint32_t APause) const {
    return PauseValide(APause) ? FPauses[APause - 1].PausePlace : 0;
}

uint32_t TParametresSite::MaxTransitions(uint32_t AGenreRessource) const {
    return AGenreRessource < cNbGenresRessourceSite ? FMaxTransitions[AGenreRessource] : 0;
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
    if (AValeur >= cNbGenresActivation || AValeur == FGenreActivation)
        return;
    SauvegarderAvantModification();
    FGenreActivation = AValeur;
    JournaliserValeur(cIndexGenreActivation, CreerParametreCardinal(AValeur));
}

void TParametresSite::SetPauseActive(uint32_t APause, bool AValeur) {
    if (!PauseValide(APause) || FPauses[APause - 1].PauseActive == AValeur)
        return;
    SauvegarderAvantModification();
    FPauses[APause - 1].PauseActive = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexPauseActive,
                                {CreerParametreCardinal(APause, NomPause), CreerParametreBooleen(AValeur, NomActive)});
}

void TParametresSite::SetPausePlace(uint32_t APause, uint32_t AValeur) {
    if (!PauseValide(APause) || FPauses[APause - 1].PausePlace == AValeur)
        return;
    SauvegarderAvantModification();
    FPauses[APause - 1].PausePlace = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexPausePlace,
                                {CreerParametreCardinal(APause, NomPause), CreerParametreCardinal(AValeur, NomPosition)});
}

void TParametresSite::SetMaxTransitions(uint32_t AGenreRessource, uint32_t AValeur) {
    if (AGenreRessource >= cNbGenresRessourceSite || FMaxTransitions[AGenreRessource] == AValeur)
        return;
    SauvegarderAvantModification();
    FMaxTransitions[AGenreRessource] = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexMaxTransitions, {CreerParametreCardinal(AGenreRessource, NomGenre),
                                                       CreerParametreCardinal(AValeur, NomMax)});
}

void TParametresSite::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexGenreActivation: {
        const uint32_t genre = AParametres.GetCardinal(QString());
        if (genre < uint32_t(cNbGenresActivation))
            SetGenreActivation(TypeGenreActivation(genre));
        break;
    }
    case cIndexPauseActive:
        SetPauseActive(AParametres.GetCardinal(NomPause), AParametres.GetBoolean(NomActive));
        break;
    case cIndexPausePlace:
        SetPausePlace(AParametres.GetCardinal(NomPause), AParametres.GetCardinal(NomPosition));
        break;
    case cIndexMaxTransitions:
        SetMaxTransitions(AParametres.GetCardinal(NomGenre), AParametres.GetCardinal(NomMax));
        break;
    default:
        break;
    }
}

} // namespace vsm
