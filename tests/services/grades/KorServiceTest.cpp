// The teaching-service logic on the grading services' test base: the class
// service of the fixture, a sub-service taught by a second teacher, a
// student who changes class during the year and a group service.

#include "services/grades/KorService.h"

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "services/facades/AccesBaseCourante.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace vsm;
using namespace vsm::essai;

namespace {

class KorServiceEssai : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        FProf2 = FArticles.Professeur(QStringLiteral("Leroy"));
        TypeSousMatiere sm;
        FBase.Xi<TXiSousMatiere>().InitialiserArticle(sm);
        sm.NumeroMatiereMere = FMatiere;
        sm.Libelle = QStringLiteral("Algèbre");
        FSousMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
        FSousService = SousService(FService, FSousMatiere, FProf2);
        FPhysique = Matiere("Physique", FMetaMatiere);
        FServiceProf2 = Service(FPhysique, FAutreClasse, 0);
        TypeService s;
        Services().LireArticle(FServiceProf2, s);
        s.NumeroProfesseur = FProf2;
        Services().Modifier(FServiceProf2, s);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    TXiService& Services() { return FBase.Xi<TXiService>(); }
    TGestionCourant_& Curseur() { return *Services().GestionCourant(); }

    uint32_t SousService(uint32_t APere, uint32_t ASousMatiere, uint32_t AProf) {
        TypeService pere;
        Services().LireArticle(APere, pere);
        TypeService s;
        Services().InitialiserArticle(s);
        s.GenreService = GS_SousMatiere;
        s.NumeroMatiere = ASousMatiere;
        s.NumeroClasse = pere.NumeroClasse;
        s.NumeroGroupe = pere.NumeroGroupe;
        s.NumeroProfesseur = AProf;
        s.IdentServicePere = pere.Ident;
        return Services().Creer(s);
    }
    // A student in each class over the given dates.
    uint32_t EleveDansClasses(const char* ANom,
                              std::initializer_list<std::tuple<uint32_t, TDateTime, TDateTime>> AClasses) {
        const uint32_t eleve = FArticles.Eleve(QString::fromUtf8(ANom));
        for (const auto& [classe, debut, fin] : AClasses) {
            TypeRelationRessourceEleve r;
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = classe;
            r.NumeroEleve = eleve;
            r.DateDebut = debut;
            r.DateFin = fin;
            FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
        }
        return eleve;
    }
    uint32_t DevoirDesServices(TDateTime ADate, const std::vector<uint32_t>& AServices) {
        uint32_t numero = 0;
        FDevoirs->Creer(AServices[0], ADate, N(1), false, false, false, QString(), N(20), false, ADate,
                        uint32_t(AServices.size()), AServices, std::vector<uint32_t>(AServices.size(), FT1),
                        std::vector<uint32_t>(AServices.size(), 0), numero);
        return numero;
    }

    uint32_t FBaseAvant = 0, FProf2 = 0, FSousMatiere = 0, FSousService = 0, FPhysique = 0, FServiceProf2 = 0;
};

TEST_F(KorServiceEssai, AStudentIsGradedThroughTheServiceOfHisClassOnTheDay) {
    const uint32_t change =
        EleveDansClasses("Change", {{FAutreClasse, J(9, 1), J(9, 30)}, {FClasse, J(10, 1), J(6, 30)}});
    const uint32_t tardif = EleveDansClasses("Tardif", {{FClasse, J(11, 1), J(6, 30)}});
    const uint32_t septembre = DevoirDesServices(J(9, 20), {FService, FServiceAutreClasse});
    const uint32_t octobre = DevoirDesServices(J(10, 6), {FService, FServiceAutreClasse});

    struct Cas {
        uint32_t Eleve, Devoir;
        bool Trouve;
        uint32_t Service;
    } cas[] = {
        {change, septembre, true, FServiceAutreClasse},
        {change, octobre, true, FService},
        {FEleves[0], octobre, true, FService},
        {tardif, octobre, false, 0},
    };
    for (const Cas& c : cas) {
        TypeRelationDevoirService lien;
        TypeService service;
        EXPECT_EQ(TService::GetServiceDeLElevePourLeDevoir(c.Eleve, c.Devoir, lien, service), c.Trouve)
            << c.Eleve << " " << c.Devoir;
        if (c.Trouve) {
            EXPECT_EQ(lien.NumeroService, c.Service);
            EXPECT_EQ(lien.NumeroDevoir, c.Devoir);
            EXPECT_EQ(service.Ident, Services().IdentDeNumero(c.Service));
        }
    }

    TypeRelationDevoirService lien;
    TypeService service;
    EXPECT_THROW(TService::GetServiceDeLElevePourLeDevoir(FEleves[0], 9999, lien, service),
                 EExceptionArticleInexistant);
}

TEST_F(KorServiceEssai, AGroupServiceNeverMatches) {
    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
    const uint32_t groupe = FBase.Xi<TXiGroupe>().Creer(g);
    const uint32_t serviceGroupe = Service(FMatiere, 0, groupe);
    const uint32_t devoir = DevoirDesServices(J(10, 6), {serviceGroupe});
    TypeRelationDevoirService lien;
    TypeService service;
    EXPECT_FALSE(TService::GetServiceDeLElevePourLeDevoir(FEleves[0], devoir, lien, service));
}

