// The student verifier: names with blanks, unknown GEP divisions, class
// memberships that overlap (cut, or only the one-day ones removed by the
// patch variant) and leaving dates before the last class exit.

#include "exchange/consistency/VerificateurEleve.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

using Jours = std::pair<TDateTime, TDateTime>;

class Eleves : public ::testing::Test {
protected:
    Eleves() { CreerService<TServiceRelationRessourceEleveAmb>(&b.FProxies, &b.B(), nullptr); }
    TXiEleve& Xi() { return b.B().Xi<TXiEleve>(); }
    TXiRelationRessourceEleve& Relations() { return b.B().Xi<TXiRelationRessourceEleve>(); }
    uint32_t Eleve(const QString& ANom, const QString& APrenom = QStringLiteral("Léa")) {
        const uint32_t eleve = b.FArticles.Eleve(ANom);
        TypeEleve e = *Xi().Contenu(eleve);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = EncodeDate(2011, 5, 4);
        Xi().Modifier(eleve, e);
        return eleve;
    }
    uint32_t Classe(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Relations().Creer(r);
    }
    // The student's class memberships by start date.
    std::vector<Jours> ClassesDe(uint32_t AEleve) {
        std::vector<Jours> jours;
        for (uint32_t n : Relations().GetNumerosRelationsEleveDeGenre(TypeGenreRessource::Classe, AEleve))
            jours.emplace_back(Relations().Contenu(n)->DateDebut, Relations().Contenu(n)->DateFin);
        std::sort(jours.begin(), jours.end());
        return jours;
    }
    template <class C>
    QString Verifier() {
        IPtr<IErreur> erreur;
        TVerificationsUnitaires verifications;
        verifications.push_back(std::make_unique<C>());
        TVerificateurTable::CorrigerUnitaire<TVerificateurEleve>(&b.B(), &Xi(), erreur, std::move(verifications));
        return Texte(erreur.get());
    }

    BaseNotes b;
};

struct CasNom {
    const char* Nom;
    std::vector<const char*> Existants;
    const char* Attendu;
    const char* Constat;
};

class NomsDEleves : public Eleves, public ::testing::WithParamInterface<CasNom> {};

TEST_P(NomsDEleves, SansBlancsEtUnique) {
    const CasNom& c = GetParam();
    for (const char* nom : c.Existants)
        Eleve(QString::fromUtf8(nom), QString::fromUtf8(nom));
    const uint32_t eleve = Eleve(QStringLiteral("LEMAIRE "), QStringLiteral(" LEMAIRE"));

    const QString texte = Verifier<TVerificateurNomPrenomEleveSansTrim>();

    ASSERT_TRUE(Xi().ExisteArticle(eleve));
    EXPECT_EQ(Xi().Contenu(eleve)->Nom, QString::fromUtf8(c.Attendu));
    EXPECT_EQ(Xi().Contenu(eleve)->Prenom, QString::fromUtf8(c.Attendu));
    EXPECT_TRUE(texte.contains(QStringLiteral("élève numéro %1%2").arg(eleve).arg(QString::fromUtf8(c.Constat))))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Correction nom et prénom de l'élève numéro %1").arg(eleve)))
        << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomsDEleves,
    ::testing::Values(CasNom{"NomLibre", {}, "LEMAIRE", " contient des espaces"},
                      CasNom{"NomPris", {"LEMAIRE"}, "LEMAIRE_1", " existe déjà sans espace"},
                      CasNom{"SuffixePris", {"LEMAIRE", "LEMAIRE_1"}, "LEMAIRE_2", " existe déjà sans espace"}),
    [](const ::testing::TestParamInfo<CasNom>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Eleves, DivisionGEPInconnueVidee) {
    const uint32_t eleve = Eleve(QStringLiteral("LEMAIRE"));
    TypeEleve e = *Xi().Contenu(eleve);
    e.NomDivisionGEP = QStringLiteral("3EME C");
    Xi().Modifier(eleve, e);
    const QString texte = Verifier<TVerificateurDivisionGEPDEleve>();
    EXPECT_TRUE(Xi().Contenu(eleve)->NomDivisionGEP.isEmpty());
    EXPECT_TRUE(texte.contains(QStringLiteral("NomDivisionGEP incorrect pour l'élève numéro %1").arg(eleve)))
        << texte.toStdString();
}

struct CasClasses {
    const char* Nom;
    std::vector<Jours> Avant;
    std::vector<Jours> Apres;
};

class ClassesDEleve : public Eleves, public ::testing::WithParamInterface<CasClasses> {};

TEST_P(ClassesDEleve, ChevauchementsDecoupes) {
    const CasClasses& c = GetParam();
    const uint32_t eleve = Eleve(QStringLiteral("LEMAIRE"));
    for (const Jours& j : c.Avant)
        Classe(eleve, j.first == J(1, 1) || j.first == J(6, 30) ? b.FAutreClasse : b.FClasse, j.first, j.second);

    const QString texte = Verifier<TVerificateurClasseDEleve>();

    EXPECT_EQ(ClassesDe(eleve), c.Apres) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("L'élève LEMAIRE Léa est dans plusieurs classes à la même date : ")))
        << texte.toStdString();
    // Cut once, then tested sound.
    EXPECT_EQ(texte.count(QStringLiteral("plusieurs classes")), 1) << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClassesDEleve,
    ::testing::Values(
        CasClasses{"LaPlusLongueRaccourcie", {{J(9, 1), J(6, 30)}, {J(1, 1), J(6, 30)}},
                   {{J(9, 1), J(12, 31)}, {J(1, 1), J(6, 30)}}},
        CasClasses{"LaPlusLongueCoupeeEnDeux", {{J(9, 1), J(6, 30)}, {J(1, 1), J(1, 31)}},
                   {{J(9, 1), J(12, 31)}, {J(1, 1), J(1, 31)}, {J(2, 1), J(6, 30)}}},
        CasClasses{"FinEgaleAuDebutSuivant", {{J(9, 1), J(6, 30)}, {J(6, 30), J(6, 30)}},
                   {{J(9, 1), J(6, 29)}, {J(6, 30), J(6, 30)}}}),
    [](const ::testing::TestParamInfo<CasClasses>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Eleves, ClasseCouverteEntierementDetruite) {
    const uint32_t eleve = Eleve(QStringLiteral("LEMAIRE"));
    Classe(eleve, b.FClasse, J(1, 1), J(1, 31));
    Classe(eleve, b.FAutreClasse, J(1, 1), J(1, 31));
    Verifier<TVerificateurClasseDEleve>();
    EXPECT_EQ(ClassesDe(eleve), (std::vector<Jours>{{J(1, 1), J(1, 31)}}));
}

