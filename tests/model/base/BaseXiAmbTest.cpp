// The school base: every registry table and settings object created and
// reachable, kinds resolved to their tables, the settings reset to new-base
// values, the course refresh after a read, the purge of orphan articles and
// the process-wide table of open bases.

#include "core/containers/Stockage.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresIdentite.h"
#include "model/settings/ParametresImpression.h"
#include "model/settings/ParametresSelonPays.h"
#include "model/settings/ParametresSite.h"
#include "model/settings/ParametresTachesAuto.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_InfoMedicale.h"
#include "model/tables/TableAmb_RelationDossierInfoMedical.h"
#include "model/tables/Type_RessourceEx.h"
#include "model/tables/decl/AbsencesRessources.h"
#include "model/tables/decl/ConseilsDeClasse.h"
#include "model/tables/decl/DossiersDeSuivi.h"
#include "model/tables/decl/ElevesMinistere.h"
#include "model/tables/decl/EspaceInternet.h"
#include "model/tables/decl/ImportsEtAHE.h"
#include "model/tables/decl/PublicationInternet.h"
#include "model/tables/decl/Questionnaires.h"
#include "model/tables/decl/Rencontres.h"
#include "model/tables/decl/StructureCours.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "model/tables/decl/Evaluations.h"
#include "model/tables/decl/Observations.h"
#include "model/tables/decl/Familles.h"
#include "model/tables/decl/Sanctions.h"
#include "model/tables/decl/SuiviAbsences.h"
#include "model/tables/decl/Services.h"
#include "model/tables/decl/TablesAmb.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace vsm {
namespace {

class BaseXiAmb : public ::testing::Test, protected essai::TBaseAmbEssai {};

TEST_F(BaseXiAmb, HoldsEveryRegistryTableInRegistryOrder) {
    const auto registre = TablesAmb();
    ASSERT_EQ(FBase.NombreTables(), int32_t(registre.size()));
    for (std::size_t i = 0; i < registre.size(); ++i) {
        TXiClientServeur_* t = FBase.TableDeNom(registre[i].Nom);
        ASSERT_NE(t, nullptr) << registre[i].Nom;
        EXPECT_EQ(FBase.GetTableFromIndex(int32_t(i)), t) << registre[i].Nom;
    }
    EXPECT_EQ(FBase.TableDeNom("Inexistante"), nullptr);
    EXPECT_EQ(&FBase.Xi<TXiCours>(), FBase.TableDeNom("Cours"));
}

TEST_F(BaseXiAmb, SettingsAreRegisteredWithTheBasePublisher) {
    ASSERT_EQ(FBase.NombreParametres(), 22);
    for (int32_t i = 0; i < FBase.NombreParametres(); ++i)
        EXPECT_EQ(FBase.GetParametresBaseFromIndex(i)->Publisher(), &FBase.Publisher());
    EXPECT_EQ(FBase.GetParametresBaseFromIndex(6), static_cast<TParametresBase*>(&FBase.ParametresGrille()));
    EXPECT_EQ(FBase.GetParametresBaseFromIndex(10), static_cast<TParametresBase*>(&FBase.ParametresIdentite()));
    EXPECT_EQ(FBase.GetParametresBaseFromIndex(11), static_cast<TParametresBase*>(&FBase.ParametresImpression()));
    EXPECT_EQ(FBase.GetParametresBaseFromIndex(21), static_cast<TParametresBase*>(&FBase.ParametresTachesAuto()));
}

TEST_F(BaseXiAmb, KindsResolveToTheirTables) {
    using GR = TypeGenreRessource;
    struct Cas {
        const char* Nom;
        TXiClientServeur_* Trouvee;
        const char* Attendue;  // null: no table
    };
    const Cas cas[] = {
        {"partie de classe", FBase.TableParGenreRessource(GR::PartieDivision), "PartieDeClasse"},
        {"professeur", FBase.TableParGenreRessource(GR::Professeur), "Professeur"},
        {"salle (dispo)", FBase.TableParGenreArticleDispo(GA_Salle), "Salle"},
        {"cours (dispo)", FBase.TableParGenreArticleDispo(GA_Cours), "Cours"},
        {"élève (ex)", FBase.TableParGenreRessourceEx(EleveEx), "Eleve"},
        {"responsable (ex)", FBase.TableParGenreRessourceEx(ResponsableEx), "Responsable"},
        {"matière (ex) non déclarée", FBase.TableParGenreRessourceEx(MatiereEx), nullptr},
        {"invalide (ex)", FBase.TableParGenreRessourceEx(InvalideEx), nullptr},
        {"individu administratif non déclaré",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreIndividu, tGI_Administratif), nullptr},
        {"inspecteur", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreIndividu, tGI_Inspecteur),
         "InspecteurPedagogique"},
        {"retard du dossier", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreElementDossier, GE_Retard),
         "Retard"},
        {"annulation par absence", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeCauseAnnulationCours, cacAbsence),
         "AbsenceRessource"},
        {"président du conseil", FBase.TableParGenreConvocationConseil(GCC_President), "Personnel"},
        {"autre personnel du conseil", FBase.TableParGenreConvocationConseil(GCC_AutrePersonnel), "Personnel"},
        {"participant responsable", FBase.TableParParticipantConseil(PC_Responsable), "Responsable"},
        {"convocation pour une observation",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreConvocationVieScolaire, CVS_Observation),
         "ObservationIndividuEleve"},
        {"convocation pour comportement non déclarée",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreConvocationVieScolaire, CVS_Comportement), nullptr},
        {"service de sous-matière", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreService, GS_SousMatiere),
         "SousMatiere"},
        {"famille de groupes", FBase.TableParGenreFamille(FAM_Groupe), "Groupe"},
        {"droit sur une salle",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenrePrecisionDroitSur, GPDS_Salle), "Salle"},
        {"motif d'un retard importé", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreAbsence, T_Retard),
         "MotifRetard"},
        {"groupe du ministère",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreGroupeServiceGEP, EstUnGroupeGEP), "GroupeGEP"},
        {"rencontre d'un responsable", FBase.TableParGenreRencontre(GR_Responsable), "Responsable"},
        {"rencontre sans genre", FBase.TableParGenreRencontre(GR_Aucun), nullptr},
        {"questionnaire d'un devoir",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreExploitantQuestionnaire, GEQ_Devoir), "Devoir"},
        {"espace des parents", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreEspace, Espace_Parent),
         "Responsable"},
        {"espace commun non déclaré", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreEspace, Espace_Commun),
         nullptr},
        {"correspondance d'un groupe",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeCorrespondanceRessourceTev, GroupeTev), "Groupe"},
        {"public parent", FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreInternetPublic, InternetPublic_Parent),
         "Responsable"},
        {"famille vide non déclarée", FBase.TableParGenreFamille(FAM_Aucun), nullptr},
        {"absence à l'internat",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreAbsenceRetard, GAR_AbsenceInternat),
         "AbsenceInternat"},
        {"évaluation d'une année passée",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeGenreEvaluation, tGE_EvaluationHistorique),
         "EvaluationHistorique"},
        {"annulation manuelle non déclarée",
         FBase.AssociationGenres().TableDuGenre(&TypeInfoTypeCauseAnnulationCours, cacManuelle), nullptr},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Trouvee, c.Attendue ? FBase.TableDeNom(c.Attendue) : nullptr) << c.Nom;
}

