// Exemptions: whether a student is exempted from a course at a date or in a
// week, the exempted course places in a window (morning places apart, days
// off and cancelled weeks left out), the exemptions that meet a window of
// places, and the length of an exemption.

#include "model/queries/Requetes_Dispense.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AnnulationCours.h"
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
TDateTime H(int32_t AHeure, int32_t AMinute) { return EncodeTime(AHeure, AMinute, 0, 0); }

// Monday 2 September 2024 (week 1) to Friday 4 July 2025, Monday to Friday
// open; 20 places of 30 minutes from 08:00, the afternoon from place 10.
// Week 10 runs from Monday 4 to Friday 8 November 2024.
class RequetesDispense : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesDispense() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresGrille().SetPlaceDemiJourneeAbsence(10);
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FClasse = Classe("5A");
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        TypeRelationRessourceEleve r;
        r.GenreRessource = G::Classe;
        r.NumeroRessource = FClasse;
        r.NumeroEleve = FEleve;
        r.DateDebut = J(2024, 9, 2);
        r.DateFin = J(2025, 7, 4);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
        FSport = Matiere("EPS");
        FLatin = Matiere("Latin");
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesDispense& R() { return FBase.Requetes<TRequetesDispense>(); }

    // A placed course of the class in the subject, at an open-week place.
    uint32_t CoursDe(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree = 2) {
        const uint32_t n = UnCours();
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Etat = TypeEtatCours::Pose;
        c.NumeroMatiere = AMatiere;
        Cours().Modifier(n, c);
        Relation(n, G::Classe, FClasse, Semaines(1, 52), AMatiere);
        return n;
    }
    uint32_t Dispense(uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
        TypeDispense d;
        FBase.Xi<TXiDispense>().InitialiserArticle(d);
        d.NumeroEleve = FEleve;
        d.NumeroMatiere = AMatiere;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        return FBase.Xi<TXiDispense>().Creer(d);
    }
    void Annuler(uint32_t ACours, int32_t ASemaine) {
        TypeAnnulationCours a;
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = cacManuelle;
        a.NumeroCauseAnnulation = 1;
        a.DomaineAnnulation = Semaines(ASemaine, ASemaine);
        FBase.Xi<TXiAnnulationCours>().Creer(a);
    }
    TypePlacesDispensees Compter(uint32_t ADispense, TDateTime ADebut, TDateTime AFin) {
        TypePlacesDispensees p;
        R().CompterPlacesDispensees(ADispense, p, ADebut, AFin);
        return p;
    }

    uint32_t FClasse = 0;
    uint32_t FEleve = 0;
    uint32_t FSport = 0;
    uint32_t FLatin = 0;
};

TEST_F(RequetesDispense, ExemptedFromACourseAtADateOrInAWeek) {
    const uint32_t mercredi = CoursDe(FSport, 2 * 20 + 2);
    const uint32_t latin = CoursDe(FLatin, 2 * 20 + 4);
    const uint32_t d = Dispense(FSport, J(2024, 11, 4), J(2024, 11, 8));

    EXPECT_EQ(R().DispenseDuCours(FEleve, mercredi, J(2024, 11, 6)), d);
    EXPECT_TRUE(R().EstDispenseDuCours(FEleve, mercredi, J(2024, 11, 6) + H(9, 0)));
    EXPECT_TRUE(R().EstDispenseDuCours(FEleve, mercredi, J(2024, 11, 8) + H(15, 0))) << "the last day is whole";
    EXPECT_FALSE(R().EstDispenseDuCours(FEleve, mercredi, J(2024, 11, 11)));
    EXPECT_FALSE(R().EstDispenseDuCours(FEleve, latin, J(2024, 11, 6)));
    EXPECT_FALSE(R().EstDispenseDuCours(0, mercredi, J(2024, 11, 6)));

    EXPECT_EQ(R().DispenseDuCoursEnSemaine(FEleve, mercredi, 10), d);
    EXPECT_TRUE(R().EstDispenseDuCoursEnSemaine(FEleve, mercredi, 10));
    EXPECT_FALSE(R().EstDispenseDuCoursEnSemaine(FEleve, mercredi, 11));
    EXPECT_FALSE(R().EstDispenseDuCoursEnSemaine(FEleve, mercredi, 0));

    // A course that is not placed exempts from nothing.
    TypeCours c;
    Cours().LireArticle(mercredi, c);
    c.Etat = TypeEtatCours::APoser;
    Cours().Modifier(mercredi, c);
    EXPECT_EQ(R().DispenseDuCours(FEleve, mercredi, J(2024, 11, 6)), 0u);
}

