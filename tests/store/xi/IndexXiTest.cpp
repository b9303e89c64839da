#include "FixturesXi.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

TEST(IndexUnique, VetoDesDoublonsEtModificationSansChangementDeCle) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(true, {QStringLiteral("Cle")});
    ASSERT_EQ(t.Ajouter(Rec(1)), 1u);
    t.Ajouter(Rec(5));
    t.SupprimerArticle(1); // a hole, so that a refused creation could have used it
    t.Ajouter(Rec(3));     // takes 1 again
    t.Ajouter(Rec(7));

    EXPECT_EQ(t.Ajouter(Rec(5, 99)), 0u);
    EXPECT_EQ(t.HookRefus(), index);
    EXPECT_EQ(t.EtatDerniereOperation(), -2);
    EXPECT_EQ(t.NombreArticles(), 3u);
    EXPECT_EQ(t.NumeroMax(), 3u);
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{1, 2, 3}));

    // Same key, other fields changed: the index is not concerned.
    EXPECT_TRUE(t.Modifier(2, Rec(5, 42)));
    EXPECT_EQ(t.HookRefus(), nullptr);
    EXPECT_FALSE(t.Modifier(2, Rec(7)));
    EXPECT_EQ(t.EtatDerniereOperation(), -5);
    EXPECT_EQ(t.Contenu(2)->Valeur, 42);
    EXPECT_TRUE(t.Modifier(2, Rec(0)));
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_TRUE(index->EstIndexUnique());
    EXPECT_TRUE(index->EstIndexDeclare());
}

TEST(IndexNonUnique, ClesEgalesParNumeroCroissant) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(false, {QStringLiteral("Cle")});
    t.Ajouter(Rec(3));
    t.Ajouter(Rec(1));
    t.Ajouter(Rec(2));
    // They take the same key in the order 3, 1, 2.
    t.Modifier(3, Rec(9));
    EXPECT_EQ(index->Nombre(), 3u); // a query places the pending entry
    t.Modifier(1, Rec(9));
    t.Modifier(2, Rec(9));
    EXPECT_EQ(index->NombreEnAttente(), 2);
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(index->NombreEnAttente(), 0);
    EXPECT_FALSE(index->EstIndexUnique());
}

TEST(IndexNonUnique, RechercheEtPlages) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(false, {QStringLiteral("Cle"), QStringLiteral("Sous")});
    // Keys (Cle, Sous): (2,1) (2,0) (4,0) (4,0) (6,3)
    t.Ajouter(Rec(4, 0, false, 0));
    t.Ajouter(Rec(2, 0, false, 1));
    t.Ajouter(Rec(6, 0, false, 3));
    t.Ajouter(Rec(4, 0, false, 0));
    t.Ajouter(Rec(2, 0, false, 0));

    struct TCas {
        int32_t Cle, Sous, NbChamps;
        uint32_t Rang;
        bool Trouve;
        std::vector<uint32_t> Numeros;
    };
    const TCas cas[] = {
        {1, 0, 0, 1, false, {}},    // below every entry
        {9, 0, 0, 6, false, {}},    // above every entry: Nombre + 1
        {3, 0, 1, 3, false, {}},    // between two runs
        {4, 0, 0, 3, true, {1, 4}}, // a run of two
        {2, 0, 1, 1, true, {5, 2}}, // partial key: the first field only
        {2, 1, 0, 2, true, {2}},    {6, 0, 1, 5, true, {3}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Cle << "," << c.Sous << " sur " << c.NbChamps);
        const TRec cle = Rec(c.Cle, 0, false, c.Sous);
        bool trouve = !c.Trouve;
        EXPECT_EQ(index->Rechercher(cle, c.NbChamps, trouve), c.Rang);
        EXPECT_EQ(trouve, c.Trouve);
        EXPECT_EQ(Vecteur(index->ChercherNumeros(cle, c.NbChamps)), c.Numeros);
        EXPECT_EQ(index->CompterEgaux(cle, c.NbChamps), c.Numeros.size());
        EXPECT_EQ(index->ChercherPremier(cle, c.NbChamps), c.Numeros.empty() ? 0u : c.Numeros.front());
        uint32_t premier = 0;
        EXPECT_EQ(index->PlageEgaux(&cle, c.NbChamps, premier), c.Numeros.size());
        if (!c.Numeros.empty()) {
            EXPECT_EQ(premier, c.Rang);
        }
    }
    const auto articles = index->ChercherArticles(Rec(4));
    ASSERT_EQ(articles.size(), 2u);
    EXPECT_EQ(articles[1]->FNumero, 4u);
    EXPECT_EQ(articles[1]->Contenu.Cle, 4);
}

