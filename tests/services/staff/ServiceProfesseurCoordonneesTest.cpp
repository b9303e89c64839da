// A teacher's contact details through the teacher service, on a school base
// with real transactions.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"
#include "services/staff/ImplServiceAmb_Professeur.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class ServiceProfesseurCoordonnees : public essai::TBaseServicesNotes, public ::testing::Test {
protected:
    ServiceProfesseurCoordonnees() {
        CreerService<TServiceCoordonnees>(&FProxies, &FBase, nullptr);
        CreerService<TServiceAuthentifiant>(&FProxies, &FBase, nullptr);
        FService = CreerService<TServiceProfesseur>(&FProxies, &FBase, nullptr);
    }
    TXiCoordonnees& Coordonnees() { return FBase.Xi<TXiCoordonnees>(); }
    uint32_t NumeroCoordonnees(uint32_t AProf) { return FBase.Xi<TXiProfesseur>().Contenu(AProf)->NumeroCoordonnees; }
    const TypeCoordonnees* De(uint32_t AProf) { return Coordonnees().Contenu(NumeroCoordonnees(AProf)); }

    TServiceProfesseur* FService = nullptr;
};

TEST_F(ServiceProfesseurCoordonnees, TheFirstChangeCreatesDetailsFromTheDefaultRecord) {
    ASSERT_EQ(De(FProf), nullptr);
    FService->ModifierAccepteSMS(FProf, true);
    const TypeCoordonnees* c = De(FProf);
    ASSERT_NE(c, nullptr);
    TypeCoordonnees attendu;
    Coordonnees().InitialiserArticle(attendu);
    EXPECT_TRUE(c->SMSAutorise);
    EXPECT_EQ(c->CourrierPapierAutorise, attendu.CourrierPapierAutorise);
    EXPECT_EQ(c->EmailAutorise, attendu.EmailAutorise);
    EXPECT_EQ(c->Adresse1, attendu.Adresse1);

    // Later changes go to the same article.
    const uint32_t numero = NumeroCoordonnees(FProf);
    FService->ModifierAdresse2(FProf, QStringLiteral("Bâtiment B"));
    FService->ModifierCodePostal(FProf, QStringLiteral("69001"));
    EXPECT_EQ(NumeroCoordonnees(FProf), numero);
    EXPECT_EQ(De(FProf)->Adresse2, QStringLiteral("Bâtiment B"));
    EXPECT_EQ(De(FProf)->CodePostal, QStringLiteral("69001"));
    EXPECT_TRUE(De(FProf)->SMSAutorise);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseurCoordonnees, EachPartOfTheMobilePhoneKeepsTheOther) {
    FService->ModifierTelephonePortable(FProf, QStringLiteral("0601020304"));
    FService->ModifierIndicatif(FProf, QStringLiteral("+33"));
    EXPECT_EQ(De(FProf)->TelephonePortable.Numero, QStringLiteral("0601020304"));
    EXPECT_EQ(De(FProf)->TelephonePortable.Indicatif, QStringLiteral("+33"));
    FService->ModifierTelephonePortable(FProf, QStringLiteral("0700000000"));
    EXPECT_EQ(De(FProf)->TelephonePortable.Indicatif, QStringLiteral("+33"));
}

TEST_F(ServiceProfesseurCoordonnees, AnEmailGivesTheSameAuthorisationWithOrWithoutDetails) {
    const uint32_t avecDetails = FArticles.Professeur(QStringLiteral("Bernard"));
    FService->ModifierTelephoneFixe(avecDetails, QStringLiteral("0400000000"));
    ASSERT_NE(De(avecDetails), nullptr);
    ASSERT_TRUE(De(avecDetails)->Email.isEmpty());
    for (const uint32_t prof : {FProf, avecDetails}) {
        SCOPED_TRACE(prof);
        FService->ModifierEmail(prof, QStringLiteral("prof@exemple.fr"), true);
        EXPECT_EQ(De(prof)->Email, QStringLiteral("prof@exemple.fr"));
    }
    EXPECT_EQ(De(FProf)->EmailAutorise, De(avecDetails)->EmailAutorise);
    EXPECT_TRUE(De(FProf)->EmailAutorise);
}

