#pragma once
// The school holidays of one holiday zone, read from "vacances.xml" in the
// program's folder, and the first and last day of classes they imply for the
// school year around a date.
//
// The file lists, per zone, its holidays:
//   <calendrier><zone libelle="A"><vacances debut="2024-10-19" fin="2024-11-04"/>...
// "debut" is the last day of classes before the holidays and "fin" the day
// classes start again. Only the holidays that touch the reference school year
// are kept, clipped to it; a zone with two or fewer such holidays counts as
// not defined.
//
// The file is read with no DTD and no external entity. A file that is not
// well-formed XML, or a date that is not written yyyy-mm-dd with numbers,
// raises EConvertError with the reason; a missing file, or a zone absent
// from it, simply gives no holidays.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "core/calendar/Type_IntervalDatetime.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace vsm {

// The full path of the holidays file: "vacances.xml" in the program's folder.
QString CheminFichierVacances();

class TRecuperateurDatesAnneeScolaireZone {
public:
    // AZone: the zone to read; ADateDepartPourCalcul gives the reference year
    // (moved to the next year for the calendar-year zones when the date is
    // nearer to the next 1 January; moved to the previous one for the other
    // zones when ADateLimitePourCalcul is set and on or before 1 August).
    // AFichier: the holidays file, CheminFichierVacances() when empty.
    TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimitePourCalcul,
                                        TDateTime ADateDepartPourCalcul, const QString& AFichier = QString());

    // The day classes start: the end of the holidays around 1 August (1
    // January for the calendar-year zones) of the reference year; 0 when none.
    TDateTime GetDateDebutAnneeScolaire() const;
    // The last day of classes: the start of the holidays around 31 July of
    // the next year (31 December for the calendar-year zones); 0 when none.
    TDateTime GetDateFinAnneeScolaire() const;
    bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
    // The holidays proper: each interval shrunk by one day at both ends.
    std::vector<TypeIntervalDateTime> GetVacancesFeries() const;

    const std::vector<TypeIntervalDateTime>& Vacances() const { return FVacances; }
    uint16_t AnneePourCalcul() const { return FAnneePourCalcul; }

    // Caledonia and Wallis-and-Futuna: the school year is the calendar year.
    static bool EstZoneAnneeCivile(TypeZoneDeVacances AZone);

private:
    void Lire(const QString& AFichier);

    std::vector<TypeIntervalDateTime> FVacances;
    uint16_t FAnneePourCalcul = 0;
    TypeZoneDeVacances FZone;
};

} // namespace vsm
