#pragma once
// How moves between the school's sites are handled in the timetable: when a
// move may happen, the three pauses during which it may, and the most moves
// a day for teachers (kind 0) and for classes (kind 1).

#include "model/settings/ParametresBaseAmbSimples.h"

#include <array>

namespace vsm {

enum TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
inline constexpr int cNbGenresActivation = 3;

inline constexpr uint32_t cNbPausesSite = 3;
inline constexpr uint32_t cNbGenresRessourceSite = 2;

struct TypePauseSite {
    bool PauseActive = false;
    uint32_t PausePlace = 0; // place of the day
    bool operator==(const TypePauseSite&) const = default;
};

class TParametresSite : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexGenreActivation = 0,
        cIndexPauseActive = 1,
        cIndexPausePlace = 2,
        cIndexMaxTransitions = 3,
    };

    TParametresSite() { Initialiser(); }

    // InitialiserSelonPlaces(0).
    void Initialiser() override { InitialiserSelonPlaces(0); }
    // Inactive pauses at place 1, APlacesParJour div 2 and APlacesParJour - 1
    // (the last two at place 1 below 2 places a day); at most
    // APlacesParJour - 1 moves when that is 1 to 4, else 3. Records nothing.
    void InitialiserSelonPlaces(uint32_t APlacesParJour);
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    TypeGenreActivation GenreActivation() const { return FGenreActivation; }
    // Pauses are numbered 1 to 3; false or 0 outside.
    bool PauseActive(uint32_t APause) const;
    uint32_t PausePlace(uint32_t APause) const;
    // Resource kinds 0 and 1; 0 outside.
    uint32_t MaxTransitions(uint32_t AGenreRessource) const;

    void SetGenreActivation(TypeGenreActivation AValeur);
    // Records "PAU" and "ACT"; a pause outside 1 to 3 does nothing.
    void SetPauseActive(uint32_t APause, bool AValeur);
    // Records "PAU" and "POS".
    void SetPausePlace(uint32_t APause, uint32_t AValeur);
    // Records "GRES" and "MAX"; a kind other than 0 and 1 does nothing.
    void SetMaxTransitions(uint32_t AGenreRessource, uint32_t AValeur);

private:
    static bool PauseValide(uint32_t APause) { return APause >= 1 && APause <= cNbPausesSite; }

    TypeGenreActivation FGenreActivation = Aucune;
    std::array<TypePauseSite, cNbPausesSite> FPauses{};
    std::array<uint32_t, cNbGenresRessourceSite> FMaxTransitions{};
};

} // namespace vsm
