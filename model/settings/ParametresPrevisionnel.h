#pragma once
// The choices of the forecast (next year's structure): preferences of the
// forecast screens, totals of the hour allocation, and the number of students
// a new formation (30) and a new subject group (15) start with.

#include "core/calendar/Duree.h"
#include "model/settings/ParametresBaseAmbSimples.h"

namespace vsm {

enum TypeOptionColService : uint8_t { ColServicePond, ColServiceME, ColServiceHeuresGEP };
// Bit i for the option of ordinal i; travels as a Cardinal.
using TypeOptionsColService = uint8_t;
inline constexpr TypeOptionsColService cMasqueOptionsColService = 0x07;

struct TypePreferencesPrev {
    bool CalculParClassePrev = false;
    TypeOptionsColService ColsMasquees = 0;
    TDateTime DateRecuperation = 0;
    bool operator==(const TypePreferencesPrev&) const = default;
};

class TParametresPrevisionnel : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexPreferencesPrev = 0,
        cIndexAffecterServicesSansDiscipline = 1,
        cIndexTenirCompteIndisposRepartition = 2,
        cIndexTotalDGH = 3,
        cIndexTotalHS = 4,
        cIndexNombreElevesParClasseParDefaut = 5,
        cIndexNombreElevesParGroupeParDefaut = 6,
    };

    TParametresPrevisionnel() { Initialiser(); }

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    const TypePreferencesPrev& PreferencesPrev() const { return FPreferencesPrev; }
    bool AffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
    bool TenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
    TypeDuree GetTotalDGH() const { return TypeDuree(FTotalDGH); }
    TypeDuree GetTotalHS() const { return TypeDuree(FTotalHS); }
    uint32_t NombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
    uint32_t NombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }
    // The names the tables read the two sizes by.
    uint32_t EffectifParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
    uint32_t EffectifParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

    // Group: "CALCLASSE", "COLSMASQ", "DATERECUP" for the members that differ.
    void SetPreferencesPrev(const TypePreferencesPrev& AValeur);
    void SetAffecterServicesSansDiscipline(bool AValeur);
    void SetTenirCompteIndisposRepartition(bool AValeur);
    void SetTotalDGH(TypeDuree AValeur);
    void SetTotalHS(TypeDuree AValeur);
    void SetNombreElevesParClasseParDefaut(uint32_t AValeur);
    void SetNombreElevesParGroupeParDefaut(uint32_t AValeur);
    void SetEffectifParClasseParDefaut(uint32_t AValeur) { SetNombreElevesParClasseParDefaut(AValeur); }
    void SetEffectifParGroupeParDefaut(uint32_t AValeur) { SetNombreElevesParGroupeParDefaut(AValeur); }

private:
    TypePreferencesPrev FPreferencesPrev;
    bool FAffecterServicesSansDiscipline = false;
    bool FTenirCompteIndisposRepartition = true;
    double FTotalDGH = 0;
    double FTotalHS = 0;
    uint32_t FNombreElevesParClasseParDefaut = 30;
    uint32_t FNombreElevesParGroupeParDefaut = 15;
};

} // namespace vsm
