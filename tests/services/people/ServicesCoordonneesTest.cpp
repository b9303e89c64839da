// Civilities and contact details on a school base with real transactions.

#include "core/meta/Resultat.h"
#include "model/settings/ParametresContact.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Pays.h"
#include "services/people/ImplServiceAmb_Civilite.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/people/ImplServiceAmb_CoordonneesMemoire.h"
#include "services/staff/ImplServiceAmb_Professeur.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class ServicesCoordonnees : public essai::TBaseAmbEssai, public ::testing::Test {
protected:
    ServicesCoordonnees() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FCivilite = CreerService<TServiceCivilite>(&FProxies, &FBase, nullptr);
        FService = CreerService<TServiceCoordonnees>(&FProxies, &FBase, nullptr);
        FMemoire = CreerService<TServiceCoordonneesMemoire>(&FProxies, &FBase, nullptr);
        CreerService<TServiceProfesseur>(&FProxies, &FBase, nullptr);
    }

    TXiCivilite& Civilites() { return FBase.Xi<TXiCivilite>(); }
    TXiCoordonnees& Table() { return FBase.Xi<TXiCoordonnees>(); }
    TypeCoordonnees Lire(uint32_t ANumero) {
        TypeCoordonnees c;
        Table().LireArticle(ANumero, c);
        return c;
    }
    uint32_t Nouvelle(const QString& AEmail = QString(), bool AEmailAutorise = false, const QString& AIndicatif = {}) {
        TypeCoordonnees c;
        Table().InitialiserArticle(c);
        c.Email = AEmail;
        c.EmailAutorise = AEmailAutorise;
        c.TelephonePortable.Indicatif = AIndicatif;
        uint32_t n = 0;
        FService->CreerSurModele(c, n);
        return n;
    }
    // A student who owns the article.
    uint32_t EleveAvec(uint32_t ACoordonnees) {
        const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
        auto& eleves = FBase.Xi<TXiEleve>();
        TypeEleve e;
        eleves.LireArticle(eleve, e);
        e.NumeroCoordonnees = ACoordonnees;
        eleves.Modifier(eleve, e);
        return eleve;
    }

    essai::TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    essai::TArticlesMinimaux FArticles;
    TServiceCivilite* FCivilite = nullptr;
    TServiceCoordonnees* FService = nullptr;
    TServiceCoordonneesMemoire* FMemoire = nullptr;
};

TEST_F(ServicesCoordonnees, CivilitiesAndTheBuiltInOnes) {
    uint32_t n = 0;
    FCivilite->Creer(QStringLiteral("Dr"), n);
    FCivilite->ModifierNom(n, QStringLiteral("Docteur"));
    EXPECT_EQ(Civilites().GetNom(n), QStringLiteral("Docteur"));

    TypeCivilite m;
    Civilites().InitialiserArticle(m);
    m.Nom = QStringLiteral("M.");
    m.OrigineCreation = OCC_Pre_Monsieur;
    uint32_t monsieur = 0;
    FCivilite->CreerSurModele(m, monsieur);
    Civilites().ProtegerArticle(monsieur);
    try {
        FCivilite->ModifierNom(monsieur, QStringLiteral("Mr"));
        ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    }
    EXPECT_THROW(FCivilite->Supprimer(monsieur), EResultat);
    EXPECT_EQ(Civilites().GetNom(monsieur), QStringLiteral("M."));

    FCivilite->Supprimer(n);
    EXPECT_FALSE(Civilites().ExisteArticle(n));
    EXPECT_THROW(FCivilite->Supprimer(0), EExceptionArticleInexistant);
    EXPECT_THROW(FCivilite->Supprimer(n), EExceptionArticleInexistant);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesCoordonnees, ModifierSurModeleKeepsTheIdent) {
    const uint32_t n = Nouvelle();
    TypeCoordonnees autre = Lire(n);
    const uint32_t ident = autre.Ident;
    autre.Ident = ident + 50;
    autre.Adresse1 = QStringLiteral("1 rue Haute");
    FService->ModifierSurModele(n, autre);
    EXPECT_EQ(Lire(n).Ident, ident);
    EXPECT_EQ(Lire(n).Adresse1, QStringLiteral("1 rue Haute"));

    autre.Ident = ident + 60;
    uint32_t m = 0;
    FMemoire->CreerMemoireSurModele(autre, m);
    const uint32_t identMemoire = FBase.Xi<TXiCoordonneesMemoire>().Contenu(m)->Ident;
    autre.Ident = identMemoire + 7;
    FMemoire->ModifierMemoireSurModele(m, autre);
    EXPECT_EQ(FBase.Xi<TXiCoordonneesMemoire>().Contenu(m)->Ident, identMemoire);
}

