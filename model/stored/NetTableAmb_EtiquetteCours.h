#pragma once
// The stored forms of the course labels and their seventeen built-in labels
// (model/stored/decl/FamillesEtiquettesFilieres.toml). Grades files before 12
// held one label per course mark; the built-in ones are recognised from it,
// and the former "Absence" label is dropped once the base is read.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/FamillesEtiquettesFilieres.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <set>

namespace vsm {

inline constexpr const char16_t* NomConvertisseurEtiquettesCoursAvantAmberon =
    u"EtiquettesCoursPreExistantesAvantAmberon";

// The texts of a built-in label: its reason, the captions for teachers,
// classes and rooms, its code (none for groups and class parts).
struct TEtiquetteCoursPredefinie {
    const char16_t* Raison;
    const char16_t* Professeurs;
    const char16_t* Classes;
    const char16_t* Salles;
    const char16_t* Code;
};

// The texts of an origin; empty ones for OCEC_Utilisateur and beyond 17.
const TEtiquetteCoursPredefinie& EtiquetteCoursPredefinie(uint32_t AOrigine);

// The origin a label of the oldest grades files stands for, compared exactly
// (Italian texts when the country of distribution is Italy); -1 when none.
int32_t OrigineAncienLibelleEtiquetteCours(const QString& ALibelle);

// The origin is stored on 32 bits.
class TNetEtiquetteCours : public TNetEtiquetteCours_Base {
public:
    using TNetEtiquetteCours_Base::TNetEtiquetteCours_Base;

protected:
    void CompleterLecture(const TypeNetEtiquetteCours& ASource, TypeEtiquetteCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeEtiquetteCours& ASource, TypeNetEtiquetteCours& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetEtiquetteCoursAvantAmberon : public TNetEtiquetteCoursAvantAmberon_Base {
public:
    using TNetEtiquetteCoursAvantAmberon_Base::TNetEtiquetteCoursAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEtiquetteCoursAvantAmberon& ASource, TypeEtiquetteCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Deletes, once the base is read, the labels whose idents it was given. A
// label already gone is skipped.
class TConvertisseurEtiquetteCoursAvantAmberon : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurEtiquetteCoursAvantAmberon(TBaseXi* ABase) : FBase(ABase) {}
    void Ajouter(uint32_t AIdent) { FIdents.insert(AIdent); }
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
    std::set<uint32_t> FIdents;
};

// The seventeen built-in labels: each found by its origin (its reason given
// back when changed), else a label of the same reason is left as it is;
// made when missing and creation is allowed; protected from deletion.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

// Registers the deletion of the former "Absence" labels for the oldest layout.
void ApresInstanciationEtiquetteCours(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
