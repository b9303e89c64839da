// The week grid: the grid of a new base, the midday break, the day, date and
// place arithmetic, the setters and the replay of what they record.

#include "model/settings/ParametresGrille.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

const TDateTime Lundi2Sept2024 = EncodeDate(2024, 9, 2);

TypeParametresGrilleNouvelleBase Grille(uint32_t ASequences, uint32_t APlaces, TypeDuree ADuree,
                                        uint32_t APremierJour = 2) {
    TypeParametresGrilleNouvelleBase p;
    p.InitSelonPays();
    p.SequencesParJour = ASequences;
    p.PlacesParSequence = APlaces;
    p.DureeSequence = ADuree;
    p.PremierJourSemaine = APremierJour;
    return p;
}

TEST(ParametresGrille, GrilleDUneNouvelleBase) {
    TParametresGrille grille;
    grille.Initialiser();
    EXPECT_EQ(grille.PlacesParSequence(), 2u);
    EXPECT_EQ(grille.SequencesParJour(), 10u);
    EXPECT_DOUBLE_EQ(grille.DureeSequence().FValeur, 1.0 / 24);
    EXPECT_EQ(grille.PremierJourSemaine(), 2u);
    EXPECT_EQ(grille.JoursOuvres(), 0b0111111);
    EXPECT_FALSE(grille.JourneeContinue());
    EXPECT_EQ(grille.DemiPensionDebut(), 8u);
    EXPECT_EQ(grille.DemiPensionFin(), 10u);
    EXPECT_EQ(grille.PlaceDemiJourneeAbsence(), 10u);
    EXPECT_EQ(grille.JoursDemiPensionEnEnsemble(), 0b0111111);
    EXPECT_EQ(grille.InterClassePlace(1), 255);
    EXPECT_EQ(grille.InterClassePlace(2), 255);
    EXPECT_FALSE(grille.InterClasseActive(1));
    for (int c = 0; c < 7; ++c) {
        EXPECT_FALSE(grille.EstDemiJourLibre(Matin, c));
        EXPECT_EQ(grille.EstDemiJourLibre(ApresMidi, c), c == 2 || c == 5) << c;
    }
    for (TServicesDP s = 0; s < cNbServicesDP; ++s) {
        EXPECT_EQ(grille.ServiceDemiPension(s).DebutService, 8u);
        EXPECT_EQ(grille.ServiceDemiPension(s).FinService, 9u);
        EXPECT_FALSE(grille.ServiceDemiPension(s).Actif);
    }
    // Derived values.
    EXPECT_EQ(grille.NombreJoursOuvres(), 6u);
    EXPECT_EQ(grille.PlacesParJour(), 20u);
    EXPECT_EQ(grille.DernierePlaceJour(), 19);
    EXPECT_EQ(grille.DernierIndiceJourOuvre(), 5);
    EXPECT_EQ(grille.PlacesParSemaine(), 120u);
    EXPECT_EQ(grille.DernierePlaceSemaine(), 119);
    EXPECT_EQ(grille.IndiceMotDernierePlace(), 3u);
    EXPECT_EQ(grille.NombreMotsSemaine(), 4u);
    EXPECT_EQ(grille.DureeSequenceMinutes(), 60);
    EXPECT_EQ(grille.DureePlaceMinutes(), 30);
    EXPECT_EQ(grille.PlacesSeptJours(), 140u);
}

TEST(ParametresGrille, PauseDeMidi) {
    struct Cas {
        uint32_t sequences, places;
        double minutes;
        bool continue_;
        uint32_t debut, fin;
    };
    const Cas cas[] = {
        {10, 2, 60, false, 8, 10},                          // four hours are 8 places of 30 minutes
        {8, 1, 60, false, 4, 5},   {8, 1, 55, false, 5, 6}, // 240 / 55 = 4.36: up to 5
        {3, 1, 60, true, 3, 3},                             // four hours do not fit: continuous day
        {4, 2, 60, true, 8, 8},                             // exactly four hours do not leave room either
        {10, 2, 0, true, 20, 20},                           // places without length never fit
    };
    for (const Cas& c : cas) {
        TParametresGrille grille;
        grille.InitialiserDepuis(Grille(c.sequences, c.places, TypeDuree(c.minutes / 1440)));
        EXPECT_EQ(grille.JourneeContinue(), c.continue_) << c.sequences << "x" << c.places;
        EXPECT_EQ(grille.DemiPensionDebut(), c.debut) << c.sequences << "x" << c.places;
        EXPECT_EQ(grille.DemiPensionFin(), c.fin) << c.sequences << "x" << c.places;
        EXPECT_EQ(grille.PlaceDemiJourneeAbsence(), c.fin);
    }
}

