// The login service on a school base with real transactions.

#include "core/meta/Resultat.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"
#include "services/staff/ImplServiceAmb_Professeur.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class ServiceAuthentifiant : public essai::TBaseAmbEssai, public ::testing::Test {
protected:
    ServiceAuthentifiant() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FService = CreerService<TServiceAuthentifiant>(&FProxies, &FBase, nullptr);
        CreerService<TServiceProfesseur>(&FProxies, &FBase, nullptr);
        FProf = FArticles.Professeur(QStringLiteral("Dupont"));
        FPersonnel = FArticles.Personnel(QStringLiteral("Leroy"));
    }

    TXiAuthentifiant& Logins() { return FBase.Xi<TXiAuthentifiant>(); }
    TypeAuthentifiant Lire(uint32_t ANumero) {
        TypeAuthentifiant a;
        Logins().LireArticle(ANumero, a);
        return a;
    }
    // A login nobody uses.
    uint32_t Libre(const char* ALogin, TypeGenreAuthentifiant AGenre = GAut_Amberon) {
        TypeAuthentifiant a;
        Logins().InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre, a);
        a.Login.SetEnClair(QString::fromUtf8(ALogin));
        uint32_t numero = 0;
        FService->Creer(a, numero);
        return numero;
    }
    uint32_t LoginDuProf() { return FBase.Xi<TXiProfesseur>().Contenu(FProf)->NumeroAuthentifiantVesmarin; }
    uint32_t LoginDuPersonnel() { return FBase.Xi<TXiPersonnel>().Contenu(FPersonnel)->NumeroAuthentifiant; }

    essai::TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    essai::TArticlesMinimaux FArticles;
    TServiceAuthentifiant* FService = nullptr;
    uint32_t FProf = 0;
    uint32_t FPersonnel = 0;
};

TEST_F(ServiceAuthentifiant, ModifierKeepsTheIdentAndDatesOnlyWhenAsked) {
    const uint32_t n = Libre("durand");
    const TypeAuthentifiant avant = Lire(n);
    TypeAuthentifiant autre = avant;
    autre.Ident = avant.Ident + 77;
    autre.DateModifMDP = 1000.0;
    autre.MasquerMDP = !avant.MasquerMDP;
    FService->Modifier(n, autre, false);
    EXPECT_EQ(Lire(n).Ident, avant.Ident);
    EXPECT_EQ(Lire(n).DateModifMDP, 1000.0);
    EXPECT_EQ(Lire(n).MasquerMDP, autre.MasquerMDP);
    const TDateTime debut = Now();
    FService->Modifier(n, autre, true);
    EXPECT_GE(Lire(n).DateModifMDP, debut);
    EXPECT_THROW(FService->Modifier(n + 100, autre, false), EExceptionArticleInexistant);
}

TEST_F(ServiceAuthentifiant, FieldChanges) {
    const uint32_t n = Libre("durand");
    TypeAuthentifiant a = Lire(n);
    a.MD5MotDePasse.Valeur.D1 = 0x1234;
    a.GenreModifMDP = TMMDP_Utilisateur;
    a.DateModifMDP = 1000.0;
    FService->Modifier(n, a, false);

    TypeMotDePasseChiffre mdp;
    mdp.SetEnClair(QStringLiteral("secret"));
    const TDateTime debut = Now();
    FService->ModifierMotDePasse(n, mdp);
    EXPECT_TRUE(Lire(n).MotDePasse.MemeValeurQue(QStringLiteral("secret")));
    EXPECT_EQ(Lire(n).MD5MotDePasse, TypeEmpreinteMD5());
    EXPECT_GE(Lire(n).DateModifMDP, debut);
    EXPECT_EQ(Lire(n).GenreModifMDP, TMMDP_Utilisateur);

    TypeLoginChiffre login;
    login.SetEnClair(QStringLiteral("martin"));
    FService->ModifierLogin(n, login);
    EXPECT_EQ(Lire(n).Login.GetEnClair(), QStringLiteral("martin"));
    FService->ModifierMasquerMotDePasse(n, true);
    EXPECT_TRUE(Lire(n).MasquerMDP);
    FService->ModifierDateModifMDP(n, 2000.0);
    EXPECT_EQ(Lire(n).DateModifMDP, 2000.0);

    EXPECT_THROW(FService->ModifierLogin(n + 100, login), EExceptionArticleInexistant);
    EXPECT_THROW(FService->ModifierMotDePasse(0, mdp), EExceptionArticleInexistant);
}

