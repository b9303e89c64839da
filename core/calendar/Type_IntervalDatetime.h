#pragma once
// Spans of days: both ends inclusive, a span of one day having equal ends.

#include "core/containers/DynArray.h"
#include "platform/rtl/DateTime.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr char16_t Type_IntervalDatetime_RS_DuDate[] = u"du";
inline constexpr char16_t Type_IntervalDatetime_RS_AuDate[] = u"au";
inline constexpr char16_t Type_IntervalDatetime_RS_LeDate[] = u"le";

struct TypeIntervalDateTime {
    TDateTime DateDebut = 0;
    TDateTime DateFin = 0;

    void Vider() { DateDebut = DateFin = 0; }
    void Initialiser(TDateTime ADebut, TDateTime AFin) {
        Vider();
        DateDebut = ADebut;
        DateFin = AFin;
    }
    friend bool operator==(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
        return A.DateDebut == B.DateDebut && A.DateFin == B.DateFin;
    }
    friend bool operator!=(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) { return !(A == B); }
    // By start only.
    friend bool operator<(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
        return A.DateDebut < B.DateDebut;
    }
};
using TIntervalDatetimeDynArray = TDynArray<TypeIntervalDateTime>;

bool EstDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
bool EstStrictementDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
// The two closed spans share at least one instant.
bool IntervallesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2);
bool ChevaucheUnDesIntervalles(const TIntervalDatetimeDynArray& AIntervalles, const TypeIntervalDateTime& AIntervalle);
bool TableauxIntervallesEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);
// "du 05/09/12 au 20/10/12", "le 05/09/12" (without the year: "du 05/09 au 20/10").
QString IntervalleEnChaine(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee);

} // namespace vsm
