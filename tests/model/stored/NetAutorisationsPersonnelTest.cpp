// The stored form of the staff rights profiles: the layout of each version,
// the older layouts' rights converted mode by mode and the built-in profile
// known by its label, and the built-in profile every base receives.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_AutorisationPersonnel.h"
#include "model/tables/TableAmb_AutorisationPersonnel.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vsm {
namespace {

using essai::V;

class NetAutorisationsPersonnel : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiAutorisationPersonnel& Profils() { return FBase.Xi<TXiAutorisationPersonnel>(); }

    uint32_t CreerProfil(const QString& ALibelle) {
        TypeAutorisationPersonnel p;
        Profils().InitialiserArticle(p);
        p.Libelle = ALibelle;
        return Profils().Creer(p);
    }
    void Declarer(bool ASansCreation) {
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxAutorisationPersonnel>(&FBase));
        g->DeclarerArticlesParDefaut(ASansCreation);
    }
};

TEST_F(NetAutorisationsPersonnel, TheLayoutOfEachVersion) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char* Classe; // null: no stored form
    };
    const Cas cas[] = {{POV_TEV, V({19}), "TNetAutorisationPersonnelAmbAvant2000"},
                       {POV_KORVANE, V({11, 0, 0, 0}), "TNetAutorisationPersonnelAmbAvant2000"},
                       {POV_KORVANE, V({10, 5}), ""},
                       {POV_AMBERON, V({19, 9}), ""},
                       {POV_AMBERON, V({20, 0, 0, 0}), "TNetAutorisationPersonnelAmbAvant2100"},
                       {POV_TEV, V({21, 0, 0, 0}), "TNetAutorisationPersonnelAmbAvant2200"},
                       {POV_KORVANE, V({22, 9}), "TNetAutorisationPersonnelAmbAvant2300"},
                       {POV_AMBERON, V({23, 0, 0, 0}), "TNetAutorisationPersonnel"}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        EXPECT_EQ(ClasseNet(u"AUTORISATIONPERSONNEL"), QString::fromLatin1(c.Classe))
            << int(c.Produit) << " " << c.Version.EnChaine().toStdString();
    }
}

TEST_F(NetAutorisationsPersonnel, OlderFilesKnowTheBuiltInProfileByItsLabel) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetAutorisationPersonnelAmbAvant2000>(u"AUTORISATIONPERSONNEL");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationAutorisationPersonnel Origine;
    };
    const Cas cas[] = {{u"profil 1", OCAPe_Pre_Profil1},
                       {u"PROFIL 1", OCAPe_Pre_Profil1},
                       {u"Profil 12", OCAPe_Utilisateur},
                       {u"Vie scolaire", OCAPe_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetAutorisationPersonnelAmbAvant2000 s;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeAutorisationPersonnel lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << lu.Libelle.toStdString();
    }
}

// Each mode's rights come from the same mode's older rights.
TEST_F(NetAutorisationsPersonnel, OlderRightsAreConvertedModeByMode) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetAutorisationPersonnelAmbAvant2300>(u"AUTORISATIONPERSONNEL");
    ASSERT_NE(net, nullptr);
    TypeNetAutorisationPersonnelAmbAvant2300 s;
    s.OrigineCreation = OCAPe_Pre_Profil1;
    s.Libelle = QStringLiteral("Direction");
    s.Autorisations[MCP_Korvane].SaisieAutorisee = true;
    s.Autorisations[MCP_Korvane].AutAbsence.AutoriserSaisie_FeuilleAppel = true;
    s.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient = true;
    TypeAutorisationPersonnel lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.OrigineCreation, OCAPe_Pre_Profil1);
    EXPECT_EQ(lu.Libelle, QStringLiteral("Direction"));
    for (const TypeModeConnectionPersonnel mode : {MCP_Korvane, MCP_Net}) {
        const TypeRubriqueAutorisation attendu = Convert(s.Autorisations[mode]);
        EXPECT_EQ(std::memcmp(&lu.Autorisations[mode], &attendu, sizeof attendu), 0) << int(mode);
    }
    EXPECT_TRUE(lu.Autorisations[MCP_Korvane].SaisieAutorisee);
    EXPECT_FALSE(lu.Autorisations[MCP_Net].SaisieAutorisee);
    EXPECT_TRUE(lu.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient);
    EXPECT_FALSE(lu.Autorisations[MCP_Korvane].AutInfos.EstAutoriseATelechargerClient);
}

TEST_F(NetAutorisationsPersonnel, ANewBaseReceivesTheBuiltInProfile) {
    Declarer(true);
    EXPECT_EQ(Profils().NombreArticles(), 0u);
    EXPECT_EQ(Profils().NumeroProfilParDefaut(), 0u);

    Declarer(false);
    ASSERT_EQ(Profils().NombreArticles(), 1u);
    const uint32_t profil = Profils().GetNumeroParOrigine(OCAPe_Pre_Profil1);
    ASSERT_NE(profil, 0u);
    EXPECT_EQ(Profils().Contenu(profil)->Libelle, QStringLiteral("Profil 1"));
    EXPECT_EQ(Profils().NumeroProfilParDefaut(), profil);
    EXPECT_TRUE(Profils().EstProtege(profil));
    EXPECT_FALSE(Profils().EstModifiable(profil));

    Declarer(false);
    EXPECT_EQ(Profils().NombreArticles(), 1u);
}

TEST_F(NetAutorisationsPersonnel, AUsersProfileLabelledProfil1BecomesTheBuiltInOne) {
    const uint32_t profil = CreerProfil(QStringLiteral("Profil 1"));
    // Nothing may change: registered as it stands.
    Declarer(true);
    EXPECT_EQ(Profils().Contenu(profil)->OrigineCreation, OCAPe_Utilisateur);
    EXPECT_EQ(Profils().NumeroProfilParDefaut(), profil);

    Declarer(false);
    EXPECT_EQ(Profils().NombreArticles(), 1u);
    EXPECT_EQ(Profils().Contenu(profil)->OrigineCreation, OCAPe_Pre_Profil1);
    EXPECT_EQ(Profils().NumeroProfilParDefaut(), profil);
    EXPECT_TRUE(Profils().EstProtege(profil));
}

} // namespace
} // namespace vsm
