// Texts of companies, head offices, trades and company heads.

#include "model/queries/RequetesVisu_Entreprise.h"
#include "model/queries/RequetesVisu_Metier.h"
#include "model/queries/RequetesVisu_ResponsableEntreprise.h"
#include "model/queries/RequetesVisu_SiegeSocial.h"
#include "model/tables/TableAmb_RelationEntrepriseMetier.h"
#include "model/tables/TableAmb_SiegeSocial.h"
#include "model/tables/decl/Metiers.h"
#include "tests/model/queries/StagesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuEntreprise : public ::testing::Test, protected essai::TStagesEssai {
protected:
    TRequetesVisuEntreprise& V() { return FBase.Requetes<TRequetesVisuEntreprise>(); }
    TRequetesVisuResponsableEntreprise& R() { return FBase.Requetes<TRequetesVisuResponsableEntreprise>(); }
    uint32_t Metier(const char* ALibelle, uint32_t AEntreprise) {
        TypeMetier m;
        FBase.Xi<TXiMetier>().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        const uint32_t n = FBase.Xi<TXiMetier>().Creer(m);
        TypeRelationEntrepriseMetier r;
        FBase.Xi<TXiRelationEntrepriseMetier>().InitialiserArticle(r);
        r.NumeroEntreprise = AEntreprise;
        r.NumeroMetier = n;
        FBase.Xi<TXiRelationEntrepriseMetier>().Creer(r);
        return n;
    }
};

