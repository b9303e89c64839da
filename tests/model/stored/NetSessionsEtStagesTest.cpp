// The stored forms of the internships: the layout of each file and the fixed
// widths of the oldest ones, the dates older files kept in sessions and
// internships (made date articles once the base is read), the interruption
// date of the layouts before 22, the internships of students moved to
// history, and the built-in kinds of internship.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_SessionDeStage.h"
#include "model/stored/NetTableAmb_Stage.h"
#include "model/stored/NetTableAmb_TypeDeStage.h"
#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_DatesStage.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetSessionsEtStages : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiTypeDeStage& Types() { return FBase.Xi<TXiTypeDeStage>(); }

    uint32_t TypeDeStage(const QString& ALibelle) {
        TypeTypeDeStage t;
        Types().InitialiserArticle(t);
        t.Libelle = ALibelle;
        return Types().Creer(t);
    }
    void Historiques() {
        FHistoriques = Creer<TConvertisseurEleveHistorique>();
        Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                              IPtr<IInterface>(static_cast<ITranslateurCardinal*>(FHistoriques)));
    }

    TConvertisseurEleveHistorique* FHistoriques = nullptr;
};

TEST_F(NetSessionsEtStages, TheLayoutOfEachFile) {
    VerifierDispositions({{POV_KORVANE, {19}, u"SESSIONDESTAGE", "TNetSessionDeStageKORAvantAmberon"},
                          {POV_TEV, {19}, u"SESSIONDESTAGE", ""},
                          {POV_SN, {5}, u"SESSIONDESTAGE", "TNetSessionDeStage"},
                          {POV_KORVANE, {21}, u"SESSIONDESTAGEHISTORIQUE", ""},
                          {POV_KORVANE, {22, 0, 0, 0}, u"SESSIONDESTAGEHISTORIQUE", "TNetSessionDeStageHistorique"},
                          {POV_KORVANE, {9}, u"STAGE", ""},
                          {POV_KORVANE, {11}, u"STAGE", "TNetStageKORAvant12_0_0"},
                          {POV_KORVANE, {19}, u"STAGE", "TNetStageKORAvantAmberon"},
                          {POV_KORVANE, {21}, u"STAGE", "TNetStageAmbAvant22_0_0"},
                          {POV_SN, {19}, u"STAGE", "TNetStageAmbAvant22_0_0"},
                          {POV_AMBERON, {22}, u"STAGE", "TNetStage"},
                          {POV_KORVANE, {19}, u"TYPEDESTAGE", "TNetTypeDeStageKORAvantAmberon"},
                          {POV_AMBERON, {20}, u"TYPEDESTAGE", ""},
                          {POV_AMBERON, {20, 0, 0, 0}, u"TYPEDESTAGE", "TNetTypeDeStage"},
                          {POV_TEV, {16, 0, 0, 0}, u"SUJETDESTAGE", "TNetSujetDeStage"},
                          {POV_KORVANE, {10, 0, 0, 0}, u"SUJETDESTAGE", "TNetSujetDeStageKORAvantAmberon"}});
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SESSIONDESTAGE"), TypeNetSessionDeStageKORAvantAmberon()), 536);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STAGE"), TypeNetStageKORAvant12_0_0()), 54);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"TYPEDESTAGE"), TypeNetTypeDeStageKORAvantAmberon()), 516);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SUJETDESTAGE"), TypeNetSujetDeStageKORAvantAmberon()), 516);
}

TEST_F(NetSessionsEtStages, TheDatesOfOlderSessionsAndInternshipsBecomeDateArticles) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({15}));
    ASSERT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurDatesSessionDeStage)));
    ASSERT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurDatesStage)));
    auto* sessions = Net<TNetSessionDeStageKORAvantAmberon>(u"SESSIONDESTAGE");
    auto* stages = Net<TNetStageKORAvantAmberon>(u"STAGE");
    ASSERT_NE(sessions, nullptr);
    ASSERT_NE(stages, nullptr);
    const uint32_t type = TypeDeStage(QStringLiteral("Ouvrier"));

    // Two sessions read, one of them never inserted.
    uint32_t session = 0;
    for (uint32_t ident : {70u, 71u}) {
        TypeNetSessionDeStageKORAvantAmberon s;
        s.Ident = ident;
        s.Libelle = QStringLiteral("Juin %1").arg(ident);
        s.DateDebut = 45078;
        s.DateFin = 45107;
        s.IdentTypeDeStage = Ident<TXiTypeDeStage>(type);
        TypeSessionDeStage d;
        FBase.Xi<TXiSessionDeStage>().InitialiserArticle(d);
        IPtr<IErreur> e;
        sessions->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(d.NumeroTypeDeStage, type);
        if (ident == 70)
            session = FBase.Xi<TXiSessionDeStage>().AjouterArticle(&d);
    }
    // The same ident twice is a damaged file.
    TypeNetSessionDeStageKORAvantAmberon doublon;
    doublon.Ident = 70;
    TypeSessionDeStage d;
    IPtr<IErreur> e;
    EXPECT_THROW(sessions->ConvertirNetEnType(doublon, d, e, GenreConversionCreation), EListError);

    TypeNetStageKORAvantAmberon st;
    st.Ident = 90;
    st.DateDebut = 45100;
    st.DateFin = 45110;
    TypeStage stage;
    FBase.Xi<TXiStage>().InitialiserArticle(stage);
    stages->ConvertirNetEnType(st, stage, e, GenreConversionCreation);
    const uint32_t numeroStage = FBase.Xi<TXiStage>().AjouterArticle(&stage);

    EXPECT_FALSE(Convertisseurs().TraiterPostLecture());
    auto& datesSessions = FBase.Xi<TXiDatesSession>();
    ASSERT_EQ(datesSessions.NombreArticles(), 1u);
    const TypeDatesSession& ds = *datesSessions.Contenu(*datesSessions.EnumererNumeros().begin());
    EXPECT_EQ(ds.NumeroSession, session);
    EXPECT_EQ(ds.DateDebut, 45078);
    EXPECT_EQ(ds.DateFin, 45107);
    auto& datesStages = FBase.Xi<TXiDatesStage>();
    ASSERT_EQ(datesStages.NombreArticles(), 1u);
    const TypeDatesStage& dst = *datesStages.Contenu(*datesStages.EnumererNumeros().begin());
    EXPECT_EQ(dst.NumeroStage, numeroStage);
    EXPECT_EQ(dst.DateDebut, 45100);
    EXPECT_EQ(dst.DateFin, 45110);
}

