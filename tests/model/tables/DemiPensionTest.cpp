// Canteen attendance: one meal absence per student and day, one check per
// day, the lookups by exact date, the states per meal and the walks up to or
// from a day over all students.

#include "model/tables/TableAmb_AbsenceRepas.h"
#include "model/tables/TableAmb_ControleDemiPension.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

constexpr TypeSetEtatAbsenceRepas Etats(std::initializer_list<TypeEtatAbsenceRepas> AEtats) {
    TypeSetEtatAbsenceRepas e = 0;
    for (TypeEtatAbsenceRepas x : AEtats)
        e |= uint8_t(1u << uint8_t(x));
    return e;
}
constexpr TypeSetEtatAbsenceRepas Prevue = Etats({EAR_Prevue});
constexpr TypeSetEtatAbsenceRepas Effective = Etats({EAR_Effective});
constexpr TypeSetEtatAbsenceRepas Validee = Etats({EAR_Validee});
constexpr TypeRepasEleve Midi = 1u << RepasMidi, Soir = 1u << RepasSoir;

// Days of March 2026 (day 46082 is 1 March 2026).
constexpr TDateTime Jour(int AJour) { return 46081.0 + AJour; }

class DemiPension : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    DemiPension() {
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FBernard = FArticles.Eleve(QStringLiteral("Bernard"));
    }
    TXiAbsenceRepas& A() { return FBase.Xi<TXiAbsenceRepas>(); }
    TXiControleDemiPension& C() { return FBase.Xi<TXiControleDemiPension>(); }

    uint32_t Absence(uint32_t AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
        TypeAbsenceRepas a;
        A().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.DateRepas = ADate;
        a.GenreAbsenceRepas[RepasMidi] = AMidi;
        a.GenreAbsenceRepas[RepasSoir] = ASoir;
        return A().Creer(a);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FMartin = 0, FBernard = 0;
};

TEST_F(DemiPension, UneAbsenceParEleveEtJour) {
    const uint32_t a = Absence(FMartin, Jour(2), Prevue, 0);
    EXPECT_THROW(Absence(FMartin, Jour(2), 0, Prevue), EExceptionCreationImpossible);
    EXPECT_NE(Absence(FBernard, Jour(2), 0, Prevue), 0u);
    EXPECT_THROW(Absence(0, Jour(3), Prevue, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Absence(999, Jour(3), Prevue, 0), EExceptionReferencementInvalide);
    const uint32_t b = Absence(FMartin, Jour(3), Prevue, 0);
    TypeAbsenceRepas r;
    A().LireArticle(b, r);
    r.DateRepas = Jour(2);
    EXPECT_THROW(A().Modifier(b, r), EExceptionModificationImpossible);

    // The date is compared with its time of day.
    const uint32_t soir = Absence(FMartin, Jour(5) + 0.75, 0, Prevue);
    EXPECT_EQ(A().ChercherParEleveEtDate(FMartin, Jour(2)), a);
    EXPECT_EQ(A().ChercherParEleveEtDate(FMartin, Jour(5)), 0u);
    EXPECT_EQ(A().ChercherParEleveEtDate(FMartin, Jour(5) + 0.75), soir);
    TCardinalDynArray numeros;
    A().ListerAbsencesDEleve(FMartin, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, b, soir}));
    A().ListerAbsencesALaDate(numeros, Jour(2));
    EXPECT_EQ(numeros.size(), 2u);
    EXPECT_EQ(A().GetDateRepas(soir), Jour(5) + 0.75);
    EXPECT_EQ(A().GetNumeroEleve(999), 0u);
}

TEST_F(DemiPension, EtatsParRepas) {
    const uint32_t midi = Absence(FMartin, Jour(2), Prevue, 0);
    const uint32_t soirValidee = Absence(FMartin, Jour(3), 0, Etats({EAR_Prevue, EAR_Validee}));
    struct Cas {
        uint32_t numero;
        bool prevueMidi, prevueSoir, valideeMidi, valideeSoir, validee;
    };
    const Cas cas[] = {
        {midi, true, false, false, false, false},
        {soirValidee, false, true, false, true, true},
        {999, false, false, false, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(A().EstPrevueMidi(c.numero), c.prevueMidi) << c.numero;
        EXPECT_EQ(A().EstPrevueSoir(c.numero), c.prevueSoir) << c.numero;
        EXPECT_EQ(A().EstValideeMidi(c.numero), c.valideeMidi) << c.numero;
        EXPECT_EQ(A().EstValideeSoir(c.numero), c.valideeSoir) << c.numero;
        EXPECT_EQ(A().EstValidee(c.numero), c.validee) << c.numero;
    }
    EXPECT_TRUE(A().EstAbsencePrevue(FMartin, RepasMidi, Jour(2)));
    EXPECT_FALSE(A().EstAbsencePrevue(FMartin, RepasSoir, Jour(2)));
    EXPECT_FALSE(A().EstAbsencePrevue(FBernard, RepasMidi, Jour(2)));
}

TEST_F(DemiPension, AbsencesDUnEleve) {
    const uint32_t j1 = Absence(FMartin, Jour(1), Prevue, Prevue);
    const uint32_t j2 = Absence(FMartin, Jour(2) + 0.5, Prevue, 0);
    const uint32_t j3 = Absence(FMartin, Jour(3), 0, Effective);
    const uint32_t j4 = Absence(FMartin, Jour(4), Validee, Validee);
    const uint32_t j5 = Absence(FMartin, Jour(5), 0, Prevue);
    Absence(FBernard, Jour(3), Prevue, Prevue);
    TCardinalDynArray numeros;

    // From a date and time on, planned for some meal.
    A().ListerAbsencesPrevuesDEleveDepuis(FMartin, numeros, Jour(2) + 0.5);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{j2, j5}));
    A().ListerAbsencesPrevuesDEleveDepuis(FMartin, numeros, Jour(2) + 0.6);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{j5}));
    A().ListerAbsencesPrevuesDEleveDepuisPourRepas(FMartin, RepasMidi, numeros, Jour(1));
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{j1, j2}));

    struct Cas {
        const char* quoi;
        TypeRepasEleve repas;
        TDateTime debut, fin;
        std::vector<uint32_t> attendu;
    };
    const Cas cas[] = {
        {"soir seulement", Soir, Jour(1), Jour(5), {j1, j3, j5}},
        {"midi seulement", Midi, Jour(1), Jour(5), {j1, j2}},
        {"les deux", TypeRepasEleve(Midi | Soir), Jour(1), Jour(5), {j1, j2, j3, j5}},
        {"bornes incluses", TypeRepasEleve(Midi | Soir), Jour(3), Jour(5), {j3, j5}},
        {"heure après la borne", Midi, Jour(2), Jour(2), {}},
        {"aucun repas", 0, Jour(1), Jour(5), {}},
    };
    for (const Cas& c : cas) {
        A().ListerAbsencesDEleveEntreLesDates(FMartin, c.repas, c.debut, c.fin, numeros);
        EXPECT_EQ(Vecteur(numeros), c.attendu) << c.quoi;
    }
    (void)j4;
}

