// The assessments of teaching services through their links, on the grading
// services' test base made current.

#include "services/grades/KorRelationDevoirService.h"

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorDevoir.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vsm;
using namespace vsm::essai;
namespace UCN = vsm::UtilitairesCalculNote;

namespace {

struct TVisite {
    std::vector<uint32_t> Devoirs;
};

bool Noter(TBaseXiAmb* ABase, void* AData) {
    static_cast<TVisite*>(AData)->Devoirs.push_back(ABase->Xi<TXiDevoir>().GestionCourant()->Numero());
    return false;
}

class KorRelationDevoirServiceEssai : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        SauverPeriodeNotationCalcul();
        SetChoixNotationCourant(TypeChoixNotation::TousLesDevoirs);
        CalculerPeriodeNotationCalcul(PeriodeNotationCalcul());

        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
        FGroupe = FBase.Xi<TXiGroupe>().Creer(g);
        FServiceGroupe = Service(FMatiere, 0, FGroupe);
        FPartie = Partie(FServiceGroupe, FClasse);
        FPartieAutreClasse = Partie(FServiceGroupe, FAutreClasse);
        FProf2 = FArticles.Professeur(QStringLiteral("Leroy"));
    }
    void TearDown() override {
        RestaurerPeriodeNotationCalcul();
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    TXiService& Services() { return FBase.Xi<TXiService>(); }

    // The share of a group service in a class.
    uint32_t Partie(uint32_t AServiceGroupe, uint32_t AClasse) {
        TypeService pere;
        Services().LireArticle(AServiceGroupe, pere);
        const uint32_t n = Service(pere.NumeroMatiere, AClasse, pere.NumeroGroupe);
        TypeService s;
        Services().LireArticle(n, s);
        s.IdentServicePere = pere.Ident;
        Services().Modifier(n, s);
        return n;
    }
    uint32_t SousService(uint32_t APere, uint32_t AProf) {
        TypeSousMatiere sm;
        FBase.Xi<TXiSousMatiere>().InitialiserArticle(sm);
        sm.NumeroMatiereMere = FMatiere;
        sm.Libelle = QStringLiteral("Algèbre");
        const uint32_t sousMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
        TypeService pere;
        Services().LireArticle(APere, pere);
        TypeService s;
        Services().InitialiserArticle(s);
        s.GenreService = GS_SousMatiere;
        s.NumeroMatiere = sousMatiere;
        s.NumeroClasse = pere.NumeroClasse;
        s.NumeroGroupe = pere.NumeroGroupe;
        s.NumeroProfesseur = AProf;
        s.IdentServicePere = pere.Ident;
        return Services().Creer(s);
    }
    // An assessment linked to each service with the periods given.
    uint32_t DevoirLie(std::initializer_list<std::tuple<uint32_t, uint32_t, uint32_t>> ALiens,
                       TDateTime ADate = J(10, 6)) {
        const uint32_t d = Devoir();
        for (uint32_t l : LiensDe(d))
            Liens().Supprimer(l);
        TypeDevoir devoir = LireDevoir(d);
        devoir.DateDevoir = ADate;
        Devoirs().Modifier(d, devoir);
        for (const auto& [service, principale, secondaire] : ALiens) {
            TypeRelationDevoirService r;
            Liens().InitialiserArticle(r);
            r.NumeroDevoir = d;
            r.NumeroService = service;
            r.NumeroPeriodeNotationPrincipale = principale;
            r.NumeroPeriodeNotationSecondaire = secondaire;
            Liens().Creer(r);
        }
        return d;
    }
    void Actif(uint32_t AService, uint32_t APeriode, bool AActif = true) {
        TypeRelationPeriodeNotationService s;
        FBase.Xi<TXiRelationPeriodeNotationService>().InitialiserArticle(s);
        s.NumeroPeriodeNotation = APeriode;
        s.NumeroService = AService;
        s.PeriodeActive = AActif;
        FBase.Xi<TXiRelationPeriodeNotationService>().Creer(s);
    }
    // Grades of the class closed in the period.
    void Cloturer(uint32_t AClasse, uint32_t APeriode) {
        TypeEnteteCP e;
        FBase.Xi<TXiEntete>().InitialiserArticle(e);
        e.Libelle = QStringLiteral("En-tête des bulletins");
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        b.Nom = QStringLiteral("B");
        b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        r.NoteCloturee = true;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
    }
    void SurService(uint32_t AService) { Services().GestionCourant()->Acceder(AService); }
    void SurEleve(uint32_t AEleve) { FBase.Xi<TXiEleve>().GestionCourant()->Acceder(AEleve); }
    uint32_t ServiceCourant() { return Services().GestionCourant()->Numero(); }
    uint32_t DevoirCourant() { return Devoirs().GestionCourant()->Numero(); }

    std::vector<uint32_t> Parcours(uint32_t AService, bool AAvecDoublons, const TypeEnsembleCardinal& AFiltre = {},
                                   bool AAvecSousServices = false, bool ASansPeriodeCloturee = false) {
        SurService(AService);
        TVisite v;
        EXPECT_FALSE(ParcourirDevoirsDuService(Noter, &v, AAvecSousServices, AFiltre, false, ASansPeriodeCloturee,
                                               AAvecDoublons, false));
        return v.Devoirs;
    }

    uint32_t FBaseAvant = 0, FGroupe = 0, FServiceGroupe = 0, FPartie = 0, FPartieAutreClasse = 0, FProf2 = 0;
};

