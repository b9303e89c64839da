// Finding, walking and counting the students' grades, on the grading
// services' test base made current.

#include "services/grades/KorNoteDEleve.h"

#include "core/containers/Stockage.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorPeriodeNotation.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vsm;
using namespace vsm::essai;
namespace UCN = vsm::UtilitairesCalculNote;

namespace {

class KorNotes : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }
    uint32_t NoteCourante() { return Notes().GestionCourant()->Numero(); }

    uint32_t FBaseAvant = 0;
};

bool NoterEleve(TBaseXiAmb* ABase, void* AData) {
    TXiNoteDEleve& notes = ABase->Xi<TXiNoteDEleve>();
    auto* eleves = static_cast<std::vector<uint32_t>*>(AData);
    eleves->push_back(notes.Contenu(notes.GestionCourant()->Numero())->NumeroEleve);
    return eleves->size() == 2;
}

TEST_F(KorNotes, FindingAGradePositionsTheCursor) {
    const uint32_t devoir = Devoir();
    const uint32_t note = Note(devoir, FEleves[1], N(12));
    EXPECT_TRUE(ChercherNoteDEleve(devoir, FEleves[1]));
    EXPECT_EQ(NoteCourante(), note);
    EXPECT_FALSE(ChercherNoteDEleve(devoir, FEleves[0]));
    EXPECT_EQ(NoteCourante(), note);
}

TEST_F(KorNotes, WalksStopOnRequestAndPutTheCursorBack) {
    const uint32_t devoir = Devoir();
    for (uint32_t eleve : FEleves)
        Note(devoir, eleve, N(10));
    Devoirs().GestionCourant()->Acceder(devoir);
    ASSERT_TRUE(ChercherNoteDEleve(devoir, FEleves[2]));
    const uint32_t avant = NoteCourante();
    std::vector<uint32_t> eleves;
    EXPECT_TRUE(ParcourirNotesDuDevoir(NoterEleve, &eleves));
    EXPECT_EQ(eleves, std::vector<uint32_t>({FEleves[0], FEleves[1]}));
    EXPECT_EQ(NoteCourante(), avant);

    eleves.clear();
    EXPECT_FALSE(ParcourirNotesDeLEleve(FEleves[0], NoterEleve, &eleves));
    EXPECT_EQ(eleves, std::vector<uint32_t>({FEleves[0]}));
}

TEST_F(KorNotes, Counts) {
    const uint32_t octobre = Devoir();
    uint32_t janvier = 0;
    FDevoirs->Creer(FService, J(1, 12), N(1), false, false, false, QString(), N(20), false, J(1, 12), 1, {FService},
                    {FT2}, {0}, janvier);
    Note(octobre, FEleves[0], N(8));
    Note(janvier, FEleves[0], UCN::NoteAbsent);
    Note(janvier, FEleves[1], N(15));

    EXPECT_EQ(NombreNotesDuDevoir(janvier), 2u);
    EXPECT_EQ(NombreNotesDuDevoir(janvier + 100), 0u);
    Devoirs().GestionCourant()->Acceder(octobre);
    EXPECT_EQ(NombreNotesDuDevoirCourant(), 1u);
    EXPECT_TRUE(DevoirCourantADesNotes());

    const std::tuple<TDateTime, TDateTime, uint32_t> cas[] = {
        {0, MaxDateTime, 2}, {J(10, 6), J(10, 6), 1}, {J(10, 7), J(1, 11), 0}, {J(9, 1), J(6, 30), 2}};
    for (const auto& [debut, fin, nombre] : cas)
        EXPECT_EQ(NombreNotesDeLEleve(FEleves[0], debut, fin), nombre) << debut << " " << fin;
    FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[1]);
    EXPECT_EQ(NombreNotesDeLEleveCourant(0, MaxDateTime), 1u);
}

TEST_F(KorNotes, PredicatesOnTheCurrentGrade) {
    const uint32_t devoir = Devoir();
    using Predicat = bool (*)();
    const Predicat predicats[] = {NoteReelleDeLEleveCourant,  NoteAbsentDeLEleveCourant, NoteDispenseDeLEleveCourant,
                                  NoteNonNoteDeLEleveCourant, NoteInapteDeLEleveCourant, NoteNonRenduDeLEleveCourant};
    const uint16_t codes[] = {N(14),           UCN::NoteAbsent,  UCN::NoteDispense, UCN::NoteNonNote,
                              UCN::NoteInapte, UCN::NoteNonRendu};
    for (size_t i = 0; i < std::size(codes); ++i) {
        const uint32_t note = Note(devoir, FEleves[0], codes[i]);
        Notes().GestionCourant()->Acceder(note);
        FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[0]);
        EXPECT_TRUE(NoteDeLEleveCourant());
        for (size_t j = 0; j < std::size(predicats); ++j)
            EXPECT_EQ(predicats[j](), i == j) << i << " " << j;
        // Another student's grade answers nothing.
        FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[1]);
        EXPECT_FALSE(NoteDeLEleveCourant());
        EXPECT_FALSE(predicats[i]());
        FNotes->Supprimer(note, false);
    }
}

TEST_F(KorNotes, GradeOfAnAssessmentOfTheCalculationPeriod) {
    const uint32_t devoir = Devoir();
    Note(devoir, FEleves[0], N(9));
    Devoirs().GestionCourant()->Acceder(devoir);
    FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[0]);
    SauverPeriodeNotationCalcul();
    SetChoixNotationCourant(TypeChoixNotation::TousLesDevoirs);
    CalculerPeriodeNotationCalcul(PeriodeNotationCalcul());
    EXPECT_TRUE(EleveCourantANoteDansPeriode());
    FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[1]);
    EXPECT_FALSE(EleveCourantANoteDansPeriode());
    // With a class: only the links of that class count, when it has students that day.
    EXPECT_TRUE(DevoirDansPeriodeCalcul(FClasse));
    EXPECT_TRUE(DevoirDansPeriodeCalcul(0u));
    EXPECT_FALSE(DevoirDansPeriodeCalcul(FAutreClasse));
    RestaurerPeriodeNotationCalcul();
}

