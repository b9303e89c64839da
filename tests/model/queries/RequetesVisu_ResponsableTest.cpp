// Texts of guardians: name modes over a single first-names text, the wording
// of the legal guardian rank, and the credential texts.

#include "model/queries/RequetesVisu_AuthentifiantResponsable.h"
#include "model/queries/RequetesVisu_RelationEleveResponsable.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuResponsable : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        TypeAuthentifiant a;
        FBase.Xi<TXiAuthentifiant>().InitialiserAuthentifiant(GConnex_Resp, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return FBase.Xi<TXiAuthentifiant>().Creer(a);
    }
    uint32_t Responsable(const char* ANom, const char* APrenoms, uint32_t ACivilite = 0) {
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.Nom = QString::fromUtf8(ANom);
        r.Prenoms = QString::fromUtf8(APrenoms);
        r.NumeroCivilite = ACivilite;
        r.NumeroAuthentifiant = Authentifiant(GAut_Amberon, QStringLiteral("resp%1").arg(++FLogins));
        r.NumeroAuthentifiantENT = Authentifiant(GAut_ENT, QStringLiteral("ent%1").arg(FLogins));
        return FBase.Xi<TXiResponsable>().Creer(r);
    }
    TRequetesVisuResponsable& V() { return FBase.Requetes<TRequetesVisuResponsable>(); }

    int FLogins = 0;
};

TEST_F(RequetesVisuResponsable, NameModes) {
    TypeCivilite c;
    FBase.Xi<TXiCivilite>().InitialiserArticle(c);
    c.Nom = QStringLiteral("Mme");
    const uint32_t martin = Responsable("MARTIN", "Jean Pierre", FBase.Xi<TXiCivilite>().Creer(c));
    const uint32_t sans = Responsable("DUBOIS", "");
    struct Cas {
        uint32_t Responsable;
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {martin, MNP_1er_PrenomFormatte, "Jean Pierre"},
        {martin, MNP_Nom_PremierPrenomFormatte, "MARTIN Jean Pierre"},
        {martin, MNP_2eme_Prenom, ""},
        {martin, MNP_3eme_Prenom, ""},
        {martin, MNP_Prenoms, "Jean Pierre"},
        {martin, MNP_Civ_Nom_Prenoms, "Mme MARTIN Jean Pierre"},
        {martin, MNP_Civ_IPrenom_Nom, "Mme J. MARTIN"},
        {martin, MNP_INom_IPrenom, "MJ"},
        {martin, 21, ""},
        {sans, MNP_IPrenom_Nom, "DUBOIS"},
        {sans, MNP_INom_IPrenom, "D."},
        {sans, MNP_Civ_Nom_Prenom, "DUBOIS"},
        {0, MNP_Nom, ""},
    };
    for (const Cas& k : cas) {
        QString texte = QStringLiteral("reste");
        TypeResponsable r;
        if (FBase.Xi<TXiResponsable>().LireArticleSiExiste(k.Responsable, r)) {
            V().FormaterNomEtPrenom(r, k.Mode, texte);
            EXPECT_EQ(texte, QString::fromUtf8(k.Attendu)) << k.Responsable << " mode " << k.Mode;
        }
        if (k.Mode <= MNP_1er_PrenomFormatte) {
            texte = QStringLiteral("reste");
            V().NomEtPrenom(k.Responsable, TypeModeNomEtPrenom(k.Mode), texte);
            EXPECT_EQ(texte, QString::fromUtf8(k.Attendu)) << k.Responsable << " mode " << k.Mode;
        }
    }
}

TEST_F(RequetesVisuResponsable, LegalGuardianWording) {
    const char* const attendus[] = {"responsable", "1er responsable", "2nd responsable", "responsable"};
    for (uint32_t rang = 0; rang < 4; ++rang) {
        TypeRelationEleveResponsable r;
        r.ResponsableLegal = rang;
        QString texte = QStringLiteral("reste");
        FBase.Requetes<TRequetesVisuRelationEleveResponsable>().LibelleResponsableLegal(r, texte);
        EXPECT_EQ(texte, QString::fromUtf8(attendus[rang])) << rang;
    }
}

TEST_F(RequetesVisuResponsable, CredentialTexts) {
    auto& a = FBase.Requetes<TRequetesVisuAuthentifiantResponsable>();
    const uint32_t r = Responsable("LEROY", "Anne");
    QString texte;
    a.Login(r, texte);
    EXPECT_EQ(texte, QStringLiteral("resp1"));
    a.LoginENT(r, false, texte);
    EXPECT_EQ(texte, QStringLiteral("*****"));
    a.LoginENT(r, texte);
    EXPECT_EQ(texte, QStringLiteral("ent1"));
    // Without credentials: masked on request, else empty.
    a.Login(999, false, texte);
    EXPECT_EQ(texte, QStringLiteral("*****"));
    texte = QStringLiteral("reste");
    a.Login(999, true, texte);
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_FALSE(a.MotDePasseMasque(999));
}

TEST_F(RequetesVisuResponsable, UnknownGuardianGivesEmptyTexts) {
    IPtr<IRequetesVisuIndividuMessage> message = Supports<IRequetesVisuIndividuMessage>(&V());
    ASSERT_TRUE(message);
    for (const uint32_t n : {0u, 999u}) {
        QString texte = QStringLiteral("reste");
        message->Civilite(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        message->Adresse1(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        message->Pays(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        V().TelephonePortable(n, 2, texte);
        EXPECT_TRUE(texte.isEmpty());
    }
}

} // namespace
} // namespace vsm
