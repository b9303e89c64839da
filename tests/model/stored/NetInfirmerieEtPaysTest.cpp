// The stored forms of the infirmary visits, the health-insurance funds, the
// countries and the internship offers: the layouts of each file and their
// widths, the act and symptom of an older visit turned into relations once
// it is added, the visits of students gone to the history, and the 32-bit
// kind and outcome of an intervention.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_PassageInfirmerie.h"
#include "model/tables/TableAmb_PassageInfirmerie.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_RelationActeMedicalPassageInfirmerie.h"
#include "model/tables/TableAmb_RelationSymptomeMedicalPassageInfirmerie.h"
#include "model/tables/TableAmb_SymptomeMedical.h"
#include "model/tables/decl/Infirmerie.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetInfirmerieEtPays : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiPassageInfirmerie& Passages() { return FBase.Xi<TXiPassageInfirmerie>(); }
    uint32_t Acte(const QString& ALibelle) {
        TypeActeMedical a;
        FBase.Xi<TXiActeMedical>().InitialiserArticle(a);
        a.Libelle = ALibelle;
        return FBase.Xi<TXiActeMedical>().Creer(a);
    }
    uint32_t Symptome(const QString& ALibelle) {
        TypeSymptomeMedical s;
        FBase.Xi<TXiSymptomeMedical>().InitialiserArticle(s);
        s.Libelle = ALibelle;
        return FBase.Xi<TXiSymptomeMedical>().Creer(s);
    }
};

TEST_F(NetInfirmerieEtPays, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {9}, u"PASSAGEINFIRMERIE", ""},
        {POV_KORVANE, {11}, u"PASSAGEINFIRMERIE", "TNetPassageInfirmerieKORAvant12_0_0"},
        {POV_KORVANE, {15}, u"PASSAGEINFIRMERIE", "TNetPassageInfirmerieKORAvantAmberon"},
        {POV_KORVANE, {21}, u"PASSAGEINFIRMERIE", "TNetPassageInfirmerieKORAvant22_0_0"},
        {POV_AMBERON, {21}, u"PASSAGEINFIRMERIE", "TNetPassageInfirmerieKORAvant22_0_0"},
        {POV_AMBERON, {22}, u"PASSAGEINFIRMERIE", "TNetPassageInfirmerie"},
        {POV_KORVANE, {21, 9}, u"MUTUELLE", ""},
        {POV_SN, {22, 0, 0, 0}, u"MUTUELLE", "TNetMutuelle"},
        {POV_TEV, {19}, u"PAYS", "TNetPaysAmbAvant2000"},
        {POV_AMBERON, {19}, u"PAYS", ""},
        {POV_AMBERON, {20, 0, 0, 0}, u"PAYS", "TNetPays"},
        {POV_KORVANE, {11}, u"OFFREDESTAGE", "TNetOffreDeStageKORAvant12_0_0"},
        {POV_KORVANE, {12}, u"OFFREDESTAGE", "TNetOffreDeStage"},
    });
    // The older layouts of the visits carry the action that makes their relations.
    for (const auto& version : {std::vector<uint8_t>{11}, {15}, {21}}) {
        Instancier(POV_KORVANE, V(version));
        EXPECT_EQ(Net(u"PASSAGEINFIRMERIE")->NombreActionsPostLecture(), 1) << int(version[0]);
    }
    Instancier(POV_KORVANE, V({22}));
    EXPECT_EQ(Net(u"PASSAGEINFIRMERIE")->NombreActionsPostLecture(), 0);
}

TEST_F(NetInfirmerieEtPays, TheFixedOlderLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PASSAGEINFIRMERIE"), TypeNetPassageInfirmerieKORAvant12_0_0()), 43);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"OFFREDESTAGE"), TypeNetOffreDeStageKORAvant12_0_0()), 28);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PAYS"), TypeNetPaysAmbAvant2000()), 136);
}

