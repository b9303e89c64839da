#include "core/containers/CollectionTransactionnelle.h"
#include "core/containers/ObjetTransactionnel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

using V = std::vector<uint32_t>;

template <class C>
V Contenu(const C& AColl) {
    return V(AColl.begin(), AColl.end());
}

TListe_Transactionnelle& Remplir(TListe_Transactionnelle& AListe, std::initializer_list<uint32_t> AValeurs) {
    AListe.Assign(AValeurs);
    return AListe;
}

} // namespace

TEST(ListeTransactionnelle, RollbackUndoesEveryKindOfChange) {
    TListe_Transactionnelle l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Append(4);
    l.Delete(0);
    l.MovePos(0, 2);
    l.SetVal(1, 9);
    l.Insert(1, 7);
    EXPECT_EQ(l.RemoveAll(3), 1);
    EXPECT_NE(Contenu(l), (V{1, 2, 3}));
    l.Rollback();
    EXPECT_EQ(Contenu(l), (V{1, 2, 3}));
    EXPECT_FALSE(l.EnTransaction());
    EXPECT_EQ(l.Journal(), nullptr);

    l.InitTrans();
    l.Append(5);
    l.Commit();
    EXPECT_EQ(Contenu(l), (V{1, 2, 3, 5}));
    EXPECT_FALSE(l.EnTransaction());
}

TEST(ListeTransactionnelle, NestedTransactions) {
    TListe_Transactionnelle l;
    Remplir(l, {1});
    l.InitTrans();
    l.Append(5);
    l.InitTrans();
    l.Append(6);
    EXPECT_EQ(l.NiveauTransaction(), 2);
    l.Commit();
    EXPECT_EQ(l.NiveauTransaction(), 1);
    l.Rollback();
    EXPECT_EQ(Contenu(l), V{1}) << "the outer rollback removes what the inner one committed";

    l.InitTrans();
    l.Append(5);
    l.InitTrans();
    l.Append(6);
    l.Rollback();
    EXPECT_EQ(Contenu(l), (V{1, 5}));
    l.Commit();
    EXPECT_EQ(Contenu(l), (V{1, 5}));
}

TEST(ListeTransactionnelle, ClearHandsItsArrayToTheJournal) {
    TListe_Transactionnelle l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Clear();
    EXPECT_EQ(l.Capacity(), 0);
    ASSERT_NE(l.Journal(), nullptr);
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    const int32_t ops = l.Journal()->NbOps();
    l.Append(7);
    l.Append(8);
    EXPECT_EQ(l.Journal()->NbOps(), ops) << "nothing more is recorded after a full backup";
    l.Rollback();
    EXPECT_EQ(Contenu(l), (V{1, 2, 3}));

    // Changes before the Clear are undone too.
    l.InitTrans();
    l.Append(4);
    l.Clear();
    l.Append(9);
    l.Rollback();
    EXPECT_EQ(Contenu(l), (V{1, 2, 3}));

    // Outside a transaction Clear keeps the array.
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_GT(l.Capacity(), 0);
}

TEST(ListeTransactionnelle, NestedClears) {
    TListe_Transactionnelle l;
    Remplir(l, {1, 2});
    l.InitTrans();
    l.Clear();
    l.Append(3);
    l.InitTrans();
    l.Clear();
    l.Append(4);
    EXPECT_EQ(l.Journal()->NbBackups(), 2);
    l.Commit();
    EXPECT_EQ(l.Journal()->NbBackups(), 1) << "the inner saved array is released";
    l.Rollback();
    EXPECT_EQ(Contenu(l), (V{1, 2}));

    // An inner Clear committed into an outer transaction without one is handed over.
    l.InitTrans();
    l.Append(5);
    l.InitTrans();
    l.Clear();
    l.Append(6);
    l.Commit();
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    l.Append(7);
    l.Rollback();
    EXPECT_EQ(Contenu(l), (V{1, 2}));
}

TEST(ListeTransactionnelle, ErrorsInsteadOfCrashes) {
    TListe_Transactionnelle l;
    EXPECT_THROW(l.Commit(), EInvalidOperation);
    EXPECT_THROW(l.Rollback(), EInvalidOperation);
    l.InitTrans();
    l.Commit();
    EXPECT_THROW(l.Commit(), EInvalidOperation);

    Remplir(l, {1, 2});
    EXPECT_THROW(l.Delete(2), EListError);
    EXPECT_THROW(l.Insert(3, 0), EListError);
    EXPECT_THROW(l.SetVal(-1, 0), EListError);
    EXPECT_THROW(l.MovePos(0, 2), EListError);
    EXPECT_THROW(l.GetVal(2), EListError);
    EXPECT_EQ(Contenu(l), (V{1, 2}));

    // Growth keeps the contents: 20 slots first, then count / 2 + 1 more.
    TListe_Transactionnelle g;
    g.Append(0);
    EXPECT_EQ(g.Capacity(), 20);
    for (uint32_t i = 1; i < 21; ++i)
        g.Append(i);
    EXPECT_EQ(g.Capacity(), 31);
    EXPECT_EQ(g.GetVal(20), 20u);

    auto it = g.GetEnumerator();
    uint32_t somme = 0;
    while (it.MoveNext())
        somme += it.Current();
    EXPECT_EQ(somme, 210u);
    EXPECT_TRUE(l.IsEqual(std::vector<uint32_t>{1, 2}));
}

