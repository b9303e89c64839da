#pragma once
// The stored forms of the audience of the events
// (model/stored/decl/Internet.toml): classes, groups, teachers, inspectors
// and staff members only; a member of another kind is read and written as
// none.

#include "model/stored/decl/Internet.h"

namespace vsm {

class TNetInternetRelationEvenementPublic : public TNetInternetRelationEvenementPublic_Base {
public:
    using TNetInternetRelationEvenementPublic_Base::TNetInternetRelationEvenementPublic_Base;

    // The kinds of member an event is meant for.
    static bool PublicAdmis(TypeGenreInternetPublic AGenre);

protected:
    void CompleterLecture(const TypeNetInternetRelationEvenementPublic& ASource,
                          TypeInternetRelationEvenementPublic& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeInternetRelationEvenementPublic& ASource,
                           TypeNetInternetRelationEvenementPublic& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetInternetRelationEvenementPublicKORAvant12_0_0
    : public TNetInternetRelationEvenementPublicKORAvant12_0_0_Base {
public:
    using TNetInternetRelationEvenementPublicKORAvant12_0_0_Base::
        TNetInternetRelationEvenementPublicKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInternetRelationEvenementPublicKORAvant12_0_0& ASource,
                          TypeInternetRelationEvenementPublic& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
