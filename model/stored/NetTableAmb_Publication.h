#pragma once
// The stored forms of the timetable publications
// (model/stored/decl/PublicationsEtQuestionnaires.toml): timetable files
// before 20 knew seven resource kinds, which keep their ordinals.

#include "model/stored/decl/PublicationsEtQuestionnaires.h"

namespace vsm {

// The resource kind an old kind stands for: 0 to 6 keep their ordinal, any
// other value is InvalideEx.
TypeGenreRessourceEx GenreRessourceExDepuisTEVAvantAmberon(uint8_t AGenre);

class TNetPublicationTEVAvantAmberon : public TNetPublicationTEVAvantAmberon_Base {
public:
    using TNetPublicationTEVAvantAmberon_Base::TNetPublicationTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetPublicationTEVAvantAmberon& ASource, TypePublication& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
