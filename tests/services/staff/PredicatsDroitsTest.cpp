// The predicates screens ask, in ordinary use (the default teacher of the
// grades file, no login) and for an ordinary connected teacher.

#include "model/settings/ParametresMonoposte.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "tests/services/staff/BaseDroits.h"

namespace vsm {
namespace {

namespace K = KorDroitFonctionnel;
using essai::TBaseDroits;

class Predicats : public TBaseDroits {
protected:
    // A service of the class taught by AProf; a subject service unless told.
    uint32_t Service(uint32_t AProf, bool AMatiere = true, bool AParSousService = false) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = AMatiere ? GS_Matiere : GS_SousMatiere;
        s.NumeroMatiere = AMatiere ? Matieres().GetNumeroMatiereParDefaut() : SousMatiere();
        s.NumeroClasse = FClasse;
        s.NumeroProfesseur = AProf;
        s.AppreciationParSousService = AParSousService;
        const uint32_t n = t.Creer(s);
        t.LireArticle(n, s);
        s.IdentServicePere = s.Ident;
        t.Modifier(n, s);
        return n;
    }
    // A sub-subject of the default subject.
    uint32_t SousMatiere() {
        if (!FSousMatiere) {
            TypeSousMatiere m;
            m.NumeroMatiereMere = Matieres().GetNumeroMatiereParDefaut();
            m.Libelle = QStringLiteral("Oral");
            FSousMatiere = FBase.Xi<TXiSousMatiere>().Creer(m);
        }
        return FSousMatiere;
    }
    uint32_t FSousMatiere = 0;
    void Courants(uint32_t AService, uint32_t AClasse) {
        FBase.Xi<TXiService>().GestionCourant()->Acceder(AService);
        FBase.Xi<TXiClasse>().GestionCourant()->Acceder(AClasse);
    }
};

TEST_F(Predicats, OrdinaryUseFollowsTheUserRights) {
    K::ChangerProfesseurConnecte(FProfParDefaut);
    ASSERT_TRUE(K::NiProfesseurNiPersonnel());
    Courants(Service(FProf), FClasse);
    struct Cas {
        const char* Nom;
        bool (*Predicat)();
        bool Attendu;
    };
    const Cas cas[] = {
        {"AutoriseSaisieNotes (U 17)", K::AutoriseSaisieNotes, true},
        {"AutoriseAppreciationGenerale (U 18)", K::AutoriseAppreciationGenerale, true},
        {"AutoriseAppreciationServiceCourant (U 19)", K::AutoriseAppreciationServiceCourant, true},
        {"AutoriseAppreciationAnnuelleService (U 20)", K::AutoriseAppreciationAnnuelleService, true},
        {"AutoriseResultatsEtablissement (U 220)", K::AutoriseResultatsEtablissement, false},
        {"AutoriseSaisieParGroupe", K::AutoriseSaisieParGroupe, false},
        {"AutoriseSaisieParClasse", K::AutoriseSaisieParClasse, true},
        {"AutoriseSaisieAppreciationsBulletin (flag 3, U 155)", K::AutoriseSaisieAppreciationsBulletin, true},
        {"AutoriseImpressionBulletin (flags 5, 6, U 156)", K::AutoriseImpressionBulletin, true},
        {"AutoriseReleveDeNotes", K::AutoriseReleveDeNotes, false},
        {"AutoriseModificationIdentiteEleve", K::AutoriseModificationIdentiteEleve, true},
        {"AutoriseResultatsProfesseur (teacher connected)", K::AutoriseResultatsProfesseur, false},
        {"AutoriseResultatsGroupe", K::AutoriseResultatsGroupe, true},
        {"AutoriseMaquetteReleve", K::AutoriseMaquetteReleve, true},
        {"AutoriseBulletinServiceProfesseur", K::AutoriseBulletinServiceProfesseur, false},
        {"AutoriseImportASCII", K::AutoriseImportASCII, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Predicat(), c.Attendu) << c.Nom;

    // The consultation access mode takes the report-card appreciations away.
    TypeDroitsModeConsultation d = FBase.ParametresMonoposte().DroitsCourants();
    d.AccesBulletinsAppreciations = false;
    FBase.ParametresMonoposte().SetDroitsCourants(d);
    EXPECT_FALSE(K::AutoriseSaisieAppreciationsBulletin());
}

TEST_F(Predicats, AUsersGroupDecidesForTheUser) {
    TypeEnsembleDroits droits;
    droits.Inclure(220);
    droits.Inclure(152);
    BaseUtilisateurs().Utilisateur(QStringLiteral("conseil"), QStringLiteral("Conseil de classe"), GA_Consult, droits);
    Connecter(QStringLiteral("conseil"));
    EXPECT_TRUE(K::EstUtilisateurConseilDeClasse());
    EXPECT_TRUE(K::AutoriseResultatsEtablissement());
    EXPECT_TRUE(K::AutoriseResultats());
    EXPECT_TRUE(K::AutoriseResultatsProfesseur()); // U 220 makes up for the consultation level
    EXPECT_FALSE(K::AutoriseSaisieNotes());
}

TEST_F(Predicats, GradesReportOnlyForAnOrdinaryMainTeacher) {
    K::ChangerProfesseurConnecte(FProfParDefaut);
    K::AffecterEstProfesseurPrincipal(true);
    EXPECT_FALSE(K::AutoriseReleveDeNotes());
    K::ChangerProfesseurConnecte(FProf);
    EXPECT_FALSE(K::AutoriseReleveDeNotes());
    ProfPrincipal(FClasse, FProf);
    K::ActualiserEstProfesseurPrincipal(true, 0);
    EXPECT_TRUE(K::AutoriseReleveDeNotes());
}

TEST_F(Predicats, AnOrdinaryTeacherAppreciatesItsOwnServices) {
    DonnerProfil(FProf, [](TypeAutorisationProfesseur& p) { p.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs = false; });
    const uint32_t autreProf = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t sien = Service(FProf);
    const uint32_t autre = Service(autreProf);
    K::ChangerProfesseurConnecte(FProf);
    ASSERT_TRUE(K::EstProfesseurOrdinaire());
    Courants(sien, FClasse);
    EXPECT_TRUE(K::AutoriseAppreciationServiceCourant());
    EXPECT_TRUE(K::AutoriseAppreciationServiceClasseCourante());
    EXPECT_TRUE(K::AutoriseBulletinServiceProfesseur());
    Courants(autre, FClasse);
    EXPECT_FALSE(K::AutoriseAppreciationServiceCourant());
    EXPECT_FALSE(K::AutoriseAppreciationServiceClasseCourante());
    // Main teacher of the class with the profile's leave: the other services too.
    ProfPrincipal(FClasse, FProf);
    EXPECT_FALSE(K::AutoriseAppreciationServiceClasseCourante());
    DonnerProfil(FProf, [](TypeAutorisationProfesseur& p) { p.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs = true; });
    EXPECT_TRUE(K::AutoriseAppreciationServiceClasseCourante());
    EXPECT_TRUE(K::AutoriseAppreciationServiceClasse(FClasse));
    EXPECT_TRUE(K::AutoriseAppreciationServiceClasses(std::vector<uint32_t>{0, FClasse}));
    EXPECT_FALSE(K::AutoriseAppreciationServiceGroupes(3, std::vector<uint32_t>{FClasse}, 0, 0));
    EXPECT_TRUE(K::AutoriseAppreciationServiceGroupes(2, std::vector<uint32_t>{FClasse}, 0, 0));
    // The class cursor is put back.
    FBase.Xi<TXiClasse>().GestionCourant()->Acceder(0);
    EXPECT_TRUE(K::AutoriseAppreciationServiceClasse(FClasse));
    EXPECT_EQ(FBase.Xi<TXiClasse>().GestionCourant()->Numero(), 0u);
}

TEST_F(Predicats, AServiceThatIsNotASubjectTakesAppreciationsOnlyPerSubService) {
    K::ChangerProfesseurConnecte(FProfParDefaut);
    const uint32_t sousService = Service(FProf, false, false);
    Courants(sousService, FClasse);
    EXPECT_FALSE(K::AutoriseAppreciationServiceClasseCourante());
    TypeService s;
    FBase.Xi<TXiService>().LireArticle(sousService, s);
    s.AppreciationParSousService = true;
    FBase.Xi<TXiService>().Modifier(sousService, s);
    EXPECT_TRUE(K::AutoriseAppreciationServiceClasseCourante());
    Courants(0, FClasse);
    EXPECT_FALSE(K::AutoriseAppreciationServiceClasseCourante());
}

TEST_F(Predicats, ConstantRowsAnswerTheSameWithAndWithoutABase) {
    const std::pair<bool (*)(), bool> constants[] = {
        {K::AutoriseGroupeDonnees, true},        {K::EstAccesRestreintEleves, false},
        {K::AutoriseIdentiteEleve, true},        {K::AutoriseBulletinEleve, false},
        {K::AutoriseIdentifiantsConnexion, false}, {K::AutoriseModificationAttributsDevoirs, true},
        {K::AutorisePhotoConseilDeClasse, false}, {K::AutoriseZentil, false},
        {K::EstSaisieAppelRestreinte, true},     {K::EstSaisieAppelEtendue, false},
        {K::AutoriseSanctions, false},           {K::AutoriseEnvoiSMS, false},
        {K::EstAdministrateurEtablissement, false}, {K::AutoriseProduitKvEleves, true},
        {K::AutoriseProduitKvPhotos, false},     {K::AutorisePublipostageListeInspecteurs, false},
    };
    for (bool chargee : {true, false}) {
        FListe->Chargee = chargee;
        for (auto [predicat, attendu] : constants)
            EXPECT_EQ(predicat(), attendu) << chargee;
    }
}

TEST_F(Predicats, WithoutABase) {
    FListe->Chargee = false;
    K::AffecterProfesseurConnecte(0);
    EXPECT_TRUE(K::AutoriseParametresPays());
    EXPECT_TRUE(K::AutoriseStageDuProfesseur(12));
    EXPECT_FALSE(K::AutoriseVieScolaireEleve()); // needs a loaded base
    EXPECT_FALSE(K::AutoriseSaisieAbsencesToutesSemainesPassees());
    K::AffecterProfesseurConnecte(FProf);
    EXPECT_FALSE(K::AutoriseStageDuProfesseur(12));
    EXPECT_EQ(K::NombreSemainesSaisieAbsencesAvant(), 0u);
}

} // namespace
} // namespace vsm
