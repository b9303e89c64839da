#pragma once
// The stored forms of the communications with families
// (model/stored/decl/ContactsEtReferences.toml).

#include "model/stored/decl/ContactsEtReferences.h"

namespace vsm {

inline constexpr char16_t NomConvertisseurAgentKorEnPersonnel[] = u"AgentKorEnPersonnel";

// Grades files before 20: a communication whose student comes out as none
// carries no error; it is left out of the reading when its student was moved
// to the students' history, kept without student otherwise.
void CommunicationSansEleveKOR(const TNetXi& ANet, uint32_t AIdentEleve, uint32_t AIdent,
                               TypeCommunication& ADestination, IPtr<IErreur>& AErreur);

class TNetCommunicationKORAvantAmberon : public TNetCommunicationKORAvantAmberon_Base {
public:
    using TNetCommunicationKORAvantAmberon_Base::TNetCommunicationKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetCommunicationKORAvantAmberon& ASource, TypeCommunication& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: the staff member was an agent, whose identity the
// converters translate into a staff identity first.
class TNetCommunicationKORAvant12_0_0 : public TNetCommunicationKORAvant12_0_0_Base {
public:
    using TNetCommunicationKORAvant12_0_0_Base::TNetCommunicationKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetCommunicationKORAvant12_0_0& ASource, TypeCommunication& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
