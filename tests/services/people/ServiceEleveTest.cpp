// The student service on a school base with real transactions: creation and
// initial logins, whole-record changes, entry and exit dates, delegates.

#include "core/meta/Resultat.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_MotifDeSortie.h"
#include "services/people/ExceptionsServices.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/people/ImplServiceAmb_Eleve.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"
#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::J;

constexpr uint16_t cAbsent = 0xFFFD;
constexpr uint16_t cNonNote = 0xFFFB;

class ServiceEleve : public essai::TBaseServicesNotes, public ::testing::Test {
protected:
    ServiceEleve() {
        CreerService<TServiceCoordonnees>(&FProxies, &FBase, nullptr);
        CreerService<TServiceAuthentifiant>(&FProxies, &FBase, nullptr);
        CreerService<TServiceRelationRessourceEleveAmb>(&FProxies, &FBase, nullptr);
        FEleveService = CreerService<TServiceEleve>(&FProxies, &FBase, nullptr);
    }

    TXiEleve& Eleves() { return FBase.Xi<TXiEleve>(); }
    TXiAuthentifiant& Authentifiants() { return FBase.Xi<TXiAuthentifiant>(); }
    TypeEleve LireEleve(uint32_t ANumero) {
        TypeEleve e;
        Eleves().LireArticle(ANumero, e);
        return e;
    }
    TypeAuthentifiant LireAuthentifiant(uint32_t ANumero) {
        TypeAuthentifiant a;
        Authentifiants().LireArticle(ANumero, a);
        return a;
    }
    uint32_t Nouveau(const char* ANom, const char* APrenom = "Paul") {
        uint32_t n = 0;
        FEleveService->Creer(QString::fromUtf8(ANom), QString::fromUtf8(APrenom), J(3, 4) - 15 * 365, n);
        return n;
    }
    // An assessment of the class service on ADate.
    uint32_t DevoirLe(TDateTime ADate) {
        uint32_t numero = 0;
        FDevoirs->Creer(FService, ADate, essai::N(1), false, false, false, QString(), essai::N(20), false, ADate, 1,
                        {FService}, {FT1}, {0}, numero);
        return numero;
    }
    uint32_t Motif() {
        TypeMotifDeSortie m;
        FBase.Xi<TXiMotifDeSortie>().InitialiserArticle(m);
        m.LibelleLong = QStringLiteral("Déménagement");
        return FBase.Xi<TXiMotifDeSortie>().Creer(m);
    }
    size_t NombreMemberships(uint32_t AEleve) {
        size_t n = 0;
        auto& t = FBase.Xi<TXiRelationRessourceEleve>();
        for (const uint32_t r : t.Numeros()) {
            TypeRelationRessourceEleve rel;
            t.LireArticle(r, rel);
            n += rel.NumeroEleve == AEleve;
        }
        return n;
    }

    TServiceEleve* FEleveService = nullptr;
};

TEST_F(ServiceEleve, IsReachedThroughTheProxyList) {
    EXPECT_EQ(FProxies.Service<IServiceEleve>().get(), static_cast<IServiceEleve*>(FEleveService));
}

