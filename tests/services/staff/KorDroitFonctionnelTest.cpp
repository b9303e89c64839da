// The connected teacher, its roles and the three stores of rights.

#include "model/settings/ParametresMonoposte.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "platform/rtl/DateTime.h"
#include "tests/services/staff/BaseDroits.h"

namespace vsm {
namespace {

namespace K = KorDroitFonctionnel;
using essai::TBaseDroits;

TEST(DroitsUtilisateur, DefaultSetsOfEachLevel) {
    struct Cas {
        TypeGenreAutorisation Genre;
        std::vector<std::pair<uint32_t, uint32_t>> Plages;
    };
    const Cas cas[] = {{GA_Admin, {{1, 255}}},
                       {GA_Modif, {{1, 117}, {140, 178}}},
                       {GA_ModifRestreinte, {{140, 178}, {220, 237}}},
                       {GA_Consult, {{140, 178}, {220, 237}}}};
    for (const Cas& c : cas) {
        const TypeEnsembleDroits ensemble = EnsembleDroitsParDefaut(c.Genre);
        for (uint32_t n = 0; n < 256; ++n) {
            bool attendu = false;
            for (auto [de, a] : c.Plages)
                attendu = attendu || (n >= de && n <= a);
            EXPECT_EQ(ensemble.Contient(uint8_t(n)), attendu) << "genre " << int(c.Genre) << " droit " << n;
        }
    }
}

TEST(DroitsUtilisateur, WeekCountsTravelInTheirMembers) {
    TypeEnsembleDroits ensemble;
    ensemble.Inclure(17);
    ensemble.Inclure(223); // 1 week before
    ensemble.Inclure(225); // + 4
    ensemble.Inclure(230); // 2 weeks after
    const TypeDroitsUtilisateur droits = DroitsDepuisEnsemble(ensemble);
    EXPECT_TRUE(droits.Droit(17));
    EXPECT_FALSE(droits.Droit(18));
    EXPECT_FALSE(droits.Droit(300));
    EXPECT_EQ(droits.NombreSemainesAvant, 5u);
    EXPECT_EQ(droits.NombreSemainesApres, 2u);
    EXPECT_EQ(EnsembleDepuisDroits(droits), ensemble);

    TypeDroitsUtilisateur change = droits;
    change.NombreSemainesAvant = 0;
    EXPECT_FALSE(EnsembleDepuisDroits(change).Contient(223));
    EXPECT_FALSE(EnsembleDepuisDroits(change).Contient(225));
}

// --- Roles

TEST_F(TBaseDroits, RolesWithoutABaseFollowTeacherOne) {
    FListe->Chargee = false;
    struct Cas {
        uint32_t Prof;
        bool Admin, Ordinaire, NiNi;
    };
    for (const Cas& c : {Cas{0, false, false, true}, Cas{1, true, false, true}, Cas{2, false, true, false}}) {
        K::AffecterProfesseurConnecte(c.Prof);
        EXPECT_EQ(K::EstAdministrateur(), c.Admin) << c.Prof;
        EXPECT_EQ(K::AutoriseAdministration(), c.Admin) << c.Prof;
        EXPECT_EQ(K::EstProfesseurOrdinaire(), c.Ordinaire) << c.Prof;
        EXPECT_EQ(K::NiProfesseurNiPersonnel(), c.NiNi) << c.Prof;
        EXPECT_EQ(K::AucunUtilisateurConnecte(), c.Prof == 0) << c.Prof;
        EXPECT_FALSE(K::PersonnelEstConnecte());
        EXPECT_FALSE(K::EstAdministrateurEtablissement());
    }
}

TEST_F(TBaseDroits, RolesWithTheBaseFollowItsDefaultTeacher) {
    struct Cas {
        uint32_t Prof;
        bool Admin, Ordinaire;
    };
    for (const Cas& c : {Cas{0, false, false}, Cas{FProfParDefaut, true, false}, Cas{FProf, false, true}}) {
        K::AffecterProfesseurConnecte(c.Prof);
        EXPECT_EQ(K::EstAdministrateur(), c.Admin) << c.Prof;
        EXPECT_EQ(K::EstProfesseurOrdinaire(), c.Ordinaire) << c.Prof;
        EXPECT_EQ(K::NiProfesseurNiPersonnel(), !c.Ordinaire) << c.Prof;
    }
}

TEST_F(TBaseDroits, UserKindNeverNamesAStaffMember) {
    uint32_t numero = 99;
    uint8_t genre = 99;
    EXPECT_TRUE(K::UtilisateurConnecte(numero, genre));
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(genre, 0);
    K::AffecterProfesseurConnecte(FProf);
    EXPECT_TRUE(K::UtilisateurConnecte(numero, genre));
    EXPECT_EQ(numero, FProf);
    EXPECT_EQ(genre, 3);
    EXPECT_EQ(K::PersonnelConnecte(), 0u);
    EXPECT_EQ(K::IdentPersonnelConnecte(), 0u);
}

TEST_F(TBaseDroits, ChangingTheTeacherSwitchesTheGraphOptionAndClearsTheMainTeacherFlag) {
    ProfPrincipal(FClasse, FProf);
    K::AffecterEstProfesseurPrincipal(true);
    K::ChangerProfesseurConnecte(FProf);
    EXPECT_EQ(K::ProfesseurConnecte(), FProf);
    EXPECT_FALSE(K::OptionMoyenneNiveauGraphe());
    EXPECT_FALSE(K::EstProfesseurPrincipal());
    K::ChangerProfesseurConnecte(0);
    EXPECT_TRUE(K::OptionMoyenneNiveauGraphe());
    EXPECT_FALSE(K::ProfesseurEstConnecte());
}

TEST_F(TBaseDroits, MainTeacherFlagComesFromTheClasses) {
    K::AffecterProfesseurConnecte(FProf);
    K::ActualiserEstProfesseurPrincipal(true, 0);
    EXPECT_FALSE(K::EstProfesseurPrincipal());
    TypeClasse c;
    FBase.Xi<TXiClasse>().LireArticle(FClasse, c);
    c.NumeroProfPrincipal2 = FProf;
    FBase.Xi<TXiClasse>().Modifier(FClasse, c);
    K::ActualiserEstProfesseurPrincipal(true, 0);
    EXPECT_TRUE(K::EstProfesseurPrincipal());
    K::ActualiserEstProfesseurPrincipal(false, FProfNonDesigne);
    EXPECT_FALSE(K::EstProfesseurPrincipal());
    K::ActualiserEstProfesseurPrincipal(false, FProf);
    EXPECT_TRUE(K::EstProfesseurPrincipal());
    K::ActualiserEstProfesseurPrincipal(false, 0);
    EXPECT_FALSE(K::EstProfesseurPrincipal());
}

// --- The connected user's rights

TEST_F(TBaseDroits, UserRightsByLogin) {
    TypeEnsembleDroits cpe;
    cpe.Inclure(24);
    cpe.Inclure(220);
    BaseUtilisateurs().Utilisateur(QStringLiteral("martin"), QStringLiteral("CPE"), GA_ModifRestreinte, cpe);
    struct Cas {
        const char* Login; // null: no connected-user manager
        TypeGenreAutorisation Genre;
        bool U17, U24, U220;
        bool CPE;
    };
    const Cas cas[] = {
        {nullptr, GA_Modif, true, true, false, false},          // nobody: the modification defaults
        {"", GA_Modif, true, true, false, false},               // empty login: likewise
        {"martin", GA_ModifRestreinte, false, true, true, true}, // the group's own rights
        {"inconnu", GA_Consult, false, false, true, false},     // unknown login: consultation defaults
    };
    for (const Cas& c : cas) {
        if (c.Login)
            Connecter(QString::fromUtf8(c.Login));
        TypeDroitsUtilisateur droits;
        K::DroitsUtilisateurConnecte(droits);
        const char* nom = c.Login ? c.Login : "(aucun)";
        EXPECT_EQ(K::GenreAutorisationUtilisateurConnecte(), c.Genre) << nom;
        EXPECT_EQ(droits.Droit(17), c.U17) << nom;
        EXPECT_EQ(droits.Droit(24), c.U24) << nom;
        EXPECT_EQ(droits.Droit(220), c.U220) << nom;
        EXPECT_EQ(K::EstUtilisateurCPE(), c.CPE) << nom;
        EXPECT_FALSE(K::EstUtilisateurInfirmier()) << nom;
    }
    // A connected teacher is never a users-base user.
    Connecter(QStringLiteral("martin"));
    K::AffecterProfesseurConnecte(FProf);
    EXPECT_FALSE(K::EstUtilisateurCPE());
}

TEST_F(TBaseDroits, ModificationDefaultsOfTheEmptyLogin) {
    TypeDroitsUtilisateur droits;
    K::DroitsUtilisateurConnecte(droits);
    for (uint32_t n = 0; n < 256; ++n)
        EXPECT_EQ(droits.Droit(n), (n >= 1 && n <= 117) || (n >= 140 && n <= 178)) << n;
}

// --- Access mode

TEST_F(TBaseDroits, AccessFlagsFollowTheCurrentModeAndNeedALoadedBase) {
    for (uint32_t k = 0; k < 24; ++k) {
        if (k != 2 && k != 8) { // the branded view and the current-week restriction
            EXPECT_TRUE(K::DroitModeAcces(k)) << k;
        }
    }
    EXPECT_FALSE(K::DroitModeAcces(24));
    TypeDroitsModeConsultation d = FBase.ParametresMonoposte().DroitsCourants();
    d.AccesBulletinsAppreciations = false;
    FBase.ParametresMonoposte().SetDroitsCourants(d);
    EXPECT_FALSE(K::DroitModeAcces(3));
    FListe->Chargee = false;
    EXPECT_FALSE(K::DroitModeAcces(0));
    EXPECT_FALSE(K::BaseChargee());
}

// --- Profile readers

TEST_F(TBaseDroits, ProfileReadersReadTheTeachersProfile) {
    DonnerProfil(FProf, [](TypeAutorisationProfesseur& p) {
        p.AutVesmarin.SaisieNotes = false;
        p.AutVesmarin.CreationSousService = true;
        p.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs = false;
        p.AutVesmarin.AutProfPrincipal.ImpressionBulletin = true;
        p.AutModeEnseignant.SaisieNotes = true;
        p.AutModeEnseignant.AccesServiceAutreProfs = false;
        p.AutInternet.AccesServiceAutreProfs = true;
        p.AutInternet.MasquerAppreciation = true;
        p.AutModeEnseignant.MasquerAppreciation = false;
        p.AutModeEnseignant.AutPunition.CreerMotif = false;
    });
    EXPECT_FALSE(K::ProfesseurAutoriseSaisieNotes(FProf, 1));
    EXPECT_TRUE(K::ProfesseurAutoriseSaisieNotes(FProf, 2));
    EXPECT_FALSE(K::ProfesseurAutoriseSaisieNotes(FProf, 7));
    EXPECT_TRUE(K::ProfesseurAutoriseCreationSousService(FProf));
    EXPECT_FALSE(K::ProfesseurAutoriseModifAppAutresProfs(FProf));
    EXPECT_TRUE(K::ProfesseurAccedeServicesAutresProfs(FProf, true));
    EXPECT_FALSE(K::ProfesseurAccedeServicesAutresProfs(FProf, false));
    EXPECT_FALSE(K::ProfesseurVoitAppreciations(FProf, true));
    EXPECT_TRUE(K::ProfesseurVoitAppreciations(FProf, false));
    EXPECT_FALSE(K::ProfesseurAutoriseCreerMotifPunition(FProf));
    // Teacher 0: false, except the three readers that answer true.
    EXPECT_FALSE(K::ProfesseurAutoriseCreationSousService(0));
    EXPECT_TRUE(K::ProfesseurAutoriseCreerMotifPunition(0));
    EXPECT_TRUE(K::ProfesseurSaisieAbsencesNonLimitee(0));
    EXPECT_TRUE(K::ProfesseurAutoriseSaisieAbsenceOuverte(0));
    // Printing report cards needs the main-teacher flag as well.
    EXPECT_FALSE(K::ProfesseurAutoriseImpressionBulletin(FProf));
    K::AffecterEstProfesseurPrincipal(true);
    EXPECT_TRUE(K::ProfesseurAutoriseImpressionBulletin(FProf));
    // No loaded base: nothing is read.
    FListe->Chargee = false;
    EXPECT_FALSE(K::ProfesseurAutoriseSaisieNotes(FProf, 2));
}

TEST_F(TBaseDroits, ConnectedTeacherGradeEntry) {
    DonnerProfil(FProf, [](TypeAutorisationProfesseur& p) { p.AutVesmarin.SaisieNotes = false; });
    EXPECT_TRUE(K::AutoriseSaisieNotesVesmarin()); // nobody connected
    K::AffecterProfesseurConnecte(1);
    EXPECT_TRUE(K::AutoriseSaisieNotesVesmarin());
    K::AffecterProfesseurConnecte(FProf);
    EXPECT_FALSE(K::AutoriseSaisieNotesVesmarin());
    EXPECT_FALSE(K::ProfesseurAutoriseSaisieNotesVesmarin(FProf));
}

TEST_F(TBaseDroits, ATeacherWithoutAReadableProfileGetsTheEmptyRecord) {
    TypeAutorisationProfesseur vide;
    FBase.Xi<TXiAutorisationProfesseur>().InitialiserArticle(vide);
    TypeProfesseur prof;
    FBase.Xi<TXiProfesseur>().LireArticle(FProf, prof);
    // A damaged base: the profile number names no profile (the checked write refuses it).
    prof.NumeroAutorisation = 999;
    ASSERT_TRUE(FBase.Xi<TXiProfesseur>().ModifierArticle(FProf, &prof));
    EXPECT_EQ(K::ProfesseurAccedeHistorique(FProf), bool(vide.AutVesmarin.AccesHistorique));
    EXPECT_EQ(K::ProfesseurAutoriseImportVesmarin(FProf), bool(vide.AutModeEnseignant.ImportVesmarin));
}

TEST_F(TBaseDroits, ReadersLeaveTheCursorsWhereTheyWere) {
    const uint32_t profil = DonnerProfil(FProf, [](TypeAutorisationProfesseur& p) { p.AutVesmarin.AccesHistorique = true; });
    TGestionCourant_* profs = FBase.Xi<TXiProfesseur>().GestionCourant();
    TGestionCourant_* profils = FBase.Xi<TXiAutorisationProfesseur>().GestionCourant();
    profs->Acceder(FProfNonDesigne);
    profils->Acceder(0);
    EXPECT_TRUE(K::ProfesseurAccedeHistorique(FProf));
    EXPECT_TRUE(K::ProfesseurAccedeSaisieDesNotes(FProf));
    EXPECT_FALSE(K::ProfesseurAccedeToutBulletin(FProf));
    EXPECT_EQ(profs->Numero(), FProfNonDesigne);
    EXPECT_EQ(profils->Numero(), 0u);
    QString libelle;
    K::LibelleProfilCourant(libelle);
    EXPECT_TRUE(libelle.isEmpty());
    profils->Acceder(profil);
    K::LibelleProfilCourant(libelle);
    EXPECT_EQ(libelle, QStringLiteral("Essai 1"));
    K::LibelleProfil(profil + 100, libelle);
    EXPECT_TRUE(libelle.isEmpty());
}

TEST_F(TBaseDroits, OrientationOfAStudentNeedsTheMainTeacherOfItsClassToday) {
    DonnerProfil(FProf, [](TypeAutorisationProfesseur& p) { p.AutVesmarin.AutProfPrincipal.SaisieOrientation = true; });
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeRelationRessourceEleve r;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = FClasse;
    r.NumeroEleve = eleve;
    r.DateDebut = Date() - 30;
    r.DateFin = Date() + 30;
    FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    const uint32_t ident = FBase.Xi<TXiEleve>().IdentDeNumero(eleve);
    EXPECT_FALSE(K::ProfesseurAutoriseSaisieOrientationEleve(FProf, ident));
    ProfPrincipal(FClasse, FProf);
    EXPECT_TRUE(K::ProfesseurAutoriseSaisieOrientationEleve(FProf, ident));
    EXPECT_FALSE(K::ProfesseurAutoriseSaisieOrientationEleve(FProf, ident + 1000));
}

} // namespace
} // namespace vsm
