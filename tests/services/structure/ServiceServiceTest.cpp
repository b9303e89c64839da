// The teaching-service service's creations: what completes a new service
// (own parent, class parts of a group service, grading periods, teacher
// meta-subject relations, co-teacher sub-services), sub-services with the
// assessments they take over, and the class share of a group service.

#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "services/staff/ImplServiceAmb_RelationProfMetaMatiere.h"
#include "services/structure/IServiceService.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;

class ServiceService : public ::testing::Test, protected TBaseServicesStructure {
protected:
    ServiceService() {
        CreerService<TServiceRelationPeriodeNotationService>(&FProxies, &FBase, nullptr);
        CreerService<TServiceRelationProfMetaMatiere>(&FProxies, &FBase, nullptr);
        FDevoirs = CreerService<TServiceDevoir>(&FProxies, &FBase, nullptr);
        CreerService<TServiceRelationDevoirService>(&FProxies, &FBase, nullptr);
        FService = FProxies.Service<IServiceService>();

        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QStringLiteral("6EME");
        FNiveau = FBase.Xi<TXiNiveau>().Creer(n);
        FTroisiemeClasse = FArticles.Classe(QStringLiteral("6C"), FNiveau);
        for (const uint32_t c : {FClasse, FAutreClasse}) {
            TypeClasse classe;
            Classes().LireArticle(c, classe);
            classe.NumeroNiveau = FNiveau;
            Classes().Modifier(c, classe);
        }
        TypeMetaMatiere meta;
        meta.Libelle = QStringLiteral("Sciences");
        FMeta = FBase.Xi<TXiMetaMatiere>().Creer(meta);
        TypeMatiere m;
        FBase.Xi<TXiMatiere>().InitialiserArticle(m);
        m.Libelle = QStringLiteral("Maths");
        m.Code = QStringLiteral("MAT");
        m.NumeroMetaMatiere = FMeta;
        FMatiere = FBase.Xi<TXiMatiere>().Creer(m);
        FSousMatiereMatiere = SousMatiere("Maths");
        FGeometrie = SousMatiere("Géométrie");
        FProf = FArticles.Professeur(QStringLiteral("Dupont"));
        FCoProf = FArticles.Professeur(QStringLiteral("Durand"));
        FTiersProf = FArticles.Professeur(QStringLiteral("Leroy"));
        for (const char* libelle : {"Trimestre 1", "Trimestre 2"}) {
            TypePeriodeNotation p;
            Periodes().InitialiserArticle(p);
            p.Libelle = QString::fromUtf8(libelle);
            FPeriodes.push_back(Periodes().Creer(p));
        }

        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
        FGroupe = FBase.Xi<TXiGroupe>().Creer(g);
        for (const uint32_t c : {FClasse, FAutreClasse, FTroisiemeClasse}) {
            TypeRelationGroupeComposante r;
            r.NumeroGroupe = FGroupe;
            r.GenreComposante = G::Classe;
            r.NumeroComposante = c;
            FBase.Xi<TXiRelationGroupeComposante>().Creer(r);
        }
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    uint32_t SousMatiere(const char* ALibelle) {
        TypeSousMatiere s;
        s.NumeroMatiereMere = FMatiere;
        s.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiSousMatiere>().Creer(s);
    }
    TXiService& Services() { return FBase.Xi<TXiService>(); }
    const TypeService& S(uint32_t ANumero) { return *Services().Contenu(ANumero); }
    uint32_t Pere(uint32_t ANumero) { return Services().NumeroDIdent(S(ANumero).IdentServicePere); }
    uint32_t Creer(uint32_t AClasse, uint32_t AGroupe, std::vector<uint32_t> ACoEnseignants = {},
                   bool AEnCoEnseignement = false) {
        TypeService s;
        Services().InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = FMatiere;
        s.NumeroProfesseur = FProf;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.EstEnCoEnseignement = AEnCoEnseignement;
        s.VolumeHoraire = TypeDuree(1.0 / 24);
        uint32_t n = 0;
        FService->Creer(s, ACoEnseignants, n);
        return n;
    }
    uint32_t SousService(uint32_t AService, uint32_t ASousMatiere, uint32_t AProf, bool ADeplacer = true) {
        uint32_t n = 0;
        FService->CreerSousService(AService, ASousMatiere, 0x100, ADeplacer, false, AProf, n);
        return n;
    }
    // The periods the service has a grading relation for, ascending.
    std::vector<uint32_t> PeriodesDe(uint32_t AService) {
        std::vector<uint32_t> r;
        const auto& t = FBase.Xi<TXiRelationPeriodeNotationService>();
        for (const uint32_t n : t.Numeros())
            if (t.Contenu(n)->NumeroService == AService)
                r.push_back(t.Contenu(n)->NumeroPeriodeNotation);
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<uint32_t> SousServicesDe(uint32_t AService) {
        TCardinalDynArray n;
        Services().GetNumerosSousServices(AService, n);
        return V(n);
    }
    uint32_t Devoir(uint32_t AService) {
        uint32_t numero = 0;
        FDevoirs->Creer(AService, J(10, 6), N(1), false, false, false, QString(), N(20), false, J(10, 6), 1,
                        {AService}, {FPeriodes[0]}, {0}, numero);
        return numero;
    }
    // The services the assessment's relations name, ascending.
    std::vector<uint32_t> ServicesDuDevoir(uint32_t ADevoir) {
        std::vector<uint32_t> r;
        const auto& t = FBase.Xi<TXiRelationDevoirService>();
        for (const uint32_t n : t.Numeros())
            if (t.Contenu(n)->NumeroDevoir == ADevoir)
                r.push_back(t.Contenu(n)->NumeroService);
        std::sort(r.begin(), r.end());
        return r;
    }

    IPtr<IServiceService> FService;
    TServiceDevoir* FDevoirs = nullptr;
    std::vector<uint32_t> FPeriodes;
    uint32_t FNiveau = 0, FTroisiemeClasse = 0, FMeta = 0, FMatiere = 0, FSousMatiereMatiere = 0, FGeometrie = 0;
    uint32_t FProf = 0, FCoProf = 0, FTiersProf = 0, FGroupe = 0;
};

TEST_F(ServiceService, AClassServiceIsItsOwnParentWithTheYearAndEachPeriodAndItsTeachersMetaSubject) {
    const uint32_t service = Creer(FClasse, 0);
    EXPECT_EQ(Pere(service), service);
    EXPECT_EQ(PeriodesDe(service), (std::vector<uint32_t>{0, FPeriodes[0], FPeriodes[1]}));
    EXPECT_NE(FBase.Xi<TXiRelationProfMetaMatiere>().ChercherRelation(FMeta, FNiveau, FProf), 0u);
    // A second service of the same teacher, meta-subject and level adds no relation.
    const uint32_t avant = FBase.Xi<TXiRelationProfMetaMatiere>().NombreArticles();
    Creer(FAutreClasse, 0);
    EXPECT_EQ(FBase.Xi<TXiRelationProfMetaMatiere>().NombreArticles(), avant);
}

TEST_F(ServiceService, AGroupServiceGetsOnePartPerClassAndOnlyItHasGradingPeriods) {
    const uint32_t groupe = Creer(0, FGroupe);
    EXPECT_EQ(Pere(groupe), groupe);
    TCardinalDynArray parties;
    Services().GetNumerosServicesParties(groupe, parties);
    ASSERT_EQ(parties.size(), 3u);
    std::vector<uint32_t> classes;
    for (const uint32_t p : parties) {
        EXPECT_EQ(Pere(p), groupe);
        EXPECT_EQ(S(p).NumeroGroupe, FGroupe);
        EXPECT_TRUE(PeriodesDe(p).empty());
        classes.push_back(S(p).NumeroClasse);
    }
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<uint32_t>{FClasse, FAutreClasse, FTroisiemeClasse}));
    EXPECT_EQ(PeriodesDe(groupe), (std::vector<uint32_t>{0, FPeriodes[0], FPeriodes[1]}));
}