TEST_F(ServiceProfesseurCoordonnees, RefusalsChangeNothing) {
    EXPECT_THROW(FService->ModifierAdresse1(FProf + 100, QStringLiteral("x")), EExceptionArticleInexistant);
    // A town that does not exist: the details made for it are not kept.
    const uint32_t avant = Coordonnees().NombreArticles();
    EXPECT_ANY_THROW(FService->ModifierVille(FProf, 9999));
    EXPECT_EQ(NumeroCoordonnees(FProf), 0u);
    EXPECT_EQ(Coordonnees().NombreArticles(), avant);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    // The built-in teachers keep their details.
    FBase.Xi<TXiProfesseur>().SetNumeroProfesseurParDefaut(FProf);
    EXPECT_ANY_THROW(FService->ModifierAccepteSMS(FProf, true));
    EXPECT_EQ(NumeroCoordonnees(FProf), 0u);
}

TEST_F(ServiceProfesseurCoordonnees, WholeDetailsAndTheirReplacement) {
    TypeCoordonnees c;
    Coordonnees().InitialiserArticle(c);
    c.Adresse1 = QStringLiteral("1 rue Haute");
    FService->ModifierCoordonnees(FProf, c);
    const uint32_t premieres = NumeroCoordonnees(FProf);
    EXPECT_EQ(De(FProf)->Adresse1, QStringLiteral("1 rue Haute"));
    c.Adresse1 = QStringLiteral("2 rue Basse");
    FService->ModifierCoordonnees(FProf, c);
    EXPECT_EQ(NumeroCoordonnees(FProf), premieres);
    EXPECT_EQ(De(FProf)->Adresse1, QStringLiteral("2 rue Basse"));

    TypeCoordonnees autres;
    Coordonnees().InitialiserArticle(autres);
    const uint32_t secondes = Coordonnees().Creer(autres);
    FService->ModifierNumeroCoordonnees(FProf, secondes, false);
    EXPECT_EQ(NumeroCoordonnees(FProf), secondes);
    EXPECT_TRUE(Coordonnees().ExisteArticle(premieres));
    // Details another teacher owns are refused.
    const uint32_t autre = FArticles.Professeur(QStringLiteral("Bernard"));
    EXPECT_ANY_THROW(FService->ModifierNumeroCoordonnees(autre, secondes, false));
    EXPECT_EQ(NumeroCoordonnees(autre), 0u);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseurCoordonnees, ACompleteCreationRefusesDetailsThatHaveAnOwner) {
    FService->ModifierCodePostal(FProf, QStringLiteral("69001"));
    const TypeProfesseur modele = *FBase.Xi<TXiProfesseur>().Contenu(FProf);
    auto creer = [&](uint32_t ACoordonnees) {
        uint32_t n = 0;
        FService->CreerAvecInfosCompletAvecAuthEtContraintesDef(
            QStringLiteral("Lambert"), QString(), QString(), QString(), 1, 0, 0, QString(), modele.NumeroStatut,
            TypeDuree(), TypeDuree(), TypeDuree(), TypeDuree(), false, 0, 0, 0.0, 0, QString(), QString(), QString(),
            0.0, 0.0, 0, modele.NumeroMatierePref, modele.NumeroAutorisation, ACoordonnees, QString(), 0, 0, 0, 0, 0,
            0, 0, Principal, 0.0, 0.0, 0.0, 0, QString(), QString(), false, QString(), 0.0,
            modele.TentativeConnexionCompteAvecEchec, true, false, n);
        return n;
    };
    const uint32_t profs = FBase.Xi<TXiProfesseur>().NombreArticles();
    EXPECT_THROW(creer(modele.NumeroCoordonnees), EResultat);
    EXPECT_EQ(FBase.Xi<TXiProfesseur>().NombreArticles(), profs);

    TypeCoordonnees libres;
    Coordonnees().InitialiserArticle(libres);
    const uint32_t numero = Coordonnees().Creer(libres);
    EXPECT_EQ(NumeroCoordonnees(creer(numero)), numero);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseurCoordonnees, APreferenceOverAnArray) {
    const uint32_t autre = FArticles.Professeur(QStringLiteral("Bernard"));
    IPtr<IResultat> r =
        FService->ModifierAccepteCourrierTableau({FProf, FProf + 100, autre}, false, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(De(FProf)->CourrierPapierAutorise);
    EXPECT_FALSE(De(autre)->CourrierPapierAutorise);
}

} // namespace
} // namespace vsm
