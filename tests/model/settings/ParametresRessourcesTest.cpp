// Resource naming, sites, statistics and forecast settings: defaults of a new
// base, groups recorded by changed member, the pauses placed from the number
// of places a day, and replay.

#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "model/settings/ParametresSite.h"
#include "model/settings/ParametresStatistiques.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

TEST(ParametresRessources, DefautsDUneNouvelleBase) {
    const TParametresRessources r;
    const TypeNommagePartie& p = r.NommageParties();
    EXPECT_EQ(p.FPrefixeStd, QStringLiteral("P&#"));
    EXPECT_EQ(p.FSuffixePartiesDbl, QStringLiteral("P.&#"));
    EXPECT_EQ(p.FNomPartieGarcon, QStringLiteral("Garçons"));
    EXPECT_EQ(p.FPartitionGarconsFilles, QStringLiteral("Fille/Garçon"));
    EXPECT_TRUE(p.FPrefixerAvecClasse && p.FPrefixerAvecMatiere && p.FPrefixerPartiesDblAvecClasse);
    const TypePatternNommageGroupe pattern{eongClasse, eongCodeMatiere, eongSuff, eongNum123};
    EXPECT_EQ(r.NommageGroupes().PatternNom, pattern);
    EXPECT_EQ(r.NommageGroupes().SuffixeNom, QStringLiteral("Gr."));
    EXPECT_DOUBLE_EQ(r.GetQuotiteProfesseurParDefaut().FValeur, 0.75); // 18 hours
}

TEST(ParametresRessources, NommagesEnregistresParMembreChange) {
    TParametresRessources r;
    TLienInstalle l(r);
    TypeNommageGroupe g = r.NommageGroupes();
    r.SetNommageGroupes(g);
    r.SetNommageParties(r.NommageParties());
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());

    g.SuffixeNom = QStringLiteral("G");
    r.SetNommageGroupes(g);
    g.PatternNom[2] = eongNumABC;
    r.SetNommageGroupes(g);
    TypeNommagePartie p = r.NommageParties();
    p.FNomPartieFille = QStringLiteral("F");
    p.FPrefixerAvecMatiere = false;
    r.SetNommageParties(p);
    r.SetQuotiteProfesseurParDefaut(TypeDuree(15.0 / 24));
    ASSERT_EQ(l.Lien.Modifications.size(), 4u);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"SuffixeNom"}));
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"PatternNom"}));
    EXPECT_EQ(l.Lien.Modifications[1].Dictionnaire().GetCardinal("PatternNom"),
              uint32_t(eongClasse | eongCodeMatiere << 8 | eongNumABC << 16 | eongNum123 << 24));
    EXPECT_EQ(l.Lien.Modifications[2].Index, 1);
    EXPECT_EQ(l.Lien.Modifications[2].Noms(), QStringList({"PrefAvecMatiere", "NomPartFille"}));

    TParametresRessources copie;
    l.Lien.Rejouer(copie);
    EXPECT_TRUE(NommageGroupeEgal(copie.NommageGroupes(), g));
    EXPECT_EQ(copie.NommageParties(), p);
    EXPECT_DOUBLE_EQ(copie.GetQuotiteProfesseurParDefaut().FValeur, 15.0 / 24);
}

TEST(ParametresSite, PausesSelonLesPlacesDuJour) {
    struct Cas {
        uint32_t places;
        uint32_t pause1, pause2, pause3, max;
    };
    const Cas cas[] = {
        {0, 1, 1, 1, 3}, {1, 1, 1, 1, 3}, {2, 1, 1, 1, 1}, {3, 1, 1, 2, 2},
        {5, 1, 2, 4, 4}, {6, 1, 3, 5, 3}, {20, 1, 10, 19, 3},
    };
    TParametresSite s;
    TLienInstalle l(s);
    for (const Cas& c : cas) {
        s.InitialiserSelonPlaces(c.places);
        EXPECT_EQ(s.GenreActivation(), Aucune);
        EXPECT_EQ(s.PausePlace(1), c.pause1) << c.places;
        EXPECT_EQ(s.PausePlace(2), c.pause2) << c.places;
        EXPECT_EQ(s.PausePlace(3), c.pause3) << c.places;
        for (uint32_t p = 1; p <= 3; ++p)
            EXPECT_FALSE(s.PauseActive(p));
        EXPECT_EQ(s.MaxTransitions(0), c.max) << c.places;
        EXPECT_EQ(s.MaxTransitions(1), c.max) << c.places;
    }
    EXPECT_TRUE(l.Lien.Modifications.empty());
}

