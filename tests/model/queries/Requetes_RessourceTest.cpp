// Resources and what goes with them: occurrences, the resources related to a
// class, a class part, a group or a room, preferred calendars of groups, and
// the transcripts that print appreciations.

#include "model/queries/Requetes_Ressource.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;
using G = TypeGenreRessource;
using Paires = std::vector<std::pair<G, uint32_t>>;

Paires P(const TypeListeGenreRessourceEtNumero& AListe) {
    Paires p;
    for (int32_t i = 0; i < AListe.Count(); ++i)
        p.emplace_back(AListe[i].Genre, AListe[i].Numero);
    return p;
}

class RequetesRessource : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    TRequetesRessource& R() { return FBase.Requetes<TRequetesRessource>(); }
    Paires Liees(G AGenre, uint32_t ANumero, bool AFamille, bool AGroupes, bool AParents, bool AComposantes) {
        TypeListeGenreRessourceEtNumero l;
        l.Append(TypeGenreRessourceEtNumero{G::Salle, 999}); // must not survive
        R().GetRessourcesLiees(AGenre, ANumero, l, AFamille, AGroupes, AParents, AComposantes);
        return P(l);
    }
};

TEST_F(RequetesRessource, OccurrencesEtRessourcesMultiples) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t profDouble = Professeur("Durand", 2);
    const uint32_t salle = Salle("B12");
    const uint32_t gymnase = Salle("Gymnase", 3);
    const uint32_t classe = Classe("6A");
    struct Cas {
        G Genre;
        uint32_t Numero;
        int32_t Occurences;
        bool Multiple;
    } cas[] = {
        {G::Professeur, prof, 1, false}, {G::Professeur, profDouble, 2, true}, {G::Salle, salle, 1, false},
        {G::Salle, gymnase, 3, true},    {G::Classe, classe, 1, false},        {G::Classe, 0, 0, false},
        {G::Salle, 4242, 0, false},      {G::Groupe, 4242, 0, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(R().GetNombreDOccurences(c.Genre, c.Numero), c.Occurences) << int(c.Genre) << " " << c.Numero;
        EXPECT_EQ(R().EstRessourceMultiple(c.Genre, c.Numero), c.Multiple) << int(c.Genre) << " " << c.Numero;
    }
}

TEST_F(RequetesRessource, ClasseAvecSesPartiesEtSesGroupes) {
    const uint32_t classe = Classe("6A");
    const uint32_t autre = Classe("6B");
    const uint32_t p1 = Partie(classe, "6A1");
    const uint32_t p2 = Partie(classe, "6A2");
    const uint32_t gClasse = Groupe("6A latin");
    Composante(gClasse, G::Classe, classe);
    const uint32_t gPartie = Groupe("6A1 chorale");
    Composante(gPartie, G::PartieDivision, p1);
    const uint32_t gAutre = Groupe("6B latin");
    Composante(gAutre, G::Classe, autre);

    TypeEnsemblesRessources e;
    e[size_t(G::Salle)].Add(7); // must not survive
    R().GetRessourcesParGenre(G::Classe, classe, e);
    EXPECT_EQ(V(e[size_t(G::Classe)].GetItems()), (std::vector<uint32_t>{classe}));
    EXPECT_EQ(V(e[size_t(G::PartieDivision)].GetItems()), (std::vector<uint32_t>{p1, p2}));
    EXPECT_EQ(V(e[size_t(G::Groupe)].GetItems()), (std::vector<uint32_t>{gClasse, gPartie}));
    EXPECT_TRUE(e[size_t(G::Salle)].IsEmpty());

    // A class part: its groups, then its class, itself and the class parts linked to it.
    LierParties(p1, p2);
    EXPECT_EQ(Liees(G::PartieDivision, p1, false, true, true, true),
              (Paires{{G::Groupe, gPartie}, {G::Classe, classe}, {G::PartieDivision, p1}, {G::PartieDivision, p2}}));
    EXPECT_EQ(Liees(G::PartieDivision, p1, false, false, false, false), (Paires{{G::PartieDivision, p1}}));
    // A group with its components, and what goes with each of them.
    EXPECT_EQ(Liees(G::Groupe, gPartie, false, false, false, true),
              (Paires{{G::Groupe, gPartie}, {G::PartieDivision, p1}}));
    TGenreRessourceEtNumeroDynArray etendues;
    R().GetRessourcesLieesEtendues(G::Groupe, gPartie, etendues, false, false, false, true);
    Paires ep;
    for (const auto& r : etendues)
        ep.emplace_back(r.Genre, r.Numero);
    EXPECT_EQ(ep,
              (Paires{{G::Groupe, gPartie}, {G::Classe, classe}, {G::PartieDivision, p1}, {G::PartieDivision, p2}}));

    EXPECT_TRUE(R().EstRessourceEnglobante(G::PartieDivision, p1, p2));
    EXPECT_FALSE(R().EstRessourceEnglobante(G::PartieDivision, p2, p1));
    EXPECT_FALSE(R().EstRessourceEnglobante(G::Classe, classe, classe));
}