TEST_F(KorRelationDevoirServiceEssai, AGroupServiceWalksItsPartsAndMeetsASharedAssessmentOnce) {
    const uint32_t partage = DevoirLie({{FPartie, FT1, 0}, {FPartieAutreClasse, FT1, 0}});
    const uint32_t seul = DevoirLie({{FPartieAutreClasse, FT1, 0}});
    const TypeEnsembleCardinal sansFiltre;

    EXPECT_EQ(Parcours(FServiceGroupe, false), std::vector<uint32_t>({partage, seul}));
    EXPECT_EQ(Parcours(FServiceGroupe, true), std::vector<uint32_t>({partage, partage, seul}));
    SurService(FServiceGroupe);
    EXPECT_EQ(NombreDevoirs(sansFiltre, false, false, false), 2u);
    EXPECT_EQ(ServiceCourant(), FServiceGroupe);
    EXPECT_TRUE(ServiceADesDevoirs());
    SurService(FService);
    EXPECT_FALSE(ServiceADesDevoirs());
}

TEST_F(KorRelationDevoirServiceEssai, TeacherFilterFollowsCoTeachersAndParents) {
    const uint32_t sous = SousService(FService, FProf2);
    const uint32_t propre = DevoirLie({{FService, FT1, 0}});
    const uint32_t duSous = DevoirLie({{sous, FT1, 0}});
    const uint32_t inconnu = FArticles.Professeur(QStringLiteral("Inconnu"));
    struct Cas {
        TypeEnsembleCardinal Filtre;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {{}, {propre, duSous}},
        {{FProf}, {propre, duSous}},
        // The co-teacher of the subject service opens it and, on the
        // sub-service, his own.
        {{FProf2}, {propre, duSous}},
        {{inconnu}, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Parcours(FService, false, c.Filtre, true), c.Attendu) << c.Filtre.Count();
    // Without sub-services only the service's own.
    EXPECT_EQ(Parcours(FService, false), std::vector<uint32_t>({propre}));
}

TEST_F(KorRelationDevoirServiceEssai, ClosedPeriodsAreLeftOutOnRequest) {
    const uint32_t t1 = DevoirLie({{FService, FT1, 0}});
    const uint32_t t2 = DevoirLie({{FService, FT2, 0}});
    const uint32_t t2SecondaireT1 = DevoirLie({{FService, FT2, FT1}});
    Cloturer(FClasse, FT1);
    EXPECT_EQ(Parcours(FService, false, {}, false, true), std::vector<uint32_t>({t2}));
    EXPECT_EQ(Parcours(FService, false), std::vector<uint32_t>({t1, t2, t2SecondaireT1}));
    SurService(FService);
    EXPECT_EQ(NombreDevoirs({}, true, false, false), 1u);
    EXPECT_EQ(NombreDevoirs({}, false, false, false), 3u);
}

TEST_F(KorRelationDevoirServiceEssai, NestedWalksShareTheVisitedSetAndAnExceptionResetsIt) {
    const uint32_t a = DevoirLie({{FPartie, FT1, 0}});
    const uint32_t b = DevoirLie({{FPartie, FT1, 0}});
    struct TImbrique {
        std::vector<uint32_t> Internes;
        bool Fait = false;
    } imbrique;
    SurService(FPartie);
    Devoirs().GestionCourant()->Acceder(b);
    ParcourirDevoirsDuService(
        [](TBaseXiAmb* ABase, void* AData) {
            auto* i = static_cast<TImbrique*>(AData);
            if (!i->Fait) {
                i->Fait = true;
                TVisite v;
                ParcourirDevoirsDuService(Noter, &v, false, {}, false, false, false, false);
                i->Internes = v.Devoirs;
            }
            (void)ABase;
            return false;
        },
        &imbrique, false, {}, false, false, false, false);
    // The inner walk only meets what the outer one has not met yet.
    EXPECT_EQ(imbrique.Internes, std::vector<uint32_t>({b}));
    EXPECT_EQ(DevoirCourant(), b);

    EXPECT_THROW(ParcourirDevoirsDuService([](TBaseXiAmb*, void*) -> bool { throw std::runtime_error("x"); }, nullptr,
                                           false, {}, false, false, false, false),
                 std::runtime_error);
    EXPECT_EQ(ServiceCourant(), FPartie);
    EXPECT_EQ(DevoirCourant(), b);
    EXPECT_EQ(Parcours(FPartie, false), std::vector<uint32_t>({a, b}));
}

TEST_F(KorRelationDevoirServiceEssai, StudentCountsByGradeCode) {
    const uint32_t eleve = FEleves[0];
    const std::vector<uint16_t> codes{N(12),           N(8, 50),          UCN::NoteAbsent,
                                      UCN::NoteAbsent, UCN::NoteDispense, UCN::NoteNonNote,
                                      UCN::NoteInapte, UCN::NoteNonRendu};
    for (uint16_t code : codes)
        Note(DevoirLie({{FService, FT1, 0}}), eleve, code, false);
    DevoirLie({{FService, FT1, 0}}); // not graded for him
    SurService(FService);
    SurEleve(eleve);
    struct Cas {
        const char* Nom;
        uint32_t (*Compte)(bool, bool);
        uint32_t Attendu;
    } cas[] = {
        {"notes", NombreDevoirsNotesDeLEleve, 8},        {"avec note", NombreDevoirsAvecNoteDeLEleve, 2},
        {"absent", NombreDevoirsAbsentDeLEleve, 2},      {"dispensé", NombreDevoirsDispenseDeLEleve, 1},
        {"non noté", NombreDevoirsNonNoteDeLEleve, 1},   {"inapte", NombreDevoirsInapteDeLEleve, 1},
        {"non rendu", NombreDevoirsNonRenduDeLEleve, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Compte(false, false), c.Attendu) << c.Nom;
    EXPECT_EQ(NombreDevoirsDeLEleveDansLaClasse(FClasse, {}, false, false), 8u);
    EXPECT_EQ(NombreDevoirsDeLEleveDansLaClasse(FAutreClasse, {}, false, false), 0u);
    EXPECT_EQ(NombreDevoirsConcernantLEleve({}, false), 9u);
    SurEleve(FEleveAutreClasse);
    EXPECT_EQ(NombreDevoirsConcernantLEleve({}, false), 0u);
    EXPECT_EQ(NombreDevoirsDansLaPeriode({}, false, false), 9u);
}

TEST_F(KorRelationDevoirServiceEssai, PeriodsOfTheLinks) {
    const uint32_t d = DevoirLie({{FService, FT1, 0}, {FServiceAutreClasse, FT2, FT1}});
    EXPECT_TRUE(ServiceADesDevoirsDansPeriode(FT1, FService));
    EXPECT_FALSE(ServiceADesDevoirsDansPeriode(FT2, FService));
    EXPECT_TRUE(ServiceADesDevoirsDansPeriode(FT1, FServiceAutreClasse)); // as secondary period
    EXPECT_FALSE(ServiceADesDevoirsDansPeriode(FT1, FServiceGroupe));
    EXPECT_EQ(ServiceCourant(), FServiceGroupe);

    // A secondary period 0 never blocks; every linked period must be graded
    // (a part service is graded as its group service).
    EXPECT_FALSE(ServiceNoteDansLesPeriodesDuDevoirNumero(d, FPartie));
    Actif(FServiceGroupe, FT1);
    EXPECT_FALSE(ServiceNoteDansLesPeriodesDuDevoirNumero(d, FPartie));
    Actif(FServiceGroupe, FT2);
    EXPECT_TRUE(ServiceNoteDansLesPeriodesDuDevoirNumero(d, FPartie));
    const uint32_t sansLien = DevoirLie({});
    EXPECT_FALSE(ServiceNoteDansLesPeriodesDuDevoirNumero(sansLien, FPartie));
    Devoirs().GestionCourant()->Acceder(d);
    SurService(FPartie);
    EXPECT_TRUE(ServiceNoteDansLesPeriodesDuDevoir());

    // The period callbacks read the link the walk reached the assessment by.
    DevoirLie({{FServiceAutreClasse, FT2, 0}});
    TypeEnsembleCardinal toutes, principales, secondaires;
    const struct {
        TRappelParcoursBase Rappel;
        TypeEnsembleCardinal* Ensemble;
    } rappels[] = {{AjouterPeriodesRelation, &toutes},
                   {AjouterPeriodePrincipaleRelation, &principales},
                   {AjouterPeriodeSecondaireRelation, &secondaires}};
    for (const auto& r : rappels) {
        SurService(FServiceAutreClasse);
        ParcourirDevoirsDuService(r.Rappel, r.Ensemble, false, {}, false, false, false, false);
    }
    EXPECT_TRUE(toutes.IsEqual({0, FT1, FT2}));
    EXPECT_TRUE(principales.IsEqual({FT2}));
    EXPECT_TRUE(secondaires.IsEqual({FT1}));
}

TEST_F(KorRelationDevoirServiceEssai, Lookups) {
    const uint32_t d = DevoirLie({{FService, FT2, 0}, {FPartieAutreClasse, FT1, 0}});
    EXPECT_TRUE(ChercherRelationDevoirService(d, FService));
    EXPECT_EQ(Liens().GestionCourant()->Numero(), Liens().ChercherParDevoirEtService(d, FService));
    EXPECT_FALSE(ChercherRelationDevoirService(d, FServiceAutreClasse));
    EXPECT_EQ(PeriodePrincipaleDuDevoirPourService(d, FService), FT2);
    EXPECT_EQ(PeriodePrincipaleDuDevoirPourService(d, FServiceAutreClasse), 0u);

    Devoirs().GestionCourant()->Acceder(d);
    EXPECT_TRUE(ChercherRelationDuDevoirPourClasse(FAutreClasse));
    EXPECT_EQ(Liens().GestionCourant()->Numero(), Liens().ChercherParDevoirEtService(d, FPartieAutreClasse));
    EXPECT_FALSE(ChercherRelationDuDevoirPourClasse(FClasse + FAutreClasse + 100));
}

TEST_F(KorRelationDevoirServiceEssai, ChangeOfService) {
    const uint32_t cible = Service(Matiere("Physique", FMetaMatiere), FClasse, 0);
    const uint32_t d = Devoir();
    // Not graded in the first trimester: nothing moves.
    ChangerServiceDuDevoir(d, cible);
    EXPECT_EQ(LireDevoir(d).NumeroService, FService);

    Actif(cible, FT1);
    TypeDevoir verrouille = LireDevoir(d);
    verrouille.Verrouille = true;
    Devoirs().Modifier(d, verrouille);
    ChangerServiceDuDevoir(d, cible);
    EXPECT_EQ(LireDevoir(d).NumeroService, FService);
    EXPECT_NE(Liens().ChercherParDevoirEtService(d, FService), 0u);

    verrouille.Verrouille = false;
    Devoirs().Modifier(d, verrouille);
    DevoirsSelectionnes().Add(d);
    ChangerServiceDesDevoirsSelectionnes(cible);
    DevoirsSelectionnes() = TypeEnsembleCardinal();
    EXPECT_EQ(LireDevoir(d).NumeroService, cible);
    EXPECT_EQ(Liens().ChercherParDevoirEtService(d, FService), 0u);
    EXPECT_NE(Liens().ChercherParDevoirEtService(d, cible), 0u);
}

TEST_F(KorRelationDevoirServiceEssai, MovingToAGroupServiceGoesToThePartOfTheSameClass) {
    Actif(FServiceGroupe, FT1);
    const uint32_t d = Devoir();
    ChangerServiceDuDevoir(d, FServiceGroupe);
    EXPECT_EQ(LireDevoir(d).NumeroService, FServiceGroupe);
    EXPECT_NE(Liens().ChercherParDevoirEtService(d, FPartie), 0u);
    EXPECT_EQ(Liens().ChercherParDevoirEtService(d, FService), 0u);
}

} // namespace