TEST_F(ServiceEleve, CreationTrimsTheNamesAndGivesOwnAndWorkspaceLogins) {
    TypeLoginChiffre attendu;
    FBase.Requetes<TRequetesAuthentifiantEleve>().CalculerLoginParGenre(
        QStringLiteral("Lefort"), QStringLiteral("Anne"), GAut_Amberon, 0, attendu);
    uint32_t n = 0;
    FEleveService->Creer(QStringLiteral("  Lefort\t"), QStringLiteral(" Anne "), J(5, 2) - 14 * 365, n);
    const TypeEleve e = LireEleve(n);
    EXPECT_EQ(e.Nom, QStringLiteral("Lefort"));
    EXPECT_EQ(e.Prenom, QStringLiteral("Anne"));
    EXPECT_EQ(e.InfoNaissance.Date, J(5, 2) - 14 * 365);

    const TypeAuthentifiant propre = LireAuthentifiant(e.NumeroAuthentifiant);
    EXPECT_EQ(propre.GenreAuthentifiant, GAut_Amberon);
    EXPECT_EQ(propre.GenreConnexion, GConnex_Eleves);
    EXPECT_EQ(propre.Login.GetEnClair(), attendu.GetEnClair());
    EXPECT_FALSE(propre.MotDePasse.GetEnClair().isEmpty());

    const TypeAuthentifiant ent = LireAuthentifiant(e.NumeroAuthentifiantENT);
    EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(ent.GenreConnexion, GConnex_Eleves);
    EXPECT_TRUE(ent.MotDePasse.GetEnClair().isEmpty());
    EXPECT_EQ(e.NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServiceEleve, CreationInAClassAndAsDelegate) {
    const uint32_t eleves = Eleves().NombreArticles();
    const uint32_t logins = Authentifiants().NombreArticles();

    uint32_t sansClasse = 0;
    FEleveService->CreerDansClasse(QStringLiteral("Roux"), QStringLiteral("Léa"), 0, 0, sansClasse);
    EXPECT_EQ(NombreMemberships(sansClasse), 0u);

    uint32_t enClasse = 0;
    FEleveService->CreerDansClasse(QStringLiteral("Roux"), QStringLiteral("Tom"), 0, FClasse, enClasse);
    auto& requetes = FBase.Requetes<TRequetesEleve>();
    EXPECT_EQ(requetes.GetClasseDEleveALaDate(enClasse, J(9, 1)), FClasse);
    EXPECT_EQ(requetes.GetClasseDEleveALaDate(enClasse, J(6, 30)), FClasse);
    EXPECT_FALSE(LireEleve(enClasse).EstDelegue);

    uint32_t delegue = 0;
    FEleveService->CreerDelegue(QStringLiteral("Roux"), QStringLiteral("Eva"), 0, FClasse, delegue);
    EXPECT_TRUE(LireEleve(delegue).EstDelegue);
    EXPECT_EQ(requetes.GetClasseDEleveALaDate(delegue, J(1, 5)), FClasse);

    // A delegate needs a class, and a missing class is refused: both before
    // anything is created.
    const uint32_t avant = Eleves().NombreArticles();
    const uint32_t loginsAvant = Authentifiants().NombreArticles();
    uint32_t refuse = 0;
    EXPECT_THROW(FEleveService->CreerDelegue(QStringLiteral("Roux"), QStringLiteral("Max"), 0, 0, refuse),
                 EExceptionArticleInexistant);
    EXPECT_THROW(FEleveService->CreerDansClasse(QStringLiteral("Roux"), QStringLiteral("Max"), 0, 999, refuse),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Eleves().NombreArticles(), avant);
    EXPECT_EQ(Authentifiants().NombreArticles(), loginsAvant);
    EXPECT_EQ(avant, eleves + 3);
    EXPECT_EQ(loginsAvant, logins + 6);
}

TEST_F(ServiceEleve, CreationFromAModelKeepsItsOwnLoginsAndCreatesTheContactDetails) {
    TypeEleve modele;
    Eleves().InitialiserArticle(modele);
    modele.Nom = QStringLiteral(" Garnier ");
    modele.Prenom = QStringLiteral("Hugo");
    modele.NumeroNational = QStringLiteral("123456789AB");
    modele.NumeroAuthentifiant = LireEleve(FEleves[0]).NumeroAuthentifiant; // somebody else's
    TypeCoordonnees coordonnees;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(coordonnees);
    coordonnees.Email = QStringLiteral("hugo@example.org");

    uint32_t n = 0;
    FEleveService->CreerSurModeleAvecCoordonnees(modele, coordonnees, n);
    const TypeEleve e = LireEleve(n);
    EXPECT_EQ(e.Nom, QStringLiteral("Garnier"));
    EXPECT_EQ(e.NumeroNational, QStringLiteral("123456789AB"));
    EXPECT_NE(e.NumeroAuthentifiant, LireEleve(FEleves[0]).NumeroAuthentifiant);
    EXPECT_EQ(LireAuthentifiant(e.NumeroAuthentifiant).GenreAuthentifiant, GAut_Amberon);
    TypeCoordonnees stockees;
    FBase.Xi<TXiCoordonnees>().LireArticle(e.NumeroCoordonnees, stockees);
    EXPECT_EQ(stockees.Email, QStringLiteral("hugo@example.org"));
}

TEST_F(ServiceEleve, AModelMayNotChangeTheLogins) {
    const uint32_t n = Nouveau("Blanc");
    const uint32_t autre = Nouveau("Noir");
    const TypeEleve stocke = LireEleve(n);
    const TypeEleve autreEleve = LireEleve(autre);
    struct Cas {
        const char* nom;
        uint32_t TypeEleve::*champ;
        uint32_t valeur;
    };
    const Cas cas[] = {
        {"own login", &TypeEleve::NumeroAuthentifiant, autreEleve.NumeroAuthentifiant},
        {"workspace login", &TypeEleve::NumeroAuthentifiantENT, autreEleve.NumeroAuthentifiantENT},
        {"CAS login", &TypeEleve::NumeroAuthentifiantCAS, autreEleve.NumeroAuthentifiant},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeEleve modele = stocke;
        modele.Prenom = QStringLiteral("Changé");
        modele.*c.champ = c.valeur;
        try {
            FEleveService->ModifierSurModele(n, modele, false, false, false, false, false);
            ADD_FAILURE() << "accepted";
        } catch (const EArgumentInvalide& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Modification illicite"));
        }
        EXPECT_EQ(LireEleve(n).Prenom, stocke.Prenom);
    }
}

TEST_F(ServiceEleve, AModelWithOtherContactDetailsDeletesTheOldOnes) {
    const uint32_t n = Nouveau("Leroy");
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    TypeEleve modele = LireEleve(n);
    FEleveService->ModifierSurModeleAvecCoordonnees(n, modele, c, false, false, false, false, false);
    const uint32_t anciennes = LireEleve(n).NumeroCoordonnees;
    ASSERT_NE(anciennes, 0u);

    uint32_t nouvelles = 0;
    FProxies.Service<IServiceCoordonnees>()->CreerSurModele(c, nouvelles);
    modele = LireEleve(n);
    modele.NumeroCoordonnees = nouvelles;
    FEleveService->ModifierSurModele(n, modele, false, false, false, false, false);
    EXPECT_EQ(LireEleve(n).NumeroCoordonnees, nouvelles);
    EXPECT_FALSE(FBase.Xi<TXiCoordonnees>().ExisteArticle(anciennes));

    // Contact details another student owns are refused; nothing changes.
    const uint32_t autre = Nouveau("Moreau");
    TypeEleve autreModele = LireEleve(autre);
    FEleveService->ModifierSurModeleAvecCoordonnees(autre, autreModele, c, false, false, false, false, false);
    modele = LireEleve(n);
    modele.NumeroCoordonnees = LireEleve(autre).NumeroCoordonnees;
    EXPECT_THROW(FEleveService->ModifierSurModele(n, modele, false, false, false, false, false), EResultat);
    EXPECT_EQ(LireEleve(n).NumeroCoordonnees, nouvelles);
}

TEST_F(ServiceEleve, TheWorkspaceLoginReplacesACASLogin) {
    const uint32_t n = Nouveau("Fabre");
    TypeAuthentifiant cas;
    Authentifiants().InitialiserArticle(cas);
    cas.GenreAuthentifiant = GAut_CAS;
    cas.GenreConnexion = GConnex_Eleves;
    cas.Login.SetEnClair(QStringLiteral("fabre.cas"));
    const uint32_t numeroCas = Authentifiants().Creer(cas);
    TypeEleve e = LireEleve(n);
    e.NumeroAuthentifiantCAS = numeroCas;
    Eleves().Modifier(n, e);

    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    TypeAuthentifiant propre = LireAuthentifiant(e.NumeroAuthentifiant);
    propre.Login.SetEnClair(QStringLiteral("pfabre"));
    TypeAuthentifiant ent = LireAuthentifiant(e.NumeroAuthentifiantENT);
    ent.Login.SetEnClair(QStringLiteral("pfabre.ent.1234567"));
    TypeEleve modele = LireEleve(n);
    modele.Prenom = QStringLiteral("Pierre");
    FEleveService->ModifierSurModeleAvecCoordonneesEtAuthentifiants(n, modele, c, propre, cas, ent, false, false, false,
                                                                    false, false, false);
    const TypeEleve apres = LireEleve(n);
    EXPECT_EQ(apres.Prenom, QStringLiteral("Pierre"));
    EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
    EXPECT_FALSE(Authentifiants().ExisteArticle(numeroCas));
    EXPECT_EQ(LireAuthentifiant(apres.NumeroAuthentifiant).Login.GetEnClair(), QStringLiteral("pfabre"));
    EXPECT_EQ(LireAuthentifiant(apres.NumeroAuthentifiantENT).Login.GetEnClair(), QStringLiteral("pfabre.ent.1234567"));
    EXPECT_NE(apres.NumeroCoordonnees, 0u);
}

TEST_F(ServiceEleve, AFailedRecordWriteUndoesTheLoginAndContactChanges) {
    const uint32_t n = Nouveau("Girard");
    const TypeEleve e = LireEleve(n);
    const uint32_t coordonnees = FBase.Xi<TXiCoordonnees>().NombreArticles();
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    TypeAuthentifiant propre = LireAuthentifiant(e.NumeroAuthentifiant);
    propre.Login.SetEnClair(QStringLiteral("changé"));
    TypeAuthentifiant ent = LireAuthentifiant(e.NumeroAuthentifiantENT);
    TypeAuthentifiant cas;
    TypeEleve modele = e;
    modele.NumeroMotifDeSortie = 999; // no such reason: the record is refused
    EXPECT_ANY_THROW(FEleveService->ModifierSurModeleAvecCoordonneesEtAuthentifiants(
        n, modele, c, propre, cas, ent, false, false, false, false, false, false));
    EXPECT_NE(LireAuthentifiant(e.NumeroAuthentifiant).Login.GetEnClair(), QStringLiteral("changé"));
    EXPECT_EQ(LireEleve(n).NumeroCoordonnees, 0u);
    EXPECT_EQ(FBase.Xi<TXiCoordonnees>().NombreArticles(), coordonnees);
}

TEST_F(ServiceEleve, TheEntryDateNeverFollowsARealGradeOfTheYear) {
    const uint32_t eleve = FEleves[0];
    const uint32_t absent = Note(DevoirLe(J(9, 20)), eleve, cAbsent);
    const uint32_t nonNote = Note(DevoirLe(J(9, 25)), eleve, cNonNote);
    const uint32_t reelle = Note(DevoirLe(J(10, 6)), eleve, essai::N(12));
    const uint32_t absentApres = Note(DevoirLe(J(11, 20)), eleve, cAbsent);

    FEleveService->ModifierDateEntreeEtablissement(eleve, J(11, 1), false);
    EXPECT_EQ(LireEleve(eleve).DateEntreeEtablissement, J(10, 6));
    EXPECT_FALSE(Notes().ExisteArticle(absent));
    EXPECT_FALSE(Notes().ExisteArticle(nonNote));
    EXPECT_TRUE(Notes().ExisteArticle(reelle));
    EXPECT_TRUE(Notes().ExisteArticle(absentApres));

    // Without grades the date is kept.
    FEleveService->ModifierDateEntreeEtablissement(FEleves[1], J(11, 1), false);
    EXPECT_EQ(LireEleve(FEleves[1]).DateEntreeEtablissement, J(11, 1));
}

TEST_F(ServiceEleve, TheExitDateNeverPrecedesARealGradeAndClearingItClearsTheReason) {
    const uint32_t eleve = FEleves[0];
    const uint32_t reelle = Note(DevoirLe(J(10, 6)), eleve, essai::N(12));
    const uint32_t absent = Note(DevoirLe(J(11, 20)), eleve, cAbsent);
    TypeEleve e = LireEleve(eleve);
    e.EstDelegue = true;
    e.NumeroMotifDeSortie = Motif();
    Eleves().Modifier(eleve, e);

    FEleveService->ModifierDateSortieEtablissement(eleve, J(9, 30), false);
    e = LireEleve(eleve);
    EXPECT_EQ(e.DateSortieEtablissement, J(10, 6));
    EXPECT_TRUE(Notes().ExisteArticle(reelle));
    EXPECT_FALSE(Notes().ExisteArticle(absent));
    EXPECT_FALSE(e.EstDelegue); // the exit date has passed
    EXPECT_NE(e.NumeroMotifDeSortie, 0u);

    FEleveService->ModifierDateSortieEtablissement(eleve, 0, false);
    e = LireEleve(eleve);
    EXPECT_EQ(e.DateSortieEtablissement, 0.0);
    EXPECT_EQ(e.NumeroMotifDeSortie, 0u);

    // A negative date or a missing student does nothing.
    FEleveService->ModifierDateSortieEtablissement(eleve, -1, false);
    FEleveService->ModifierDateSortieEtablissement(999, J(1, 1), false);
    EXPECT_EQ(LireEleve(eleve).DateSortieEtablissement, 0.0);
}

TEST_F(ServiceEleve, TheWholeRecordChangeAdjustsTheDatesWhenAsked) {
    const uint32_t eleve = FEleves[0];
    Note(DevoirLe(J(10, 6)), eleve, essai::N(15));
    TypeEleve modele = LireEleve(eleve);
    modele.DateEntreeEtablissement = J(12, 1);
    FEleveService->ModifierSurModele(eleve, modele, false, false, false, false, false);
    EXPECT_EQ(LireEleve(eleve).DateEntreeEtablissement, J(12, 1));
    FEleveService->ModifierSurModele(eleve, modele, false, false, false, true, false);
    EXPECT_EQ(LireEleve(eleve).DateEntreeEtablissement, J(10, 6));
}

TEST_F(ServiceEleve, DelegateStatus) {
    const uint32_t eleve = FEleves[0];
    FEleveService->ChangerStatutDelegue(eleve, true, false, 1.0);
    EXPECT_TRUE(LireEleve(eleve).EstDelegue);
    FBase.ParametresConfiguration().SetGestionParEleves(true);
    FEleveService->ChangerStatutDelegue(eleve, false, false, 1.0);
    EXPECT_FALSE(LireEleve(eleve).EstDelegue);

    // A base kept by delegates only, where every student is one: the student
    // would be deleted; until that is possible the change is refused whole.
    FBase.ParametresConfiguration().SetGestionParEleves(false);
    const TCardinalDynArray numeros = Eleves().Numeros();
    const std::vector<uint32_t> tous(numeros.begin(), numeros.end());
    EXPECT_EQ(FEleveService->ModifierEstDelegueTableau(tous, true, OOT_AnnulerSiErreur), nullptr);
    EXPECT_ANY_THROW(FEleveService->ChangerStatutDelegue(eleve, false, false, 1.0));
    EXPECT_TRUE(LireEleve(eleve).EstDelegue);
}

TEST_F(ServiceEleve, ArrayFormsGoOnPastAMissingStudent) {
    const std::vector<uint32_t> tableau{FEleves[0], 999, FEleves[1]};
    IPtr<IResultat> r = FEleveService->ModifierEstDelegueTableau(tableau, true, OOT_ContinuerSiErreur);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(LireEleve(FEleves[0]).EstDelegue);
    EXPECT_TRUE(LireEleve(FEleves[1]).EstDelegue);

    r = FEleveService->ModifierDateEntreeEtablissementTableau(tableau, J(9, 15), false, OOT_ContinuerSiErreur);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LireEleve(FEleves[1]).DateEntreeEtablissement, J(9, 15));
}

