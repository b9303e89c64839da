// The stored forms of the school record booklet and of the exam series: the
// layouts of each file, the required references, the series of the oldest
// grades files known by their names, and the twenty built-in series.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EvaluationLivretScolaire.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetLivretEtSeriesExamen : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiExamenScolaire& Series() { return FBase.Xi<TXiExamenScolaire>(); }
};

TEST_F(NetLivretEtSeriesExamen, TheLayoutsOfEachFile) {
    enum Forme { Aucune, Courante, KOR12, AMB20 };
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        Forme Serie;
        bool Livret;
    };
    const Cas cas[] = {{POV_KORVANE, {11, 9}, KOR12, false},  {POV_KORVANE, {12}, AMB20, false},
                       {POV_KORVANE, {20, 0, 0, 0}, Courante, false}, {POV_TEV, {15, 9}, Aucune, false},
                       {POV_TEV, {16, 0, 0, 0}, AMB20, false},   {POV_AMBERON, {19, 9}, Aucune, false},
                       {POV_AMBERON, {22, 9}, Courante, false},  {POV_SN, {5}, AMB20, false},
                       {POV_AMBERON, {23, 0, 0, 0}, Courante, true}, {POV_SN, {23, 0, 0, 0}, Courante, true}};
    for (const Cas& c : cas) {
        Instancier(POV_NONASSIGNE, V({1}));
        Instancier(c.Produit, V(c.Version));
        const std::string quoi = std::to_string(c.Produit) + " " + std::to_string(c.Version[0]);
        TNetXi* serie = Net(u"EXAMENSCOLAIRE");
        switch (c.Serie) {
        case Aucune: EXPECT_EQ(serie, nullptr) << quoi; break;
        case Courante: EXPECT_NE(dynamic_cast<TNetExamenScolaire*>(serie), nullptr) << quoi; break;
        case KOR12: EXPECT_NE(dynamic_cast<TNetExamenScolaireKORAvant12_0_0*>(serie), nullptr) << quoi; break;
        case AMB20: EXPECT_NE(dynamic_cast<TNetExamenScolaireAMBAvant20_0_0*>(serie), nullptr) << quoi; break;
        }
        EXPECT_EQ(Net<TNetEnseignementLivretScolaire>(u"ENSEIGNEMENTLIVRETSCOLAIRE") != nullptr, c.Livret) << quoi;
        EXPECT_EQ(Net<TNetEvaluationLivretScolaire>(u"EVALUATIONLIVRETSCOLAIRE") != nullptr, c.Livret) << quoi;
    }
}

TEST_F(NetLivretEtSeriesExamen, FixedSizeLayoutsInTheFile) {
    using essai::TailleEnregistrementNet;
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* enseignements = Net<TNetEnseignementLivretScolaire>(u"ENSEIGNEMENTLIVRETSCOLAIRE");
    auto* evaluations = Net<TNetEvaluationLivretScolaire>(u"EVALUATIONLIVRETSCOLAIRE");
    ASSERT_TRUE(enseignements && evaluations);
    EXPECT_EQ(TailleEnregistrementNet(*enseignements, TypeNetEnseignementLivretScolaire()), 17);
    EXPECT_EQ(TailleEnregistrementNet(*evaluations, TypeNetEvaluationLivretScolaire()), 16);

    Instancier(POV_TEV, V({19}));
    auto* amb = Net<TNetExamenScolaireAMBAvant20_0_0>(u"EXAMENSCOLAIRE");
    ASSERT_NE(amb, nullptr);
    TypeNetExamenScolaireAMBAvant20_0_0 s;
    s.LibelleLong = QString(100, QChar(u'é'));
    EXPECT_EQ(TailleEnregistrementNet(*amb, s), 413);
    Instancier(POV_KORVANE, V({11}));
    auto* kor = Net<TNetExamenScolaireKORAvant12_0_0>(u"EXAMENSCOLAIRE");
    ASSERT_NE(kor, nullptr);
    EXPECT_EQ(TailleEnregistrementNet(*kor, TypeNetExamenScolaireKORAvant12_0_0()), 412);
}

