#pragma once
// The national exam (brevet) settings: the rounding of exam averages, the
// thresholds of the automatic allocation of mastery levels and opinions, and
// whether the arts-history subject is hidden.

#include "core/objects/Mathematique.h"
#include "model/settings/ParametresBaseAmbSimples.h"

#include <array>

namespace vsm {

enum TypeGenreAffectationAuto : uint8_t { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
inline constexpr int cNbGenresAffectationAuto = 2;
// Grade codes (whole part x 256 + hundredths) by kind of allocation.
using TypeSeuilsAffectationMaitrise = std::array<uint32_t, cNbGenresAffectationAuto>;

class TParametresBrevet : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexArrondiGeneral = 0,
        cIndexSeuilAffectationMaitrise = 1,
        cIndexMasquerMatiereHistoireDesArts = 2,
    };
    static constexpr uint32_t cSeuilMaitriseDefaut = 10 * 256;  // 10.00
    static constexpr uint32_t cSeuilAvisDefaut = 110 * 256;     // 110.00

    TParametresBrevet() { Initialiser(); }

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    TypeArrondi ArrondiGeneral() const { return FArrondiGeneral; }
    // 0 for a kind out of range.
    uint32_t GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto) const;
    bool MasquerMatiereHistoireDesArts() const { return FMasquerMatiereHistoireDesArts; }

    void SetArrondiGeneral(TypeArrondi AValeur);
    // Records "GSAM" (the kind) and "SAM" (the threshold) together.
    void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto, uint32_t ASeuil);
    void SetMasquerMatiereHistoireDesArts(bool AValeur);
    // Both thresholds back to their defaults, without copy or record.
    void ReinitialiserSeuilsAffectation();

private:
    TypeArrondi FArrondiGeneral = ArrondiAuPlusProche;
    TypeSeuilsAffectationMaitrise FSeuilAffectationMaitrise{cSeuilMaitriseDefaut, cSeuilAvisDefaut};
    bool FMasquerMatiereHistoireDesArts = false;
};

} // namespace vsm
