// The stored forms of the grade-transcript templates: the layout of each file,
// the standard template known by its label in older layouts, the fields the
// older layouts leave as a new template has them, the required letterhead,
// the sizes of the fixed layouts and the built-in standard template.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetMaquettesReleve : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiMaquetteReleve& Maquettes() { return FBase.Xi<TXiMaquetteReleve>(); }

    // Reads one stored record through the stored form in place.
    template <class TNetRec>
    TypeMaquetteReleve Lire(const TNetRec& AStocke, IPtr<IErreur>& AErreur) {
        TypeMaquetteReleve m;
        Maquettes().InitialiserArticle(m);
        TNetXi* net = Net(u"MAQUETTERELEVE");
        if (!net)
            ADD_FAILURE() << "no stored form";
        else
            net->ConvertirDepuisStockage(&AStocke, &m, AErreur, false);
        return m;
    }
    uint32_t Entete() {
        auto& entetes = FBase.Xi<TXiEntete>();
        TypeEnteteCP e;
        entetes.InitialiserArticle(e);
        e.Libelle = QStringLiteral("Principal");
        const uint32_t n = entetes.Creer(e);
        entetes.SetNumeroEntetePrincipal(n);
        return n;
    }
};

TEST_F(NetMaquettesReleve, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Classe; // "" for none
    };
    const Cas cas[] = {
        {POV_KORVANE, {11}, "TNetMaquetteReleveAvant12_0_0"},
        {POV_KORVANE, {12, 0, 0, 0}, "TNetMaquetteReleveKORAvantAmberon"},
        {POV_KORVANE, {19, 9}, "TNetMaquetteReleveKORAvantAmberon"},
        {POV_SN, {11}, "TNetMaquetteReleveKorAvant21_0_0_"},
        {POV_AMBERON, {19}, ""},
        {POV_TEV, {20, 0, 0, 0}, "TNetMaquetteReleveKorAvant21_0_0_"},
        {POV_KORVANE, {20, 2}, "TNetMaquetteReleveKorAvant21_0_0_"},
        {POV_AMBERON, {21, 0, 0, 0}, "TNetMaquetteReleveKorAvant22_0_0_"},
        {POV_KORVANE, {22}, "TNetMaquetteReleve"},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"MAQUETTERELEVE");
        EXPECT_EQ(net ? net->ClassName().toStdString() : "", c.Classe) << int(c.Produit) << " v" << int(c.Version[0]);
    }
}

TEST_F(NetMaquettesReleve, OlderLayoutsKnowTheStandardTemplateByItsLabel) {
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationMaquetteReleve Origine;
    };
    const Cas cas[] = {{u" standard ", OCMR_Pre_Standard},
                       {u"STANDARD", OCMR_Pre_Standard},
                       {u"Standard 2", OCMR_Utilisateur},
                       {u"Trimestre", OCMR_Utilisateur}};
    const uint32_t entete = Entete();
    for (const Cas& c : cas) {
        const QString libelle = QString::fromUtf16(c.Libelle);
        const std::string quoi = libelle.toStdString();
        IPtr<IErreur> e;
        Instancier(POV_KORVANE, V({11}));
        TypeNetMaquetteReleveAvant12_0_0 a12{};
        a12.Libelle = libelle;
        EXPECT_EQ(Lire(a12, e).OrigineCreation, c.Origine) << quoi;

        Instancier(POV_KORVANE, V({19}));
        TypeNetMaquetteReleveKORAvantAmberon kor{};
        kor.Libelle = libelle;
        EXPECT_EQ(Lire(kor, e).OrigineCreation, c.Origine) << quoi;

        // The stored origin is not trusted.
        Instancier(POV_SN, V({20}));
        TypeNetMaquetteReleveKorAvant21_0_0_ a21{};
        a21.Libelle = libelle;
        a21.OrigineCreation = c.Origine == OCMR_Pre_Standard ? OCMR_Utilisateur : OCMR_Pre_Standard;
        EXPECT_EQ(Lire(a21, e).OrigineCreation, c.Origine) << quoi;

        Instancier(POV_AMBERON, V({21}));
        TypeNetMaquetteReleveKorAvant22_0_0_ a22{};
        a22.Libelle = libelle;
        a22.IdentEntete = Ident<TXiEntete>(entete);
        a22.OrigineCreation = c.Origine == OCMR_Pre_Standard ? OCMR_Utilisateur : OCMR_Pre_Standard;
        EXPECT_EQ(Lire(a22, e).OrigineCreation, c.Origine) << quoi;
    }
}

