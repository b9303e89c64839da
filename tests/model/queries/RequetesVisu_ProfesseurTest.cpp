// Texts of teachers: name modes over a single first-name text, lists of
// teachers with their disciplines, career fields, the profile of an unknown
// teacher, the mobile's country code; the names of teachers of earlier
// years, the pick list of profiles and the texts of a family communication.

#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_Communication.h"
#include "model/queries/RequetesVisu_ProfesseurHistorique.h"
#include "model/queries/RequetesVisu_Profils.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_Media.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuProfesseur : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Civilite(const char* ANom) {
        TypeCivilite c;
        FBase.Xi<TXiCivilite>().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiCivilite>().Creer(c);
    }
    uint32_t Discipline(const char* ANom, const char* ALibelle) {
        TypeDiscipline d;
        FBase.Xi<TXiDiscipline>().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        d.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiDiscipline>().Creer(d);
    }
    // Changes a teacher through AModifier and writes it back.
    template <typename F>
    void Modifier(uint32_t AProfesseur, F AModifier) {
        TypeProfesseur p;
        FBase.Xi<TXiProfesseur>().LireArticle(AProfesseur, p);
        AModifier(p);
        FBase.Xi<TXiProfesseur>().Modifier(AProfesseur, p);
    }
    uint32_t Professeur(const char* ANom, const char* APrenom, uint32_t ADiscipline = 0, uint32_t ACivilite = 0) {
        const uint32_t n = FArticles.Professeur(QString::fromUtf8(ANom));
        Modifier(n, [&](TypeProfesseur& p) {
            p.Prenom = QString::fromUtf8(APrenom);
            p.NumeroDiscipline = ADiscipline;
            p.NumeroCivilite = ACivilite;
        });
        return n;
    }
    uint32_t Coordonnees(const char* AIndicatif, const char* APortable) {
        TypeCoordonnees c;
        FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
        c.TelephonePortable.Indicatif = QString::fromUtf8(AIndicatif);
        c.TelephonePortable.Numero = QString::fromUtf8(APortable);
        return FBase.Xi<TXiCoordonnees>().Creer(c);
    }
    TRequetesVisuProfesseur& V() { return FBase.Requetes<TRequetesVisuProfesseur>(); }
    QString Texte(auto AAppel) {
        QString t = QStringLiteral("reste");
        AAppel(t);
        return t;
    }

    TPorteeFormatSettings FFrancais{TFormatSettings::Francais()};
    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesVisuProfesseur, NameModesKeepTheFirstNameWhole) {
    const uint32_t p = Professeur("MARTIN", "JEAN-PAUL", 0, Civilite("M."));
    struct Cas {
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {MNP_PremierPrenomFormatte_Nom, "JEAN-PAUL MARTIN"},
        {MNP_Nom_PremierPrenomFormatte, "MARTIN JEAN-PAUL"},
        {MNP_1er_PrenomFormatte, "JEAN-PAUL"},
        {MNP_Prenoms, "JEAN-PAUL"},
        {MNP_2eme_Prenom, ""},
        {MNP_3eme_Prenom, ""},
        {MNP_Civ_Nom_Prenoms, "M. MARTIN JEAN-PAUL"},
        {MNP_Civ_Nom, "M. MARTIN"},
        {21, ""},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Texte([&](QString& t) { V().NomEtPrenom(p, TypeModeNomEtPrenom(k.Mode), t); }),
                  QString::fromUtf8(k.Attendu))
            << "mode " << k.Mode;
    EXPECT_EQ(Texte([&](QString& t) { V().NomAvecCiviliteEtPrenom(p, true, false, t); }), "M. MARTIN");
    EXPECT_EQ(Texte([&](QString& t) { V().NomAvecCiviliteEtPrenom(p, false, true, t); }), "MARTIN JEAN-PAUL");
    EXPECT_EQ(Texte([&](QString& t) { V().NomEtPrenom(0, MNP_Nom, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { V().Nom(999, t); }), "");
}

TEST_F(RequetesVisuProfesseur, ListsOfNamesWithDisciplines) {
    const uint32_t maths = Discipline("L1300", "MATHEMATIQUES");
    const uint32_t zola = Professeur("ZOLA", "Emile", maths);
    const uint32_t andre = Professeur("ANDRE", "Paul");
    const uint32_t t[] = {zola, andre};
    EXPECT_EQ(Texte([&](QString& s) { V().NomsDeListe(t, true, false, QStringLiteral(", "), MNP_Nom, s); }),
              "ZOLA (L1300   MATHEMATIQUES), ANDRE ()");
    EXPECT_EQ(Texte([&](QString& s) { V().NomsDeListe(t, false, true, QStringLiteral(", "), MNP_Nom_Prenom, s); }),
              "ANDRE Paul, ZOLA Emile");
    EXPECT_EQ(Texte([&](QString& s) { V().NomsDeListe({}, true, true, QStringLiteral(", "), MNP_Nom, s); }), "");
    // An unknown teacher keeps its separator unless the list is sorted.
    const uint32_t avecInconnu[] = {zola, 999, andre};
    EXPECT_EQ(Texte([&](QString& s) { V().NomsDeListe(avecInconnu, false, false, QStringLiteral("/"), MNP_Nom, s); }),
              "ZOLA//ANDRE");
    EXPECT_EQ(Texte([&](QString& s) { V().NomsDeListe(avecInconnu, false, true, QStringLiteral("/"), MNP_Nom, s); }),
              "ANDRE/ZOLA");
}

TEST_F(RequetesVisuProfesseur, CareerFields) {
    const uint32_t p = Professeur("MARTIN", "Jean");
    Modifier(p, [](TypeProfesseur& r) {
        r.EchelonGrade = 7;
        r.NoteInspection = 14.5;
        r.DateInspection = 45000; // 15/03/2023
    });
    TypeProfesseur r;
    FBase.Xi<TXiProfesseur>().LireArticle(p, r);
    EXPECT_EQ(Texte([&](QString& t) { V().EchelonGrade(r, t); }), "7");
    EXPECT_EQ(Texte([&](QString& t) { V().NoteInspection(r, t); }), "14,50");
    EXPECT_EQ(Texte([&](QString& t) { V().DateInspection(p, t); }), "15/03/2023");
    EXPECT_EQ(Texte([&](QString& t) { V().DateAffectation(p, t); }), "");
    r.EchelonGrade = 0;
    EXPECT_EQ(Texte([&](QString& t) { V().EchelonGrade(r, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { V().Discipline(p, t); }), "");
}

TEST_F(RequetesVisuProfesseur, ProfileOfAnUnknownTeacherIsTheFirstPredefinedOne) {
    const uint32_t p = Professeur("MARTIN", "Jean");
    TypeAutorisationProfesseur profil;
    FBase.Xi<TXiAutorisationProfesseur>().InitialiserArticle(profil);
    profil.Libelle = QStringLiteral("Direction");
    const uint32_t direction = FBase.Xi<TXiAutorisationProfesseur>().Creer(profil);
    Modifier(p, [&](TypeProfesseur& r) { r.NumeroAutorisation = direction; });
    EXPECT_EQ(Texte([&](QString& t) { V().Profil(p, t); }), "Direction");
    EXPECT_EQ(Texte([&](QString& t) { V().Profil(999, t); }), "Profil 1");

    TListeProfils liste;
    FBase.Requetes<TRequetesVisuProfils>().RemplirListe(liste);
    ASSERT_GE(liste.size(), 2);
    EXPECT_TRUE(liste.contains(TypeElementListeProfils{QStringLiteral("Direction"), direction}));
    for (qsizetype i = 1; i < liste.size(); ++i)
        EXPECT_LT(liste[i - 1].Texte, liste[i].Texte);
}

TEST_F(RequetesVisuProfesseur, CountryCodeOnlyWithAMobileUnlessAlways) {
    const uint32_t sansPortable = Professeur("MARTIN", "Jean");
    const uint32_t avecPortable = Professeur("DUPONT", "Anne");
    Modifier(sansPortable, [&](TypeProfesseur& r) { r.NumeroCoordonnees = Coordonnees("33", ""); });
    Modifier(avecPortable, [&](TypeProfesseur& r) { r.NumeroCoordonnees = Coordonnees("33", "0612345678"); });
    EXPECT_EQ(Texte([&](QString& t) { V().IndicatifSiPortable(sansPortable, false, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { V().IndicatifSiPortable(sansPortable, true, t); }), "33");
    EXPECT_EQ(Texte([&](QString& t) { V().IndicatifSiPortable(avecPortable, false, t); }), "33");
}

TEST_F(RequetesVisuProfesseur, TeachersOfEarlierYears) {
    TypeProfesseurHistorique h;
    FBase.Xi<TXiProfesseurHistorique>().InitialiserArticle(h);
    h.Nom = QStringLiteral("ANCIEN");
    h.Prenom = QStringLiteral("Louis");
    h.NumeroCivilite = Civilite("M.");
    const uint32_t n = FBase.Xi<TXiProfesseurHistorique>().Creer(h);
    auto& v = FBase.Requetes<TRequetesVisuProfesseurHistorique>();
    EXPECT_EQ(Texte([&](QString& t) { v.NomEtPrenom(n, MNP_Civ_Prenom_Nom, t); }), "M. Louis ANCIEN");
    EXPECT_EQ(Texte([&](QString& t) { v.NomEtPrenom(n, MNP_2eme_Prenom, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { v.NomEtPrenom(0, MNP_Nom, t); }), "");
}

TEST_F(RequetesVisuProfesseur, CommunicationTexts) {
    TypeMedia m;
    FBase.Xi<TXiMedia>().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Téléphone");
    const uint32_t telephone = FBase.Xi<TXiMedia>().Creer(m);
    TypeCommunication c;
    FBase.Xi<TXiCommunication>().InitialiserArticle(c);
    c.NumeroEleve = FArticles.Eleve(QStringLiteral("ELEVE"));
    c.Date = 45000;
    c.NumeroMedia = telephone;
    c.Commentaire = QStringLiteral("Appel\r\nde la mère\r\n");
    const uint32_t appel = FBase.Xi<TXiCommunication>().Creer(c);
    auto& v = FBase.Requetes<TRequetesVisuCommunication>();
    EXPECT_EQ(Texte([&](QString& t) { v.Date(appel, t); }), "15/03/2023");
    EXPECT_EQ(Texte([&](QString& t) { v.Media(appel, t); }), QStringLiteral("Téléphone"));
    EXPECT_EQ(Texte([&](QString& t) { v.Commentaire(appel, t); }), "Appel de la mère ");
    EXPECT_EQ(Texte([&](QString& t) { v.Personnel(appel, MNP_Nom, t); }), "");
    // A letter is never named after the medium it was filed under.
    c.NumeroLettreEnvoyee = 5;
    EXPECT_EQ(Texte([&](QString& t) { v.Media(c, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { v.Date(0, t); }), "");
}

} // namespace
} // namespace vsm