TEST(IndexNonUnique, TrierNumeros) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(false, {QStringLiteral("Cle")}, QStringLiteral("Actif"));
    t.Ajouter(Rec(5, 0, true));
    t.Ajouter(Rec(1, 0, true));
    t.Ajouter(Rec(3, 0, false)); // not indexed
    t.Ajouter(Rec(1, 0, true));
    const std::vector<uint32_t> entree{1, 3, 4, 2, 8, 4};
    EXPECT_EQ(Vecteur(index->TrierNumeros(entree, false)), (std::vector<uint32_t>{2, 4, 4, 1}));
    EXPECT_EQ(Vecteur(index->TrierNumeros(entree, true)), (std::vector<uint32_t>{2, 4, 1}));
}

TEST(IndexFiltre, LeChampBooleenFaitEntrerEtSortir) {
    TXi<TRec> t;
    auto* actifs = t.CreerIndexFiltre(false, {QStringLiteral("Cle")}, QStringLiteral("Actif"));
    auto* inactifs = t.CreerIndexFiltre(true, {QStringLiteral("Cle")}, QStringLiteral("!Actif"));
    t.Ajouter(Rec(2, 0, true));
    t.Ajouter(Rec(1, 0, false));
    EXPECT_EQ(Vecteur(actifs->Numeros()), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Vecteur(inactifs->Numeros()), (std::vector<uint32_t>{2}));
    EXPECT_EQ(actifs->RangDeNumero(2), 0u);
    EXPECT_EQ(inactifs->RangDeNumero(1), 0u);

    t.Modifier(2, Rec(1, 0, true));
    EXPECT_EQ(Vecteur(actifs->Numeros()), (std::vector<uint32_t>{2, 1}));
    EXPECT_TRUE(inactifs->Numeros().empty());
    // The unique filtered index only counts the articles it holds.
    t.Ajouter(Rec(1, 0, false));
    EXPECT_EQ(Vecteur(inactifs->Numeros()), (std::vector<uint32_t>{3}));
    EXPECT_EQ(t.Ajouter(Rec(1, 0, false)), 0u);
    EXPECT_TRUE(actifs->EstFiltre());

    EXPECT_THROW(t.CreerIndexFiltre(false, {QStringLiteral("Cle")}, QStringLiteral("Valeur")),
                 EExceptionErreurCreationIndex);
    EXPECT_THROW(t.CreerIndexFiltre(false, {QStringLiteral("Inconnu")}), EExceptionErreurCreationIndex);
}

TEST(IndexFiltre, CleDescendante) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(false, {QStringLiteral("!Cle"), QStringLiteral("Sous")});
    t.Ajouter(Rec(1, 0, false, 2));
    t.Ajouter(Rec(3, 0, false, 0));
    t.Ajouter(Rec(1, 0, false, 1));
    t.Ajouter(Rec(2, 0, false, 0));
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{2, 4, 3, 1}));
    const TRec cle = Rec(2);
    bool trouve = false;
    EXPECT_EQ(index->Rechercher(cle, 1, trouve), 2u);
    EXPECT_TRUE(trouve);
}

TEST(IndexTransactions, AnnulationRendLesEntreesYComprisEnAttente) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(false, {QStringLiteral("Cle")});
    t.Ajouter(Rec(5));
    t.Ajouter(Rec(3));
    index->Nombre();
    t.Ajouter(Rec(4)); // pending when the transaction begins
    t.Ajouter(Rec(1));
    ASSERT_EQ(index->NombreEnAttente(), 2);
    t.DebuterTransaction();
    t.Modifier(1, Rec(0));
    t.SupprimerArticle(3);
    t.Ajouter(Rec(2));
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{1, 4, 3, 2}));
    t.Annuler();
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{4, 2, 3, 1}));
}

TEST(IndexParcours, RangsSuccessifsEtSuivantMalgreLesEcritures) {
    TXi<TRec> t;
    auto* index = t.CreerIndexFiltre(false, {QStringLiteral("Cle")});
    for (int i = 0; i < 50; ++i)
        t.Ajouter(Rec((i * 7) % 50));
    const std::vector<uint32_t> ordre = Vecteur(index->Numeros());
    for (uint32_t r = 1; r <= ordre.size(); ++r)
        ASSERT_EQ(index->RangDeNumero(ordre[r - 1]), r);
    for (uint32_t r = ordre.size(); r >= 1; --r)
        ASSERT_EQ(index->RangDeNumero(ordre[r - 1]), r);
    EXPECT_EQ(index->RangDeNumero(0), 0u);
    EXPECT_EQ(index->RangDeNumero(999), 0u);

    // A walk survives the deletion of the current entry's neighbours and of itself.
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(index);
    std::vector<uint32_t> vus;
    TRec lu;
    while (curseur.SuivantEtLire(&lu)) {
        vus.push_back(curseur.FNumero);
        EXPECT_EQ(lu.Cle, t.Contenu(curseur.FNumero)->Cle);
        if (vus.size() == 10)
            t.SupprimerArticle(ordre[8]); // behind the walk
        if (vus.size() == 20)
            t.SupprimerArticle(ordre[25]); // ahead of it
    }
    std::vector<uint32_t> attendu = ordre;
    attendu.erase(attendu.begin() + 25);
    attendu.erase(attendu.begin() + 8);
    attendu.insert(attendu.begin() + 8, ordre[8]);
    EXPECT_EQ(vus, attendu);

    TCurseurIndexXi surCle;
    const TRec cle = Rec(49);
    EXPECT_TRUE(surCle.InitialiserSurCle(index, &cle, 0));
    EXPECT_TRUE(surCle.Suivant());
    EXPECT_EQ(t.Contenu(surCle.FNumero)->Cle, 49);
    EXPECT_FALSE(surCle.Suivant());
    EXPECT_FALSE(surCle.Suivant());
}

