#pragma once
// The duration tool: one object registered in the extension registry that
// holds one formatter of each kind, remembers which of the two user forms
// (hours and minutes, or hours and hundredths) is in force, and offers the
// conversions screens need. Any code reaches it through OutilDuree().

#include "core/calendar/FormateurDuree.h"
#include "core/objects/ObjetInterfacable.h"

#include <memory>

namespace vsm {

// The forms of TOutilDuree::SetTypeFormat.
inline constexpr uint8_t FormatDureeHeuresEtMinutes = 0;
inline constexpr uint8_t FormatDureeHeuresEtCentiemes = 1;

// Options of NombreDUnites (bits).
inline constexpr uint8_t ArrondirUnitesParDefaut = 1;
inline constexpr uint8_t ArrondirUnitesParExces = 2;
inline constexpr uint8_t AuMoinsUneUnite = 8;

struct IOutilDuree : IInterface {
    static constexpr TGUID IID = "{B70DA47C-0BEE-4650-AFB0-8A784F9C10EA}"_guid;
    virtual void SetTypeFormat(uint8_t AFormat) = 0;
    virtual QString DureeEnChaine(TypeDuree ADuree) = 0;
    virtual IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) = 0;
    virtual QString DureeEnHeuresEtMinutes(TypeDuree ADuree) = 0;
    virtual IPtr<IErreur> TryHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree) = 0;
    virtual QString DureeEnHeuresMinutesSecondes(TypeDuree ADuree) = 0;
    virtual QString DureeEnHeuresEtCentiemes(TypeDuree ADuree) = 0;
    virtual IPtr<IErreur> TryHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree) = 0;
    virtual QString DureeEnHeuresEtCentiemesMinimise(TypeDuree ADuree) = 0;
    virtual QString DureeMultiplieeEnChaine(TypeDuree ADuree, double AFacteur) = 0;
    virtual QString NombreEnChaine(int32_t AUnitesParHeure, double ANombre) = 0;
    virtual QString MinutesEnChaine(int32_t AMinutes) = 0;
    virtual int32_t ChaineEnMinutes(const QString& AChaine) = 0;
    virtual QString MinutesEnHeuresEtMinutes(int32_t AMinutes) = 0;
    virtual QString DureeEnChainePourDebogage(TypeDuree ADuree) = 0;
    virtual int32_t NombreDUnites(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) = 0;
    virtual TypeDuree ArrondirADesUnites(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) = 0;
    virtual int32_t NombreDUnitesDe(uint32_t ANombre, TypeDuree AUnite, uint8_t AOptions, TypeDuree AUnite2) = 0;
    virtual TypeDuree Multiplier(TypeDuree ADuree, double AFacteur) = 0;
    virtual int32_t Diviser(TypeDuree ADuree1, TypeDuree ADuree2) = 0;
    virtual TypeDuree NombreEnDuree(int32_t AUnitesParHeure, double ANombre) = 0;
    virtual int32_t DureeEnNombreDUnites(TypeDuree ADuree, int32_t AUnitesParHeure) = 0;
};

class TOutilDuree : public TObjetInterfacable, public IOutilDuree {
    VSM_INTERFACES(TObjetInterfacable, IOutilDuree)
public:
    TOutilDuree();
    ~TOutilDuree() override;

    void SetTypeFormat(uint8_t AFormat) override { FTypeFormat = AFormat; }
    QString DureeEnChaine(TypeDuree ADuree) override;
    IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) override;
    QString DureeEnHeuresEtMinutes(TypeDuree ADuree) override;
    IPtr<IErreur> TryHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree) override;
    QString DureeEnHeuresMinutesSecondes(TypeDuree ADuree) override;
    QString DureeEnHeuresEtCentiemes(TypeDuree ADuree) override;
    IPtr<IErreur> TryHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree) override;
    QString DureeEnHeuresEtCentiemesMinimise(TypeDuree ADuree) override;
    QString DureeMultiplieeEnChaine(TypeDuree ADuree, double AFacteur) override;
    QString NombreEnChaine(int32_t AUnitesParHeure, double ANombre) override;
    QString MinutesEnChaine(int32_t AMinutes) override;
    int32_t ChaineEnMinutes(const QString& AChaine) override;
    QString MinutesEnHeuresEtMinutes(int32_t AMinutes) override;
    QString DureeEnChainePourDebogage(TypeDuree ADuree) override;
    // How many units ADuree holds: exactly when it is a whole number of them
    // (tolerant), else rounded down (bit 1, or no bit) or up (bit 2), and at
    // least one with bit 8 when the duration is a fraction of a unit.
    int32_t NombreDUnites(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) override;
    TypeDuree ArrondirADesUnites(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) override;
    int32_t NombreDUnitesDe(uint32_t ANombre, TypeDuree AUnite, uint8_t AOptions, TypeDuree AUnite2) override;
    TypeDuree Multiplier(TypeDuree ADuree, double AFacteur) override;
    int32_t Diviser(TypeDuree ADuree1, TypeDuree ADuree2) override;
    TypeDuree NombreEnDuree(int32_t AUnitesParHeure, double ANombre) override;
    int32_t DureeEnNombreDUnites(TypeDuree ADuree, int32_t AUnitesParHeure) override;

    uint8_t TypeFormat() const { return FTypeFormat; }

private:
    const TFormateurDureeEnHeuresEtMinutes& FormateurHeuresEtMinutes();
    const TFormateurDureeEnHeuresEtCentiemes& FormateurHeuresEtCentiemes();
    const TFormateurDureePourDebogage& FormateurDebogage();
    const TFormateurDureeEnHeuresEtCentiemesMinimise& FormateurMinimise();
    const TFormateurDureeEnHeuresEtMinutesEtSecondes& FormateurHeuresMinutesSecondes();

    uint8_t FTypeFormat = FormatDureeHeuresEtMinutes;
    std::unique_ptr<TFormateurDureeEnHeuresEtMinutes> FFormateurHeuresEtMinutes;
    std::unique_ptr<TFormateurDureeEnHeuresEtCentiemes> FFormateurHeuresEtCentiemes;
    std::unique_ptr<TFormateurDureePourDebogage> FFormateurDebogage;
    std::unique_ptr<TFormateurDureeEnHeuresEtCentiemesMinimise> FFormateurMinimise;
    std::unique_ptr<TFormateurDureeEnHeuresEtMinutesEtSecondes> FFormateurHeuresMinutesSecondes;
};

// The registered tool; raises "Erreur interne : Extension ..." when none is registered.
IPtr<IOutilDuree> OutilDuree();

// Start-up and shutdown of the application shell: registers one tool under
// IOutilDuree (before any screen asks for it), and removes it.
void EnregistrerOutilDuree();
void RetirerOutilDuree();

} // namespace vsm
