#pragma once
// The stored form of the course memos (model/stored/decl/CoursEtTravaux.toml).

#include "model/stored/decl/CoursEtTravaux.h"

namespace vsm {

// A memo's course: none is accepted when a memo is read, refused when one is
// written.
class TNetMemoCours : public TNetMemoCours_Base {
public:
    using TNetMemoCours_Base::TNetMemoCours_Base;

protected:
    bool CoursObligatoire(const TypeNetMemoCours&, uint8_t) override { return false; }
    bool CoursObligatoire(const TypeMemoCours&, uint8_t) override { return true; }
};

} // namespace vsm
