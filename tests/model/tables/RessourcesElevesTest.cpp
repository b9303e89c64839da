// Student memberships of classes, groups and class parts over dated spans:
// the closed-span overlap, the open end, the lookups by student and by
// resource and their orders, the keys and references the store enforces.

#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using G = TypeGenreRessource;
TDateTime J(int32_t AMois, int32_t AJour) { return EncodeDate(AMois >= 9 ? 2024 : 2025, AMois, AJour); }
constexpr TDateTime Ouverte = TXiRelationRessourceEleve::cDateFinOuverte;

class RessourcesEleves : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    RessourcesEleves() {
        FClasseA = FArticles.Classe(QStringLiteral("2A"));
        FClasseB = FArticles.Classe(QStringLiteral("2B"));
        FGroupe = Groupe(QStringLiteral("Latin"));
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
    }
    TXiRelationRessourceEleve& Table() { return FBase.Xi<TXiRelationRessourceEleve>(); }
    uint32_t Groupe(const QString& ANom) {
        auto& t = FBase.Xi<TXiGroupe>();
        TypeGroupe g;
        t.InitialiserArticle(g);
        g.NomTEV = ANom;
        g.NomKORVANE = ANom;
        return t.Creer(g);
    }
    uint32_t Relation(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        Table().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Table().Creer(r);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FClasseA = 0, FClasseB = 0, FGroupe = 0, FMartin = 0, FDurand = 0;
};

TEST_F(RessourcesEleves, UneNouvelleRelationEstUneClasseSansFin) {
    TypeRelationRessourceEleve r;
    r.DateDebut = 12;
    r.GenreRessource = G::Groupe;
    Table().InitialiserArticle(r);
    EXPECT_EQ(r.GenreRessource, G::Classe);
    EXPECT_EQ(r.DateDebut, 0.0);
    EXPECT_EQ(r.DateFin, Ouverte);
    EXPECT_TRUE(TXiRelationRessourceEleve::EstDateFinOuverte(r.DateFin));
    // The open end is a real date: the day after it is no earlier than it.
    EXPECT_LE(Ouverte, MaxDateTime);
    EXPECT_FALSE(TXiRelationRessourceEleve::EstDateFinOuverte(J(6, 30)));
    // What older bases hold there (2^63) is open too.
    EXPECT_TRUE(TXiRelationRessourceEleve::EstDateFinOuverte(9223372036854775808.0));

    r.NumeroEleve = FMartin;
    r.NumeroRessource = FClasseA;
    r.DateDebut = J(9, 2);
    const uint32_t n = Table().Creer(r);
    const std::tuple<TDateTime, TDateTime, bool> cas[] = {
        {J(9, 2), J(9, 2), true}, {J(1, 1), Ouverte, true}, {0, J(9, 1), false}, {J(6, 1), J(6, 30), true}};
    for (const auto& [debut, fin, trouve] : cas)
        EXPECT_EQ(Vecteur(Table().GetRelationsEleveDeGenreSurPeriode(FMartin, G::Classe, debut, fin)),
                  trouve ? std::vector<uint32_t>{n} : std::vector<uint32_t>{})
            << debut << " " << fin;
}

TEST_F(RessourcesEleves, LesBornesDeLaPeriodeSontIncluses) {
    // Martin is in 2A from 1 October to 31 January.
    const uint32_t n = Relation(FMartin, G::Classe, FClasseA, J(10, 1), J(1, 31));
    const std::tuple<const char*, TDateTime, TDateTime, bool> cas[] = {
        {"finit le premier jour", J(1, 31), J(2, 28), true},
        {"commence le dernier jour", J(9, 1), J(10, 1), true},
        {"commence le lendemain", J(2, 1), J(3, 1), false},
        {"finit la veille", J(9, 1), J(9, 30), false},
        {"englobe", J(9, 1), J(6, 30), true},
        {"inclus", J(11, 1), J(11, 2), true}};
    for (const auto& [quoi, debut, fin, attendu] : cas) {
        EXPECT_EQ(Table().EleveAUneClasseSurPeriode(FMartin, debut, fin), attendu) << quoi;
        EXPECT_EQ(Vecteur(Table().GetRessourcesEleveSurPeriode(FMartin, G::Classe, debut, fin)),
                  attendu ? std::vector<uint32_t>{FClasseA} : std::vector<uint32_t>{})
            << quoi;
        EXPECT_EQ(Vecteur(Table().GetElevesDeRessourceSurPeriode(FClasseA, G::Classe, debut, fin)),
                  attendu ? std::vector<uint32_t>{FMartin} : std::vector<uint32_t>{})
            << quoi;
        EXPECT_EQ(Vecteur(Table().GetNumerosRelationsRessourceEleveSurPeriode(G::Classe, FClasseA, FMartin, debut, fin)),
                  attendu ? std::vector<uint32_t>{n} : std::vector<uint32_t>{})
            << quoi;
    }
}

