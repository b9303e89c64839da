#pragma once
// The stored forms of the copies of the users base's groups and users
// (model/stored/decl/ContactsEtReferences.toml).
//
// A copy keeps its original by the original's identity in the users base.
// Without a registered users base no original is found and none is written.
// A copy read from a base file whose name no longer matches its original's
// loses the link.

#include "model/stored/decl/ContactsEtReferences.h"

namespace vsm {

class TNetCopieGroupeUtilisateur : public TNetCopieGroupeUtilisateur_Base {
public:
    using TNetCopieGroupeUtilisateur_Base::TNetCopieGroupeUtilisateur_Base;

protected:
    void CompleterLecture(const TypeNetCopieGroupeUtilisateur& ASource, TypeCopieGroupeUtilisateur& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeCopieGroupeUtilisateur& ASource, TypeNetCopieGroupeUtilisateur& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetCopieUtilisateur : public TNetCopieUtilisateur_Base {
public:
    using TNetCopieUtilisateur_Base::TNetCopieUtilisateur_Base;

protected:
    void CompleterLecture(const TypeNetCopieUtilisateur& ASource, TypeCopieUtilisateur& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeCopieUtilisateur& ASource, TypeNetCopieUtilisateur& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Before 22 a user copy had no first name: the link stays only with an
// original whose first name is empty too.
class TNetCopieUtilisateurAvant22_0_0 : public TNetCopieUtilisateurAvant22_0_0_Base {
public:
    using TNetCopieUtilisateurAvant22_0_0_Base::TNetCopieUtilisateurAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetCopieUtilisateurAvant22_0_0& ASource, TypeCopieUtilisateur& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