TEST_F(BaseXiAmb, ResetPutsTheCountryGridAndSitesBack) {
    TypeParametresGrilleNouvelleBase pays;
    pays.InitSelonPays();
    FBase.ParametresGrille().SetSequencesParJour(pays.SequencesParJour + 3);
    FBase.ParametresIdentite().SetBitmapCachetJPEG(QByteArray());
    FBase.ParametresIdentite().SetBitmapSignature(QImage(2, 2, QImage::Format_RGB32));
    TypeArchivageAutomatiqueTEV archivage = FBase.ParametresTachesAuto().ArchivageTEV(true);
    archivage.NombreMax = 2;
    FBase.ParametresTachesAuto().SetArchivageTEV(true, archivage);
    FBase.ReinitialiserParametres();
    EXPECT_TRUE(FBase.ParametresIdentite().BitmapSignature().Vide());
    EXPECT_EQ(FBase.ParametresTachesAuto().ArchivageTEV(true).NombreMax, 15u);
    EXPECT_EQ(FBase.ParametresGrille().SequencesParJour(), pays.SequencesParJour);
    EXPECT_EQ(FBase.ParametresGrille().PlacesParJour(), pays.SequencesParJour * pays.PlacesParSequence);
    // The last pause of a site sits on the last place of the country's day.
    EXPECT_EQ(FBase.ParametresSite().PausePlace(3), pays.SequencesParJour * pays.PlacesParSequence - 1);
}