TEST_F(ServicesCoordonnees, EmailConsentFollowsTheAddressWhenAsked) {
    struct Cas {
        const char* Ancien;
        bool AutoriseAvant;
        const char* Nouveau;
        bool Correction;
        bool AutoriseApres;
    };
    const Cas cas[] = {
        {"", false, "a@b.fr", true, true},      {"", true, "", true, false},
        {"a@b.fr", true, "", true, false},      {"a@b.fr", false, "c@d.fr", true, false},
        {"a@b.fr", true, "c@d.fr", true, true}, {"", false, "a@b.fr", false, false},
        {"a@b.fr", true, "", false, true},
    };
    for (const Cas& c : cas) {
        const uint32_t n = Nouvelle(QString::fromUtf8(c.Ancien), c.AutoriseAvant);
        FService->ModifierEmail(n, QString::fromUtf8(c.Nouveau), c.Correction);
        EXPECT_EQ(Lire(n).Email, QString::fromUtf8(c.Nouveau));
        EXPECT_EQ(Lire(n).EmailAutorise, c.AutoriseApres)
            << c.Ancien << " -> " << c.Nouveau << (c.Correction ? " corrected" : "");
    }
}

TEST_F(ServicesCoordonnees, FieldChanges) {
    const uint32_t n = Nouvelle();
    FService->ModifierAdresse3(n, QStringLiteral("Bât. B"));
    FService->ModifierCodePostal(n, QStringLiteral("69001"));
    FService->ModifierAutreTelephone(n, QStringLiteral("0401"));
    FService->ModifierSMSAutorise(n, true);
    FService->ModifierCourrierPapierAutorise(n, false);
    const TypeCoordonnees c = Lire(n);
    EXPECT_EQ(c.Adresse3, QStringLiteral("Bât. B"));
    EXPECT_EQ(c.CodePostal, QStringLiteral("69001"));
    EXPECT_EQ(c.AutreTelephone, QStringLiteral("0401"));
    EXPECT_TRUE(c.SMSAutorise);
    EXPECT_FALSE(c.CourrierPapierAutorise);
    EXPECT_THROW(FService->ModifierAdresse1(n + 100, QStringLiteral("x")), EExceptionArticleInexistant);
}

TEST_F(ServicesCoordonnees, MobileNumbersAndDiallingCodes) {
    FBase.ParametresContact().SetIndicatifTelephonique(QStringLiteral("+33"));
    const uint32_t n = Nouvelle();
    TypeTelephonePortable t;
    t.Numero = QStringLiteral("0612345678");
    FService->ModifierTelephonePortable(n, t);
    EXPECT_EQ(Lire(n).TelephonePortable.Indicatif, QStringLiteral("+33"));
    t.Indicatif = QStringLiteral("+262");
    FService->ModifierTelephonePortable(n, t);
    EXPECT_EQ(Lire(n).TelephonePortable.Indicatif, QStringLiteral("+262"));

    const uint32_t a = Nouvelle({}, false, QStringLiteral("+ab"));
    const uint32_t b = Nouvelle({}, false, QStringLiteral("+AB"));
    const uint32_t autre = Nouvelle({}, false, QStringLiteral("+32"));
    IPtr<IResultat> r = FService->MettreAJourIndicatifsTelephonique(QStringLiteral("+Ab"), QStringLiteral("+44"),
                                                                    OOT_ContinuerSiErreur);
    EXPECT_FALSE(r && r->EstErreur());
    EXPECT_EQ(Lire(a).TelephonePortable.Indicatif, QStringLiteral("+44"));
    EXPECT_EQ(Lire(b).TelephonePortable.Indicatif, QStringLiteral("+44"));
    EXPECT_EQ(Lire(autre).TelephonePortable.Indicatif, QStringLiteral("+32"));
    EXPECT_EQ(Lire(n).TelephonePortable.Indicatif, QStringLiteral("+262"));
}

