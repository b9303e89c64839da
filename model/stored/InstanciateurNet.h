#pragma once
// How a table's stored form is chosen when the stored base sets up its
// tables (each time its version is set): the minimum version from which
// files of the base's product kind hold the table, the layout the base's
// version calls for, the creation through the stored base, then the table's
// default-rows manager. Each table gives this as data (generated from
// model/stored/decl) and its instanciator hands it to InstancierNetTable.

#include "core/containers/I_GestionnaireArticlesInitiaux.h"
#include "core/options/Version.h"

#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

namespace vsm {

class TBaseXi;
class TBaseXiAmb;
class TNetBase;
class TNetXi;
class TXiClientServeur_;
struct ISessionDeTravail;

// The constructor of a stored-form class (the arguments of TNetBase's).
using TFabriqueNetXi = TNetXi* (*)(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros,
                                   ISessionDeTravail* ASession, const QString& ANom, TXiClientServeur_* AXi,
                                   TBaseXi* ABaseXi);

template <class TNet>
TNetXi* FabriquerNetXi(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, ISessionDeTravail*,
                       const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi) {
    return Creer<TNet>(ANetBase, ANumeros, ANom, AXi, ABaseXi);
}

// The minimum version of files of one product kind.
struct TMinimumNet {
    uint8_t Produit;
    std::span<const uint8_t> Version;
};

// An older layout, or none (Fabrique null): taken when the base is of one of
// Produits (any kind when empty) and its version is below Avant.
struct TRegleDispositionNet {
    std::span<const uint8_t> Produits;
    std::span<const uint8_t> Avant;
    TFabriqueNetXi Fabrique;
    const char* Nom;
};

struct TDescriptionNetTable {
    // The in-memory table's registry name and its class's lookup in a base.
    const char* Table;
    TXiClientServeur_* (*TableDansBase)(TBaseXi* ABase);
    // The section name.
    const char16_t* Section;
    // Kinds not listed: no minimum.
    std::span<const TMinimumNet> Minimums;
    // Tested in order; the first that holds wins.
    std::span<const TRegleDispositionNet> Regles;
    // The current layout; null when the table has no stored form.
    TFabriqueNetXi Courante;
    const char* NomCourante;
    // The default-rows manager over the school base; null when none.
    IGestionnaireArticlesInitiaux* (*CreerGestionnaire)(TBaseXiAmb* ABase);
};

template <class TXi>
TXiClientServeur_* TableNetDansBase(TBaseXi* ABase);

// The minimum version for that product kind (empty: every version meets it).
std::vector<uint8_t> VersionMinimaleNet(const TDescriptionNetTable& ADescription, uint8_t AProduit);
// The rule that holds for that product kind and version; null for the current layout.
const TRegleDispositionNet* RegleDispositionNet(const TDescriptionNetTable& ADescription, uint8_t AProduit,
                                                const TypeVersion& AVersion);
// The whole setup for ANetBase's version and product kind: the stored form
// created and registered, or null when the table has none in this base (the
// in-memory table then keeps its articles in memory only); the manager is
// registered with the base in both cases.
TNetXi* InstancierNetTable(const TDescriptionNetTable& ADescription, TNetBase* ANetBase);

// The instanciators of a set of declarations, in the order the stored base
// calls them.
struct TDeclarationNet {
    const char* Table;
    const char16_t* Section;
    TNetXi* (*Instancier)(TNetBase* ANetBase);
};

} // namespace vsm

#include "store/xi/BaseXi.h"

namespace vsm {

template <class TXi>
TXiClientServeur_* TableNetDansBase(TBaseXi* ABase) {
    return ABase ? ABase->GetTableDeClasse<TXi>() : nullptr;
}

// The table of that class in the base; null without a base or such a table.
template <class TXi>
TXi* TableDe(TBaseXi* ABase) {
    return static_cast<TXi*>(TableNetDansBase<TXi>(ABase));
}

} // namespace vsm
