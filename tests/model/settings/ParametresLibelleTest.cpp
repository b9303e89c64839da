// The hour and sequence labels: the labels of a new base, regeneration from an
// hour with the afternoon on its own hours, shifting from entry with
// propagation, the boundary texts, the typed times, and replay.

#include "model/settings/ParametresLibelle.h"
#include "model/settings/ParametresGrille.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;
using S = TypeSortie;

TDateTime Heure(int h, int m) { return EncodeTime(h, m, 0, 0); }

// Times built by additions are compared to the minute.
int32_t Minutes(TDateTime AHeure) { return int32_t(std::lround(AHeure * MinsPerDay)); }

class ParametresLibelle : public ::testing::Test {
protected:
    ParametresLibelle() : FLibelle(&FGrille) {}
    bool Affiche(TypePositionPlage APosition, uint32_t APlace, S ASortie) const {
        return FLibelle.GetAffichageHeureLibelleHoraire(APosition, APlace, ASortie);
    }
    TParametresGrille FGrille; // 10 hours of 2 places
    TParametresLibelle FLibelle;
};

TEST_F(ParametresLibelle, LibellesDUneNouvelleBase) {
    EXPECT_EQ(FLibelle.LibelleSemaineA(), "Q1");
    EXPECT_EQ(FLibelle.LibelleSemaineB(), "Q2");
    ASSERT_EQ(FLibelle.LibellesHoraires()[H_Debut].size(), 21u);
    ASSERT_EQ(FLibelle.LibellesHoraires()[H_Fin].size(), 21u);
    EXPECT_EQ(Minutes(FLibelle.GetHeureLibelleHoraire(H_Debut, 0)), 8 * 60);
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Debut, 0), "08:00");
    EXPECT_EQ(Minutes(FLibelle.GetHeureLibelleHoraire(H_Fin, 19)), 18 * 60);
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Fin, 19), "18:00");
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Debut, 5), "10:30");
    for (uint32_t i = 0; i < 20; ++i)
        for (S s : {S::Ecran, S::Imprimante}) {
            EXPECT_EQ(Affiche(H_Debut, i, s), i % 2 == 0) << i;
            EXPECT_EQ(Affiche(H_Fin, i, s), i % 2 == 1) << i;
        }
    ASSERT_EQ(FLibelle.Sequences().size(), 10u);
    EXPECT_EQ(FLibelle.GetStrSequence(0), "1");
    EXPECT_EQ(FLibelle.GetStrSequence(9), "10");
    EXPECT_TRUE(FLibelle.GetAffichageSequence(9, S::Imprimante));

    // Beyond the arrays: neutral answers, not errors.
    EXPECT_EQ(FLibelle.GetHeureLibelleHoraire(H_Fin, 21), 0);
    EXPECT_TRUE(FLibelle.GetStrHeureLibelleHoraire(H_Debut, 500).isEmpty());
    EXPECT_FALSE(Affiche(H_Debut, 21, S::Ecran));
    EXPECT_FALSE(Affiche(H_Debut, 0, S(2)));
    EXPECT_TRUE(FLibelle.GetStrSequence(10).isEmpty());
    EXPECT_FALSE(FLibelle.GetAffichageSequence(10, S::Ecran));
}

TEST_F(ParametresLibelle, TextesDesBornesDePlace) {
    EXPECT_EQ(FLibelle.GetStrHeurePlace(3), "09:30");
    EXPECT_EQ(FLibelle.GetStrHeurePlace(20), "18:00"); // the end of the last place
    EXPECT_EQ(FLibelle.GetStrHeureFinPlace(3), "10:00");
    FLibelle.SetStrHeureLibelleHoraire(H_Fin, 19, "fin");
    EXPECT_EQ(FLibelle.GetStrHeureFinPlace(19), "fin"); // the last place: its own end
    EXPECT_EQ(FLibelle.GetStrHeureFinPlace(20), "fin");
}