TEST_F(ServiceService, CoTeachingMakesOneSubServicePerTeacherTheResponsibleFirst) {
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> CoEnseignants;
        size_t SousServices;
        bool ResteEnCoEnseignement;
    };
    const Cas cas[] = {
        {"the responsible alone: co-teaching goes off again", {0}, 1, false},
        {"two others: three sub-services", {1, 2}, 3, true},
        {"no list: nothing", {}, 0, true},
    };
    const uint32_t classes[] = {FClasse, FAutreClasse, FTroisiemeClasse};
    const uint32_t profs[] = {FProf, FCoProf, FTiersProf};
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        std::vector<uint32_t> coEnseignants;
        for (const uint32_t k : cas[i].CoEnseignants)
            coEnseignants.push_back(profs[k]);
        const uint32_t service = Creer(classes[i], 0, coEnseignants, true);
        const std::vector<uint32_t> sous = SousServicesDe(service);
        ASSERT_EQ(sous.size(), cas[i].SousServices);
        EXPECT_EQ(S(service).EstEnCoEnseignement, cas[i].ResteEnCoEnseignement);
        std::vector<uint32_t> teachers;
        for (const uint32_t s : sous) {
            EXPECT_EQ(S(s).NumeroMatiere, FSousMatiereMatiere);
            // Switching co-teaching off clears the flag on the sub-services too.
            EXPECT_EQ(S(s).EstIssuDeCoEnseignement, cas[i].ResteEnCoEnseignement);
            EXPECT_EQ(PeriodesDe(s), (std::vector<uint32_t>{FPeriodes[0], FPeriodes[1]})) << "no whole-year relation";
            teachers.push_back(S(s).NumeroProfesseur);
        }
        std::sort(teachers.begin(), teachers.end());
        std::vector<uint32_t> attendus(profs, profs + cas[i].SousServices);
        EXPECT_EQ(teachers, attendus);
        if (cas[i].SousServices > 1) {
            EXPECT_TRUE(S(service).AfficherSousMatiere);
            EXPECT_TRUE(S(service).AfficherProfSousMatiere);
            EXPECT_FALSE(S(service).AfficherProfResponsable);
        }
    }
}

