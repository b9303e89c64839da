#pragma once
// The enumerations and sets of the timetable calculator's settings, and the
// conversions of those sets to and from the numbers a change records.

#include "model/settings/ParametresSelonPays.h"

#include <array>
#include <cstdint>

namespace vsm {

// The weighted criteria (TypeGenreOptionCalcul of the country defaults).
using TypeGenreOption = TypeGenreOptionCalcul;

enum TypeOptionCalculQuinzaines : uint8_t {
    oqRepartirQuinzaineMemeMatiere,
    oqMaxHoraireMatiereStrictChaqueQuinzaine,
    oqMaxHoraireProfStrictChaqueQuinzaine,
    oqMaxHoraireClasseStrictChaqueQuinzaine
};
inline constexpr int cNbOptionsCalculQuinzaines = 4;
using TypeOptionsCalculQuinzaines = uint8_t; // bit i for the option of ordinal i

enum TypeElementRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
inline constexpr int cNbElementsRegroupementRencontre = 2;
using TypeRegroupementRencontre = uint8_t; // bit i for the element of ordinal i

enum TypeGenreAssouplissement : uint8_t {
    aspMaxHoraireProf,
    aspMaxHoraireClasse,
    aspPlageLibreGarantie,
    aspDemiJourneesTravailleesProf,
    aspDemiJourneesTravailleesClasse,
    aspSuccessionMatiere,
    aspMatieresIncompatiblesJournees,
    aspMaxHoraireMatiereAB,
    aspPoidsPedagogiqueJournee,
    aspJoursEcourtesGarantisProf,
    aspJoursEcourtesGarantisClasse
};
inline constexpr int cNbGenresAssouplissement = 11;

enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun };
inline constexpr int cNbChoixOptim = 4;
enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
inline constexpr int cNbTypesOptim = 2;
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;

// The diagnostics a calculation may be told not to apply; only these five
// are kept in the settings.
enum TypeDiagnostic : uint8_t {
    DiagIndisponibiliteSoupleClasse,
    DiagIndisponibiliteSoupleProf,
    DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours,
    DiagRecreation
};
inline constexpr int cNbDiagnostics = 5;
using TypeDiagnostics = uint32_t; // bit i for the diagnostic of ordinal i

// A set held in the bits of an integer, converted to and from a Cardinal
// masked with the bits of its element range.
template <class Ensemble, int NbElements>
class TMethodesSetOf {
public:
    static constexpr uint32_t Masque = (NbElements >= 32) ? 0xFFFFFFFFu : ((1u << NbElements) - 1u);
    static uint32_t EnsembleEnCardinal(Ensemble AEnsemble) { return uint32_t(AEnsemble) & Masque; }
    static Ensemble CardinalEnEnsemble(uint32_t AValeur) { return Ensemble(AValeur & Masque); }
    // True when no bit lies outside the element range.
    static bool CheckValue(uint32_t AValeur) { return (AValeur & ~Masque) == 0; }
    static bool Contient(Ensemble AEnsemble, int AElement) {
        return AElement >= 0 && AElement < NbElements && (uint32_t(AEnsemble) >> AElement & 1u) != 0;
    }
};

using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionsCalculQuinzaines, cNbOptionsCalculQuinzaines>;
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeRegroupementRencontre, cNbElementsRegroupementRencontre>;

// The diagnostics not to apply as five bits of an Int64.
class TMethodesDiagnosticsANePasAppliquer {
public:
    static constexpr int64_t Masque = 0x1F;
    static int64_t EnsembleEnInt64(TypeDiagnostics AEnsemble) { return int64_t(AEnsemble) & Masque; }
    static TypeDiagnostics Int64EnEnsemble(int64_t AValeur) { return TypeDiagnostics(AValeur & Masque); }
    static bool CheckValue(int64_t AValeur) { return (AValeur & ~Masque) == 0; }
};

} // namespace vsm