TEST_F(NetMaquettesReleve, FilesBefore21LeaveSomeChoicesAsANewTemplateHasThem) {
    TypeMaquetteReleve neuve;
    Maquettes().InitialiserArticle(neuve);
    IPtr<IErreur> e;

    Instancier(POV_SN, V({20}));
    TypeNetMaquetteReleveKorAvant21_0_0_ a21{};
    a21.Libelle = QStringLiteral("T1");
    a21.TitreReleve = QStringLiteral("Relevé");
    a21.AfficherClassement = !neuve.AfficherClassement;
    a21.AfficherMoyenneGenerale = !neuve.AfficherMoyenneGenerale;
    a21.AfficherCadreAdresse = !neuve.AfficherCadreAdresse;
    a21.AfficherNomSignataire = !neuve.AfficherNomSignataire;
    a21.NomSignataire = QStringLiteral("M. le Principal");
    a21.AfficherSanction = true;
    a21.AfficherDestinataire = AD_AfficherAdresse;
    a21.EsthetiqueReleve[BPR_Appreciation].AvecCadre = true;
    a21.EsthetiqueReleve[BPR_Appreciation].CouleurFond = 0x00FF00;
    TypeMaquetteReleve m = Lire(a21, e);
    EXPECT_EQ(m.AfficherClassement, neuve.AfficherClassement);
    EXPECT_EQ(m.AfficherMoyenneGenerale, neuve.AfficherMoyenneGenerale);
    EXPECT_EQ(m.AfficherCadreAdresse, neuve.AfficherCadreAdresse);
    EXPECT_EQ(m.AfficherNomSignataire, neuve.AfficherNomSignataire);
    EXPECT_EQ(m.NomSignataire, neuve.NomSignataire);
    EXPECT_EQ(m.TitreReleve, QStringLiteral("Relevé"));
    EXPECT_TRUE(m.AfficherSanction);
    EXPECT_EQ(m.AfficherDestinataire, AD_AfficherAdresse);
    EXPECT_TRUE(m.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x00FF00);

    // From 21 on they are taken over.
    Instancier(POV_AMBERON, V({21}));
    TypeNetMaquetteReleveKorAvant22_0_0_ a22{};
    a22.IdentEntete = Ident<TXiEntete>(Entete());
    a22.AfficherClassement = !neuve.AfficherClassement;
    a22.NomSignataire = QStringLiteral("M. le Principal");
    m = Lire(a22, e);
    EXPECT_EQ(m.AfficherClassement, !neuve.AfficherClassement);
    EXPECT_EQ(m.NomSignataire, QStringLiteral("M. le Principal"));
    EXPECT_EQ(m.TitreDevoirBareme, neuve.TitreDevoirBareme);
}

TEST_F(NetMaquettesReleve, GradesFilesBefore12TakeOnlyTheFrameAndColourOfEachFooterBlock) {
    Instancier(POV_KORVANE, V({11}));
    TypeNetMaquetteReleveAvant12_0_0 s{};
    s.Ident = 3;
    s.Libelle = QStringLiteral("Standard");
    s.EsthetiqueReleve[BPR_VieScolaire].AvecCadre = true;
    s.EsthetiqueReleve[BPR_VieScolaire].Bidon1 = 0xAA;
    s.EsthetiqueReleve[BPR_VieScolaire].CouleurFond = 0x123456;
    s.EsthetiqueReleve[BPR_Appreciation].CouleurFond = 0x654321;
    s.AfficherAbsence = true;
    IPtr<IErreur> e;
    const TypeMaquetteReleve m = Lire(s, e);
    EXPECT_EQ(m.Ident, 3u);
    EXPECT_TRUE(m.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x123456);
    EXPECT_FALSE(m.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x654321);
    EXPECT_TRUE(m.AfficherAbsence);
    EXPECT_FALSE(e);
}

