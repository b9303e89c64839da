// Grade tables: capacity and emptiness, copies, bonus counting, coefficient
// sums, highest and lowest entries, ranks, weighting of the extreme grades and
// removal of an entry.

#include "model/tables/UtilitairesCalculNote.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace UtilitairesCalculNote;

constexpr uint16_t N(unsigned AEntier, unsigned ACentiemes) { return uint16_t(AEntier * 256 + ACentiemes); }

struct Entree {
    uint16_t note;
    uint16_t coefficient = CoefficientUn;
    uint16_t bareme = NoteVingt;
    bool bonus = false;
    bool facultatif = false;
};

// Appends an entry the way the average computations fill a table, against a
// settings scale of 20.00.
void Ajouter(TypeTableauDeNotes& T, const Entree& E) {
    if (T.NombreTotalNotes == T.NombreMaxNotes)
        T.SetNombreMaxNotes(T.NombreMaxNotes + 5);
    const int32_t i = ++T.NombreTotalNotes;
    T.SetNote(i, E.note);
    T.SetBareme(i, E.bareme);
    T.SetFacultatifBonus(i, E.bonus);
    T.SetFacultatifNote(i, E.facultatif);
    if (EstNoteNumerique(E.note)) {
        T.SetCoefficient(i, E.coefficient);
        if (E.bonus)
            ++T.NombreNotesFacultativesBonus;
        if (E.facultatif)
            ++T.NombreNotesFacultativesNotes;
        if (!E.bonus && !E.facultatif)
            ++T.NombreNotes;
    }
    if (E.bareme != NoteVingt)
        ++T.NombreNotesSurBaremeAutreQue20;
}

TypeTableauDeNotes Tableau(std::initializer_list<Entree> AEntrees) {
    TypeTableauDeNotes t;
    InitialiserTableauDeNotes(t);
    for (const Entree& e : AEntrees)
        Ajouter(t, e);
    return t;
}

void ExpectLongueurs(const TypeTableauDeNotes& T, int32_t ALongueur) {
    EXPECT_EQ(T.NombreMaxNotes, ALongueur);
    EXPECT_EQ(T.FTableNotes.Length(), ALongueur);
    EXPECT_EQ(T.FTableCoefficients.Length(), ALongueur);
    EXPECT_EQ(T.FTableBaremes.Length(), ALongueur);
    EXPECT_EQ(T.FTableFacultatifsBonus.Length(), ALongueur);
    EXPECT_EQ(T.FTableFacultatifsNotes.Length(), ALongueur);
    EXPECT_EQ(T.FTableSiSuperieuresA10.Length(), ALongueur);
    EXPECT_EQ(T.FTableRamenerSur20.Length(), ALongueur);
}