TEST_F(NetInfirmerieEtPays, AnOlderVisitGetsItsActAndSymptomAsRelations) {
    Instancier(POV_AMBERON, V({21}));
    auto* net = Net<TNetPassageInfirmerieKORAvant22_0_0>(u"PASSAGEINFIRMERIE");
    ASSERT_TRUE(net && net->Action());
    auto& actes = FBase.Xi<TXiRelationActeMedicalPassageInfirmerie>();
    auto& symptomes = FBase.Xi<TXiRelationSymptomeMedicalPassageInfirmerie>();
    const uint32_t acte = Acte(QStringLiteral("Pansement"));
    const uint32_t symptome = Symptome(QStringLiteral("Fièvre"));
    struct Cas {
        uint32_t IdentActe, IdentSymptome;
        uint32_t Actes, Symptomes;
        bool Erreur;
    };
    const Cas cas[] = {{Ident<TXiActeMedical>(acte), Ident<TXiSymptomeMedical>(symptome), 1, 1, false},
                       {0, 0, 0, 0, false},
                       {999, Ident<TXiSymptomeMedical>(symptome), 0, 1, true}};
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    uint32_t ident = 50;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.IdentActe);
        TypeNetPassageInfirmerieKORAvant22_0_0 s;
        s.Ident = ++ident;
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.HeureDepart = 41000 + ident;
        s.IdentActeMedical = c.IdentActe;
        s.IdentSymptomeMedical = c.IdentSymptome;
        TypePassageInfirmerie d;
        Passages().InitialiserArticle(d);
        d.Confidentiel = true;
        net->Action()->Init();
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_FALSE(d.Confidentiel);
        EXPECT_FALSE(d.PublicationWeb);
        ASSERT_TRUE(net->Action()->Actif());
        const uint32_t numero = Passages().AjouterArticle(&d);
        net->Action()->DoExecuter(numero, e);
        EXPECT_EQ(bool(e), c.Erreur) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(actes.GetNumerosDuPassage(numero).size(), c.Actes);
        EXPECT_EQ(symptomes.GetNumerosDuPassage(numero).size(), c.Symptomes);
    }
}

TEST_F(NetInfirmerieEtPays, AVisitOfAStudentGoneToTheHistoryIsDropped) {
    Convertisseurs();
    auto* historiques = Creer<TConvertisseurEleveHistorique>();
    Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                          IPtr<IInterface>(static_cast<ITranslateurCardinal*>(historiques)));
    historiques->Ajouter(300, 500, true);
    struct Cas {
        std::vector<uint8_t> Version;
        uint32_t IdentEleve;
        bool Abandon, Erreur;
    };
    const Cas cas[] = {{{15}, 300, true, false}, {{15}, 301, false, false}, {{21}, 300, false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << int(c.Version[0]) << " " << c.IdentEleve);
        Instancier(POV_KORVANE, V(c.Version));
        TypePassageInfirmerie d;
        Passages().InitialiserArticle(d);
        IPtr<IErreur> e;
        if (auto* net = Net<TNetPassageInfirmerieKORAvantAmberon>(u"PASSAGEINFIRMERIE")) {
            TypeNetPassageInfirmerieKORAvantAmberon s;
            s.Ident = 9;
            s.IdentEleve = c.IdentEleve;
            s.IdentAccompagnateur = 555; // dropped with the rest
            net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        } else {
            auto* courant = Net<TNetPassageInfirmerieKORAvant22_0_0>(u"PASSAGEINFIRMERIE");
            ASSERT_NE(courant, nullptr);
            TypeNetPassageInfirmerieKORAvant22_0_0 s;
            s.Ident = 9;
            s.IdentEleve = c.IdentEleve;
            courant->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        }
        EXPECT_EQ(d.NumeroEleve, 0u);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon);
        EXPECT_EQ(bool(e) && !c.Abandon, c.Erreur);
    }
}

TEST_F(NetInfirmerieEtPays, AVisitIsWrittenWithoutActNorSymptomAndWideKinds) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetPassageInfirmerie>(u"PASSAGEINFIRMERIE");
    ASSERT_NE(net, nullptr);
    TypePassageInfirmerie d;
    Passages().InitialiserArticle(d);
    d.NumeroEleve = FArticles.Eleve(QStringLiteral("Martin"));
    d.TypeIntervention = TII_Temporaire;
    d.IssueIntervention = III_RetourDomicile;
    TypeNetPassageInfirmerie s;
    s.IdentActeMedical = 7;
    s.IdentSymptomeMedical = 8;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.TypeIntervention, 3u);
    EXPECT_EQ(s.IssueIntervention, 3u);
    EXPECT_EQ(s.IdentActeMedical, 0u);
    EXPECT_EQ(s.IdentSymptomeMedical, 0u);
    s.TypeIntervention = 0x0102;
    s.IdentActeMedical = 7;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.TypeIntervention, TII_Prolongee);
    EXPECT_EQ(net->NombreActionsPostLecture(), 0);
}

TEST_F(NetInfirmerieEtPays, AnOldCountryKeepsItsThreeLetterCode) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetPaysAmbAvant2000>(u"PAYS");
    ASSERT_NE(net, nullptr);
    TypeNetPaysAmbAvant2000 s;
    s.Ident = 3;
    s.Code = QStringLiteral("FRA");
    s.Nom = QStringLiteral("France");
    s.Nationalite = QStringLiteral("Française");
    TypePays d;
    FBase.Xi<TXiPays>().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.Code, QStringLiteral("FRA"));
    EXPECT_EQ(d.Nom, QStringLiteral("France"));
    EXPECT_EQ(d.Nationalite, QStringLiteral("Française"));
}

} // namespace
} // namespace vsm
