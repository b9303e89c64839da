#pragma once
// The base comparison used by the merge of a teacher's grades file: finds the
// school article that holds the same data as an article of the teacher's base
// when no key translation covers its number. Matches found are cached for
// the whole merge; a reference that cannot be matched raises
// ExceptionTranslationNumero.

#include "exchange/gradesfile/ComparateurBasesKOR.h"

#include <memory>
#include <set>

namespace vsm {

class TComparateurTableXiImportVesmarin : public TComparateurTableXi {
public:
    TComparateurTableXiImportVesmarin(TXiClientServeur_* AXiSrc, const TypeEnsembleString& AChampsNonCompares,
                                      TAssociationClasseComparateur* AAssociationClasseComparateur,
                                      TTranslateurReference* ATranslateurReferences, TXiClientServeur_* AXiDest,
                                      const TypeEnsembleString& AChampsAAfficher = {});
    ~TComparateurTableXiImportVesmarin() override;

    // The destination article holding the data of the source article; 0 and
    // AErreur when there is none, or more than one.
    void RechercheDepuisNumero(uint32_t ANumeroArticleXiSrc, uint32_t& ANumeroArticleXiDest, IPtr<IErreur>& AErreur);

    // Cached counterpart, else a search in the referenced table's comparer;
    // 0 for a table that has none in the other base.
    uint32_t TraduireReference(TXiClientServeur_* ATable, uint32_t ANumero, bool AParIdent) override;

    const TypeEnsembleString& ChampsNonCompares() const { return FChampsNonCompares; }

private:
    void PreparerRecherche();

    TypeEnsembleString FChampsNonCompares;
    // Source numbers being searched: a chain of references that comes back
    // to one of them is a cycle and fails instead of recursing.
    std::set<uint32_t> FRecherchesEnCours;
};

class TComparateurBasesImportVesmarin : public TComparateurBasesKOR {
public:
    TComparateurBasesImportVesmarin(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);
    ~TComparateurBasesImportVesmarin() override;

    // The comparer of a table class; null when that class has no table in one of the bases.
    TComparateurTableXiImportVesmarin* GetComparateurTableXiImportVesmarin(std::type_index AClasse) const;
    TTranslateurReference* TranslateurReferences() const { return FTranslateurReferences.get(); }

protected:
    void CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) override;

private:
    std::unique_ptr<TTranslateurReference> FTranslateurReferences;
};

} // namespace vsm
