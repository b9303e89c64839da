// What every settings object shares: the three setter shapes as the grid
// uses them, recording through the link, replay, and publication under
// "PARAMBASE".

#include "model/settings/ParametresGrille.h"
#include "store/xi/BaseXi.h"
#include "tests/model/settings/LienPersistanceEssai.h"
#include "tests/model/settings/TemoinNotifications.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;
using essai::TTemoinNotifications;

TEST(ParametresBase, CheminDesEvenements) {
    EXPECT_EQ(
        TParametresBaseAmb::CheminParametreBase("TParametresAnnee", cNotifApresModification, "DATESANNEESCOLAIRE"),
        QStringList({"PARAMBASE", "TParametresAnnee", "ApresModification", "DATESANNEESCOLAIRE"}));
    EXPECT_EQ(TParametresBaseAmb::CheminParametreBase("TParametresGrille", cNotifGenerique, QString()),
              QStringList({"PARAMBASE", "TParametresGrille"}));
    TParametresGrille grille;
    EXPECT_EQ(grille.CheminParametreBase(cNotifApresModification, QString()),
              QStringList({"PARAMBASE", "TParametresGrille", "ApresModification"}));
}

TEST(ParametresBase, ValeurInchangeeNeFaitRien) {
    TParametresGrille grille;
    TPublisherBaseXi publisher(nullptr);
    grille.SetPublisher(&publisher);
    TTemoinNotifications temoin;
    ASSERT_TRUE(grille.GestionAbonnementParametreBase(true, cNotifGenerique, QString(), temoin.Callback()));
    TLienInstalle l(grille);

    grille.SetPlacesParSequence(grille.PlacesParSequence());
    grille.SetJoursOuvres(grille.JoursOuvresParColonne());
    grille.SetDemiPensionActivation(false, false);
    grille.SetBornesService(0, grille.ServiceDemiPension(0).DebutService, grille.ServiceDemiPension(0).FinService);
    grille.DesactiverServicesDepuis(0);

    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_TRUE(temoin.Chemins.empty());
}

TEST(ParametresBase, UneValeurChangeeEstCopieeEtJournalisee) {
    TParametresGrille grille;
    TLienInstalle l(grille);
    grille.SetSequencesParJour(8);
    ASSERT_EQ(l.Lien.Copies, 1);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 1);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({""}));
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal(QString()), 8u);
    EXPECT_EQ(grille.PlacesParJour(), 16u);
}

TEST(ParametresBase, SansJournalisationLaValeurChangeSansCommande) {
    TParametresGrille grille;
    TLienInstalle l(grille);
    l.Lien.SansJournal = true;
    grille.SetGrilleImposeeparTEV(true);
    EXPECT_TRUE(grille.GrilleImposeeparTEV());
    EXPECT_EQ(l.Lien.Copies, 1);
    EXPECT_TRUE(l.Lien.Modifications.empty());
}

TEST(ParametresBase, GroupeNeJournaliseQueLesMembresChanges) {
    TParametresGrille grille;
    TLienInstalle l(grille);
    grille.SetDemiPension(grille.DemiPensionDebut(), 12);
    grille.SetBornesService(2, 9, grille.ServiceDemiPension(2).FinService);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"FN"}));
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"NS", "DE"}));
    EXPECT_EQ(grille.DemiPensionFin(), 12u);
    EXPECT_EQ(grille.ServiceDemiPension(2).DebutService, 9u);
}

TEST(ParametresBase, SansLienLaNotificationPartQuandMeme) {
    TParametresGrille grille;
    TPublisherBaseXi publisher(nullptr);
    grille.SetPublisher(&publisher);
    TTemoinNotifications temoin;
    ASSERT_TRUE(grille.GestionAbonnementParametreBase(true, cNotifApresModification, "JOURSOUVRES", temoin.Callback()));
    TParametresGrille::TypeJoursOuvres jours = grille.JoursOuvresParColonne();
    jours[5] = false;
    grille.SetJoursOuvres(jours);
    ASSERT_EQ(temoin.Chemins.size(), 1u);
    EXPECT_TRUE(temoin.Chemins[0].isEmpty()); // nothing below the subscribed node
    const auto* recus = static_cast<const TParametresGrille::TypeJoursOuvres*>(temoin.Arguments[0]);
    EXPECT_EQ(*recus, jours);
    EXPECT_EQ(grille.NombreJoursOuvres(), 5u);
}

TEST(ParametresBase, InhibitionsImbriquees) {
    TParametresGrille grille;
    TPublisherBaseXi publisher(nullptr);
    grille.SetPublisher(&publisher);
    TTemoinNotifications temoin;
    ASSERT_TRUE(grille.GestionAbonnementParametreBase(true, cNotifGenerique, QString(), temoin.Callback()));
    TParametresGrille::TypeJoursOuvres jours = grille.JoursOuvresParColonne();

    publisher.InhiberEvenementsBase();
    publisher.InhiberEvenementsBase();
    publisher.DesinhiberEvenementsBase();
    jours[6] = true;
    grille.SetJoursOuvres(jours);
    EXPECT_TRUE(temoin.Chemins.empty());

    publisher.DesinhiberEvenementsBase();
    jours[6] = false;
    grille.SetJoursOuvres(jours);
    ASSERT_EQ(temoin.Chemins.size(), 1u);
    EXPECT_EQ(temoin.Chemins[0], QStringList({"ApresModification", "JOURSOUVRES"}));
}

TEST(ParametresBase, IndexInconnuAuRejeu) {
    TParametresGrille grille;
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(7));
    for (int32_t index : {3, 5, 25, 1000, -1})
        grille.AppliquerModificationParametre(index, d);
    TParametresGrille neuve;
    EXPECT_EQ(grille.PlacesParSequence(), neuve.PlacesParSequence());
    EXPECT_EQ(grille.SequencesParJour(), neuve.SequencesParJour());
    EXPECT_EQ(grille.PremierJourSemaine(), neuve.PremierJourSemaine());
    EXPECT_EQ(grille.PlaceDemiJourneeAbsence(), neuve.PlaceDemiJourneeAbsence());
}

} // namespace
} // namespace vsm