TEST_F(ParametresLibelle, ApresMidiSurSesPropresHeures) {
    FGrille.SetDemiPension(8, 11); // the afternoon starts on an odd place
    FGrille.SetAvecHeuresPleinesApresMidi(true);
    FLibelle.RemplirLibelleHeures(0, H_Debut, Heure(8, 0), false, false);
    for (uint32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(Affiche(H_Debut, i, S::Ecran), i % 2 == 0) << i;
        EXPECT_EQ(Affiche(H_Fin, i, S::Ecran), i % 2 == 1) << i;
    }
    for (uint32_t i = 11; i < 20; ++i) {
        EXPECT_EQ(Affiche(H_Debut, i, S::Ecran), i % 2 == 1) << i;
        EXPECT_EQ(Affiche(H_Fin, i, S::Ecran), i % 2 == 0) << i;
    }
    // The morning's last end is printed, not shown on screen.
    EXPECT_TRUE(Affiche(H_Fin, 10, S::Imprimante));
    EXPECT_FALSE(Affiche(H_Fin, 10, S::Ecran));
}

TEST_F(ParametresLibelle, DecalageDepuisLaSaisieAvecRepercussion) {
    TLienInstalle l(FLibelle);
    const TypeLibellesHoraires avant = FLibelle.LibellesHoraires();
    // The end of place 3 moves from 10:00 to 10:15.
    FLibelle.RemplirLibelleHeures(3, H_Fin, Heure(10, 15), true, true);
    const TypeLibellesHoraires& apres = FLibelle.LibellesHoraires();
    for (uint32_t p = 0; p <= 20; ++p) {
        const int decalageDebut = p >= 4 ? 15 : 0;
        const int decalageFin = p >= 3 ? 15 : 0;
        EXPECT_EQ(Minutes(apres[H_Debut][p].Heure), Minutes(avant[H_Debut][p].Heure) + decalageDebut) << p;
        EXPECT_EQ(Minutes(apres[H_Fin][p].Heure), Minutes(avant[H_Fin][p].Heure) + decalageFin) << p;
    }
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Debut, 4), "10:15");
    ASSERT_FALSE(l.Lien.Modifications.empty());
    const auto& derniere = l.Lien.Modifications.back();
    EXPECT_EQ(derniere.Index, 6);
    EXPECT_EQ(derniere.Noms(),
              QStringList({"HORAIREPLACE", "HORAIREPOS", "HORAIREREPERCUTER", "HORAIREDEPUISSAISIE", "HORAIREHEURE"}));
    EXPECT_EQ(l.Lien.Modifications.front().Index, 4);
    EXPECT_EQ(l.Lien.Modifications.front().Noms(), QStringList({"HORAIREPOS", "HORAIREPLACE", "HORAIREHEURE"}));

    // Propagating the time the label already has records nothing.
    l.Lien.Vider();
    FLibelle.RemplirLibelleHeures(3, H_Fin, FLibelle.GetHeureLibelleHoraire(H_Fin, 3), true, true);
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());

    // Without propagation only that label changes.
    FLibelle.RemplirLibelleHeures(5, H_Debut, Heure(11, 5), true, false);
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Debut, 5), "11:05");
    EXPECT_EQ(Minutes(FLibelle.GetHeureLibelleHoraire(H_Fin, 5)), 11 * 60 + 15);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 4);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 6);
}

TEST_F(ParametresLibelle, RejeuDesModifications) {
    TLienInstalle l(FLibelle);
    FLibelle.SetLibelleSemaineA("Semaine A");
    FLibelle.SetLibelleSemaineB("Semaine B");
    FLibelle.RemplirLibelleHeures(0, H_Debut, Heure(7, 30), false, false);
    FLibelle.SetStrHeureLibelleHoraire(H_Debut, 2, "8h30");
    FLibelle.SetAffichageHeureLibelleHoraire(H_Fin, 4, S::Imprimante, true);
    FLibelle.SetStrSequence(2, "M3");
    FLibelle.SetAffichageSequence(1, S::Ecran, false);
    // Out-of-range places are ignored, not recorded.
    const std::size_t n = l.Lien.Modifications.size();
    FLibelle.SetStrSequence(10, "x");
    FLibelle.SetHeureLibelleHoraire(H_Debut, 21, Heure(1, 0));
    FLibelle.SetAffichageSequence(0, S(2), true);
    EXPECT_EQ(l.Lien.Modifications.size(), n);

    TParametresGrille grille;
    TParametresLibelle copie(&grille);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.LibelleSemaineA(), "Semaine A");
    EXPECT_EQ(copie.LibelleSemaineB(), "Semaine B");
    EXPECT_EQ(copie.LibellesHoraires(), FLibelle.LibellesHoraires());
    EXPECT_EQ(copie.GetStrHeureLibelleHoraire(H_Debut, 2), "8h30");
    EXPECT_EQ(copie.GetStrHeureLibelleHoraire(H_Debut, 0), "07:30");
    EXPECT_EQ(copie.Sequences(), FLibelle.Sequences());

    // The sequences back to their defaults, recorded as such.
    l.Lien.Vider();
    FLibelle.RemplirSequencesParDefaut();
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 10);
    EXPECT_TRUE(l.Lien.Modifications[0].Parametres.empty());
    EXPECT_EQ(FLibelle.GetStrSequence(2), "3");
    EXPECT_TRUE(FLibelle.GetAffichageSequence(1, S::Ecran));
}

