// The stored forms of the report-card templates: the layout of each file,
// what older layouts lack or hold differently, the letterhead reference, the
// built-in template "Standard" and the footer blocks of bases before 22.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Bulletin.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Entete.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

const QString AppreciationPP = QStringLiteral("Appréciation générale du professeur principal");

class NetBulletins : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetBulletins() {
        auto& entetes = FBase.Xi<TXiEnteteCP>();
        TypeEnteteCP entete;
        entetes.InitialiserArticle(entete);
        entete.Libelle = QStringLiteral("Principal");
        entete.OrigineCreation = OCE_Pre_Principal;
        FEntete = entetes.Creer(entete);
        entetes.SetNumeroEntetePrincipal(FEntete);
        entete.Libelle = QStringLiteral("Lycée");
        entete.OrigineCreation = OCE_Utilisateur;
        FAutreEntete = entetes.Creer(entete);
    }

    TXiBulletin& Bulletins() { return FBase.Xi<TXiBulletin>(); }
    uint32_t Bulletin(const QString& ANom) {
        TypeBulletin b;
        Bulletins().InitialiserArticle(b);
        b.Nom = ANom;
        return Bulletins().Creer(b);
    }
    template <class TNet, class TStocke>
    TypeBulletin Lire(const TStocke& AStocke, IPtr<IErreur>& AErreur) {
        auto* net = dynamic_cast<TNet*>(Net(u"BULLETIN"));
        EXPECT_NE(net, nullptr);
        TypeBulletin b;
        if (net)
            net->ConvertirDepuisStockage(&AStocke, &b, AErreur, false);
        return b;
    }

    uint32_t FEntete = 0;
    uint32_t FAutreEntete = 0;
};

TEST_F(NetBulletins, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Attendu;
    };
    const Cas cas[] = {
        {POV_KORVANE, {11, 9}, "TNetBulletinKORAvant12_0_0"},
        {POV_KORVANE, {12}, "TNetBulletinKORAvantAmberon"},
        {POV_KORVANE, {19, 5}, "TNetBulletinKORAvantAmberon"},
        {POV_KORVANE, {20, 5}, "TNetBulletinAvant21_0_0"},
        {POV_TEV, {20, 0, 0, 0}, "TNetBulletinAvant21_0_0"},
        {POV_AMBERON, {21, 3}, "TNetBulletinAvant22_0_0"},
        {POV_KORVANE, {21, 9, 9}, "TNetBulletinAvant22_0_0"},
        {POV_AMBERON, {22}, "TNetBulletin"},
        {POV_SN, {23, 1}, "TNetBulletin"},
    };
    const TDescriptionNetTable& d = TInstanciateurBulletin::Description();
    for (const Cas& c : cas) {
        const TRegleDispositionNet* r = RegleDispositionNet(d, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : d.NomCourante, c.Attendu)
            << int(c.Produit) << " " << V(c.Version).EnChaine(".", 0).toStdString();
    }
    EXPECT_EQ(VersionMinimaleNet(d, POV_AMBERON), (std::vector<uint8_t>{20, 0, 0, 0}));
    EXPECT_EQ(VersionMinimaleNet(d, POV_TEV), (std::vector<uint8_t>{20, 0, 0, 0}));
    EXPECT_TRUE(VersionMinimaleNet(d, POV_KORVANE).empty());

    // A platform file before 20 holds no templates.
    Instancier(POV_AMBERON, V({19}));
    EXPECT_EQ(Net(u"BULLETIN"), nullptr);
    Instancier(POV_KORVANE, V({11}));
    EXPECT_NE(dynamic_cast<TNetBulletinKORAvant12_0_0*>(Net(u"BULLETIN")), nullptr);
}

