#include "core/calendar/Type_IntervalDatetime.h"

#include "core/objects/UtilitaireFormatage.h"

namespace vsm {

bool EstDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) { return ADebut <= ADate && ADate <= AFin; }

bool EstStrictementDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
    return ADebut < ADate && ADate < AFin;
}

bool IntervallesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2) {
    return ADebut1 <= AFin2 && AFin1 >= ADebut2;
}

bool ChevaucheUnDesIntervalles(const TIntervalDatetimeDynArray& AIntervalles, const TypeIntervalDateTime& AIntervalle) {
    for (const TypeIntervalDateTime& i : AIntervalles)
        if (IntervallesSeChevauchent(i.DateDebut, i.DateFin, AIntervalle.DateDebut, AIntervalle.DateFin))
            return true;
    return false;
}

bool TableauxIntervallesEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) {
    if (A.Length() != B.Length())
        return false;
    for (int32_t i = 0; i < A.Length(); ++i)
        if (A[i] != B[i])
            return false;
    return true;
}

QString IntervalleEnChaine(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee) {
    const QString format = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
    if (AIntervalle.DateDebut != AIntervalle.DateFin)
        return QString::fromUtf16(Type_IntervalDatetime_RS_DuDate) + u' ' +
               FormatDateTime(format, AIntervalle.DateDebut) + u' ' +
               QString::fromUtf16(Type_IntervalDatetime_RS_AuDate) + u' ' + FormatDateTime(format, AIntervalle.DateFin);
    return QString::fromUtf16(Type_IntervalDatetime_RS_LeDate) + u' ' + FormatDateTime(format, AIntervalle.DateDebut);
}

} // namespace vsm
