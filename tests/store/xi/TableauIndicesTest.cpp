#include "store/xi/TableauIndices.h"
#include "core/meta/BinaryFormatter.h"
#include "store/xi/BaseXi.h"
#include "store/xi/MajGlobalesTablesXi.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vsm;

namespace {

std::unique_ptr<TTableauIndices> Tableau(std::initializer_list<uint32_t> AValeurs, int32_t APas = 16) {
    auto t = std::make_unique<TTableauIndices>(APas, false);
    for (const uint32_t v : AValeurs)
        t->Ajouter(v);
    return t;
}

std::unique_ptr<TTableauIndices> EnFin(std::initializer_list<uint32_t> AValeurs) {
    auto t = std::make_unique<TTableauIndices>(16, false);
    for (const uint32_t v : AValeurs)
        t->AjouterEnFin(v);
    return t;
}

using V = std::vector<uint32_t>;

TEST(TableauIndices, AjoutsEtRecherches) {
    auto t = Tableau({5, 1, 3});
    EXPECT_EQ(t->VersTableau(), (V{1, 3, 5}));
    EXPECT_FALSE(t->Ajouter(3));
    EXPECT_EQ(t->Nombre(), 3);
    t->Ajouter(4294967295u);
    EXPECT_EQ(t->VersTableau(), (V{1, 3, 5, 4294967295u})) << "compared unsigned";

    struct TCas {
        uint32_t Valeur;
        bool Trouve;
        int32_t Position;
    } const cas[] = {{0, false, 1}, {1, true, 1}, {4, false, 3}, {5, true, 3}, {6, false, 4}, {4294967295u, true, 4}};
    for (const auto& c : cas) {
        int32_t position = -1;
        EXPECT_EQ(t->Trouver(c.Valeur, position), c.Trouve) << c.Valeur;
        EXPECT_EQ(position, c.Position) << c.Valeur;
    }
    EXPECT_EQ(t->PositionDe(4294967295u), 4);
    t->Retirer(4294967295u);
    EXPECT_EQ(t->PositionDe(100), t->Nombre() + 1);

    TTableauIndices vide(16, false);
    int32_t position = 0;
    EXPECT_FALSE(vide.Trouver(7, position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(vide.ChercherSequentiel(7, position));
    EXPECT_THROW(vide.GetElement0(0), ERangeError);
}

TEST(TableauIndices, LaCapaciteSuitLePas) {
    TTableauIndices t(16, false);
    for (uint32_t v = 1; v <= 16; ++v)
        t.Ajouter(v);
    EXPECT_EQ(t.Capacite(), 16);
    t.Ajouter(17);
    EXPECT_EQ(t.Capacite(), 32);
    EXPECT_TRUE(t.Retirer(9));
    EXPECT_EQ(t.Nombre(), 16);
    EXPECT_EQ(t.Capacite(), 16);
    EXPECT_FALSE(t.Retirer(9));
    t.Vider();
    EXPECT_EQ(t.Capacite(), 0);
    EXPECT_EQ(t.Increment(), 16);

    TTableauIndices sansPas(0, false); // grows all the same
    sansPas.Ajouter(1);
    EXPECT_EQ(sansPas.Nombre(), 1);
}

TEST(TableauIndices, OperationsEnsemblistes) {
    auto a = Tableau({1, 3, 5});
    auto b = Tableau({2, 3, 6});
    EXPECT_TRUE(a->ContientUnDe(*b));
    EXPECT_FALSE(a->ContientUnDe(*Tableau({2, 4, 6})));
    EXPECT_EQ(a->Intersection(*b)->VersTableau(), (V{3}));
    EXPECT_EQ(a->Intersection(*b)->Increment(), b->Increment());

    auto union_ = Tableau({1, 3, 5});
    union_->Fusionner(*b);
    EXPECT_EQ(union_->VersTableau(), (V{1, 2, 3, 5, 6}));
    auto vide = Tableau({});
    vide->Fusionner(*b);
    EXPECT_EQ(vide->VersTableau(), (V{2, 3, 6}));
    auto haut = Tableau({10, 20});
    haut->Fusionner(*Tableau({1, 15, 30, 40}));
    EXPECT_EQ(haut->VersTableau(), (V{1, 10, 15, 20, 30, 40}));

    union_->RetirerValeurs(*Tableau({2, 6, 7}));
    EXPECT_EQ(union_->VersTableau(), (V{1, 3, 5}));

    auto suite = EnFin({5, 3, 5, 1});
    suite->SupprimerDoublons();
    EXPECT_EQ(suite->VersTableau(), (V{5, 3, 1}));
    suite->Concatener(*Tableau({9}));
    EXPECT_EQ(suite->VersTableau(), (V{5, 3, 1, 9}));
    int32_t position = 0;
    EXPECT_TRUE(suite->ChercherSequentiel(1, position));
    EXPECT_EQ(position, 3);

    TTableauIndices copie(4, false);
    copie.Assigner(*suite);
    EXPECT_EQ(copie.VersTableau(), suite->VersTableau());
    EXPECT_EQ(copie.Capacite(), suite->Capacite());
    EXPECT_EQ(copie.Increment(), 4);

    V lus;
    for (const uint32_t v : copie)
        lus.push_back(v);
    EXPECT_EQ(lus, suite->VersTableau());
}

QByteArray Ecrire(TTableauIndices& ATableau) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    ATableau.Serialiser(f.get(), &TFSComplet);
    return flux.Octets();
}

void Lire(const QByteArray& AOctets, TTableauIndices& ATableau) {
    TFluxMemoire flux(AOctets);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    ATableau.Deserialiser(f.get(), &TFSComplet);
}

QByteArray Octets(std::initializer_list<int> AOctets) {
    QByteArray r;
    for (const int o : AOctets)
        r.append(char(o));
    return r;
}

TEST(TableauIndices, FormeSurLeFil) {
    auto t = Tableau({2, 258});
    EXPECT_EQ(Ecrire(*t), Octets({2, 0, 0, 0, 2, 0, 0, 0, 2, 1, 0, 0}));

    TTableauIndices dix_sept(16, false), seize(16, false);
    for (uint32_t v = 1; v <= 17; ++v)
        dix_sept.Ajouter(v);
    TTableauIndices lu(0, false);
    Lire(Ecrire(dix_sept), lu);
    EXPECT_EQ(lu.VersTableau(), dix_sept.VersTableau());
    EXPECT_EQ(lu.Capacite(), 32);
    EXPECT_EQ(lu.Increment(), 16) << "a step of 0 becomes 16";
    for (uint32_t v = 1; v <= 16; ++v)
        seize.Ajouter(v);
    Lire(Ecrire(seize), lu);
    EXPECT_EQ(lu.Capacite(), 16);
}

TEST(TableauIndices, LectureRendToujoursUnEnsemble) {
    // Values out of order or repeated in the stream: the array read back is a
    // set, so that its searches and merges hold.
    TTableauIndices lu(16, false);
    Lire(Octets({4, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0}), lu);
    EXPECT_EQ(lu.VersTableau(), (V{1, 3, 5}));
    int32_t position = 0;
    EXPECT_TRUE(lu.Trouver(5, position));
    EXPECT_FALSE(lu.Ajouter(3));

    struct TCas {
        const char* Nom;
        QByteArray Octets;
    } const invalides[] = {
        {"nombre négatif", Octets({0xFF, 0xFF, 0xFF, 0xFF})},
        {"nombre au-delà du flux", Octets({0x00, 0x00, 0x00, 0x40, 1, 0, 0, 0})},
        {"valeurs manquantes", Octets({3, 0, 0, 0, 1, 0, 0, 0})},
    };
    for (const auto& c : invalides) {
        TTableauIndices t(16, false);
        EXPECT_THROW(Lire(c.Octets, t), EReadError) << c.Nom;
    }
}

TEST(ListeTrieeDateEtNumero, OrdreChronologiqueOuInverse) {
    for (const bool chronologique : {true, false}) {
        TListeTrieeDateEtNumero liste(chronologique);
        uint32_t numero = 1;
        for (const double d : {45000.0, 44000.0, 46000.0, 44500.0, 44000.0, 43000.0})
            liste.Add(d, numero++);
        liste.Sort();
        std::vector<double> dates;
        for (const auto& e : liste)
            dates.push_back(e.LaDate);
        EXPECT_TRUE(chronologique ? std::is_sorted(dates.begin(), dates.end())
                                  : std::is_sorted(dates.rbegin(), dates.rend()))
            << chronologique;
    }
    // A date that compares with nothing leaves the order unfixed but loses nothing.
    TListeTrieeDateEtNumero liste(true);
    for (uint32_t n = 1; n <= 40; ++n)
        liste.Add(n % 7 == 0 ? NAN : double(100 - n), n);
    liste.Sort();
    std::vector<uint32_t> numeros;
    for (const auto& e : liste)
        numeros.push_back(e.LeNumero);
    std::sort(numeros.begin(), numeros.end());
    ASSERT_EQ(numeros.size(), 40u);
    for (uint32_t n = 1; n <= 40; ++n)
        EXPECT_EQ(numeros[n - 1], n);
}

class TBaseVide : public TBaseXi {
public:
    TBaseVide() : TBaseXi(0) {}
    void CreerTables() override {}
};

class TMajGlobalesTest : public TMajGlobalesTablesXi {
public:
    TBaseVide* Bases[4] = {};
    TBaseVide* Principale = nullptr;
    TBaseVide* Deuxieme = nullptr;

protected:
    void DeclarerGlobales() override {
        DeclarerTableau(Bases);
        DeclarerVariable(0, &Principale);
        DeclarerVariable(2, &Deuxieme);
    }
};

TEST(MajGlobalesTablesXi, MiseAJourParNumeroDeBase) {
    TBaseVide b0, b2;
    TMajGlobalesTest maj;
    maj.MettreAJour(0, &b0);
    maj.MettreAJour(2, &b2);
    EXPECT_EQ(maj.NombreGlobales(), 3);
    EXPECT_EQ(maj.Bases[0], &b0);
    EXPECT_EQ(maj.Bases[2], &b2);
    EXPECT_EQ(maj.Principale, &b0);
    EXPECT_EQ(maj.Deuxieme, &b2);
    maj.MettreAJour(2, nullptr);
    EXPECT_EQ(maj.Bases[2], nullptr);
    EXPECT_EQ(maj.Deuxieme, nullptr);
    EXPECT_EQ(maj.Bases[0], &b0);
    EXPECT_EQ(maj.Principale, &b0);
    maj.MettreAJour(7, &b2); // beyond the table: nothing
    EXPECT_EQ(maj.NombreGlobales(), 3);
}

TEST(OutilsBaseXi, GenresEtParcours) {
    struct {
        TypeGenreRessource Genre;
        TypeGenreArticleDispo Attendu;
    } const cas[] = {{TypeGenreRessource::Professeur, GA_Professeur},
                     {TypeGenreRessource::Groupe, GA_Professeur},
                     {TypeGenreRessource::Classe, GA_Classe},
                     {TypeGenreRessource::PartieDivision, GA_Professeur},
                     {TypeGenreRessource::Salle, GA_Salle}};
    for (const auto& c : cas)
        EXPECT_EQ(GenreArticleDispoDeGenreRessource(c.Genre), c.Attendu);

    EXPECT_TRUE(ParcoursArreterAuPremier(nullptr, nullptr));
    int32_t compte = 0;
    EXPECT_FALSE(ParcoursCompter(nullptr, &compte));
    EXPECT_FALSE(ParcoursCompter(nullptr, &compte));
    EXPECT_EQ(compte, 2);
    int x = 3, y = 4;
    TypeDelegationParcours delegation{[](void* A, void* B) { return *static_cast<int*>(A) < *static_cast<int*>(B); },
                                      &x, &y};
    EXPECT_TRUE(ParcoursDeleguer(nullptr, &delegation));
}

} // namespace
