// Timetables of a resource: the weeks of a class part's course for its class,
// the weeks and length of sessions between two places, the teacher's
// previous session of a course, and a student's half-days with lessons.

#include "model/queries/Requetes_EmploiDuTemps.h"
#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/decl/DispensesEtConvocations.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// Monday 2 September 2024 (week 1) to Friday 4 July 2025, Monday to Friday
// open; 20 places a day, the afternoon from place 10.
class RequetesEmploiDuTemps : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesEmploiDuTemps() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresGrille().SetPlaceDemiJourneeAbsence(10);
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FClasse = Classe("5A");
        FPartie = Partie(FClasse, "5A1");
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        Affecter(FEleve, G::Classe, FClasse, J(2024, 9, 2), J(2025, 7, 4));
        FMaths = Matiere("Maths");
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesEmploiDuTemps& R() { return FBase.Requetes<TRequetesEmploiDuTemps>(); }
    static TDateTime Lundi(int32_t ASemaine) { return J(2024, 9, 2) + 7.0 * (ASemaine - 1); }
    uint32_t PlaceAnnee(uint32_t APlaceOuvree, int32_t ASemaine) {
        return FBase.Requetes<TRequetesPlaces>().GetPlaceAnnee(APlaceOuvree, ASemaine);
    }
    void Affecter(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    // A placed course at an open-week place, with its resources.
    uint32_t CoursAvec(uint32_t APlace, std::initializer_list<std::pair<G, uint32_t>> ARessources,
                       uint32_t AMatiere = 0, uint32_t ADuree = 2) {
        const uint32_t n = UnCours();
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Etat = TypeEtatCours::Pose;
        c.NumeroMatiere = AMatiere ? AMatiere : FMaths;
        Cours().Modifier(n, c);
        for (const auto& [genre, numero] : ARessources)
            Relation(n, genre, numero, Semaines(1, 52), AMatiere ? AMatiere : FMaths);
        return n;
    }

    uint32_t FClasse = 0;
    uint32_t FPartie = 0;
    uint32_t FEleve = 0;
    uint32_t FMaths = 0;
};

TEST_F(RequetesEmploiDuTemps, ClassSeesItsPartsCourseWhileAStudentIsInThePart) {
    Affecter(FEleve, G::PartieDivision, FPartie, J(2024, 9, 2), Lundi(3) + 6);
    const uint32_t partie = CoursAvec(2, {{G::PartieDivision, FPartie}});
    const uint32_t classe = CoursAvec(22, {{G::Classe, FClasse}});

    TMappingCardinalDomaine domaines;
    R().GetDomainesCoursDeRessource(G::Classe, FClasse, cStatutsEnseignement, Semaines(1, 10), 0, false, true,
                                    domaines);
    ASSERT_TRUE(domaines.HasKey(classe));
    EXPECT_EQ(domaines.GetValue(classe), Semaines(1, 10));
    ASSERT_TRUE(domaines.HasKey(partie));
    EXPECT_EQ(domaines.GetValue(partie), Semaines(1, 3));

    TCardinalDynArray cours;
    R().GetCoursDeRessourceEnSemaine(G::Classe, FClasse, cStatutsEnseignement, 5, 0, false, true, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{classe}));
    R().GetCoursDeRessource(G::PartieDivision, FPartie, cStatutsEnseignement, Semaines(5, 5), 0, false, true, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{partie, classe})) << "the class part has its own course every week";
}

TEST_F(RequetesEmploiDuTemps, SessionsBetweenTwoPlaces) {
    const uint32_t lundi = CoursAvec(2, {{G::Classe, FClasse}}); // places 2 and 3 of Monday
    TypeDomaine semaines;
    TypeDuree duree;
    R().GetDomaineCoursEntrePlaces(lundi, PlaceAnnee(3, 2), PlaceAnnee(2, 4), 0, semaines);
    EXPECT_EQ(semaines, Semaines(3, 4));
    R().GetDureeCoursEntrePlaces(lundi, PlaceAnnee(3, 2), PlaceAnnee(2, 4), 0, duree);
    EXPECT_DOUBLE_EQ(double(duree), double(FBase.ParametresGrille().DureeNombrePlaces(4)));
    R().GetDomaineCoursEntrePlaces(lundi, PlaceAnnee(0, 2), PlaceAnnee(2, 2), 0, semaines);
    EXPECT_EQ(semaines, Semaines(2, 2)) << "one week, the session overlapping the span";
    R().GetDomaineCoursEntrePlaces(lundi, PlaceAnnee(2, 4), PlaceAnnee(2, 3), 0, semaines);
    EXPECT_TRUE(semaines.EstVide());
    R().GetDureeCoursEntrePlaces(999, PlaceAnnee(0, 2), PlaceAnnee(2, 4), 0, duree);
    EXPECT_DOUBLE_EQ(double(duree), 0.0);

    TypeDuree total;
    CoursAvec(20 + 2, {{G::Classe, FClasse}}); // Tuesday
    R().GetDureeCoursDeRessourceEntrePlaces(G::Classe, FClasse, cStatutsEnseignement, PlaceAnnee(0, 2),
                                            PlaceAnnee(99, 2), 0, false, true, total);
    EXPECT_DOUBLE_EQ(double(total), double(FBase.ParametresGrille().DureeNombrePlaces(4)));
}

