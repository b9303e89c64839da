#pragma once
// The stored forms of the journal of sent SMS (model/stored/decl/SMSEtSignatures.toml):
// the addressee and the person concerned translated by their kind.

#include "model/stored/decl/SMSEtSignatures.h"
#include "model/tables/Type_GenreIndividuMessage.h"

#include <cstdint>

namespace vsm {

// The error of a person kind that has no table.
inline constexpr const char16_t* ErreurGenreDestinataireSMSInexistant = u"Genre destinataire inexistant";

// The person kind of an SMS of grades files before 12 (one byte).
enum TypeGenreRessourceSMS : uint8_t { SMS_Eleve, SMS_Professeur, SMS_Responsable, SMS_Personnel, SMS_MaitreDeStage };

// The current layout: the addressee and the person concerned are translated
// in the table of their kind (teachers, guardians, students, staff,
// internship supervisors, inspectors), not required; any other kind keeps 0.
class TNetSMSEnvoyeCP : public TNetSMSEnvoyeCP_Base {
public:
    using TNetSMSEnvoyeCP_Base::TNetSMSEnvoyeCP_Base;

    virtual void ConvertirIndividusNetVersType(const TypeNetSMSEnvoyeCP& ASource, TypeSMSEnvoyeCP& ADestination,
                                               IPtr<IErreur>& AErreur);
    virtual void ConvertirIndividusTypeVersNet(const TypeSMSEnvoyeCP& ASource, TypeNetSMSEnvoyeCP& ADestination,
                                               IPtr<IErreur>& AErreur);

protected:
    void CompleterLecture(const TypeNetSMSEnvoyeCP& ASource, TypeSMSEnvoyeCP& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeSMSEnvoyeCP& ASource, TypeNetSMSEnvoyeCP& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Grades files before 12.
class TNetSMSEnvoyeCPKORAvant12_0_0 : public TNetSMSEnvoyeCPKORAvant12_0_0_Base {
public:
    using TNetSMSEnvoyeCPKORAvant12_0_0_Base::TNetSMSEnvoyeCPKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSMSEnvoyeCPKORAvant12_0_0& ASource, TypeSMSEnvoyeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files from 12 to before 20.
class TNetSMSEnvoyeCPKORAvant20_0_0 : public TNetSMSEnvoyeCPKORAvant20_0_0_Base {
public:
    using TNetSMSEnvoyeCPKORAvant20_0_0_Base::TNetSMSEnvoyeCPKORAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSMSEnvoyeCPKORAvant20_0_0& ASource, TypeSMSEnvoyeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20.
class TNetSMSEnvoyeCPTEVAvant20_0_0 : public TNetSMSEnvoyeCPTEVAvant20_0_0_Base {
public:
    using TNetSMSEnvoyeCPTEVAvant20_0_0_Base::TNetSMSEnvoyeCPTEVAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSMSEnvoyeCPTEVAvant20_0_0& ASource, TypeSMSEnvoyeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The names the other layers know these forms by.
using TNetSMSEnvoye = TNetSMSEnvoyeCP;
using TNetSMSEnvoyeKORAvant12_0_0 = TNetSMSEnvoyeCPKORAvant12_0_0;
using TNetSMSEnvoyeKORAvant20_0_0 = TNetSMSEnvoyeCPKORAvant20_0_0;
using TNetSMSEnvoyeTEVAvant20_0_0 = TNetSMSEnvoyeCPTEVAvant20_0_0;
using TInstanciateurSMSEnvoye = TInstanciateurSMSEnvoyeCP;

} // namespace vsm