TEST_F(BaseXiAmb, CourseFieldsAreRefreshedAfterReading) {
    struct Cas {
        const char* Nom;
        TypeStatutCours Statut;
        bool DansDomaine, Automatique;  // as stored
        bool DansDomaineAttendu, AutomatiqueAttendu;
    };
    // A weekly course over part of the year keeps the empty rhythm, which is its own.
    const Cas cas[] = {
        {"régulier hors domaine", TypeStatutCours::EnseignementNormal, false, false, true, true},
        {"régulier à jour", TypeStatutCours::EnseignementNormal, true, true, true, true},
        {"annulé", TypeStatutCours::EnseignementAnnule, true, true, false, false},
    };
    std::vector<uint32_t> numeros;
    for (const Cas& c : cas) {
        TypeCours k = NouveauCours();
        k.StatutCours = c.Statut;
        k.DansDomaine = c.DansDomaine;
        k.AlternanceAutomatique = c.Automatique;
        k.DomainePotentiel.AjouterSemaine(3);
        numeros.push_back(Cours().Creer(k));
    }
    FBase.MettreAJourApresLecture();
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        TypeCours k;
        Cours().LireArticle(numeros[i], k);
        EXPECT_EQ(k.DansDomaine, cas[i].DansDomaineAttendu) << cas[i].Nom;
        EXPECT_EQ(k.AlternanceAutomatique, cas[i].AutomatiqueAttendu) << cas[i].Nom;
    }
}

TEST_F(BaseXiAmb, PurgeDeletesOrphanMedicalFilesWithTheirItems) {
    auto& dossiers = FBase.Xi<TXiDossierMedical>();
    auto& infos = FBase.Xi<TXiInfoMedicale>();
    auto& relations = FBase.Xi<TXiRelationDossierInfoMedical>();
    TypeInfoMedicale info;
    infos.InitialiserArticle(info);
    info.Libelle = QStringLiteral("Asthme");
    const uint32_t asthme = infos.Creer(info);
    auto dossier = [&] {
        TypeDossierMedical d;
        const uint32_t n = dossiers.Creer(d);
        TypeRelationDossierInfoMedical r;
        r.NumeroDossierMedical = n;
        r.NumeroInfoMedicale = asthme;
        relations.Creer(r);
        return n;
    };
    const uint32_t garde = dossier();
    const uint32_t orphelin = dossier();
    essai::TArticlesMinimaux articles([this](const char* ANom) { return FBase.TableDeNom(ANom); });
    auto& eleves = FBase.Xi<TXiEleve>();
    const uint32_t martin = articles.Eleve(QStringLiteral("Martin"));
    TypeEleve e;
    eleves.LireArticle(martin, e);
    e.NumeroDossierMedical = garde;
    eleves.Modifier(martin, e);
    // Contact details nobody points to go too.
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    FBase.Xi<TXiCoordonnees>().Creer(c);

    FBase.PurgerArticlesOrphelins();

    EXPECT_TRUE(dossiers.ExisteArticle(garde));
    EXPECT_FALSE(dossiers.ExisteArticle(orphelin));
    EXPECT_EQ(relations.ListerParDossier(garde).size(), 1u);
    EXPECT_EQ(relations.ListerParDossier(orphelin).size(), 0u);
    EXPECT_EQ(FBase.Xi<TXiCoordonnees>().NombreArticles(), 0);
}

TEST(TablesBasesAmb, FollowTheListOfOpenBases) {
    TBaseXiKor base(2);
    TBaseXiKor principale(0);
    TMajGlobalesTablesXiAmb maj;
    maj.MettreAJour(2, &base);
    maj.MettreAJour(0, &principale);
    EXPECT_EQ(TablesBasesAmb[2], &base);
    EXPECT_EQ(BaseAmbPrincipale, &principale);
    {
        TSauvegardeBaseCourante sauvegarde;
        DefinirBaseCourante(2);
        EXPECT_EQ(BaseAmbCourante(), &base);
        DefinirBaseCourante(1);
        EXPECT_EQ(BaseAmbCourante(), nullptr);
    }
    maj.MettreAJour(2, nullptr);
    maj.MettreAJour(0, nullptr);
    EXPECT_EQ(TablesBasesAmb[2], nullptr);
    EXPECT_EQ(BaseAmbPrincipale, nullptr);
}

} // namespace
} // namespace vsm