// Martin leaves 3A for 3B at the turn of the year; one assessment of 3A in
// October, one of 3B in January.
class KorNotesClasseDuJour : public KorNotes {
protected:
    void SetUp() override {
        KorNotes::SetUp();
        TXiRelationRessourceEleve& t = FBase.Xi<TXiRelationRessourceEleve>();
        for (uint32_t n : t.Numeros()) {
            TypeRelationRessourceEleve r;
            t.LireArticle(n, r);
            if (r.NumeroEleve != FEleves[0])
                continue;
            r.DateFin = J(12, 31);
            t.Modifier(n, r);
            r.NumeroRessource = FAutreClasse;
            r.DateDebut = J(1, 1);
            r.DateFin = J(6, 30);
            t.Creer(r);
            break;
        }
        FOctobre = Devoir();
        FDevoirs->Creer(FServiceAutreClasse, J(1, 12), N(1), false, false, false, QString(), N(20), false, J(1, 12), 1,
                        {FServiceAutreClasse}, {FT2}, {0}, FJanvier);
        SauverPeriodeNotationCalcul();
        SetChoixNotationCourant(TypeChoixNotation::TousLesDevoirs);
        CalculerPeriodeNotationCalcul(PeriodeNotationCalcul());
        FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[0]);
    }
    void TearDown() override {
        RestaurerPeriodeNotationCalcul();
        KorNotes::TearDown();
    }

    uint32_t FOctobre = 0, FJanvier = 0;
};

TEST_F(KorNotesClasseDuJour, PeriodPredicatesByCode) {
    using Predicat = bool (*)();
    const Predicat predicats[] = {EleveCourantANoteReelleDansPeriode, EleveCourantAbsentDansPeriode,
                                  EleveCourantDispenseDansPeriode,    EleveCourantNonNoteDansPeriode,
                                  EleveCourantInapteDansPeriode,      EleveCourantNonRenduDansPeriode};
    const uint16_t codes[] = {N(14),           UCN::NoteAbsent,  UCN::NoteDispense, UCN::NoteNonNote,
                              UCN::NoteInapte, UCN::NoteNonRendu};
    Devoirs().GestionCourant()->Acceder(FOctobre);
    for (size_t j = 0; j < std::size(predicats); ++j)
        EXPECT_FALSE(predicats[j]()) << "no grade " << j;
    for (size_t i = 0; i < std::size(codes); ++i) {
        const uint32_t note = Note(FOctobre, FEleves[0], codes[i]);
        for (size_t j = 0; j < std::size(predicats); ++j)
            EXPECT_EQ(predicats[j](), i == j) << i << " " << j;
        FNotes->Supprimer(note, false);
    }
}

TEST_F(KorNotesClasseDuJour, TheClassIsTheOneOfTheAssessmentDay) {
    const uint32_t octobre = Note(FOctobre, FEleves[0], N(12));
    const uint32_t janvier = Note(FJanvier, FEleves[0], N(15));
    const struct {
        uint32_t Devoir;
        uint32_t Classe;
        bool Attendu;
    } cas[] = {{FOctobre, 0, true},
               {FOctobre, FClasse, true},
               {FOctobre, FAutreClasse, false},
               {FJanvier, FAutreClasse, true},
               {FJanvier, FClasse, false}};
    for (const auto& c : cas) {
        Devoirs().GestionCourant()->Acceder(c.Devoir);
        EXPECT_EQ(EleveCourantANoteDansPeriodePourClasse(c.Classe), c.Attendu) << c.Devoir << " " << c.Classe;
    }
    // Another student of 3A has no grade for it.
    Devoirs().GestionCourant()->Acceder(FOctobre);
    FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[1]);
    EXPECT_FALSE(EleveCourantANoteDansPeriodePourClasse(0));

    const struct {
        uint32_t Note;
        uint32_t Classe;
        bool Attendu;
    } notes[] = {{octobre, FClasse, true},
                 {octobre, FAutreClasse, false},
                 {janvier, FAutreClasse, true},
                 {janvier, FClasse, false}};
    for (const auto& c : notes) {
        Notes().GestionCourant()->Acceder(c.Note);
        FBase.Xi<TXiClasse>().GestionCourant()->Acceder(c.Classe);
        EXPECT_EQ(NoteDUnEleveDeLaClasseCourante(), c.Attendu) << c.Note << " " << c.Classe;
    }
}

TEST_F(KorNotesClasseDuJour, LatestGradeDayAndTeacherCount) {
    Note(FOctobre, FEleves[0], N(12));
    Note(FJanvier, FEleves[0], UCN::NoteAbsent);
    Note(FOctobre, FEleves[1], N(10));
    const std::tuple<TDateTime, TDateTime> cas[] = {
        {J(6, 30), J(1, 12)}, {J(1, 12), J(1, 12)}, {J(1, 11), J(10, 6)}, {J(10, 5), 0}};
    for (const auto& [limite, attendu] : cas)
        EXPECT_EQ(DerniereDateNoteDeLEleveCourant(limite), attendu) << limite;
    FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleveAutreClasse);
    EXPECT_EQ(DerniereDateNoteDeLEleveCourant(J(6, 30)), 0.0);

    FBase.Xi<TXiProfesseur>().GestionCourant()->Acceder(FProf);
    EXPECT_EQ(NombreNotesDuProfesseur(), 3u);
}

} // namespace
