// The grid settings the tables read: places per sequence and worked columns.

#include "model/settings/ParametresGrille.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TEST(ParametresGrille, ValeursDUneNouvelleBase) {
    TParametresGrille grille;
    EXPECT_EQ(grille.PlacesParSequence(), 2u);
    EXPECT_EQ(grille.JoursOuvres(), 0b0111111);
}

TEST(ParametresGrille, JoursOuvresEnEnsembleDeColonnes) {
    struct Cas {
        TParametresGrille::TypeJoursOuvres jours;
        TypeJoursSemaine attendu;
    };
    const Cas cas[] = {
        {{false, false, false, false, false, false, false}, 0},
        {{true, false, true, false, false, false, true}, 0b1000101},
        {{true, true, true, true, true, true, true}, 0x7F},
    };
    TParametresGrille grille;
    for (const Cas& c : cas) {
        grille.SetJoursOuvres(c.jours);
        EXPECT_EQ(grille.JoursOuvres(), c.attendu);
    }
    EXPECT_TRUE(grille.EstColonneOuvree(6));
    EXPECT_FALSE(grille.EstColonneOuvree(7));
    EXPECT_FALSE(grille.EstColonneOuvree(-1));
}

} // namespace
} // namespace vsm