TEST_F(ServiceAuthentifiant, ChangeOfAPersonsLogin) {
    const uint32_t utilise = LoginDuProf();
    // Equal numbers: nothing, even for a login in use.
    FService->FaireSurChangement(utilise, utilise);
    EXPECT_TRUE(Logins().ExisteArticle(utilise));

    // Onto a login someone uses: refused, nothing deleted.
    const uint32_t ancien = Libre("ancien");
    try {
        FService->FaireSurChangement(ancien, utilise);
        ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Modification impossible"));
    }
    EXPECT_TRUE(Logins().ExisteArticle(ancien));

    // Onto a free login: the old one goes.
    const uint32_t nouveau = Libre("nouveau");
    FService->FaireSurChangement(ancien, nouveau);
    EXPECT_FALSE(Logins().ExisteArticle(ancien));
    EXPECT_TRUE(Logins().ExisteArticle(nouveau));
    // From a login that no longer exists: nothing to delete.
    FService->FaireSurChangement(ancien, nouveau + 100);
    EXPECT_TRUE(Logins().ExisteArticle(nouveau));
}

TEST_F(ServiceAuthentifiant, ATeacherWhoseLoginIsDeletedGetsAFreshOneOfTheSameKind) {
    const TypeProfesseur avant = *FBase.Xi<TXiProfesseur>().Contenu(FProf);
    FService->Supprimer(avant.NumeroAuthentifiantVesmarin);
    const TypeProfesseur& apres = *FBase.Xi<TXiProfesseur>().Contenu(FProf);
    EXPECT_FALSE(Logins().ExisteArticle(avant.NumeroAuthentifiantVesmarin));
    ASSERT_TRUE(Logins().ExisteArticle(apres.NumeroAuthentifiantVesmarin));
    EXPECT_EQ(Lire(apres.NumeroAuthentifiantVesmarin).GenreAuthentifiant, GAut_Vesmarin);
    EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
    EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

// The staff service that would give a fresh login does not exist yet: a login
// a staff member uses is kept, still pointed to, with nothing half done.
TEST_F(ServiceAuthentifiant, ALoginInUseIsNotDeleted) {
    const uint32_t utilise = LoginDuPersonnel();
    EXPECT_ANY_THROW(FService->Supprimer(utilise));
    EXPECT_TRUE(Logins().ExisteArticle(utilise));
    EXPECT_EQ(LoginDuPersonnel(), utilise);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_THROW(FService->Supprimer(utilise + 100), EExceptionArticleInexistant);
}

TEST_F(ServiceAuthentifiant, DeletingAnArray) {
    const uint32_t a = Libre("a"), b = Libre("b");
    const uint32_t utilise = LoginDuPersonnel();
    IPtr<IResultat> r =
        FService->SupprimerTableau({a, utilise, b}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Logins().ExisteArticle(a));
    EXPECT_FALSE(Logins().ExisteArticle(b));
    EXPECT_TRUE(Logins().ExisteArticle(utilise));

    const uint32_t c = Libre("c");
    EXPECT_EQ(FService->SupprimerTableau({c}, OOT_ContinuerSiErreur), nullptr);
    EXPECT_FALSE(Logins().ExisteArticle(c));
    EXPECT_THROW(FService->SupprimerTableau({utilise}, OOT_AnnulerSiErreur), EResultat);
}

TEST_F(ServiceAuthentifiant, ReachedThroughTheProxyList) {
    IPtr<IServiceAuthentifiant> service = FProxies.Service<IServiceAuthentifiant>();
    ASSERT_TRUE(service);
    const uint32_t n = Libre("durand");
    service->ModifierMasquerMotDePasse(n, true);
    EXPECT_TRUE(Lire(n).MasquerMDP);
}

} // namespace
} // namespace vsm