TEST_F(RequetesEmploiDuTemps, PreviousSessionOfTheTeacher) {
    const uint32_t prof = Professeur("Prof");
    const uint32_t salle1 = Salle("S1");
    const uint32_t salle2 = Salle("S2");
    const uint32_t autreClasse = Classe("5B");
    const uint32_t reference = CoursAvec(3 * 20 + 4, {{G::Professeur, prof}, {G::Classe, FClasse}, {G::Salle, salle1}});
    const uint32_t lundi = CoursAvec(2, {{G::Professeur, prof}, {G::Classe, FClasse}, {G::Salle, salle2}});
    CoursAvec(20 + 2, {{G::Professeur, prof}, {G::Classe, autreClasse}, {G::Salle, salle1}});

    uint32_t cours = 0;
    int32_t semaine = 0;
    EXPECT_EQ(R().ChercherSeancePrecedente(prof, 5, reference, false, false, cours, semaine), Lundi(5))
        << "another room is accepted, another class is not";
    EXPECT_EQ(cours, lundi);
    EXPECT_EQ(semaine, 5);

    const uint32_t memeJour = CoursAvec(3 * 20 + 0, {{G::Professeur, prof}, {G::Classe, FClasse}});
    EXPECT_EQ(R().GetCoursSeancePrecedente(prof, 5, reference, false, false), lundi);
    EXPECT_EQ(R().GetCoursSeancePrecedente(prof, 5, reference, true, false), memeJour);
    EXPECT_EQ(R().GetDateSeancePrecedente(prof, 5, reference, true, false), Lundi(5) + 3);

    EXPECT_EQ(R().GetDateSeancePrecedente(prof, 0, reference, true, false), 0.0);
    EXPECT_EQ(R().GetCoursSeancePrecedente(prof, 5, 999, true, false), 0u);
}

TEST_F(RequetesEmploiDuTemps, HalfDaysWithLessons) {
    const uint32_t sport = Matiere("EPS");
    CoursAvec(2, {{G::Classe, FClasse}}, sport);      // Monday morning
    CoursAvec(20 + 12, {{G::Classe, FClasse}});       // Tuesday afternoon
    CoursAvec(2 * 20 + 8, {{G::Classe, FClasse}}, 0, 4); // Wednesday over midday

    TDictionnaireDemiJournees demiJournees{{1.0, DemiJourneesMatin}};
    R().GetDemiJourneesDEleve(FEleve, false, Lundi(2), Lundi(2) + 2, demiJournees);
    EXPECT_EQ(demiJournees, (TDictionnaireDemiJournees{{Lundi(2), DemiJourneesMatin},
                                                       {Lundi(2) + 1, DemiJourneesApresMidi},
                                                       {Lundi(2) + 2, DemiJourneesJourEntier}}));
    R().GetDemiJourneesDEleve(FEleve, false, Lundi(2) - 1, Lundi(2) + 2, demiJournees);
    EXPECT_EQ(demiJournees.size(), 3u) << "from the Sunday before";

    TypeDispense d;
    FBase.Xi<TXiDispense>().InitialiserArticle(d);
    d.NumeroEleve = FEleve;
    d.NumeroMatiere = sport;
    d.DateDebut = Lundi(2);
    d.DateFin = Lundi(2) + 4;
    FBase.Xi<TXiDispense>().Creer(d);
    R().GetDemiJourneesDEleve(FEleve, true, Lundi(2), Lundi(2) + 2, demiJournees);
    EXPECT_EQ(demiJournees.count(Lundi(2)), 0u) << "exempted from Monday's only lesson";
    R().GetDemiJourneesDEleve(FEleve, false, Lundi(2) + 2, Lundi(2), demiJournees);
    EXPECT_TRUE(demiJournees.empty());
}

} // namespace
} // namespace vsm
