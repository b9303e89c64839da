// Connection counts of a web space per day of a month and per month.

#include "model/queries/Requetes_StatsUtilisateurInternet.h"
#include "model/tables/TableAmb_StatsUtilisateurInternet.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vsm {
namespace {

class RequetesStatsUtilisateurInternet : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    // A record of AEspace connected on ADays of month AMois (1 to 12).
    void Stats(TypeGenreEspace AEspace, uint32_t AUtilisateur, int32_t AMois, std::initializer_list<int> AJours) {
        TypeStatsUtilisateurInternet s;
        FBase.Xi<TXiStatsUtilisateurInternet>().InitialiserArticle(s);
        s.Espace = AEspace;
        s.NumeroUtilisateur = AUtilisateur;
        s.RangUtilisateur = ++FRang;
        uint32_t jours = 0;
        for (int j : AJours)
            jours |= 1u << j;
        s.Connexion.SetValeur(AMois - 1, jours);
        FBase.Xi<TXiStatsUtilisateurInternet>().Creer(s);
    }
    TRequetesStatsUtilisateurInternet& R() { return FBase.Requetes<TRequetesStatsUtilisateurInternet>(); }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
    uint32_t FRang = 0;
};

TEST_F(RequetesStatsUtilisateurInternet, ASpaceWithoutRecordsCountsNothingAndDividesByNothing) {
    for (const auto& [premier, second] : R().ConnexionsParMois(Espace_Eleve, true)) {
        EXPECT_EQ(premier, 0);
        EXPECT_EQ(second, 0);
    }
    for (int32_t n : R().ConnexionsParJour(Espace_Eleve, 3))
        EXPECT_EQ(n, 0);
}

TEST_F(RequetesStatsUtilisateurInternet, CountsTheRecordsOfTheSpaceOnly) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("MARTIN"));
    const uint32_t prof = FArticles.Professeur(QStringLiteral("DUPONT"));
    Stats(Espace_Eleve, eleve, 3, {1, 2, 31});
    Stats(Espace_Eleve, eleve, 3, {2, 4, 5, 6, 7});
    Stats(Espace_Professeur, prof, 3, {2, 9});

    const auto jours = R().ConnexionsParJour(Espace_Eleve, 3);
    EXPECT_EQ(jours[0], 1);
    EXPECT_EQ(jours[1], 2);
    EXPECT_EQ(jours[2], 0);
    EXPECT_EQ(jours[30], 1);
    EXPECT_EQ(jours[8], 0); // the teacher's day
    // Months go round: 15 is March again; 0 names no month.
    EXPECT_EQ(R().ConnexionsParJour(Espace_Eleve, 15), jours);
    EXPECT_EQ(R().ConnexionsParJour(Espace_Eleve, 0)[1], 0);

    // 3 days and 5 days in March: 8 days, 2 users, 4 days each.
    const auto total = R().ConnexionsParMois(Espace_Eleve, true);
    EXPECT_EQ(total[2], std::make_pair(8, 4));
    EXPECT_EQ(R().ConnexionsParMois(Espace_Eleve, false)[2], std::make_pair(2, 4));
    EXPECT_EQ(total[3], std::make_pair(0, 0));
    EXPECT_EQ(R().ConnexionsParMois(Espace_Professeur, true)[2], std::make_pair(2, 2));
}

} // namespace
} // namespace vsm