TEST_F(KorServiceEssai, Labels) {
    struct Cas {
        uint32_t Service;
        const char *Libelle, *Matiere, *SousMatiere;
    } cas[] = {
        {0, "", "", ""},
        {9999, "", "", ""},
        {FService, "Maths", "Maths", ""},
        {FSousService, "Algèbre", "Maths", "Algèbre"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TService::StrLibelleMatiere(c.Service), QString::fromUtf8(c.Libelle)) << c.Service;
        EXPECT_EQ(TService::StrMatiere(c.Service), QString::fromUtf8(c.Matiere)) << c.Service;
        EXPECT_EQ(TService::StrSousMatiere(c.Service), QString::fromUtf8(c.SousMatiere)) << c.Service;
    }
}

struct TVisite {
    std::vector<uint32_t> Services;
    size_t Arret = 0;
};

bool Visiter(TBaseXiAmb* ABase, void* AData) {
    auto* v = static_cast<TVisite*>(AData);
    v->Services.push_back(ABase->Xi<TXiService>().GestionCourant()->Numero());
    return v->Services.size() == v->Arret;
}

TEST_F(KorServiceEssai, ATeachersServicesIncludeTheParentsOfHisSubServices) {
    std::vector<uint32_t> attendu{FService, FSousService, FServiceProf2};
    std::sort(attendu.begin(), attendu.end());

    TXiProfesseur& profs = FBase.Xi<TXiProfesseur>();
    profs.GestionCourant()->Acceder(FProf);
    Curseur().Acceder(FServiceAutreClasse);
    TVisite visite;
    EXPECT_FALSE(PourChaqueServiceDuProfesseur(FProf2, Visiter, &visite));
    EXPECT_EQ(visite.Services, attendu);
    EXPECT_EQ(profs.GestionCourant()->Numero(), FProf);
    EXPECT_EQ(Curseur().Numero(), FServiceAutreClasse);

    TVisite arret{{}, 2};
    EXPECT_TRUE(PourChaqueServiceDuProfesseur(FProf2, Visiter, &arret));
    EXPECT_EQ(arret.Services.size(), 2u);

    TVisite rien;
    EXPECT_FALSE(PourChaqueServiceDuProfesseur(0, Visiter, &rien));
    EXPECT_FALSE(PourChaqueServiceDuProfesseur(9999, Visiter, &rien));
    EXPECT_TRUE(rien.Services.empty());

    TypeListeCardinal liste;
    liste.Append(42);
    TService::GetListeDesServicesDuProfesseur(FProf2, liste);
    const TCardinalDynArray items = liste.Items();
    EXPECT_EQ(std::vector<uint32_t>(items.begin(), items.end()), attendu);
}

TEST_F(KorServiceEssai, AStudentsServicesOverTheYear) {
    TypeListeCardinal liste;
    TService::GetListeDesServicesDeLEleve(FEleves[0], liste);
    const TCardinalDynArray items = liste.Items();
    const std::vector<uint32_t> services(items.begin(), items.end());
    EXPECT_NE(std::find(services.begin(), services.end(), FService), services.end());
    EXPECT_EQ(std::find(services.begin(), services.end(), FServiceAutreClasse), services.end());
}

TEST_F(KorServiceEssai, TeachersAndSubServicesOfTheCurrentService) {
    EXPECT_EQ(NombreSousServices(FService), 1u);
    EXPECT_EQ(NombreSousServices(FSousService), 0u);
    EXPECT_EQ(NombreSousServices(9999), 0u);

    Curseur().Acceder(FService);
    EXPECT_EQ(NombreProfesseursDuServiceCourant(), 1u);
    EXPECT_TRUE(ProfesseursDuServiceCourant().Contains(FProf));
    EXPECT_FALSE(ServiceCourantAPlusieursProfesseurs());
    TypeService s;
    Services().LireArticle(FService, s);
    s.EstEnCoEnseignement = true;
    Services().Modifier(FService, s);
    EXPECT_EQ(NombreProfesseursDuServiceCourant(), 2u);
    EXPECT_TRUE(ProfesseursDuServiceCourant().Contains(FProf2));
    EXPECT_TRUE(ServiceCourantAPlusieursProfesseurs());
}

TEST_F(KorServiceEssai, MovingToTheAttachedOrGroupServiceKeepsTheCursorOnFailure) {
    Curseur().Acceder(FService);
    EXPECT_FALSE(AllerAuServiceDeRattachement());
    EXPECT_FALSE(AllerAuServiceDuGroupe());
    EXPECT_EQ(Curseur().Numero(), FService);

    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
    const uint32_t groupe = FBase.Xi<TXiGroupe>().Creer(g);
    const uint32_t serviceGroupe = Service(FPhysique, 0, groupe);
    const uint32_t partie = Service(FPhysique, FClasse, groupe);
    TypeService s;
    Services().LireArticle(partie, s);
    s.IdentServicePere = Services().IdentDeNumero(serviceGroupe);
    Services().Modifier(partie, s);
    Curseur().Acceder(partie);
    EXPECT_TRUE(AllerAuServiceDuGroupe());
    EXPECT_EQ(Curseur().Numero(), serviceGroupe);
}

TEST_F(KorServiceEssai, AssessmentsOfTheCurrentService) {
    Curseur().Acceder(FService);
    EXPECT_FALSE(ServiceCourantADesDevoirs());
    EXPECT_TRUE(ServiceCourantSansDevoir());
    Devoir();
    EXPECT_TRUE(ServiceCourantADesDevoirs());
    Curseur().Acceder(FServiceProf2);
    EXPECT_FALSE(ServiceCourantADesDevoirs());
}

} // namespace
