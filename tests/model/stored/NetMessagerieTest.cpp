// The stored form of the messaging-service accounts: from version 21 only,
// the password kept enciphered through the file, the synchronised mark left
// out of it.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/decl/Messagerie.h"
#include "model/tables/TableCP_RudaVur.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetMessagerie : public ::testing::Test, protected essai::TBaseNetEssai {
protected:

    TNetXi* Instancier(uint8_t AProduit, const TypeVersion& AVersion) {
        TBaseNetEssai::Instancier(AProduit, AVersion);
        return Net(u"RUDAVUR");
    }

};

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

    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);
    comptes.Vider();
    flux.SetPosition(0);
    net->Deserialiser(formatter.get(), &TFSComplet);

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
