#pragma once
// The comparison of two bases of the same layout, table by table in the
// order of the first base, with one shared translator of article numbers: a
// table is compared after the tables it refers to have found their matches.
//
// A base comparator declares, per table class, the fields left out of the
// comparison and the fields that describe an article in messages, then makes
// one table comparator per table. Those three steps are virtual, so a base
// comparator is made in two phases: construct it, then Construire() runs the
// steps (a constructor cannot reach the overrides of the class being built).
// CreerComparateurBases<T>(...) does both.

#include "store/net/I_Progression.h"
#include "store/verification/ComparateurTableXi.h"
#include "store/xi/BaseXi.h"

#include <memory>
#include <vector>

namespace vsm {

class TComparateurBases {
public:
    TComparateurBases(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);
    virtual ~TComparateurBases();
    TComparateurBases(const TComparateurBases&) = delete;
    TComparateurBases& operator=(const TComparateurBases&) = delete;

    // DeclarerChampsNonCompares, DeclarerChampsAAfficher, then
    // CreerComparateursTables with the two bases. Runs once; later calls do nothing.
    void Construire();
    bool Construit() const { return FConstruit; }

    // The comparator of the class, null when none.
    TComparateurTableXi* GetComparateurTable(std::type_index AClasse) const;
    // The names of the class joined with those of every table (small letters).
    TypeEnsembleString GetChampsNonCompares(std::type_index AClasse) const;
    TypeEnsembleString GetChampsAAfficher(std::type_index AClasse) const;
    TAssociationClasseComparateur* AssociationClasseComparateur() { return &FAssociationClasseComparateur; }
    TBaseXi* BaseXiSrc() const { return FBaseXiSrc; }
    TBaseXi* BaseXiDest() const { return FBaseXiDest; }

protected:
    // "Ident" for every table.
    virtual void DeclarerChampsAAfficher();
    // "Ident", "EstExtrait", "EstExtraite" and "Ordre" for every table.
    virtual void DeclarerChampsNonCompares();
    // One table comparator per table index present in both bases, under the
    // class of the first base's table.
    virtual void CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);
    // Takes AComparateur and files it under AClasse (EListError "Doublons non
    // autorisés" when the class has one already).
    void AjouterComparateur(std::type_index AClasse, std::unique_ptr<TComparateurTableXi> AComparateur);

    TDictionnaireChampsTables FDictionnaireChampsNonCompares;
    TDictionnaireChampsTables FDictionnaireChampsAAfficher;

private:
    TBaseXi* FBaseXiSrc;
    TBaseXi* FBaseXiDest;
    // The comparators, owned, and the map that finds them by class.
    std::vector<std::unique_ptr<TComparateurTableXi>> FComparateurs;
    TAssociationClasseComparateur FAssociationClasseComparateur;
    bool FConstruit = false;
};

// Constructs a base comparator of class T and runs its declaration steps.
template <class T, class... A>
std::unique_ptr<T> CreerComparateurBases(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest, A&&... AArgs) {
    auto comparateur = std::make_unique<T>(ABaseXiSrc, ABaseXiDest, std::forward<A>(AArgs)...);
    comparateur->Construire();
    return comparateur;
}

// Makes the base comparator of an edition for two bases.
class TInstanciateurComparateurBases {
public:
    virtual ~TInstanciateurComparateurBases();
    virtual std::unique_ptr<TComparateurBases> Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) = 0;
};

class TObjetComparateur {
public:
    // The translator is created with bijection.
    TObjetComparateur();
    ~TObjetComparateur();
    TObjetComparateur(const TObjetComparateur&) = delete;
    TObjetComparateur& operator=(const TObjetComparateur&) = delete;

    // Compares every table of ABase1 with the table of the same index in
    // ABase2; AErreur receives the differences (null when none). For each
    // table with differences, their text is written to "<class>.txt" in
    // ARepertoireLogs (UTF-8 with a byte-order mark; the folder is created
    // when missing; no file when ARepertoireLogs is empty). AProgression may
    // be null. The translator keeps its matches: Reinitialiser before
    // comparing other bases.
    void ComparerBase(TComparateurBases* AComparateurBases, TBaseXi* ABase1, TBaseXi* ABase2, IPtr<IErreur>& AErreur,
                      IProgression* AProgression, const QString& ARepertoireLogs);
    // Compares the table of class AClasse, within ComparerBase.
    void ComparerTableXi(std::type_index AClasse, IPtr<IErreur>& AErreur);
    // Forgets every match.
    void Reinitialiser();

    TTranslateurReference* TranslateurReferences() const { return FTranslateurReferences.get(); }

private:
    void EcrireJournal(const QString& ARepertoireLogs, const QString& ANomClasse, IResultat* AErreur);

    TComparateurBases* FComparateurBases = nullptr;
    TBaseXi* FBaseXi1 = nullptr;
    TBaseXi* FBaseXi2 = nullptr;
    std::unique_ptr<TTranslateurReference> FTranslateurReferences;
};

} // namespace vsm
