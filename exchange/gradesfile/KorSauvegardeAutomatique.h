#pragma once
// The automatic backup of the open grades file: while the base is open a
// timer writes a full copy of it beside its file, with the extension
// ".sauv". The copy is first written under ".$$$" and takes the final name
// only when complete, in one rename, so that the previous backup is never
// lost to a half-written one. Long operations that change the base in several
// steps suspend the timer; suspensions nest. Main thread only.

#include "platform/rtl/Interface.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace vsm {

class TBaseXi;
class TNetBase;
struct IProgression;
namespace vcl {
class TTimer;
}

// The backup period: (Delai + 1) x 5 minutes.
struct TypeSauvegardeAutomatique {
    uint16_t Delai = 2;
};

// The user's choice, process-wide: 2 (15 minutes) until the per-user state
// or the preferences set it.
TypeSauvegardeAutomatique& SauvegardeAutomatique();

// Makes the progress window shown while a backup is written.
struct IInstanciateurProgression : IInterface {
    static constexpr TGUID IID = "{9B3F6C12-7E4A-4D58-A1C9-2F6E8D0B5A74}"_guid;
    // A progress window showing ATexte, not yet shown.
    virtual IPtr<IProgression> CreerProgression(const QString& ATexte) = 0;
};

class TGestionSauvegardeAuto {
public:
    static constexpr uint32_t cIntervalleInitial = 1800000;
    static constexpr uint32_t cIntervalleParDelai = 300000;

    // The backup of ANetBase (not owned). With a store, the object registers
    // itself in it under its class and is freed with it; without one the
    // caller frees it. The timer starts enabled at 30 minutes.
    TGestionSauvegardeAuto(TNetBase* ANetBase, IPtr<IInstanciateurProgression> AInstanciateurProgression);
    ~TGestionSauvegardeAuto();
    TGestionSauvegardeAuto(const TGestionSauvegardeAuto&) = delete;
    TGestionSauvegardeAuto& operator=(const TGestionSauvegardeAuto&) = delete;

    // Keeps the choice and sets the period to (AParametres + 1) x 5 minutes.
    void InitialiserSauvegardeAutomatique(uint16_t AParametres);
    // True adds a suspension, false removes one; the timer runs exactly when
    // none is in force.
    void MettreEnAttenteSauvegardeAuto(bool AValeur);
    // The backup of that base, when it has one, suspended or resumed.
    static void MettreEnAttenteSauvegardeAutoDeBase(TBaseXi* ABase, bool AValeur);
    // The backup registered in that base; null when none.
    static TGestionSauvegardeAuto* DeBase(TBaseXi* ABase);

    // The timer's handler: backs up an open base.
    void SurMinuterie();
    bool Sauvegarder();
    // The base file's name with AExtension in place of its own; a base on a
    // removable drive is backed up into the program's folder. Empty when the
    // base has no file name.
    QString NomFichierSauvegarde(const QString& AExtension);
    // Writes a copy of the base into AFichier; AErreur receives the reason of
    // a failure.
    bool CopierBase(const QString& AFichier, const QString& ATexte, QString& AErreur);

    const TypeSauvegardeAutomatique& Parametres() const { return FParametres; }
    int32_t NbDesactivation() const { return FNbDesactivation; }
    vcl::TTimer* Timer() const { return FTimer.get(); }

    // Tests: whether a path lies on a removable drive (empty: the system's answer).
    static void PoserTestLecteurAmovible(std::function<bool(const QString&)> ATest);

private:
    void AppliquerActivation();

    IPtr<IInstanciateurProgression> FInstanciateurProgression;
    TNetBase* FNetBase;
    std::unique_ptr<vcl::TTimer> FTimer;
    TypeSauvegardeAutomatique FParametres;
    int32_t FNbDesactivation = 0;
};

} // namespace vsm
