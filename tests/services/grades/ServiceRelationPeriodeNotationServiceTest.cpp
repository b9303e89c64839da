// The grading of a teaching service per period: the plain setters, creation
// and deletion, and the spreading of a change of activity to the service's
// other periods (kind by kind, closed periods left alone), to its
// sub-subject services, and across a group that mixes grading kinds.

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"
#include "tests/services/grades/PeriodesOfficielles.h"

#include <gtest/gtest.h>

#include <map>

namespace vsm {
namespace {

using namespace essai;
using GN = TypeGenreNotation;

class ServiceRelationPeriodeNotationService : public ::testing::Test, protected TBaseServicesNotes {
protected:
    ServiceRelationPeriodeNotationService() {
        FRelationsService = CreerService<TServiceRelationPeriodeNotationService>(&FProxies, &FBase, nullptr);
        // The six official periods, registered as the loading of a base does.
        FOfficielles = CreerPeriodesOfficielles(Periodes());
        GenreNotationDeClasse(FClasse, GN::Trimestrielle);
        GenreNotationDeClasse(FAutreClasse, GN::Semestrielle);
        FRelationsDuService = Relations(FService);
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    void GenreNotationDeClasse(uint32_t AClasse, GN AGenre) {
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(AClasse, c);
        c.GenreNotation = AGenre;
        FBase.Xi<TXiClasse>().Modifier(AClasse, c);
    }
    // An inactive relation of the service for each official period, by label.
    std::map<std::string, uint32_t> Relations(uint32_t AService) {
        std::map<std::string, uint32_t> relations;
        for (const auto& [libelle, periode] : FOfficielles) {
            uint32_t r = 0;
            FRelationsService->Creer(periode, AService, r);
            FRelationsService->ModifierPeriodeActive(r, false);
            relations[libelle] = r;
        }
        return relations;
    }
    // The active periods of the relations, in label order, as "A S1 T2".
    static std::string Actives(const TXiRelationPeriodeNotationService& ATable,
                               const std::map<std::string, uint32_t>& ARelations) {
        std::string texte;
        for (const auto& [libelle, r] : ARelations)
            if (ATable.Contenu(r)->PeriodeActive)
                texte += (texte.empty() ? "" : " ") + libelle;
        return texte;
    }
    std::string Actives(const std::map<std::string, uint32_t>& ARelations) { return Actives(Table(), ARelations); }
    std::string Actives() { return Actives(FRelationsDuService); }
    void Connexes(const char* APeriode, bool AActive) {
        FRelationsService->ModifierActivitePeriodeEtServicesConnexes(FRelationsDuService.at(APeriode), AActive);
    }
    void Cloturer(uint32_t AClasse, const char* APeriode) {
        if (FBulletin == 0) {
            TypeEnteteCP e;
            FBase.Xi<TXiEntete>().InitialiserArticle(e);
            e.Libelle = QStringLiteral("Relevés");
            TypeBulletin b;
            FBase.Xi<TXiBulletin>().InitialiserArticle(b);
            b.Nom = QStringLiteral("Trimestriel");
            b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
            FBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        }
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = FOfficielles.at(APeriode);
        r.NumeroBulletin = FBulletin;
        r.NoteCloturee = true;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
    }

    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    TXiRelationPeriodeNotationService& Table() { return FBase.Xi<TXiRelationPeriodeNotationService>(); }

    TServiceRelationPeriodeNotationService* FRelationsService = nullptr;
    std::map<std::string, uint32_t> FOfficielles;
    std::map<std::string, uint32_t> FRelationsDuService;
    uint32_t FBulletin = 0;
};

TEST_F(ServiceRelationPeriodeNotationService, SpreadingInATrimesterClass) {
    struct Cas {
        const char* Avant; // activated one by one, without spreading
        const char* Periode;
        bool Active;
        const char* Apres;
    };
    const Cas cas[] = {
        // A trimester goes on: the year and the semesters follow.
        {"", "T2", true, "A S1 S2 T2"},
        // Another trimester still on: nothing else moves.
        {"A S1 S2 T1 T2", "T1", false, "A S1 S2 T2"},
        // The last trimester goes off: the year and the semesters too.
        {"A S1 S2 T2", "T2", false, ""},
        // Neither the year nor a semester is the class's kind: nothing else moves.
        {"", "A", true, "A"},
        {"A S1 S2 T1", "A", false, "S1 S2 T1"},
        {"", "S1", true, "S1"},
        {"A S1 S2 T1", "S1", false, "A S2 T1"},
    };
    for (const Cas& c : cas) {
        for (const auto& [libelle, r] : FRelationsDuService)
            FRelationsService->ModifierPeriodeActive(
                r, QString::fromLatin1(c.Avant).split(' ').contains(QString::fromStdString(libelle)));
        ASSERT_EQ(Actives(), c.Avant);
        Connexes(c.Periode, c.Active);
        EXPECT_EQ(Actives(), c.Apres) << c.Periode << (c.Active ? " on" : " off") << " from \"" << c.Avant << "\"";
    }
}

TEST_F(ServiceRelationPeriodeNotationService, ClosedPeriodsAreLeftAlone) {
    Cloturer(FClasse, "S2");
    Connexes("T1", true);
    EXPECT_EQ(Actives(), "A S1 T1");
    Cloturer(FClasse, "A");
    Connexes("T1", false);
    EXPECT_EQ(Actives(), "A") << "the closed year stays on";
}

TEST_F(ServiceRelationPeriodeNotationService, PlainSettersDoNotSpread) {
    const uint32_t t2 = FRelationsDuService.at("T2");
    FRelationsService->ModifierPeriodeActive(t2, true);
    EXPECT_EQ(Actives(), "T2");
    FRelationsService->InverserActivitePeriode(FRelationsDuService.at("T3"));
    EXPECT_EQ(Actives(), "A S1 S2 T2 T3") << "inverting spreads";

    FRelationsService->ModifierMoyenneParSousMatiere(t2, true);
    FRelationsService->ModifierRefBulletinSurLaClasse(t2, true);
    FRelationsService->ModifierAvecBonus(t2, true);
    FRelationsService->ModifierUniquementNotesSupA10(t2, true);
    FRelationsService->ModifierCoefficientService(t2, N(2));
    FRelationsService->ModifierCoefficientNoteHaute(t2, N(1, 128));
    FRelationsService->ModifierCoefficientNoteBasse(t2, N(0, 128));
    FRelationsService->ModifierArrondi(t2, Type_Arrondi::DemiPointSuperieur);
    FRelationsService->ModifierArrondiMoyClasseGroupe(t2, Type_Arrondi::PointSuperieur);
    FRelationsService->ModifierNombreECTS(t2, 2500);
    const TypeRelationPeriodeNotationService& r = *Table().Contenu(t2);
    EXPECT_TRUE(r.MoyenneParSousMatiere && r.RefBulletinSurLaClasse && r.AvecBonus && r.UniquementNotesSupA10);
    EXPECT_EQ(r.CoefficientService, N(2));
    EXPECT_EQ(r.CoefficientNoteHaute, N(1, 128));
    EXPECT_EQ(r.CoefficientNoteBasse, N(0, 128));
    EXPECT_EQ(r.Arrondi, Type_Arrondi::DemiPointSuperieur);
    EXPECT_EQ(r.ArrondiMoyClasseGroupe, Type_Arrondi::PointSuperieur);
    EXPECT_EQ(r.NombreECTS, 2500);

    TypeRelationPeriodeNotationService remplacant = r;
    remplacant.Ident = 4242;
    remplacant.NombreECTS = 0;
    const uint32_t ident = r.Ident;
    FRelationsService->Modifier(t2, remplacant);
    EXPECT_EQ(Table().Contenu(t2)->Ident, ident);
    EXPECT_EQ(Table().Contenu(t2)->NombreECTS, 0);

    for (const auto& modifier : std::vector<std::function<void()>>{
             [&] { FRelationsService->ModifierPeriodeActive(999, true); },
             [&] { FRelationsService->ModifierActivitePeriodeEtServicesConnexes(999, true); },
             [&] { FRelationsService->InverserActivitePeriode(999); },
             [&] { FRelationsService->ModifierNombreECTS(999, 1); },
             [&] { FRelationsService->Supprimer(999); },
         })
        EXPECT_THROW(modifier(), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationPeriodeNotationService, SubSubjectServicesFollowTheirSubject) {
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = FMatiere;
    sm.Libelle = QStringLiteral("Géométrie");
    TypeService s;
    FBase.Xi<TXiService>().InitialiserArticle(s);
    s.GenreService = GS_SousMatiere;
    s.NumeroMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
    s.NumeroClasse = FClasse;
    s.NumeroProfesseur = FProf;
    s.IdentServicePere = FBase.Xi<TXiService>().Contenu(FService)->Ident;
    const uint32_t sousService = FBase.Xi<TXiService>().Creer(s);
    const std::map<std::string, uint32_t> relationsSous = Relations(sousService);

    Connexes("T1", true);
    EXPECT_EQ(Actives(relationsSous), "A S1 S2 T1") << "the same period, then its own other periods";
    FRelationsService->ModifierPeriodeActive(relationsSous.at("T2"), true);
    Connexes("T1", false);
    EXPECT_EQ(Actives(), "");
    EXPECT_EQ(Actives(relationsSous), "A S1 S2 T2") << "its other trimester keeps its periods on";
}

TEST_F(ServiceRelationPeriodeNotationService, AGroupMixingGradingKinds) {
    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.NomTEV = QStringLiteral("Latin");
    g.NomKORVANE = g.NomTEV;
    g.GenreNotation = GN::Multiple;
    const uint32_t groupe = FBase.Xi<TXiGroupe>().Creer(g);
    TypeRelationGroupeComposante c;
    c.NumeroGroupe = groupe;
    c.GenreComposante = TypeGenreRessource::Classe;
    c.NumeroComposante = FClasse;
    FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
    FRelationsDuService = Relations(Service(FMatiere, 0, groupe));

    // Only trimester classes behind the group: a trimester brings the year and the semesters.
    Connexes("T1", true);
    EXPECT_EQ(Actives(), "A S1 S2 T1");
    Connexes("T1", false);
    EXPECT_EQ(Actives(), "A") << "the year is left as it is";

    // With a semester class too, an active semester keeps the semesters as they are.
    c.NumeroComposante = FAutreClasse;
    FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
    FRelationsService->ModifierPeriodeActive(FRelationsDuService.at("A"), false);
    FRelationsService->ModifierPeriodeActive(FRelationsDuService.at("S1"), true);
    Connexes("T2", true);
    EXPECT_EQ(Actives(), "A S1 T2");
    FRelationsService->ModifierPeriodeActive(FRelationsDuService.at("S1"), false);
    Connexes("T3", true);
    EXPECT_EQ(Actives(), "A S1 S2 T2 T3") << "no semester on: they follow";
}

TEST_F(ServiceRelationPeriodeNotationService, AttachedServicesWithoutACommonActivePeriod) {
    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.NomTEV = QStringLiteral("Latin");
    g.NomKORVANE = g.NomTEV;
    const uint32_t groupe = FBase.Xi<TXiGroupe>().Creer(g);
    const uint32_t serviceGroupe = Service(FMatiere, 0, groupe);
    // The class's share of the group service, attached to the class service.
    TXiService& services = FBase.Xi<TXiService>();
    TypeService partie = *services.Contenu(serviceGroupe);
    partie.Ident = 0;
    partie.NumeroClasse = FClasse;
    partie.IdentServiceRattachement = services.Contenu(FService)->Ident;
    const uint32_t numeroPartie = services.Creer(partie);
    const std::map<std::string, uint32_t> relationsGroupe = Relations(serviceGroupe);

    FRelationsService->ModifierPeriodeActive(FRelationsDuService.at("T1"), true);
    FRelationsService->ModifierPeriodeActive(relationsGroupe.at("T2"), true);
    const TCardinalDynArray sansPeriode = FRelationsService->ServicesSansPeriodeActiveCommune(serviceGroupe);
    EXPECT_EQ(std::vector<uint32_t>(sansPeriode.begin(), sansPeriode.end()), std::vector<uint32_t>{numeroPartie});
    FRelationsService->ModifierPeriodeActive(relationsGroupe.at("T1"), true);
    EXPECT_EQ(FRelationsService->ServicesSansPeriodeActiveCommune(serviceGroupe).size(), 0u);
}

TEST_F(ServiceRelationPeriodeNotationService, CreationAndDeletion) {
    uint32_t r = 0;
    FRelationsService->Creer(0, FService, r);
    const TypeRelationPeriodeNotationService& creee = *Table().Contenu(r);
    EXPECT_EQ(creee.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(creee.NumeroService, FService);
    EXPECT_TRUE(creee.PeriodeActive);
    EXPECT_EQ(creee.CoefficientService, N(1));
    uint32_t refuse = 0;
    EXPECT_THROW(FRelationsService->Creer(999, FService, refuse), EExceptionArticleInexistant);

    TypeRelationPeriodeNotationService modele = creee;
    modele.Ident = 0;
    modele.NumeroPeriodeNotation = FT1;
    modele.CoefficientService = N(3);
    uint32_t surModele = 0;
    FRelationsService->CreerSurModele(modele, surModele);
    EXPECT_EQ(Table().Contenu(surModele)->CoefficientService, N(3));

    FRelationsService->Supprimer(r);
    EXPECT_FALSE(Table().ExisteArticle(r));

    // A student's bonus still on the relation: the deletion is refused as a
    // whole and nothing is lost.
    TypeRelationEleveService bonus;
    bonus.NumeroEleve = FEleves[0];
    bonus.NumeroRelationPeriodeNotationService = surModele;
    bonus.Bonus = N(1);
    const uint32_t numeroBonus = FBase.Xi<TXiRelationEleveService>().Creer(bonus);
    EXPECT_ANY_THROW(FRelationsService->Supprimer(surModele));
    EXPECT_TRUE(Table().ExisteArticle(surModele));
    EXPECT_TRUE(FBase.Xi<TXiRelationEleveService>().ExisteArticle(numeroBonus));

    IPtr<IResultat> resultat = FRelationsService->SupprimerTableau(
        {FRelationsDuService.at("T1"), surModele, FRelationsDuService.at("T2")}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(resultat);
    const TCardinalDynArray enErreur = ArticlesEnErreurDeResultat(resultat.get());
    EXPECT_EQ(std::vector<uint32_t>(enErreur.begin(), enErreur.end()), std::vector<uint32_t>{surModele});
    EXPECT_FALSE(Table().ExisteArticle(FRelationsDuService.at("T1")));
    EXPECT_FALSE(Table().ExisteArticle(FRelationsDuService.at("T2")));
}

} // namespace
} // namespace vsm