TEST_F(NetBulletins, AGradesTemplateOfVersion11) {
    Instancier(POV_KORVANE, V({11}));
    TypeNetBulletinKORAvant12_0_0 s;
    s.Ident = 7;
    s.Nom = QStringLiteral("standard");
    s.Titre = QStringLiteral("Bulletin trimestriel");
    s.TexteMention = QStringLiteral("Document à conserver");
    s.NomSignataire = QStringLiteral("Le principal");
    s.AfficherMoyenneClasse = true;
    s.AfficherAdresseEnvoi = true;
    s.AfficherRetards_Entete = true;
    s.Appreciations[2].IntituleBulletin = QStringLiteral("Conseils");
    s.Appreciations[2].Affiche = true;
    s.AppreciationsGenerales[AG_CPE].IntituleBulletin = QStringLiteral("Vie scolaire");
    s.B2I.IntituleBulletin = QStringLiteral("B2i");
    s.B2I.Affiche = true;
    s.NombreAppreciationsGenerales = 3;
    for (bool& p : s.AffichageCompetence.AfficherPilier)
        p = true;
    for (int i = 0; i < 8; ++i) {
        s.EsthetiqueBulletin[i].AvecCadre = i % 2 == 0;
        s.EsthetiqueBulletin[i].Bidon1 = 0xAA;
        s.EsthetiqueBulletin[i].CouleurFond = 0x100 + i;
    }
    IPtr<IErreur> e;
    const TypeBulletin b = Lire<TNetBulletinKORAvant12_0_0>(s, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(b.Ident, 7u);
    EXPECT_EQ(b.Nom, QStringLiteral("standard"));
    EXPECT_EQ(b.OrigineCreation, OCB_Pre_Standard);
    EXPECT_EQ(b.Titre, QStringLiteral("Bulletin trimestriel"));
    EXPECT_EQ(b.TexteMention, QStringLiteral("Document à conserver"));
    EXPECT_EQ(b.NomSignataire, QStringLiteral("Le principal"));
    EXPECT_TRUE(b.AfficherMoyenneClasse);
    EXPECT_EQ(b.Appreciations[2].IntituleBulletin, QStringLiteral("Conseils"));
    EXPECT_TRUE(b.Appreciations[2].Affiche);
    EXPECT_EQ(b.AppreciationsGenerales[AG_CPE].IntituleBulletin, QStringLiteral("Vie scolaire"));
    EXPECT_EQ(b.B2I.IntituleBulletin, QStringLiteral("B2i"));
    EXPECT_TRUE(b.B2I.Affiche);
    EXPECT_EQ(b.NombreAppreciationsGenerales, 3u);
    // The eighth pillar did not exist: hidden; the seven others as stored.
    for (int p = 0; p < PC_CompetencesPersonnalisees; ++p)
        EXPECT_TRUE(b.AffichageCompetence.AfficherPilier[p]) << p;
    EXPECT_FALSE(b.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
    // Eight blocks to the first eight places, the filler bytes ignored.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.EsthetiqueBulletin[i].AvecCadre, i % 2 == 0) << i;
        EXPECT_EQ(b.EsthetiqueBulletin[i].CouleurFond, 0x100 + i) << i;
    }
    EXPECT_FALSE(b.EsthetiqueBulletin[BPB_BulletinDeClasse].AvecCadre);
    EXPECT_EQ(b.EsthetiqueBulletin[BPB_BulletinDeClasse].CouleurFond, 0);
    EXPECT_EQ(b.AppreciationProfPrincipal.IntituleBulletin, AppreciationPP);
    EXPECT_TRUE(b.AppreciationProfPrincipal.Affiche);
    EXPECT_EQ(b.NumeroEntete, 0u);
    // Options the layout lacks stay off.
    EXPECT_FALSE(b.AfficherVilleEtabPrecedent);
    EXPECT_FALSE(b.AfficherECTS);
    EXPECT_FALSE(b.AfficherCoSignature);
    EXPECT_FALSE(b.AfficherInfosGeneralesStages);
    EXPECT_FALSE(b.AfficherItemsValides);
}

TEST_F(NetBulletins, AGradesTemplateFrom12To20KeepsItsEighthPillar) {
    Instancier(POV_KORVANE, V({15}));
    TypeNetBulletinKORAvantAmberon s;
    s.Ident = 3;
    s.Nom = QStringLiteral("Brevet blanc");
    s.PreciserAbsencesInjustifiees_EnTete = true;
    s.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = true;
    s.AFPS.IntituleBulletin = QStringLiteral("PSC1");
    s.EsthetiqueBulletin[7].CouleurFond = 0xFFEE;
    IPtr<IErreur> e;
    const TypeBulletin b = Lire<TNetBulletinKORAvantAmberon>(s, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(b.OrigineCreation, OCB_Utilisateur);
    EXPECT_TRUE(b.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
    EXPECT_EQ(b.AFPS.IntituleBulletin, QStringLiteral("PSC1"));
    EXPECT_EQ(b.EsthetiqueBulletin[7].CouleurFond, 0xFFEE);
    EXPECT_EQ(b.AppreciationProfPrincipal.IntituleBulletin, AppreciationPP);
}

TEST_F(NetBulletins, BeforeVersion21TheOriginComesFromTheNameAndThePrincipalLetterheadIsGiven) {
    Instancier(POV_AMBERON, V({20, 5}));
    struct Cas {
        const char16_t* Nom;
        TypeOrigineCreationBulletin Stockee;
        TypeOrigineCreationBulletin Attendue;
    };
    const Cas cas[] = {{u"STANDARD", OCB_Utilisateur, OCB_Pre_Standard},
                       {u"Standard", OCB_Pre_Standard, OCB_Pre_Standard},
                       {u"Standard 2", OCB_Pre_Standard, OCB_Utilisateur},
                       {u"Mon modèle", OCB_Utilisateur, OCB_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetBulletinAvant21_0_0 s;
        s.Ident = 5;
        s.Nom = QString::fromUtf16(c.Nom);
        s.OrigineCreation = c.Stockee;
        s.EsthetiqueBulletin[5].CouleurFond = 42;
        IPtr<IErreur> e;
        const TypeBulletin b = Lire<TNetBulletinAvant21_0_0>(s, e);
        EXPECT_FALSE(e);
        EXPECT_EQ(b.OrigineCreation, c.Attendue) << s.Nom.toStdString();
        EXPECT_EQ(b.NumeroEntete, FEntete);
        EXPECT_EQ(b.EsthetiqueBulletin[5].CouleurFond, 42);
        EXPECT_EQ(b.AppreciationProfPrincipal.IntituleBulletin, AppreciationPP);
    }
}

// Before 22 the letterhead may be missing; from 22 on it is required.
TEST_F(NetBulletins, TheLetterheadReferenceOfEachVersion) {
    const uint32_t autre = Ident<TXiEnteteCP>(FAutreEntete);
    {
        Instancier(POV_AMBERON, V({21, 3}));
        TypeNetBulletinAvant22_0_0 s;
        s.Ident = 9;
        s.Nom = QStringLiteral("Standard");
        s.OrigineCreation = OCB_Utilisateur;
        s.IdentEntete = autre;
        s.AfficherCoSignature = true;
        IPtr<IErreur> e;
        TypeBulletin b = Lire<TNetBulletinAvant22_0_0>(s, e);
        EXPECT_FALSE(e);
        EXPECT_EQ(b.NumeroEntete, FAutreEntete);
        // The origin is the stored one from 21 on.
        EXPECT_EQ(b.OrigineCreation, OCB_Utilisateur);
        EXPECT_TRUE(b.AfficherCoSignature);
        EXPECT_EQ(b.AppreciationProfPrincipal.IntituleBulletin, AppreciationPP);
        s.IdentEntete = 0;
        b = Lire<TNetBulletinAvant22_0_0>(s, e);
        EXPECT_FALSE(e);
        EXPECT_EQ(b.NumeroEntete, 0u);
    }
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = dynamic_cast<TNetBulletin*>(Net(u"BULLETIN"));
    ASSERT_NE(net, nullptr);
    TypeNetBulletin s;
    s.Ident = 9;
    s.Nom = QStringLiteral("Brevet");
    s.IdentEntete = 0;
    TypeBulletin b;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, b, e, GenreConversionCreation);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Erreur conversion déserialisation TXiBulletin"));
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEntete - IDENT = 0")});
    EXPECT_EQ(b.Nom, QStringLiteral("Brevet"));
    EXPECT_EQ(b.NumeroEntete, 0u);

    // Writing a template without letterhead is an error too.
    e = nullptr;
    TypeNetBulletin ecrit;
    net->ConvertirTypeEnNet(b, ecrit, e, 0, GenreConversionModification);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEntete - Numero = 0")});
}

TEST_F(NetBulletins, ATemplateWrittenThenReadBackThroughItsStoredForm) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    const uint32_t numero = Bulletin(QStringLiteral("Examens"));
    TypeBulletin avant;
    Bulletins().LireArticle(numero, avant);
    avant.NumeroEntete = FAutreEntete;
    avant.AfficherVilleEtabPrecedent = true;
    avant.EsthetiqueBulletin[BPB_BulletinDeClasse] = {true, 0x123456};
    avant.AppreciationProfPrincipal = {QStringLiteral("Avis du PP"), true};
    avant.AfficherAppreciationsMDS = true;
    avant.OrientationVisible[CO_DecisionConseil] = true;
    avant.AppreciationsGenerales[AG_Mention] = {QStringLiteral("Mention"), true};
    Bulletins().Modifier(numero, avant);

    TNetXi* net = Net(u"BULLETIN");
    ASSERT_NE(net, nullptr);
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);
    Bulletins().Vider();
    flux.SetPosition(0);
    net->Deserialiser(formatter.get(), &TFSComplet);

    const uint32_t relu = Bulletins().NumeroDIdent(avant.Ident);
    ASSERT_NE(relu, 0u);
    TypeBulletin apres;
    Bulletins().LireArticle(relu, apres);
    EXPECT_EQ(apres.Nom, avant.Nom);
    EXPECT_EQ(apres.NumeroEntete, FAutreEntete);
    EXPECT_TRUE(apres.AfficherVilleEtabPrecedent);
    EXPECT_TRUE(apres.EsthetiqueBulletin[BPB_BulletinDeClasse].AvecCadre);
    EXPECT_EQ(apres.EsthetiqueBulletin[BPB_BulletinDeClasse].CouleurFond, 0x123456);
    EXPECT_EQ(apres.AppreciationProfPrincipal.IntituleBulletin, QStringLiteral("Avis du PP"));
    EXPECT_TRUE(apres.AfficherAppreciationsMDS);
    EXPECT_TRUE(apres.OrientationVisible[CO_DecisionConseil]);
    EXPECT_EQ(apres.AppreciationsGenerales[AG_Mention].IntituleBulletin, QStringLiteral("Mention"));
}

// --- The built-in template

TEST_F(NetBulletins, ABaseWithoutTemplatesGetsTheStandardOne) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxBulletin>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Bulletins().NombreArticles(), 0u);
    EXPECT_EQ(Bulletins().NumeroBulletinStandard(), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Bulletins().NombreArticles(), 1u);
    const uint32_t standard = Bulletins().NumeroBulletinStandard();
    ASSERT_NE(standard, 0u);
    EXPECT_EQ(Bulletins().Contenu(standard)->Nom, QStringLiteral("Standard"));
    EXPECT_EQ(Bulletins().Contenu(standard)->OrigineCreation, OCB_Pre_Standard);
    EXPECT_TRUE(Bulletins().EstArticleInitial(standard));
    EXPECT_FALSE(Bulletins().EstModifiable(standard));

    // Renamed by the user, it is still found by its origin and keeps its name.
    TypeBulletin b;
    Bulletins().LireArticle(standard, b);
    b.Nom = QStringLiteral("Modèle du collège");
    Bulletins().Modifier(standard, b);
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Bulletins().NombreArticles(), 1u);
    EXPECT_EQ(Bulletins().NumeroBulletinStandard(), standard);
    EXPECT_EQ(Bulletins().Contenu(standard)->Nom, QStringLiteral("Modèle du collège"));
}

