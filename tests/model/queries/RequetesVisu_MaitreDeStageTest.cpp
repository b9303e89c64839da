// Texts of internship masters: name and function, mobile with country code,
// the company's address, and the credential texts.

#include "model/queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "model/queries/RequetesVisu_MaitreDeStage.h"
#include "tests/model/queries/StagesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuMaitreDeStage : public ::testing::Test, protected essai::TStagesEssai {
protected:
    TRequetesVisuMaitreDeStage& V() { return FBase.Requetes<TRequetesVisuMaitreDeStage>(); }
};

TEST_F(RequetesVisuMaitreDeStage, NameAndFunction) {
    const uint32_t e = Entreprise("Menuiserie");
    const uint32_t m = Civilite("M.");
    TypeMaitreDeStage sans = NouveauMaitre(e, "ROUX", "Marc");
    sans.NumeroCivilite = m;
    const uint32_t sansFonction = Maitre(sans);
    TypeMaitreDeStage avec = NouveauMaitre(e, "BLANC", "Lucie");
    avec.NumeroFonctionEntreprise = Fonction("Tutrice");
    const uint32_t avecFonction = Maitre(avec);
    struct Cas {
        uint32_t Maitre;
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {sansFonction, MNP_Civ_Nom_Prenom, "M. ROUX"},
        {sansFonction, MNP_Prenom_Nom, "M. ROUX"},
        {avecFonction, MNP_Prenom_Nom, "Lucie BLANC - Tutrice"},
        {avecFonction, MNP_Civ_Nom, "BLANC - Tutrice"},
        {0, MNP_Nom, ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        V().NomEtFonction(c.Maitre, c.Mode, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Maitre << " mode " << c.Mode;
    }
    QString texte;
    V().NomEtPrenom(sansFonction, MNP_Civ_Nom_Prenom, texte);
    EXPECT_EQ(texte, QStringLiteral("M. ROUX Marc"));
}

TEST_F(RequetesVisuMaitreDeStage, MobileWithCountryCodeHasOneSign) {
    const uint32_t e = Entreprise("Cabinet");
    struct Cas {
        const char* Portable;
        const char* Indicatif;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"0612345678", "33", "(+33) 06 12 34 56 78"},
        {"0612345678", "+33", "(+33) 06 12 34 56 78"},
        {"0612345678", "", "06 12 34 56 78"},
        {"", "33", ""},
    };
    int i = 0;
    for (const Cas& c : cas) {
        TypeMaitreDeStage m = NouveauMaitre(e, "TEL", "");
        m.Prenoms = QString::number(++i);
        m.NumeroCoordonnees = Coordonnees("", 0, c.Portable, c.Indicatif);
        const uint32_t n = Maitre(m);
        QString texte = QStringLiteral("reste");
        V().TelephonePortableAvecIndicatif(n, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << i;
    }
}

TEST_F(RequetesVisuMaitreDeStage, AddressIsTheCompanys) {
    const uint32_t e = Entreprise("Verrerie", Coordonnees("8 chemin Vert", Ville("Albi")));
    TypeMaitreDeStage m = NouveauMaitre(e, "NOIR", "Eve");
    m.NumeroCoordonnees = Coordonnees("chez elle", Ville("Rodez"));
    const uint32_t n = Maitre(m);
    IPtr<IRequetesVisuIndividuMessage> message = Supports<IRequetesVisuIndividuMessage>(&V());
    ASSERT_TRUE(message);
    QString texte;
    message->Adresse1(n, texte);
    EXPECT_EQ(texte, QStringLiteral("8 chemin Vert"));
    message->Ville(n, texte);
    EXPECT_EQ(texte, QStringLiteral("Albi"));
    texte = QStringLiteral("reste");
    message->Departement(n, texte);
    EXPECT_TRUE(texte.isEmpty());
    for (const uint32_t inconnu : {0u, 999u}) {
        texte = QStringLiteral("reste");
        message->Adresse1(inconnu, texte);
        EXPECT_TRUE(texte.isEmpty());
    }
}

TEST_F(RequetesVisuMaitreDeStage, CredentialTexts) {
    auto& a = FBase.Requetes<TRequetesVisuAuthentifiantMaitreDeStage>();
    const uint32_t e = Entreprise("Garage");
    const uint32_t n = Maitre(NouveauMaitre(e, "VERT", "Paul"));
    QString texte;
    a.Login(n, false, texte);
    EXPECT_EQ(texte, QStringLiteral("*****"));
    a.Login(999, false, texte);
    EXPECT_EQ(texte, QStringLiteral("*****"));
    a.Login(n, texte);
    EXPECT_EQ(texte, QStringLiteral("maitre1"));
    V().Login(n, texte);
    EXPECT_EQ(texte, QStringLiteral("maitre1"));
    V().LoginENT(n, texte);
    EXPECT_EQ(texte, QStringLiteral("maitre2"));
    texte = QStringLiteral("reste");
    V().Login(999, texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("reste");
    V().MotDePasse(999, texte);
    EXPECT_TRUE(texte.isEmpty());
}

} // namespace
} // namespace vsm
