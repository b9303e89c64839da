#pragma once
// The stored forms of the elements of a progression folder
// (model/stored/decl/ProgressionsEtElementsCDT.toml). Files before 23 did not
// keep the teacher who created an element: once the progression-teacher
// relations are read, each element is given the first owner of its
// progression.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/ProgressionsEtElementsCDT.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

inline constexpr char16_t NomConvertisseurRelationDossierProgressionElementAvant23[] =
    u"C_Cvt_AjouterNomProfesseurCreateurElementAvant23";

// Run once the progression-teacher relations are read (any other table:
// nothing): each folder element takes the lowest-numbered owner of its
// folder's progression, written straight into the table; an element of a
// progression without owner keeps none.
class TConvertisseurRelationDossierProgressionElementAvant23 : public TObjetInterfacable,
                                                               public IConvertisseurPostTable {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)
public:
    explicit TConvertisseurRelationDossierProgressionElementAvant23(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(const TClassInfo* AXiClass) override;

private:
    TBaseXi* FBase;
};

// Files before 23 register the converter once their stored form exists.
void ApresInstanciationRelationDossierProgressionElement(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