TEST(IndexCreation, OrdreDesNumerosSansStockage) {
    TXi<TRec> t;
    for (int i = 0; i < 6; ++i)
        t.Ajouter(Rec(i));
    t.SupprimerArticle(2);
    t.SupprimerArticle(4);
    TIndexCreation_* creation = t.IndexCreation();
    EXPECT_EQ(creation->Nombre(), 4u);
    EXPECT_EQ(Vecteur(creation->Numeros()), (std::vector<uint32_t>{1, 3, 5, 6}));
    EXPECT_EQ(creation->NumeroParRang(3), 5u);
    EXPECT_EQ(creation->RangDeNumero(6), 4u);
    EXPECT_EQ(creation->RangDeNumero(4), 0u);
    std::vector<uint32_t> vus;
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(creation);
    while (curseur.Suivant())
        vus.push_back(curseur.FNumero);
    EXPECT_EQ(vus, (std::vector<uint32_t>{1, 3, 5, 6}));
    EXPECT_EQ(creation->Comparer(t.Contenu(1), t.Contenu(3), 0), 0);
}

TEST(IndexRecherche, IndexSurChampsEtIndexCreeSurUneTableRemplie) {
    TXi<TRec> t;
    t.Ajouter(Rec(2, 20));
    t.Ajouter(Rec(1, 10));
    auto* cleSous = t.CreerIndexFiltre(false, {QStringLiteral("Cle"), QStringLiteral("Sous")});
    auto* sousCleUnique =
        t.CreerIndexFiltre(true, {QStringLiteral("Sous"), QStringLiteral("Cle"), QStringLiteral("Valeur")});
    t.CreerIndexFiltre(true, {QStringLiteral("Cle")}, QStringLiteral("Actif")); // filtered: never chosen
    EXPECT_EQ(Vecteur(cleSous->Numeros()), (std::vector<uint32_t>{2, 1}));

    const TInfosChamps& infos = t.InfosChamps();
    const TListeInfoChamps cleEtSous{infos.GetInfoChamp(QStringLiteral("Cle")),
                                     infos.GetInfoChamp(QStringLiteral("Sous"))};
    EXPECT_EQ(ChercherIndexSurChamps(&t, cleEtSous), sousCleUnique);
    const TListeInfoChamps cle{infos.GetInfoChamp(QStringLiteral("Cle"))};
    EXPECT_EQ(ChercherIndexSurChamps(&t, cle), cleSous);
    const TListeInfoChamps valeur{infos.GetInfoChamp(QStringLiteral("Valeur"))};
    EXPECT_EQ(ChercherIndexSurChamps(&t, valeur), nullptr);
    EXPECT_EQ(IndexUniques(&t), std::vector<TIndexComparaison_*>{sousCleUnique});

    auto* interne = CreerIndexInterne(&t, TComparateurChamps::CreerDepuisChamps({QStringLiteral("Valeur")}, infos));
    EXPECT_TRUE(interne->ToString().startsWith(QStringLiteral("IndexReferencement : TIndexComparaisonInterne_ ")));
    EXPECT_EQ(Vecteur(interne->Numeros()), (std::vector<uint32_t>{2, 1}));
    // An index freed by its owner leaves the table's hooks.
    const int32_t avant = t.NombreHooks();
    delete interne;
    EXPECT_EQ(t.NombreHooks(), avant - 1);
    t.Ajouter(Rec(3));
}

TEST(IndexAutoVerification, DetecteUneListeDesordonnee) {
    TOptionsTemporaires options;
    TXi<TRec> t;
    auto* index = t.CreerIndexComparaison(false, &ComparerCle);
    t.Ajouter(Rec(1));
    t.Ajouter(Rec(2));
    index->Nombre();
    // Change a key behind the index's back, then make it place an entry.
    const_cast<TRec*>(t.Contenu(1))->Cle = 5;
    options->xi.verifindexes = true;
    t.Ajouter(Rec(3));
    try {
        index->Nombre();
        FAIL() << "désordre non détecté";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de tri !"));
    }
}

} // namespace