struct CasPatch {
    const char* Nom;
    std::vector<Jours> Avant;
    std::vector<Jours> Apres;
    const char* Message;
};

class PresenceJournaliere : public Eleves, public ::testing::WithParamInterface<CasPatch> {};

TEST_P(PresenceJournaliere, SeulesLesRelationsDUnJourSupprimees) {
    const CasPatch& c = GetParam();
    const uint32_t eleve = Eleve(QStringLiteral("LEMAIRE"));
    uint32_t classe = b.FClasse;
    for (const Jours& j : c.Avant) {
        Classe(eleve, classe, j.first, j.second);
        classe = classe == b.FClasse ? b.FAutreClasse : b.FClasse;
    }
    IPtr<IErreur> erreur;
    TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(&b.B(), erreur);
    EXPECT_EQ(ClassesDe(eleve), c.Apres);
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Message))) << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PresenceJournaliere,
    ::testing::Values(CasPatch{"UneRelationDUnJour",
                               {{J(9, 1), J(6, 30)}, {J(10, 5), J(10, 5)}},
                               {{J(9, 1), J(6, 30)}},
                               "Suppression de 1 relations."},
                      CasPatch{"AucuneDUnJour",
                               {{J(9, 1), J(6, 30)}, {J(10, 5), J(10, 9)}},
                               {{J(9, 1), J(6, 30)}, {J(10, 5), J(10, 9)}},
                               "Aucune relations ne peut être supprimées."},
                      CasPatch{"ToutesDUnJour",
                               {{J(10, 5), J(10, 5)}, {J(10, 5), J(10, 5)}},
                               {{J(10, 5), J(10, 5)}, {J(10, 5), J(10, 5)}},
                               "Toutes les relations peuvent être supprimées."}),
    [](const ::testing::TestParamInfo<CasPatch>& AInfo) { return std::string(AInfo.param.Nom); });

struct CasSortie {
    const char* Nom;
    TDateTime Sortie;
    bool Signale;
};

class DateDeSortie : public Eleves, public ::testing::WithParamInterface<CasSortie> {};

TEST_P(DateDeSortie, AvantLaFinDeLaDerniereClasse) {
    const CasSortie& c = GetParam();
    const uint32_t eleve = Eleve(QStringLiteral("LEMAIRE"));
    Classe(eleve, b.FClasse, J(9, 1), J(3, 31));
    TypeEleve e = *Xi().Contenu(eleve);
    e.DateSortieEtablissement = c.Sortie;
    Xi().Modifier(eleve, e);
    const QString texte = Verifier<TVerificateurDateSortieEtabDEleve>();
    EXPECT_EQ(texte.contains(QStringLiteral("La date de sortie de l'établissement de l'élève LEMAIRE Léa (") +
                             DateToStr(c.Sortie) +
                             QStringLiteral(") est différente de celle de sortie de la dernière classe de l'élève "
                                            "(31/03/2026).")),
              c.Signale)
        << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, DateDeSortie,
                         ::testing::Values(CasSortie{"EgaleALaFin", J(3, 31), false},
                                           CasSortie{"Apres", J(4, 2), false},
                                           CasSortie{"Avant", J(3, 1), true}),
                         [](const ::testing::TestParamInfo<CasSortie>& AInfo) { return std::string(AInfo.param.Nom); });

} // namespace
