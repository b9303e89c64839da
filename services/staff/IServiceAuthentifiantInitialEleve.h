#pragma once
// What the login service needs of the student service: giving a student a
// fresh initial login of a kind. The student service lives above this library
// and registers this interface beside its own, with a local proxy (reached
// only in this process, no description of its operations).

#include "model/tables/decl/Authentifiants.h"
#include "platform/rtl/Interface.h"

#include <cstdint>

namespace vsm {

struct IServiceAuthentifiantInitialEleve : IInterface {
    static constexpr TGUID IID = "{B434A411-93D1-4986-9D99-C1F8A7B02905}"_guid;

    // The same operation as the student service's own: the student's login of
    // that kind is replaced by a fresh one (none for the single-sign-on kind).
    virtual void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve,
                                                     TypeGenreAuthentifiant AGenreAuthentifiant) = 0;
};

} // namespace vsm
