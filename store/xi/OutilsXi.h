#pragma once
// Small objects that sit on a table: number lists bound to it (a deleted
// article leaves them, they follow the table's transactions), sort fields
// (an Integer field holding each article's rank in an order) and computed
// Boolean fields.

#include "core/objects/ObjetInterfacable.h"
#include "store/xi/Xi.h"

namespace vsm {

class TWrapperCollection;

// What the binding hook asks of its collection.
class TCollectionLieeXi {
public:
    virtual ~TCollectionLieeXi();
    virtual void RetirerNumero(uint32_t ANumero) = 0;
    virtual void ViderCollection() = 0;
    virtual TCollection_Transactionnelle_Cardinal& Collection() = 0;

protected:
    friend class TWrapperCollection;
    // Creates the binding hook on ATable.
    void Lier(TXi_* ATable);
    // Frees the binding hook (the collection goes first).
    void Delier();
    TWrapperCollection* FHook = nullptr;
};

// The hook that binds a collection to its table. Whichever of the two goes
// first takes the other with it.
class TWrapperCollection : public THookXi {
public:
    TWrapperCollection(TXi_* ATable, TCollectionLieeXi* ACollection) : THookXi(ATable), FCollection(ACollection) {}
    ~TWrapperCollection() override;

    void ApresSuppression(uint32_t ANumero) override { FCollection->RetirerNumero(ANumero); }
    void ApresVidage() override { FCollection->ViderCollection(); }
    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override;
    void AnnulerTransaction(TSauvegardeHookXi*) override { FCollection->Collection().Rollback(); }
    void ValiderTransaction(TSauvegardeHookXi*) override { FCollection->Collection().Commit(); }

private:
    friend class TCollectionLieeXi;
    TCollectionLieeXi* FCollection;
};

class TListeNumerosArticles : public TListe_Transactionnelle, public TCollectionLieeXi {
public:
    explicit TListeNumerosArticles(TXi_* ATable) { Lier(ATable); }
    ~TListeNumerosArticles() override { Delier(); }
    void RetirerNumero(uint32_t ANumero) override { RemoveAll(ANumero); }
    void ViderCollection() override { Clear(); }
    TCollection_Transactionnelle_Cardinal& Collection() override { return *this; }
};

class TEnsembleNumerosArticles : public TEnsemble_Transactionnel, public TCollectionLieeXi {
public:
    explicit TEnsembleNumerosArticles(TXi_* ATable) { Lier(ATable); }
    ~TEnsembleNumerosArticles() override { Delier(); }
    void RetirerNumero(uint32_t ANumero) override { Remove(ANumero); }
    void ViderCollection() override { Clear(); }
    TCollection_Transactionnelle_Cardinal& Collection() override { return *this; }
};

struct IChampTri : IInterface {
    static constexpr TGUID IID = "{3D0F6B52-8C0E-4B7A-9E0C-6F21A7C5D1B4}"_guid;
    virtual void Update() = 0;
};

struct IMajChampBool : IInterface {
    static constexpr TGUID IID = "{A6E2C0D9-47B1-4F35-8D2E-1C9B7F04E3A8}"_guid;
    virtual void Update() = 0;
};

// AChamp names an Integer field of the record; EExceptionErreurCreationIndex otherwise.
IPtr<IChampTri> CreerChampTri(TXi_* ATable, const QString& AChamp, TComparateurContenuSimple_ AComparaison);
// The same over a tree: AChampParent holds the parent's number (0 for a root); an
// ancestor comes before its descendants, siblings in AComparaison order.
IPtr<IChampTri> CreerChampTriAvecParente(TXi_* ATable, const QString& AChamp, const QString& AChampParent,
                                         TComparateurContenuSimple_ AComparaison);
// AChampBool names a Boolean field; ACalcul gives its value for an article number.
IPtr<IMajChampBool> CreerCalculChampBool(TXi_* ATable, const QString& AChampBool, TCalculBool ACalcul);
// The same, the parent (number in AChampParent) always computed before its children.
IPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TXi_* ATable, const QString& AChampBool,
                                                    const QString& AChampParent, TCalculBool ACalcul);

} // namespace vsm
