#pragma once
// The automatic reading of the timetable product's export: how often, from
// where, the generation dates already read, which warnings are raised, and
// the product the export comes from.

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace vsm {

using TDateTime = double;

enum TypeFrequenceDActivation : uint8_t { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };

enum TypeMessageAlerteImportAutoTev : uint8_t {
    MessageIA_NbrProf,
    MessageIA_AnneePrecedente,
    MessageIA_PremierLundi,
    MessageIA_JoursOuvres,
    MessageIA_Correspondance,
    MessageIA_LibellesHeure,
    MessageIA_ParametresGrille,
    MessageIA_DemiJournee,
    MessageIA_PasDeDBF,
    MessageIA_PasDeCours,
    MessageIA_PbDevoir,
    MessageIA_PbCahierDeTextes,
    MessageIA_Autre2,
    MessageIA_PremierJourSemaine
};
inline constexpr int cNbMessagesAlerteImportAutoTev = 14;

// Bit i for the message of ordinal i; the set takes two bytes.
using TypeEnsembleMessagesDAlerte = uint16_t;

class TMethodesEnsembleMessagesDAlerteImportAutoTev {
public:
    static uint32_t EnsembleEnCardinal(TypeEnsembleMessagesDAlerte AEnsemble) {
        return AEnsemble & ((1u << cNbMessagesAlerteImportAutoTev) - 1);
    }
    // Only the members of the set are kept.
    static TypeEnsembleMessagesDAlerte CardinalEnEnsemble(uint32_t AValeur) {
        return TypeEnsembleMessagesDAlerte(AValeur & ((1u << cNbMessagesAlerteImportAutoTev) - 1));
    }
    static bool Contient(TypeEnsembleMessagesDAlerte AEnsemble, TypeMessageAlerteImportAutoTev AMessage) {
        return AMessage < cNbMessagesAlerteImportAutoTev && (AEnsemble >> AMessage & 1u) != 0;
    }
};

enum TypeImportAutomatique : uint8_t { TI_TEV, TI_SN };

inline constexpr int cNbDatesGenerationTev = 9;

struct TypeParametresLectureAutoTev {
    TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
    TDateTime HeureImport = 0;
    uint32_t IntervalleDImport = 0;
    QString RepertoireDeLecture;
    std::array<TDateTime, cNbDatesGenerationTev> DateGenerationTev{};
    TypeEnsembleMessagesDAlerte MessagesDAlerte = 0;
    TDateTime DateTimeProchainImportAutoTev = 0;
    TypeImportAutomatique ImportAutomatiqueDe = TI_TEV;
    bool IgnorerGAEV = false;
    bool ForcerAffectationRessources = false;
    bool operator==(const TypeParametresLectureAutoTev&) const = default;
};

} // namespace vsm