TEST(TableauDeNotes, CapaciteEtVide) {
    TypeTableauDeNotes t;
    EXPECT_TRUE(t.EstVide());
    InitialiserTableauDeNotes(t);
    EXPECT_FALSE(t.EstVide());
    EXPECT_EQ(t.NombreTotalNotes, 0);
    ExpectLongueurs(t, 5);

    for (uint16_t n = 1; n <= 6; ++n)
        Ajouter(t, {N(n, 0)});
    ExpectLongueurs(t, 10);
    for (int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(t.GetNote(i), N(unsigned(i), 0));
    EXPECT_EQ(t.GetNote(7), 0);
    EXPECT_EQ(t.NombreNotes, 6);

    // Only the grades are released: the rest stays.
    TypeTableauDeNotes g = t;
    g.ViderTableNotes();
    EXPECT_TRUE(g.EstVide());
    EXPECT_EQ(g.NombreTotalNotes, 6);
    EXPECT_EQ(g.FTableCoefficients.Length(), 10);

    t.ViderTables();
    EXPECT_TRUE(t.EstVide());
    ExpectLongueurs(t, 0);
    EXPECT_EQ(t.NombreTotalNotes, 0);
    EXPECT_EQ(t.NombreNotes, 0);

    ReinitialiserTableauDeNotes(t);
    ExpectLongueurs(t, 5);
}

TEST(TableauDeNotes, CapaciteBornee) {
    TypeTableauDeNotes t;
    t.SetNombreMaxNotes(-3);
    ExpectLongueurs(t, 0);
    // The capacity counter is 16 bits: the arrays never outgrow it.
    t.SetNombreMaxNotes(70000);
    ExpectLongueurs(t, 65535);
}

TEST(TableauDeNotes, AccesHorsBornes) {
    TypeTableauDeNotes t = Tableau({{N(12, 0)}});
    EXPECT_THROW(t.GetNote(0), EListError);
    EXPECT_THROW(t.GetNote(6), EListError);
    EXPECT_THROW(t.SetCoefficient(6, 1), EListError);
    EXPECT_EQ(t.GetNote(5), 0);
}

TEST(TableauDeNotes, Copies) {
    TypeTableauDeNotes a = Tableau({{N(12, 0), N(2, 0)}, {NoteAbsent}, {N(8, 0), CoefficientUn, N(10, 0), true}});
    a.SetSiSuperieureA10(1, true);
    a.SetRamenerSur20(3, true);

    // A plain copy shares the arrays.
    TypeTableauDeNotes partage = a;
    partage.SetNote(1, N(1, 0));
    EXPECT_EQ(a.GetNote(1), N(1, 0));
    a.SetNote(1, N(12, 0));

    TypeTableauDeNotes b;
    Ajouter(b, {N(5, 0)});
    CopierTableauDeNotes(a, b);
    EXPECT_EQ(b.NombreMaxNotes, a.NombreMaxNotes);
    EXPECT_EQ(b.NombreTotalNotes, 3);
    EXPECT_EQ(b.NombreNotes, 1);
    EXPECT_EQ(b.NombreNotesFacultativesBonus, 1);
    EXPECT_EQ(b.NombreNotesSurBaremeAutreQue20, 1);
    for (int32_t i = 1; i <= a.NombreMaxNotes; ++i) {
        EXPECT_EQ(b.GetNote(i), a.GetNote(i));
        EXPECT_EQ(b.GetCoefficient(i), a.GetCoefficient(i));
        EXPECT_EQ(b.GetBareme(i), a.GetBareme(i));
        EXPECT_EQ(b.GetFacultatifBonus(i), a.GetFacultatifBonus(i));
        EXPECT_EQ(b.GetSiSuperieureA10(i), a.GetSiSuperieureA10(i));
        EXPECT_EQ(b.GetRamenerSur20(i), a.GetRamenerSur20(i));
    }
    // The copy is private.
    b.SetNote(1, N(3, 0));
    b.SetRamenerSur20(3, false);
    EXPECT_EQ(a.GetNote(1), N(12, 0));
    EXPECT_TRUE(a.GetRamenerSur20(3));

    // Onto itself: nothing is lost.
    CopierTableauDeNotes(a, a);
    EXPECT_EQ(a.NombreTotalNotes, 3);
    EXPECT_EQ(a.GetNote(1), N(12, 0));
    EXPECT_EQ(a.GetCoefficient(1), N(2, 0));
    a.Assign(a);
    EXPECT_EQ(a.GetNote(3), N(8, 0));

    // From an empty table.
    TypeTableauDeNotes vide;
    CopierTableauDeNotes(vide, b);
    EXPECT_TRUE(b.EstVide());
    EXPECT_EQ(b.NombreTotalNotes, 0);
}

TEST(TableauDeNotes, BonusEtSommeDesCoefficients) {
    TypeTableauDeNotes t = Tableau({{N(15, 0), N(2, 0), NoteVingt, true}});
    // Alone, a bonus grade counts as an ordinary one.
    EXPECT_FALSE(t.EstCompteeEnBonus(1));
    EXPECT_EQ(SommeCoefficients(t), N(2, 0));
    EXPECT_EQ(IndiceNoteLaPlusHaute(t), 1);

    Ajouter(t, {N(10, 0), N(1, 50)});
    EXPECT_TRUE(t.EstCompteeEnBonus(1));
    EXPECT_FALSE(t.EstCompteeEnBonus(2));
    EXPECT_EQ(SommeCoefficients(t), N(1, 50));
    EXPECT_EQ(IndiceNoteLaPlusHaute(t), 2);

    // Annotations carry no coefficient; optional grades count.
    Ajouter(t, {NoteAbsent, N(3, 0)});
    Ajouter(t, {N(4, 0), N(0, 75), NoteVingt, false, true});
    EXPECT_EQ(t.GetCoefficient(3), 0);
    EXPECT_EQ(SommeCoefficients(t), N(2, 25));
}

TEST(TableauDeNotes, PlusHauteEtPlusBasse) {
    struct Cas {
        const char* nom;
        std::vector<Entree> entrees;
        int32_t haute, basse;
    };
    const Cas cas[] = {
        {"par note", {{N(12, 0)}, {N(18, 0)}, {N(7, 50)}}, 2, 3},
        // 15 on 20 is 0.75, 8 on 10 is 0.80.
        {"sur bareme", {{N(15, 0)}, {N(8, 0), CoefficientUn, N(10, 0)}}, 2, 1},
        {"egalite: le plus grand coefficient", {{N(14, 0), N(1, 0)}, {N(14, 0), N(3, 0)}}, 2, 2},
        {"egalite: la premiere", {{N(14, 0)}, {N(14, 0)}}, 1, 1},
        {"bareme egal en rapport", {{N(10, 0)}, {N(5, 0), N(2, 0), N(10, 0)}}, 2, 2},
        {"annotations ignorees", {{NoteAbsent}, {N(9, 0)}, {NoteDispense}}, 2, 2},
        {"aucune note", {{NoteAbsent}, {NotePasDeNote}}, -1, -1},
        // A zero grade with a zero coefficient is never taken for the highest.
        {"zero sans coefficient", {{N(0, 0), 0}}, -1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeTableauDeNotes t = Tableau({});
        for (const Entree& e : c.entrees)
            Ajouter(t, e);
        EXPECT_EQ(IndiceNoteLaPlusHaute(t), c.haute);
        EXPECT_EQ(IndiceNoteLaPlusBasse(t), c.basse);
    }
}

TEST(TableauDeNotes, Rangs) {
    TypeTableauDeNotes t = Tableau({{N(15, 0)}, {N(12, 0)}, {N(15, 0)}, {N(8, 0)}, {NoteAbsent}});
    EXPECT_EQ(RangNote(N(15, 0), NoteVingt, t), 1);
    EXPECT_EQ(RangNote(N(12, 0), NoteVingt, t), 3);
    EXPECT_EQ(RangNote(N(8, 0), NoteVingt, t), 4);
    EXPECT_EQ(RangNote(N(19, 0), NoteVingt, t), 1);
    EXPECT_EQ(RangNote(NoteAbsent, NoteVingt, t), 0);
    EXPECT_EQ(RangNoteInverse(N(8, 0), NoteVingt, t), 1);
    EXPECT_EQ(RangNoteInverse(N(15, 0), NoteVingt, t), 3);
    EXPECT_EQ(RangNoteInverse(NotePasDeMoyenne, NoteVingt, t), 0);

    // Bonus entries count in the rank.
    Ajouter(t, {N(17, 0), CoefficientUn, NoteVingt, true});
    EXPECT_EQ(RangNote(N(15, 0), NoteVingt, t), 2);

    // Mixed scales compare fractions: 9 on 10 is above 15 on 20.
    TypeTableauDeNotes b = Tableau({{N(15, 0)}, {N(9, 0), CoefficientUn, N(10, 0)}});
    EXPECT_EQ(RangNote(N(15, 0), NoteVingt, b), 2);
    EXPECT_EQ(RangNote(N(18, 0), NoteVingt, b), 1);
    EXPECT_EQ(RangNote(N(9, 0), N(10, 0), b), 1);
    EXPECT_EQ(RangNoteInverse(N(15, 0), NoteVingt, b), 1);
}

TEST(TableauDeNotes, PonderationDesNotesExtremes) {
    TypeTableauDeNotes t = Tableau({{N(12, 0)}, {N(18, 0)}, {N(6, 0)}});
    PonderationNotesExtremes(t, N(2, 0), N(0, 50));
    EXPECT_EQ(t.GetCoefficient(1), CoefficientUn);
    EXPECT_EQ(t.GetCoefficient(2), N(2, 0));
    EXPECT_EQ(t.GetCoefficient(3), N(0, 50));

    // A factor of 1.00 changes nothing.
    TypeTableauDeNotes u = Tableau({{N(12, 0), N(1, 50)}, {N(18, 0), N(1, 50)}});
    PonderationNotesExtremes(u, CoefficientUn, CoefficientUn);
    EXPECT_EQ(u.GetCoefficient(1), N(1, 50));
    EXPECT_EQ(u.GetCoefficient(2), N(1, 50));

    // A single candidate gets both factors.
    TypeTableauDeNotes seule = Tableau({{N(12, 0), N(1, 50)}});
    PonderationNotesExtremes(seule, N(2, 0), N(3, 0));
    EXPECT_EQ(seule.GetCoefficient(1), N(9, 0));

    // No ordinary grade: nothing.
    TypeTableauDeNotes facultatives = Tableau({{N(12, 0), CoefficientUn, NoteVingt, false, true}});
    PonderationNotesExtremes(facultatives, N(2, 0), N(2, 0));
    EXPECT_EQ(facultatives.GetCoefficient(1), CoefficientUn);

    // No entry qualifies for the highest: that side is left alone.
    TypeTableauDeNotes zero = Tableau({{N(0, 0), 0}});
    PonderationNotesExtremes(zero, N(2, 0), N(3, 0));
    EXPECT_EQ(zero.GetCoefficient(1), 0);
}

TEST(TableauDeNotes, SuppressionDUneEntree) {
    TypeTableauDeNotes t = Tableau({{N(12, 0), N(2, 0)},
                                    {N(8, 0), CoefficientUn, N(10, 0), true},
                                    {NoteAbsent, CoefficientUn, N(10, 0)},
                                    {N(14, 0), N(3, 0), NoteVingt, false, true}});
    t.SetRamenerSur20(2, true);
    ASSERT_EQ(t.NombreNotesSurBaremeAutreQue20, 2);

    t.SupprimerIEmeNote(2);
    EXPECT_EQ(t.NombreTotalNotes, 3);
    EXPECT_EQ(t.NombreNotesFacultativesBonus, 0);
    EXPECT_EQ(t.NombreNotes, 1);
    EXPECT_EQ(t.NombreNotesFacultativesNotes, 1);
    EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 1);
    EXPECT_EQ(t.GetNote(2), NoteAbsent);
    EXPECT_EQ(t.GetNote(3), N(14, 0));
    EXPECT_EQ(t.GetCoefficient(3), N(3, 0));
    EXPECT_TRUE(t.GetFacultatifNote(3));
    EXPECT_FALSE(t.GetRamenerSur20(2));
    EXPECT_EQ(t.GetNote(4), 0);
    EXPECT_EQ(t.NombreMaxNotes, 5);

    t.SupprimerIEmeNote(2); // the annotation: only the totals move
    EXPECT_EQ(t.NombreTotalNotes, 2);
    EXPECT_EQ(t.NombreNotes, 1);
    EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 0);

    for (int32_t hors : {0, 3, -1, 100})
        t.SupprimerIEmeNote(hors);
    EXPECT_EQ(t.NombreTotalNotes, 2);
    EXPECT_EQ(t.GetNote(1), N(12, 0));
    EXPECT_EQ(t.GetNote(2), N(14, 0));
}

} // namespace
} // namespace vsm
