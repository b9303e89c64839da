#include "core/meta/AssociationClasseClasse.h"
#include "core/meta/AssociationObjetClasse.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

TEST(AssociationClasse, TheRootClassStandsForNoClass) {
  TAssociationClasseClasse classes;
  EXPECT_EQ(classes.GetValeur(&ClasseException), &ClasseTObject);
  classes.SetValeur(&ClasseException, &ClasseTObjetInterfacable);
  EXPECT_EQ(classes.GetValeur(&ClasseException), &ClasseTObjetInterfacable);
  classes.SetValeur(&ClasseException, &ClasseTObject);
  EXPECT_FALSE(classes.ContientCle(&ClasseException));

  int objet = 0;
  TAssociationObjetClasse parObjet;
  EXPECT_EQ(parObjet.GetValeur(&objet), &ClasseTObject);
  parObjet.SetValeur(&objet, &ClasseException);
  EXPECT_EQ(parObjet.GetValeur(&objet), &ClasseException);
  EXPECT_FALSE(parObjet.LibererValeurs());
  EXPECT_FALSE(parObjet.AvecLookupInverse());
}

} // namespace
