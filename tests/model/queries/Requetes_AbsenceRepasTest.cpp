// Meal absences: until when a meal can still be announced as missed, the
// counts of announced absences and expected meals, a student's absences with
// their validation filter, and announced absences that a new regime no
// longer covers.

#include "model/queries/Requetes_AbsenceRepas.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceRepas.h"
#include "model/tables/TableAmb_ControleDemiPension.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }
TDateTime H(int32_t AHeure, int32_t AMinute) { return EncodeTime(AHeure, AMinute, 0, 0); }
std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

constexpr TypeRepasEleve Midi = 1u << RepasMidi;
constexpr TypeRepasEleve Soir = 1u << RepasSoir;
constexpr TypeSetEtatAbsenceRepas Prevue = 1u << EAR_Prevue;
constexpr TypeSetEtatAbsenceRepas Effective = 1u << EAR_Effective;
constexpr TypeSetEtatAbsenceRepas Validee = 1u << EAR_Validee;

// Monday 2 September 2024 to Friday 4 July 2025, Monday to Friday open; 20
// places of 30 minutes from 08:00, the afternoon from place 10 (13:00).
class RequetesAbsenceRepas : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesAbsenceRepas() {
        TParametresGrille& g = FBase.ParametresGrille();
        g.SetJoursOuvres({true, true, true, true, true, false, false});
        g.SetPlaceDemiJourneeAbsence(10);
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FClasse = FArticles.Classe(QStringLiteral("6A"));
        FDemiPension = Regime(Midi);
        FInternat = Regime(Midi | Soir);
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesAbsenceRepas& R() { return FBase.Requetes<TRequetesAbsenceRepas>(); }

