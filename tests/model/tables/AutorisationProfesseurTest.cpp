// Teacher rights profiles: the predefined profiles, the rights of a new
// profile, and the conversion of the rights of older bases.

#include "model/settings/ParametresGrille.h"
#include "model/tables/I_ConversionDroitProfDeTEV.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/decl/TablesAmb.h"

#include "core/objects/ObjetInterfacable.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <cstring>
#include <gtest/gtest.h>

namespace vsm {
namespace {

class AutorisationsProfesseur : public ::testing::Test {
protected:
    AutorisationsProfesseur() : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}) {}
    TXiAutorisationProfesseur& T() { return FBase.Xi<TXiAutorisationProfesseur>("AutorisationProfesseur"); }

    uint32_t Profil(const QString& ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine) {
        TypeAutorisationProfesseur p;
        T().InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.OrigineCreation = AOrigine;
        return T().Creer(p);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
};

TEST_F(AutorisationsProfesseur, ProfilsPredefinisTrouvesParOrigineEtProteges) {
    const uint32_t p1 = Profil(QStringLiteral("Profil 1"), OCAPr_Pre_Profil1);
    const uint32_t p2 = Profil(QStringLiteral("Profil 2"), OCAPr_Pre_Profil2);
    const uint32_t u = Profil(QStringLiteral("Stagiaires"), OCAPr_Utilisateur);
    Profil(QStringLiteral("Remplaçants"), OCAPr_Utilisateur);
    EXPECT_EQ(T().Profil1(), p1);
    EXPECT_EQ(T().Profil2(), p2);
    EXPECT_EQ(T().ChercherParOrigine(OCAPr_Utilisateur), 0u);
    EXPECT_EQ(T().ChercherParLibelle(QStringLiteral("STAGIAIRES")), u);
    EXPECT_EQ(T().ChercherParLibelle(QStringLiteral("Absent")), 0u);

    struct Cas {
        uint32_t numero;
        bool modifiable;
    };
    for (const Cas& c : {Cas{p1, false}, Cas{p2, false}, Cas{u, true}, Cas{u + 10, false}, Cas{0, false}}) {
        EXPECT_EQ(T().EstModifiable(c.numero), c.modifiable) << c.numero;
        EXPECT_EQ(T().EstSupprimable(c.numero), c.modifiable) << c.numero;
    }
    EXPECT_THROW(Profil(QStringLiteral("Autre profil 1"), OCAPr_Pre_Profil1), EExceptionCreationImpossible);
    EXPECT_THROW(Profil(QStringLiteral("profil 2"), OCAPr_Utilisateur), EExceptionCreationImpossible);
}

TEST_F(AutorisationsProfesseur, NouveauProfil) {
    TypeAutorisationProfesseur p;
    p.OrigineCreation = OCAPr_Pre_Profil2;
    T().InitialiserArticle(p);
    EXPECT_EQ(p.OrigineCreation, OCAPr_Utilisateur);
    EXPECT_TRUE(p.DeconnexionAuto);
    EXPECT_EQ(p.DelaiDeconnexion, 1800u);
    EXPECT_TRUE(p.AutTev.empty()); // no conversion registered

    TypeAutorisationModeEnseignant defaut;
    TXiAutorisationProfesseur::AutorisationsParDefaut(defaut);
    for (const TypeAutorisationModeEnseignant* a : {&p.AutModeEnseignant, &p.AutInternet}) {
        EXPECT_EQ(a->AutCahierDeTexte.TailleMaxDocJoint, 5000);
        EXPECT_TRUE(a->SaisieNotes);
        EXPECT_TRUE(a->AutAbsence.AfficherSaisieAppelEtVS);
        EXPECT_TRUE(a->AutCompetence.SaisirPilierPerso);
        EXPECT_FALSE(a->AutCompetence.ValiderPalier);
        EXPECT_FALSE(a->AccesToutBulletin);
    }
    // Each way of working adds its own rights to the defaults.
    EXPECT_TRUE(p.AutModeEnseignant.CreationSousService);
    EXPECT_TRUE(p.AutModeEnseignant.AccesPhotoEleve);
    EXPECT_FALSE(p.AutModeEnseignant.AccesPageAccueil);
    EXPECT_TRUE(p.AutInternet.AccesPageAccueil);
    EXPECT_TRUE(p.AutInternet.AccesVacances);
    EXPECT_TRUE(p.AutInternet.AutoriserTelechargementClient);
    EXPECT_FALSE(p.AutInternet.AccesPhotoEleve);
    EXPECT_FALSE(defaut.CreationSousService);
    EXPECT_FALSE(defaut.AccesVacances);

    EXPECT_TRUE(p.AutVesmarin.SaisieNotes);
    EXPECT_TRUE(p.AutVesmarin.CreationSousService);
    EXPECT_TRUE(p.AutVesmarin.AccesCorrecteurOrthographique);
    EXPECT_FALSE(p.AutVesmarin.AccesOrientation);
    EXPECT_FALSE(p.AutVesmarin.SaisirB2i);
}

class TConversionEssai : public TObjetInterfacable, public IConversionDroitProfDeTEV {
    VSM_INTERFACES(TObjetInterfacable, IConversionDroitProfDeTEV)
public:
    TBytes DroitsTEVParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override {
        return TBytes{0xA5, uint8_t(AOrigine)};
    }
    TBytes ConvertirDroits(const TypeVersion&, const TBytes& ADroits) override { return ADroits; }
};

TEST_F(AutorisationsProfesseur, DroitsDuProduitDEmploiDuTempsParLaConversionEnregistree) {
    IPtr<IConversionDroitProfDeTEV> conversion(Creer<TConversionEssai>());
    TSingletonDictionnaireExtensions::AjouterExtension(IConversionDroitProfDeTEV::IID, conversion.get());
    TypeAutorisationProfesseur p;
    T().InitialiserArticle(p);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeTEV::IID);
    EXPECT_EQ(p.AutTev, (TBytes{0xA5, uint8_t(OCAPr_Utilisateur)}));
}

