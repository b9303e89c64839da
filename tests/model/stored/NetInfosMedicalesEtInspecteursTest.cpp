// The stored forms of the medical information items and of the pedagogical
// inspectors: the layouts of each file, the widened kind and origin, the
// built-in items of older grades files known by their labels, the 23
// built-in items, and the inspectors' logins of each layout.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_InfoMedicale.h"
#include "model/tables/TableAmb_InfoMedicale.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetInfosMedicalesEtInspecteurs : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiInfoMedicale& Infos() { return FBase.Xi<TXiInfoMedicale>(); }
    uint32_t Login(TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        auto& t = FBase.Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_Academie, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return t.Creer(a);
    }

    uint32_t Info(TypeGenreInfoMedicale AGenre, const QString& ALibelle,
                  TypeOrigineCreationInfoMedicale AOrigine = OCIFM_Utilisateur) {
        TypeInfoMedicale i;
        Infos().InitialiserArticle(i);
        i.TypeInfo = AGenre;
        i.Libelle = ALibelle;
        i.OrigineCreation = AOrigine;
        return Infos().Creer(i);
    }
};

TEST_F(NetInfosMedicalesEtInspecteurs, TheLayoutsOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* InfoMedicale; // class expected, "" for none
        const char* Inspecteur;
    };
    const Cas cas[] = {
        {POV_KORVANE, {9}, "", ""},
        {POV_KORVANE, {11}, "TNetInfoMedicaleKORAvant12_0_0", ""},
        {POV_KORVANE, {12, 0, 0, 0}, "TNetInfoMedicale", "TNetInspecteurPedagogiqueAvantAmberon"},
        {POV_TEV, {15}, "", ""},
        {POV_TEV, {16, 0, 0, 0}, "TNetInfoMedicale", "TNetInspecteurPedagogiqueAvantAmberon"},
        {POV_AMBERON, {19}, "", ""},
        {POV_AMBERON, {20, 0, 0, 0}, "TNetInfoMedicale", "TNetInspecteurPedagogiqueAvant23"},
        {POV_KORVANE, {22, 5}, "TNetInfoMedicale", "TNetInspecteurPedagogiqueAvant23"},
        {POV_SN, {3}, "TNetInfoMedicale", "TNetInspecteurPedagogiqueAvantAmberon"},
        {POV_AMBERON, {23}, "TNetInfoMedicale", "TNetInspecteurPedagogique"},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        const std::string quoi = std::to_string(c.Produit) + " v" + std::to_string(c.Version[0]);
        TNetXi* info = Net(u"INFOMEDICALE");
        TNetXi* inspecteur = Net(u"INSPECTEURPEDAGOGIQUE");
        EXPECT_EQ(info ? info->ClassName().toStdString() : "", c.InfoMedicale) << quoi;
        EXPECT_EQ(inspecteur ? inspecteur->ClassName().toStdString() : "", c.Inspecteur) << quoi;
    }
}

TEST_F(NetInfosMedicalesEtInspecteurs, KindAndOriginAreStoredOn32BitsAndReadFromTheirLowByte) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = dynamic_cast<TNetInfoMedicale*>(Net(u"INFOMEDICALE"));
    ASSERT_NE(net, nullptr);
    TypeInfoMedicale i;
    Infos().InitialiserArticle(i);
    i.OrigineCreation = OCIFM_Pre_Restriction_Vegetarien;
    i.TypeInfo = IFM_Restriction;
    i.Libelle = QStringLiteral("Végétarien");
    TypeNetInfoMedicale s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(i, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.OrigineCreation, 23u);
    EXPECT_EQ(s.TypeInfo, 2u);
    s.OrigineCreation = 0x0108;
    s.TypeInfo = 0x0201;
    net->ConvertirNetEnType(s, i, e, GenreConversionCreation);
    EXPECT_EQ(i.OrigineCreation, OCIFM_Pre_Allergene_Lait);
    EXPECT_EQ(i.TypeInfo, IFM_Allergie);
    EXPECT_FALSE(e);
}

