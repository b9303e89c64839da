// Public holidays: the holiday holding a date, the ones overlapping a span,
// and their merged spans.

#include "model/tables/TableAmb_JourFerie.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

namespace vsm {
namespace {

// Days of May of a fixed year.
TDateTime Mai(int AJour) { return double(QDate(1899, 12, 30).daysTo(QDate(2026, 5, AJour))); }

class JoursFeries : public ::testing::Test {
protected:
    TXiJourFerie& Table() { return FBase.Xi<TXiJourFerie>("JourFerie"); }
    uint32_t Ferie(int ADebut, int AFin) {
        TypeJourFerie j;
        j.DateDebut = Mai(ADebut);
        j.DateFin = Mai(AFin);
        return Table().Creer(j);
    }
    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST_F(JoursFeries, JourFerieDUneDate) {
    const uint32_t pont = Ferie(1, 3);
    const uint32_t victoire = Ferie(8, 8);
    struct Cas {
        double date;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {Mai(1), pont},     {Mai(2), pont},    {Mai(3), pont},
        {Mai(4), 0},        {Mai(5), 0}, // only the 8 May holiday is looked at
        {Mai(8), victoire}, {Mai(3) + 0.5, 0}, {Mai(9), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Table().GetJourFerieDeDate(c.date), c.attendu) << c.date;
    EXPECT_TRUE(Table().EstFerie(Mai(2)));
    EXPECT_EQ(Table().GetNumeroParDateDebut(Mai(1)), pont);
    EXPECT_EQ(Table().GetNumeroParDateFin(Mai(8)), victoire);
    EXPECT_EQ(Table().GetNumeroParDateFin(Mai(1)), 0u);
    EXPECT_THROW(Ferie(1, 2), EExceptionCreationImpossible);
    EXPECT_THROW(Ferie(7, 8), EExceptionCreationImpossible);
}

TEST_F(JoursFeries, JoursFeriesEntreDeuxDates) {
    const uint32_t pont = Ferie(1, 3);
    const uint32_t victoire = Ferie(8, 8);
    const TCardinalDynArray jusquAuPont = Table().GetJoursFeriesEntre(Mai(4) - 30, Mai(1));
    EXPECT_EQ(std::vector<uint32_t>(jusquAuPont.begin(), jusquAuPont.end()), std::vector<uint32_t>{pont});
    const TCardinalDynArray tous = Table().GetJoursFeriesEntre(Mai(3), Mai(8));
    EXPECT_EQ(std::vector<uint32_t>(tous.begin(), tous.end()), (std::vector<uint32_t>{pont, victoire}));
    EXPECT_TRUE(Table().GetJoursFeriesEntre(Mai(4), Mai(7)).empty());
}

TEST_F(JoursFeries, IntervallesFusionnes) {
    const uint32_t pont = Ferie(1, 3);
    const uint32_t lendemain = Ferie(4, 4);
    const uint32_t plusLoin = Ferie(6, 6);
    const uint32_t numeros[] = {lendemain, pont, 99};
    const TIntervalDatetimeDynArray un = Table().GetIntervallesJoursFeries(numeros);
    ASSERT_EQ(un.size(), 1u);
    EXPECT_EQ(un[0].DateDebut, Mai(1));
    EXPECT_EQ(un[0].DateFin, Mai(4));
    const uint32_t separes[] = {pont, plusLoin};
    EXPECT_EQ(Table().GetIntervallesJoursFeries(separes).size(), 2u);
}

} // namespace
} // namespace vsm