TEST_F(AutorisationsProfesseur, DroitsVesmarinDesProfilsPredefinis) {
    TypeAutorisationVesmarin v;
    v.CreationSousService = true;
    v.AccesCorrecteurOrthographique = true;
    v.SaisirB2i = true;
    v.AutProfPrincipal.ImpressionBulletin = true;
    TXiAutorisationProfesseur::InitialiserAutVesmarinPredefini(v);
    EXPECT_TRUE(v.SaisieNotes && v.AccesOrientation && v.AccesHistorique && v.AccesAssistantSaisie && v.SaisirNiveauA2);
    EXPECT_FALSE(v.CreationSousService || v.AccesCorrecteurOrthographique);
    EXPECT_TRUE(v.SaisirB2i);
    EXPECT_TRUE(v.AutProfPrincipal.ImpressionBulletin);
}

// The place of a field in its stored layout.
int32_t Position(const TTypeInfo& AType, const char* AChamp) {
    for (const TChampType& c : AType.Champs)
        if (std::strcmp(c.Nom, AChamp) == 0)
            return c.Offset;
    return -1;
}

TEST(DroitsEnseignant, PositionsDesChampsDesDispositionsStockees) {
    struct Cas {
        const TTypeInfo& type;
        const char* champ;
        int32_t position;
    };
    const Cas cas[] = {
        {TypeInfoTypeAutorisationModeEnseignantAvant23, "AutAbsence", 24},
        {TypeInfoTypeAutorisationModeEnseignantAvant23, "AutStage", 109},
        {TypeInfoTypeAutorisationModeEnseignantAvant23, "AccesVacances", 131},
        {TypeInfoTypeAutorisationModeEnseignantAvant22, "AutSanction", 49},
        {TypeInfoTypeNetAutorisationModeEnseignantAvant21, "AutNet", 63},
        {TypeInfoTypeNetAutorisationModeEnseignantTEVAvant20, "AutStage", 82},
        {TypeInfoTypeNetAutorisationModeEnseignantKORAvant20, "AutStage", 89},
        {TypeInfoTypeNetAutorisationModeEnseignantKORAvant12, "SaisirB2i", 66},
        {TypeInfoTypeNetAutorisationModeEnseignantKORAvant12, "AccesExportICAL", 85},
        {TypeInfoTypeAutorisationAbsenceKorAvant23, "SaisieNbJoursAvant", 11},
        {TypeInfoTypeAutorisationAbsenceKorAvant23, "SaisieDispense", 29},
        {TypeInfoTypeAutorisationCahierDeTexte, "TailleMaxDocJoint", 3},
        {TypeInfoTypeAutorisationModeEnseignant, "GestionGAEVAutorisee", 135},
        {TypeInfoTypeAutorisationVesmarin, "AutProfPrincipal", 8},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Position(c.type, c.champ), c.position) << c.type.Nom << "." << c.champ;
    EXPECT_EQ(TypeInfoTypeAutorisationModeEnseignant.Taille, 136);
    EXPECT_EQ(TypeInfoTypeNetAutorisationModeEnseignantKORAvant12.Taille, 86);
}

