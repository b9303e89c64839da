#pragma once
// The stored forms of the teaching services
// (model/stored/decl/ServicesEnseignement.toml).
//
// A subject service (GS_Matiere) names a subject of the subject table, a
// sub-service one of the sub-subject table; the file tells them apart by a
// Boolean. A service needs a class when it has no group and a group when it
// has no class. The ministry subject-MEF relation the current layout carries
// is never read and always written as 0; the visibility is not stored (a
// service read is visible).

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/ServicesEnseignement.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QHash>

namespace vsm {

inline constexpr char16_t NomConvertisseurVolumeHoraireServiceAvant23[] =
    u"C_Cvt_ConvertirVolumeHoraireServiceDePlacesEnDureeAvant23";

// Files before 23 counted a service's weekly volume in timetable grid places.
// The older layouts hand each service's count here; once the whole base is
// read, each service still there gets the duration of that many places as
// the grid settings give it.
class TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23 : public TObjetInterfacable,
                                                                 public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23(TBaseXi* ABase) : FBase(ABase) {}
    // One count per service ident; a later one replaces it.
    void Ajouter(uint32_t AIdentService, uint32_t ANombrePlaces) { FPlaces.insert(AIdentService, ANombrePlaces); }
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
    QHash<uint32_t, uint32_t> FPlaces;
};

class TNetService : public TNetService_Base {
public:
    using TNetService_Base::TNetService_Base;

protected:
    void CompleterLecture(const TypeNetService& ASource, TypeService& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeService& ASource, TypeNetService& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
    bool ClasseObligatoire(const TypeNetService& ASource, uint8_t) override { return ASource.IdentGroupe == 0; }
    bool ClasseObligatoire(const TypeService& ASource, uint8_t) override { return ASource.NumeroGroupe == 0; }
    bool GroupeObligatoire(const TypeNetService& ASource, uint8_t) override { return ASource.IdentClasse == 0; }
    bool GroupeObligatoire(const TypeService& ASource, uint8_t) override { return ASource.NumeroClasse == 0; }
};

// Files of any kind before 23 (grades files from 20): the volume as a count
// of places, handed to the volume converter.
class TNetServiceAmbAvant23_0_0 : public TNetServiceAmbAvant23_0_0_Base {
public:
    using TNetServiceAmbAvant23_0_0_Base::TNetServiceAmbAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetServiceAmbAvant23_0_0& ASource, TypeService& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    bool ClasseObligatoire(const TypeNetServiceAmbAvant23_0_0& ASource, uint8_t) override {
        return ASource.IdentGroupe == 0;
    }
    bool GroupeObligatoire(const TypeNetServiceAmbAvant23_0_0& ASource, uint8_t) override {
        return ASource.IdentClasse == 0;
    }
};

// Grades files before 20: as above, and a sub-service comes from co-teaching
// when its parent service is co-taught and its sub-subject bears the label of
// the parent's subject.
class TNetServiceKORAvantAmberon : public TNetServiceKORAvantAmberon_Base {
public:
    using TNetServiceKORAvantAmberon_Base::TNetServiceKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetServiceKORAvantAmberon& ASource, TypeService& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    bool ClasseObligatoire(const TypeNetServiceKORAvantAmberon& ASource, uint8_t) override {
        return ASource.IdentGroupe == 0;
    }
    bool GroupeObligatoire(const TypeNetServiceKORAvantAmberon& ASource, uint8_t) override {
        return ASource.IdentClasse == 0;
    }
};

// Files before 23 whose services have a stored form get the volume converter.
void ApresInstanciationService(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
