// The stored forms of the natures, the orientations and the students'
// orientation wishes: the layouts of each file, what is not carried over,
// the host establishments replaced in older grades files, the place of a new
// nature and the built-in natures.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Nature.h"
#include "model/stored/NetTableAmb_OrientationEleve.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Nature.h"
#include "model/tables/TableAmb_OrientationEleve.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetOrientationsNatures : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiNature& Natures() { return FBase.Xi<TXiNature>(); }
    uint32_t Nature(const QString& ALibelle) {
        TypeNature n;
        Natures().InitialiserArticle(n);
        n.Libelle = ALibelle;
        return Natures().Creer(n);
    }
    uint32_t Etablissement(const QString& ANom) {
        TypeEtablissement e;
        FBase.Xi<TXiEtablissement>().InitialiserArticle(e);
        e.Nom = ANom;
        return FBase.Xi<TXiEtablissement>().Creer(e);
    }
};

TEST_F(NetOrientationsNatures, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {19, 0, 0, 0}, u"NATURE", "TNetNatureKORAvantAmberon"},
                          {POV_AMBERON, {19, 0, 0, 0}, u"NATURE", ""},
                          {POV_TEV, {19, 0, 0, 0}, u"NATURE", ""},
                          {POV_KORVANE, {20, 0, 0, 0}, u"NATURE", "TNetNature"},
                          {POV_TEV, {15, 0, 0, 0}, u"ORIENTATION", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"ORIENTATION", "TNetOrientationAmbAvant2000"},
                          {POV_KORVANE, {1, 0, 0, 0}, u"ORIENTATION", "TNetOrientationAmbAvant2000"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"ORIENTATION", "TNetOrientation"},
                          {POV_KORVANE, {11, 0, 0, 0}, u"ORIENTATIONELEVE", "TNetOrientationEleveKORAvant12_0_0"},
                          {POV_KORVANE, {12, 0, 0, 0}, u"ORIENTATIONELEVE", "TNetOrientationEleveKorAvantAmberon"},
                          {POV_KORVANE, {19, 9}, u"ORIENTATIONELEVE", "TNetOrientationEleveKorAvantAmberon"},
                          {POV_KORVANE, {20, 0, 0, 0}, u"ORIENTATIONELEVE", "TNetOrientationEleveKorAvant22_0_0"},
                          {POV_AMBERON, {21, 0, 0, 0}, u"ORIENTATIONELEVE", "TNetOrientationEleveKorAvant22_0_0"},
                          {POV_TEV, {22, 0, 0, 0}, u"ORIENTATIONELEVE", "TNetOrientationEleveAmbAvant23_0_0"},
                          {POV_KORVANE, {23, 0, 0, 0}, u"ORIENTATIONELEVE", "TNetOrientationEleve"}});
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NATURE"), TypeNetNatureKORAvantAmberon()), 46);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"ORIENTATION"), TypeNetOrientationAmbAvant2000()), 31);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"ORIENTATIONELEVE"), TypeNetOrientationEleveKorAvantAmberon()), 39);
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"ORIENTATIONELEVE"), TypeNetOrientationEleveKORAvant12_0_0()), 39);
}

TEST_F(NetOrientationsNatures, AWishKeepsItsReferencesButNotWhereItWasEntered) {
    Instancier(POV_KORVANE, V({23, 0, 0, 0}));
    auto* net = Net<TNetOrientationEleve>(u"ORIENTATIONELEVE");
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Durand"));
    TypeOrientationEleve o;
    FBase.Xi<TXiOrientationEleve>().InitialiserArticle(o);
    o.NumeroEleve = eleve;
    o.GenreOrientation = CO_DemandeFamilleT3;
    o.Commentaire = QStringLiteral("Voeu 1");
    o.OrigineSaisie = OSO_Internet;
    o.AcceptationDesParents = TRP_Refus;
    TypeNetOrientationEleve s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(o, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.OrigineSaisie, OSO_Aucune);
    TypeOrientationEleve lu;
    FBase.Xi<TXiOrientationEleve>().InitialiserArticle(lu);
    lu.OrigineSaisie = OSO_Vesmarin;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroEleve, eleve);
    EXPECT_EQ(lu.OrigineSaisie, OSO_Aucune);
    EXPECT_EQ(lu.Commentaire, QStringLiteral("Voeu 1"));
    EXPECT_EQ(lu.AcceptationDesParents, TRP_Refus);

    // The student is required; the other references are not.
    s.IdentEleve = 4242;
    s.IdentSpecialite = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroEleve, 0u);
    EXPECT_EQ(lu.NumeroSpecialite, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 4242")});
}

