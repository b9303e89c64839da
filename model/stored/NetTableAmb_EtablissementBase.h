#pragma once
// The stored forms of the establishments the base manages and their one
// built-in principal establishment (model/stored/decl/EtablissementsEtEntetes.toml).
// The Sconet certificate and password are kept enciphered as stored.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/EtablissementsEtEntetes.h"

namespace vsm {

inline constexpr const char16_t* NomEtablissementBaseInitial = u"ORVANDEL";

// The rank and the origin of construction are stored on 32 bits.
class TNetEtablissementBase : public TNetEtablissementBase_Base {
public:
    using TNetEtablissementBase_Base::TNetEtablissementBase_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementBase& ASource, TypeEtablissementBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeEtablissementBase& ASource, TypeNetEtablissementBase& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Before 23: the export to the digital workspace had only a path.
class TNetEtablissementBaseAmbAvant2300 : public TNetEtablissementBaseAmbAvant2300_Base {
public:
    using TNetEtablissementBaseAmbAvant2300_Base::TNetEtablissementBaseAmbAvant2300_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementBaseAmbAvant2300& ASource, TypeEtablissementBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Before 22: no Sconet secrets, no client reference.
class TNetEtablissementBaseAmbAvant2200 : public TNetEtablissementBaseAmbAvant2200_Base {
public:
    using TNetEtablissementBaseAmbAvant2200_Base::TNetEtablissementBaseAmbAvant2200_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementBaseAmbAvant2200& ASource, TypeEtablissementBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20: the establishment takes the principal letterhead.
class TNetEtablissementBaseAvantTEV2000 : public TNetEtablissementBaseAvantTEV2000_Base {
public:
    using TNetEtablissementBaseAvantTEV2000_Base::TNetEtablissementBaseAvantTEV2000_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementBaseAvantTEV2000& ASource, TypeEtablissementBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 16.0.2: as above, without the export path.
class TNetEtablissementBaseAvantTEV1602KOR2000 : public TNetEtablissementBaseAvantTEV1602KOR2000_Base {
public:
    using TNetEtablissementBaseAvantTEV1602KOR2000_Base::TNetEtablissementBaseAvantTEV1602KOR2000_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementBaseAvantTEV1602KOR2000& ASource,
                          TypeEtablissementBase& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: the same layout as the one above.
class TNetEtablissementBaseKORAvant2000 : public TNetEtablissementBaseKORAvant2000_Base {
public:
    using TNetEtablissementBaseKORAvant2000_Base::TNetEtablissementBaseKORAvant2000_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementBaseKORAvant2000& ASource, TypeEtablissementBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// An empty table gets its principal establishment, "ORVANDEL".
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