TEST(ParametresGrille, JourneeContinueRetireeSurUneJourneeCourte) {
    TParametresGrille grille;
    grille.InitialiserDepuis(Grille(3, 1, TypeDuree(1.0 / 24)));
    ASSERT_TRUE(grille.JourneeContinue());
    grille.SetServiceActif(1, true);
    grille.SetJourneeContinue(false);
    // No automatic switch this time: the break is the last sequence.
    EXPECT_FALSE(grille.JourneeContinue());
    EXPECT_EQ(grille.DemiPensionDebut(), 2u);
    EXPECT_EQ(grille.DemiPensionFin(), 3u);
    EXPECT_FALSE(grille.ServiceDemiPension(1).Actif);
}

TEST(ParametresGrille, ColonnesEtJoursDeLaSemaine) {
    for (uint32_t premier : {1u, 2u, 7u}) {
        TParametresGrille grille;
        grille.SetPremierJourSemaine(premier);
        for (int32_t jour = 1; jour <= 7; ++jour) {
            const int32_t c = grille.JourSemaineVersIndiceJour(jour);
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 6);
            EXPECT_EQ(grille.IndiceJourVersJourSemaine(c), jour);
        }
        EXPECT_EQ(grille.JourSemaineVersIndiceJour(int32_t(premier)), 0);
        // Monday is day 2; with Monday = 0 in ColonneDeJourLundi.
        EXPECT_EQ(grille.ColonneDeJourLundi(0), grille.JourSemaineVersIndiceJour(2)) << premier;
        EXPECT_EQ(grille.ColonneDeJourLundi(6), grille.JourSemaineVersIndiceJour(1)) << premier;
    }
    TParametresGrille grille;
    EXPECT_EQ(grille.IndiceJourDeDate(Lundi2Sept2024), 0);
    EXPECT_EQ(grille.IndiceJourDeDate(Lundi2Sept2024 + 6.75), 6);
    EXPECT_EQ(grille.GetStrJour(0, true), "lundi");
    EXPECT_EQ(grille.GetStrJour(6, false), "dim.");
}

TEST(ParametresGrille, RangsDesJoursOuvres) {
    TParametresGrille grille;
    grille.SetJoursOuvres({false, true, false, true, true, true, false});
    EXPECT_EQ(grille.RangJourOuvre(0), 0); // column 0 always counts as worked
    EXPECT_EQ(grille.RangJourOuvre(1), 1);
    EXPECT_EQ(grille.RangJourOuvre(3), 2);
    EXPECT_EQ(grille.RangJourOuvre(5), 4);
    EXPECT_EQ(grille.RangJourOuvreDeDate(Lundi2Sept2024 + 4), 3); // Friday, column 4
    EXPECT_EQ(grille.IndiceJourDuRangOuvre(0), 1);
    EXPECT_EQ(grille.IndiceJourDuRangOuvre(1), 3);
    EXPECT_EQ(grille.IndiceJourDuRangOuvre(3), 5);
    EXPECT_EQ(grille.IndiceJourDuRangOuvre(4), 4); // beyond the worked days: the rank itself
    EXPECT_EQ(grille.JourSemaineDuRangOuvre(0), 3);
    EXPECT_EQ(grille.DernierJourOuvre(), 5);
    grille.SetJoursOuvres({});
    EXPECT_EQ(grille.DernierJourOuvre(), -1);
}

