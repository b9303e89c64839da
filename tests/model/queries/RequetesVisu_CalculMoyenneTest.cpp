// Grade texts in the French regional format, typed grades read back, and the
// formula of an average with and without its options.

#include "core/options/Type_DescriptionCalculMoyenne.h"
#include "model/queries/RequetesVisu_CalculMoyenne.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vsm {
namespace {

using namespace UtilitairesCalculNote;
namespace A = Type_Arrondi;

constexpr uint16_t N(int AEntier, int ACentiemes = 0) { return uint16_t(AEntier * 256 + ACentiemes); }
constexpr uint16_t Un = CoefficientUn;

class RequetesVisuCalculMoyenne : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TRequetesVisuCalculMoyenne& V() { return FBase.Requetes<TRequetesVisuCalculMoyenne>(); }
    TRequetesCalculMoyenne& R() { return FBase.Requetes<TRequetesCalculMoyenne>(); }
    QString Texte(uint16_t ANote, bool ADeuxChiffres = false, bool AAbrege = false) {
        QString t = QStringLiteral("ancien");
        V().NoteEnChaine(ANote, ADeuxChiffres, AAbrege, t);
        return t;
    }
    // (grade, coefficient, optional, bonus, scale)
    struct E {
        uint16_t Note;
        uint16_t Coef = Un;
        bool Facultative = false;
        bool Bonus = false;
        uint16_t Bareme = NoteVingt;
    };
    TypeTableauDeNotes Tableau(std::initializer_list<E> AEntrees) {
        TypeTableauDeNotes t;
        InitialiserTableauDeNotes(t);
        for (const E& e : AEntrees)
            R().AjouterNote(e.Note, e.Coef, e.Facultative, e.Bonus, false, e.Bareme, false, t);
        return t;
    }
    TDescriptionCalculMoyenne Decrire(std::initializer_list<E> AEntrees, bool AOptions, uint16_t APoints = 0,
                                      A::TypeArrondi AArrondi = A::PasDArrondi) {
        TDescriptionCalculMoyenne d;
        d.PourMoyenneNette = AOptions;
        d.ChaineNoteArrondie = QStringLiteral("ancien");
        V().DecrireCalculMoyenne(d, Tableau(AEntrees), Un, Un, APoints, AArrondi);
        return d;
    }

    TPorteeFormatSettings FFrancais{TFormatSettings::Francais()};
};

