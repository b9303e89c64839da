#pragma once
// The stored forms of a student's assessments on a sub-item
// (model/stored/decl/RelationsElevePilier.toml): the assessor taken by its
// kind, the older layouts of grades files, and the converter that, once a
// grades file before 12 is read, turns the competence validations matching
// a sub-item into sub-item assessments.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/RelationsElevePilier.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

class TBaseXi;

inline constexpr char16_t NomConvertisseurRelEleveSousItemAvant12[] = u"RelEleveSousItemAvant12";

// Once a grades file before 12 is read: each competence validation whose
// competence has the identifier of a sub-item gets a sub-item assessment with
// its values, and the pillars "B2I Collège" and "B2I Lycée" are deleted. The
// first failure ends the work and is reported.
class TConvertisseurRelEleveSousItemAvant12 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurRelEleveSousItemAvant12(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
};

// The assessor taken by its kind, as for the competence validations.
class TNetRelationEleveSousItem : public TNetRelationEleveSousItem_Base {
public:
    using TNetRelationEleveSousItem_Base::TNetRelationEleveSousItem_Base;

protected:
    void CompleterLecture(const TypeNetRelationEleveSousItem& ASource, TypeRelationEleveSousItem& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationEleveSousItem& ASource, TypeNetRelationEleveSousItem& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 22: the lock date is the assessment's date.
class TNetRelationEleveSousItemAvant22 : public TNetRelationEleveSousItemAvant22_Base {
public:
    using TNetRelationEleveSousItemAvant22_Base::TNetRelationEleveSousItemAvant22_Base;

protected:
    void CompleterLecture(const TypeNetRelationEleveSousItemAvant22& ASource, TypeRelationEleveSousItem& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: the level of the old code, made offered for items;
// the built-in levels made before the first record.
class TNetRelationEleveSousItemAvantAmberon : public TNetRelationEleveSousItemAvantAmberon_Base {
public:
    using TNetRelationEleveSousItemAvantAmberon_Base::TNetRelationEleveSousItemAvantAmberon_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationEleveSousItemAvantAmberon& ASource,
                          TypeRelationEleveSousItem& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// A grades file before 12 read with converters gets the sub-item converter,
// whether the table is stored or not.
void ApresInstanciationRelationEleveSousItem(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
