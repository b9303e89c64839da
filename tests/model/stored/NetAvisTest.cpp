// The stored forms of the head's opinions and of the orientation opinions:
// which files hold them, the five built-in opinions of the head found by
// kind or label and ranked as they are made, and the six orientation
// opinions made again whenever one is missing.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_AvisChefDEtablissement.h"
#include "model/stored/NetTableAmb_AvisOrientation.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetAvis : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiAvisChefDEtablissement& AvisChef() { return FBase.Xi<TXiAvisChefDEtablissement>(); }
    TXiAvisOrientation& AvisOrientation() { return FBase.Xi<TXiAvisOrientation>(); }

    uint32_t CreerAvisChef(TypeOrigineCreationAvisChefDEtablissement AOrigine, const QString& ALibelle,
                           int32_t AOrdre) {
        TypeAvisChefDEtablissement a;
        AvisChef().InitialiserArticle(a);
        a.OrigineCreation = AOrigine;
        a.Libelle = ALibelle;
        a.Ordre = AOrdre;
        return AvisChef().Creer(a);
    }
    void DeclarerAvisChef(bool ASansCreation) {
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxAvisChefDEtablissement>(&FBase));
        g->DeclarerArticlesParDefaut(ASansCreation);
    }
    void CreerAvisOrientation() {
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxAvisOrientation>(&FBase));
        g->CreerArticlesInitiaux(AvisOrientation().NombreArticles());
    }
    QStringList LibellesOrientation() {
        QStringList l;
        for (uint32_t n : AvisOrientation().IndexLibelle()->Numeros())
            l << AvisOrientation().Contenu(n)->Libelle;
        l.sort();
        return l;
    }
};

TEST_F(NetAvis, WhichFilesHoldThem) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        bool AvisChef, AvisOrientation;
    };
    const Cas cas[] = {{POV_AMBERON, V({21, 0, 0, 0}), true, true},
                       {POV_KORVANE, V({20, 0, 0, 0}), false, true},
                       {POV_KORVANE, V({11, 9}), false, false},
                       {POV_TEV, V({16, 0, 0, 0}), false, true},
                       {POV_SN, V({21, 0, 0, 0}), true, true},
                       {POV_SN, V({1}), false, true},
                       {POV_AMBERON, V({19}), false, false}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        const std::string quoi = std::to_string(c.Produit) + " " + c.Version.EnChaine().toStdString();
        EXPECT_EQ(Net<TNetAvisChefDEtablissement>(u"AVISCHEFDETABLISSEMENT") != nullptr, c.AvisChef) << quoi;
        EXPECT_EQ(Net<TNetAvisOrientation>(u"AVISORIENTATION") != nullptr, c.AvisOrientation) << quoi;
    }
}

TEST_F(NetAvis, ANewBaseReceivesEveryOpinion) {
    DeclarerAvisChef(false);
    CreerAvisOrientation();
    ASSERT_EQ(AvisChef().NombreArticles(), 5u);
    for (int origine = OCACDE_TresFavorable; origine <= OCACDE_Defavorable; ++origine) {
        const auto genre = TypeOrigineCreationAvisChefDEtablissement(origine);
        const uint32_t n = AvisChef().GetNumeroParOrigine(genre);
        ASSERT_NE(n, 0u) << origine;
        const TypeAvisChefDEtablissement* a = AvisChef().Contenu(n);
        EXPECT_EQ(a->Libelle, LibelleOrigineCreationAvisChefDEtablissement(genre));
        EXPECT_EQ(a->Ordre, origine);
        EXPECT_TRUE(a->Actif);
        EXPECT_TRUE(AvisChef().EstProtege(n));
    }
    EXPECT_EQ(LibellesOrientation(),
              (QStringList{QStringLiteral("Doit faire ses preuves"), QStringLiteral("Défavorable"),
                           QStringLiteral("Favorable"), QStringLiteral("Réservé"), QStringLiteral("Très favorable"),
                           QStringLiteral("Très réservé")}));

    // Applied again, nothing more is made.
    DeclarerAvisChef(false);
    CreerAvisOrientation();
    EXPECT_EQ(AvisChef().NombreArticles(), 5u);
    EXPECT_EQ(AvisOrientation().NombreArticles(), 6u);
}

TEST_F(NetAvis, TheUsersOwnOpinionsAreTakenAsTheyStand) {
    // The favourable opinion renamed by the user; a user's opinion bearing the
    // label of the unfavourable one.
    const uint32_t favorable = CreerAvisChef(OCACDE_Favorable, QStringLiteral("Plutôt favorable"), 7);
    const uint32_t defavorable = CreerAvisChef(OCACDE_NonRempli, QStringLiteral("défavorable"), 9);

    // Nothing may be made: only those two are registered.
    DeclarerAvisChef(true);
    EXPECT_EQ(AvisChef().NombreArticles(), 2u);
    EXPECT_TRUE(AvisChef().EstProtege(favorable));
    EXPECT_TRUE(AvisChef().EstProtege(defavorable));

    DeclarerAvisChef(false);
    EXPECT_EQ(AvisChef().NombreArticles(), 5u);
    EXPECT_EQ(AvisChef().GetNumeroParLibelle(QStringLiteral("Favorable")), 0u);
    const TypeAvisChefDEtablissement* f = AvisChef().Contenu(favorable);
    EXPECT_EQ(f->Libelle, QStringLiteral("Plutôt favorable"));
    EXPECT_EQ(f->Ordre, 7);
    const TypeAvisChefDEtablissement* d = AvisChef().Contenu(defavorable);
    EXPECT_EQ(d->OrigineCreation, OCACDE_NonRempli);
    EXPECT_EQ(d->Libelle, QStringLiteral("défavorable"));
    EXPECT_EQ(d->Ordre, 9);
    // The rows made are ranked after those already there when each was made.
    const TypeAvisChefDEtablissement* t = AvisChef().Contenu(AvisChef().GetNumeroParOrigine(OCACDE_TresFavorable));
    EXPECT_EQ(t->Ordre, 3);
    const TypeAvisChefDEtablissement* j = AvisChef().Contenu(AvisChef().GetNumeroParOrigine(OCACDE_CasSoumisAuJury));
    EXPECT_EQ(j->Ordre, 5);
}

TEST_F(NetAvis, AMissingOrientationOpinionIsMadeAgain) {
    CreerAvisOrientation();
    TypeAvisOrientation cle;
    cle.Libelle = QStringLiteral("Réservé");
    const uint32_t reserve = AvisOrientation().IndexLibelle()->ChercherPremier(cle, 0);
    ASSERT_NE(reserve, 0u);
    AvisOrientation().Supprimer(reserve);
    TypeAvisOrientation autre;
    AvisOrientation().InitialiserArticle(autre);
    autre.Libelle = QStringLiteral("Sans avis");
    AvisOrientation().Creer(autre);
    ASSERT_EQ(AvisOrientation().NombreArticles(), 6u);

    CreerAvisOrientation();
    EXPECT_EQ(AvisOrientation().NombreArticles(), 7u);
    EXPECT_TRUE(LibellesOrientation().contains(QStringLiteral("Réservé")));
}

} // namespace
} // namespace vsm