TEST(DroitsEnseignant, ConversionDesAbsences) {
    TypeAutorisationAbsenceKorAvant23 a;
    a.NbSemainesAvant = 3;
    a.SaisieNbJoursAvant = 7;
    a.SaisieAbsenceOuverte = true;
    a.SaisieObservation = true;
    a.SaisieObservationAuxParents = true;
    a.SaisirAbsenceHorsDeSesCours = true;
    a.SaisieSimplifiee = true;
    a.SaisieDispense = true;

    // Without the former sheet: the new roll call.
    TypeAutorisationAbsence r = a.Convert();
    EXPECT_EQ(r.NbSemainesAvant, 3u);
    EXPECT_EQ(r.SaisieNbJoursAvant, 7u);
    EXPECT_TRUE(r.SaisieAbsenceOuverte);
    EXPECT_TRUE(r.SaisieDispense);
    EXPECT_TRUE(r.AfficherSaisieAppelEtVS && r.AccederAuxEvenementsAutresCours && r.SaisieObservation &&
                r.SaisieDefautCDC);
    EXPECT_FALSE(r.AfficherSaisieAncienAppel || r.LimiterSaisieSurSesCours || r.SaisieSimplifieeAncienAppel);
    EXPECT_FALSE(r.SaisieObservationAuxParents);

    // With it: the former sheet and its two options.
    a.AutoriserSaisie = true;
    r = a.Convert();
    EXPECT_TRUE(r.AfficherSaisieAncienAppel && r.LimiterSaisieSurSesCours && r.SaisieSimplifieeAncienAppel);
    EXPECT_FALSE(r.AfficherSaisieAppelEtVS || r.AccederAuxEvenementsAutresCours || r.SaisieObservation ||
                 r.SaisieDefautCDC);

    // The older layouts drop the open-absence entry.
    TypeAutorisationAbsenceKorAvant22 a22;
    a22.SaisieAbsenceOuverte = true;
    a22.SaisieExclusion = true;
    EXPECT_FALSE(a22.Convert().SaisieAbsenceOuverte);
    EXPECT_TRUE(a22.Convert().SaisieExclusion);
    TypeNetAutorisationAbsenceKORAvant12 a12;
    a12.SaisieAbsenceOuverte = true;
    a12.AccederStatistiqueParClasse = true;
    EXPECT_FALSE(a12.Convert().SaisieAbsenceOuverte);
    EXPECT_TRUE(a12.Convert().AccederStatistiqueParClasse);
}

TEST(DroitsEnseignant, ConversionDesSousEnregistrements) {
    TypeNetAutorisationStageTEVAvant20 s;
    s.ConsulterStage = true;
    s.PublipostageConvention = true;
    TypeAutorisationStage st = s.Convert();
    EXPECT_TRUE(st.ConsulterStage && st.LimiterConsultEleves && st.LimiterSaisieClasse && st.PublipostageConvention);
    EXPECT_FALSE(st.LimiterConsultClasse || st.LimiterSaisieEleves || st.ModifierConvention || st.PublipostageAbsence);

    TypeNetAutorisationStageKORAvant20 s20;
    s20.LimiterConsultEleves = true; // dropped: follows ConsulterStage
    s20.LimiterConsultClasse = true;
    s20.PublipostageAbsence = true;
    st = s20.Convert();
    EXPECT_FALSE(st.LimiterConsultEleves || st.LimiterSaisieClasse);
    EXPECT_TRUE(st.LimiterConsultClasse && st.PublipostageAbsence);

    TypeNetAutorisationCompetenceTEVAvant20 c;
    c.SaisirCompetences = true;
    c.SaisirPilier7 = true;
    c.SaisirGrille = true;
    TypeAutorisationCompetence co = c.Convert();
    EXPECT_TRUE(co.SaisirCompetences && co.SaisirPilier7 && co.SaisirPilierPerso && co.SaisirEvaluations);
    EXPECT_FALSE(co.CreerGrille || co.ModifierGrille || co.ValiderItems);
    c.SaisirCompetences = false;
    c.SaisirPilierPerso = true; // dropped: follows SaisirCompetences
    EXPECT_FALSE(c.Convert().SaisirPilierPerso);

    TypeNetAutorisationPunitionKORAvant12 p;
    p.CreerMotif = true;
    EXPECT_TRUE(p.Convert().CreerMotif);
    EXPECT_FALSE(p.Convert().PublierPunitions);
    TypeNetAutorisationCahierDeTexteKORAvant12 cdt;
    cdt.TailleMaxDocJoint = -4;
    EXPECT_EQ(cdt.Convert().TailleMaxDocJoint, -4);

    TypeNetAutorisationVesmarinKORAvant12 v;
    v.SaisirB2i = true;
    v.AutProfPrincipal.AccesModeConseilDeClasse = true;
    TypeAutorisationVesmarin vr = v.Convert();
    EXPECT_TRUE(vr.SaisirB2i && vr.AutProfPrincipal.AccesModeConseilDeClasse);
    EXPECT_FALSE(vr.SaisieNotes);
}

