#pragma once
// The stored forms of the history of the teachers' grades files
// (model/stored/decl/BasesProfesseurs.toml).

#include "model/stored/decl/BasesProfesseurs.h"

namespace vsm {

// Grades files before 20: both ways of a file, each with its executor's name
// in a short string.
class TNetBasesProfesseursKORAvantAmberon : public TNetBasesProfesseursKORAvantAmberon_Base {
public:
    using TNetBasesProfesseursKORAvantAmberon_Base::TNetBasesProfesseursKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetBasesProfesseursKORAvantAmberon& ASource, TypeBasesProfesseurs& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