    uint32_t Regime(TypeRepasEleve ARepas) {
        TypeRegimeEleve r;
        FBase.Xi<TXiRegimeEleve>().InitialiserArticle(r);
        r.LibelleLong = QString::number(ARepas);
        r.GenreRegime = ARepas;
        return FBase.Xi<TXiRegimeEleve>().Creer(r);
    }
    uint32_t Eleve(const char* ANom, uint32_t ARegime, uint32_t AClasse) {
        const uint32_t e = FArticles.Eleve(QString::fromUtf8(ANom));
        TypeEleve eleve;
        FBase.Xi<TXiEleve>().LireArticle(e, eleve);
        eleve.ScolariteActive.NumeroRegimeEleve = ARegime;
        TypeRegimeEleve regime;
        FBase.Xi<TXiRegimeEleve>().LireArticle(ARegime, regime);
        for (TypeRepasEleve& jour : eleve.RegimeHebdomadaire)
            jour = regime.GenreRegime;
        FBase.Xi<TXiEleve>().Modifier(e, eleve);
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.NumeroEleve = e;
        r.DateDebut = J(2024, 9, 2);
        r.DateFin = J(2025, 7, 4);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
        return e;
    }
    uint32_t Absence(uint32_t AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
        TypeAbsenceRepas a;
        FBase.Xi<TXiAbsenceRepas>().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.DateRepas = ADate;
        a.GenreAbsenceRepas[RepasMidi] = AMidi;
        a.GenreAbsenceRepas[RepasSoir] = ASoir;
        return FBase.Xi<TXiAbsenceRepas>().Creer(a);
    }
    void Verrouiller(TDateTime ADate, TypeGenreRepasEleve ARepas) {
        auto& t = FBase.Xi<TXiControleDemiPension>();
        TypeControleDemiPension c;
        t.InitialiserArticle(c);
        const uint32_t n = t.ChercherParDate(ADate);
        if (n != 0)
            t.LireArticle(n, c);
        c.Date = ADate;
        c.Verrouille[ARepas] = true;
        if (n != 0)
            t.Modifier(n, c);
        else
            t.Creer(c);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
    uint32_t FClasse = 0;
    uint32_t FDemiPension = 0;
    uint32_t FInternat = 0;
};

TEST_F(RequetesAbsenceRepas, MealCanBeAnnouncedUntilItsDeadline) {
    const TDateTime mardi = J(2024, 11, 5);
    struct Cas {
        TDateTime Maintenant;
        TypeGenreRepasEleve Repas;
        TDateTime Date;
        bool Attendu;
    } cas[] = {
        {mardi + H(12, 30), RepasMidi, mardi, true},
        {mardi + H(13, 0), RepasMidi, mardi, true},   // the first afternoon place
        {mardi + H(13, 30), RepasMidi, mardi, false},
        {mardi + H(13, 30), RepasSoir, mardi, true},
        {mardi + 1 + H(8, 0), RepasSoir, mardi, true}, // the first place of the next day
        {mardi + 1 + H(8, 30), RepasSoir, mardi, false},
        {mardi + H(9, 0), RepasMidi, mardi + 7, true},
        {mardi + H(9, 0), RepasMidi, J(2025, 9, 8), false}, // next school year
        {mardi + H(9, 0), RepasMidi, J(2024, 8, 26), true}, // before the year
        {J(2024, 8, 1), RepasMidi, mardi, false},           // no place for the clock yet
    };
    for (const Cas& c : cas) {
        TPorteeHorloge horloge(c.Maintenant);
        EXPECT_EQ(R().EstRepasEncoreModifiable(c.Repas, c.Date), c.Attendu)
            << c.Maintenant << " " << c.Repas;
    }

    TPorteeHorloge horloge(mardi + H(9, 0));
    Verrouiller(mardi + 7, RepasMidi);
    Verrouiller(J(2024, 8, 26), RepasSoir);
    EXPECT_FALSE(R().EstRepasEncoreModifiable(RepasMidi, mardi + 7));
    EXPECT_TRUE(R().EstRepasEncoreModifiable(RepasSoir, mardi + 7));
    EXPECT_FALSE(R().EstRepasEncoreModifiable(RepasSoir, J(2024, 8, 26)));
    EXPECT_FALSE(R().EstRepasEncoreModifiable(TypeGenreRepasEleve(7), mardi + 7));
}

TEST_F(RequetesAbsenceRepas, AnnouncedAbsencesAndExpectedMeals) {
    const TDateTime lundi = J(2024, 11, 4);
    const uint32_t autreClasse = FArticles.Classe(QStringLiteral("6B"));
    const uint32_t annonce = Eleve("Annonce", FInternat, FClasse);
    const uint32_t absent = Eleve("Absent", FInternat, FClasse);
    Eleve("Present", FInternat, FClasse);
    const uint32_t ailleurs = Eleve("Ailleurs", FDemiPension, autreClasse);
    Absence(annonce, lundi, Prevue, 0);
    Absence(absent, lundi, Prevue | Effective, Effective);
    Absence(ailleurs, lundi, Prevue, 0);
    Absence(annonce, lundi + 1, Prevue, Prevue);

    EXPECT_EQ(R().NombreAbsencesRepasPrevues(RepasMidi, 0, lundi), 3u);
    EXPECT_EQ(R().NombreAbsencesRepasPrevues(RepasSoir, 0, lundi), 0u) << "announced for the midday meal only";
    EXPECT_EQ(R().NombreAbsencesRepasPrevues(RepasMidi, FClasse, lundi), 2u);
    EXPECT_EQ(R().NombreAbsencesRepasPrevues(RepasSoir, FClasse, lundi + 1), 1u);

    // An announced absence that did not happen still expects the student.
    EXPECT_EQ(R().NombreRepasAttendus(RepasMidi, FClasse, lundi), 2u);
    EXPECT_EQ(R().NombreRepasAttendus(RepasMidi, 0, lundi), 3u);
    EXPECT_EQ(R().NombreRepasAttendus(RepasSoir, FClasse, lundi), 2u);
    EXPECT_EQ(R().NombreRepasAttendus(RepasSoir, autreClasse, lundi), 0u) << "the half-board student eats at midday";
}

TEST_F(RequetesAbsenceRepas, StudentAbsencesWithValidationFilter) {
    const uint32_t eleve = Eleve("Un", FInternat, FClasse);
    const TDateTime lundi = J(2024, 11, 4);
    const uint32_t a = Absence(eleve, lundi, Validee, 0);
    const uint32_t b = Absence(eleve, lundi + 1, 0, Validee);
    const uint32_t c = Absence(eleve, lundi + 2, Prevue, Prevue);
    Absence(eleve, lundi + 7, Validee, 0);
    Absence(Eleve("Deux", FInternat, FClasse), lundi, Validee, Validee);

    TCardinalDynArray absences{99};
    struct Cas {
        uint8_t Filtre;
        std::vector<uint32_t> Attendu;
    } cas[] = {{0, {a, b, c}}, {1, {a}}, {2, {b}}, {3, {a, b}}};
    for (const Cas& k : cas) {
        R().AbsencesRepasDEleve(eleve, k.Filtre, lundi, lundi + 4, absences);
        EXPECT_EQ(V(absences), k.Attendu) << int(k.Filtre);
    }
    R().AbsencesRepasDEleve(0, 0, lundi, lundi + 4, absences);
    EXPECT_TRUE(absences.empty());
}

TEST_F(RequetesAbsenceRepas, AnnouncedMealsOutsideANewRegime) {
    const uint32_t eleve = Eleve("Interne", FInternat, FClasse);
    const TDateTime lundi = J(2024, 11, 4);
    const TDateTime mardiSuivant = J(2024, 11, 12);
    const uint32_t soir = Absence(eleve, mardiSuivant, 0, Prevue);

    TCardinalDynArray absences;
    R().AbsencesRepasPrevuesNonVerrouillees(eleve, RepasSoir, lundi, absences);
    EXPECT_EQ(V(absences), (std::vector<uint32_t>{soir}));
    R().AbsencesRepasPrevuesNonVerrouillees(eleve, RepasMidi, lundi, absences);
    EXPECT_TRUE(absences.empty());

    // Tuesday is grid column 1.
    EXPECT_TRUE(R().ExisteAbsenceRepasPrevueLeJour(eleve, 1, Midi, lundi));
    EXPECT_FALSE(R().ExisteAbsenceRepasPrevueLeJour(eleve, 1, Soir, lundi));
    EXPECT_FALSE(R().ExisteAbsenceRepasPrevueLeJour(eleve, 2, Midi, lundi));

    EXPECT_TRUE(R().ExisteAbsenceRepasPrevueHorsRegime(eleve, FDemiPension, lundi)) << "the evening meal is dropped";
    EXPECT_FALSE(R().ExisteAbsenceRepasPrevueHorsRegime(eleve, FInternat, lundi));
    EXPECT_TRUE(R().ExisteAbsenceRepasPrevueHorsRegime(eleve, 0, lundi)) << "no regime: no meal";
    EXPECT_FALSE(R().ExisteAbsenceRepasPrevueHorsRegime(eleve, FDemiPension, mardiSuivant + 1));

    // A closed Tuesday gives no meal at all, whatever the regime.
    FBase.ParametresGrille().SetJoursOuvres({true, false, true, true, true, false, false});
    EXPECT_TRUE(R().ExisteAbsenceRepasPrevueHorsRegime(eleve, FInternat, lundi));
    FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});

    Verrouiller(lundi, RepasSoir);
    EXPECT_FALSE(R().ExisteAbsenceRepasPrevueHorsRegime(eleve, FDemiPension, lundi));
}

} // namespace
} // namespace vsm
