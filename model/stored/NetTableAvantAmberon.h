#pragma once
// What the stored forms of the tables of timetable files before 20 and grades
// files before 12 share (model/stored/decl/TablesAvantAmberon.toml): each
// reads its section into a table of its own that the base gets only when it
// reads such a file, and turns each record into articles of the current
// tables, keeping none.

#include "model/stored/InstanciateurNet.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

// The stored form of the section of ADescription: ANet when the setup made
// one; otherwise, for a base of the product kind and version its older layout
// is for, the table TXi added to the base (once) and the stored form made over
// it. Null for every other base.
template <class TXi>
TNetXi* PreparerTableAvantAmberon(const TDescriptionNetTable& ADescription, TNetBase* ANetBase, TNetXi* ANet) {
    if (ANet || !ANetBase || !ANetBase->BaseXi())
        return ANet;
    if (!RegleDispositionNet(ADescription, ANetBase->GenreProduit(), ANetBase->GetVersionBase()))
        return nullptr;
    TBaseXi* base = ANetBase->BaseXi();
    if (!base->GetTableDeClasse<TXi>()) {
        auto* table = new TXi();
        base->AjouterTable(table);
        table->DefinirAssociationGenres(&base->AssociationGenres());
        table->DeclarerReferences();
    }
    return InstancierNetTable(ADescription, ANetBase);
}

// Adds a number translator under that name to the converters of the base
// being read, unless it has one.
void AjouterTranslateurAvantAmberon(TNetBase* ANetBase, const char16_t* ANom);

// Records AAncien -> ANouveau in the translator of that name (none: nothing).
void TranslaterAvantAmberon(TNetXi& ANet, const char16_t* ANom, uint32_t AAncien, uint32_t ANouveau);

// The article number of an old reference, 0 for 0 or for an ident that names
// no article (no error: the caller creates nothing for it).
uint32_t NumeroAvantAmberon(TXiClientServeur_* ATable, uint32_t AIdent);

// The record was converted into other tables: the stored form keeps nothing.
void AbandonnerArticleAvantAmberon(IPtr<IErreur>& AErreur);

} // namespace vsm
