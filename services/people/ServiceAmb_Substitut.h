#pragma once
// The refusals of placing substitute courses: the courses in the way and the
// conditions that block them, and for a placement at a slot, the slot.

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/meta/ExceptionSerialisable.h"

#include <vector>

namespace vsm {

class TBaseXiAmb;
class TXiCours;

enum TypeObstacleSuperposition : uint8_t {
    rasGenantsVerrouillesRouges,
    rasGenantsClotures,
    rasGenantsCollectifs,
    rasGenantsSimples,
    rasGenantsFreres,
    rasGenantsSimplesDontSubstituts,
    rasGenantsSimplesDontNormaux,
    rasGenantsAvecResiduIllicite,
    rasHorsGrille,
    rasRessourceAbsente,
    rasJourFerie,
    rasDomaineCoursVide,
    rasRessourceDejaDansCours,
};

// A set of obstacles, member n being bit n (two bytes on the wire).
struct TypeObstaclesSuperposition {
    uint16_t Bits = 0;

    TypeObstaclesSuperposition() = default;
    TypeObstaclesSuperposition(std::initializer_list<TypeObstacleSuperposition> AObstacles) {
        for (TypeObstacleSuperposition o : AObstacles)
            Inclure(o);
    }
    bool Contient(TypeObstacleSuperposition AObstacle) const { return (Bits >> AObstacle) & 1u; }
    void Inclure(TypeObstacleSuperposition AObstacle) { Bits = uint16_t(Bits | (1u << AObstacle)); }
    bool operator==(const TypeObstaclesSuperposition&) const = default;
};

// The root of the refusals to place a substitute course.
class EErreurPoseSubstitut : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EErreurPoseSubstitut)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurPoseSubstitut, EExceptionSerialisable)

// The courses in the way cannot be moved.
class EErreurPoseSubstitutGeneral : public EErreurPoseSubstitut {
    VSM_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutGeneral)
public:
    EErreurPoseSubstitutGeneral() = default;
    // The message follows the conditions: "Certains cours gênants ne sont pas
    // dépositionnables" and a line break (left out when the only condition is
    // an absent teacher), then "Certains profs sont absents" and "Présence de
    // jour férié" for those conditions, separated by a line break.
    EErreurPoseSubstitutGeneral(TBaseXiAmb* ABase, const std::vector<uint32_t>& ACoursGenants,
                                const TypeObstaclesSuperposition& AConditionsBloquantes);

    TXiCours* TableCours() const { return FTableCOurs; }
    const TypeObstaclesSuperposition& ConditionsBloquantes() const { return FConditionsBloquantes; }
    const std::vector<uint32_t>& CoursGenants() const { return FCoursGenants; }

    // The table's name, the conditions, the count of courses, then each
    // course's Ident. Reading finds the table by that name in the current
    // base and each course by its Ident; an Ident that designates no course
    // raises the store's missing-article error.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    static QString MessageDesConditions(const TypeObstaclesSuperposition& AConditions);

private:
    TXiCours* FTableCOurs = nullptr;
    TypeObstaclesSuperposition FConditionsBloquantes;
    std::vector<uint32_t> FCoursGenants;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutGeneral, EErreurPoseSubstitut)

// The same refusal when substitute courses are moved together.
class EErreurDeplacerSolidairementPoseSubstituts : public EErreurPoseSubstitutGeneral {
    VSM_EXCEPTION_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts)
public:
    using EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts, EErreurPoseSubstitutGeneral)

// The refusal met while making room at a slot.
class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitutGeneral {
    VSM_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutFairePlace)
public:
    EErreurPoseSubstitutFairePlace() = default;
    EErreurPoseSubstitutFairePlace(TBaseXiAmb* ABase, const std::vector<uint32_t>& ACoursGenants,
                                   const TypePlaceEtDuree& AEmplacement,
                                   const TypeObstaclesSuperposition& AConditionsBloquantes)
        : EErreurPoseSubstitutGeneral(ABase, ACoursGenants, AConditionsBloquantes), FEmplacement(AEmplacement) {}

    const TypePlaceEtDuree& Emplacement() const { return FEmplacement; }

    // After the fields above: Place, Duree, Periode, then the weeks of Domaine.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TypePlaceEtDuree FEmplacement;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutFairePlace, EErreurPoseSubstitutGeneral)

} // namespace vsm