TEST_F(RequetesVisuCalculMoyenne, GradeTexts) {
    struct Cas {
        uint16_t Note;
        bool DeuxChiffres, Abrege;
        const char* Attendu;
    };
    const Cas cas[] = {
        {NoteAbsent, false, false, "Abs"},    {NoteAbsent, false, true, "AB"},     {NoteDispense, false, false, "Disp"},
        {NoteDispense, false, true, "DI"},    {NoteNonNote, false, false, "N.Not"}, {NoteNonNote, false, true, "NN"},
        {NoteInapte, false, false, "Inap"},   {NoteInapte, false, true, "DI"},     {NoteNonRendu, false, false, "N.Rdu"},
        {NoteNonRendu, false, true, "NN"},    {NotePasDeMoyenne, false, false, ""}, {NotePasDeNote, true, true, ""},
        {N(12, 50), false, false, "12,50"},   {N(5), false, false, "5,00"},         {N(5), true, false, "05,00"},
        {N(7, 5), true, false, "07,05"},      {N(100), false, false, "100,0"},      {N(127, 50), true, false, "127,5"},
        {MarquerNegative(N(1, 50)), false, false, "-1,50"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Texte(c.Note, c.DeuxChiffres, c.Abrege), QString::fromUtf8(c.Attendu)) << c.Note;

    QString t = QStringLiteral("ancien");
    V().NoteEnChaineCompacte(N(1), t);
    EXPECT_EQ(t, "1");
    V().NoteEnChaineCompacte(N(0, 50), t);
    EXPECT_EQ(t, "0,5");
    V().NoteEnChaineCompacte(N(0, 75), t);
    EXPECT_EQ(t, "0,75");
    V().NoteEnChaineCompacte(NotePasDeNote, t);
    EXPECT_EQ(t, "");
    V().NoteEnChaineCompacte(NoteAbsent, t);
    EXPECT_EQ(t, "Abs") << "a special code is written as itself, not as 257,53";
}

TEST_F(RequetesVisuCalculMoyenne, TypedGrades) {
    const std::pair<const char*, uint16_t> cas[] = {
        {"", NotePasDeMoyenne}, {"a", NoteAbsent},     {"abs", NoteAbsent},    {"AB", NoteAbsent},
        {"Absent", NoteAbsent}, {"d", NoteDispense},   {"DI", NoteDispense},   {"nt", NoteNonNote},
        {"N.NOT", NoteNonNote}, {"i", NoteInapte},     {"nu", NoteNonRendu},   {"n.rdu", NoteNonRendu},
        {"12,5", N(12, 50)},    {"7,05", N(7, 5)},     {"-1,5", MarquerNegative(N(1, 50))},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(V().ChaineEnNote(QString::fromUtf8(texte)), attendu) << texte;
    for (const char* texte : {"nx", "NN", "n", "12.5x"})
        EXPECT_THROW(V().ChaineEnNote(QString::fromUtf8(texte)), EConvertError) << texte;
}

TEST_F(RequetesVisuCalculMoyenne, DescriptionOfAnAverage) {
    const TDescriptionCalculMoyenne avecCoefs = Decrire({{N(8)}, {N(12), N(2)}}, true);
    EXPECT_EQ(avecCoefs.ChaineNumerateur, "8,00 + 12,00×2");
    EXPECT_EQ(avecCoefs.ChaineDenominateur, "1 + 2");
    EXPECT_EQ(avecCoefs.ChaineMultiplicateur, "");
    EXPECT_EQ(avecCoefs.ChaineResultat, "10,67");
    EXPECT_EQ(avecCoefs.ChaineNoteArrondie, "") << "emptied, and nothing to round";

    const TDescriptionCalculMoyenne simple = Decrire({{N(8)}, {N(12), N(2)}}, false);
    EXPECT_EQ(simple.ChaineNumerateur, "8,00 + 12,00");
    EXPECT_EQ(simple.ChaineDenominateur, "2");
    EXPECT_EQ(simple.ChaineResultat, "10,00");

    const TDescriptionCalculMoyenne facultative = Decrire({{N(8)}, {N(12)}, {N(9), Un, true}}, true);
    EXPECT_EQ(facultative.ChaineNumerateur, "8,00 + 12,00 + <span class=\"facult\">9,00×0</span>");
    EXPECT_EQ(facultative.ChaineDenominateur, "1 + 1 + 0");
    EXPECT_EQ(facultative.ChaineResultat, "10,00");

    const TDescriptionCalculMoyenne monte = Decrire({{N(8)}, {N(12)}, {N(11), Un, true}}, true);
    EXPECT_EQ(monte.ChaineNumerateur, "8,00 + 12,00 + 11,00");
    EXPECT_EQ(monte.ChaineResultat, "10,33");

    const TDescriptionCalculMoyenne bonus = Decrire({{N(12)}, {N(16), Un, false, true}}, true);
    EXPECT_EQ(bonus.ChaineNumerateur, "12,00 + (<span class=\"bonus\">16,00-10,00</span>)");
    EXPECT_EQ(bonus.ChaineDenominateur, "1");
    EXPECT_EQ(bonus.ChaineResultat, "18,00");

    const TDescriptionCalculMoyenne bonusSeuls = Decrire({{N(16), Un, false, true}, {N(18), Un, false, true}}, true);
    EXPECT_EQ(bonusSeuls.ChaineNumerateur,
              "<span class=\"nonbonus\">16,00</span> + <span class=\"nonbonus\">18,00</span>");
    EXPECT_EQ(bonusSeuls.ChaineResultat, "17,00");

    const TDescriptionCalculMoyenne baremes = Decrire({{N(15)}, {N(40), Un, false, false, N(40)}}, true);
    EXPECT_EQ(baremes.ChaineMultiplicateur, "× 20");
    EXPECT_EQ(baremes.ChaineDenominateur, "20 + 40");
    EXPECT_EQ(baremes.ChaineResultat, "18,33");

    const TDescriptionCalculMoyenne points = Decrire({{N(8)}, {N(12)}}, true, N(2, 30), A::PointSuperieur);
    EXPECT_EQ(points.ChaineBonus, "+ 2,30");
    EXPECT_EQ(points.ChaineNotePonderee, "12,30");
    EXPECT_EQ(points.ChaineNoteArrondie, "13,00");
    const TDescriptionCalculMoyenne malus = Decrire({{N(8)}, {N(12)}}, true, MarquerNegative(N(1)));
    EXPECT_EQ(malus.ChaineBonus, "- 1,00");
    EXPECT_EQ(malus.ChaineNotePonderee, "9,00");

    EXPECT_EQ(Decrire({{NoteAbsent}}, true).ChaineResultat, "") << "no numeric grade, nothing written";
}

} // namespace
} // namespace vsm
