#pragma once
// The stored forms of the staff rights profiles: the older layouts, whose
// rights of each connection mode are converted from their older records, and
// the built-in profile (model/stored/decl/AutorisationsPersonnel.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/AutorisationsPersonnel.h"

namespace vsm {

// Files below 20: no origin stored; a profile labelled "Profil 1" (case
// ignored) is the built-in one.
class TNetAutorisationPersonnelAmbAvant2000 : public TNetAutorisationPersonnelAmbAvant2000_Base {
public:
    using TNetAutorisationPersonnelAmbAvant2000_Base::TNetAutorisationPersonnelAmbAvant2000_Base;

protected:
    void CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2000& ASource,
                          TypeAutorisationPersonnel& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationPersonnelAmbAvant2100 : public TNetAutorisationPersonnelAmbAvant2100_Base {
public:
    using TNetAutorisationPersonnelAmbAvant2100_Base::TNetAutorisationPersonnelAmbAvant2100_Base;

protected:
    void CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2100& ASource,
                          TypeAutorisationPersonnel& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationPersonnelAmbAvant2200 : public TNetAutorisationPersonnelAmbAvant2200_Base {
public:
    using TNetAutorisationPersonnelAmbAvant2200_Base::TNetAutorisationPersonnelAmbAvant2200_Base;

protected:
    void CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2200& ASource,
                          TypeAutorisationPersonnel& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetAutorisationPersonnelAmbAvant2300 : public TNetAutorisationPersonnelAmbAvant2300_Base {
public:
    using TNetAutorisationPersonnelAmbAvant2300_Base::TNetAutorisationPersonnelAmbAvant2300_Base;

protected:
    void CompleterLecture(const TypeNetAutorisationPersonnelAmbAvant2300& ASource,
                          TypeAutorisationPersonnel& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The label of the built-in profile, the same in every language.
inline constexpr char16_t LibelleProfilPersonnelPredefini[] = u"Profil 1";

// The built-in profile: found by its origin, else by its label (then given
// the origin, when changes are allowed), else made when creation is allowed.
// The profile found or made is protected and becomes the profile new staff
// members take (0 when there is none).
class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
