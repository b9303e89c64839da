// Averages of grade tables: special grades alone, options (optional, bonus,
// above-half, bring-back, best and worst grade), rounding and cap, and the
// statistics around an average.

#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/settings/ParametresNotation.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vsm {
namespace {

using namespace UtilitairesCalculNote;
namespace A = Type_Arrondi;

constexpr uint16_t N(int AEntier, int ACentiemes = 0) { return uint16_t(AEntier * 256 + ACentiemes); }
constexpr uint16_t Un = CoefficientUn;

// One entry of a grade table.
struct E {
    uint16_t Note;
    uint16_t Coef = Un;
    bool Facultative = false;
    bool Bonus = false;
    bool SiSup = false;
    uint16_t Bareme = NoteVingt;
    bool Ramener = false;
};
E Fac(uint16_t ANote) { return {ANote, Un, true}; }
E Bonus(uint16_t ANote) { return {ANote, Un, false, true}; }
E SiSup(uint16_t ANote) { return {ANote, Un, false, false, true}; }
E Sur(uint16_t ANote, uint16_t ABareme, bool ARamener = false) {
    return {ANote, Un, false, false, false, ABareme, ARamener};
}
E Coef(uint16_t ANote, uint16_t ACoef) { return {ANote, ACoef}; }

class RequetesCalculMoyenne : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TRequetesCalculMoyenne& R() { return FBase.Requetes<TRequetesCalculMoyenne>(); }
    TypeTableauDeNotes Tableau(std::initializer_list<E> AEntrees) {
        TypeTableauDeNotes t;
        InitialiserTableauDeNotes(t);
        for (const E& e : AEntrees)
            R().AjouterNote(e.Note, e.Coef, e.Facultative, e.Bonus, e.SiSup, e.Bareme, e.Ramener, t);
        return t;
    }
};

TEST_F(RequetesCalculMoyenne, AddingGradesKeepsTheCounters) {
    TypeTableauDeNotes t = Tableau({{N(12)}, Fac(N(11)), Bonus(N(16)), {NoteAbsent, N(3)}, Sur(N(30), N(40)),
                                    {N(5), Un, true, true}});
    EXPECT_EQ(t.NombreTotalNotes, 6);
    EXPECT_EQ(t.NombreNotes, 2);
    EXPECT_EQ(t.NombreNotesFacultativesNotes, 2); // flagged both: counted in both, not as ordinary
    EXPECT_EQ(t.NombreNotesFacultativesBonus, 2);
    EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 1);
    EXPECT_EQ(t.GetCoefficient(4), 0) << "a special grade carries no coefficient";
    EXPECT_GE(t.NombreMaxNotes, 6);
    // A table released by hand grows again instead of writing past its arrays.
    t.ViderTables();
    R().AjouterNote(N(10), Un, false, false, false, NoteVingt, false, t);
    EXPECT_EQ(t.GetNote(1), N(10));
}

