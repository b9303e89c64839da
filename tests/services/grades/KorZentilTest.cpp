// Harmonised grades on the grading services' test base: the assessment's own
// distribution and the other teachers' are written straight into the
// teachers' running sums, so each case shows its numbers.

#include "services/grades/KorZentil.h"

#include "model/base/BaseXiAmb.h"
#include "services/facades/AccesBaseCourante.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using namespace vsm::essai;
namespace UCN = vsm::UtilitairesCalculNote;

namespace {

// A teacher's sums for one assessment of coefficient 1 with that distribution.
struct TRepartitionEssai {
    uint16_t Moyenne, EcartSup, EcartInf;
};

class KorZentil : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        FGenreAvant = GenreZentil();
        SetGenreZentil(SurUnNiveau);
        FDevoir = Devoir();
        Devoirs().GestionCourant()->Acceder(FDevoir);
    }
    void TearDown() override {
        SetGenreZentil(FGenreAvant);
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    TXiRelationProfMetaMatiere& Stats() { return FBase.Xi<TXiRelationProfMetaMatiere>(); }

    // The assessment's own statistics, as the grades would have left them.
    void StatistiquesDuDevoir(TRepartitionEssai AR) {
        TypeDevoir d = LireDevoir(FDevoir);
        d.Moyenne = AR.Moyenne;
        d.EcartSup = AR.EcartSup;
        d.EcartInf = AR.EcartInf;
        Devoirs().Modifier(FDevoir, d);
    }
    // Sets (or adds to) the sums of a teacher at a level.
    uint32_t Sommes(uint32_t AProf, uint32_t ANiveau, TRepartitionEssai AR, uint16_t ACoefficient = N(1)) {
        TypeRelationProfMetaMatiere r;
        uint32_t n = Stats().ChercherRelation(FMetaMatiere, ANiveau, AProf);
        if (n)
            Stats().LireArticle(n, r);
        r.NumeroProfesseur = AProf;
        r.NumeroMetaMatiere = FMetaMatiere;
        r.NumeroNiveau = ANiveau;
        r.Moyennes = UCN::MultiplierNotes(AR.Moyenne, ACoefficient);
        r.EcartsSup = UCN::MultiplierNotes(AR.EcartSup, ACoefficient);
        r.EcartsInf = UCN::MultiplierNotes(AR.EcartInf, ACoefficient);
        r.Coefficients = ACoefficient;
        if (n)
            Stats().Modifier(n, r);
        else
            n = Stats().Creer(r);
        return n;
    }
    uint32_t AutreProf(const char* ANom) { return FArticles.Professeur(QString::fromUtf8(ANom)); }

    uint32_t FBaseAvant = 0, FDevoir = 0;
    TypeGenreZentil FGenreAvant = SansZentil;
};