TEST_F(NetSessionsEtStages, OnlyAnInterruptedInternshipKeepsItsInterruptionDate) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        uint32_t Etat;
        TDateTime Lue;
    };
    const Cas cas[] = {{POV_AMBERON, {21}, ST_EnCours, 0},
                       {POV_AMBERON, {21}, ST_Interrompu, 45200},
                       {POV_AMBERON, {21}, 0x100 | ST_Interrompu, 45200},
                       {POV_KORVANE, {15}, ST_Termine, 0},
                       {POV_KORVANE, {15}, ST_Interrompu, 45200}};
    for (const Cas& c : cas) {
        Reinitialiser();
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"STAGE");
        ASSERT_NE(net, nullptr);
        TypeNetStageAmbAvant22_0_0 a;
        TypeNetStageKORAvantAmberon k;
        a.Ident = k.Ident = 5;
        a.SujetDetaille = k.SujetDetaille = QStringLiteral("Accueil");
        a.Etat = k.Etat = c.Etat;
        a.SignatureConvention = k.SignatureConvention = true;
        a.DateInterruption = k.DateInterruption = 45200;
        TypeStage d;
        FBase.Xi<TXiStage>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(c.Produit == POV_KORVANE ? static_cast<const void*>(&k) : &a, &d, e, false);
        EXPECT_EQ(d.DateInterruption, c.Lue) << c.Etat;
        EXPECT_EQ(d.SujetDetaille, QStringLiteral("Accueil"));
        EXPECT_TRUE(d.SignatureConvention);
        EXPECT_EQ(d.NumeroSessionStageHistorique, 0u);
    }
}

TEST_F(NetSessionsEtStages, OldestInternshipsOfStudentsMovedToHistoryAreDropped) {
    Historiques();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetStageKORAvant12_0_0>(u"STAGE");
    ASSERT_NE(net, nullptr);
    FHistoriques->Ajouter(300, 12, true);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    struct Cas {
        uint32_t IdentEleve;
        uint32_t NumeroEleve;
        bool Abandon;
        int NombreErreurs;
    };
    // The company (ident 999) is not there either.
    const Cas cas[] = {{Ident<TXiEleve>(eleve), eleve, false, 2}, {301, 0, false, 0}, {300, 0, true, 0}};
    for (const Cas& c : cas) {
        TypeNetStageKORAvant12_0_0 s;
        s.Ident = c.IdentEleve; // each one once: the dates are recorded by ident
        s.IdentEleve = c.IdentEleve;
        s.IdentEntreprise = 999;
        s.Etat = ST_Interrompu;
        s.DateInterruption = 45000;
        TypeStage d;
        FBase.Xi<TXiStage>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroEleve, c.NumeroEleve);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
        if (!c.Abandon) {
            EXPECT_EQ(Messages(e).size(), c.NombreErreurs) << c.IdentEleve;
        }
        EXPECT_EQ(d.SujetDetaille, QString());
        EXPECT_EQ(d.DateInterruption, 45000);
    }
}

TEST_F(NetSessionsEtStages, OldKindsOfInternshipTakeTheirOriginFromTheLabel) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetTypeDeStageKORAvantAmberon>(u"TYPEDESTAGE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationTypeDeStage Origine;
    };
    for (const Cas& c :
         {Cas{u" ouvrier\t", OCTDS_Pre_Ouvrier}, Cas{u"EN ENTREPRISE", OCTDS_Pre_EnEntreprise},
          Cas{u"Domaine professionnel", OCTDS_Pre_DomaineProfessionnel}, Cas{u"Ouvriers", OCTDS_Utilisateur}}) {
        TypeNetTypeDeStageKORAvantAmberon s;
        s.Ident = 3;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeTypeDeStage d;
        Types().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(d.Libelle, QString::fromUtf16(c.Libelle));
    }
}

TEST_F(NetSessionsEtStages, TheBuiltInKindsOfInternship) {
    const uint32_t ouvrier = TypeDeStage(QStringLiteral("Ouvrier"));
    IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxTypeDeStage>(&FBase));
    // Without creation the kinds found are kept; the third is missing.
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Types().NombreArticles(), 1u);
    EXPECT_TRUE(Types().EstProtege(ouvrier));
    EXPECT_EQ(Types().NumeroTypeParDefaut(), 0u);

    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Types().NombreArticles(), 3u);
    const uint32_t entreprise = Types().ChercherParLibelle(QStringLiteral("En entreprise"), false);
    ASSERT_NE(entreprise, 0u);
    EXPECT_EQ(Types().NumeroTypeParDefaut(), entreprise);
    EXPECT_TRUE(Types().EstProtege(entreprise));
    // Their origin codes are left alone.
    EXPECT_EQ(Types().Contenu(entreprise)->OrigineCreation, OCTDS_Utilisateur);
    EXPECT_EQ(Types().Contenu(ouvrier)->OrigineCreation, OCTDS_Utilisateur);
}

} // namespace
} // namespace vsm