TEST(ParametresGrille, DebutEtFinDeSemaine) {
    struct Cas {
        uint32_t premier;
        TDateTime date, debut, fin;
    };
    const TDateTime l = Lundi2Sept2024;
    const Cas cas[] = {
        {2, l + 3.5, l, l + 6},                                                   // Monday weeks: Monday to Sunday
        {2, l, l, l + 6},         {2, l + 6, l, l + 6}, {1, l + 3, l - 1, l + 5}, // Sunday weeks: Sunday to Saturday
        {1, l - 1, l - 1, l + 5}, {7, l, l - 2, l + 4},                           // Saturday weeks: Saturday to Friday
    };
    for (const Cas& c : cas) {
        TParametresGrille grille;
        grille.SetPremierJourSemaine(c.premier);
        EXPECT_EQ(grille.DebutSemaine(c.date), c.debut) << c.premier << " " << c.date;
        EXPECT_EQ(grille.FinSemaine(c.date), c.fin) << c.premier << " " << c.date;
    }
}

TEST(ParametresGrille, JoursOuvresEntreDeuxDatesEtAjout) {
    TParametresGrille grille;
    grille.SetJoursOuvres({true, true, true, true, true, false, false});
    const TDateTime l = Lundi2Sept2024;
    EXPECT_EQ(grille.NombreJoursOuvresEntre(l, l + 13), 10);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(l, l), 1);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(l + 5, l + 6), 0);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(l + 4, l + 7), 2);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(l + 1, l), 0);
    EXPECT_TRUE(grille.EstJourOuvre(l + 4));
    EXPECT_FALSE(grille.EstJourOuvre(l + 5));
    EXPECT_EQ(grille.AjouterJoursOuvres(l + 4, 1), l + 7); // Friday + 1: Monday
    EXPECT_EQ(grille.AjouterJoursOuvres(l, 6), l + 8);
    EXPECT_EQ(grille.AjouterJoursOuvres(l + 5, 0), l + 5);
    // With no worked day the walk cannot skip anything: plain days.
    grille.SetJoursOuvres({});
    EXPECT_EQ(grille.AjouterJoursOuvres(l, 3), l + 3);
}

TEST(ParametresGrille, Places) {
    TParametresGrille grille;
    EXPECT_EQ(grille.NombrePlacesDeDuree(TypeDuree(90.0 / 1440)), 3);
    EXPECT_EQ(grille.NombrePlacesDeDuree(TypeDuree(89.0 / 1440)), 2);
    EXPECT_DOUBLE_EQ(grille.DureeNombrePlaces(3).FValeur, 90.0 / 1440);

    // Wednesday (column 2) afternoon is free: places 40 + 10 .. 40 + 19.
    EXPECT_FALSE(grille.EstPlaceDemiJourneeLibre(40 + 9));
    EXPECT_TRUE(grille.EstPlaceDemiJourneeLibre(40 + 10));
    EXPECT_FALSE(grille.EstPlaceDemiJourneeLibre(20 + 10));
    EXPECT_FALSE(grille.EstPlaceLibreDemiPension(40 + 7));
    EXPECT_FALSE(grille.EstPlaceLibreDemiPension(40 + 8)); // the break itself
    EXPECT_TRUE(grille.EstPlaceLibreDemiPension(40 + 10));
    grille.SetJourLibre(Matin, 2, true);
    EXPECT_TRUE(grille.EstPlaceLibreDemiPension(40 + 8)); // both halves free
    EXPECT_TRUE(grille.EstPlaceLibreDemiPension(40 + 0));

    grille.SetDureeSequence(TypeDuree(0));
    EXPECT_EQ(grille.NombrePlacesDeDuree(TypeDuree(1.0 / 24)), 2147483647);
}

TEST(ParametresGrille, JoursOuvresNeJournalisentQueLesColonnesChangees) {
    TParametresGrille grille;
    TLienInstalle l(grille);
    grille.SetJoursOuvres({true, false, true, true, true, true, true});
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 23);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"JO1", "JO6"}));
    EXPECT_EQ(grille.NombreJoursOuvres(), 6u);
    EXPECT_EQ(grille.JoursOuvres(), 0b1111101);
    EXPECT_FALSE(grille.EstColonneOuvree(7));
    EXPECT_FALSE(grille.EstColonneOuvree(-1));
}