TEST_F(DemiPension, AbsencesJusquAEtAPartirDUnJour) {
    const uint32_t a = Absence(FMartin, Jour(2) + 0.5, Prevue, 0);
    const uint32_t b = Absence(FBernard, Jour(2), Prevue, 0);
    const uint32_t c = Absence(FMartin, Jour(4), Prevue, 0);
    const uint32_t d = Absence(FBernard, Jour(6) + 0.2, Prevue, 0);
    struct Cas {
        const char* quoi;
        bool jusqua, inclus;
        TDateTime date;
        std::vector<uint32_t> attendu;
    };
    const Cas cas[] = {
        {"jusqu'au premier jour exclu", true, false, Jour(2) + 0.9, {}},
        {"jusqu'au premier jour inclus", true, true, Jour(2), {b, a}},
        {"jusqu'au 4 inclus", true, true, Jour(4) + 0.3, {b, a, c}},
        {"jusqu'au 5", true, false, Jour(5), {b, a, c}},
        {"à partir du 4 inclus", false, true, Jour(4), {d, c}},
        {"à partir du 4 exclu", false, false, Jour(4), {d}},
        {"à partir du 2 inclus", false, true, Jour(2) + 0.9, {d, c, a, b}},
        {"après le dernier", false, false, Jour(6), {}},
    };
    for (const Cas& k : cas) {
        TCardinalDynArray numeros;
        if (k.jusqua)
            A().ListerAbsencesJusquA(k.inclus, numeros, k.date);
        else
            A().ListerAbsencesAPartirDe(k.inclus, numeros, k.date);
        EXPECT_EQ(Vecteur(numeros), k.attendu) << k.quoi;
    }

    TypeDatePeriode periode;
    A().GetPeriodeDesAbsences(periode);
    EXPECT_EQ(periode.Debut, Jour(2));
    EXPECT_EQ(periode.Fin, Jour(6) + 0.2);
}

TEST_F(DemiPension, PeriodeDUneTableVide) {
    TypeDatePeriode periode;
    A().GetPeriodeDesAbsences(periode);
    EXPECT_GT(periode.Debut, periode.Fin);
}

TEST_F(DemiPension, ControlesJournaliers) {
    TypeControleDemiPension c;
    c.Date = Jour(2);
    c.Verrouille[RepasSoir] = true;
    c.NombreInscrits[RepasMidi] = 120;
    const uint32_t lundi = C().Creer(c);
    EXPECT_THROW(C().Creer(c), EExceptionCreationImpossible);
    c = {};
    c.Date = Jour(3) + 0.5;
    c.NombreRepasAPreparer[RepasSoir] = 40;
    const uint32_t mardi = C().Creer(c);

    EXPECT_EQ(C().ChercherParDate(Jour(2)), lundi);
    EXPECT_EQ(C().ChercherParDate(Jour(3)), 0u); // stored with a time of day
    EXPECT_TRUE(C().EstVerrouille(RepasSoir, Jour(2)));
    EXPECT_FALSE(C().EstVerrouille(RepasMidi, Jour(2)));
    EXPECT_FALSE(C().EstVerrouille(RepasSoir, Jour(9)));

    struct Cas {
        TypeGenreRepasEleve repas;
        TDateTime date;
        uint32_t numero;
        bool renseigne;
    };
    const Cas cas[] = {
        {RepasMidi, Jour(2), lundi, true},
        {RepasSoir, Jour(2), lundi, false},
        {RepasSoir, Jour(3) + 0.5, mardi, true},
        {RepasMidi, Jour(9), 0, false},
    };
    for (const Cas& k : cas) {
        uint32_t numero = 77;
        EXPECT_EQ(C().ChercherControleRenseigne(k.repas, numero, k.date), k.renseigne) << k.date;
        EXPECT_EQ(numero, k.numero) << k.date;
    }
}

} // namespace
} // namespace vsm
