// Class councils: spans of the timetable's day turned into session places,
// the session places of a course, the weeks in which councils and sessions
// displace a course, presidents, councils held outside two dates and the
// unavailable places of a participant.

#include "core/calendar/AssociationCardinalDomaine.h"
#include "model/queries/Requetes_Conseils.h"
#include "model/queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "model/queries/Requetes_SessionsConseil.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_ConvocationConseil.h"
#include "model/tables/TableAmb_CoursGenantSession.h"
#include "model/tables/TableAmb_IndisponibiliteParticipantConseil.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_SessionConseil.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;

// Monday to Friday open, 20 places a day, from Monday 2 September 2024. The
// session runs from Monday 2 to Friday 6 December 2024 (week 14); its day
// starts at place 10 of the timetable's day and holds 4 session places, one
// session place for one timetable place.
class RequetesConseils : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesConseils() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = QStringLiteral("Année");
        FPeriode = FBase.Xi<TXiPeriodeNotation>().Creer(p);
        FSession = Session("Décembre");
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesSessionsConseil& S() { return FBase.Requetes<TRequetesSessionsConseil>(); }
    TRequetesConseils& C() { return FBase.Requetes<TRequetesConseils>(); }

    uint32_t Session(const char* ALibelle) {
        TypeSessionConseil s;
        FBase.Xi<TXiSessionConseil>().InitialiserArticle(s);
        s.Libelle = QString::fromUtf8(ALibelle);
        s.DateDebut = EncodeDate(2024, 12, 2);
        s.DateFin = EncodeDate(2024, 12, 6);
        s.PlaceRelativeATev = 10;
        s.PlacesParSequence = FBase.ParametresGrille().PlacesParSequence();
        s.DureeParJour = 4;
        s.NumeroPeriodeNotation = FPeriode;
        return FBase.Xi<TXiSessionConseil>().Creer(s);
    }
    // A council placed at that session place, in that state.
    uint32_t Conseil(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::Pose) {
        const uint32_t cours = UnCours(TypeParenteCours::CoursSimple, 0, TypeStatutCours::ConseilDeClasse);
        Placer(cours, APlace, ADuree, AEtat);
        TypeConseilDeClasse c;
        FBase.Xi<TXiConseilDeClasse>().InitialiserArticle(c);
        c.NumeroSession = FSession;
        c.NumeroCours = cours;
        return FBase.Xi<TXiConseilDeClasse>().Creer(c);
    }
    uint32_t CoursDe(uint32_t AConseil) { return FBase.Xi<TXiConseilDeClasse>().GetNumeroCours(AConseil); }
    void Placer(uint32_t ACours, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::Pose) {
        TypeCours c;
        Cours().LireArticle(ACours, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Etat = AEtat;
        Cours().Modifier(ACours, c);
    }
    uint32_t Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne, bool AObligatoire) {
        TypeConvocationConseil c;
        FBase.Xi<TXiConvocationConseil>().InitialiserArticle(c);
        c.NumeroConseil = AConseil;
        c.GenreConvoque = AGenre;
        c.NumeroConvoque = APersonne;
        c.EstObligatoire = AObligatoire;
        return FBase.Xi<TXiConvocationConseil>().Creer(c);
    }
    uint32_t Personnel(const char* ANom, bool APresident) {
        auto& t = FBase.Xi<TXiPersonnel>();
        const uint32_t n = FArticles.Personnel(QString::fromUtf8(ANom));
        TypePersonnel p;
        t.LireArticle(n, p);
        p.PresidentConseil = APresident;
        t.Modifier(n, p);
        return n;
    }

    uint32_t FPeriode = 0;
    uint32_t FSession = 0;
};

