#pragma once
// The stored form of the ministry's subject-per-MEF relations
// (model/stored/decl/MatieresMEFEtGEP.toml).
//
// Grades files before 20 held relations between the school's own subjects
// and MEFs instead. None of them is read as an article: each whose subject
// and MEF are in the base is collected, and once the whole base is read it
// is rebuilt as a relation between the subject's ministry subject of the
// main establishment and the MEF's ministry MEF (made from the MEF's codes
// and labels when the MEF has none).

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/MatieresMEFEtGEP.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <vector>

namespace vsm {

inline constexpr char16_t NomConvertisseurRelationMatiereMEFKORAvantAmberon[] =
    u"TransformationRelationMatiereMEFKORAvantAmberon";

class TConvertisseurRelationMatiereMEFKORAvantAmberon : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    struct TypeRelationLue {
        uint32_t NoMatiere = 0;
        uint32_t NoMEF = 0;
        TypeModaliteDElection Modalite = TypeModaliteDElection::SansModalite;
    };

    explicit TConvertisseurRelationMatiereMEFKORAvantAmberon(TBaseXi* ABase) : FBase(ABase) {}
    void Ajouter(uint32_t ANumeroMatiere, uint32_t ANumeroMEF, TypeModaliteDElection AModalite) {
        FRelations.push_back({ANumeroMatiere, ANumeroMEF, AModalite});
    }
    const std::vector<TypeRelationLue>& Relations() const { return FRelations; }
    // Each collected relation in its own transaction; one that fails is
    // cancelled, logged and skipped. Reports no error.
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    // The ministry MEF of a MEF, made when it has none; 0 when the MEF is not there.
    uint32_t MEFGEPDeMEF(uint32_t ANumeroMEF);
    void Reconstruire(const TypeRelationLue& ARelation);

    TBaseXi* FBase;
    std::vector<TypeRelationLue> FRelations;
};

class TNetRelationMatiereMEFGEPKORAvantAmberon : public TNetRelationMatiereMEFGEPKORAvantAmberon_Base {
public:
    using TNetRelationMatiereMEFGEPKORAvantAmberon_Base::TNetRelationMatiereMEFGEPKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationMatiereMEFGEPKORAvantAmberon& ASource,
                          TypeRelationMatiereMEFGEP& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Before 12 the MEF ident first goes through the translator of the MEFs
// merged on reading.
class TNetRelationMatiereMEFGEPKORAvant12_0_0 : public TNetRelationMatiereMEFGEPKORAvant12_0_0_Base {
public:
    using TNetRelationMatiereMEFGEPKORAvant12_0_0_Base::TNetRelationMatiereMEFGEPKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationMatiereMEFGEPKORAvant12_0_0& ASource,
                          TypeRelationMatiereMEFGEP& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

using TypeNetRelationMatiereMEFKORAvantAmberon = TypeNetRelationMatiereMEFGEPKORAvantAmberon;
using TNetRelationMatiereMEFKORAvantAmberon = TNetRelationMatiereMEFGEPKORAvantAmberon;
using TypeNetRelationMatiereMEFKORAvant12_0_0 = TypeNetRelationMatiereMEFGEPKORAvant12_0_0;
using TNetRelationMatiereMEFKORAvant12_0_0 = TNetRelationMatiereMEFGEPKORAvant12_0_0;

// Grades files before 20 whose relations have a stored form get the converter.
void ApresInstanciationRelationMatiereMEFGEP(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