TEST_F(ServiceService, ASubServiceIsReusedAndMadeOnTheGroupServiceForAPart) {
    const uint32_t classe = Creer(FClasse, 0);
    const uint32_t premier = SousService(classe, FGeometrie, FProf);
    ASSERT_NE(premier, 0u);
    EXPECT_EQ(SousService(classe, FGeometrie, FProf), premier);
    EXPECT_EQ(Pere(premier), classe);
    EXPECT_TRUE(S(premier).VolumeHoraire == TypeDuree()) << "a sub-service has no hours of its own";
    EXPECT_TRUE(S(classe).VolumeHoraire == TypeDuree(1.0 / 24));
    // The father averages by sub-subject once it has its first sub-service.
    const auto& relations = FBase.Xi<TXiRelationPeriodeNotationService>();
    for (const uint32_t r : relations.Numeros()) {
        if (relations.Contenu(r)->NumeroService == classe) {
            EXPECT_TRUE(relations.Contenu(r)->MoyenneParSousMatiere);
        }
    }

    const uint32_t groupe = Creer(0, FGroupe);
    TCardinalDynArray parties;
    Services().GetNumerosServicesParties(groupe, parties);
    const uint32_t sousGroupe = SousService(parties[0], FGeometrie, FProf);
    EXPECT_EQ(Pere(sousGroupe), groupe) << "made on the group service";
    EXPECT_EQ(S(sousGroupe).NumeroClasse, 0u);
    TCardinalDynArray partiesDuSous;
    Services().GetNumerosServicesParties(sousGroupe, partiesDuSous);
    EXPECT_EQ(partiesDuSous.size(), 3u) << "one part per part of its father";
}

TEST_F(ServiceService, ASubServiceTakesTheAssessmentsOnlyWhenAllowed) {
    const uint32_t classe = Creer(FClasse, 0);
    const uint32_t devoir = Devoir(classe);
    const uint32_t nombre = Services().NombreArticles();
    EXPECT_EQ(SousService(classe, FGeometrie, FProf, false), 0u);
    EXPECT_EQ(Services().NombreArticles(), nombre) << "nothing made";
    EXPECT_EQ(FBase.Xi<TXiDevoir>().Contenu(devoir)->NumeroService, classe);

    const uint32_t sous = SousService(classe, FGeometrie, FProf, true);
    ASSERT_NE(sous, 0u);
    EXPECT_EQ(FBase.Xi<TXiDevoir>().Contenu(devoir)->NumeroService, sous);
    EXPECT_EQ(ServicesDuDevoir(devoir), std::vector<uint32_t>{sous});
}

TEST_F(ServiceService, ASubServiceRefusesAMissingArticleAndLeavesTheBaseUnchanged) {
    const uint32_t classe = Creer(FClasse, 0);
    const uint32_t nombre = Services().NombreArticles();
    struct Cas {
        const char* Nom;
        uint32_t Service, SousMatiere, Prof;
    };
    const Cas cas[] = {{"teacher 0", classe, FGeometrie, 0},
                       {"no such sub-subject", classe, 999, FProf},
                       {"no such service", 999, FGeometrie, FProf}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t n = 77;
        EXPECT_THROW(FService->CreerSousService(c.Service, c.SousMatiere, 0x100, true, false, c.Prof, n),
                     EExceptionArticleInexistant);
        EXPECT_EQ(Services().NombreArticles(), nombre);
    }
}

TEST_F(ServiceService, APartForOneClassTakesTheGroupServicesAssessments) {
    // A group service whose class parts are left out, as an import leaves them.
    TypeService s;
    Services().InitialiserArticle(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = FMatiere;
    s.NumeroProfesseur = FProf;
    s.NumeroGroupe = FGroupe;
    const uint32_t groupe = Services().Creer(s);
    Services().LireArticle(groupe, s);
    s.IdentServicePere = s.Ident;
    Services().Modifier(groupe, s);
    const uint32_t devoir = Devoir(groupe);

    uint32_t partie = 0;
    FService->CreerServicePartieGroupePourClasse(groupe, FClasse, partie);
    ASSERT_NE(partie, 0u);
    EXPECT_EQ(Pere(partie), groupe);
    EXPECT_EQ(S(partie).NumeroClasse, FClasse);
    EXPECT_EQ(ServicesDuDevoir(devoir), (std::vector<uint32_t>{std::min(groupe, partie), std::max(groupe, partie)}));

    // Not a group service: nothing happens.
    const uint32_t classe = Creer(FAutreClasse, 0);
    uint32_t inchange = 55;
    const uint32_t nombre = Services().NombreArticles();
    FService->CreerServicePartieGroupePourClasse(classe, FClasse, inchange);
    EXPECT_EQ(inchange, 55u);
    EXPECT_EQ(Services().NombreArticles(), nombre);
}

} // namespace
} // namespace vsm