TEST_F(ServicesCoordonnees, AnOwnersChangeOfArticle) {
    const uint32_t cinq = Nouvelle(), huit = Nouvelle();
    FService->FaireSurChangement(cinq, cinq, true);
    EXPECT_TRUE(Table().ExisteArticle(cinq));

    const uint32_t possedee = Nouvelle();
    EleveAvec(possedee);
    try {
        FService->FaireSurChangement(cinq, possedee, true);
        ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Modification impossible"));
    }
    EXPECT_TRUE(Table().ExisteArticle(cinq));

    FService->FaireSurChangement(cinq, huit, false);
    EXPECT_TRUE(Table().ExisteArticle(cinq));
    FService->FaireSurChangement(cinq, huit, true);
    EXPECT_FALSE(Table().ExisteArticle(cinq));
    EXPECT_TRUE(Table().ExisteArticle(huit));
}

TEST_F(ServicesCoordonnees, DeletionDetachesTheEstablishment) {
    const uint32_t n = Nouvelle();
    auto& etablissements = FBase.Xi<TXiEtablissement>();
    TypeEtablissement e;
    e.Nom = QStringLiteral("Lycée du Parc");
    e.NumeroCoordonnees = n;
    const uint32_t etablissement = etablissements.Creer(e);
    FService->Supprimer(n);
    EXPECT_FALSE(Table().ExisteArticle(n));
    EXPECT_EQ(etablissements.Contenu(etablissement)->NumeroCoordonnees, 0u);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesCoordonnees, DeletionDetachesTheTeacherWithoutDeletingTwice) {
    const uint32_t n = Nouvelle(), autre = Nouvelle();
    auto& professeurs = FBase.Xi<TXiProfesseur>();
    auto avec = [&](const QString& ANom, uint32_t ACoordonnees) {
        const uint32_t prof = FArticles.Professeur(ANom);
        TypeProfesseur p;
        professeurs.LireArticle(prof, p);
        p.NumeroCoordonnees = ACoordonnees;
        professeurs.Modifier(prof, p);
        return prof;
    };
    const uint32_t dupont = avec(QStringLiteral("Dupont"), n), durand = avec(QStringLiteral("Durand"), autre);
    FService->Supprimer(n);
    EXPECT_FALSE(Table().ExisteArticle(n));
    EXPECT_EQ(professeurs.Contenu(dupont)->NumeroCoordonnees, 0u);
    EXPECT_EQ(professeurs.Contenu(durand)->NumeroCoordonnees, autre);
    EXPECT_TRUE(Table().ExisteArticle(autre));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

// The student service cannot detach its student yet: an article a student
// owns stays, with the student still pointing to it.
TEST_F(ServicesCoordonnees, AnArticleAPersonOwnsIsKept) {
    const uint32_t n = Nouvelle(), libre = Nouvelle();
    const uint32_t eleve = EleveAvec(n);
    EXPECT_ANY_THROW(FService->Supprimer(n));
    EXPECT_TRUE(Table().ExisteArticle(n));
    EXPECT_EQ(FBase.Xi<TXiEleve>().Contenu(eleve)->NumeroCoordonnees, n);

    IPtr<IResultat> r = FService->SupprimerTableau({libre, n}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Table().ExisteArticle(libre));
    EXPECT_TRUE(Table().ExisteArticle(n));
    EXPECT_THROW(FService->SupprimerTableau({n}, OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesCoordonnees, ArraysOfTownsAndCountries) {
    const uint32_t a = Nouvelle(), b = Nouvelle();
    TypePays p;
    p.Nom = QStringLiteral("Belgique");
    p.Nationalite = QStringLiteral("belge");
    const uint32_t pays = FBase.Xi<TXiPays>().Creer(p);
    EXPECT_EQ(FService->ModifierNumeroPaysTableau({a, b}, pays, OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Lire(a).NumeroPays, pays);
    EXPECT_EQ(Lire(b).NumeroPays, pays);
    IPtr<IResultat> r = FService->ModifierNumeroPaysTableau({a, b + 100}, 0, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Lire(a).NumeroPays, 0u);
}

TEST_F(ServicesCoordonnees, TheMemoryTableIsReachedInProcessOnly) {
    IPtr<IServiceCoordonneesMemoire> service = FProxies.Service<IServiceCoordonneesMemoire>();
    ASSERT_TRUE(service);
    TypeCoordonnees c;
    uint32_t n = 0;
    service->CreerMemoireSurModele(c, n);
    service->SupprimerMemoire(n);
    EXPECT_FALSE(FBase.Xi<TXiCoordonneesMemoire>().ExisteArticle(n));
    EXPECT_THROW(service->SupprimerMemoire(n), EExceptionArticleInexistant);
    ASSERT_TRUE(FProxies.Service<IServiceCoordonnees>());
    ASSERT_TRUE(FProxies.Service<IServiceCivilite>());
}

} // namespace
} // namespace vsm
