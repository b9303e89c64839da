#pragma once
// What the table registry says of each declared table: its names, its record,
// the tables its constructor takes and how to create it once they exist.

#include "core/meta/TypeInfo.h"

#include <span>

namespace vsm {

class TXiClientServeur_;

// Gives a table being created what it keeps: the tables created before it
// (by table name) and the settings blocks (by type name).
struct IFournisseurTables {
    virtual ~IFournisseurTables() = default;
    virtual TXiClientServeur_* Table(const char* ANom) = 0;
    virtual void* Parametres(const char* AType) = 0;
};

struct TDeclarationTable {
    const char* Nom;
    const char* Unite;
    const TTypeInfo* Enregistrement;
    // The tables the constructor takes, in its order.
    std::span<const char* const> Tables;
    // The settings blocks the constructor takes first, in its order.
    std::span<const char* const> Parametres;
    TXiClientServeur_* (*Creer)(IFournisseurTables& AFournisseur);
};

} // namespace vsm