TEST_F(RequetesRessource, SallesEtGroupesDeSalles) {
    const uint32_t seule = Salle("Seule");
    const uint32_t labo = Salle("Labos", 2);
    const uint32_t l1 = Salle("Labo 1");
    const uint32_t l2 = Salle("Labo 2");
    DansGroupeDeSalles(labo, l1);
    DansGroupeDeSalles(labo, l2);
    struct Cas {
        uint32_t Salle;
        bool Famille, Parents, Composantes;
        Paires Attendu;
    } cas[] = {
        {seule, true, true, true, {{G::Salle, seule}}},
        {l1, true, false, false, {{G::Salle, labo}, {G::Salle, l1}, {G::Salle, l2}}},
        {l1, false, true, true, {{G::Salle, labo}, {G::Salle, l1}, {G::Salle, l2}}},
        {l1, false, true, false, {{G::Salle, labo}, {G::Salle, l1}}},
        {l1, false, false, true, {{G::Salle, l1}}},
        {labo, false, false, true, {{G::Salle, labo}, {G::Salle, l1}, {G::Salle, l2}}},
        {labo, false, false, false, {{G::Salle, labo}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Liees(G::Salle, c.Salle, c.Famille, false, c.Parents, c.Composantes), c.Attendu)
            << c.Salle << c.Famille << c.Parents << c.Composantes;
    EXPECT_TRUE(R().EstRessourceEnglobante(G::Salle, labo, l1));
    EXPECT_FALSE(R().EstRessourceEnglobante(G::Salle, l1, labo));
    // A room outside any group has no group, whatever 0 may look like.
    EXPECT_FALSE(R().EstRessourceEnglobante(G::Salle, 0, seule));
}

TEST_F(RequetesRessource, CalendriersPreferentiels) {
    const uint32_t cal1 = Calendrier("Semestres");
    const uint32_t cal2 = Calendrier("Trimestres");
    const uint32_t a = Classe("6A", cal1);
    const uint32_t b = Classe("6B", cal2);
    const uint32_t c = Classe("6C", cal1);
    const uint32_t pa = Partie(a, "6A1");
    const uint32_t gAB = Groupe("AB");
    Composante(gAB, G::Classe, a);
    Composante(gAB, G::Classe, b);
    const uint32_t gAC = Groupe("AC");
    Composante(gAC, G::Classe, c);
    Composante(gAC, G::PartieDivision, pa);

    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Classe, a), cal1);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::PartieDivision, pa), cal1);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Groupe, gAC), cal1);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Groupe, gAB), 0u);
    // Split components give no calendar, even when one has the majority.
    const uint32_t gABC = Groupe("ABC");
    Composante(gABC, G::Classe, a);
    Composante(gABC, G::Classe, b);
    Composante(gABC, G::Classe, c);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Groupe, gABC), 0u);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Professeur, Professeur("Martin")), 0u);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Classe, 4242), 0u);

    bool plusieurs = false;
    const TGenreRessourceEtNumeroDynArray abc{{G::Classe, a}, {G::Classe, b}, {G::Classe, c}};
    EXPECT_EQ(R().GetCalendrierMajoritaire(abc, plusieurs), cal1);
    EXPECT_TRUE(plusieurs);
    const TGenreRessourceEtNumeroDynArray ab{{G::Classe, a}, {G::Classe, b}};
    EXPECT_EQ(R().GetCalendrierMajoritaire(ab, plusieurs), 0u);
    EXPECT_TRUE(plusieurs);
    const TGenreRessourceEtNumeroDynArray ac{{G::Classe, a}, {G::Classe, c}, {G::Professeur, 1}};
    EXPECT_EQ(R().GetCalendrierMajoritaire(ac, plusieurs), cal1);
    EXPECT_FALSE(plusieurs);

    // Groups made of each other end the walk instead of looping.
    const uint32_t g1 = Groupe("G1");
    const uint32_t g2 = Groupe("G2");
    Composante(g1, G::Groupe, g2);
    Composante(g2, G::Groupe, g1);
    Composante(g2, G::Classe, a);
    EXPECT_EQ(R().GetCalendrierPreferentiel(G::Groupe, g1), cal1);
}

TEST_F(RequetesRessource, AppreciationsSurReleve) {
    const uint32_t a = Classe("6A");
    const uint32_t b = Classe("6B");
    auto& maquettes = FBase.Xi<TXiMaquetteReleve>();
    TypeMaquetteReleve m;
    maquettes.InitialiserArticle(m);
    m.Libelle = QStringLiteral("Avec appréciations");
    m.AfficherAppreciations = true;
    const uint32_t avec = maquettes.Creer(m);
    TypeClasse cb;
    FBase.Xi<TXiClasse>().LireArticle(b, cb);
    cb.NumeroMaquetteReleve = avec;
    FBase.Xi<TXiClasse>().Modifier(b, cb);

    EXPECT_FALSE(R().AvecAppreciationsSurReleve(G::Classe, TCardinalDynArray{a}, 0, 1e6));
    EXPECT_TRUE(R().AvecAppreciationsSurReleve(G::Classe, TCardinalDynArray{a, b}, 0, 1e6));
    EXPECT_FALSE(R().AvecAppreciationsSurReleve(G::Professeur, TCardinalDynArray{a, b}, 0, 1e6));
    EXPECT_FALSE(R().AvecAppreciationsSurReleve(G::Classe, TCardinalDynArray{4242}, 0, 1e6));
}

} // namespace
} // namespace vsm