TEST_F(ParametresLibelle, RedimensionnementEtRemplissageParDefaut) {
    FGrille.SetSequencesParJour(8);
    TLienInstalle l(FLibelle);
    FLibelle.RedimensionnerLibellesHoraires();
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 3);
    ASSERT_EQ(FLibelle.LibellesHoraires()[H_Fin].size(), 17u);
    EXPECT_EQ(FLibelle.GetHeureLibelleHoraire(H_Debut, 0), 0);

    FLibelle.RemplirLibellesParDefaut();
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Debut, 0), "08:00");
    EXPECT_EQ(FLibelle.GetStrHeureLibelleHoraire(H_Fin, 15), "16:00");
    EXPECT_TRUE(Affiche(H_Fin, 15, S::Ecran));
    EXPECT_FALSE(Affiche(H_Debut, 15, S::Ecran));

    // Refilling another array from an hour records nothing.
    l.Lien.Vider();
    TypeLibellesHoraires libelles;
    FLibelle.RemplirLibellesDepuisHeure(libelles, Heure(7, 45));
    EXPECT_TRUE(l.Lien.Modifications.empty());
    ASSERT_EQ(libelles[H_Debut].size(), 17u);
    EXPECT_EQ(libelles[H_Debut][1].StrHeure, "08:15");
    EXPECT_EQ(libelles[H_Fin][16].StrHeure, "16:15");
    EXPECT_TRUE(libelles[H_Debut][2].Affichage[0] && libelles[H_Debut][2].Affichage[1]);
    EXPECT_FALSE(libelles[H_Debut][1].Affichage[0]);
    EXPECT_TRUE(libelles[H_Fin][1].Affichage[1]);
}

TEST(TexteHeure, HeureDepuisTexte) {
    struct Cas {
        const char* texte;
        int minutes;
    };
    const Cas cas[] = {
        {"8h30", 8 * 60 + 30},
        {" 9 h 05 ", 9 * 60 + 5},
        {"12h", 12 * 60},
        {"14", 14 * 60},
        {"h30", 0},
        {"abc", 0},
        {"8hxx", 0},
        {"", 0},
        {"23h59", 23 * 60 + 59},
        {"24h", 24 * 60},
        {"-1h", 24 * 60}, // hours outside 0..23: one whole day
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Minutes(TParametresLibelle::HeureDepuisTexte(c.texte)), c.minutes) << c.texte;
    EXPECT_THROW(TParametresLibelle::HeureDepuisTexte("8h75"), EConvertError);
}

TEST(TexteHeure, NormalisationEtFormat) {
    struct Cas {
        const char* avant;
        const char* apres;
    };
    const Cas cas[] = {{"8:30", "08h30"},  {"8h30", "08h30"},  {"0830", "08h30"},
                       {"08h30", "08h30"}, {"12:45", "12h45"}, {"9", "9"}};
    for (const Cas& c : cas) {
        QString t = c.avant;
        TParametresLibelle::NormaliserTexteHeure(t);
        EXPECT_EQ(t, c.apres) << c.avant;
    }
    EXPECT_EQ(TParametresLibelle::FormatHeure(Heure(7, 5)), "07:05");
}

} // namespace
} // namespace vsm