TEST(DroitsEnseignant, ConversionDesDroitsComplets) {
    // Before 21: the iCalendar export is given whatever the older value.
    TypeNetAutorisationModeEnseignantAvant21 a21;
    a21.AccesExportICAL = false;
    a21.ModifierDossierVieScolaire = true;
    a21.ModifierFicheProf = true;
    a21.AutAbsence.AutoriserSaisie = true;
    TypeAutorisationModeEnseignant r = a21.Convert();
    EXPECT_TRUE(r.AccesExportICAL);
    EXPECT_TRUE(r.ModifierFicheProf);
    EXPECT_TRUE(r.AutDossierVieScolaire.ModifierDossierVieScolaire);
    EXPECT_FALSE(r.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
    EXPECT_TRUE(r.AutAbsence.AfficherSaisieAncienAppel);
    EXPECT_TRUE(r.AccesIdentifiantConnexion && r.AccesPageAccueil && r.AccesVacances);
    EXPECT_FALSE(r.AccesTEVSalle || r.GestionGAEVAutorisee || r.AccesSimulation);

    // Before 22: who changed the files makes their motives.
    TypeAutorisationModeEnseignantAvant22 a22;
    a22.ModifierDossierVieScolaire = true;
    a22.CreerMotifDossierVieScolaire = false;
    a22.AutPunition.AccesStatsPunitions = true;
    a22.AutSanction.SaisieSanctions = true;
    a22.AutStage.PublipostageAbsence = true;
    r = a22.Convert();
    EXPECT_TRUE(r.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
    EXPECT_TRUE(r.AutPunition.AccesStatsPunitions && r.AutSanction.SaisieSanctions && r.AutStage.PublipostageAbsence);

    // Before 23: the older connection, home page and holiday rights give way.
    TypeAutorisationModeEnseignantAvant23 a23;
    a23.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = true;
    a23.AutDossierVieScolaire.CreerMotifDossierVieScolaire = true;
    a23.AccesIdentifiantConnexion = false;
    a23.AccesVacances = false;
    a23.AccesSimulation = true;
    r = a23.Convert();
    EXPECT_FALSE(r.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire);
    EXPECT_TRUE(r.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
    EXPECT_TRUE(r.AccesIdentifiantConnexion && r.AccesVacances && r.AccesSimulation);

    // The timetable product's layout drops the own-record right, the grades product's keeps it.
    TypeNetAutorisationModeEnseignantTEVAvant20 tev;
    tev.ModifierFicheProf = true;
    tev.AccesDossierVieScolaire = true;
    tev.AutCompetence.SaisirCompetences = true;
    r = tev.Convert();
    EXPECT_FALSE(r.ModifierFicheProf);
    EXPECT_TRUE(r.AutDossierVieScolaire.AccesDossierVieScolaire);
    EXPECT_FALSE(r.AutDossierVieScolaire.CreerDossierVieScolaire);
    EXPECT_TRUE(r.AutCompetence.SaisirEvaluations);
    TypeNetAutorisationModeEnseignantKORAvant20 kor20;
    kor20.ModifierFicheProf = true;
    EXPECT_TRUE(kor20.Convert().ModifierFicheProf);
    EXPECT_TRUE(kor20.Convert().AccesExportICAL);

    // Before 12: the computer-skills certificate becomes the fourth pillar.
    TypeNetAutorisationModeEnseignantKORAvant12 kor12;
    kor12.SaisirB2i = true;
    kor12.AutCompetence.SaisirPilier4 = false;
    kor12.AutStage.ConsulterStage = true;
    r = kor12.Convert();
    EXPECT_TRUE(r.AutCompetence.SaisirPilier4);
    EXPECT_TRUE(r.AutStage.LimiterConsultEleves);
    kor12.SaisirB2i = false;
    kor12.AutCompetence.SaisirPilier4 = true;
    EXPECT_FALSE(kor12.Convert().AutCompetence.SaisirPilier4);
}

} // namespace
} // namespace vsm