TEST_F(ServiceEleve, InitialLoginOfAKind) {
    const uint32_t n = Nouveau("Mercier");
    const TypeEleve avant = LireEleve(n);
    const uint32_t logins = Authentifiants().NombreArticles();

    FEleveService->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
    EXPECT_EQ(LireEleve(n).NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(Authentifiants().NombreArticles(), logins);

    FEleveService->AffecterAuthentifiantInitialDeGenre(n, GAut_Amberon);
    const uint32_t propre = LireEleve(n).NumeroAuthentifiant;
    EXPECT_NE(propre, avant.NumeroAuthentifiant);
    EXPECT_EQ(LireAuthentifiant(propre).GenreAuthentifiant, GAut_Amberon);

    EXPECT_THROW(FEleveService->AffecterAuthentifiantInitialDeGenre(n, GAut_Vesmarin), EArgumentInvalide);
    EXPECT_THROW(FEleveService->AffecterAuthentifiantInitialDeGenre(999, GAut_ENT), EExceptionArticleInexistant);
}

// The login service gives a student whose login it deletes a fresh one of the
// same kind through the student service; his other logins stay.
TEST_F(ServiceEleve, ALoginDeletedByTheLoginServiceIsReplacedOnTheStudent) {
    struct Cas {
        const char* Nom;
        TypeGenreAuthentifiant Genre;
        uint32_t TypeEleve::*Champ;
    };
    const Cas cas[] = {{"own", GAut_Amberon, &TypeEleve::NumeroAuthentifiant},
                       {"workspace", GAut_ENT, &TypeEleve::NumeroAuthentifiantENT},
                       {"single sign-on", GAut_CAS, &TypeEleve::NumeroAuthentifiantCAS}};
    auto service = FProxies.Service<IServiceAuthentifiant>();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Nouveau("Mercier", c.Nom);
        if (c.Genre == GAut_CAS) {
            TypeAuthentifiant login;
            Authentifiants().InitialiserArticle(login);
            login.GenreAuthentifiant = GAut_CAS;
            TypeEleve e = LireEleve(n);
            e.NumeroAuthentifiantCAS = Authentifiants().Creer(login);
            Eleves().Modifier(n, e);
        }
        const TypeEleve avant = LireEleve(n);
        const uint32_t ancien = avant.*c.Champ;
        service->Supprimer(ancien);

        const TypeEleve apres = LireEleve(n);
        EXPECT_FALSE(Authentifiants().ExisteArticle(ancien));
        if (c.Genre == GAut_CAS) {
            EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
        } else {
            ASSERT_TRUE(Authentifiants().ExisteArticle(apres.*c.Champ));
            EXPECT_EQ(LireAuthentifiant(apres.*c.Champ).GenreAuthentifiant, c.Genre);
        }
        for (uint32_t TypeEleve::*autre : {&TypeEleve::NumeroAuthentifiant, &TypeEleve::NumeroAuthentifiantENT,
                                            &TypeEleve::NumeroAuthentifiantCAS})
            if (autre != c.Champ)
                EXPECT_EQ(apres.*autre, avant.*autre);
    }
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

} // namespace
} // namespace vsm