TEST_F(RequetesCalculMoyenne, Averages) {
    struct Cas {
        const char* Nom;
        std::initializer_list<E> Entrees;
        bool Options;
        uint16_t Attendue;
        uint16_t Meilleure = Un, Pire = Un;
    };
    const Cas cas[] = {
        {"aucune note", {}, true, NotePasDeMoyenne},
        {"absent seul", {{NoteAbsent}}, true, NoteAbsent},
        {"deux absents", {{NoteAbsent}, {NoteAbsent}}, false, NoteAbsent},
        {"absent puis pas de note", {{NoteAbsent}, {NotePasDeNote}}, true, NoteAbsent},
        {"pas de note puis absent", {{NotePasDeNote}, {NoteAbsent}}, true, NoteAbsent},
        {"absent et dispensé", {{NoteAbsent}, {NoteDispense}}, true, NotePasDeMoyenne},
        {"au-dessus de la moitié: 9,50 seule", {SiSup(N(9, 50))}, true, NotePasDeMoyenne},
        {"au-dessus de la moitié: 10,50 seule", {SiSup(N(10, 50))}, true, N(10, 50)},
        {"au-dessus de la moitié sans options", {SiSup(N(9, 50))}, false, N(9, 50)},
        {"facultative qui monte la moyenne", {{N(8)}, {N(12)}, Fac(N(11))}, true, N(10, 33)},
        {"facultative qui la baisserait", {{N(8)}, {N(12)}, Fac(N(9))}, true, N(10)},
        {"facultatives seules", {Fac(N(9)), Fac(N(13))}, true, N(11)},
        {"bonus au-dessus de la moitié", {{N(12)}, Bonus(N(16))}, true, N(18)},
        {"bonus en dessous ignoré", {{N(12)}, Bonus(N(9))}, true, N(12)},
        {"bonus seuls comptés comme notes", {Bonus(N(16)), Bonus(N(18))}, true, N(17)},
        {"plafonnée au barème avec options", {{N(18)}, Bonus(N(20))}, true, N(20)},
        {"sans options tout compte à égalité", {{N(18)}, Bonus(N(20))}, false, N(19)},
        {"coefficients", {{N(8)}, Coef(N(12), N(2))}, true, N(10, 67)},
        {"coefficients ignorés sans options", {{N(8)}, Coef(N(12), N(2))}, false, N(10)},
        {"autre barème pondéré par son barème", {{N(15)}, Sur(N(40), N(40))}, true, N(18, 33)},
        {"autre barème ramené sur 20", {{N(15)}, Sur(N(40), N(40), true)}, true, N(17, 50)},
        {"autre barème sans options", {{N(15)}, Sur(N(40), N(40))}, false, N(18, 33)},
        {"une note sur 40 seule est ramenée", {Sur(N(30), N(40))}, false, N(15)},
        {"meilleure note doublée", {{N(8)}, {N(12)}}, true, N(10, 67), N(2), Un},
        {"pire note ôtée", {{N(8)}, {N(12)}, {N(14)}}, true, N(13), Un, 0},
        {"absent parmi des notes", {{N(8)}, {NoteAbsent}, {N(12)}}, true, N(10)},
        {"facultative et bonus à la fois: une seule note", {{N(8)}, {N(14), Un, true, true}}, false, N(11)},
    };
    for (const Cas& c : cas) {
        const TypeTableauDeNotes t = Tableau(c.Entrees);
        EXPECT_EQ(R().CalculerMoyenne(t, c.Options, c.Meilleure, c.Pire, A::PasDArrondi), c.Attendue) << c.Nom;
    }
}

TEST_F(RequetesCalculMoyenne, TheCallersTableIsLeftAsItWas) {
    const TypeTableauDeNotes t = Tableau({{N(8)}, {N(12)}, Fac(N(15)), Bonus(N(16))});
    R().CalculerMoyenne(t, true, N(2), 0, A::PointSuperieur);
    EXPECT_EQ(t.NombreTotalNotes, 4);
    EXPECT_EQ(t.GetCoefficient(1), Un);
    EXPECT_EQ(t.GetCoefficient(2), Un);
}

TEST_F(RequetesCalculMoyenne, OnAnotherScaleTheCapIsThatScale) {
    const TypeTableauDeNotes t = Tableau({Sur(N(30), N(40)), Sur(N(36), N(40))});
    EXPECT_EQ(R().CalculerMoyenneSurBareme(t, true, Un, Un, A::PasDArrondi, N(40)), N(33));
}

