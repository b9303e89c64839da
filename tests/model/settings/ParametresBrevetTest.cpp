// The exam and ministry exchange settings: defaults of a new base, the
// thresholds recorded with their kind, and replay of every setter.

#include "model/settings/ParametresBrevet.h"
#include "model/settings/ParametresExportNotanet.h"
#include "model/settings/ParametresGEP.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

TEST(ParametresBrevet, DefautsDUneNouvelleBase) {
    TParametresBrevet b;
    b.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 5);
    b.SetArrondiGeneral(ArrondiParExces);
    b.Initialiser();
    EXPECT_EQ(b.ArrondiGeneral(), ArrondiAuPlusProche);
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u); // 10.00
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 28160u);      // 110.00
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(TypeGenreAffectationAuto(2)), 0u);
    EXPECT_FALSE(b.MasquerMatiereHistoireDesArts());

    TParametresExportNotanet n;
    EXPECT_EQ(n.OptionExportMMNonCalculees(), PasDExport);
    EXPECT_FALSE(n.OptionExportMMFacultative());
    TParametresGEP g;
    EXPECT_FALSE(g.ConformiteMEFSDepuisGEP());
    EXPECT_EQ(g.NumeroServiceGEPAGenerer(), 0u);
    EXPECT_FALSE(g.BaseCreeeAPartirDePROECO());
}

TEST(ParametresBrevet, SeuilsEnregistresAvecLeurGenre) {
    TParametresBrevet b;
    TLienInstalle l(b);
    b.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, 2560);
    b.SetSeuilAffectationMaitrise(TypeGenreAffectationAuto(7), 1);
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());

    b.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 12 * 256 + 50);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 1);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"GSAM", "SAM"}));
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal("GSAM"), 1u);

    b.SetArrondiGeneral(ArrondiParDefaut);
    b.SetMasquerMatiereHistoireDesArts(true);
    TParametresBrevet copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 12u * 256 + 50);
    EXPECT_EQ(copie.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
    EXPECT_EQ(copie.ArrondiGeneral(), ArrondiParDefaut);
    EXPECT_TRUE(copie.MasquerMatiereHistoireDesArts());

    // A kind or a rounding out of range read back from a file is left alone.
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(5));
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(5, "GSAM"));
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(1, "SAM"));
    copie.AppliquerModification(0, d);
    copie.AppliquerModification(1, d);
    copie.AppliquerModification(3, d);
    EXPECT_EQ(copie.ArrondiGeneral(), ArrondiParDefaut);
}

TEST(ParametresExportNotanet, RejeuEtValeursHorsEnumeration) {
    TParametresExportNotanet n;
    TLienInstalle l(n);
    n.SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees(3));
    EXPECT_TRUE(l.Lien.Modifications.empty());
    n.SetOptionExportMMNonCalculees(ExportSouple);
    n.SetOptionExportMMFacultative(true);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    TParametresExportNotanet copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.OptionExportMMNonCalculees(), ExportSouple);
    EXPECT_TRUE(copie.OptionExportMMFacultative());
}

TEST(ParametresGEP, Rejeu) {
    TParametresGEP g;
    TLienInstalle l(g);
    g.SetNumeroServiceGEPAGenerer(0);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    g.SetConformiteMEFSDepuisGEP(true);
    g.SetNumeroServiceGEPAGenerer(42);
    g.SetBaseCreeeAPartirDePROECO(true);
    ASSERT_EQ(l.Lien.Modifications.size(), 3u);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 1);
    TParametresGEP copie;
    l.Lien.Rejouer(copie);
    EXPECT_TRUE(copie.ConformiteMEFSDepuisGEP());
    EXPECT_EQ(copie.NumeroServiceGEPAGenerer(), 42u);
    EXPECT_TRUE(copie.BaseCreeeAPartirDePROECO());
}

} // namespace
} // namespace vsm
