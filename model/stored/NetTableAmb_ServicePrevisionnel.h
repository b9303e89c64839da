#pragma once
// The stored forms of the forecast services and of their parent-child
// relations (model/stored/decl/ServicesEnseignement.toml).
//
// While a base file is read, the parent of a forecast service comes from the
// relations, never from the parent ident stored with the service: each
// service read is first made its own parent, then each relation read attaches
// its child to its parent. Outside file reading (a replayed or received
// command) the stored parent ident is translated.

#include "model/stored/decl/ServicesEnseignement.h"

namespace vsm {

class TNetServicePrevisionnel : public TNetServicePrevisionnel_Base {
public:
    using TNetServicePrevisionnel_Base::TNetServicePrevisionnel_Base;
    // A service read as a parent becomes its own parent.
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;

protected:
    void CompleterLecture(const TypeNetServicePrevisionnel& ASource, TypeServicePrevisionnel& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeServicePrevisionnel& ASource, TypeNetServicePrevisionnel& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetRelationServicesPrevisionnels : public TNetRelationServicesPrevisionnels_Base {
public:
    using TNetRelationServicesPrevisionnels_Base::TNetRelationServicesPrevisionnels_Base;
    // The child service takes the relation's parent; it stays a parent when it
    // has children or its parent is a grouping.
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;
};

} // namespace vsm
