#include "core/meta/SousErreur.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

IPtr<IErreur> Erreur(const char* ATexte) {
    IErreur* e = Creer<TErreur>(QString::fromUtf8(ATexte));
    return IPtr<IErreur>(e);
}

} // namespace

TEST(SousErreur, NothingIsBuiltWithoutSubError) {
    IPtr<IErreur> collectee;
    AjouterSousErreur(static_cast<IResultat*>(nullptr), collectee, QStringLiteral("titre"));
    AjouterSousErreur(static_cast<IResultat*>(nullptr), collectee, QStringLiteral("titre %s"), {QStringLiteral("x")});
    EXPECT_FALSE(collectee);
}

TEST(SousErreur, FirstSubErrorMakesTheTitleThenEachIsAddedInOrder) {
    IPtr<IErreur> collectee;
    AjouterSousErreur(Erreur("en-tête"), collectee, QStringLiteral("Erreur de sérialisation NetDonnee %s"),
                      {QStringLiteral("ELEVES")});
    AjouterSousErreur(Erreur("après écriture"), collectee, QStringLiteral("ignoré %s"), {QStringLiteral("?")});
    ASSERT_TRUE(collectee);
    EXPECT_EQ(collectee->Message(), QStringLiteral("Erreur de sérialisation NetDonnee ELEVES"));
    const IResultats sous = collectee->Resultats();
    ASSERT_EQ(sous.size(), 2u);
    EXPECT_EQ(sous[0]->Message(), QStringLiteral("en-tête"));
    EXPECT_EQ(sous[1]->Message(), QStringLiteral("après écriture"));

    IPtr<IResultat> commeResultat;
    AjouterSousErreur(Erreur("x"), commeResultat, QStringLiteral("titre"));
    ASSERT_TRUE(commeResultat);
    EXPECT_TRUE(commeResultat->EstErreur());

    // An interface that is no result is ignored.
    IPtr<IErreur> rien;
    IPtr<TObjetInterfacable> objet(Creer<TObjetInterfacable>());
    AjouterSousErreur(static_cast<IInterface*>(objet.get()), rien, QStringLiteral("titre"));
    EXPECT_FALSE(rien);
}
