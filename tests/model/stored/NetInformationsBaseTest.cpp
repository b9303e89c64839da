// The stored forms of the log of operations on the base: which layout each
// file gets, the older numberings of the operations read back by name, and
// the provenance codes of grades files before 20.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_InformationBase.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetInformationsBase : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TNetXi* Instancier(uint8_t AProduit, const TypeVersion& AVersion) {
        TBaseNetEssai::Instancier(AProduit, AVersion);
        return Net(u"INFORMATIONBASE");
    }
    // A grades file's article before 20, read.
    TypeInformationBase LireKorvane(TypeGenreProvenance AProvenance, const char* ACode) {
        auto* net = dynamic_cast<TNetInformationBaseKORAvantAmberon*>(Instancier(POV_KORVANE, V({19})));
        TypeInformationBase d;
        if (!net) {
            ADD_FAILURE() << "no layout before 20";
            return d;
        }
        TypeNetInformationBaseKORAvantAmberon s;
        s.Ident = 7;
        s.ProvenanceInfo = AProvenance;
        s.CodeImport = QString::fromUtf8(ACode);
        s.Date = 45000.5;
        EXPECT_EQ(essai::TailleEnregistrementNet(*net, s), 39);
        d.ComplementInfo = QStringLiteral("ancien");
        d.BaseInfo.NoSousRelease = 4;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(d.Date, 45000.5);
        EXPECT_TRUE(d.ComplementInfo.isEmpty());
        EXPECT_EQ(d.ApplicationInfo.TypeAppli, IBTA_NonDefini);
        EXPECT_EQ(d.BaseInfo.NoSousRelease, 0u);
        return d;
    }
};

TEST_F(NetInformationsBase, EachFileGetsTheLayoutOfItsNumbering) {
    VerifierDispositions({{POV_AMBERON, {19}, u"INFORMATIONBASE", ""},
                          {POV_KORVANE, {11}, u"INFORMATIONBASE", "TNetInformationBaseKORAvantAmberon"},
                          {POV_KORVANE, {19, 9}, u"INFORMATIONBASE", "TNetInformationBaseKORAvantAmberon"},
                          {POV_KORVANE, {21}, u"INFORMATIONBASE", "TNetInformationBaseAmbAvant22"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"INFORMATIONBASE", "TNetInformationBaseAmbAvant22"},
                          {POV_SN, {15}, u"INFORMATIONBASE", "TNetInformationBaseAmbAvant22"},
                          {POV_TEV, {22}, u"INFORMATIONBASE", "TNetInformationBaseAmbAvant23"},
                          {POV_AMBERON, {22, 5}, u"INFORMATIONBASE", "TNetInformationBaseAmbAvant23"},
                          {POV_AMBERON, {23}, u"INFORMATIONBASE", "TNetInformationBase"},
                          {POV_KORVANE, {24}, u"INFORMATIONBASE", "TNetInformationBase"}});
}

TEST(NetInformationsBaseNumerotation, OlderOperationsKeepTheirNames) {
    struct Cas {
        uint8_t Ordinal;
        bool Avant22;
        TypeInfoBaseOperation Operation;
    };
    const Cas cas[] = {{AIBO_ImportAscii, true, IBO_ImportAscii},
                       {BIBO_ImportAscii, false, IBO_ImportAscii},
                       {AIBO_CreationPROECO, true, IBO_CreationPROECO},
                       {BIBO_CreationPROECO, false, IBO_CreationPROECO},
                       {BIBO_ImportEmploiDuTemps, false, IBO_ImportEmploiDuTemps},
                       {BIBO_ChangementAnneeScolaire, false, IBO_ChangementAnneeScolaire},
                       {AIBO_ImportTEVEleve, true, IBO_ImportTEVEleve},
                       {AIBO_ImportTEVMajProf, true, IBO_ImportTEVMajProf},
                       {BIBO_ImportSNEleve, false, IBO_ImportSNEleve},
                       {BIBO_ImportSNAuto, false, IBO_ImportSNAuto},
                       {AIBO_ConversionGrilleHoraire, true, IBO_ConversionGrilleHoraire},
                       {AIBO_Fusion, true, IBO_Fusion},
                       // Out of the older numbering: nothing known.
                       {AIBO_ImportAscii + 1, true, IBO_NonDefini},
                       {BIBO_ImportEmploiDuTemps + 1, false, IBO_NonDefini},
                       {255, false, IBO_NonDefini}};
    for (const Cas& c : cas)
        EXPECT_EQ(OperationInfoBaseAncienne(c.Ordinal, c.Avant22), c.Operation)
            << int(c.Ordinal) << (c.Avant22 ? " before 22" : " before 23");
}

