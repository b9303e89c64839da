// Texts of classes, groups, levels, ministry groups, former students and
// situations: lists of names and their separators, the main teachers, the
// council date of official periods only, the orientation-period labels of a
// level, and the name modes of former students.

#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/RequetesVisu_EleveHistorique.h"
#include "model/queries/RequetesVisu_Groupe.h"
#include "model/queries/RequetesVisu_GroupeGEP.h"
#include "model/queries/RequetesVisu_Niveau.h"
#include "model/queries/RequetesVisu_Situation.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_EleveHistorique.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableCP_Entete.h"
#include "platform/rtl/FormatSettings.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

class RequetesVisuClasse : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Classe(const char* ANom, uint32_t ANiveau = 0,
                    TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle) {
        const uint32_t n = FArticles.Classe(QString::fromUtf8(ANom), ANiveau);
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(n, c);
        c.GenreNotation = AGenre;
        FBase.Xi<TXiClasse>().Modifier(n, c);
        return n;
    }
    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t Groupe(const char* ANom) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    TRequetesVisuClasse& C() { return FBase.Requetes<TRequetesVisuClasse>(); }
    TRequetesVisuGroupe& G() { return FBase.Requetes<TRequetesVisuGroupe>(); }
    QString Texte(auto AAppel) {
        QString t = QStringLiteral("reste");
        AAppel(t);
        return t;
    }

    TPorteeFormatSettings FFrancais{TFormatSettings::Francais()};
    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesVisuClasse, ListsOfClassNames) {
    const uint32_t sixieme = Niveau("6EME");
    const uint32_t b = Classe("6B", sixieme), a = Classe("6A", sixieme), sansNom = Classe("", 0);
    const uint32_t trois[] = {sansNom, a, b};
    EXPECT_EQ(Texte([&](QString& t) { C().NomsDesClasses(trois, QStringLiteral(", "), t); }), "6A, 6B");
    EXPECT_EQ(Texte([&](QString& t) { C().NomsDesClassesAbrege(trois, 2, QStringLiteral(", "), t); }), "...");
    EXPECT_EQ(Texte([&](QString& t) { C().NomsDesClassesAbrege(trois, 0, QStringLiteral("/"), t); }), "6A/6B");
    EXPECT_EQ(Texte([&](QString& t) { C().NomsDesClassesDeNiveau(sixieme, t); }), "6A, 6B");
    EXPECT_EQ(Texte([&](QString& t) { C().NomsDesClassesDeNiveau(Niveau("5EME"), t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { C().Nom(999, t); }), "");
}

TEST_F(RequetesVisuClasse, GradingKindLabels) {
    struct Cas {
        TypeGenreNotation Genre;
        const char* Libelle;
        const char* Periodes;
    };
    const Cas cas[] = {
        {TypeGenreNotation::Aucun, "Indéterminée", "Continue"},
        {TypeGenreNotation::Trimestrielle, "Trimestrielle", "Trimestres"},
        {TypeGenreNotation::Semestrielle, "Semestrielle", "Semestres"},
        {TypeGenreNotation::Annuelle, "Continue", "Continue"},
        {TypeGenreNotation::Multiple, "Multiple", "Continue"},
    };
    int i = 0;
    for (const Cas& k : cas) {
        const uint32_t c = Classe(QStringLiteral("C%1").arg(++i).toUtf8().constData(), 0, k.Genre);
        EXPECT_EQ(Texte([&](QString& t) { C().LibelleGenreNotation(c, t); }), QString::fromUtf8(k.Libelle));
        EXPECT_EQ(Texte([&](QString& t) { C().LibellePeriodesGenreNotation(c, t); }), QString::fromUtf8(k.Periodes));
    }
    // A missing class reads the kind of the empty record.
    EXPECT_EQ(Texte([&](QString& t) { C().LibelleGenreNotation(999, t); }), QStringLiteral("Indéterminée"));
    EXPECT_EQ(Texte([&](QString& t) { G().LibelleGenreNotation(999, t); }), QStringLiteral("Indéterminée"));
}

TEST_F(RequetesVisuClasse, MainTeachersAndCouncilDate) {
    const uint32_t c = Classe("3A");
    const uint32_t sans = Classe("3B");
    const uint32_t p1 = FArticles.Professeur(QStringLiteral("DURAND"));
    const uint32_t p2 = FArticles.Professeur(QStringLiteral("MOREAU"));
    TypeClasse r;
    FBase.Xi<TXiClasse>().LireArticle(c, r);
    r.NumeroProfPrincipal = p1;
    r.NumeroProfPrincipal2 = p2;
    FBase.Xi<TXiClasse>().Modifier(c, r);
    EXPECT_EQ(Texte([&](QString& t) { C().NomsProfesseursPrincipaux(c, MNP_Nom, QStringLiteral(", "), t); }),
              "DURAND, MOREAU");
    EXPECT_EQ(Texte([&](QString& t) { C().NomsProfesseursPrincipaux(sans, MNP_Nom, QStringLiteral(", "), t); }), "");

    auto& periodes = FBase.Xi<TXiPeriodeNotation>();
    auto periode = [&](const char* ALibelle) {
        TypePeriodeNotation p;
        periodes.InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelle);
        return periodes.Creer(p);
    };
    TypeBulletin b;
    FBase.Xi<TXiBulletin>().InitialiserArticle(b);
    b.Nom = QStringLiteral("Standard");
    b.NumeroEntete = FBase.Xi<TXiEntete>().NumeroEntetePrincipal();
    FBase.Xi<TXiBulletin>().SetNumeroBulletinStandard(FBase.Xi<TXiBulletin>().Creer(b));
    const uint32_t officielle = periode("Trimestre 1"), libre = periode("Brevet blanc");
    periodes.SetNumeroPeriodeOfficielle(officielle, pnTrimestre1);
    for (const uint32_t p : {officielle, libre}) {
        TypeRelationPeriodeNotationClasse rel;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(rel);
        rel.NumeroClasse = c;
        rel.NumeroPeriodeNotation = p;
        rel.DateConseilSaisie = 45000; // 15/03/2023
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(rel);
    }
    EXPECT_EQ(Texte([&](QString& t) { C().DateConseilDeClasse(c, officielle, t); }), "15/03/2023");
    EXPECT_EQ(Texte([&](QString& t) { C().DateConseilDeClasse(c, libre, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { C().DateConseilDeClasse(sans, officielle, t); }), "");
}

TEST_F(RequetesVisuClasse, GroupNamesWithALastSeparator) {
    const uint32_t c = Groupe("Latin"), a = Groupe("Allemand"), b = Groupe("Breton");
    struct Cas {
        std::vector<uint32_t> Groupes;
        bool Trie;
        const char* Separateur;
        const char* Dernier;
        const char* Attendu;
    };
    const Cas cas[] = {
        {{c}, false, ", ", " et ", "Latin"},
        {{c, a}, false, ", ", ", ", "Latin, Allemand"},
        {{c, a, b}, false, ", ", " et ", "Latin, Allemand et Breton"},
        {{c, a, b}, true, ", ", " et ", "Allemand, Breton et Latin"},
        {{c, 999, a}, true, ", ", " et ", "Allemand et Latin"},
        {{c, a, b}, false, " et ", " ET ", "Latin et Allemand et Breton"},
        {{}, true, ", ", " et ", ""},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Texte([&](QString& t) {
                      G().NomsDesGroupes(k.Groupes, k.Trie, QString::fromUtf8(k.Separateur),
                                         QString::fromUtf8(k.Dernier), t);
                  }),
                  QString::fromUtf8(k.Attendu));
}

TEST_F(RequetesVisuClasse, OrientationPeriodsOfALevel) {
    auto& v = FBase.Requetes<TRequetesVisuNiveau>();
    QString premier, second;
    const uint32_t annuel = Niveau("2NDE");
    Classe("2A", annuel, TypeGenreNotation::Annuelle);
    v.LibellesPeriodesOrientationDeNiveau(annuel, premier, second);
    EXPECT_EQ(premier, "");
    EXPECT_EQ(second, " Continue");

    const uint32_t mixte = Niveau("1ERE");
    Classe("1A", mixte, TypeGenreNotation::Semestrielle);
    Classe("1B", mixte, TypeGenreNotation::Trimestrielle);
    v.LibellesPeriodesOrientationDeNiveau(mixte, premier, second);
    EXPECT_EQ(premier, " Trimestre 2 Semestre 1");
    EXPECT_EQ(second, " Trimestre 3 Semestre 2");

    const uint32_t c = Classe("TA", 0, TypeGenreNotation::Annuelle);
    v.LibellesPeriodesOrientationDeClasse(c, premier, second);
    EXPECT_EQ(premier, "Continue");
    EXPECT_EQ(second, "");
    v.LibellesPeriodesOrientationDeClasse(999, premier, second);
    EXPECT_EQ(premier, "");
    EXPECT_EQ(second, "");
}

TEST_F(RequetesVisuClasse, FormerStudentNameModes) {
    TypeEleveHistorique e;
    e.Nom = QStringLiteral("LEGRAND");
    e.Prenom = QStringLiteral("marie anne");
    struct Cas {
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {MNP_Nom_Prenom, "LEGRAND marie anne"},
        {MNP_Nom_IPrenom, "LEGRAND M."},
        {MNP_INom_IPrenom, "LM"},
        {MNP_IPrenom_Nom, "M. LEGRAND"},
        {MNP_1er_Prenom, "marie"},
        {MNP_Civ_Nom, ""},
        {MNP_2eme_Prenom, ""},
    };
    auto& v = FBase.Requetes<TRequetesVisuEleveHistorique>();
    for (const Cas& k : cas)
        EXPECT_EQ(Texte([&](QString& t) { v.FormaterNomEtPrenom(e, k.Mode, t); }), QString::fromUtf8(k.Attendu))
            << "mode " << k.Mode;
    e.Prenom.clear();
    EXPECT_EQ(Texte([&](QString& t) { v.FormaterNomEtPrenom(e, MNP_INom_IPrenom, t); }), "L.");
}

TEST_F(RequetesVisuClasse, MinistryGroupNeedsAnExistingGroup) {
    auto& v = FBase.Requetes<TRequetesVisuGroupeGEP>();
    EXPECT_EQ(Texte([&](QString& t) { v.Nom(0, t); }), "");
    QString t;
    EXPECT_THROW(v.Nom(999, t), EExceptionArticleInexistant);
    EXPECT_EQ(Texte([&](QString& s) { FBase.Requetes<TRequetesVisuSituation>().Libelle(999, s); }), "");
}

} // namespace
} // namespace vsm
