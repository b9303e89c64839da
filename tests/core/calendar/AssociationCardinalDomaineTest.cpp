#include "core/calendar/AssociationCardinalDomaine.h"
#include "core/calendar/MappingCardinalDomaine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines)
    d.AjouterSemaine(s);
  return d;
}

TEST(AssociationCardinalDomaine, WeekSetOrder) {
  struct TCas {
    std::vector<int32_t> A;
    std::vector<int32_t> B;
    int32_t Attendu;
  };
  const TCas cas[] = {
      {{1, 2}, {1}, -1}, {{1}, {2}, -1},        {{2}, {1, 2}, 1},
      {{}, {52}, 1},     {{3, 52}, {3, 52}, 0},
  };
  const auto domaine = [](const std::vector<int32_t> &ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
      d.AjouterSemaine(s);
    return d;
  };
  for (const TCas &c : cas)
    EXPECT_EQ(TAssociationCardinalDomaine::ComparerValeurs(domaine(c.A),
                                                           domaine(c.B)),
              c.Attendu);
  // Bits outside weeks 1..52 play no part.
  EXPECT_EQ(TAssociationCardinalDomaine::ComparerValeurs(
                TypeDomaine::DepuisMot(1), TypeDomaine()),
            0);
}

TEST(AssociationCardinalDomaine, AddingWeeksAndDomains) {
  TAssociationCardinalDomaine a;
  EXPECT_TRUE(a.AjouterDomaine(3, TypeDomaine()).EstVide());
  EXPECT_FALSE(a.ContientCle(3));
  EXPECT_TRUE(a.AjouterSemaine(3, 5) == Semaines({5}));
  EXPECT_TRUE(a.AjouterSemaine(3, 60) == Semaines({5})); // not a week
  EXPECT_TRUE(a.AjouterDomaine(3, Semaines({1, 2})) == Semaines({1, 2, 5}));
  a.AjouterSemaine(1, 52);

  const TypeNumerosEtDomaines liste = a.NumerosEtDomaines();
  ASSERT_EQ(liste.Length(), 2);
  EXPECT_EQ(liste[0].Numero, 1u);
  EXPECT_TRUE(liste[0].Domaine == Semaines({52}));
  EXPECT_EQ(liste[1].Numero, 3u);
  EXPECT_TRUE(liste[1].Domaine == Semaines({1, 2, 5}));
  EXPECT_EQ(liste[1].NbOccurrences, 0);
}

TEST(MappingCardinalDomaine, StoresAnyDomainWithoutValueOrder) {
  TMappingCardinalDomaine m;
  m.Init(false);
  EXPECT_TRUE(m.GetValue(4).EstVide());
  m.SetValue(4, TypeDomaine());
  EXPECT_TRUE(m.HasKey(4));
  m.SetValue(2, Semaines({7}));
  std::vector<uint32_t> cles;
  for (const uint32_t k : m.Keys(true, false))
    cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<uint32_t>{2, 4}));
  EXPECT_TRUE(m.GetValue(2) == Semaines({7}));
}

} // namespace
