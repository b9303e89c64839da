#pragma once
// The stored forms of the students' answers to news items
// (model/stored/decl/Internet.toml).

#include "model/stored/decl/Internet.h"

namespace vsm {

// Grades files before 12: the answer's text comes from the texts table.
class TNetInternetReponseQuestKORAvant12_0_0 : public TNetInternetReponseQuestKORAvant12_0_0_Base {
public:
    using TNetInternetReponseQuestKORAvant12_0_0_Base::TNetInternetReponseQuestKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInternetReponseQuestKORAvant12_0_0& ASource,
                          TypeInternetReponseQuest& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
