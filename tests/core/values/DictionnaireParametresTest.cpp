#include "core/values/DictionnaireParametres.h"

#include "store/xi/ExceptionsNet.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

template <class P>
IPtr<ICustomParametre> Boite(const QString& ANom, const typename P::Valeur& AValeur) {
    return IPtr<ICustomParametre>(Creer<P>(ANom, AValeur));
}

TypeDomaine ToutesLesSemaines() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

TEST(DictionnaireParametresTest, GettersAnswerTheValueOfEachType) {
    TDictionnaireParametres d;
    d.Ajouter(Boite<TParametreBooleen>("", true));
    d.Ajouter(Boite<TParametreInteger>("I", -3));
    d.Ajouter(Boite<TParametreCardinal>("LTA", 12u));
    d.Ajouter(Boite<TParametreString>("S", "texte"));
    d.Ajouter(Boite<TParametreReal>("R", 2.5));
    d.Ajouter(Boite<TParametreDateTime>("D", 41000.5));
    d.Ajouter(Boite<TParametreInt64>("L", int64_t(1) << 40));
    d.Ajouter(Boite<TParametreDomaine>("W", ToutesLesSemaines()));

    EXPECT_TRUE(d.GetBoolean(""));
    EXPECT_EQ(d.GetInteger("I"), -3);
    EXPECT_EQ(d.GetCardinal("LTA"), 12u);
    EXPECT_EQ(d.GetChaine("S"), QStringLiteral("texte"));
    EXPECT_EQ(d.GetReal("R"), 2.5);
    EXPECT_EQ(d.GetDateTime("D"), 41000.5);
    EXPECT_EQ(d.GetInt64("L"), int64_t(1) << 40);
    EXPECT_EQ(d.GetDomaine("W").Mot(), ToutesLesSemaines().Mot());
    EXPECT_EQ(d.GetDomaine("W").NombreSemaines(), 52);
    EXPECT_NE(d.GetParametre("LTA"), nullptr);
    EXPECT_EQ(d.GetParametre("lta"), nullptr); // names match exactly
}

TEST(DictionnaireParametresTest, AbsentNamesLeaveTheDefaultOrRaiseTheReadFailure) {
    TDictionnaireParametres d;
    uint32_t valeur = 77;
    EXPECT_FALSE(d.TryGetCardinal("LTR", valeur));
    EXPECT_EQ(valeur, 77u);
    try {
        d.GetBoolean("X");
        FAIL();
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    }
}

TEST(DictionnaireParametresTest, ABoxOfAnotherTypeIsAnInvalidCast) {
    TDictionnaireParametres d;
    d.Ajouter(Boite<TParametreCardinal>("N", 1u));
    int32_t entier = 5;
    EXPECT_THROW(d.TryGetInteger("N", entier), EInvalidCast);
    EXPECT_EQ(entier, 5);
    EXPECT_THROW(d.GetInteger("N"), EInvalidCast);
}

} // namespace