TEST_F(RequetesDispense, CountsExemptedCoursePlacesInAWindow) {
    const uint32_t matin = CoursDe(FSport, 2 * 20 + 2);        // Wednesday 09:00-10:00
    const uint32_t apresMidi = CoursDe(FSport, 3 * 20 + 12);   // Thursday 14:00-15:00
    CoursDe(FLatin, 1 * 20 + 2);                               // another subject
    const uint32_t d = Dispense(FSport, J(2024, 11, 4), J(2024, 11, 8));

    struct Cas {
        const char* Nom;
        TDateTime Debut;
        TDateTime Fin;
        uint32_t Places;
        uint32_t Matin;
    } cas[] = {
        {"the whole week", J(2024, 11, 4), J(2024, 11, 8), 4, 2},
        {"a wider window", J(2024, 10, 1), J(2024, 12, 20), 4, 2},
        {"up to Wednesday", J(2024, 11, 4), J(2024, 11, 6), 2, 2},
        {"ending before the lesson", J(2024, 11, 4), J(2024, 11, 6) + H(8, 30), 0, 0},
        {"ending in the lesson", J(2024, 11, 4), J(2024, 11, 6) + H(9, 30), 1, 1},
        {"starting in the lesson", J(2024, 11, 6) + H(9, 30), J(2024, 11, 8), 3, 1},
        {"the next week", J(2024, 11, 11), J(2024, 11, 15), 0, 0},
    };
    for (const Cas& c : cas) {
        const TypePlacesDispensees p = Compter(d, c.Debut, c.Fin);
        EXPECT_EQ(p.NombrePlaces, c.Places) << c.Nom;
        EXPECT_EQ(p.NombrePlacesMatin, c.Matin) << c.Nom;
    }
    EXPECT_EQ(Compter(d, J(2024, 10, 1), J(2024, 12, 20)).DateDebut, J(2024, 11, 4));

    Annuler(matin, 10);
    EXPECT_EQ(Compter(d, J(2024, 11, 4), J(2024, 11, 8)).NombrePlaces, 2u) << "the cancelled week counts nothing";
    (void)apresMidi;

    const TypePlacesDispensees rien = Compter(999, J(2024, 11, 4), J(2024, 11, 8));
    EXPECT_EQ(rien.NombrePlaces, 0u);
    EXPECT_EQ(rien.DateDebut, 0.0);
    EXPECT_EQ(rien.DateFin, 0.0);
}

TEST_F(RequetesDispense, LastDayOfAnExemptionCountsToItsLastPlace) {
    // The last two places of Tuesday, on the exemption's last day.
    CoursDe(FSport, 1 * 20 + 18);
    const uint32_t d = Dispense(FSport, J(2024, 11, 4), J(2024, 11, 5));
    EXPECT_EQ(Compter(d, J(2024, 11, 4), J(2024, 11, 8)).NombrePlaces, 2u);
    TypeDuree duree;
    R().DureeDispense(d, duree);
    EXPECT_DOUBLE_EQ(double(duree), double(FBase.ParametresGrille().DureeNombrePlaces(2)));
    R().DureeDispense(999, duree);
    EXPECT_DOUBLE_EQ(double(duree), 0.0);
}

TEST_F(RequetesDispense, WindowBoundOnAClosedDayStandsBeforeTheNextOpenDay) {
    // Wednesday closed: Thursday is the third open day, Friday the fourth.
    FBase.ParametresGrille().SetJoursOuvres({true, true, false, true, true, false, false});
    CoursDe(FSport, 2 * 20 + 2); // Thursday morning
    CoursDe(FSport, 1 * 20 + 2); // Tuesday morning
    const uint32_t d = Dispense(FSport, J(2024, 11, 4), J(2024, 11, 8));
    EXPECT_EQ(Compter(d, J(2024, 11, 6), J(2024, 11, 8)).NombrePlaces, 2u) << "from Wednesday: Thursday only";
    EXPECT_EQ(Compter(d, J(2024, 11, 4), J(2024, 11, 6) + H(12, 0)).NombrePlaces, 2u) << "up to Wednesday: Tuesday only";
}

TEST_F(RequetesDispense, StudentTotalsAndExemptionsMeetingPlaces) {
    CoursDe(FSport, 2 * 20 + 2);
    const uint32_t sport = Dispense(FSport, J(2024, 11, 4), J(2024, 11, 8));
    const uint32_t latin = Dispense(FLatin, J(2024, 11, 4), J(2024, 11, 8));
    const uint32_t sportPlusTard = Dispense(FSport, J(2024, 11, 11), J(2024, 11, 15));

    TypePlacesDispensees total;
    R().CompterPlacesDispenseesDEleve(FEleve, total, J(2024, 11, 4), J(2024, 11, 15));
    EXPECT_EQ(total.NombrePlaces, 4u);
    EXPECT_EQ(total.NombrePlacesMatin, 4u);
    EXPECT_EQ(total.DateDebut, J(2024, 11, 4));
    EXPECT_EQ(total.DateFin, J(2024, 11, 15));

    TRequetesPlaces& places = FBase.Requetes<TRequetesPlaces>();
    const uint32_t lundi10 = places.GetPlaceDeDate(J(2024, 11, 4));
    const uint32_t vendredi10 = places.GetPlaceDeDate(J(2024, 11, 8)) + 19;
    TCardinalDynArray dispenses{77};
    R().DispensesDEleveSurPlaces(FEleve, lundi10, vendredi10, dispenses);
    EXPECT_EQ(V(dispenses), (std::vector<uint32_t>{sport})) << "no Latin course in the window";
    R().DispensesDEleveSurPlaces(FEleve, lundi10, vendredi10 + 7 * 20, dispenses);
    EXPECT_EQ(V(dispenses), (std::vector<uint32_t>{sport, sportPlusTard}));
    EXPECT_EQ(R().NombreDispensesDEleveSurPlaces(FEleve, lundi10, vendredi10), 1u);
    EXPECT_EQ(R().NombreDispensesDEleveEntreDates(FEleve, J(2024, 11, 4) + H(8, 0), J(2024, 11, 8) + H(17, 0)), 1u);
    EXPECT_EQ(R().NombreDispensesDEleveSurPlaces(0, lundi10, vendredi10), 0u);
    (void)latin;
}

} // namespace
} // namespace vsm
