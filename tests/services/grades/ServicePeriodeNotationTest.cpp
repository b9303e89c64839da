// Grading periods and what hangs from them: a new period's relations with the
// teaching services, the guarded setters, the deletion that takes its
// dependants first and cancels everything on the first failure, and the
// student and level relations of a period.

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Mention.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationEleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "services/grades/ImplServiceAmb_PeriodeNotation.h"
#include "services/grades/ImplServiceAmb_RelationNiveauPeriodeNotation.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationEleve.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"
#include "tests/services/grades/PeriodesOfficielles.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using GN = TypeGenreNotation;

const QString cRefusParDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");

class ServicePeriodeNotation : public ::testing::Test, protected TBaseServicesNotes {
protected:
    ServicePeriodeNotation() {
        CreerService<TServiceRelationPeriodeNotationService>(&FProxies, &FBase, nullptr);
        FPeriodes = CreerService<TServicePeriodeNotation>(&FProxies, &FBase, nullptr);
        FServiceEleves = CreerService<TServiceRelationPeriodeNotationEleve>(&FProxies, &FBase, nullptr);
        FNiveaux = CreerService<TServiceRelationNiveauPeriodeNotation>(&FProxies, &FBase, nullptr);
        FOfficielles = CreerPeriodesOfficielles(FBase.Xi<TXiPeriodeNotation>());
        TypeMention m;
        FBase.Xi<TXiMention>().InitialiserArticle(m);
        m.Libelle = QStringLiteral("Félicitations");
        FMention = FBase.Xi<TXiMention>().Creer(m);
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    uint32_t Nouvelle(const char* ALibelle, GN AGenre = GN::Trimestrielle) {
        uint32_t numero = 0;
        FPeriodes->Creer(QString::fromUtf8(ALibelle), QStringLiteral("PB"), AGenre,
                         TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre2, true, numero);
        return numero;
    }
    uint32_t Groupe() {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QStringLiteral("Latin");
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    TypePeriodeNotation Lire(uint32_t APeriode) {
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().LireArticle(APeriode, p);
        return p;
    }
    TXiRelationPeriodeNotationService& RelationsService() { return FBase.Xi<TXiRelationPeriodeNotationService>(); }
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) {
        TCardinalDynArray r;
        RelationsService().ListerRelationsDePeriode(APeriode, r);
        return r;
    }

    TServicePeriodeNotation* FPeriodes = nullptr;
    TServiceRelationPeriodeNotationEleve* FServiceEleves = nullptr;
    TServiceRelationNiveauPeriodeNotation* FNiveaux = nullptr;
    std::map<std::string, uint32_t> FOfficielles;
    uint32_t FMention = 0;
};

TEST_F(ServicePeriodeNotation, ANewPeriodIsActiveForEveryServiceButThoseOfAClassAndAGroup) {
    const uint32_t groupe = Groupe();
    const uint32_t deGroupe = Service(FMatiere, 0, groupe);
    const uint32_t classeEtGroupe = Service(FMatiere, FClasse, groupe);

    const uint32_t periode = Nouvelle("Brevet blanc", GN::Semestrielle);
    const TypePeriodeNotation p = Lire(periode);
    EXPECT_EQ(p.Libelle, QStringLiteral("Brevet blanc"));
    EXPECT_EQ(p.Abreviation, QStringLiteral("PB"));
    EXPECT_EQ(p.InfosPeriodeNotation.GenreNotation, GN::Semestrielle);
    EXPECT_EQ(p.InfosPeriodeNotation.NotationSemestrielle, TypeNotationSemestrielle::Semestre2);
    EXPECT_EQ(p.InfosPeriodeNotation.NotationTrimestrielle, TypeNotationTrimestrielle::Trimestre1)
        << "only the kind asked for is taken";
    EXPECT_TRUE(p.Modifiable);

    for (const uint32_t service : {FService, FServiceAutreClasse, deGroupe}) {
        const uint32_t r = RelationsService().ChercherParPeriodeEtService(periode, service);
        ASSERT_NE(r, 0u) << service;
        EXPECT_TRUE(RelationsService().Contenu(r)->PeriodeActive) << service;
    }
    EXPECT_EQ(RelationsService().ChercherParPeriodeEtService(periode, classeEtGroupe), 0u);
    EXPECT_EQ(RelationsDePeriode(periode).size(), 3u);
}

TEST_F(ServicePeriodeNotation, ANewPeriodIsCreatedWithAllItsServiceRelationsOrNotAtAll) {
    FProxies.SetProxy(IServiceRelationPeriodeNotationService::IID, nullptr);
    const uint32_t avant = FBase.Xi<TXiPeriodeNotation>().NombreArticles();
    EXPECT_ANY_THROW(Nouvelle("Brevet blanc"));
    EXPECT_EQ(FBase.Xi<TXiPeriodeNotation>().NombreArticles(), avant);
}

TEST_F(ServicePeriodeNotation, SettersRefuseBuiltInAndMissingPeriods) {
    const uint32_t periode = Nouvelle("Bac blanc");
    FPeriodes->ModifierLibelle(periode, QStringLiteral("Bac blanc 2"));
    FPeriodes->ModifierAbreviation(periode, QStringLiteral("BB"));
    FPeriodes->ModifierDateDebut(periode, J(3, 2));
    FPeriodes->ModifierDateFin(periode, J(1, 5)); // not compared with the start
    EXPECT_EQ(Lire(periode).Libelle, QStringLiteral("Bac blanc 2"));
    EXPECT_EQ(Lire(periode).Abreviation, QStringLiteral("BB"));
    EXPECT_EQ(Lire(periode).DateDebut, J(3, 2));
    EXPECT_EQ(Lire(periode).DateFin, J(1, 5));

    TypePeriodeNotation p = Lire(periode);
    const uint32_t ident = p.Ident;
    p.Ident = 12345;
    p.Libelle = QStringLiteral("Examen");
    FPeriodes->Modifier(periode, p);
    EXPECT_EQ(Lire(periode).Ident, ident);
    EXPECT_EQ(Lire(periode).Libelle, QStringLiteral("Examen"));

    for (const auto& [libelle, officielle] : FOfficielles) {
        try {
            FPeriodes->ModifierLibelle(officielle, QStringLiteral("Autre"));
            ADD_FAILURE() << libelle << " renamed";
        } catch (const EResultat& e) {
            EXPECT_EQ(e.Message(), cRefusParDefaut);
        }
        EXPECT_ANY_THROW(FPeriodes->Supprimer(officielle)) << libelle;
    }
    EXPECT_THROW(FPeriodes->ModifierAbreviation(999, QStringLiteral("X")), EExceptionArticleInexistant);
    EXPECT_THROW(FPeriodes->Supprimer(999), EExceptionArticleInexistant);

    // The array form goes on past a missing period and reports it.
    const uint32_t autre = Nouvelle("Oral");
    IPtr<IResultat> r = FPeriodes->ModifierDateFinTableau({periode, 999, autre}, J(6, 1), OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Lire(periode).DateFin, J(6, 1));
    EXPECT_EQ(Lire(autre).DateFin, J(6, 1));
    EXPECT_FALSE(FPeriodes->ModifierDateDebutTableau({periode, autre}, J(2, 1), OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(autre).DateDebut, J(2, 1));
}

TEST_F(ServicePeriodeNotation, DeletionTakesItsDependantsFirst) {
    const uint32_t periode = Nouvelle("Brevet blanc");
    // An assessment counted in the period, another with it as secondary period.
    uint32_t principal = 0, secondaire = 0;
    FDevoirs->Creer(FService, J(10, 6), N(1), false, false, false, QString(), N(20), false, J(10, 6), 1, {FService},
                    {periode}, {0}, principal);
    FDevoirs->Creer(FService, J(10, 7), N(1), false, false, false, QString(), N(20), false, J(10, 7), 1, {FService},
                    {FT1}, {periode}, secondaire);
    uint32_t niveau = 0, eleve = 0;
    FNiveaux->Creer(periode, FNiveau, niveau);
    FServiceEleves->Creer(FEleves[0], periode, FMention, eleve);
    ASSERT_EQ(RelationsDePeriode(periode).size(), 2u);

    FPeriodes->Supprimer(periode);
    EXPECT_FALSE(FBase.Xi<TXiPeriodeNotation>().ExisteArticle(periode));
    EXPECT_EQ(RelationsDePeriode(periode).size(), 0u);
    EXPECT_FALSE(FBase.Xi<TXiRelationNiveauPeriodeNotation>().ExisteArticle(niveau));
    EXPECT_FALSE(FBase.Xi<TXiRelationPeriodeNotationEleve>().ExisteArticle(eleve));
    EXPECT_TRUE(LiensDe(principal).empty()) << "its principal links are deleted";
    const std::vector<uint32_t> liens = LiensDe(secondaire);
    ASSERT_EQ(liens.size(), 1u) << "a secondary link stays";
    EXPECT_EQ(Liens().Contenu(liens[0])->NumeroPeriodeNotationSecondaire, 0u);
    EXPECT_EQ(Liens().Contenu(liens[0])->NumeroPeriodeNotationPrincipale, FT1);
}

TEST_F(ServicePeriodeNotation, AFailedDeletionKeepsThePeriodAndAllItsDependants) {
    const uint32_t periode = Nouvelle("Brevet blanc");
    uint32_t niveau = 0, eleve = 0;
    FNiveaux->Creer(periode, FNiveau, niveau);
    FServiceEleves->Creer(FEleves[0], periode, FMention, eleve);
    // A dependant nothing here removes: the store refuses the period's deletion.
    TypeEnteteCP e;
    FBase.Xi<TXiEntete>().InitialiserArticle(e);
    e.Libelle = QStringLiteral("Relevés");
    TypeBulletin b;
    FBase.Xi<TXiBulletin>().InitialiserArticle(b);
    b.Nom = QStringLiteral("Trimestriel");
    b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
    TypeRelationPeriodeNotationClasse classe;
    FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(classe);
    classe.NumeroClasse = FClasse;
    classe.NumeroPeriodeNotation = periode;
    classe.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
    FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(classe);

    EXPECT_ANY_THROW(FPeriodes->Supprimer(periode));
    EXPECT_TRUE(FBase.Xi<TXiPeriodeNotation>().ExisteArticle(periode));
    EXPECT_EQ(RelationsDePeriode(periode).size(), 2u);
    EXPECT_TRUE(FBase.Xi<TXiRelationNiveauPeriodeNotation>().ExisteArticle(niveau));
    EXPECT_TRUE(FBase.Xi<TXiRelationPeriodeNotationEleve>().ExisteArticle(eleve));
}

TEST_F(ServicePeriodeNotation, StudentRelations) {
    const uint32_t periode = Nouvelle("Brevet blanc");
    uint32_t r = 0;
    for (auto [eleve, p, mention] : {std::tuple{0u, periode, FMention}, std::tuple{FEleves[0], 0u, FMention},
                                     std::tuple{FEleves[0], periode, 0u}, std::tuple{FEleves[0], periode, 999u}})
        EXPECT_THROW(FServiceEleves->Creer(eleve, p, mention, r), EExceptionArticleInexistant)
            << eleve << " " << p << " " << mention;
    FServiceEleves->Creer(FEleves[0], periode, FMention, r);
    TXiRelationPeriodeNotationEleve& table = FBase.Xi<TXiRelationPeriodeNotationEleve>();
    EXPECT_EQ(table.Contenu(r)->NumeroMention, FMention);

    FServiceEleves->ModifierCommentaire(r, QStringLiteral("Très bon trimestre"));
    FServiceEleves->ModifierPeriodeNotation(r, FT1);
    EXPECT_THROW(FServiceEleves->ModifierPeriodeNotation(r, 0), EExceptionArticleInexistant);
    EXPECT_THROW(FServiceEleves->ModifierMention(r, 0), EExceptionArticleInexistant);
    EXPECT_EQ(table.Contenu(r)->Commentaire, QStringLiteral("Très bon trimestre"));
    EXPECT_EQ(table.Contenu(r)->NumeroPeriodeNotation, FT1);
    EXPECT_EQ(table.Contenu(r)->NumeroMention, FMention);

    uint32_t autre = 0;
    FServiceEleves->Creer(FEleves[1], periode, FMention, autre);
    IPtr<IResultat> resultat = FServiceEleves->SupprimerTableau({r, 999, autre}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(resultat);
    const TCardinalDynArray enErreur = ArticlesEnErreurDeResultat(resultat.get());
    EXPECT_EQ(std::vector<uint32_t>(enErreur.begin(), enErreur.end()), std::vector<uint32_t>{999});
    EXPECT_FALSE(table.ExisteArticle(r));
    EXPECT_FALSE(table.ExisteArticle(autre));
}

TEST_F(ServicePeriodeNotation, LevelRelations) {
    const uint32_t periode = Nouvelle("Brevet blanc");
    uint32_t r = 0;
    EXPECT_THROW(FNiveaux->Creer(0, FNiveau, r), EExceptionArticleInexistant);
    EXPECT_THROW(FNiveaux->Creer(periode, 0, r), EExceptionArticleInexistant);
    FNiveaux->Creer(periode, FNiveau, r);
    TXiRelationNiveauPeriodeNotation& table = FBase.Xi<TXiRelationNiveauPeriodeNotation>();
    EXPECT_EQ(table.GetNumeroRelation(periode, FNiveau), r);
    EXPECT_EQ(table.Contenu(r)->OrigineCreation, OCRNPN_Utilisateur);
    EXPECT_ANY_THROW(FNiveaux->Creer(periode, FNiveau, r)) << "once per level and period";
    FNiveaux->Supprimer(table.GetNumeroRelation(periode, FNiveau));
    EXPECT_EQ(table.GetNumeroRelation(periode, FNiveau), 0u);
    EXPECT_THROW(FNiveaux->Supprimer(999), EExceptionArticleInexistant);
}

} // namespace
} // namespace vsm