TEST_F(NetMaquettesReleve, FixedLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MAQUETTERELEVE"), TypeNetMaquetteReleveAvant12_0_0{}), 316);
    Instancier(POV_KORVANE, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MAQUETTERELEVE"), TypeNetMaquetteReleveKORAvantAmberon{}), 397);
}

TEST_F(NetMaquettesReleve, TheLetterheadIsRequiredBothWays) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = dynamic_cast<TNetMaquetteReleve*>(Net(u"MAQUETTERELEVE"));
    ASSERT_NE(net, nullptr);
    const uint32_t entete = Entete();
    TypeNetMaquetteReleve s{};
    s.Libelle = QStringLiteral("T1");
    s.IdentEntete = Ident<TXiEntete>(entete);
    s.TitreDevoirBareme = QStringLiteral("Barème");
    IPtr<IErreur> e;
    TypeMaquetteReleve m = Lire(s, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(m.NumeroEntete, entete);
    EXPECT_EQ(m.TitreDevoirBareme, QStringLiteral("Barème"));

    s.IdentEntete = 999;
    m = Lire(s, e);
    EXPECT_EQ(m.NumeroEntete, 0u);
    ASSERT_EQ(Messages(e).size(), 1);
    EXPECT_TRUE(Messages(e)[0].endsWith(QStringLiteral("IDENT = 999")));

    // Version 21 as well.
    Instancier(POV_AMBERON, V({21}));
    TypeNetMaquetteReleveKorAvant22_0_0_ a22{};
    a22.IdentEntete = 999;
    m = Lire(a22, e);
    EXPECT_EQ(m.NumeroEntete, 0u);
    EXPECT_EQ(Messages(e).size(), 1);

    Instancier(POV_AMBERON, V({22}));
    m.NumeroEntete = 0;
    TypeNetMaquetteReleve ecrit;
    e = nullptr;
    net = dynamic_cast<TNetMaquetteReleve*>(Net(u"MAQUETTERELEVE"));
    net->ConvertirTypeEnNet(m, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(ecrit.IdentEntete, 0u);
    EXPECT_EQ(Messages(e).size(), 1);
}

TEST_F(NetMaquettesReleve, TheStandardTemplate) {
    Entete();
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(&FBase));
    // Nothing may be created: there is none.
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Maquettes().NombreArticles(), 0u);
    EXPECT_EQ(Maquettes().NumeroMaquetteStandard(), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Maquettes().NombreArticles(), 1u);
    const uint32_t standard = Maquettes().NumeroMaquetteStandard();
    ASSERT_NE(standard, 0u);
    EXPECT_EQ(Maquettes().Contenu(standard)->Libelle, QStringLiteral("Standard"));
    EXPECT_EQ(Maquettes().Contenu(standard)->OrigineCreation, OCMR_Pre_Standard);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Maquettes().NombreArticles(), 1u);
    EXPECT_EQ(Maquettes().NumeroMaquetteStandard(), standard);
}

TEST_F(NetMaquettesReleve, AUsersTemplateLabelledStandardBecomesTheStandardOneEvenWhenNothingMayBeCreated) {
    const uint32_t entete = Entete();
    TypeMaquetteReleve m;
    Maquettes().InitialiserArticle(m);
    m.Libelle = QStringLiteral("standard");
    m.NumeroEntete = entete;
    const uint32_t numero = Maquettes().Creer(m);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Maquettes().NombreArticles(), 1u);
    EXPECT_EQ(Maquettes().NumeroMaquetteStandard(), numero);
    EXPECT_EQ(Maquettes().Contenu(numero)->OrigineCreation, OCMR_Pre_Standard);
}

} // namespace
} // namespace vsm
