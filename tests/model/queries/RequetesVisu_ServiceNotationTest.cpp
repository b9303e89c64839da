// Texts of grading services: the subject or sub-subject label, the
// description with class and group, the teachers with those of the
// sub-services, and the weekly hours of a part service taken from its parent.

#include "model/queries/RequetesVisu_ServiceNotation.h"
#include "core/calendar/UtilitaireAmb_Duree.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuServiceNotation : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesVisuServiceNotation() {
        FProf = FArticles.Professeur(QStringLiteral("DURAND"));
        FClasse = FArticles.Classe(QStringLiteral("4A"));
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QStringLiteral(" Histoire ");
        m.Code = QStringLiteral("HG");
        FMatiere = Matieres().Creer(m);
        TypeSousMatiere sm;
        FBase.Xi<TXiSousMatiere>().InitialiserArticle(sm);
        sm.NumeroMatiereMere = FMatiere;
        sm.Libelle = QStringLiteral("Géographie");
        FSousMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("G1");
        FGroupe = FBase.Xi<TXiGroupe>().Creer(g);
    }

    // A root when APere is 0.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere, TypeGenreService AGenre, uint32_t AMatiere,
                     uint32_t AProfesseur, double AVolume = 0) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur;
        s.VolumeHoraire = TypeDuree(AVolume);
        if (APere != 0)
            s.IdentServicePere = t.IdentDeNumero(APere);
        const uint32_t n = t.Creer(s);
        if (APere == 0) {
            t.LireArticle(n, s);
            s.IdentServicePere = s.Ident;
            t.Modifier(n, s);
        }
        return n;
    }
    TRequetesVisuServiceNotation& V() { return FBase.Requetes<TRequetesVisuServiceNotation>(); }
    QString Texte(auto AAppel) {
        QString t = QStringLiteral("reste");
        AAppel(t);
        return t;
    }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
    uint32_t FProf = 0, FClasse = 0, FMatiere = 0, FSousMatiere = 0, FGroupe = 0;
};

TEST_F(RequetesVisuServiceNotation, LabelsAndDescriptions) {
    const uint32_t sGroupe = Service(0, FGroupe, 0, GS_Matiere, FMatiere, FProf);
    const uint32_t sPart = Service(FClasse, FGroupe, sGroupe, GS_Matiere, FMatiere, FProf);
    const uint32_t sSous = Service(FClasse, FGroupe, sPart, GS_SousMatiere, FSousMatiere, FProf);
    EXPECT_EQ(Texte([&](QString& t) { V().LibelleMatiere(sPart, t); }), "Histoire");
    EXPECT_EQ(Texte([&](QString& t) { V().LibelleMatiere(sSous, t); }), QStringLiteral("Géographie"));
    EXPECT_EQ(Texte([&](QString& t) { V().LibelleMatiere(0, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { V().LibelleMatiere(999, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { V().Description(sSous, t); }),
              QStringLiteral("Géographie (Sous-Matière) > 4A > G1"));
    EXPECT_EQ(Texte([&](QString& t) { V().Description(sGroupe, t); }), QStringLiteral("Histoire (Matière) > G1"));
    EXPECT_EQ(Texte([&](QString& t) { V().NomClasseOuGroupe(sPart, t); }), "4A");
    EXPECT_EQ(Texte([&](QString& t) { V().NomClasseOuGroupe(sGroupe, t); }), "G1");
    EXPECT_EQ(Texte([&](QString& t) { V().NomGroupeDuPere(sPart, t); }), "G1");
}

TEST_F(RequetesVisuServiceNotation, TeachersOfTheServiceAndItsSubServices) {
    const uint32_t autre = FArticles.Professeur(QStringLiteral("MOREAU"));
    const uint32_t s = Service(FClasse, 0, 0, GS_Matiere, FMatiere, FProf);
    Service(FClasse, 0, s, GS_SousMatiere, FSousMatiere, autre);
    EXPECT_EQ(Texte([&](QString& t) { V().NomsProfesseurs(s, false, t, QStringLiteral(", "), MNP_Nom); }), "DURAND");
    EXPECT_EQ(Texte([&](QString& t) { V().NomsProfesseurs(s, true, t, QStringLiteral(", "), MNP_Nom); }),
              "DURAND, MOREAU");
    EXPECT_EQ(Texte([&](QString& t) { V().LibelleEtProfesseurs(s, QStringLiteral(" - "), t, MNP_Nom); }),
              "Histoire - DURAND/MOREAU");
}

TEST_F(RequetesVisuServiceNotation, PartServiceShowsItsParentsWeeklyHours) {
    struct TOutilEnregistre {
        TOutilEnregistre() { EnregistrerOutilDuree(); }
        ~TOutilEnregistre() { RetirerOutilDuree(); }
    } outil;
    const double deuxHeures = 2.0, uneHeure = 1.0;
    const uint32_t sGroupe = Service(0, FGroupe, 0, GS_Matiere, FMatiere, FProf, deuxHeures);
    const uint32_t sPart = Service(FClasse, FGroupe, sGroupe, GS_Matiere, FMatiere, FProf, uneHeure);
    const uint32_t sVide = Service(FClasse, 0, 0, GS_Matiere, FMatiere, FProf, 0);
    const QString attendu = OutilDuree()->DureeEnChaine(TypeDuree(deuxHeures));
    EXPECT_FALSE(attendu.isEmpty());
    EXPECT_EQ(Texte([&](QString& t) { V().VolumeHoraire(sPart, t); }), attendu);
    EXPECT_EQ(Texte([&](QString& t) { V().VolumeHoraire(sGroupe, t); }), attendu);
    EXPECT_EQ(Texte([&](QString& t) { V().VolumeHoraire(sVide, t); }), "");
    EXPECT_EQ(Texte([&](QString& t) { V().VolumeHoraire(999, t); }), "");
}

} // namespace
} // namespace vsm
