#pragma once
// Entry in progress: an in-place entry field runs its own nested message loop
// until the entry ends. Code elsewhere (a scroll, a command, a print, another
// entry) asks SaisieEnCours first, which ends the open entry, keeping or
// discarding what was typed. Main thread only.

#include "core/modules/Module.h"
#include "platform/rtl/Interface.h"

#include <cstdint>
#include <functional>

namespace vsm {

// Implemented by every in-place entry field.
struct IControleDynamiqueSaisie : IInterface {
    static constexpr TGUID IID = "{58366D2B-98DB-4F02-993B-22A3F5383FA0}"_guid;
    // Ends the entry: the field sets bit 1 of DrapeauxSaisie when AValider is
    // false (or a mandatory field is empty), bits 0, 3 and 4 otherwise.
    virtual void TerminerSaisie(bool AValider) = 0;
    // True while the field is shown.
    virtual bool EstEnSaisie() = 0;
};

// The key that ended an entry.
enum class TypeToucheDeValidation : uint8_t {
    tvAucune,
    tvRetour,
    tvTabulationAvant,
    tvTabulationArriere,
    tvFlecheHaut,
    tvFlecheBas,
    tvDebut,
    tvFin,
    tvPageHaut,
    tvPageBas,
    tvFlecheGauche,
    tvFlecheDroite
};

// Bits of DrapeauxSaisie.
inline constexpr uint8_t cSaisieValidee = 1;    // the value is retained
inline constexpr uint8_t cSaisieAnnulee = 2;    // the value is discarded (wins over bit 0)
inline constexpr uint8_t cSaisieException = 4;  // an exception ended the entry
inline constexpr uint8_t cSaisieNavigation = 8; // ended by a navigation key or from outside
inline constexpr uint8_t cSaisieSortie = 16;    // ended by leaving the field or from outside

// State of the entry in progress; not zero makes the entry's loop stop.
// Entry fields clear it when they open.
extern uint8_t DrapeauxSaisie;

// An entry-in-progress test.
using TTestSaisieEnCours = std::function<bool()>;

// Asks the installed test; when it answers true, sets bit 0 and, with
// AAnnuler, bit 1 (the value is discarded), else bits 3 and 4 (retained, as
// when the field is left), so that the entry ends on its loop's next turn.
// Answers the test's answer.
bool SaisieEnCours(bool AAnnuler);
// Installs another test and answers the previous one, which the new test may call.
TTestSaisieEnCours ChangerTestSaisieEnCours(TTestSaisieEnCours ATest);
// True when an entry field is registered and says it is in entry.
bool TestSaisieEnCoursParDefaut();

// Registers the open entry field (a counted reference), or clears the
// registration with null.
void DefinirControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle);
IControleDynamiqueSaisie* ControleDynamiqueSaisie();

// Installs the default test; its finalisation releases the registered field.
extern const TModule ModuleSaisies;

} // namespace vsm
