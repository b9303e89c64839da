#include "core/containers/Stockage.h"
#include "core/containers/AllocateurObjets.h"
#include "core/containers/SectionCritiqueDifferee.h"
#include "core/containers/StockageDonnees.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace vsm;

namespace {

int gDetruits = 0;

class TObjetTest : public TObjetInterfacable {
public:
    TObjetTest() : TObjetInterfacable(true) {}
    ~TObjetTest() override { ++gDetruits; }
};

} // namespace

TEST(StockageParThread, OneDataObjectPerThread) {
    TStockageInterfacesParThread stockage(nullptr);
    TDonneesThread* principal = &stockage.GetDonnees();
    EXPECT_EQ(&stockage.GetDonnees(), principal);
    TDonneesThread* autre = nullptr;
    std::thread t([&] { autre = &stockage.GetDonnees(); });
    t.join();
    EXPECT_NE(autre, principal);
    EXPECT_EQ(stockage.NombreThreads(), 2);
    stockage.Nettoyer();
    EXPECT_EQ(stockage.NombreThreads(), 1) << "the ended thread's entry is collected";
    EXPECT_EQ(&stockage.GetDonnees(), principal);
    EXPECT_THROW(stockage.Donnees<TDonneesObjets>(), EInvalidOperation);
}

TEST(StockageParThread, EndedThreadObjectsMoveToTheCleaner) {
    gDetruits = 0;
    {
        TStockageObjetsParThread stockage(nullptr, true);
        auto& miens = stockage.Donnees<TDonneesObjets>();
        auto* partage = Creer<TObjetTest>();
        miens.Add(partage);
        std::thread t([&] {
            auto& siens = stockage.Donnees<TDonneesObjets>();
            siens.Add(Creer<TObjetTest>());
            siens.Add(partage); // already in the main thread's list: not taken twice
        });
        t.join();
        stockage.Nettoyer();
        EXPECT_EQ(stockage.NombreThreads(), 1);
        EXPECT_EQ(miens.Count(), 2);
        EXPECT_EQ(gDetruits, 0) << "nothing is freed while handed over";
    }
    EXPECT_EQ(gDetruits, 2) << "the owning store frees each object once";
}

TEST(StockageParThread, RunningThreadsKeepTheirObjects) {
    gDetruits = 0;
    std::atomic<bool> pret{false}, fin{false};
    TObjetTest* sien = nullptr;
    std::thread t;
    {
        TStockageObjetsParThread stockage(nullptr, true);
        t = std::thread([&] {
            sien = Creer<TObjetTest>();
            stockage.Donnees<TDonneesObjets>().Add(sien);
            pret = true;
            while (!fin)
                std::this_thread::yield();
        });
        while (!pret)
            std::this_thread::yield();
        stockage.Nettoyer();
        EXPECT_EQ(stockage.NombreThreads(), 1) << "a running thread's entry stays";
    }
    EXPECT_EQ(gDetruits, 0) << "a running thread may still use its objects";
    fin = true;
    t.join();
    sien->Detruire();

    TStockageInterfaces commun(&gDetruits);
    EXPECT_EQ(commun.Proprietaire(), &gDetruits);
    std::thread u(
        [&] { commun.Donnees<TDonneesInterfaces>().Add(IPtr<IInterface>(Creer<TObjetTest>()->Interface())); });
    u.join();
    EXPECT_EQ(commun.Donnees<TDonneesInterfaces>().Count(), 1) << "one list shared by all threads";
}

TEST(Stockage, StacksQueuesAndPages) {
    struct Cas {
        bool filo;
        std::vector<uint32_t> attendu;
    };
    for (const Cas& c : {Cas{true, {3, 2, 1, 0}}, Cas{false, {1, 2, 3, 0}}}) {
        TStockage s(c.filo);
        s.Add(1);
        s.Add(2);
        s.Add(3);
        std::vector<uint32_t> sortis;
        for (int i = 0; i < 4; ++i)
            sortis.push_back(s.Extraire());
        EXPECT_EQ(sortis, c.attendu);
        EXPECT_FALSE(s.Encore());
    }

    TPile p;
    for (uint32_t i = 0; i < 11; ++i)
        p.Add(i);
    EXPECT_EQ(p.NbPages(), 2u);
    p.Extraire();
    EXPECT_EQ(p.NbPages(), 1u);
    p.Vider();
    EXPECT_EQ(p.NbPages(), 0u);
    p.Add(4);
    EXPECT_EQ(p.Len(), 1u);

    TStockage q(false);
    q.Add(&p);
    q.Add(nullptr);
    q.Add(&p);
    EXPECT_EQ(q.Len(), 2u);
    EXPECT_EQ(q.Extraire(), 4u);
}