TEST_F(NetBulletins, AUsersTemplateNamedStandardBecomesTheBuiltInOneWhenChangesAreAllowed) {
    Bulletin(QStringLiteral("Brevet"));
    const uint32_t standard = Bulletin(QStringLiteral("STANDARD"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxBulletin>(&FBase));

    // Nothing may change: taken as it is.
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Bulletins().NumeroBulletinStandard(), standard);
    EXPECT_EQ(Bulletins().Contenu(standard)->OrigineCreation, OCB_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Bulletins().NombreArticles(), 2u);
    EXPECT_EQ(Bulletins().NumeroBulletinStandard(), standard);
    EXPECT_EQ(Bulletins().Contenu(standard)->OrigineCreation, OCB_Pre_Standard);
    EXPECT_EQ(Bulletins().Contenu(standard)->Nom, QStringLiteral("STANDARD"));
}

// --- Footer blocks of bases before 22

TEST_F(NetBulletins, BasesBefore22GetTheFooterBlocksConverterOnce) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({21, 3}));
    const QString nom = QString::fromUtf16(NomConvertisseurTypeBlocsPiedDeBulletinAMBAvant22);
    IPtr<IInterface> premier = FNetBase->Convertisseurs()->Get(nom);
    ASSERT_TRUE(Supports<IConvertisseurPostLecture>(premier));
    Instancier(POV_AMBERON, V({21, 4}));
    EXPECT_EQ(FNetBase->Convertisseurs()->Get(nom).get(), premier.get());
}

