// The stored forms of the e-mail templates and of the messaging-service
// accounts: templates from version 20 with their products in one byte,
// accounts from version 21 only, the password kept enciphered through the
// file, the synchronised mark left out of it.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/decl/Messagerie.h"
#include "model/tables/TableAmb_MailType.h"
#include "model/tables/TableCP_RudaVur.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetMessagerie : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TNetXi* Instancier(uint8_t AProduit, const TypeVersion& AVersion, const char16_t* ASection = u"RUDAVUR") {
        TBaseNetEssai::Instancier(AProduit, AVersion);
        return Net(ASection);
    }
    // The whole table written through its stored form, emptied, read back.
    static QByteArray AllerRetour(TNetXi* ANet, TXi_& ATable) {
        TFluxMemoire flux;
        IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
        IPtr<IFormatter> formatter = Supports<IFormatter>(f);
        ANet->Serialiser(formatter.get(), &TFSComplet);
        const QByteArray octets(reinterpret_cast<const char*>(flux.Memoire()), qsizetype(flux.Size()));
        ATable.Vider();
        flux.SetPosition(0);
        ANet->Deserialiser(formatter.get(), &TFSComplet);
        return octets;
    }
};

TEST_F(NetMessagerie, TemplatesAreStoredFromVersion20) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Present;
    };
    const Cas cas[] = {{POV_AMBERON, {19, 9}, false}, {POV_SN, {19}, false}, {POV_KORVANE, {20, 0, 0, 0}, true},
                       {POV_OUTIL, {21}, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(Instancier(c.Produit, V(c.Version), u"MAILTYPE") != nullptr, c.Present) << int(c.Produit);
}

TEST_F(NetMessagerie, ATemplateKeepsItsFieldsAndStoresItsProductsInOneByte) {
    TNetXi* net = Instancier(POV_AMBERON, V({21, 0, 0, 0}), u"MAILTYPE");
    ASSERT_NE(net, nullptr);
    auto& modeles = FBase.Xi<TXiMailType>();
    TypeMailTypeCP avant;
    modeles.InitialiserArticle(avant);
    avant._OrigineCreation = 3;
    avant._Categorie = 1;
    avant.Libelle = QStringLiteral("Absence");
    avant.Objet = QStringLiteral("Absence de votre enfant");
    avant.Texte = QStringLiteral("Madame, Monsieur,");
    avant.ProduitsUtilisateurs = ProduitMessage(POV_AMBERON) | ProduitMessage(POV_KORVANE);
    avant._OptionsVisibilite = 0x12345678;
    const uint32_t numero = modeles.Creer(avant);
    modeles.LireArticle(numero, avant);

    const QByteArray octets = AllerRetour(net, modeles);
    EXPECT_TRUE(octets.contains(QByteArray::fromHex("0a78563412"))) << octets.toHex().toStdString();
    TypeMailTypeCP apres;
    modeles.LireArticle(modeles.NumeroDIdent(avant.Ident), apres);
    EXPECT_EQ(apres._OrigineCreation, 3);
    EXPECT_EQ(apres._Categorie, 1);
    EXPECT_EQ(apres.Libelle, avant.Libelle);
    EXPECT_EQ(apres.Objet, avant.Objet);
    EXPECT_EQ(apres.Texte, avant.Texte);
    EXPECT_EQ(apres.ProduitsUtilisateurs, avant.ProduitsUtilisateurs);
    EXPECT_EQ(apres._OptionsVisibilite, 0x12345678u);
}

TEST_F(NetMessagerie, AccountsAreStoredFromVersion21) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Present;
    };
    const Cas cas[] = {{POV_AMBERON, {20, 9}, false}, {POV_KORVANE, {20}, false}, {POV_TEV, {21, 0, 0, 0}, true},
                       {POV_SN, {22}, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(Instancier(c.Produit, V(c.Version)) != nullptr, c.Present) << int(c.Produit);
}

TEST_F(NetMessagerie, AnAccountWrittenThenReadBackKeepsItsEncipheredPassword) {
    TNetXi* net = Instancier(POV_AMBERON, V({21, 0, 0, 0}));
    ASSERT_NE(net, nullptr);
    auto& comptes = FBase.Xi<TXiRudaVur>();
    TypeRudaVur avant;
    comptes.InitialiserArticle(avant);
    avant.Email = QStringLiteral("vie.scolaire@college.fr");
    avant.MotDePasse.SetEnClair(QStringLiteral("S3cret!"));
    avant.Guid = QStringLiteral("a1b2");
    avant.Etat = ELE_Normal;
    avant.Synchronise = true;
    const uint32_t numero = comptes.Creer(avant);
    comptes.LireArticle(numero, avant);
    AllerRetour(net, comptes);

    const uint32_t relu = comptes.NumeroDIdent(avant.Ident);
    ASSERT_NE(relu, 0u);
    TypeRudaVur apres;
    comptes.LireArticle(relu, apres);
    EXPECT_EQ(apres.Email, avant.Email);
    EXPECT_EQ(apres.MotDePasse.FValeurChiffree, avant.MotDePasse.FValeurChiffree);
    EXPECT_EQ(apres.MotDePasse.FModeComparaison, avant.MotDePasse.FModeComparaison);
    EXPECT_EQ(apres.MotDePasse.GetEnClair(), QStringLiteral("S3cret!"));
    EXPECT_EQ(apres.Etat, ELE_Normal);
    EXPECT_FALSE(apres.Synchronise);
}

} // namespace
} // namespace vsm