TEST_F(RequetesCalculMoyenne, RoundingAndCap) {
    struct Cas {
        A::TypeArrondi Arrondi;
        uint16_t Avant, Apres;
    };
    const Cas cas[] = {
        {A::DemiPointSuperieur, N(12, 1), N(12, 50)},   {A::DemiPointSuperieur, N(12, 50), N(12, 50)},
        {A::PointSuperieur, N(12, 1), N(13)},           {A::PointSuperieur, N(12), N(12)},
        {A::DixiemePointSuperieur, N(12, 31), N(12, 40)}, {A::DemiPointLePlusProche, N(12, 25), N(12, 50)},
        {A::DemiPointLePlusProche, N(12, 24), N(12)},   {A::PointLePlusProche, N(12, 50), N(13)},
        {A::PointLePlusProche, N(12, 49), N(12)},       {A::DixiemePointLePlusProche, N(12, 45), N(12, 50)},
        {A::PasDArrondi, N(21), N(20)},                 {A::PointSuperieur, N(19, 60), N(20)},
        {A::PointSuperieur, NoteAbsent, NoteAbsent},    {A::PasDArrondi, NotePasDeMoyenne, NotePasDeMoyenne},
    };
    for (const Cas& c : cas) {
        uint16_t note = c.Avant;
        R().Arrondir(note, c.Arrondi);
        EXPECT_EQ(note, c.Apres) << int(c.Arrondi) << " " << c.Avant;
    }
}

TEST_F(RequetesCalculMoyenne, ScaleFromTheSettingsAtEachCall) {
    EXPECT_EQ(R().Bareme(), N(20));
    EXPECT_EQ(R().DemiBareme(), N(10));
    EXPECT_EQ(R().DemiBaremeDe(N(15)), N(7, 50));
    EXPECT_EQ(R().DeuxCinquiemesDuBareme(), N(8));
    EXPECT_EQ(R().TroisCinquiemesDuBareme(), N(12));
    EXPECT_EQ(R().BaremeEntier(), 20);
    FBase.ParametresNotation().SetBaremeServiceNotation(N(10));
    EXPECT_EQ(R().Bareme(), N(10));
    EXPECT_EQ(R().DemiBareme(), N(5));
    EXPECT_EQ(R().DeuxCinquiemesDuBareme(), N(4));
}

TEST_F(RequetesCalculMoyenne, TypedScale) {
    TPorteeFormatSettings francais(TFormatSettings::Francais());
    const std::pair<const char*, uint16_t> cas[] = {
        {"", N(20)}, {"abc", N(20)}, {"150", N(20)}, {"-5", N(20)}, {"40", N(40)}, {"12,5", N(12, 50)}, {"100", N(100)},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(R().BaremeDepuisTexte(QString::fromUtf8(texte)), attendu) << texte;
}

TEST_F(RequetesCalculMoyenne, MedianExtremesAndBands) {
    EXPECT_EQ(R().CalculerMediane(Tableau({{N(8)}, {N(12)}, {N(10)}, {N(14)}})), N(11));
    EXPECT_EQ(R().CalculerMediane(Tableau({{N(8)}, {N(12)}, {N(10)}})), N(10));
    EXPECT_EQ(R().CalculerMediane(Tableau({{N(9)}})), N(9));
    EXPECT_EQ(R().CalculerMediane(Tableau({Bonus(N(16)), Bonus(N(18))})), NotePasDeNote);

    const TypeTableauDeNotes t = Tableau({{N(12)}, {N(8)}, {NoteAbsent}, {N(15)}, Bonus(N(19))});
    EXPECT_EQ(R().NoteMaximale(t), N(15)) << "a bonus grade among grades is no highest grade";
    EXPECT_EQ(R().NoteMinimale(t), N(8));
    EXPECT_EQ(R().NoteMaximale(Tableau({{NoteAbsent}, {NoteDispense}})), 0);
    EXPECT_EQ(R().NoteMinimale(Tableau({{NoteAbsent}})), NotePasDeNote);
    EXPECT_EQ(R().NoteMaximale(Tableau({})), NotePasDeMoyenne);
    // On other scales the ratio decides and the grade comes back as stored.
    const TypeTableauDeNotes s = Tableau({{N(15)}, Sur(N(36), N(40)), Sur(N(10), N(40))});
    EXPECT_EQ(R().NoteMaximale(s), N(36));
    EXPECT_EQ(R().NoteMinimale(s), N(10));

    const TypeTableauDeNotes b = Tableau({{N(8)}, {N(12)}, {N(14)}, {N(16)}, Sur(N(30), N(40))});
    EXPECT_EQ(R().NombreDeNotesDansIntervalle(b, N(10), N(15)), 3) << "30 on 40 is 15, bounds included";
    EXPECT_DOUBLE_EQ(R().PourcentageDeNotesDansIntervalle(b, N(10), N(15), 1), 60.0);
    const TypeTableauDeNotes tiers = Tableau({{N(8)}, {N(12)}, {N(14)}});
    EXPECT_DOUBLE_EQ(R().PourcentageDeNotesDansIntervalle(tiers, N(10), N(20), 2), 66.66);
    EXPECT_DOUBLE_EQ(R().PourcentageDeNotesDansIntervalle(Tableau({Bonus(N(12))}), N(0), N(20), 0), 0.0);
}

TEST_F(RequetesCalculMoyenne, SortIsStableAndMovesEveryAttribute) {
    TypeTableauDeNotes t = Tableau({Coef(N(14), N(3)), {N(8)}, Fac(N(12)), Coef(N(8), N(2))});
    R().TrierNotes(t);
    const uint16_t notes[] = {N(8), N(8), N(12), N(14)};
    const uint16_t coefs[] = {N(2), Un, Un, N(3)}; // equal grades end reversed
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(t.GetNote(i), notes[i - 1]) << i;
        EXPECT_EQ(t.GetCoefficient(i), coefs[i - 1]) << i;
    }
    EXPECT_TRUE(t.GetFacultatifNote(3));
    EXPECT_EQ(t.NombreNotesFacultativesNotes, 1);
}

