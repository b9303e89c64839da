#pragma once
// The stored forms of the weeks in which a resource's timetable changed
// (model/stored/decl/CoursEtTravaux.toml). The resource is looked up in the
// table of its kind, 0 being an error; a kind beyond the subjects names no
// resource: the record keeps its weeks, refers to nothing and reports
// "Ressource inexistante".

#include "model/stored/decl/CoursEtTravaux.h"

namespace vsm {

class TNetModificationRessource : public TNetModificationRessource_Base {
public:
    using TNetModificationRessource_Base::TNetModificationRessource_Base;

protected:
    void CompleterLecture(const TypeNetModificationRessource& ASource, TypeModificationRessource& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeModificationRessource& ASource, TypeNetModificationRessource& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20: the kinds 0 to 6 (teacher to guardian) keep
// their value, any other stored value is no kind (InvalideEx).
class TNetModificationRessourceTEVAvantAmberon : public TNetModificationRessourceTEVAvantAmberon_Base {
public:
    using TNetModificationRessourceTEVAvantAmberon_Base::TNetModificationRessourceTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetModificationRessourceTEVAvantAmberon& ASource,
                          TypeModificationRessource& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