TEST_F(RessourcesEleves, UnChangementDeClasseEnCoursDAnnee) {
    // Martin leaves 2A for 2B on 1 January, and returns to 2A in April; Durand
    // stays in 2A; Martin is in the Latin group all year.
    const uint32_t a1 = Relation(FMartin, G::Classe, FClasseA, J(9, 2), J(12, 31));
    const uint32_t b = Relation(FMartin, G::Classe, FClasseB, J(1, 1), J(3, 31));
    const uint32_t a2 = Relation(FMartin, G::Classe, FClasseA, J(4, 1), Ouverte);
    const uint32_t d = Relation(FDurand, G::Classe, FClasseA, J(9, 2), Ouverte);
    const uint32_t latin = Relation(FMartin, G::Groupe, FGroupe, J(9, 2), Ouverte);

    // Each student once, however often they came.
    EXPECT_EQ(Vecteur(Table().GetElevesDeRessource(FClasseA, G::Classe)), (std::vector<uint32_t>{FMartin, FDurand}));
    EXPECT_EQ(Vecteur(Table().GetElevesDeRessourceSurPeriode(FClasseA, G::Classe, J(2, 1), J(2, 28))),
              std::vector<uint32_t>{FDurand});
    EXPECT_EQ(Vecteur(Table().GetRessourcesEleveSurPeriode(FMartin, G::Classe, J(12, 1), J(1, 31))),
              (std::vector<uint32_t>{FClasseA, FClasseB}));
    EXPECT_EQ(Vecteur(Table().GetRessourcesEleveSurPeriode(FMartin, G::Groupe, J(12, 1), J(1, 31))),
              std::vector<uint32_t>{FGroupe});

    // Orders of the indexes.
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsDeRessource(FClasseA, G::Classe)),
              (std::vector<uint32_t>{a1, a2, d}));
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsDeEleve(FMartin)), (std::vector<uint32_t>{latin, a1, b, a2}));
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsEleveRessource(FMartin, G::Classe, FClasseA)),
              (std::vector<uint32_t>{a1, a2}));
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsEleveDeGenre(G::Classe, FMartin)),
              (std::vector<uint32_t>{a1, b, a2}));
    EXPECT_EQ(Table().GetPremiereRelationEleveDeGenre(G::Classe, FMartin), a1);
    EXPECT_EQ(Table().GetPremiereRelationEleveDeGenre(G::PartieDivision, FMartin), 0u);
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsEleveDeGenreSurPeriode(FMartin, G::Classe, J(12, 1), J(4, 1))),
              (std::vector<uint32_t>{a1, b, a2}));
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsDeGenreSurPeriode(G::Classe, J(2, 1), J(2, 1))),
              (std::vector<uint32_t>{d, b}));
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsDeRessourceSurPeriode(G::Classe, FClasseA, J(12, 31), J(4, 1))),
              (std::vector<uint32_t>{a1, a2, d}));
    EXPECT_EQ(Table().GetNumeroRelation(G::Classe, FClasseB, FMartin, J(3, 31)), b);
    EXPECT_EQ(Table().GetNumeroRelation(G::Classe, FClasseB, FMartin, J(3, 30)), 0u);
}

TEST_F(RessourcesEleves, UnGroupeNeDonnePasDeClasse) {
    Relation(FMartin, G::Groupe, FGroupe, J(9, 2), Ouverte);
    EXPECT_FALSE(Table().EleveAUneClasseSurPeriode(FMartin, J(9, 2), J(6, 30)));
    Relation(FMartin, G::Classe, FClasseA, J(9, 2), Ouverte);
    EXPECT_TRUE(Table().EleveAUneClasseSurPeriode(FMartin, J(9, 2), J(6, 30)));
}

TEST_F(RessourcesEleves, RelationsIncoherentes) {
    const uint32_t inverse = Relation(FMartin, G::Classe, FClasseA, J(3, 1), J(2, 1));
    Relation(FDurand, G::Classe, FClasseA, J(3, 1), J(3, 1));
    Relation(FMartin, G::Groupe, FGroupe, J(3, 1), J(2, 1));
    EXPECT_EQ(Vecteur(Table().GetRelationsIncoherentes(G::Classe)), std::vector<uint32_t>{inverse});
    EXPECT_TRUE(Table().GetRelationsIncoherentes(G::PartieDivision).empty());
}

TEST_F(RessourcesEleves, ClesEtReferences) {
    Relation(FMartin, G::Classe, FClasseA, J(9, 2), J(12, 31));
    EXPECT_THROW(Relation(FMartin, G::Classe, FClasseA, J(10, 1), J(12, 31)), EExceptionCreationImpossible);
    EXPECT_NE(Relation(FMartin, G::Classe, FClasseA, J(1, 1), Ouverte), 0u);
    const std::tuple<const char*, uint32_t, G, uint32_t> invalides[] = {
        {"sans élève", 0, G::Classe, FClasseB},
        {"élève absent", 99, G::Classe, FClasseB},
        {"sans classe", FMartin, G::Classe, 0},
        {"classe absente", FMartin, G::Classe, 99},
        // The number of a class is not a group.
        {"groupe absent", FMartin, G::Groupe, FGroupe + 50}};
    for (const auto& [quoi, eleve, genre, ressource] : invalides)
        EXPECT_THROW(Relation(eleve, genre, ressource, J(9, 2), Ouverte), EExceptionReferencementInvalide) << quoi;
    // A class a student belongs to stays.
    EXPECT_THROW(FBase.Xi<TXiClasse>().Supprimer(FClasseA), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
