// Rights read from a teacher's profile: the internship rights and their
// limiting flags, the kind of application choosing the group of rights, the
// appreciation right, and the rights an unknown teacher never gets.

#include "model/queries/Requetes_Autorisation.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Service.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace vsm {
namespace {

using essai::Semaines;

class RequetesAutorisation : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesAutorisation() {
        FClasse = Classe("4A");
        FProfEquipe = Professeur("Equipe");
        FProfPrincipal = Professeur("Principal");
        FProfDehors = Professeur("Dehors");
        const uint32_t cours = UnCours();
        Relation(cours, G::Classe, FClasse);
        Relation(cours, G::Professeur, FProfEquipe);
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(FClasse, c);
        c.NumeroProfPrincipal2 = FProfPrincipal;
        FBase.Xi<TXiClasse>().Modifier(FClasse, c);
    }

    // Gives the three teachers one fresh profile changed by AModifier.
    uint32_t Profil(const std::function<void(TypeAutorisationProfesseur&)>& AModifier) {
        auto& t = FBase.Xi<TXiAutorisationProfesseur>();
        TypeAutorisationProfesseur p;
        t.InitialiserArticle(p);
        p.Libelle = QStringLiteral("Essai %1").arg(++FNumeroProfil);
        AModifier(p);
        const uint32_t n = t.Creer(p);
        for (uint32_t prof : {FProfEquipe, FProfPrincipal, FProfDehors})
            Affecter(prof, n);
        return n;
    }
    void Affecter(uint32_t AProfesseur, uint32_t AProfil) {
        TypeProfesseur p;
        FBase.Xi<TXiProfesseur>().LireArticle(AProfesseur, p);
        p.NumeroAutorisation = AProfil;
        FBase.Xi<TXiProfesseur>().Modifier(AProfesseur, p);
    }
    TRequetesAutorisation& R() { return FBase.Requetes<TRequetesAutorisation>(); }

    uint32_t FClasse = 0, FProfEquipe = 0, FProfPrincipal = 0, FProfDehors = 0;
    int FNumeroProfil = 0;
};

TEST_F(RequetesAutorisation, SaisieEtConsultationDesStages) {
    struct Cas {
        const char* Nom;
        bool Droit, LimiterEleves, LimiterClasse;
        bool Equipe, Principal, Dehors;
    } cas[] = {
        {"sans droit", false, false, false, false, false, false},
        {"droit sans limite", true, false, false, true, true, true},
        {"limité aux élèves", true, true, false, true, true, false},
        {"limité à la classe", true, false, true, false, true, false},
        {"les deux limites", true, true, true, true, true, false},
        // A limiting flag never grants the right by itself.
        {"limite sans droit", false, true, true, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Profil([&](TypeAutorisationProfesseur& p) {
            auto& s = p.AutModeEnseignant.AutStage;
            s.SaisieStage = c.Droit;
            s.LimiterSaisieEleves = c.LimiterEleves;
            s.LimiterSaisieClasse = c.LimiterClasse;
            s.ConsulterStage = c.Droit;
            s.LimiterConsultEleves = c.LimiterEleves;
            s.LimiterConsultClasse = c.LimiterClasse;
        });
        EXPECT_EQ(R().ProfAutoriseSaisieStage(FProfEquipe, FClasse), c.Equipe);
        EXPECT_EQ(R().ProfAutoriseSaisieStage(FProfPrincipal, FClasse), c.Principal);
        EXPECT_EQ(R().ProfAutoriseSaisieStage(FProfDehors, FClasse), c.Dehors);
        // Consulting ignores the class limit; the principal teacher is in the team.
        const bool consultation = c.Droit && (!c.LimiterEleves);
        EXPECT_EQ(R().ProfAutoriseConsultationStage(FProfDehors, FClasse), consultation);
        EXPECT_EQ(R().ProfAutoriseConsultationStage(FProfEquipe, FClasse), c.Droit);
        EXPECT_EQ(R().ProfAutoriseConsultationStage(FProfPrincipal, FClasse), c.Droit);
    }
}

TEST_F(RequetesAutorisation, LeGenreDApplicationChoisitLesDroits) {
    Profil([](TypeAutorisationProfesseur& p) {
        p.AutModeEnseignant.AutPunition.PublierPunitions = true;
        p.AutModeEnseignant.AutSanction.PublierSanctions = false;
        p.AutModeEnseignant.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = true;
        p.AutModeEnseignant.AccesServiceAutreProfs = true;
        p.AutModeEnseignant.MasquerAppreciation = false;
        p.AutInternet.AutPunition.PublierPunitions = false;
        p.AutInternet.AutSanction.PublierSanctions = true;
        p.AutInternet.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = false;
        p.AutInternet.AccesServiceAutreProfs = false;
        p.AutInternet.MasquerAppreciation = true;
    });
    const uint32_t p = FProfDehors;
    struct Cas {
        TypeInfoBaseTypeApplication Application;
        bool Punitions, Sanctions, Dossier, Services, Appreciations;
    } cas[] = {
        {IBTA_Client, true, false, true, true, true},
        {IBTA_ServeurHTTP, false, true, false, false, false},
        // Any other kind: the teacher-mode rights, but no publication of punishments or sanctions.
        {IBTA_Monoposte, false, false, true, true, true},
        {IBTA_Vesmarin, false, false, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Application));
        EXPECT_EQ(R().ProfAutorisePublicationPunitions(p, c.Application), c.Punitions);
        EXPECT_EQ(R().ProfAutorisePublicationSanctions(p, c.Application), c.Sanctions);
        EXPECT_EQ(R().ProfAutorisePublicationDossier(p, c.Application), c.Dossier);
        EXPECT_EQ(R().ProfAutorisePublicationDossierFiche(p, c.Application), c.Dossier);
        EXPECT_EQ(R().ProfAccedeServicesAutresProfs(p, c.Application), c.Services);
        EXPECT_EQ(R().ProfVoitAppreciations(p, c.Application), c.Appreciations);
    }
}