TEST_F(NetOrientationsNatures, OldGradesFilesLoseTheCommentAndReplaceRemovedHostEstablishments) {
    const uint32_t remplacant = Etablissement(QStringLiteral("Lycée Jean Moulin"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Petit"));
    const QString translateur = QString::fromUtf16(NomTranslateurSuppressionEtablissementAccueil);
    Convertisseurs().AjouterTranslateurCardinal(translateur);
    Convertisseurs().AjouterTranslation(translateur, 77, Ident<TXiEtablissement>(remplacant));
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    auto* net = Net<TNetOrientationEleveKORAvant12_0_0>(u"ORIENTATIONELEVE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint32_t IdentEtablissement;
        uint32_t Attendu;
    };
    for (const Cas& c : {Cas{77, remplacant}, Cas{78, 0}, Cas{0, 0}}) {
        TypeNetOrientationEleveKORAvant12_0_0 s;
        s.Ident = 9;
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.IdentEtablissement = c.IdentEtablissement;
        s.IdentCommentaireOrientation = 12;
        TypeOrientationEleve lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lu.NumeroEtablissement, c.Attendu) << c.IdentEtablissement;
        EXPECT_TRUE(lu.Commentaire.isEmpty());
        EXPECT_EQ(lu.NumeroEleve, eleve);
    }
}

TEST_F(NetOrientationsNatures, ANatureOfAnOldGradesFileIsKnownByItsLabel) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetNatureKORAvantAmberon>(u"NATURE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationNature Origine;
    };
    const Cas cas[] = {{u" réorientation ", TypeOrigineCreationNature::OCN_Pre_ReOrientation},
                       {u"Vie active", TypeOrigineCreationNature::OCN_Pre_VieActive},
                       {u"Passage anticipé", TypeOrigineCreationNature::OCN_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetNatureKORAvantAmberon s;
        s.Ident = 3;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeNature lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.Ordre, 0u);
    }
}

TEST_F(NetOrientationsNatures, ANatureCreatedThroughTheStoredTableComesLast) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    for (const char* libelle : {"A", "B", "C", "D"})
        Nature(QString::fromLatin1(libelle));
    const uint32_t cinquieme = Nature(QStringLiteral("E"));
    EXPECT_EQ(Natures().Contenu(cinquieme)->Ordre, 5u);
}

TEST_F(NetOrientationsNatures, TheBuiltInNaturesAreFoundOrMade) {
    const uint32_t passage = Nature(QStringLiteral("Passage"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxNature>(&FBase));
    // Without creation the user's one is not even stamped.
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Natures().NombreArticles(), 1u);
    EXPECT_EQ(Natures().Contenu(passage)->OrigineCreation, TypeOrigineCreationNature::OCN_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Natures().NombreArticles(), 5u);
    EXPECT_EQ(Natures().GetNumeroNaturePassage(), passage);
    const uint32_t vieActive = Natures().GetNumeroParOrigine(TypeOrigineCreationNature::OCN_Pre_VieActive);
    ASSERT_NE(vieActive, 0u);
    EXPECT_EQ(Natures().Contenu(vieActive)->Libelle, QStringLiteral("Vie active"));
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Natures().NombreArticles(), 5u);
}

} // namespace
} // namespace vsm