TEST_F(NetInfosMedicalesEtInspecteurs, OlderGradesFilesKnowTheBuiltInItemsByKindAndLabel) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = dynamic_cast<TNetInfoMedicaleKORAvant12_0_0*>(Net(u"INFOMEDICALE"));
    ASSERT_NE(net, nullptr);
    struct Cas {
        TypeGenreInfoMedicale Genre;
        const char16_t* Libelle;
        TypeOrigineCreationInfoMedicale Origine;
    };
    const Cas cas[] = {
        {IFM_Allergie, u" arachide ", OCIFM_Pre_Allergene_Arachide},
        {IFM_Vaccination, u" arachide ", OCIFM_Utilisateur},
        {IFM_Vaccination, u"hépatite b", OCIFM_Pre_Vaccin_HepatiteB},
        {IFM_Allergie, u"FRUITS À COQUES\t", OCIFM_Pre_Allergene_FruitsCoques},
        {IFM_Restriction, u"Halâl", OCIFM_Pre_Restriction_Halal},
        {IFM_Restriction, u"Végétarienne", OCIFM_Utilisateur},
        {IFM_Allergie, u"", OCIFM_Utilisateur},
    };
    for (const Cas& c : cas) {
        TypeNetInfoMedicaleKORAvant12_0_0 s{};
        s.Ident = 7;
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.TypeInfo = c.Genre;
        s.Alimentaire = true;
        TypeInfoMedicale lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(lu.TypeInfo, c.Genre);
        EXPECT_TRUE(lu.Alimentaire);
        EXPECT_EQ(lu.Ident, 7u);
    }
    TypeNetInfoMedicaleKORAvant12_0_0 s{};
    EXPECT_EQ(essai::TailleEnregistrementNet(*net, s), 108);
}

TEST_F(NetInfosMedicalesEtInspecteurs, TheBuiltInItemsTakeOverTheUsersOwnAndAreProtected) {
    const uint32_t lait = Info(IFM_Allergie, QStringLiteral("lait"));
    const uint32_t laitVaccin = Info(IFM_Vaccination, QStringLiteral("Lait"));
    const uint32_t bcg = Info(IFM_Vaccination, QStringLiteral("BCG"), OCIFM_Pre_Vaccin_BCG);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxInfoMedicale>(&FBase));
    // Nothing may change: only the item already marked is taken.
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Infos().NombreArticles(), 3u);
    EXPECT_EQ(Infos().Contenu(lait)->OrigineCreation, OCIFM_Utilisateur);
    EXPECT_TRUE(Infos().EstProtege(bcg));
    EXPECT_FALSE(Infos().EstProtege(lait));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Infos().NombreArticles(), 24u);
    EXPECT_EQ(Infos().Contenu(lait)->OrigineCreation, OCIFM_Pre_Allergene_Lait);
    EXPECT_EQ(Infos().Contenu(laitVaccin)->OrigineCreation, OCIFM_Utilisateur);
    EXPECT_FALSE(Infos().EstProtege(laitVaccin));
    for (const TInfoMedicalePredefinie& p : InfosMedicalesPredefinies()) {
        TypeInfoMedicale cle{};
        cle.OrigineCreation = p.Origine;
        const uint32_t n = Infos().IndexOrigineCreation()->ChercherPremier(cle);
        ASSERT_NE(n, 0u) << int(p.Origine);
        EXPECT_TRUE(Infos().EstProtege(n));
        EXPECT_EQ(Infos().Contenu(n)->TypeInfo, p.Genre);
        if (n != lait) {
            EXPECT_EQ(Infos().Contenu(n)->Libelle, QString::fromUtf16(p.NomFrancais));
            EXPECT_EQ(Infos().Contenu(n)->Alimentaire, p.Alimentaire) << int(p.Origine);
        }
    }
    const TypeInfoMedicale* crustaces =
        Infos().Contenu(Infos().GetNumeroParGenreEtLibelle(IFM_Allergie, QStringLiteral("Crustacés")));
    const TypeInfoMedicale* acariens =
        Infos().Contenu(Infos().GetNumeroParGenreEtLibelle(IFM_Allergie, QStringLiteral("Acariens")));
    ASSERT_TRUE(crustaces && acariens);
    EXPECT_TRUE(crustaces->Alimentaire);
    EXPECT_FALSE(acariens->Alimentaire);

    // A second run finds them all by their origin.
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Infos().NombreArticles(), 24u);
}

