#pragma once
// The fixed text forms of values in web pages, web requests and exchange
// files (Booleans, numbers, dates, colours, week domains, sets). The readers
// are tolerant: a text they cannot read gives the neutral value (false, 0,
// the zero date, the empty set), never an exception.

#include "core/calendar/Domaine.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/meta/TypeInfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// A set of the members 1..80 (bit n of the 11 bytes = member n).
struct TypeEnsemble80 {
    uint8_t Octets[11] = {};
    bool Contient(int32_t AMembre) const {
        return AMembre >= 1 && AMembre <= 80 && (Octets[AMembre / 8] >> (AMembre % 8) & 1u) != 0;
    }
    void Ajouter(int32_t AMembre) {
        if (AMembre >= 1 && AMembre <= 80)
            Octets[AMembre / 8] = uint8_t(Octets[AMembre / 8] | 1u << (AMembre % 8));
    }
    bool operator==(const TypeEnsemble80&) const = default;
};

class _THttpChaine {
public:
    // Takes the text before the first separator (the whole text when there is none) off the text.
    static bool DecoderString(QString& ATexte, const QString& ASeparateur, QString& AValeur);
    static bool DecoderInteger(QString& ATexte, const QString& ASeparateur, int32_t& AValeur);
    // False, and AValeur unchanged, for a negative number.
    static bool DecoderCardinal(QString& ATexte, const QString& ASeparateur, uint32_t& AValeur);

    static bool StringToBoolean(const QString& ATexte);
    static QString BooleanToString(bool AValeur);
    static int32_t StringToInteger(const QString& ATexte);
    static uint32_t StringToCardinal(const QString& ATexte);
    // Left-padded with "0" to ATaille characters: (5, 3) -> "005", (-5, 3) -> "0-5".
    static QString IntegerToString(int32_t AValeur, int32_t ATaille);
    static QString CardinalToString(uint32_t AValeur, int32_t ATaille);
    // With "," as the decimal separator.
    static double StringToDouble(const QString& ATexte);
    static QString DoubleToString(double AValeur);
    // Every "." and "," becomes the regional decimal separator.
    static QString FormaterNombre(const QString& ATexte);
    // "05/03/2013", and " 14:07:09" with AAvecHeure when the time is not midnight.
    static QString TDateTimeToString(TDateTime ADate, bool AAvecHeure);
    // "5.3.2013 10:30" or "05/03/2013 10:30:00"; 0 when empty or unreadable.
    static TDateTime StringToTDateTime(const QString& ADate, bool AAvecHeure);
    // 52 flags "0"/"1".
    static QString TypeDomaineToString(const TypeDomaine& ADomaine);
    static TypeDomaine StringToTypeDomaine(const QString& AValeur);
    // "[1..5,7]"; an unreadable item keeps the weeks read before it.
    static QString TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
    static TypeDomaine StringCourteToTypeDomaine(const QString& AValeur);
    // "#RRGGBB"; a system colour is "#F0F0F0"; an unreadable text gives 0.
    static QString TColorToString(int32_t ACouleur);
    static int32_t StringToTColor(const QString& ATexte);
    // "[1..3,5,7..8]", "[]".
    static QString EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble);
    // The bracket form, or a row of flags from member 0. False (and the empty
    // set) on a malformed item or a set of more than MaxMembresTexte members.
    static bool StringToEnsembleCardinal(const QString& AChaine, TypeEnsembleCardinal& AEnsemble);
    static QString TypeEnsembleToString(const TypeEnsemble80& AEnsemble);
    static void StringToTypeEnsemble(const QString& ATexte, TypeEnsemble80& AEnsemble);
    // The bytes of a set value read as an unsigned number; empty when the type is not a set.
    static QString SetOfToString(const void* AValeur, const TTypeInfo* ATypeInfo);

    // Most members a text may describe: a range in a web request never makes a huge set.
    static constexpr int64_t MaxMembresTexte = 1000000;
};

} // namespace vsm