TEST_F(NetInformationsBase, AFileOfVersion21ReadsItsOperationByName) {
    auto* net = dynamic_cast<TNetInformationBaseAmbAvant22*>(Instancier(POV_AMBERON, V({21})));
    ASSERT_NE(net, nullptr);
    TypeNetInformationBaseAmbAvant22 s;
    s.Ident = 3;
    s.Operation = AIBO_ImportAscii;
    s.ResultatOperation = IBR_Echec;
    s.ComplementInfo = QStringLiteral("eleves.csv");
    s.BaseInfo.NoVersion = 21;
    s.ApplicationInfo.TitreApplication = QStringLiteral("Vesmarin");
    TypeInformationBase d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.Operation, IBO_ImportAscii);
    EXPECT_EQ(d.ResultatOperation, IBR_Echec);
    EXPECT_EQ(d.ComplementInfo, QStringLiteral("eleves.csv"));
    EXPECT_EQ(d.BaseInfo.NoVersion, 21u);
    EXPECT_EQ(d.ApplicationInfo.TitreApplication, QStringLiteral("Vesmarin"));
}

TEST_F(NetInformationsBase, AConversionOfAnOldFormatReadsItsVersion) {
    TypeInformationBase d = LireKorvane(DepuisAncienFormat, "-1: 9.0.2");
    EXPECT_EQ(d.ResultatOperation, IBR_Echec);
    EXPECT_EQ(d.Operation, IBO_Conversion);
    EXPECT_EQ(d.BaseInfo.NomApplication, QStringLiteral("KORVANE"));
    EXPECT_EQ(d.BaseInfo.NoVersion, 9u);
    EXPECT_EQ(d.BaseInfo.NoSousVersion, 0u);
    EXPECT_EQ(d.BaseInfo.NoRelease, 2u);
    EXPECT_EQ(d.BaseInfo.NoSousRelease, 0u);

    // Only the numbers before the first piece that is not one.
    d = LireKorvane(DepuisAncienFormat, "8.b.3");
    EXPECT_EQ(d.ResultatOperation, IBR_Ok);
    EXPECT_EQ(d.BaseInfo.NoVersion, 8u);
    EXPECT_EQ(d.BaseInfo.NoRelease, 0u);
    EXPECT_EQ(d.BaseInfo.NomApplication, QStringLiteral("KORVANE"));
    d = LireKorvane(DepuisAncienFormat, "v9");
    EXPECT_EQ(d.BaseInfo.NoVersion, 0u);
    EXPECT_TRUE(d.BaseInfo.NomApplication.isEmpty());
}

TEST_F(NetInformationsBase, AnImportOfAGradesFileBefore20IsKnownByItsProvenanceAndNumber) {
    struct Cas {
        TypeGenreProvenance Provenance;
        const char* Code;
        TypeInfoBaseOperation Operation;
        TypeInfoBaseResultatOperation Resultat;
    };
    const Cas cas[] = {{DepuisKorvane, "1010", IBO_ImportMotifAbsRet, IBR_Ok},
                       {DepuisKorvane, "0", IBO_Creation, IBR_Ok},
                       {DepuisKorvane, "-1:  66 ", IBO_ImportMaquette, IBR_Echec},
                       {DepuisGEP, "7", IBO_NonDefini, IBR_Ok},
                       {DepuisGEP, "6", IBO_ImportGEPProf, IBR_Ok},
                       {DepuisTev, "7", IBO_ImportTEVAuto, IBR_Ok},
                       {DepuisAutre, "0", IBO_ImportCOBAAbs, IBR_Ok},
                       {DepuisSN, "4", IBO_ImportSNAuto, IBR_Ok},
                       {DepuisSconet, "0", IBO_CreationSCO, IBR_Ok},
                       {DepuisStsWeb, "1", IBO_ImportSTSMaj, IBR_Ok},
                       {DepuisStsWeb, "2", IBO_NonDefini, IBR_Ok},
                       {DepuisKorvane, "import", IBO_NonDefini, IBR_Ok}};
    for (const Cas& c : cas) {
        const TypeInformationBase d = LireKorvane(c.Provenance, c.Code);
        EXPECT_EQ(d.Operation, c.Operation) << int(c.Provenance) << " " << c.Code;
        EXPECT_EQ(d.ResultatOperation, c.Resultat) << int(c.Provenance) << " " << c.Code;
        EXPECT_EQ(d.BaseInfo.NoVersion, 0u);
    }
}

} // namespace
} // namespace vsm
