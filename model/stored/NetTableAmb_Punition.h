#pragma once
// The stored forms of the punishments and of their scheduled executions
// (model/stored/decl/Punitions.toml). Gradebook files before 12 named people
// among the old agents and kept a postponement as a date; files before 22
// held either the date or the place of a request, which a converter
// completes once the whole base is read.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/Punitions.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <functional>
#include <set>

namespace vsm {

class TBaseXiAmb;

inline constexpr char16_t NomConvertisseurPunitionKorAvant22[] = u"ModificationDatePlaceDesPunitions";

// The absolute places of the school year's grid, as the place queries give
// them: the place of a date and time, and the start of a place.
struct TypePlacesAnnee {
    std::function<uint32_t(TDateTime)> PlaceDeDateHeure;
    std::function<TDateTime(uint32_t)> DateHeureDePlace;
    bool Disponibles() const { return bool(PlaceDeDateHeure) && bool(DateHeureDePlace); }
};

// Once the whole base is read, each punishment recorded while an older file
// was read gets the place of its request date, or the date of its request
// place; a place beyond the school year's last day becomes "outside lessons"
// without place. Without the grid's places nothing can be completed and the
// punishments are left as read.
class TConvertisseurPunitionKorAvant22_0_0 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurPunitionKorAvant22_0_0(TBaseXiAmb* ABase) : FBase(ABase) {}
    void AjouterPunition(uint32_t AIdent) { FIdents.insert(AIdent); }
    const std::set<uint32_t>& Punitions() const { return FIdents; }
    void SetPlaces(TypePlacesAnnee APlaces) { FPlaces = std::move(APlaces); }
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXiAmb* FBase;
    std::set<uint32_t> FIdents;
    TypePlacesAnnee FPlaces;
};

// Files before 22: the punishment is recorded for the converter above; it is
// published on the web exactly when it has a follow-up file object.
class TNetPunitionAvant22_0_0 : public TNetPunitionAvant22_0_0_Base {
public:
    using TNetPunitionAvant22_0_0_Base::TNetPunitionAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetPunitionAvant22_0_0& ASource, TypePunition& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Gradebook files before 12: as above, the requester being an old agent
// translated into a staff member.
class TNetPunitionKORAvant12_0_0 : public TNetPunitionKORAvant12_0_0_Base {
public:
    using TNetPunitionKORAvant12_0_0_Base::TNetPunitionKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetPunitionKORAvant12_0_0& ASource, TypePunition& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Gradebook files before 22 get the converter.
void ApresInstanciationPunition(TNetBase* ANetBase, TNetXi* ANet);

// The state is stored widened to 32 bits and read back from its low byte.
class TNetProgrammationPunition : public TNetProgrammationPunition_Base {
public:
    using TNetProgrammationPunition_Base::TNetProgrammationPunition_Base;

protected:
    void CompleterLecture(const TypeNetProgrammationPunition& ASource, TypeProgrammationPunition& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeProgrammationPunition& ASource, TypeNetProgrammationPunition& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Gradebook files before 12: the supervisor is an old agent translated into a
// staff member; a postponement date becomes a postponement of its own.
class TNetProgrammationPunitionKORAvant12_0_0 : public TNetProgrammationPunitionKORAvant12_0_0_Base {
public:
    using TNetProgrammationPunitionKORAvant12_0_0_Base::TNetProgrammationPunitionKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetProgrammationPunitionKORAvant12_0_0& ASource,
                          TypeProgrammationPunition& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
