#pragma once
// The stored forms of the council calls and of the summonses by the
// school-life office with their events: what their layouts cannot say as data
// (model/stored/decl/VieScolaire.toml).

#include "model/stored/decl/VieScolaire.h"

namespace vsm {

// The person called is found in the table of their kind; a kind beyond the
// other staff members is neither read nor written (0, no error).
class TNetConvocationConseil : public TNetConvocationConseil_Base {
public:
    using TNetConvocationConseil_Base::TNetConvocationConseil_Base;

protected:
    void CompleterLecture(const TypeNetConvocationConseil& ASource, TypeConvocationConseil& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeConvocationConseil& ASource, TypeNetConvocationConseil& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20 (participant kinds of their own, see
// TypeGenreParticipantConseilTEVAvantAmberon): a student or a parent is
// found in their table; anyone else becomes another staff member through
// the translator of other council participants.
class TNetConvocationConseilTEVAvantAmberon : public TNetConvocationConseilTEVAvantAmberon_Base {
public:
    using TNetConvocationConseilTEVAvantAmberon_Base::TNetConvocationConseilTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetConvocationConseilTEVAvantAmberon& ASource,
                          TypeConvocationConseil& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The individual is found (optional) in the table of their kind; the
// administration stores nobody; a kind beyond the historical staff names
// nobody ("Ressource inexistante"), both ways.
class TNetConvocationVieScolaire : public TNetConvocationVieScolaire_Base {
public:
    using TNetConvocationVieScolaire_Base::TNetConvocationVieScolaire_Base;

protected:
    void CompleterLecture(const TypeNetConvocationVieScolaire& ASource, TypeConvocationVieScolaire& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeConvocationVieScolaire& ASource, TypeNetConvocationVieScolaire& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The event is found (required) in the table of its kind; a behaviour has no
// article (0 both ways, no error); a kind beyond it names nothing, both ways.
class TNetConvocationVieScolaireEvenement : public TNetConvocationVieScolaireEvenement_Base {
public:
    using TNetConvocationVieScolaireEvenement_Base::TNetConvocationVieScolaireEvenement_Base;

protected:
    void CompleterLecture(const TypeNetConvocationVieScolaireEvenement& ASource,
                          TypeConvocationVieScolaireEvenement& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeConvocationVieScolaireEvenement& ASource,
                           TypeNetConvocationVieScolaireEvenement& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