TEST(ParametresGrille, DesactivationDesServices) {
    TParametresGrille grille;
    TLienInstalle l(grille);
    grille.SetServiceActif(0, true);
    l.Lien.Vider();
    grille.DesactiverServicesDepuis(2); // none of 2 and 3 active
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_EQ(l.Lien.Copies, 0);

    grille.SetServiceActif(3, true);
    l.Lien.Vider();
    grille.DesactiverServicesDepuis(2);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 11);
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal("NF"), 2u);
    EXPECT_TRUE(grille.ServiceDemiPension(0).Actif);
    EXPECT_FALSE(grille.ServiceDemiPension(3).Actif);
}

TEST(ParametresGrille, RemplissageUneCommandeParCellule) {
    TParametresGrille grille;
    TLienInstalle l(grille);
    TypeRemplissage r;
    r.Valeurs[0][0] = 30;
    r.Valeurs[51][6] = 12;
    grille.SetRemplissageService(1, r);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"NS", "SE", "JO", "VA"}));
    EXPECT_EQ(l.Lien.Modifications[1].Dictionnaire().GetCardinal("SE"), 52u);
    EXPECT_EQ(grille.ServiceDemiPension(1).Remplissage, r);
}

// Every setter, recorded on one grid and replayed on another, gives the same grid.
TEST(ParametresGrille, RejeuDesModifications) {
    TParametresGrille source;
    TLienInstalle l(source);
    source.SetSequencesParJour(9);
    source.SetPlacesParSequence(1);
    source.SetDureeSequence(TypeDuree(55.0 / 1440));
    source.SetPremierJourSemaine(1);
    source.SetJoursOuvres({false, true, true, false, true, true, true});
    source.SetDemiPensionActivation(true, false);
    source.SetDemiPension(4, 6);
    source.SetBornesService(1, 4, 5);
    source.SetEffectifService(1, 120);
    source.SetServiceActif(2, true);
    source.SetServiceActif(3, true);
    source.SetRemplissage(1, 10, 2, 80);
    source.DesactiverServicesDepuis(3);
    source.SetJourConcerneDemiPension(0, false);
    source.SetInterClasseActive(2, true);
    source.SetInterClassePlace(2, 7);
    source.SetJourLibre(Matin, 4, true);
    source.SetAvecHeuresPleinesApresMidi(true);
    source.SetGrilleImposeeparTEV(true);
    source.SetPlaceDemiJourneeAbsence(5);

    TParametresGrille copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.SequencesParJour(), 9u);
    EXPECT_EQ(copie.PlacesParSequence(), 1u);
    EXPECT_EQ(copie.DureeSequenceMinutes(), 55);
    EXPECT_EQ(copie.PremierJourSemaine(), 1u);
    EXPECT_EQ(copie.JoursOuvresParColonne(), source.JoursOuvresParColonne());
    EXPECT_EQ(copie.PlacesParSemaine(), source.PlacesParSemaine());
    EXPECT_TRUE(copie.DemiPensionActivation());
    EXPECT_FALSE(copie.DemiPensionActivationRepartition());
    EXPECT_EQ(copie.DemiPensionDebut(), 4u);
    EXPECT_EQ(copie.DemiPensionFin(), 6u);
    for (TServicesDP s = 0; s < cNbServicesDP; ++s) {
        EXPECT_EQ(copie.ServiceDemiPension(s).DebutService, source.ServiceDemiPension(s).DebutService) << int(s);
        EXPECT_EQ(copie.ServiceDemiPension(s).FinService, source.ServiceDemiPension(s).FinService) << int(s);
        EXPECT_EQ(copie.ServiceDemiPension(s).Effectif, source.ServiceDemiPension(s).Effectif) << int(s);
        EXPECT_EQ(copie.ServiceDemiPension(s).Actif, source.ServiceDemiPension(s).Actif) << int(s);
        EXPECT_EQ(copie.ServiceDemiPension(s).Remplissage, source.ServiceDemiPension(s).Remplissage) << int(s);
    }
    EXPECT_TRUE(copie.ServiceDemiPension(2).Actif);
    EXPECT_FALSE(copie.ServiceDemiPension(3).Actif);
    EXPECT_EQ(copie.JoursConcernesDemiPension(), source.JoursConcernesDemiPension());
    EXPECT_TRUE(copie.InterClasseActive(2));
    EXPECT_EQ(copie.InterClassePlace(2), 7);
    EXPECT_EQ(copie.JoursLibres(), source.JoursLibres());
    EXPECT_TRUE(copie.AvecHeuresPleinesApresMidi());
    EXPECT_TRUE(copie.GrilleImposeeparTEV());
    EXPECT_EQ(copie.PlaceDemiJourneeAbsence(), 5u);
}

