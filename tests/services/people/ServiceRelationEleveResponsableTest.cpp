// The student-guardian relation services on a school base with real
// transactions: creation by rank, field changes, the bulk recomputation of
// recipients and parents'-space access, the swap of the legal guardians,
// deletion, and the ministry links.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_EleveGEP.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/decl/ElevesMinistere.h"
#include "services/people/ImplServiceAmb_RelationEleveGEPResponsableGEP.h"
#include "services/people/ImplServiceAmb_RelationEleveResponsable.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <array>

namespace vsm {
namespace {

struct TAdresse {
    const char* Adresse1 = "";
    const char* Adresse2 = "";
    const char* CodePostal = "";
};

class ServiceRelationEleveResponsable : public essai::TBaseAmbEssai, public ::testing::Test {
protected:
    ServiceRelationEleveResponsable() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FService = CreerService<TServiceRelationEleveResponsable>(&FProxies, &FBase, nullptr);
    }

    TXiRelationEleveResponsable& Relations() { return FBase.Xi<TXiRelationEleveResponsable>(); }
    TypeRelationEleveResponsable Lire(uint32_t ANumero) {
        TypeRelationEleveResponsable r;
        Relations().LireArticle(ANumero, r);
        return r;
    }
    uint32_t Eleve(const char* ANom, bool ARencontresSeparees = false) {
        const uint32_t n = FArticles.Eleve(QString::fromUtf8(ANom));
        TypeEleve e;
        FBase.Xi<TXiEleve>().LireArticle(n, e);
        e.RencontresSepareesDesResponsables = ARencontresSeparees;
        FBase.Xi<TXiEleve>().Modifier(n, e);
        return n;
    }
    // A guardian living at that address, as he stands in his table.
    uint32_t Responsable(const TAdresse& AAdresse = {}) {
        TypeCoordonnees c;
        FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
        c.Adresse1 = QString::fromUtf8(AAdresse.Adresse1);
        c.Adresse2 = QString::fromUtf8(AAdresse.Adresse2);
        c.CodePostal = QString::fromUtf8(AAdresse.CodePostal);
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.Ident = ++FIdents;
        r.Nom = QString::number(FIdents);
        r.NumeroCoordonnees = FBase.Xi<TXiCoordonnees>().Creer(c);
        return FBase.TableDeNom("Responsable")->AjouterArticle(&r);
    }
    // A relation with every flag as given.
    uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, bool AFlags = false) {
        uint32_t n = 0;
        FService->CreerAvecInfosComplet(AEleve, AResponsable, 0, AFlags, AFlags, AFlags, AFlags, ARang, n);
        FService->ModifierAccesEspaceParents(n, AFlags);
        return n;
    }
    // Report cards, student information, teachers' information, meetings, parents' space.
    static std::array<bool, 5> Drapeaux(const TypeRelationEleveResponsable& R) {
        return {R.DestinataireBulletin, R.DestinataireInfosEleve, R.DestinataireInfosProfesseur,
                R.DestinataireInfosRencontre, R.AccesEspaceParents};
    }
    std::array<bool, 5> Drapeaux(uint32_t ANumero) { return Drapeaux(Lire(ANumero)); }

    essai::TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    essai::TArticlesMinimaux FArticles;
    TServiceRelationEleveResponsable* FService = nullptr;
    uint32_t FIdents = 1000;
};

TEST_F(ServiceRelationEleveResponsable, IsReachedThroughTheProxyList) {
    EXPECT_EQ(FProxies.Service<IServiceRelationEleveResponsable>().get(),
              static_cast<IServiceRelationEleveResponsable*>(FService));
}

