#pragma once
// The consultation modes of a single-station base: up to two modes, each with
// its scrambled password and what a person in that mode may see, and the
// rights in force. Recorded changes are not replayed.

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "model/settings/ParametresBaseAmbSimples.h"

#include <array>

namespace vsm {

struct TypeDroitsModeConsultation {
    bool AccesFichesEleves = false;
    bool AccesAbsencesRetards = false;
    bool AccesZentil = false;
    bool AccesBulletinsAppreciations = false;
    bool AccesOrientations = false;
    bool AccesImpressions = false;
    bool AccesImpressionBulletinsReleves = false;
    bool AutoriserStatistiques = false;
    bool AbsencesSemaineEnCours = false;
    int32_t SemainesAvant = 0;
    int32_t SemainesApres = 1;
    bool AccesPunitionsSanctions = false;
    bool operator==(const TypeDroitsModeConsultation&) const = default;
};

inline constexpr int cNbFonctionnalitesModeConsultation = 28;
using TypeFonctionnalitesModeConsultation = std::array<bool, cNbFonctionnalitesModeConsultation>;

class TParametresMonoposte : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexMotDePasseMode1 = 0, cIndexMotDePasseMode2 = 1 };

    TParametresMonoposte() { Initialiser(); }

    void Initialiser() override;
    void AppliquerModification(uint32_t, const TDictionnaireParametres&) override {}

    uint8_t EtatConsultation() const { return FEtatConsultation; }
    // Modes 1 and 2; the empty password otherwise.
    const TypeMotDePasseChiffre& MotDePasseMode(uint32_t AMode) const;
    // Modes 0 (the first) and 1 (the second).
    const TypeDroitsModeConsultation& DroitsMode(uint32_t AMode) const { return AMode == 0 ? FDroitsMode1 : FDroitsMode2; }
    const TypeFonctionnalitesModeConsultation& Fonctionnalites(uint32_t AMode) const {
        return AMode == 0 ? FFonctionnalites1 : FFonctionnalites2;
    }
    const TypeDroitsModeConsultation& DroitsCourants() const { return FDroitsCourants; }

    // Assigns only.
    void SetEtatConsultation(uint8_t AValeur) { FEtatConsultation = AValeur; }
    // Mode 1 or 2 (others do nothing): when the scrambled value differs, the
    // before-change copy, then index 0 or 1 records the scrambled value as
    // text, never the clear password.
    void SetMotDePasseMode(const TypeMotDePasseChiffre& AMotDePasse, uint32_t AMode);
    // Mode 0 or 1: the before-change copy when the value differs; no record.
    void SetDroitsMode(uint32_t AMode, const TypeDroitsModeConsultation& ADroits);
    void SetFonctionnalites(uint32_t AMode, const TypeFonctionnalitesModeConsultation& AValeurs);
    void SetDroitsCourants(const TypeDroitsModeConsultation& ADroits) { FDroitsCourants = ADroits; }

private:
    uint8_t FEtatConsultation = 0;
    TypeMotDePasseChiffre FMotDePasseMode1;
    TypeMotDePasseChiffre FMotDePasseMode2;
    TypeDroitsModeConsultation FDroitsMode1;
    TypeDroitsModeConsultation FDroitsMode2;
    TypeFonctionnalitesModeConsultation FFonctionnalites1{};
    TypeFonctionnalitesModeConsultation FFonctionnalites2{};
    TypeDroitsModeConsultation FDroitsCourants;
};

} // namespace vsm
