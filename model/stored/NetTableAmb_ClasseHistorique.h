#pragma once
// The stored forms of the classes of earlier years.

#include "model/stored/decl/Classes.h"

namespace vsm {

// Timetable files before 20 held a layout no reading can convert: any record
// makes the reading fail, so only an empty section is read.
class TNetClasseHistoriqueTEVAvant20_0_0 : public TNetClasseHistoriqueTEVAvant20_0_0_Base {
public:
    using TNetClasseHistoriqueTEVAvant20_0_0_Base::TNetClasseHistoriqueTEVAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetClasseHistoriqueTEVAvant20_0_0& ASource, TypeClasseHistorique& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
