#pragma once
// The stored forms of the subject groups: the built-in groups of older
// grades files known by their labels (model/stored/decl/Matieres.toml), the
// two converters of those files, and the manager of the built-in groups.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Matieres.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <span>

namespace vsm {

// One built-in group: its label, its long label, the code of the competence
// pillar a new group gets, and its origin. The labels are data of the
// program, not translated: older files are compared with them.
struct TypeMetaMatierePredefinie {
    const char16_t* Libelle;
    const char16_t* LibelleLong;
    const char16_t* CodePilier;
    TypeOrigineCreationMetaMatiere Origine;
};

// The 29 built-in groups, in their order of creation.
std::span<const TypeMetaMatierePredefinie> MetaMatieresPredefinies();
// The first built-in group whose label equals ALibelle, case ignored; null when none.
const TypeMetaMatierePredefinie* MetaMatierePredefinieDeLibelle(const QString& ALibelle);

// Grades files before 12: a group that could not be removed is the user's;
// a removable one takes the origin of the built-in group of its label. The
// long label of the groups whose label changed in 2009 is replaced when the
// file is older than that (converter "LibelleLongBrevet2009").
class TNetMetaMatiereKORAvant12_0_0 : public TNetMetaMatiereKORAvant12_0_0_Base {
public:
    using TNetMetaMatiereKORAvant12_0_0_Base::TNetMetaMatiereKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMetaMatiereKORAvant12_0_0& ASource, TypeMetaMatiere& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr char16_t NomConvertisseurLibelleLongBrevet2009[] = u"LibelleLongBrevet2009";
inline constexpr char16_t NomConvertisseurPilierMetaMatiere[] = u"AffectectationPilierDeCompetenceAvant12";

// Marks a grades file before 11.0.1: the long labels of the groups
// "NIVEAU A2 EN LANGUE RÉGIONALE" and "PRÉVENTION SANTÉ ENVIRONNEMENT" are
// replaced by the built-in ones. Nothing to do once the base is read.
class TConvertisseurLibelleLongBrevet2009 : public TObjetInterfacable {
public:
    QString GetLibelleLong(const QString& ALibelle, const QString& ALibelleLong) const;
};

// Once a grades file before 12 is read, each group whose label is that of a
// built-in group gets that group's pillar; a failure leaves the group as it is.
class TConvertisseurAffectectationPilierDeCompetenceAvant12 : public TObjetInterfacable,
                                                              public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurAffectectationPilierDeCompetenceAvant12(TBaseXiAmb* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXiAmb* FBase;
};

// Grades files before 12 get the pillar converter, and before 11.0.1 the
// long-label one, in the base's converter dictionary.
void ApresInstanciationMetaMatiere(TNetBase* ANetBase, TNetXi* ANet);

// The 29 built-in groups, in order: each found by its origin, else by its
// label, else made (with its long label and pillar) when creation is
// allowed; a group found by label or made gets its origin, also when
// nothing may be created.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // The group's number; 0 when it is missing and could not be made.
    uint32_t TrouverOuCreer(bool ASansCreation, const QString& ALibelle, TypeOrigineCreationMetaMatiere AOrigine,
                            const QString& ACodePilier, const QString& ALibelleLong);
};

} // namespace vsm