TEST_F(ServiceRelationEleveResponsable, CreationByRank) {
    TypeRelationEleveResponsable defaut;
    Relations().InitialiserArticle(defaut);
    const uint32_t eleve = Eleve("Martin");
    struct Cas {
        uint32_t Rang;
        std::array<bool, 5> Attendu;
    };
    const Cas cas[] = {
        {1, {true, true, false, defaut.DestinataireInfosRencontre, true}},
        {2, {defaut.DestinataireBulletin, defaut.DestinataireInfosEleve, defaut.DestinataireInfosProfesseur,
             defaut.DestinataireInfosRencontre, true}},
        {0, {defaut.DestinataireBulletin, defaut.DestinataireInfosEleve, defaut.DestinataireInfosProfesseur,
             defaut.DestinataireInfosRencontre, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Rang);
        uint32_t n = 0;
        FService->Creer(eleve, Responsable(), c.Rang, n);
        EXPECT_EQ(Lire(n).ResponsableLegal, c.Rang);
        EXPECT_EQ(Lire(n).NumeroEleve, eleve);
        EXPECT_EQ(Drapeaux(n), c.Attendu);
    }
    const uint32_t avant = Relations().NombreArticles();
    uint32_t n = 0;
    EXPECT_THROW(FService->Creer(0, Responsable(), 1, n), EExceptionArticleInexistant);
    EXPECT_THROW(FService->Creer(eleve, 0, 1, n), EExceptionArticleInexistant);
    EXPECT_THROW(FService->Creer(eleve, 9999, 1, n), EExceptionArticleInexistant);
    EXPECT_EQ(Relations().NombreArticles(), avant);
}

TEST_F(ServiceRelationEleveResponsable, FieldChanges) {
    const uint32_t eleve = Eleve("Martin"), responsable = Responsable();
    const uint32_t n = Relation(eleve, responsable, 1);
    TypeLienParente l;
    l.LibelleLong = QStringLiteral("Mère");
    const uint32_t mere = FBase.Xi<TXiLienParente>().Creer(l);

    FService->ModifierLienParente(n, mere);
    EXPECT_EQ(Lire(n).NumeroLienParente, mere);
    EXPECT_THROW(FService->ModifierLienParente(n, 9999), EExceptionArticleInexistant);
    EXPECT_EQ(Lire(n).NumeroLienParente, mere);
    FService->ModifierLienParente(n, 0);
    EXPECT_EQ(Lire(n).NumeroLienParente, 0u);

    FService->ModifierDestinataireInfosProfesseur(n, true);
    FService->ModifierDestinataireInfosRencontre(n, true);
    FService->ModifierResponsableLegal(n, 2);
    EXPECT_EQ(Drapeaux(n), (std::array<bool, 5>{false, false, true, true, false}));
    EXPECT_EQ(Lire(n).ResponsableLegal, 2u);

    const uint32_t autre = Responsable();
    FService->ModifierResponsable(n, autre);
    EXPECT_EQ(Lire(n).NumeroResponsable, autre);

    EXPECT_THROW(FService->ModifierDestinataireBulletin(9999, true), EExceptionArticleInexistant);
    EXPECT_THROW(FService->ModifierDestinataireInfosRencontre(9999, true), EExceptionArticleInexistant);

    // The whole record keeps the stored Ident and hands it back.
    TypeRelationEleveResponsable modele = Lire(n);
    const uint32_t ident = modele.Ident;
    modele.Ident = ident + 77;
    modele.DestinataireBulletin = true;
    FService->ModifierSurModele(n, modele);
    EXPECT_EQ(modele.Ident, ident);
    EXPECT_EQ(Lire(n).Ident, ident);
    EXPECT_TRUE(Lire(n).DestinataireBulletin);
}

TEST_F(ServiceRelationEleveResponsable, ArrayFormsGoOnOrStopAsAsked) {
    const uint32_t eleve = Eleve("Martin");
    const uint32_t a = Relation(eleve, Responsable(), 1), b = Relation(eleve, Responsable(), 0);
    IPtr<IResultat> r = FService->ModifierDestinataireBulletinTableau({a, 9999, b}, true, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(Lire(a).DestinataireBulletin);
    EXPECT_TRUE(Lire(b).DestinataireBulletin);
    EXPECT_FALSE(FService->ModifierAccesEspaceParentsTableau({a, b}, true, OOT_ContinuerSiErreur));
    EXPECT_THROW(FService->ModifierLienParenteTableau({a, b}, 9999, OOT_AnnulerSiErreur), EResultat);
}

// Legal guardian 2 at the address of guardian 1 (case, accents and an empty
// second line not counted) receives neither report cards nor student
// information; at another address he is treated as guardian 1.
TEST_F(ServiceRelationEleveResponsable, RecipientsFollowTheAddressOfLegalGuardian1) {
    const TAdresse maison{"12 rue de l'Église", "Bâtiment B", "75011"};
    struct Cas {
        const char* Nom;
        TAdresse Adresse2;
        bool RencontresSeparees;
        bool Recoit;
        bool Rencontre;
    };
    const Cas cas[] = {
        {"same address", {"12 RUE DE L'EGLISE", "batiment b", "75011"}, false, false, false},
        {"same address, separate meetings", {"12 rue de l'église", "Bâtiment B", "75011"}, true, false, true},
        {"empty second line", {"12 rue de l'Église", "", "75011"}, false, false, false},
        {"other street", {"3 avenue Foch", "", "75011"}, false, true, true},
        {"other postcode", {"12 rue de l'Église", "Bâtiment B", "69001"}, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t eleve = Eleve(c.Nom, c.RencontresSeparees);
        const uint32_t l1 = Relation(eleve, Responsable(maison), 1, false);
        const uint32_t l2 = Relation(eleve, Responsable(c.Adresse2), 2, !c.Recoit);
        FService->ModifierDestinataireInfosRencontre(l2, !c.Rencontre);
        const uint32_t contact = Relation(eleve, Responsable(), 0, true);
        FService->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
        FService->ReinitialiserAccesEspaceParents();

        EXPECT_EQ(Drapeaux(l1), (std::array<bool, 5>{true, true, false, true, true}));
        EXPECT_EQ(Drapeaux(l2), (std::array<bool, 5>{c.Recoit, c.Recoit, !c.Recoit, c.Rencontre, c.Recoit}));
        // Other contacts keep their flags, except the parents' space.
        EXPECT_EQ(Drapeaux(contact), (std::array<bool, 5>{true, true, true, true, false}));
    }
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceRelationEleveResponsable, LegalGuardian2WithoutGuardian1CountsAsTheFirst) {
    const TAdresse maison{"1 place Carnot", "", "21000"};
    const uint32_t eleve = Eleve("Martin");
    const uint32_t l2 = Relation(eleve, Responsable(maison), 2);
    FService->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    FService->ReinitialiserAccesEspaceParents();
    EXPECT_EQ(Drapeaux(l2), (std::array<bool, 5>{true, true, false, true, true}));
}

TEST_F(ServiceRelationEleveResponsable, RestrictedRecomputationsChangeOnlyTheGivenLinks) {
    const uint32_t e1 = Eleve("Martin"), e2 = Eleve("Durand");
    const uint32_t g1 = Responsable(), g2 = Responsable();
    const uint32_t r1 = Relation(e1, g1, 1), r2 = Relation(e2, g2, 1), r3 = Relation(e2, g1, 2);

    FService->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({e1});
    EXPECT_TRUE(Lire(r1).DestinataireBulletin);
    EXPECT_FALSE(Lire(r2).DestinataireBulletin);
    EXPECT_FALSE(Lire(r3).DestinataireBulletin);

    FService->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables({g1});
    EXPECT_FALSE(Lire(r2).DestinataireBulletin);
    // g1 as guardian 2 of e2 at g2's address (both empty): no report cards.
    EXPECT_FALSE(Lire(r3).DestinataireBulletin);
    EXPECT_FALSE(Lire(r3).DestinataireInfosRencontre);

    FService->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({e2});
    EXPECT_TRUE(Lire(r2).DestinataireBulletin);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceRelationEleveResponsable, SwapOfTheLegalGuardians) {
    const uint32_t eleve = Eleve("Martin");
    const uint32_t p = Responsable(), m = Responsable();
    Relation(eleve, p, 1, true);
    const uint32_t r2 = Relation(eleve, m, 2, false);
    FService->ModifierDestinataireInfosProfesseur(r2, true);

    FService->PermuterResponsablesLegaux(eleve, 1, 2);
    EXPECT_EQ(Relations().ListerParEleve(eleve).size(), 2u);
    const TypeRelationEleveResponsable n1 = Lire(Relations().RelationDuResponsableLegal(eleve, 1));
    const TypeRelationEleveResponsable n2 = Lire(Relations().RelationDuResponsableLegal(eleve, 2));
    EXPECT_EQ(n1.NumeroResponsable, m);
    EXPECT_EQ(Drapeaux(n1), (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_EQ(n2.NumeroResponsable, p);
    EXPECT_EQ(Drapeaux(n2), (std::array<bool, 5>{true, true, true, true, true}));

    // Without a legal guardian 2 nothing changes.
    const uint32_t seul = Eleve("Durand");
    const uint32_t r = Relation(seul, p, 1);
    EXPECT_THROW(FService->PermuterResponsablesLegaux(seul, 1, 2), EExceptionArticleInexistant);
    EXPECT_TRUE(Relations().ExisteArticle(r));
    EXPECT_EQ(Lire(r).ResponsableLegal, 1u);
    // A rank swapped with itself is left as it is.
    FService->PermuterResponsablesLegaux(seul, 1, 1);
    EXPECT_TRUE(Relations().ExisteArticle(r));

    IPtr<IResultat> res = FService->PermuterResponsablesLegauxDesEleves({eleve, seul}, 1, 2, OOT_ContinuerSiErreur);
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->EstErreur());
    EXPECT_EQ(Lire(Relations().RelationDuResponsableLegal(eleve, 1)).NumeroResponsable, p);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceRelationEleveResponsable, DeletionKeepsTheGuardian) {
    const uint32_t eleve = Eleve("Martin"), responsable = Responsable();
    const uint32_t a = Relation(eleve, responsable, 1), b = Relation(Eleve("Durand"), responsable, 1);
    FService->Supprimer(a);
    EXPECT_FALSE(Relations().ExisteArticle(a));
    EXPECT_TRUE(FBase.Xi<TXiResponsable>().ExisteArticle(responsable));
    EXPECT_THROW(FService->Supprimer(a), EExceptionArticleInexistant);
    EXPECT_THROW(FService->Supprimer(0), EExceptionArticleInexistant);

    IPtr<IResultat> r = FService->SupprimerTableau({a, b}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Relations().ExisteArticle(b));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

class ServiceRelationEleveGEPResponsableGEP : public essai::TBaseAmbEssai, public ::testing::Test {
protected:
    ServiceRelationEleveGEPResponsableGEP() {
        FService = CreerService<TServiceRelationEleveGEPResponsableGEP>(&FProxies, &FBase, nullptr);
    }
    TXiRelationEleveGEPResponsableGEP& Liens() { return FBase.Xi<TXiRelationEleveGEPResponsableGEP>(); }

    essai::TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    TServiceRelationEleveGEPResponsableGEP* FService = nullptr;
};

TEST_F(ServiceRelationEleveGEPResponsableGEP, LinksOfTheMinistryRecords) {
    EXPECT_EQ(FProxies.Service<IServiceRelationEleveGEPResponsableGEP>().get(),
              static_cast<IServiceRelationEleveGEPResponsableGEP*>(FService));
    // Two ministry students (one link per student and guardian).
    uint32_t eleves[2];
    for (uint32_t i = 0; i < 2; ++i) {
        TypeEleveGEP e;
        e.Ident = 100 + i;
        e.Nom = QStringLiteral("Élève %1").arg(i);
        eleves[i] = FBase.TableDeNom("EleveGEP")->AjouterArticle(&e);
    }
    uint32_t a = 0, b = 0;
    FService->Creer(eleves[0], 0, 0, 1, a);
    FService->Creer(eleves[1], 0, 0, 2, b);
    EXPECT_EQ(Liens().Contenu(a)->ResponsableLegal, 1u);

    TypeLienParente l;
    l.LibelleLong = QStringLiteral("Père");
    const uint32_t pere = FBase.Xi<TXiLienParente>().Creer(l);
    EXPECT_FALSE(FService->ModifierLienParenteTableau({a, b}, pere, OOT_ContinuerSiErreur));
    EXPECT_EQ(Liens().Contenu(b)->NumeroLienParente, pere);
    EXPECT_THROW(FService->ModifierResponsableGEP(9999, 0), EExceptionArticleInexistant);

    FService->Supprimer(a);
    EXPECT_FALSE(Liens().ExisteArticle(a));
    EXPECT_THROW(FService->Supprimer(a), EExceptionArticleInexistant);
    EXPECT_FALSE(FService->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_AnnulerSiErreur));
    EXPECT_EQ(Liens().NombreArticles(), 0u);
}

} // namespace
} // namespace vsm