TEST_F(NetInfosMedicalesEtInspecteurs, TheInspectorsLoginsOfEachLayout) {
    const uint32_t login = Login(GAut_Amberon, QStringLiteral("insp"));
    const uint32_t ent = Login(GAut_ENT, QStringLiteral("insp"));
    const uint32_t import = Login(GAut_ImportENT, QStringLiteral("insp"));
    const uint32_t identLogin = Ident<TXiAuthentifiant>(login);
    const uint32_t identEnt = Ident<TXiAuthentifiant>(ent);

    // Version 22: its own ENT login, no imported one.
    Instancier(POV_AMBERON, V({22}));
    {
        auto* net = dynamic_cast<TNetInspecteurPedagogiqueAvant23*>(Net(u"INSPECTEURPEDAGOGIQUE"));
        ASSERT_NE(net, nullptr);
        TypeNetInspecteurPedagogiqueAvant23 s{};
        s.Ident = 5;
        s.Nom = QStringLiteral("Durand");
        s.IdentAuthentifiant = identLogin;
        s.IdentAuthentifiantENT = identEnt;
        TypeInspecteurPedagogique i;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &i, e, false);
        EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
        EXPECT_EQ(i.NumeroAuthentifiant, login);
        EXPECT_EQ(i.NumeroAuthentifiantENT, ent);
        EXPECT_EQ(i.NumeroAuthentifiantImportENT, 0u);
        EXPECT_EQ(i.Nom, QStringLiteral("Durand"));
    }

    // Version 19: no ENT login stored; none is made here, and that is no error.
    Instancier(POV_SN, V({19}));
    {
        auto* net = dynamic_cast<TNetInspecteurPedagogiqueAvantAmberon*>(Net(u"INSPECTEURPEDAGOGIQUE"));
        ASSERT_NE(net, nullptr);
        TypeNetInspecteurPedagogiqueAvantAmberon s{};
        s.Ident = 5;
        s.IdentAuthentifiant = identLogin;
        TypeInspecteurPedagogique i;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &i, e, false);
        EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
        EXPECT_EQ(i.NumeroAuthentifiant, login);
        EXPECT_EQ(i.NumeroAuthentifiantENT, 0u);
    }

    // The current layout: both main logins required, the others not.
    Instancier(POV_AMBERON, V({23}));
    auto* net = dynamic_cast<TNetInspecteurPedagogique*>(Net(u"INSPECTEURPEDAGOGIQUE"));
    ASSERT_NE(net, nullptr);
    TypeInspecteurPedagogique i{};
    i.Ident = 5;
    i.NumeroAuthentifiant = login;
    i.NumeroAuthentifiantImportENT = import;
    TypeNetInspecteurPedagogique s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(i, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentAuthentifiant, identLogin);
    EXPECT_EQ(s.IdentAuthentifiantImportENT, Ident<TXiAuthentifiant>(import));
    EXPECT_EQ(s.IdentAuthentifiantENT, 0u);
    EXPECT_EQ(Messages(e).size(), 1);

    s.IdentAuthentifiantENT = 999;
    s.IdentAuthentifiantCAS = 0;
    e = nullptr;
    net->ConvertirNetEnType(s, i, e, GenreConversionCreation);
    EXPECT_EQ(i.NumeroAuthentifiantENT, 0u);
    ASSERT_EQ(Messages(e).size(), 1);
    EXPECT_TRUE(Messages(e)[0].endsWith(QStringLiteral("IDENT = 999")));
}

} // namespace
} // namespace vsm