TEST_F(NetBulletins, NoFooterBlocksConverterFrom22OnNorWithoutConverters) {
    Instancier(POV_AMBERON, V({21, 3}));
    EXPECT_FALSE(FNetBase->Convertisseurs());
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    EXPECT_FALSE(FNetBase->Convertisseurs()->ContainsKey(
        QString::fromUtf16(NomConvertisseurTypeBlocsPiedDeBulletinAMBAvant22)));
}

// The eight blocks of older bases had no internships' block: the signatory's
// and the class report's looks move up one place, none is lost, and the
// internships' block takes the comment's look.
TEST_F(NetBulletins, TheFooterBlocksOfOlderBasesMoveToTheirPlaces) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({21, 3}));
    TypeBulletin lu;
    Bulletins().InitialiserArticle(lu);
    lu.Nom = QStringLiteral("Trimestre");
    for (int i = 0; i < 8; ++i)
        lu.EsthetiqueBulletin[i] = {i % 3 == 0, 0x10 + i};
    lu.EsthetiqueBulletin[BPB_BulletinDeClasse] = {};
    const uint32_t numero = Bulletins().Creer(lu);

    EXPECT_FALSE(FNetBase->Convertisseurs()->TraiterPostLecture());

    const TypeBulletin* b = Bulletins().Contenu(numero);
    ASSERT_NE(b, nullptr);
    for (int i = BPB_VieScolaire; i <= BPB_Commentaire; ++i)
        EXPECT_EQ(b->EsthetiqueBulletin[i].CouleurFond, 0x10 + i) << i;
    EXPECT_EQ(b->EsthetiqueBulletin[BPB_Stages].CouleurFond, 0x10 + BPB_Commentaire);
    EXPECT_EQ(b->EsthetiqueBulletin[BPB_Signataire].CouleurFond, 0x16);
    EXPECT_TRUE(b->EsthetiqueBulletin[BPB_Signataire].AvecCadre);
    EXPECT_EQ(b->EsthetiqueBulletin[BPB_BulletinDeClasse].CouleurFond, 0x17);
    EXPECT_FALSE(b->EsthetiqueBulletin[BPB_BulletinDeClasse].AvecCadre);
}

} // namespace
} // namespace vsm