TEST_F(RequetesAutorisation, UnProfesseurInconnuNAAucunDroit) {
    // Even a profile that grants everything asked here.
    Profil([](TypeAutorisationProfesseur& p) {
        p.AutModeEnseignant.AutStage.SaisieStage = true;
        p.AutModeEnseignant.AutStage.ConsulterStage = true;
        p.AutModeEnseignant.AccesServiceAutreProfs = true;
        p.AutModeEnseignant.AccesSimulation = true;
        p.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs = true;
        p.AutVesmarin.SaisirNiveauA2 = true;
    });
    for (uint32_t inconnu : {0u, 4242u}) {
        SCOPED_TRACE(inconnu);
        EXPECT_FALSE(R().ProfAutoriseSaisieStage(inconnu, FClasse));
        EXPECT_FALSE(R().ProfAutoriseConsultationStage(inconnu, FClasse));
        EXPECT_FALSE(R().ProfAccedeServicesAutresProfs(inconnu, IBTA_Client));
        EXPECT_FALSE(R().ProfAccedeSimulation(inconnu));
        EXPECT_FALSE(R().ProfAutoriseModifAppAutresProfs(inconnu));
        EXPECT_FALSE(R().ProfAutorisePilierLVE(inconnu));
    }
    EXPECT_TRUE(R().ProfAccedeSimulation(FProfDehors));
    EXPECT_TRUE(R().ProfAutorisePilierLVE(FProfDehors));
}

TEST_F(RequetesAutorisation, SaisieDAppreciation) {
    const uint32_t service = [&] {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = Matieres().GetNumeroMatiereParDefaut();
        s.NumeroClasse = FClasse;
        s.NumeroProfesseur = FProfEquipe;
        return t.Creer(s);
    }();
    for (bool modifAutres : {false, true}) {
        SCOPED_TRACE(modifAutres);
        Profil([&](TypeAutorisationProfesseur& p) { p.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs = modifAutres; });
        EXPECT_TRUE(R().ProfPeutSaisirAppreciation(FProfEquipe, service, FClasse));
        EXPECT_EQ(R().ProfPeutSaisirAppreciation(FProfPrincipal, service, FClasse), modifAutres);
        EXPECT_FALSE(R().ProfPeutSaisirAppreciation(FProfDehors, service, FClasse));
    }
}

TEST_F(RequetesAutorisation, DroitsToujoursRefuses) {
    Profil([](TypeAutorisationProfesseur&) {});
    EXPECT_FALSE(R().ProfAutorisePilier(0, 1));
    EXPECT_FALSE(R().ProfAutorisePilier(FProfDehors, 0));
    EXPECT_FALSE(R().ProfAutorisePilier(FProfDehors, 4242));
    EXPECT_FALSE(R().PersonnelAutorisePilier(1, 1));
    EXPECT_FALSE(R().ProfAccedeToutesAbsences(FProfDehors));
    TypeDomaine d = Semaines(1, 10);
    R().GetDomaineAbsencesAccessibles(FProfDehors, d);
    EXPECT_TRUE(d.EstVide());
}

} // namespace
} // namespace vsm