TEST_F(RequetesCalculMoyenne, DeviationsPointsAndTransformation) {
    uint16_t sup = 1, inf = 1;
    R().CalculerEcartsMoyens(Tableau({{N(8)}, {N(12)}, {N(17)}, {N(12)}}), sup, inf, N(12), A::PasDArrondi);
    EXPECT_EQ(sup, N(5));
    EXPECT_EQ(inf, N(4));
    R().CalculerEcartsMoyens(Tableau({{N(8)}}), sup, inf, NotePasDeMoyenne, A::PasDArrondi);
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(inf, 0);

    EXPECT_EQ(R().AjouterPoints(N(18), N(5)), N(20));
    EXPECT_EQ(R().AjouterPoints(N(12), MarquerNegative(N(1, 50))), N(10, 50));
    EXPECT_EQ(R().AjouterPoints(N(3), MarquerNegative(N(5))), 0);
    EXPECT_EQ(R().AjouterPoints(NoteAbsent, N(2)), NoteAbsent);
    EXPECT_EQ(R().AjouterPoints(N(12), NotePasDeNote), N(12));

    // Average 10, deviations 4 above and 2 below, moved to 12 with 2 and 4.
    auto transformee = [&](uint16_t ANote) { return R().TransformerNote(ANote, N(10), N(4), N(2), N(12), N(2), N(4)); };
    EXPECT_EQ(transformee(N(10)), N(12));
    EXPECT_EQ(transformee(N(14)), N(14));
    EXPECT_EQ(transformee(N(20)), N(17));
    EXPECT_EQ(transformee(N(8)), N(8));
    EXPECT_EQ(transformee(N(2)), 0) << "never below 0";
    EXPECT_EQ(transformee(NoteAbsent), NoteAbsent);
    EXPECT_EQ(R().TransformerNote(N(19), N(10), N(4), N(2), N(18), N(8), N(4)), N(20)) << "capped at the scale";
    EXPECT_EQ(R().TransformerNote(N(14), N(10), 0, N(2), N(12), N(2), N(4)), N(12));

    uint16_t m = 0, es = 0, ei = 0;
    R().TransformerMoyenneEtEcarts(N(10), N(4), N(2), N(10), N(4), N(2), N(12), N(2), N(4), m, es, ei);
    EXPECT_EQ(m, N(12));
    EXPECT_EQ(es, N(2));
    EXPECT_EQ(ei, N(4));
    R().TransformerMoyenneEtEcarts(N(10), N(4), N(2), N(10), 0, N(2), N(12), N(2), N(4), m, es, ei);
    EXPECT_EQ(es, 0);
}

} // namespace
} // namespace vsm
