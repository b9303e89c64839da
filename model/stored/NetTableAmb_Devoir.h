#pragma once
// The stored forms of the assessments (model/stored/decl/Devoirs.toml).

#include "model/stored/decl/Devoirs.h"

namespace vsm {

// Files before 21 hold no world-unique identifier: each assessment read gets
// a fresh one, so that the table, whose identifiers are unique, takes them
// all.
class TNetDevoirAvant21_0_0 : public TNetDevoirAvant21_0_0_Base {
public:
    using TNetDevoirAvant21_0_0_Base::TNetDevoirAvant21_0_0_Base;

protected:
    void CompleterLecture(const TypeNetDevoirAvant21_0_0& ASource, TypeDevoir& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files before 20, as above; they could also hold several assessments
// of one service created at the same instant: each one read takes a creation
// date that no other assessment of its service holds.
class TNetDevoirKORAvantAmberon : public TNetDevoirKORAvantAmberon_Base {
public:
    using TNetDevoirKORAvantAmberon_Base::TNetDevoirKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetDevoirKORAvantAmberon& ASource, TypeDevoir& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
