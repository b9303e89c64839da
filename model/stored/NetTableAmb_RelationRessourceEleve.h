#pragma once
// The stored forms of the dated memberships of students in classes, class
// parts and groups (model/stored/decl/RelationsRessourcesEleves.toml).
//
// Timetable files before 20 stored no dates: a membership runs over the
// school year from the student's entry to the student's exit. Those before 22
// stored dates that may overrun the year: they are brought back into it.
// A membership whose dates come out in the wrong order is dropped silently.
// Grades files before 22 stored whole days, and their group memberships are
// not read as such: the converter below makes them once the base is read.

#include "model/stored/decl/RelationsRessourcesEleves.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <vector>

namespace vsm {

class TBaseXi;

inline constexpr char16_t NomConvertisseurRelationGroupeEleveKORAvant22[] = u"RelGroupeEleveKvAvant22";
inline constexpr char16_t TexteDatesIncoherentes[] = u"Dates incohérentes";

// The group memberships of a grades file before 22, made once the whole base
// is read, each through the membership table; one the table refuses is
// reported and skipped.
class TConvertisseurRelationGroupeEleveKORAvant22 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurRelationGroupeEleveKORAvant22(TBaseXi* ABase) : FBase(ABase) {}
    void Ajouter(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin) {
        FAppartenances.push_back({ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin});
    }
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    struct TAppartenance {
        uint32_t Eleve, Groupe;
        TDateTime DateDebut, DateFin;
    };
    TBaseXi* FBase;
    std::vector<TAppartenance> FAppartenances;
};

class TNetRelationRessourceEleveTEVAvantAmberon : public TNetRelationRessourceEleveTEVAvantAmberon_Base {
public:
    using TNetRelationRessourceEleveTEVAvantAmberon_Base::TNetRelationRessourceEleveTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationRessourceEleveTEVAvantAmberon& ASource,
                          TypeRelationRessourceEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetRelationRessourceEleveTEVAvant22 : public TNetRelationRessourceEleveTEVAvant22_Base {
public:
    using TNetRelationRessourceEleveTEVAvant22_Base::TNetRelationRessourceEleveTEVAvant22_Base;

protected:
    void CompleterLecture(const TypeNetRelationRessourceEleveTEVAvant22& ASource,
                          TypeRelationRessourceEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetRelationRessourceEleveKORAvant22 : public TNetRelationRessourceEleveKORAvant22_Base {
public:
    using TNetRelationRessourceEleveKORAvant22_Base::TNetRelationRessourceEleveKORAvant22_Base;

protected:
    void CompleterLecture(const TypeNetRelationRessourceEleveKORAvant22& ASource,
                          TypeRelationRessourceEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 22 get the converter of group memberships, once per
// converter dictionary.
void ApresInstanciationRelationRessourceEleve(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