TEST(Stockage, CurrentBaseSaveAndRestore) {
    DefinirBaseCourante(0);
    EXPECT_EQ(RestaurerBaseCourante(), 0u) << "nothing saved changes nothing";
    EXPECT_EQ(DefinirBaseCourante(2), 2u);
    SauverBaseCourante();
    DefinirBaseCourante(3);
    {
        TSauvegardeBaseCourante sauvegarde;
        DefinirBaseCourante(1);
    }
    EXPECT_EQ(BaseCourante(), 3u);
    EXPECT_EQ(RestaurerBaseCourante(), 2u);
    EXPECT_EQ(BaseCourante(), 2u);
    DefinirBaseCourante(0);
}

TEST(SectionCritiqueDifferee, CreatedOnFirstUseAndRetiredLazily) {
    static SectionCritiqueDifferee section; // zero-filled, no constructor work
    EXPECT_EQ(section.FSection.load(), nullptr);
    int compteur = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 1000; ++k) {
                TVerrouSectionDifferee verrou(section);
                TVerrouSectionDifferee recursif(section);
                ++compteur;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(compteur, 4000);
    EXPECT_NE(section.FSection.load(), nullptr);

    EntrerSectionCritiqueDifferee(section);
    FinaliserSectionCritiqueDifferee(section);
    EXPECT_NE(section.FSection.load(), nullptr) << "still in use";
    SortirSectionCritiqueDifferee(section);
    EXPECT_EQ(section.FSection.load(), nullptr) << "deleted by the leave that finds it unused";
    {
        TVerrouSectionDifferee verrou(section);
        EXPECT_NE(section.FSection.load(), nullptr) << "an entry after that creates it again";
    }
    EXPECT_EQ(section.FSection.load(), nullptr);
}

TEST(AllocateurParBloc, BlocksGrowAndElementsAreRecycled) {
    TAllocateurParBloc a(12, 4);
    std::set<void*> distincts;
    std::vector<int32_t> prochains;
    for (int i = 0; i < 22; ++i) {
        distincts.insert(a.Allouer());
        prochains.push_back(a.NbElementsProchaineAlloc());
    }
    EXPECT_EQ(distincts.size(), 22u);
    EXPECT_EQ(prochains[3], 7) << "4 from the first block";
    EXPECT_EQ(prochains[4], 11) << "then a block of 7";
    EXPECT_EQ(prochains[11], 17) << "then one of 11";
    EXPECT_EQ(a.Count(), 22);

    void* x = *distincts.begin();
    void* y = *std::next(distincts.begin());
    a.LibererElement(x);
    a.LibererElement(y);
    EXPECT_EQ(a.Allouer(), y) << "last released first";
    EXPECT_EQ(a.Allouer(), x);
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.NbElementsProchaineAlloc(), 4) << "after Clear the first size again";

    TAllocateurParBloc b(4, 2);
    EXPECT_EQ(b.ReserverOctets(4), 4u);
    b.Allouer();
    EXPECT_THROW(b.ReserverOctets(4), EInvalidOperation);
}

namespace {
struct TEnregistrement {
    static int Vivants;
    std::string Nom;
    std::vector<int> Valeurs;
    explicit TEnregistrement(std::string ANom) : Nom(std::move(ANom)), Valeurs(100, 7) { ++Vivants; }
    ~TEnregistrement() { --Vivants; }
};
int TEnregistrement::Vivants = 0;
} // namespace

TEST(AllocateurObjets, TypedPoolRunsConstructorsAndDestructors) {
    {
        TAllocateurObjets<TEnregistrement> pool(2);
        std::vector<TEnregistrement*> objets;
        for (int i = 0; i < 10; ++i)
            objets.push_back(pool.AllouerObjet("objet numéro " + std::to_string(i)));
        EXPECT_EQ(TEnregistrement::Vivants, 10);
        EXPECT_EQ(objets[9]->Nom, "objet numéro 9");
        EXPECT_EQ(objets[3]->Valeurs.size(), 100u);
        for (auto* o : objets)
            EXPECT_EQ(reinterpret_cast<uintptr_t>(o) % alignof(TEnregistrement), 0u);
        pool.DetruireObjet(objets[3]);
        EXPECT_EQ(TEnregistrement::Vivants, 9);
        EXPECT_THROW(pool.DetruireObjet(objets[3]), EInvalidOperation) << "a second release is refused";
        EXPECT_EQ(pool.AllouerObjet("recyclé"), objets[3]);
        pool.DetruireTousLesObjets();
        EXPECT_EQ(TEnregistrement::Vivants, 0);
        EXPECT_EQ(pool.Count(), 0);
        pool.AllouerObjet("dernier");
    }
    EXPECT_EQ(TEnregistrement::Vivants, 0) << "the pool destroys the live objects with itself";
}