TEST(Transposition, MovesAGradeBetweenDistributions) {
    struct Cas {
        uint16_t Note, Moyenne, Sup, Inf, NouvelleMoyenne, NouveauSup, NouveauInf, Attendu;
        const char* Quoi;
    } cas[] = {
        {N(10), N(10), N(2), N(2), N(14), N(3), N(1), N(14), "the mean goes to the new mean"},
        {N(12), N(10), N(2), N(2), N(14), N(3), N(1), N(17), "above: scaled by the upper deviations"},
        {N(8), N(10), N(2), N(2), N(14), N(3), N(1), N(13), "below: scaled by the lower deviations"},
        {N(18), N(10), N(2), N(2), N(14), N(3), N(1), N(20), "capped at the scale"},
        {N(2), N(10), N(2), N(2), N(4), N(1), N(4), 0, "floored at 0"},
        {N(15), N(10), 0, N(2), N(14), N(3), N(1), N(14), "no upper deviation: the new mean"},
        {N(5), N(10), N(2), 0, N(14), N(3), N(1), N(14), "no lower deviation: the new mean"},
        {N(11, 50), N(10), N(3), N(2), N(12), N(2), N(2), N(13), "hundredths"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TransposerNote(c.Note, c.Moyenne, c.Sup, c.Inf, c.NouvelleMoyenne, c.NouveauSup, c.NouveauInf, N(20)),
                  c.Attendu)
            << c.Quoi;
}

TEST_F(KorZentil, WithoutOtherTeacherOrWithoutHarmonisationTheGradeStays) {
    StatistiquesDuDevoir({N(10), N(2), N(2)});
    Sommes(FProf, FNiveau, {N(10), N(2), N(2)});
    EXPECT_EQ(NoteZentil(N(13)), N(13)) << "no other teacher";

    Sommes(AutreProf("Leroy"), FNiveau, {N(14), N(2), N(2)});
    SetGenreZentil(SansZentil);
    EXPECT_EQ(NoteZentil(N(13)), N(13)) << "harmonisation off";
    SetGenreZentil(SurUnNiveau);
    for (uint16_t code : {UCN::NoteAbsent, UCN::NotePasDeMoyenne, UCN::NoteDispense})
        EXPECT_EQ(NoteZentil(code), code);
}

TEST_F(KorZentil, OneOtherTeacherWeighsAgainstTwiceTheOwnGrade) {
    StatistiquesDuDevoir({N(10), N(2), N(2)});
    Sommes(FProf, FNiveau, {N(10), N(2), N(2)});
    const uint32_t autre = AutreProf("Leroy");
    Sommes(autre, FNiveau, {N(10), N(2), N(2)});
    EXPECT_EQ(NoteZentil(N(13)), N(13)) << "same distribution: (2g + g) / 3";

    // A mean grade becomes the other teacher's mean: (14 + 2 x 10) / 3.
    Sommes(autre, FNiveau, {N(14), N(2), N(2)});
    EXPECT_EQ(NoteZentil(N(10)), N(11, 33));
}

TEST_F(KorZentil, AGradeAboveAMeanWithoutUpperDeviationGoesToTheTransposedMean) {
    StatistiquesDuDevoir({N(10), 0, N(2)});
    Sommes(FProf, FNiveau, {N(10), N(2), N(2)});
    Sommes(AutreProf("Leroy"), FNiveau, {N(16), N(2), N(2)});
    std::vector<uint16_t> notes;
    ParcourirProfesseursMetaMatiere(
        N(15),
        [](TBaseXiAmb*, uint16_t ANote, void* AData) {
            static_cast<std::vector<uint16_t>*>(AData)->push_back(ANote);
            return false;
        },
        &notes);
    EXPECT_EQ(notes, std::vector<uint16_t>{N(16)});
}

TEST_F(KorZentil, FiveOtherTeachersCountLikeTheOwnGrade) {
    StatistiquesDuDevoir({N(10), N(2), N(2)});
    Sommes(FProf, FNiveau, {N(10), N(2), N(2)});
    // Their means are 11 to 15: a mean grade of 10 gives (10 + 11 + ... + 15) / 6.
    const char* noms[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        Sommes(AutreProf(noms[i]), FNiveau, {N(11 + i), N(2), N(2)});
    EXPECT_EQ(NoteZentil(N(10)), N(12, 50));
}

TEST_F(KorZentil, TheKindChoosesWhichRowsCount) {
    StatistiquesDuDevoir({N(10), N(2), N(2)});
    Sommes(FProf, FNiveau, {N(10), N(2), N(2)});
    const uint32_t autreNiveau = Niveau("4EME");
    const uint32_t autre = AutreProf("Leroy");
    // The other teacher: mean 12 at this level, 16 at the other (coefficient 1
    // each, so 14 over the school).
    Sommes(autre, FNiveau, {N(12), N(2), N(2)});
    Sommes(autre, autreNiveau, {N(16), N(2), N(2)});
    // Empty rows and the teacher's own rows at other levels are left out.
    Sommes(AutreProf("Vide"), FNiveau, {0, 0, 0}, 0);

    SetGenreZentil(SurUnNiveau);
    EXPECT_EQ(NoteZentil(N(10)), N(10, 67)) << "(12 + 2 x 10) / 3, rounded half up";
    SetGenreZentil(SurLEtablissement);
    EXPECT_EQ(NoteZentil(N(10)), N(11, 33)) << "(14 + 2 x 10) / 3";

    // Over the school the own distribution also sums every level.
    Sommes(FProf, autreNiveau, {N(14), N(2), N(2)});
    // Own mean 12: the assessment's mean 10 becomes 12 and the grade 12
    // becomes 14, so (14 + 2 x 12) / 3.
    EXPECT_EQ(NoteZentil(N(12)), N(12, 67));
}

TEST_F(KorZentil, TheStatisticsCursorIsOnTheOtherTeachersLastRowThenPutBack) {
    StatistiquesDuDevoir({N(10), N(2), N(2)});
    const uint32_t propre = Sommes(FProf, FNiveau, {N(10), N(2), N(2)});
    const uint32_t autre = Sommes(AutreProf("Leroy"), FNiveau, {N(12), N(2), N(2)});
    const uint32_t troisieme = Sommes(AutreProf("Martin"), FNiveau, {N(14), N(2), N(2)});
    Stats().GestionCourant()->Acceder(propre);
    struct Vu {
        std::vector<uint32_t> Lignes;
    } vu;
    const bool arret = ParcourirProfesseursMetaMatiere(
        N(10),
        [](TBaseXiAmb* ABase, uint16_t, void* AData) {
            auto* v = static_cast<Vu*>(AData);
            v->Lignes.push_back(ABase->Xi<TXiRelationProfMetaMatiere>().GestionCourant()->Numero());
            return v->Lignes.size() == 2;
        },
        &vu);
    EXPECT_TRUE(arret);
    EXPECT_EQ(vu.Lignes, (std::vector<uint32_t>{autre, troisieme}));
    EXPECT_EQ(Stats().GestionCourant()->Numero(), propre);
}

TEST_F(KorZentil, NoOwnDistributionNoHarmonisation) {
    // The assessment has no average yet, or its teacher has no sums.
    Sommes(AutreProf("Leroy"), FNiveau, {N(14), N(2), N(2)});
    EXPECT_EQ(NoteZentil(N(10)), N(10)) << "no average";
    StatistiquesDuDevoir({N(10), N(2), N(2)});
    Sommes(FProf, FNiveau, {0, 0, 0}, 0);
    EXPECT_EQ(NoteZentil(N(10)), N(10)) << "empty own sums";
}

TEST_F(KorZentil, SignificantGaps) {
    // The default thresholds are 2 each way: a gap of half a point.
    struct Cas {
        uint16_t A, B, Attendu;
    } cas[] = {
        {N(10), N(10, 50), 255},
        {N(10), N(10, 49), 0},
        {N(10, 50), N(10), 0x8000},
        {N(10, 49), N(10), 0},
        {N(10), N(10), 0},
        {UCN::NotePasDeMoyenne, N(15), 0},
        {N(15), UCN::NotePasDeMoyenne, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EcartSignificatif(c.A, c.B), c.Attendu) << c.A << " " << c.B;
    FBase.ParametresNotation().SetEcartZentilHaut(8);
    EXPECT_EQ(EcartSignificatif(N(10), N(11, 99)), 0) << "4 x 1.99 = 7.96";
    EXPECT_EQ(EcartSignificatif(N(10), N(12)), 255);
}

} // namespace