TEST(ParametresSite, RejeuEtIndicesHorsBornes) {
    TParametresSite s;
    TLienInstalle l(s);
    s.SetPauseActive(0, true);
    s.SetPausePlace(4, 2);
    s.SetMaxTransitions(2, 1);
    EXPECT_TRUE(l.Lien.Modifications.empty());

    s.SetGenreActivation(SurPauses);
    s.SetPauseActive(2, true);
    s.SetPausePlace(3, 7);
    s.SetMaxTransitions(1, 2);
    ASSERT_EQ(l.Lien.Modifications.size(), 4u);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"PAU", "ACT"}));
    EXPECT_EQ(l.Lien.Modifications[2].Noms(), QStringList({"PAU", "POS"}));
    EXPECT_EQ(l.Lien.Modifications[3].Noms(), QStringList({"GRES", "MAX"}));

    TParametresSite copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.GenreActivation(), SurPauses);
    EXPECT_TRUE(copie.PauseActive(2));
    EXPECT_EQ(copie.PausePlace(3), 7u);
    EXPECT_EQ(copie.MaxTransitions(1), 2u);
    EXPECT_EQ(copie.MaxTransitions(0), 3u);
}

TEST(ParametresStatistiques, DefautsEtRejeu) {
    TParametresStatistiques s;
    EXPECT_TRUE(s.CompterTrousAutourDPProf());
    EXPECT_TRUE(s.CompterTrousAutourDPClasse());
    TLienInstalle l(s);
    s.SetCompterTrousAutourDPClasse(false);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 1);
    TParametresStatistiques copie;
    l.Lien.Rejouer(copie);
    EXPECT_TRUE(copie.CompterTrousAutourDPProf());
    EXPECT_FALSE(copie.CompterTrousAutourDPClasse());
}

TEST(ParametresPrevisionnel, DefautsEtRejeu) {
    TParametresPrevisionnel p;
    EXPECT_FALSE(p.AffecterServicesSansDiscipline());
    EXPECT_TRUE(p.TenirCompteIndisposRepartition());
    EXPECT_EQ(p.NombreElevesParClasseParDefaut(), 30u);
    EXPECT_EQ(p.NombreElevesParGroupeParDefaut(), 15u);
    EXPECT_EQ(p.PreferencesPrev(), TypePreferencesPrev());

    TLienInstalle l(p);
    TypePreferencesPrev prefs;
    p.SetPreferencesPrev(prefs);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    prefs.ColsMasquees = 1 << ColServiceHeuresGEP;
    p.SetPreferencesPrev(prefs);
    p.SetAffecterServicesSansDiscipline(true);
    p.SetTenirCompteIndisposRepartition(false);
    p.SetTotalDGH(TypeDuree(40.5));
    p.SetTotalHS(TypeDuree(2.25));
    p.SetNombreElevesParClasseParDefaut(28);
    p.SetEffectifParGroupeParDefaut(12);
    ASSERT_EQ(l.Lien.Modifications.size(), 7u);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"COLSMASQ"}));
    EXPECT_EQ(l.Lien.Modifications[6].Index, 6);

    TParametresPrevisionnel copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.PreferencesPrev(), prefs);
    EXPECT_TRUE(copie.AffecterServicesSansDiscipline());
    EXPECT_FALSE(copie.TenirCompteIndisposRepartition());
    EXPECT_DOUBLE_EQ(copie.GetTotalDGH().FValeur, 40.5);
    EXPECT_DOUBLE_EQ(copie.GetTotalHS().FValeur, 2.25);
    EXPECT_EQ(copie.EffectifParClasseParDefaut(), 28u);
    EXPECT_EQ(copie.NombreElevesParGroupeParDefaut(), 12u);
}

} // namespace
} // namespace vsm
