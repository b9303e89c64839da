// The stored forms of medical acts, file actors and AHE: the layouts of each
// file, the actors of older grades files known by their names, the origin
// kept on 32 bits, and the example actors of a new base.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_ActeurDossier.h"
#include "model/tables/TableAmb_ActeurDossier.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetActesActeursAHE : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiActeurDossier& Acteurs() { return FBase.Xi<TXiActeurDossier>(); }
};

TEST_F(NetActesActeursAHE, TheLayoutsOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Acte; // the class taken, "" for none
        const char* Acteur;
        const char* AHE;
    };
    const Cas cas[] = {
        {POV_KORVANE, {9}, "", "TNetActeurDossierKORAvant12_0_0", ""},
        {POV_KORVANE, {11}, "TNetActeMedicalAmbAvant20_0_0", "TNetActeurDossierKORAvant12_0_0", ""},
        {POV_KORVANE, {15}, "TNetActeMedicalAmbAvant20_0_0", "TNetActeurDossier", "TNetAHEAMBAvant20_0_0"},
        {POV_KORVANE, {20}, "TNetActeMedical", "TNetActeurDossier", "TNetAHE"},
        {POV_TEV, {16, 0, 0, 0}, "TNetActeMedicalAmbAvant20_0_0", "TNetActeurDossier", "TNetAHEAMBAvant20_0_0"},
        {POV_TEV, {15}, "", "", "TNetAHEAMBAvant20_0_0"},
        {POV_AMBERON, {19}, "", "", ""},
        {POV_AMBERON, {20, 0, 0, 0}, "TNetActeMedical", "TNetActeurDossier", "TNetAHE"},
    };
    auto classe = [](TNetXi* ANet) -> std::string {
        if (dynamic_cast<TNetActeMedicalAmbAvant20_0_0*>(ANet))
            return "TNetActeMedicalAmbAvant20_0_0";
        if (dynamic_cast<TNetActeMedical*>(ANet))
            return "TNetActeMedical";
        if (dynamic_cast<TNetActeurDossierKORAvant12_0_0*>(ANet))
            return "TNetActeurDossierKORAvant12_0_0";
        if (dynamic_cast<TNetActeurDossier*>(ANet))
            return "TNetActeurDossier";
        if (dynamic_cast<TNetAHEAMBAvant20_0_0*>(ANet))
            return "TNetAHEAMBAvant20_0_0";
        if (dynamic_cast<TNetAHE*>(ANet))
            return "TNetAHE";
        return ANet ? "?" : "";
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        EXPECT_EQ(classe(Net(u"ACTEMEDICAL")), c.Acte);
        EXPECT_EQ(classe(Net(u"ACTEURDOSSIER")), c.Acteur);
        EXPECT_EQ(classe(Net(u"AHE")), c.AHE);
    }
}

TEST_F(NetActesActeursAHE, OlderShortLabelsAreReadWhole) {
    Instancier(POV_KORVANE, V({15}));
    auto* ahe = Net<TNetAHEAMBAvant20_0_0>(u"AHE");
    ASSERT_NE(ahe, nullptr);
    TypeNetAHEAMBAvant20_0_0 s;
    s.Ident = 2;
    s.Code = QStringLiteral("AB12");
    s.Libelle = QStringLiteral("Soutien 6e");
    s.LibelleLong = QString(40, QLatin1Char('x'));
    s.Genre = TypeGenreAHE::Academie;
    s.DepuisGEP = true;
    TypeAHE a;
    IPtr<IErreur> e;
    ahe->ConvertirDepuisStockage(&s, &a, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(a.Code, QStringLiteral("AB12"));
    EXPECT_EQ(a.Libelle, QStringLiteral("Soutien 6e"));
    EXPECT_EQ(a.LibelleLong, QString(40, QLatin1Char('x')));
    EXPECT_EQ(a.Genre, TypeGenreAHE::Academie);
    EXPECT_TRUE(a.DepuisGEP);

    auto* actes = Net<TNetActeMedicalAmbAvant20_0_0>(u"ACTEMEDICAL");
    ASSERT_NE(actes, nullptr);
    TypeNetActeMedicalAmbAvant20_0_0 sa;
    sa.Ident = 5;
    sa.Libelle = QStringLiteral("Soins");
    TypeActeMedical acte;
    actes->ConvertirDepuisStockage(&sa, &acte, e, false);
    EXPECT_EQ(acte.Ident, 5u);
    EXPECT_EQ(acte.Libelle, QStringLiteral("Soins"));
}

TEST_F(NetActesActeursAHE, OlderGradesFilesKnowTheExampleActorsByTheirNames) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetActeurDossierKORAvant12_0_0>(u"ACTEURDOSSIER");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Nom;
        TypeOrigineCreationActeurDossier Origine;
    };
    const Cas cas[] = {{u"  L'ÉLÈVE ", OCAD_Expl_LEleve},
                       {u"un professeur", OCAD_Expl_UnProfesseur},
                       {u"Un autre élève", OCAD_Expl_UnAutreEleve},
                       {u"Un professeur principal", OCAD_Utilisateur},
                       {u"Un parent", OCAD_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetActeurDossierKORAvant12_0_0 s;
        s.Nom = QString::fromUtf16(c.Nom);
        TypeActeurDossier lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << s.Nom.Texte().toStdString();
        EXPECT_EQ(lu.Nom, QString::fromUtf16(c.Nom));
    }
}

TEST_F(NetActesActeursAHE, TheOriginIsStoredOn32BitsAndReadFromItsLowByte) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetActeurDossier>(u"ACTEURDOSSIER");
    ASSERT_NE(net, nullptr);
    TypeActeurDossier a;
    a.OrigineCreation = OCAD_Expl_UnAutreEleve;
    a.Nom = QStringLiteral("Un autre élève");
    TypeNetActeurDossier s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.OrigineCreation, 3u);
    s.OrigineCreation = 0x0501;
    net->ConvertirNetEnType(s, a, e, GenreConversionCreation);
    EXPECT_EQ(a.OrigineCreation, OCAD_Expl_LEleve);
}

TEST_F(NetActesActeursAHE, ANewBaseReceivesTheThreeExampleActors) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxActeurDossier>(&FBase));
    gestionnaire->CreerArticlesInitiaux(Acteurs().NombreArticles());
    ASSERT_EQ(Acteurs().NombreArticles(), 3u);
    struct Cas {
        const char16_t* Nom;
        TypeOrigineCreationActeurDossier Origine;
    };
    const Cas cas[] = {{u"L'élève", OCAD_Expl_LEleve},
                       {u"Un professeur", OCAD_Expl_UnProfesseur},
                       {u"Un autre élève", OCAD_Expl_UnAutreEleve}};
    for (const Cas& c : cas) {
        const uint32_t numero = Acteurs().GetNumeroParNom(QString::fromUtf16(c.Nom));
        ASSERT_NE(numero, 0u);
        EXPECT_EQ(Acteurs().Contenu(numero)->OrigineCreation, c.Origine);
        EXPECT_TRUE(Acteurs().EstModifiable(numero));
    }
}

TEST_F(NetActesActeursAHE, ABaseThatHoldsActorsReceivesNone) {
    TypeActeurDossier a;
    Acteurs().InitialiserArticle(a);
    a.Nom = QStringLiteral("Le surveillant");
    Acteurs().Creer(a);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxActeurDossier>(&FBase));
    gestionnaire->CreerArticlesInitiaux(Acteurs().NombreArticles());
    EXPECT_EQ(Acteurs().NombreArticles(), 1u);
}

} // namespace
} // namespace vsm
