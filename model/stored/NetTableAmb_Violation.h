#pragma once
// The stored form of the timetable constraint violations
// (model/stored/decl/SessionsSitesViolations.toml).

#include "model/stored/decl/SessionsSitesViolations.h"

namespace vsm {

// Whether a violation of that diagnosis on that kind of resource refers to a
// subject constraint of a class: the subject diagnoses on a class or a class
// part.
bool ViolationAvecContrainteMatiere(TypeDiagnosticEDT ADiagnostic, TypeGenreRessource AGenre);

// The identity comes first in memory and last in the file. Its resource is
// translated by kind; a group keeps its stored value (an error when not 0);
// a kind beyond the rooms ends the conversion of the identity.
class TNetViolation : public TNetViolation_Base {
public:
    using TNetViolation_Base::TNetViolation_Base;
    // A deletion is read as the table's empty record.
    void ConvertirNetEnType(const TypeNetViolation& ASource, TypeViolation& ADestination, IPtr<IErreur>& AErreur,
                            uint8_t AGenre) override;

protected:
    void CompleterLecture(const TypeNetViolation& ASource, TypeViolation& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeViolation& ASource, TypeNetViolation& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
