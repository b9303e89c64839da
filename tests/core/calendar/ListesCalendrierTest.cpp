#include "core/calendar/EnsembleDateTime.h"
#include "core/calendar/ListeDomaine.h"
#include "core/calendar/ListeIntervalDateTime.h"
#include "core/calendar/ListePlaceEtDuree.h"

#include <gtest/gtest.h>

using namespace vsm;

TEST(ListesCalendrier, DomainListsCompareMaskedWeeks) {
    TypeListeDomaine liste;
    liste.Append(TypeDomaine::DepuisMot(0b0110));
    liste.Append(TypeDomaine::DepuisMot(0b1000));
    // Bits outside weeks 1..52 do not take part in equality.
    TypeDomaine avecBitHorsSemaines = TypeDomaine::DepuisMot(0b1000);
    EXPECT_EQ(liste.IndexOf(avecBitHorsSemaines), 1);
    EXPECT_EQ(liste.IndexOf(TypeDomaine::DepuisMot(0b0010)), -3) << "a failed search answers -(count+1)";
    TypeListeDomaine copie = liste;
    liste.Delete(0);
    EXPECT_EQ(copie.Count(), 2) << "a copy never sees later changes";
}

TEST(ListesCalendrier, IntervalListsSortByStartOnly) {
    TypeListeIntervalDatetime liste;
    liste.Append(TypeIntervalDateTime{30, 40});
    liste.Append(TypeIntervalDateTime{10, 50});
    liste.Append(TypeIntervalDateTime{20, 21});
    liste.SortInPlace();
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.GetVal(0).DateDebut, 10);
    EXPECT_EQ(liste.GetVal(1).DateDebut, 20);
    EXPECT_EQ(liste.GetVal(2).DateDebut, 30);
    EXPECT_EQ(liste.IndexOf(TypeIntervalDateTime{20, 22}), -4) << "equality takes both ends";
}

TEST(ListesCalendrier, PlaceListsFindEqualPlaces) {
    TypeListePlaceEtDuree liste;
    TypePlaceEtDuree p;
    p.Place = 3;
    p.Duree = 2;
    liste.Append(p);
    EXPECT_TRUE(liste.Contains(p));
    p.Duree = 1;
    EXPECT_FALSE(liste.Contains(p));
}

TEST(ListesCalendrier, DateTimeSetsCompareExactly) {
    TypeEnsembleDateTime ensemble;
    const TDateTime midi = 45000.5;
    const TDateTime midiEtUneMs = midi + 1.0 / 86400000.0;
    EXPECT_TRUE(ensemble.Add(midi));
    EXPECT_FALSE(ensemble.Add(midi)) << "the same double is already there";
    EXPECT_TRUE(ensemble.Add(midiEtUneMs)) << "one millisecond later is another element";
    EXPECT_TRUE(ensemble.Add(45000.0));
    ASSERT_EQ(ensemble.Count(), 3);
    EXPECT_EQ(ensemble.GetVal(0), 45000.0);
    EXPECT_TRUE(ensemble.Contains(midiEtUneMs));
}
