#include "store/xi/OutilsXi.h"
#include "FixturesXi.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

std::vector<uint32_t> Elements(const TCollection_Transactionnelle_Cardinal& C) { return {C.begin(), C.end()}; }

TEST(ListesLiees, SuiventSuppressionsViderEtTransactions) {
    TXi<TRec> t;
    for (int i = 1; i <= 4; ++i)
        t.Ajouter(Rec(i));
    auto* liste = new TListeNumerosArticles(&t);
    auto* ensemble = new TEnsembleNumerosArticles(&t);
    liste->Assign({3, 1, 3, 4});
    ensemble->AssignSorted({1, 3, 4});
    t.SupprimerArticle(3);
    EXPECT_EQ(Elements(*liste), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(Elements(*ensemble), (std::vector<uint32_t>{1, 4}));

    t.DebuterTransaction();
    t.SupprimerArticle(4);
    liste->Append(2);
    EXPECT_EQ(Elements(*liste), (std::vector<uint32_t>{1, 2}));
    t.Annuler();
    EXPECT_EQ(Elements(*liste), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(Elements(*ensemble), (std::vector<uint32_t>{1, 4}));

    t.Vider();
    EXPECT_EQ(liste->Count(), 0);
    EXPECT_EQ(ensemble->Count(), 0);

    // Destroying a list frees its binding hook; the table frees the other with its hooks.
    const int32_t hooks = t.NombreHooks();
    delete liste;
    EXPECT_EQ(t.NombreHooks(), hooks - 1);
}

struct TOrdreCle {
    int32_t Comparer(const void* A, const void* B) {
        return ComparerCle(*static_cast<const TRec*>(A), *static_cast<const TRec*>(B), 0);
    }
};

// Counts the modifications the table sees.
class TCompteurModifs : public THookXi {
public:
    using THookXi::THookXi;
    void ApresModification(uint32_t) override { ++FModifs; }
    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TSauvegardeHookXi*) override {}
    void ValiderTransaction(TSauvegardeHookXi*) override {}
    int FModifs = 0;
};

TEST(ChampTri, RangsEtAucuneEcritureQuandDejaEnOrdre) {
    TXi<TRec> t;
    auto* compteur = new TCompteurModifs(&t);
    t.AjouterHook(compteur);
    const int cles[] = {30, 10, 20, 10};
    for (const int c : cles)
        t.Ajouter(Rec(c));
    TOrdreCle ordre;
    IPtr<IChampTri> tri =
        CreerChampTri(&t, QStringLiteral("Valeur"), TComparateurContenuSimple_(&ordre, &TOrdreCle::Comparer));
    tri->Update();
    const int32_t rangs[] = {4, 1, 3, 2};
    for (uint32_t n = 1; n <= 4; ++n)
        EXPECT_EQ(t.Contenu(n)->Valeur, rangs[n - 1]) << n;
    const int modifs = compteur->FModifs;
    tri->Update();
    EXPECT_EQ(compteur->FModifs, modifs);
    t.Modifier(1, Rec(5, 4));
    tri->Update();
    EXPECT_EQ(t.Contenu(1)->Valeur, 1);
    EXPECT_EQ(t.Contenu(3)->Valeur, 4);
    EXPECT_THROW(CreerChampTri(&t, QStringLiteral("Actif"), nullptr), EExceptionErreurCreationIndex);
}

TEST(ChampTri, ArbreEnProfondeurEtCycleBorne) {
    TXi<TRec> t;                    // Sous holds the parent number
    t.Ajouter(Rec(2, 0, false, 0)); // 1: root B
    t.Ajouter(Rec(1, 0, false, 0)); // 2: root A
    t.Ajouter(Rec(5, 0, false, 1)); // 3: child of B
    t.Ajouter(Rec(0, 0, false, 2)); // 4: child of A
    t.Ajouter(Rec(9, 0, false, 4)); // 5: grandchild of A
    t.Ajouter(Rec(3, 0, false, 1)); // 6: child of B, before 3
    TOrdreCle ordre;
    IPtr<IChampTri> tri = CreerChampTriAvecParente(&t, QStringLiteral("Valeur"), QStringLiteral("Sous"),
                                                   TComparateurContenuSimple_(&ordre, &TOrdreCle::Comparer));
    tri->Update();
    // A(2), 4, 5, B(1), 6, 3
    const int32_t rangs[] = {4, 1, 6, 2, 3, 5};
    for (uint32_t n = 1; n <= 6; ++n)
        EXPECT_EQ(t.Contenu(n)->Valeur, rangs[n - 1]) << n;

    // Two articles that are each other's parent still get a rank.
    t.Modifier(1, Rec(2, 4, false, 3));
    tri->Update();
    std::vector<int32_t> valeurs;
    for (uint32_t n = 1; n <= 6; ++n)
        valeurs.push_back(t.Contenu(n)->Valeur);
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(CalculChampBool, ParentCalculeAvantSesEnfants) {
    TXi<TRec> t; // Sous holds the parent number; a child is active when its key is above its parent's
    t.Ajouter(Rec(5, 0, false, 3));
    t.Ajouter(Rec(1, 0, true, 0));
    t.Ajouter(Rec(2, 0, false, 2));
    struct TCalcul {
        TXi<TRec>* FXi;
        std::vector<uint32_t> FOrdre;
        bool Calculer(uint32_t ANumero) {
            FOrdre.push_back(ANumero);
            const TRec& r = *FXi->Contenu(ANumero);
            if (r.Sous == 0)
                return false;
            const TRec& parent = *FXi->Contenu(uint32_t(r.Sous));
            return r.Cle > parent.Cle && !parent.Actif;
        }
    } calcul{&t, {}};
    IPtr<IMajChampBool> maj = CreerCalculChampBoolAvecParente(&t, QStringLiteral("Actif"), QStringLiteral("Sous"),
                                                              TCalculBool(&calcul, &TCalcul::Calculer));
    maj->Update();
    EXPECT_EQ(calcul.FOrdre, (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_FALSE(t.Contenu(2)->Actif); // fresh value of the root read by its child
    EXPECT_TRUE(t.Contenu(3)->Actif);
    EXPECT_FALSE(t.Contenu(1)->Actif);

    IPtr<IMajChampBool> simple =
        CreerCalculChampBool(&t, QStringLiteral("!Actif").mid(1), TCalculBool(&calcul, &TCalcul::Calculer));
    simple->Update();
    EXPECT_TRUE(t.Contenu(3)->Actif);
}

} // namespace
