#pragma once
// The stored form of the staff members' resources
// (model/stored/decl/RelationsPersonnelEtManuels.toml) and the converter that
// gives every staff member every class once a base older than 21 is read,
// as those bases did without saying so.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/RelationsPersonnelEtManuels.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

inline constexpr char16_t NomConvertisseurRelationPersonnelRessourceAvant20[] = u"RelationPersonnelRessourceAvant20";

// For each staff member in table order, each class but the class table's
// empty one, in number order, that the staff member does not have yet. A
// relation the table refuses is skipped and the next one is tried.
class TConvertisseurAjoutRelations : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurAjoutRelations(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
};

// Files below 21 get the converter, whether they hold the table or not.
void ApresInstanciationRelationPersonnelRessource(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