TEST_F(RequetesVisuEntreprise, NameTellsNamesakesApart) {
    const uint32_t seule = Entreprise("Boulangerie Martin", Coordonnees("1 rue Haute", Ville("Lyon")));
    const uint32_t nue = Entreprise("Garage Central");
    const uint32_t villeSeule = Entreprise("Garage Central", Coordonnees("", Ville("Nantes")));
    const uint32_t complete = Entreprise("Garage Central", Coordonnees("  4 quai Sud ", Ville("Brest")));
    struct Cas {
        uint32_t Entreprise;
        bool AvecPrecision;
        const char* Attendu;
    };
    const Cas cas[] = {
        {seule, true, "Boulangerie Martin"},
        {nue, true, "Garage Central"},
        {villeSeule, true, "Garage Central - Nantes"},
        {complete, true, "Garage Central - 4 quai Sud - Brest"},
        {complete, false, "Garage Central"},
        {0, true, ""},
        {999, true, ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        V().RaisonSociale(c.Entreprise, c.AvecPrecision, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Entreprise << ' ' << c.AvecPrecision;
    }
}

TEST_F(RequetesVisuEntreprise, TradesAreJoinedByACommaWithoutBlank) {
    const uint32_t e = Entreprise("Atelier");
    const uint32_t menuisier = Metier(" Menuisier ", e);
    Metier("Ebéniste", e);
    QString texte;
    V().Metiers(e, texte);
    EXPECT_EQ(texte, QStringLiteral(" Menuisier ,Ebéniste"));
    V().Metiers(999, texte);
    EXPECT_TRUE(texte.isEmpty());
    FBase.Requetes<TRequetesVisuMetier>().Libelle(menuisier, texte);
    EXPECT_EQ(texte, QStringLiteral("Menuisier"));
}

TEST_F(RequetesVisuEntreprise, HeadOfficeTexts) {
    const uint32_t sansSiege = Entreprise("Sans siège");
    TypeSiegeSocial s;
    FBase.Xi<TXiSiegeSocial>().InitialiserArticle(s);
    s.Nom = QStringLiteral("Holding");
    s.NoSIRET = QStringLiteral("123");
    s.NumeroCoordonnees = Coordonnees("10 avenue Foch", Ville("Paris"));
    const uint32_t siege = FBase.Xi<TXiSiegeSocial>().Creer(s);
    const uint32_t avecSiege = Entreprise("Filiale");
    TypeEntreprise e;
    FBase.Xi<TXiEntreprise>().LireArticle(avecSiege, e);
    e.NumeroSiegeSocial = siege;
    FBase.Xi<TXiEntreprise>().Modifier(avecSiege, e);

    QString texte = QStringLiteral("reste");
    V().NomSiegeSocial(avecSiege, texte);
    EXPECT_EQ(texte, QStringLiteral("Holding"));
    V().SiegeAdresse1(avecSiege, texte);
    EXPECT_EQ(texte, QStringLiteral("10 avenue Foch"));
    V().SiegeVille(avecSiege, texte);
    EXPECT_EQ(texte, QStringLiteral("Paris"));
    V().SiegeNoSIRET(avecSiege, texte);
    EXPECT_EQ(texte, QStringLiteral("123"));
    for (const uint32_t n : {sansSiege, 0u}) {
        texte = QStringLiteral("reste");
        V().NomSiegeSocial(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        V().SiegeAdresse1(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        V().SiegeVille(n, texte);
        EXPECT_TRUE(texte.isEmpty());
    }
}

TEST_F(RequetesVisuEntreprise, HeadNameModes) {
    const uint32_t e = Entreprise("Imprimerie", Coordonnees("2 place Nord", Ville("Caen")));
    TypeMaitreDeStage autre = NouveauMaitre(e, "ALBERT", "Paul");
    Maitre(autre);
    TypeMaitreDeStage chef = NouveauMaitre(e, "BERNARD", "JEAN PIERRE");
    chef.EstResponsableEntreprise = true;
    Maitre(chef);
    const uint32_t sansPrenoms = Entreprise("Scierie");
    TypeMaitreDeStage chef2 = NouveauMaitre(sansPrenoms, "COLIN", "");
    chef2.EstResponsableEntreprise = true;
    chef2.NumeroCivilite = Civilite("Mme");
    Maitre(chef2);
    const uint32_t sansChef = Entreprise("Sans chef");
    Maitre(NouveauMaitre(sansChef, "DUVAL", "Luc"));

    struct Cas {
        uint32_t Entreprise;
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {e, MNP_Civ_Nom, "BERNARD"},
        {e, MNP_INom_IPrenom, "BJ"},
        {e, MNP_2eme_Prenom, ""},
        {e, MNP_1er_PrenomFormatte, "JEAN PIERRE"},
        {e, MNP_Nom_Prenoms, "BERNARD JEAN PIERRE"},
        {e, MNP_PremierPrenomFormatte_Nom, "JEAN PIERRE BERNARD"},
        {e, MNP_IPrenom_Nom, "J. BERNARD"},
        {e, 21, ""},
        {sansPrenoms, MNP_INom_IPrenom, "C."},
        {sansPrenoms, MNP_Civ_Nom_Prenom, "Mme COLIN"},
        {sansChef, MNP_Nom, ""},
        {0, MNP_Nom, ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        R().NomEtPrenomMode(c.Entreprise, c.Mode, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Entreprise << " mode " << c.Mode;
    }
    QString texte;
    R().Prenom(e, texte);
    EXPECT_EQ(texte, QStringLiteral("JEAN PIERRE"));
}

TEST_F(RequetesVisuEntreprise, HeadIsAddressedAtTheCompanyWithoutDepartment) {
    const uint32_t e = Entreprise("Fonderie", Coordonnees("5 rue Basse", Ville("Lille")));
    TypeMaitreDeStage chef = NouveauMaitre(e, "PETIT", "Anne");
    chef.EstResponsableEntreprise = true;
    chef.NumeroFonctionEntreprise = Fonction("Gérante");
    chef.NumeroCoordonnees = Coordonnees("domicile", 0, "0612345678", "33");
    Maitre(chef);

    IPtr<IRequetesVisuIndividuMessage> message = Supports<IRequetesVisuIndividuMessage>(&R());
    ASSERT_TRUE(message);
    QString texte;
    message->Adresse1(e, texte);
    EXPECT_EQ(texte, QStringLiteral("5 rue Basse"));
    message->Ville(e, texte);
    EXPECT_EQ(texte, QStringLiteral("Lille"));
    texte = QStringLiteral("reste");
    message->Departement(e, texte);
    EXPECT_TRUE(texte.isEmpty());
    message->NomEtPrenom(e, MNP_Prenom_Nom, texte);
    EXPECT_EQ(texte, QStringLiteral("Anne PETIT"));
    R().Fonction(e, texte);
    EXPECT_EQ(texte, QStringLiteral("Gérante"));
    R().TelephonePortable(e, 1, texte);
    EXPECT_EQ(texte, QStringLiteral("06 12 34 56 78"));
    EXPECT_TRUE(R().ExisteEntreprise(e));
    EXPECT_FALSE(R().ExisteEntreprise(0));
    EXPECT_FALSE(R().ExisteEntreprise(999));
}

} // namespace
} // namespace vsm