TEST_F(RequetesConseils, SpanEnPlacesDeSession) {
    struct Cas {
        uint32_t Place, Duree;
        bool Attendu;
        uint32_t PlaceSession, DureeSession;
    };
    const Cas cas[] = {
        {2, 2, false, 2, 2},  // ends before the session's day starts
        {8, 4, true, 0, 2},   // starts before it: clipped to session place 0
        {11, 2, true, 1, 2},  // inside
        {12, 10, true, 2, 2}, // runs past its end: clipped to its last place
        {14, 1, false, 14, 1} // after its day
    };
    for (const Cas& c : cas) {
        uint32_t place = c.Place, duree = c.Duree;
        EXPECT_EQ(S().ConvertirSpanEnSession(FSession, place, duree), c.Attendu) << c.Place;
        EXPECT_EQ(std::pair(place, duree), std::pair(c.PlaceSession, c.DureeSession)) << c.Place;
    }
    uint32_t place = 11, duree = 2;
    EXPECT_FALSE(S().ConvertirSpanEnSession(999, place, duree));

    TypeDomaine semaines;
    S().GetDomaineSession(FSession, semaines);
    EXPECT_EQ(semaines, Semaines(14, 14));
    EXPECT_THROW(S().GetDomaineSession(999, semaines), EExceptionArticleInexistant);

    // A Tuesday lesson at 12 falls on the session's second day, at its place 2.
    TPlaceEtDureeDynArray places;
    S().GetPlacesDuCoursDansSession(FSession, CreerPlaceEtDuree(20 + 12, 2, TypeGenrePeriode::SemaineAB,
                                                                Semaines(1, 52)), places);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0], CreerPlaceEtDuree(4 + 2, 2, TypeGenrePeriode::SemaineAB, Semaines(14, 14)));
    S().GetPlacesDuCoursDansSession(FSession, CreerPlaceEtDuree(20 + 12, 2, TypeGenrePeriode::SemaineAB,
                                                                Semaines(1, 13)), places);
    EXPECT_TRUE(places.empty()) << "the lesson has no week in the session";

    // A session left open to the end of time gives one place per remaining week of the year.
    TypeSessionConseil s;
    FBase.Xi<TXiSessionConseil>().LireArticle(FSession, s);
    s.DateFin = 9.223372036854776e18;
    FBase.Xi<TXiSessionConseil>().Modifier(FSession, s);
    S().GetPlacesDuCoursDansSession(FSession, CreerPlaceEtDuree(20 + 12, 2, TypeGenrePeriode::SemaineAB,
                                                                Semaines(1, 52)), places);
    EXPECT_EQ(places.size(), 52u - 14 + 1);
}

TEST_F(RequetesConseils, CoursDeplacesParLesConseils) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t conseil = Conseil(4 + 2, 1);
    Relation(CoursDe(conseil), G::Professeur, prof);
    // The teacher's Tuesday lesson at places 12 and 13: session places 6 and 7.
    const uint32_t cours = UnCours();
    Placer(cours, 20 + 12, 2);
    Relation(cours, G::Professeur, prof);

    TCardinalDynArray conseils;
    C().GetTableauConseilsDeRessource(FSession, G::Professeur, prof, conseils);
    EXPECT_EQ(V(conseils), std::vector<uint32_t>{conseil});
    EXPECT_TRUE(C().EstCoursGenantPourSession(cours, FSession));
    TypeDomaine semaines;
    TAssociationCardinalDomaine parConseil;
    C().GetDomaineGeneParConseilsEtConseils(cours, Semaines(1, 52), parConseil, semaines);
    EXPECT_EQ(semaines, Semaines(14, 14));
    EXPECT_EQ(parConseil.GetValeur(conseil), Semaines(14, 14));
    C().GetDomaineGeneParConseils(cours, Semaines(1, 13), semaines);
    EXPECT_TRUE(semaines.EstVide());

    // Only a hindrance that cancels the course counts for the sessions.
    const uint32_t genant = [&] {
        TypeCoursGenantSession g;
        g.NumeroSession = FSession;
        g.NumeroCours = cours;
        g.Priorite = pcgObligatoire;
        return FBase.Xi<TXiCoursGenantSession>().Creer(g);
    }();
    for (auto [priorite, attendu] : {std::pair{pcgObligatoire, TypeDomaine()},
                                     std::pair{pcgNonObligatoire, TypeDomaine()},
                                     std::pair{pcgAnnule, Semaines(14, 14)}}) {
        TypeCoursGenantSession g;
        FBase.Xi<TXiCoursGenantSession>().LireArticle(genant, g);
        g.Priorite = priorite;
        FBase.Xi<TXiCoursGenantSession>().Modifier(genant, g);
        S().GetDomaineGeneParSessions(cours, semaines);
        EXPECT_EQ(semaines, attendu) << int(priorite);
    }

    // The council moved to the start of Tuesday no longer meets the lesson.
    Placer(CoursDe(conseil), 4, 1);
    C().GetDomaineGeneParConseils(cours, Semaines(1, 52), semaines);
    EXPECT_TRUE(semaines.EstVide());
    EXPECT_FALSE(C().EstCoursGenantPourSession(cours, FSession));
    // An unplaced council meets nothing.
    Placer(CoursDe(conseil), 6, 1, TypeEtatCours::APoser);
    EXPECT_FALSE(C().ChevaucheConseil(CreerPlaceEtDuree(6, 2, TypeGenrePeriode::SemaineAB, Semaines(14, 14)), conseil));
}