TEST(EnsembleTransactionnel, SortedOperationsAndRollback) {
    TEnsemble_Transactionnel s;
    s.AssignSorted({1, 1, 2, 5});
    EXPECT_EQ(Contenu(s), (V{1, 2, 5}));
    EXPECT_EQ(s.Find(3), -4);
    EXPECT_EQ(s.Find(5), 2);
    s.Add(0);
    EXPECT_EQ(s.Find(7), -5);

    s.InitTrans();
    EXPECT_TRUE(s.Add(4));
    EXPECT_FALSE(s.Add(4));
    EXPECT_TRUE(s.Remove(1));
    EXPECT_FALSE(s.Remove(1));
    EXPECT_EQ(Contenu(s), (V{0, 2, 4, 5}));
    s.Rollback();
    EXPECT_EQ(Contenu(s), (V{0, 1, 2, 5}));

    s.InitTrans();
    try {
        s.AssignSorted({3, 2});
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"));
    }
    EXPECT_EQ(s.Count(), 0);
    s.Rollback();
    EXPECT_EQ(Contenu(s), (V{0, 1, 2, 5}));
}

namespace {

// A transactional object with one value, saved before each change.
class TCompteur : public TObjetTransactionnel {
public:
    int Valeur = 0;
    static int Liberations;

    void Modifier(int AValeur) {
        SauverAvantModification();
        Valeur = AValeur;
    }

protected:
    std::unique_ptr<TObjetTransactionnel> Dupliquer() const override { return std::make_unique<TCompteur>(*this); }
    void RestaurerDepuis(const TObjetTransactionnel& ASauvegarde) override {
        Valeur = static_cast<const TCompteur&>(ASauvegarde).Valeur;
    }
    void LibererSauvegarde() override { ++Liberations; }
};
int TCompteur::Liberations = 0;

} // namespace

TEST(ObjetTransactionnel, RequestsCountAndCopiesRestore) {
    TCompteur c;
    c.InitTransaction();
    c.InitTransaction();
    EXPECT_EQ(c.NiveauTransaction(), 2);
    c.Commit();
    c.Commit();
    EXPECT_FALSE(c.EnTransaction());

    // A change saves a copy once per level.
    c.Valeur = 1;
    c.InitTransaction();
    c.Modifier(2);
    c.Modifier(3);
    EXPECT_EQ(c.NiveauTransaction(), 1);
    c.InitTransaction();
    c.Modifier(4);
    EXPECT_EQ(c.NiveauTransaction(), 2);
    c.Rollback();
    EXPECT_EQ(c.Valeur, 3);
    c.Rollback();
    EXPECT_EQ(c.Valeur, 1);
    EXPECT_FALSE(c.EnTransaction());

    // Two requests before the first change: the copy belongs to both.
    TCompteur::Liberations = 0;
    c.InitTransaction();
    c.InitTransaction();
    c.Modifier(5);
    EXPECT_EQ(c.NiveauTransaction(), 2);
    c.Commit();
    EXPECT_TRUE(c.EnTransaction());
    EXPECT_EQ(TCompteur::Liberations, 0);
    c.Rollback();
    EXPECT_EQ(c.Valeur, 1);
    EXPECT_EQ(TCompteur::Liberations, 1);

    c.InitTransaction();
    c.Modifier(6);
    c.Commit();
    EXPECT_EQ(c.Valeur, 6);
    EXPECT_FALSE(c.EnTransaction());

    void* p = nullptr;
    EXPECT_EQ(c.QueryInterface(IInterface::IID, &p), S_OK);
    EXPECT_EQ(c.AddRef(), -1);
}

TEST(ObjetTransactionnel, SingletonCollection) {
    TCollectionSingletonsTransactionnels collection;
    auto* c = static_cast<TCompteur*>(collection.Ajouter(std::make_unique<TCompteur>()));
    EXPECT_EQ(collection.Objet<TCompteur>(), c);
    EXPECT_EQ(collection.Count(), 1);
    collection.InitTransaction();
    c->Modifier(8);
    collection.Rollback();
    EXPECT_EQ(c->Valeur, 0);
    collection.Ajouter(std::make_unique<TCompteur>());
    EXPECT_EQ(collection.Count(), 1) << "one object per class";
    EXPECT_TRUE(collection.Supprimer(typeid(TCompteur)));
    EXPECT_EQ(collection.Objet<TCompteur>(), nullptr);
}