TEST_F(NetLivretEtSeriesExamen, BookletReferencesAreRequiredBothWays) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetEvaluationLivretScolaire>(u"EVALUATIONLIVRETSCOLAIRE");
    ASSERT_NE(net, nullptr);
    TypeNetEvaluationLivretScolaire s;
    s.Ident = 7;
    s.Evaluation = -3;
    TypeEvaluationLivretScolaire d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroEleve, 0u);
    EXPECT_EQ(d.Evaluation, -3);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 0"),
                                        QStringLiteral("Article inexistant TXiItemLivretScolaire - IDENT = 0")}));

    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    d.NumeroEleve = eleve;
    e = nullptr;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentEleve, Ident<TXiEleve>(eleve));
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiItemLivretScolaire - Numero = 0")});

    auto* enseignements = Net<TNetEnseignementLivretScolaire>(u"ENSEIGNEMENTLIVRETSCOLAIRE");
    ASSERT_NE(enseignements, nullptr);
    TypeNetEnseignementLivretScolaire se;
    se.GenreEnseignement = EnsLVFacultative;
    TypeEnseignementLivretScolaire de;
    e = nullptr;
    enseignements->ConvertirNetEnType(se, de, e, GenreConversionCreation);
    EXPECT_EQ(de.GenreEnseignement, EnsLVFacultative);
    EXPECT_EQ(Messages(e).size(), 2);
}

TEST_F(NetLivretEtSeriesExamen, OldestGradesFilesKnowTheBuiltInSeriesByTheirNames) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetExamenScolaireKORAvant12_0_0>(u"EXAMENSCOLAIRE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Abreviation;
        const char16_t* LibelleLong;
        TypeOrigineCreationExamenScolaire Origine;
    };
    const Cas cas[] = {
        {u" sc-lv2\t", u"COLLÈGE, option LV2, option facultative latin  ", OCES_Pre_BrevetSCLV2_LATIN},
        // Row 3 as it reads today is not the name it had then.
        {u"SC-LV2", u"collège, option LV2, option facultative langue régionale ou étrangère", OCES_Utilisateur},
        {u"SC-LV2", u"collège, option LV2, option facultative Langue régionale", OCES_Pre_BrevetSCLV2_LANGUE},
        {u"SC DP6", u"collège, option découverte professionnelle, option facultative Langue régionale",
         OCES_Pre_BrevetSCDPRO_LANGUE},
        {u"SP", u"professionnelle LV1 sans option", OCES_Pre_BrevetSP_LV1},
        {u"SP", u"collège, option LV2, option facultative Latin", OCES_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetExamenScolaireKORAvant12_0_0 s;
        s.Ident = 3;
        s.Abreviation = QString::fromUtf16(c.Abreviation);
        s.LibelleLong = QString::fromUtf16(c.LibelleLong);
        s.LibelleOption = QStringLiteral("opt");
        TypeExamenScolaire lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.LibelleLong).toStdString();
        EXPECT_EQ(lu.LibelleLong, QString::fromUtf16(c.LibelleLong));
        EXPECT_EQ(lu.LibelleOption, QStringLiteral("opt"));
        EXPECT_FALSE(e);
    }
}

TEST_F(NetLivretEtSeriesExamen, TheTwentyBuiltInSeries) {
    // A series of the school that bears the names of row 9.
    TypeExamenScolaire st;
    Series().InitialiserArticle(st);
    st.Abreviation = QStringLiteral("ST");
    st.LibelleLong = QStringLiteral("technologique, sans option");
    st.LibelleCourt = QStringLiteral("mine");
    const uint32_t propre = Series().Creer(st);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxExamenScolaire>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Series().NombreArticles(), 1u);
    EXPECT_EQ(Series().Contenu(propre)->OrigineCreation, OCES_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Series().NombreArticles(), 20u);
    EXPECT_EQ(Series().Contenu(propre)->OrigineCreation, OCES_Pre_BrevetST);
    EXPECT_EQ(Series().Contenu(propre)->LibelleCourt, QStringLiteral("mine"));
    for (const TSerieExamenPredefinie& s : SeriesExamenPredefinies()) {
        const uint32_t n = Series().GetNumeroParOrigine(s.Origine);
        ASSERT_NE(n, 0u) << int(s.Origine);
        EXPECT_TRUE(Series().EstProtege(n));
        if (n == propre)
            continue;
        const TypeExamenScolaire* a = Series().Contenu(n);
        EXPECT_EQ(a->Abreviation, QString::fromUtf16(s.Abreviation));
        EXPECT_EQ(a->LibelleCourt, QString::fromUtf16(s.LibelleCourt));
        EXPECT_EQ(a->LibelleLong, QString::fromUtf16(s.LibelleLong));
        EXPECT_EQ(a->LibelleOption, QString::fromUtf16(s.LibelleOption));
    }
    EXPECT_EQ(Series().Contenu(Series().GetNumeroParOrigine(OCES_Pre_BrevetSP_LV1))->LibelleLong,
              QStringLiteral("professionnelle LV1 sans option "));
    EXPECT_EQ(Series().Contenu(Series().GetNumeroParOrigine(OCES_Pre_BrevetSPA))->LibelleOption, QString());

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Series().NombreArticles(), 20u);
}

} // namespace
} // namespace vsm