TEST_F(RequetesConseils, PresidentDuConseil) {
    struct Cas {
        const char* Nom;
        bool Obligatoire, PeutPresider, Attendu;
    };
    const Cas cas[] = {{"Directeur", true, true, true},
                       {"Adjoint", false, true, false},
                       {"Secrétaire", true, false, false}};
    for (const Cas& c : cas) {
        const uint32_t conseil = Conseil(0, 1);
        const uint32_t personnel = Personnel(c.Nom, c.PeutPresider);
        const uint32_t convocation = Convocation(conseil, GCC_President, personnel, c.Obligatoire);
        uint32_t trouvee = 99;
        EXPECT_EQ(C().GetPresidentDuConseil(conseil, trouvee), c.Attendu ? personnel : 0u) << c.Nom;
        EXPECT_EQ(trouvee, c.Attendu ? convocation : 0u) << c.Nom;
        EXPECT_EQ(C().EstPresidentOuPersonnelConvoque(personnel, conseil), c.Attendu) << c.Nom;
    }
    const uint32_t conseil = Conseil(0, 1);
    const uint32_t autre = Personnel("Infirmière", false);
    Convocation(conseil, GCC_AutrePersonnel, autre, false);
    EXPECT_TRUE(C().EstPresidentOuPersonnelConvoque(autre, conseil));

    TypeListeCardinal liste;
    C().GetConseilsDeConvoque(FSession, 1u << GCC_AutrePersonnel, autre, false, liste);
    EXPECT_EQ(liste.Count(), 1);
    C().GetConseilsDeConvoque(FSession, 1u << GCC_AutrePersonnel, autre, true, liste);
    EXPECT_EQ(liste.Count(), 0) << "not obligatorily convened";
}

TEST_F(RequetesConseils, ConseilsHorsDatesEtClasses) {
    // Monday (imposed), Tuesday and Wednesday councils; the dates hold Wednesday only.
    const uint32_t lundi = Conseil(0, 1, TypeEtatCours::Impose);
    const uint32_t mardi = Conseil(4, 1);
    Conseil(8, 1);
    TypeConseilsHorsDates hors;
    hors.DateDebut = EncodeDate(2024, 12, 4);
    hors.DateFin = EncodeDate(2024, 12, 4);
    S().GetConseilsHorsDates(hors, FSession, true);
    EXPECT_EQ(hors.Conseils.Count(), 2);
    EXPECT_EQ(hors.ConseilsImposes.Count(), 0);
    S().GetConseilsHorsDates(hors, FSession, false);
    ASSERT_EQ(hors.Conseils.Count(), 1);
    EXPECT_EQ(hors.Conseils[0], mardi);
    ASSERT_EQ(hors.ConseilsImposes.Count(), 1);
    EXPECT_EQ(hors.ConseilsImposes[0], lundi);

    const uint32_t classeA = Classe("3A");
    const uint32_t classeB = Classe("3B");
    Relation(CoursDe(lundi), G::Classe, classeB);
    Relation(CoursDe(mardi), G::Classe, classeA);
    TCardinalDynArray classes;
    C().GetClassesDeSession(FSession, classes);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{std::min(classeA, classeB), std::max(classeA, classeB)}));
    C().GetConseilsDeClasse(classeA, classes);
    EXPECT_EQ(V(classes), std::vector<uint32_t>{mardi});
}

TEST_F(RequetesConseils, PlacesIndisponibles) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t autreSession = Session("Mars");
    auto indisponible = [&](uint32_t ASession, uint32_t ADebut, uint32_t AFin) {
        TypeIndisponibiliteParticipantConseil i;
        i.NumeroSession = ASession;
        i.GenreParticipant = PC_Professeur;
        i.NumeroParticipant = prof;
        i.PlaceDebut = ADebut;
        i.PlaceFin = AFin;
        FBase.Xi<TXiIndisponibiliteParticipantConseil>().Creer(i);
    };
    indisponible(FSession, 2, 4);
    indisponible(FSession, 0x3FFE, 0x4005);
    indisponible(autreSession, 7, 7);
    TypeEnsemblePlacesIndisponibles places;
    FBase.Requetes<TRequetesIndisponibiliteParticipantConseil>().AjouterIndisponibilites(FSession, PC_Professeur, prof,
                                                                                        places);
    EXPECT_EQ(places.count(), 5u);
    EXPECT_TRUE(places.test(2) && places.test(4) && places.test(0x3FFE) && places.test(0x3FFF));
    EXPECT_FALSE(places.test(7));
}

} // namespace
} // namespace vsm
