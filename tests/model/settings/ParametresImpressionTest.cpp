// The printing settings: the defaults of a new base, the two option groups
// recorded by changed member, their replay, and the sets as Cardinals.

#include "model/settings/ParametresImpression.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

TEST(ParametresImpression, DefautsDUneNouvelleBase) {
    TParametresImpression p;
    EXPECT_TRUE(p.ImprimerMoyenneGenerale());
    EXPECT_FALSE(p.ImpressionAlarmeSurNombrePages());
    EXPECT_EQ(p.ImpressionSeuilAlarmeSurNombrePages(), 100u);
    EXPECT_TRUE(p.ImprimerAnnotationReleve());
    EXPECT_TRUE(p.ImprimerAnnotationBulletin());
    EXPECT_EQ(p.OptionsServiceReleve(), 255);
    EXPECT_EQ(p.OptionsSousServiceReleve(), 255);
    EXPECT_EQ(p.OptionsServiceBulletin(), 511);
    EXPECT_EQ(p.OptionsSousServiceBulletin(), 511);
    for (int o = 0; o < cNbOptionsImpressionServiceBulletin; ++o)
        EXPECT_TRUE(TMethodesOptionsImpressionServiceBulletin::Contient(p.OptionsServiceBulletin(),
                                                                        TypeOptionImpressionServiceBulletin(o)));

    // Putting the transcript back records nothing.
    TLienInstalle l(p);
    p.SetParamImpServicesReleve(false, 0, 0);
    l.Lien.Vider();
    p.ReinitialiserParamImpReleve();
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_TRUE(p.ImprimerAnnotationReleve());
    EXPECT_EQ(p.OptionsServiceReleve(), 255);
}

TEST(ParametresImpression, GroupesJournalisesParMembreChange) {
    TParametresImpression p;
    TLienInstalle l(p);
    p.SetParamImpBulletin(true, cToutesOptionsImpressionServiceBulletin, cToutesOptionsImpressionServiceBulletin);
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());

    // Clearing OISR_Absent from the service options of transcripts.
    p.SetParamImpServicesReleve(true, uint8_t(255 & ~(1u << OISR_Absent)), 255);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 3);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"ROIS"}));
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal("ROIS"), 254u);

    p.SetParamImpBulletin(false, 511, uint16_t(1u << OISB_SansAppreciation));
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 4);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"BOISS", "BIA"}));
    EXPECT_EQ(l.Lien.Modifications[1].Dictionnaire().GetCardinal("BOISS"), 256u);

    p.SetImprimerMoyenneGenerale(false);
    p.SetImpressionAlarmeSurNombrePages(true);
    p.SetImpressionSeuilAlarmeSurNombrePages(40);
    EXPECT_EQ(l.Lien.Modifications.size(), 5u);

    // The replay overwrites only the members recorded.
    TParametresImpression copie;
    copie.SetParamImpServicesReleve(false, 255, 3);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.OptionsServiceReleve(), 254);
    EXPECT_EQ(copie.OptionsSousServiceReleve(), 3);
    EXPECT_FALSE(copie.ImprimerAnnotationReleve());
    EXPECT_EQ(copie.OptionsServiceBulletin(), 511);
    EXPECT_EQ(copie.OptionsSousServiceBulletin(), 256);
    EXPECT_FALSE(copie.ImprimerAnnotationBulletin());
    EXPECT_FALSE(copie.ImprimerMoyenneGenerale());
    EXPECT_TRUE(copie.ImpressionAlarmeSurNombrePages());
    EXPECT_EQ(copie.ImpressionSeuilAlarmeSurNombrePages(), 40u);
}

TEST(ParametresImpression, EnsemblesEnCardinal) {
    EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(0x1FE), 0xFE);
    EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(0xFE), 254u);
    // Bits past the nine report-card options, read from a file, are dropped.
    EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(0xFFFF), 511);
    EXPECT_FALSE(TMethodesOptionsImpressionServiceReleve::Contient(0xFF, TypeOptionImpressionServiceReleve(8)));
}

} // namespace
} // namespace vsm
