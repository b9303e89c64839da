#include "FixturesXi.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

using namespace vsm;
using namespace vsm::test;

namespace {

// Counts what the table tells its hooks.
class THookCompteur : public THookXi {
public:
    using THookXi::THookXi;
    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override {
        ++FDebuts;
        return nullptr;
    }
    void AnnulerTransaction(TSauvegardeHookXi*) override { ++FAnnulations; }
    void ValiderTransaction(TSauvegardeHookXi*) override { ++FValidations; }
    bool AvantSuppression(uint32_t, const void*) override { return !FRefuserSuppression; }
    int FDebuts = 0, FAnnulations = 0, FValidations = 0;
    bool FRefuserSuppression = false;
};

std::vector<uint32_t> NumerosDe(const TXi_& ATable) { return Vecteur(ATable.Numeros()); }

TEST(Numerotation, ReutiliseLePlusPetitTrouEtOublieLesTrousAuSommet) {
    TXi<TRec> t;
    EXPECT_EQ(t.Ajouter(Rec(10)), 1u);
    for (int i = 2; i <= 5; ++i)
        t.Ajouter(Rec(10 * i));
    ASSERT_TRUE(t.SupprimerArticle(3));
    EXPECT_EQ(t.NumeroMax(), 5u);
    EXPECT_EQ(t.Ajouter(Rec(99)), 3u);

    ASSERT_TRUE(t.SupprimerArticle(5));
    ASSERT_TRUE(t.SupprimerArticle(4));
    EXPECT_EQ(t.NumeroMax(), 3u);
    EXPECT_EQ(t.Ajouter(Rec(40)), 4u);

    // Deleting the top after holes below it drops them all.
    TXi<TRec> u;
    for (int i = 1; i <= 6; ++i)
        u.Ajouter(Rec(i));
    u.SupprimerArticle(2);
    u.SupprimerArticle(4);
    u.SupprimerArticle(5);
    u.SupprimerArticle(6);
    EXPECT_EQ(u.NumeroMax(), 3u);
    EXPECT_EQ(NumerosDe(u), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(u.Ajouter(Rec(0)), 2u);
    EXPECT_EQ(u.Ajouter(Rec(0)), 4u);
}

TEST(Numerotation, ExistenceEtModesDeRecherche) {
    TXi<TRec> t;
    for (int i = 1; i <= 5; ++i)
        t.Ajouter(Rec(i, i * 100));
    t.SupprimerArticle(5); // the list keeps a null entry at 5
    EXPECT_FALSE(t.ExisteArticle(0));
    EXPECT_FALSE(t.ExisteArticle(5));
    EXPECT_FALSE(t.ExisteArticle(6));
    EXPECT_TRUE(t.ExisteArticle(4));

    EXPECT_EQ(t.ChercherArticleParNumero(5, 0), nullptr);
    EXPECT_THROW(t.ChercherArticleParNumero(5, 1), EExceptionArticleInexistant);
    TArticleXi_* vide = t.ChercherArticleParNumero(5, 2);
    ASSERT_EQ(vide, t.ArticleVide());
    const TRec& contenuVide = TXi<TRec>::ContenuDe(vide);
    EXPECT_EQ(contenuVide.Cle, 0);
    EXPECT_EQ(contenuVide.Valeur, 0);

    TRec lu = Rec(7, 7, true);
    EXPECT_FALSE(t.Lire(5, lu));
    EXPECT_EQ(lu.Cle, 0);
    EXPECT_TRUE(t.Lire(2, lu));
    EXPECT_EQ(lu.Valeur, 200);

    EXPECT_THROW(t.VerifierArticle(0), EExceptionArticleInexistant);
    EXPECT_NO_THROW(t.VerifierArticle(0, true));
    EXPECT_EQ(Vecteur(t.FiltrerNumerosExistants(std::vector<uint32_t>{4, 5, 0, 1, 9, 1})),
              (std::vector<uint32_t>{4, 1, 1}));

    std::vector<uint32_t> parcourus;
    for (const uint32_t n : t.EnumererNumeros())
        parcourus.push_back(n);
    EXPECT_EQ(parcourus, (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(Numerotation, RangsDeCreationAvecPeuEtBeaucoupDeTrous) {
    std::mt19937 alea(7);
    for (const int nbSuppressions : {0, 1, 5, 7, 8, 40}) {
        TXi<TRec> t;
        for (int i = 0; i < 100; ++i)
            t.Ajouter(Rec(i));
        std::vector<uint32_t> vivants(100);
        for (uint32_t i = 0; i < 100; ++i)
            vivants[i] = i + 1;
        for (int k = 0; k < nbSuppressions; ++k) {
            // Never the top, so that holes stay.
            const std::size_t i = alea() % (vivants.size() - 1);
            t.SupprimerArticle(vivants[i]);
            vivants.erase(vivants.begin() + std::ptrdiff_t(i));
        }
        SCOPED_TRACE(nbSuppressions);
        EXPECT_EQ(t.NumeroParRangCreation(0), 0u);
        EXPECT_EQ(t.NumeroParRangCreation(uint32_t(vivants.size()) + 1), 0u);
        for (std::size_t r = 0; r < vivants.size(); ++r) {
            ASSERT_EQ(t.NumeroParRangCreation(uint32_t(r + 1)), vivants[r]) << "rang " << r + 1;
            ASSERT_EQ(t.RangCreationDeNumero(vivants[r]), r + 1);
        }
        for (uint32_t n = 1; n <= t.NumeroMax(); ++n)
            if (!std::binary_search(vivants.begin(), vivants.end(), n)) {
                ASSERT_EQ(t.RangCreationDeNumero(n), 0u) << "trou " << n;
            }
    }
}

TEST(Numerotation, SuppressionRefuseeParUnHookNeChangeRien) {
    TXi<TRec> t;
    auto* hook = new THookCompteur(&t);
    t.AjouterHook(hook);
    t.Ajouter(Rec(1));
    t.Ajouter(Rec(2));
    hook->FRefuserSuppression = true;
    EXPECT_FALSE(t.SupprimerArticle(1));
    EXPECT_EQ(t.HookRefus(), hook);
    EXPECT_LT(t.EtatDerniereOperation(), 0);
    EXPECT_EQ(t.NombreArticles(), 2u);
    EXPECT_TRUE(t.ExisteArticle(1));
}

TEST(Ecritures, EtatsDeLaDerniereOperation) {
    TXi<TRec> t;
    t.Ajouter(Rec(1));
    EXPECT_EQ(t.EtatDerniereOperation(), 1);
    EXPECT_FALSE(t.ModifierArticle(9, &t.ContenuVerifie(1)));
    EXPECT_EQ(t.EtatDerniereOperation(), -4);
    EXPECT_FALSE(t.SupprimerArticle(9));
    EXPECT_EQ(t.EtatDerniereOperation(), -3);
    EXPECT_TRUE(t.Modifier(1, Rec(2)));
    EXPECT_EQ(t.EtatDerniereOperation(), 0);
    EXPECT_TRUE(t.SupprimerArticle(1));
    EXPECT_EQ(t.EtatDerniereOperation(), 0);
}

TEST(Transactions, ValidationInterneAbsorbeeEtAnnulationExterne) {
    TXi<TRec> t;
    t.Ajouter(Rec(1, 10));
    t.DebuterTransaction();
    t.DebuterTransaction();
    t.Modifier(1, Rec(1, 20));
    t.Valider();
    EXPECT_TRUE(t.EnTransaction());
    t.Annuler();
    EXPECT_FALSE(t.EnTransaction());
    EXPECT_EQ(t.Contenu(1)->Valeur, 10);
}

TEST(Transactions, AnnulationRendContenuEstampilleEtIndex) {
    TXi<TRec> t;
    auto* index = t.CreerIndexComparaison(false, &ComparerCle);
    t.Ajouter(Rec(5));
    t.Ajouter(Rec(7));
    const int32_t estampille = t.Article(1)->FEstampille;
    EXPECT_EQ(estampille, -2);
    t.DebuterTransaction();
    t.Modifier(1, Rec(9));
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{2, 1}));
    t.Annuler();
    EXPECT_EQ(t.Contenu(1)->Cle, 5);
    EXPECT_EQ(t.Article(1)->FEstampille, estampille);
    EXPECT_EQ(Vecteur(index->Numeros()), (std::vector<uint32_t>{1, 2}));
}

TEST(Transactions, SuppressionAnnuleeRendLeMemeArticle) {
    TXi<TRec> t;
    t.Ajouter(Rec(1));
    t.Ajouter(Rec(2));
    t.Ajouter(Rec(3));
    TArticleXi_* avant = t.Article(2);
    t.DebuterTransaction();
    t.SupprimerArticle(2);
    EXPECT_FALSE(t.ExisteArticle(2));
    t.Annuler();
    EXPECT_EQ(t.Article(2), avant);
    EXPECT_EQ(t.Contenu(2)->Cle, 2);
    EXPECT_EQ(t.NombreArticles(), 3u);
    EXPECT_EQ(t.Ajouter(Rec(4)), 4u);
}

TEST(Transactions, CreationAnnuleeLibereLeNumero) {
    TXi<TRec> t;
    t.Ajouter(Rec(1));
    t.DebuterTransaction();
    EXPECT_EQ(t.Ajouter(Rec(2)), 2u);
    t.Annuler();
    EXPECT_EQ(t.NombreArticles(), 1u);
    EXPECT_FALSE(t.ExisteArticle(2));
    EXPECT_EQ(t.Ajouter(Rec(3)), 2u);
}

TEST(Transactions, NiveauxImbriquesEtValidationVersLeNiveauExterne) {
    TXi<TRec> t;
    t.Ajouter(Rec(1, 1));
    t.Ajouter(Rec(2, 2));
    t.DebuterTransaction();
    t.Modifier(1, Rec(1, 10)); // outer level
    t.DebuterTransaction();
    t.Modifier(1, Rec(1, 11));
    t.Modifier(2, Rec(2, 20));
    const uint32_t cree = t.Ajouter(Rec(3, 30));
    t.SupprimerArticle(cree);
    t.Annuler(); // inner only
    EXPECT_EQ(t.Contenu(1)->Valeur, 10);
    EXPECT_EQ(t.Contenu(2)->Valeur, 2);
    EXPECT_EQ(t.NombreArticles(), 2u);

    t.DebuterTransaction();
    t.Modifier(2, Rec(2, 21));
    t.SupprimerArticle(1);
    t.Ajouter(Rec(4, 40));
    t.Valider(); // into the outer level
    t.Annuler(); // the outer level undoes both
    EXPECT_EQ(t.Contenu(1)->Valeur, 1);
    EXPECT_EQ(t.Contenu(2)->Valeur, 2);
    EXPECT_EQ(t.NombreArticles(), 2u);
    EXPECT_FALSE(t.EnTransaction());
}

TEST(Transactions, LectureSeuleNeMaterialiseRien) {
    TXi<TRec> t;
    auto* hook = new THookCompteur(&t);
    t.AjouterHook(hook);
    t.Ajouter(Rec(1));
    t.DebuterTransaction();
    t.DebuterTransaction();
    EXPECT_TRUE(t.EnTransaction());
    t.Valider();
    t.Annuler();
    EXPECT_FALSE(t.EnTransaction());
    EXPECT_EQ(hook->FDebuts, 0);

    t.DebuterTransaction();
    t.Modifier(1, Rec(2));
    t.Valider();
    EXPECT_EQ(hook->FDebuts, 1);
    EXPECT_EQ(hook->FValidations, 1);
    EXPECT_EQ(t.Article(1)->FEstampille, -2);
}

TEST(Transactions, ViderPuisAnnuler) {
    TXi<TRec> t;
    for (int i = 1; i <= 4; ++i)
        t.Ajouter(Rec(i));
    t.SupprimerArticle(2);
    t.DebuterTransaction();
    t.Vider();
    EXPECT_EQ(t.NombreArticles(), 0u);
    EXPECT_EQ(t.Ajouter(Rec(9)), 1u);
    t.Annuler();
    EXPECT_EQ(NumerosDe(t), (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_EQ(t.Contenu(1)->Cle, 1);
    EXPECT_EQ(t.Ajouter(Rec(2)), 2u);

    t.Vider();
    EXPECT_EQ(t.NombreArticles(), 0u);
    EXPECT_EQ(t.Ajouter(Rec(1)), 1u);
}

TEST(Transactions, ChampsGeresSansFuiteNiCopieSuperficielle) {
    TXi<TRecTexte> t;
    EXPECT_TRUE(t.Description().ChampsGeres);
    TRecTexte r;
    r.Cle = 1;
    r.Nom = QStringLiteral("Dupont");
    t.Ajouter(r);
    r.Nom = QStringLiteral("Martin");
    t.Ajouter(r);
    t.DebuterTransaction();
    r.Nom = QStringLiteral("Durand");
    t.Modifier(1, r);
    t.SupprimerArticle(2);
    r.Nom = QStringLiteral("Bernard");
    t.Ajouter(r);
    t.DebuterTransaction();
    t.Modifier(1, r);
    t.Valider();
    t.Annuler();
    EXPECT_EQ(t.Contenu(1)->Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(t.Contenu(2)->Nom, QStringLiteral("Martin"));
    TRecTexte lu;
    t.Lire(1, lu);
    lu.Nom += QStringLiteral("!");
    EXPECT_EQ(t.Contenu(1)->Nom, QStringLiteral("Dupont"));
    void* tmp = t.AllouerContenu(true);
    static_cast<TRecTexte*>(tmp)->Nom = QStringLiteral("temporaire");
    t.LibererContenu(tmp, true);
    t.DebuterTransaction();
    t.Modifier(2, r); // left open: the destructor cancels it
}

// A model of the table (and of its indexes) checked after every step of random writes.
TEST(Transactions, EcrituresAleatoiresConformesAuModele) {
    TOptionsTemporaires options;
    options->xi.verifindexes = true;
    using TModele = std::map<uint32_t, TRec>;
    TXi<TRec> t;
    auto* nonUnique = t.CreerIndexFiltre(false, {QStringLiteral("Cle")});
    auto* unique = t.CreerIndexFiltre(true, {QStringLiteral("Valeur")});
    auto* filtre = t.CreerIndexFiltre(false, {QStringLiteral("!Cle")}, QStringLiteral("Actif"));
    TModele modele;
    std::vector<TModele> niveaux;
    std::mt19937 alea(12345);

    auto prochainNumero = [&]() {
        uint32_t n = 1;
        while (modele.count(n))
            ++n;
        return n;
    };
    auto valeurPrise = [&](int32_t v, uint32_t sauf) {
        for (const auto& [n, r] : modele)
            if (n != sauf && r.Valeur == v)
                return true;
        return false;
    };
    auto verifier = [&]() {
        ASSERT_EQ(t.NombreArticles(), modele.size());
        std::vector<uint32_t> attendus;
        for (const auto& [n, r] : modele) {
            attendus.push_back(n);
            const TRec* c = t.Contenu(n);
            ASSERT_NE(c, nullptr);
            ASSERT_EQ(c->Cle, r.Cle);
            ASSERT_EQ(c->Valeur, r.Valeur);
            ASSERT_EQ(c->Actif, r.Actif);
        }
        ASSERT_EQ(NumerosDe(t), attendus);
        auto ordre = [&](auto cle, bool garder(const TRec&)) {
            std::vector<uint32_t> v;
            for (const auto& [n, r] : modele)
                if (garder(r))
                    v.push_back(n);
            std::stable_sort(v.begin(), v.end(),
                             [&](uint32_t a, uint32_t b) { return cle(modele[a]) < cle(modele[b]); });
            return v;
        };
        ASSERT_EQ(Vecteur(nonUnique->Numeros()),
                  ordre([](const TRec& r) { return r.Cle; }, [](const TRec&) { return true; }));
        ASSERT_EQ(Vecteur(unique->Numeros()),
                  ordre([](const TRec& r) { return r.Valeur; }, [](const TRec&) { return true; }));
        ASSERT_EQ(Vecteur(filtre->Numeros()),
                  ordre([](const TRec& r) { return -r.Cle; }, [](const TRec& r) { return r.Actif; }));
    };

    for (int pas = 0; pas < 4000; ++pas) {
        const int choix = int(alea() % 100);
        if (choix < 35) {
            const TRec r = Rec(int32_t(alea() % 20), int32_t(alea() % 400), alea() % 2 == 0);
            const uint32_t attendu = valeurPrise(r.Valeur, 0) ? 0 : prochainNumero();
            ASSERT_EQ(t.Ajouter(r), attendu);
            if (attendu != 0) {
                modele[attendu] = r;
            } else {
                ASSERT_EQ(t.HookRefus(), unique);
                ASSERT_EQ(t.EtatDerniereOperation(), -2);
            }
        } else if (choix < 60 && !modele.empty()) {
            auto it = std::next(modele.begin(), std::ptrdiff_t(alea() % modele.size()));
            TRec r = it->second;
            switch (alea() % 3) {
            case 0:
                r.Cle = int32_t(alea() % 20);
                break;
            case 1:
                r.Valeur = int32_t(alea() % 400);
                break;
            default:
                r.Actif = !r.Actif;
            }
            const bool accepte = !valeurPrise(r.Valeur, it->first);
            ASSERT_EQ(t.Modifier(it->first, r), accepte);
            if (accepte) {
                it->second = r;
            } else {
                ASSERT_EQ(t.EtatDerniereOperation(), -5);
            }
        } else if (choix < 80 && !modele.empty()) {
            auto it = std::next(modele.begin(), std::ptrdiff_t(alea() % modele.size()));
            ASSERT_TRUE(t.SupprimerArticle(it->first));
            modele.erase(it);
        } else if (choix < 88 && niveaux.size() < 6) {
            t.DebuterTransaction();
            niveaux.push_back(modele);
        } else if (choix < 93 && !niveaux.empty()) {
            t.Valider();
            niveaux.pop_back();
        } else if (choix < 99 && !niveaux.empty()) {
            t.Annuler();
            modele = niveaux.back();
            niveaux.pop_back();
        } else if (choix == 99) {
            t.Vider();
            modele.clear();
        }
        if (pas % 7 == 0 || choix >= 88) {
            ASSERT_NO_FATAL_FAILURE(verifier()) << "pas " << pas;
        }
    }
    while (!niveaux.empty()) {
        t.Annuler();
        modele = niveaux.back();
        niveaux.pop_back();
    }
    verifier();
}

TEST(Tri, TrierNumerosParComparaison) {
    TXi<TRec> t;
    const int cles[] = {3, 1, 3, 2, 1};
    for (const int c : cles)
        t.Ajouter(Rec(c, 0, c != 2));
    t.SupprimerArticle(3);
    struct TComparaison {
        int32_t Comparer(const void* A, const void* B) {
            return ComparerCle(*static_cast<const TRec*>(A), *static_cast<const TRec*>(B), 0);
        }
        bool Garder(uint32_t, const void* AContenu) { return static_cast<const TRec*>(AContenu)->Actif; }
    } c;
    const std::vector<uint32_t> entree{5, 3, 1, 2, 4, 9, 1, 2};
    EXPECT_EQ(Vecteur(t.TrierNumerosParComparaison(entree, false, nullptr,
                                                   TComparateurContenuSimple_(&c, &TComparaison::Comparer))),
              (std::vector<uint32_t>{2, 2, 5, 4, 1, 1}));
    EXPECT_EQ(Vecteur(t.TrierNumerosParComparaison(entree, true, TFiltreArticleXi(&c, &TComparaison::Garder),
                                                   TComparateurContenuSimple_(&c, &TComparaison::Comparer))),
              (std::vector<uint32_t>{2, 5, 1}));
}

TEST(Tri, TimSortStableSurDesSeriesVariees) {
    std::mt19937 alea(3);
    struct TCle {
        std::vector<int32_t>* FCles;
        int32_t Comparer(uint32_t A, uint32_t B) {
            const int32_t a = (*FCles)[A], b = (*FCles)[B];
            return a < b ? -1 : (a > b ? 1 : 0);
        }
    };
    for (const int n : {0, 1, 2, 31, 32, 33, 64, 1000, 5000, 20000}) {
        for (int forme = 0; forme < 4; ++forme) {
            std::vector<int32_t> cles(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                switch (forme) {
                case 0:
                    cles[std::size_t(i)] = int32_t(alea() % 50); // many ties
                    break;
                case 1:
                    cles[std::size_t(i)] = n - i; // descending run
                    break;
                case 2:
                    cles[std::size_t(i)] = (i / 100) % 2 ? i : n - i; // alternating runs
                    break;
                default:
                    cles[std::size_t(i)] = int32_t(alea()); // random
                }
            }
            std::vector<uint32_t> numeros(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                numeros[std::size_t(i)] = uint32_t(i);
            std::vector<uint32_t> attendu = numeros;
            std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) { return cles[a] < cles[b]; });
            TCle c{&cles};
            TrierNumerosTimSort(numeros.data(), n, TEvenement<int32_t(uint32_t, uint32_t)>(&c, &TCle::Comparer));
            ASSERT_EQ(numeros, attendu) << "n=" << n << " forme=" << forme;
        }
    }
}

TEST(Hooks, RetirerHookGardeLOrdre) {
    TXi<TRec> t;
    auto* a = new THookCompteur(&t);
    auto* b = new THookCompteur(&t);
    t.AjouterHook(a);
    t.AjouterHook(b);
    t.AjouterHook(a);
    t.RetirerHook(a);
    ASSERT_EQ(t.NombreHooks(), 2);
    EXPECT_EQ(t.Hook(0), a);
    EXPECT_EQ(t.Hook(1), b);
}

TEST(Hooks, HooksRefusantCreation) {
    TXi<TRec> t;
    auto* index = t.CreerIndexComparaison(true, &ComparerCle);
    t.Ajouter(Rec(4));
    EXPECT_EQ(t.HooksRefusantCreation(&t.ContenuVerifie(1)), std::vector<THookXi*>{index});
    const TRec autre = Rec(5);
    EXPECT_TRUE(t.HooksRefusantCreation(&autre).empty());
}

TEST(ObjIntf, RepondSansCompterNiLiberer) {
    TXi<TRec> t;
    void* p = nullptr;
    EXPECT_EQ(t.QueryInterface(IInterface::IID, &p), S_OK);
    EXPECT_EQ(p, static_cast<IInterface*>(&t));
    EXPECT_EQ(t.AddRef(), -1);
    EXPECT_EQ(t.Release(), -1);
    EXPECT_EQ(t.QueryInterface("{00000000-1111-2222-3333-444444444444}"_guid, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
}

} // namespace
