#pragma once
// The stored forms of the unavailabilities of council participants
// (model/stored/decl/PetitesTables.toml).

#include "model/stored/decl/PetitesTables.h"

namespace vsm {

class TNetIndisponibiliteParticipantConseil : public TNetIndisponibiliteParticipantConseil_Base {
public:
    using TNetIndisponibiliteParticipantConseil_Base::TNetIndisponibiliteParticipantConseil_Base;

protected:
    void CompleterLecture(const TypeNetIndisponibiliteParticipantConseil& ASource,
                          TypeIndisponibiliteParticipantConseil& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeIndisponibiliteParticipantConseil& ASource,
                           TypeNetIndisponibiliteParticipantConseil& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// The participant kinds of timetable files before 20, as stored.
enum TypeGenreParticipantConseilTEVAvantAmberon : uint8_t {
    pcProfesseurTEVAvantAmberon,
    pcPresidentTEVAvantAmberon,
    pcEleveTEVAvantAmberon,
    pcParentDEleveTEVAvantAmberon,
    pcAutreTEVAvantAmberon
};

inline constexpr char16_t NomConvertisseurPresidentsConseilsTEV[] = u"PresidentConseilTEVAvantAmberon";
inline constexpr char16_t NomConvertisseurAutresParticipantsConseilsTEV[] = u"AutreParticipantConseilTEVAvantAmberon";

class TNetIndisponibiliteParticipantConseilTEVAvantAmberon
    : public TNetIndisponibiliteParticipantConseilTEVAvantAmberon_Base {
public:
    using TNetIndisponibiliteParticipantConseilTEVAvantAmberon_Base::
        TNetIndisponibiliteParticipantConseilTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetIndisponibiliteParticipantConseilTEVAvantAmberon& ASource,
                          TypeIndisponibiliteParticipantConseil& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