// Indexes read back from a file are checked before they reach an array.
TEST(ParametresGrille, RejeuHorsBornesIgnore) {
    struct Cas {
        uint32_t index;
        std::vector<std::pair<const char*, uint32_t>> cardinaux;
    };
    const Cas cas[] = {
        {9, {{"NS", 4}, {"SE", 1}, {"JO", 0}, {"VA", 5}}},
        {9, {{"NS", 0}, {"SE", 53}, {"JO", 0}, {"VA", 5}}},
        {9, {{"NS", 0}, {"SE", 0}, {"JO", 0}, {"VA", 5}}},
        {9, {{"NS", 0}, {"SE", 1}, {"JO", 7}, {"VA", 5}}},
        {12, {{"NS", 99}, {"EF", 5}}},
        {13, {{"NS", 4}, {"DE", 1}}},
        {17, {{"JO", 7}}},
        {18, {{"IN", 0}}},
        {18, {{"IN", 3}}},
        {20, {{"ND", 2}, {"NJ", 0}}},
        {20, {{"ND", 0}, {"NJ", 9}}},
        {11, {{"NF", 4000000000u}}},
    };
    for (const Cas& c : cas) {
        TParametresGrille grille;
        TDictionnaireParametres d;
        for (const auto& [nom, valeur] : c.cardinaux)
            d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(valeur, nom));
        for (const char* nom : {"VA", "AC"})
            if (!d.Contient(nom))
                d.Ajouter(TParametresBaseAmb::CreerParametreBooleen(true, nom));
        EXPECT_NO_THROW(grille.AppliquerModification(c.index, d)) << c.index;
        for (TServicesDP s = 0; s < cNbServicesDP; ++s)
            EXPECT_EQ(grille.ServiceDemiPension(s).Remplissage, TypeRemplissage()) << c.index;
    }
}

TEST(ParametresGrille, NouvelleBaseSelonPays) {
    TypeParametresGrilleNouvelleBase p;
    p.InitSelonPays();
    EXPECT_EQ(p.SequencesParJour, 10u);
    EXPECT_EQ(p.PlacesParSequence, 2u);
    EXPECT_EQ(p.PremierJourSemaine, 2u);
    EXPECT_EQ(p.JoursOuvres, TypeJoursOuvres({true, true, true, true, true, true, false}));
    const TypeParametresSelonPays& pays = ParametresSelonPays();
    EXPECT_EQ(CodePaysISO(), "fr");
    EXPECT_EQ(pays.NombreSemainesParDefaut, 36);
    EXPECT_EQ(pays.OptionsCalculDef[int(TypeGenreOptionCalcul::DemiHeureStupide)], -200);
    EXPECT_EQ(pays.OptionsCalculDef[int(TypeGenreOptionCalcul::TrouQuinzaine)], -30);
    EXPECT_EQ(pays.IndicatifTelephoniqueDef, "+33");
    EXPECT_DOUBLE_EQ(pays.QuotiteProfesseurParDefautDef.FValeur, 0.75);
}

} // namespace
} // namespace vsm
