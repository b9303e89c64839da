// The school base's copies of the users base's groups and users.

#include "model/tables/TableAmb_CopieUtilisateur.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class CopiesUtilisateurs : public ::testing::Test {
protected:
    CopiesUtilisateurs()
        : FBase(TablesAmb()), Groupes(FBase.Xi<TXiCopieGroupeUtilisateur>("CopieGroupeUtilisateur")),
          Utilisateurs(FBase.Xi<TXiCopieUtilisateur>("CopieUtilisateur")) {}

    uint32_t Groupe(const QString& ANom, uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur g;
        g.Nom = ANom;
        g.NumeroOriginal = AOriginal;
        return Groupes.Creer(g);
    }
    uint32_t Utilisateur(const QString& ANom, const QString& APrenom, uint32_t AOriginal, uint32_t AGroupe = 0) {
        TypeCopieUtilisateur u;
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.NumeroOriginal = AOriginal;
        u.NumeroCopieGroupe = AGroupe;
        return Utilisateurs.Creer(u);
    }
    std::vector<uint32_t> Membres(uint32_t AGroupe) {
        TCardinalDynArray n;
        Utilisateurs.MembresDeGroupe(AGroupe, n);
        return {n.begin(), n.end()};
    }

    essai::TBaseDeclaree FBase;
    TXiCopieGroupeUtilisateur& Groupes;
    TXiCopieUtilisateur& Utilisateurs;
};

TEST_F(CopiesUtilisateurs, SourcesAreUniqueAndCopiesWithoutSourceAreFree) {
    const uint32_t a = Groupe(QStringLiteral("Profs"), 0);
    const uint32_t b = Groupe(QStringLiteral("Profs"), 0);
    const uint32_t lie = Groupe(QStringLiteral("Vie scolaire"), 7);
    EXPECT_THROW(Groupe(QStringLiteral("Autre"), 7), EExceptionCreationImpossible);
    TypeCopieGroupeUtilisateur g;
    Groupes.LireArticle(a, g);
    g.NumeroOriginal = 7;
    EXPECT_THROW(Groupes.Modifier(a, g), EExceptionModificationImpossible);
    EXPECT_EQ(Groupes.IndexOriginal()->Nombre(), 1u) << "copies without source stay out of the index";

    EXPECT_EQ(Groupes.ChercherParNumeroOriginal(7), lie);
    EXPECT_EQ(Groupes.ChercherParNumeroOriginal(8), 0u);
    EXPECT_EQ(Groupes.ChercherParNumeroOriginal(0), 0u);
    EXPECT_NE(b, a);

    Utilisateur(QStringLiteral("DUPONT"), QStringLiteral("Jean"), 3);
    EXPECT_THROW(Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Anne"), 3), EExceptionCreationImpossible);
    Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Anne"), 0);
    const uint32_t sansSource = Utilisateur(QStringLiteral("MARTIN"), QStringLiteral("Anne"), 0);
    EXPECT_EQ(Utilisateurs.ChercherParNumeroOriginal(3),
              Utilisateurs.ChercherParNomPrenom(QStringLiteral("dupont"), QStringLiteral("JEAN")));
    EXPECT_EQ(Utilisateurs.ChercherParNumeroOriginal(0), 0u);
    EXPECT_NE(sansSource, 0u);
}

TEST_F(CopiesUtilisateurs, LookupByNamePrefersTheCopyWithoutSource) {
    // Whatever the order of creation.
    const uint32_t lie1 = Groupe(QStringLiteral("Direction"), 4);
    const uint32_t libre1 = Groupe(QStringLiteral("DIRECTION"), 0);
    const uint32_t libre2 = Groupe(QStringLiteral("Secrétariat"), 0);
    const uint32_t lie2 = Groupe(QStringLiteral("secrétariat"), 5);
    EXPECT_EQ(Groupes.ChercherParNom(QStringLiteral("direction")), libre1);
    EXPECT_EQ(Groupes.ChercherParNom(QStringLiteral("Secrétariat")), libre2);
    EXPECT_EQ(Groupes.ChercherParNom(QStringLiteral("Inconnu")), 0u);
    EXPECT_NE(lie1, lie2);

    // All tied: the first of the index.
    const uint32_t u1 = Utilisateur(QStringLiteral("DURAND"), QStringLiteral("Luc"), 10);
    Utilisateur(QStringLiteral("DURAND"), QStringLiteral("Luc"), 11);
    EXPECT_EQ(Utilisateurs.ChercherParNomPrenom(QStringLiteral("Durand"), QStringLiteral("Luc")), u1);
    const uint32_t libre = Utilisateur(QStringLiteral("DURAND"), QStringLiteral("Luc"), 0);
    EXPECT_EQ(Utilisateurs.ChercherParNomPrenom(QStringLiteral("Durand"), QStringLiteral("Luc")), libre);
    EXPECT_EQ(Utilisateurs.ChercherParNomPrenom(QStringLiteral("Durand"), QStringLiteral("Marc")), 0u);
}

TEST_F(CopiesUtilisateurs, MembersAndTheGroupReference) {
    const uint32_t g = Groupe(QStringLiteral("Profs"), 1);
    const uint32_t a = Utilisateur(QStringLiteral("A"), QString(), 0, g);
    const uint32_t sans = Utilisateur(QStringLiteral("B"), QString(), 0, 0);
    const uint32_t c = Utilisateur(QStringLiteral("C"), QString(), 0, g);
    EXPECT_EQ(Membres(g), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(Membres(0), (std::vector<uint32_t>{sans}));
    EXPECT_TRUE(Membres(g + 1).empty());

    EXPECT_THROW(Utilisateur(QStringLiteral("D"), QString(), 0, g + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Groupes.Supprimer(g), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
