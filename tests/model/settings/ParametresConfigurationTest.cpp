// The base configuration: the defaults of a new base, the groups recorded by
// changed member, the published changes, the automatic closing of past weeks,
// and replay.

#include "model/settings/ParametresConfiguration.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "store/xi/BaseXi.h"
#include "tests/model/settings/LienPersistanceEssai.h"
#include "tests/model/settings/TemoinNotifications.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;
using essai::TTemoinNotifications;
using R = TypeGenreRepasEleveParam;

const TDateTime Lundi2Sept2024 = EncodeDate(2024, 9, 2);
const TDateTime Mercredi4Sept2024 = EncodeDate(2024, 9, 4);
const TDateTime Vendredi4Juil2025 = EncodeDate(2025, 7, 4);

class ParametresConfiguration : public ::testing::Test {
protected:
    ParametresConfiguration() : FAnnee(&FGrille), FConfiguration(&FAnnee) {
        FAnnee.SetPremiereEtDerniereDate(Mercredi4Sept2024, Vendredi4Juil2025);
    }
    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresConfiguration FConfiguration;
};

TEST_F(ParametresConfiguration, DefautsDUneNouvelleBase) {
    const TParametresConfiguration& c = FConfiguration;
    EXPECT_TRUE(c.GestionParEleves());
    EXPECT_FALSE(c.AfficherSequences());
    EXPECT_EQ(c.CommentaireBase(), QString::fromUtf8("Ici, vous pouvez saisir un commentaire lié  à votre fichier."));
    EXPECT_TRUE(c.FichierRacineHTML().isEmpty());
    EXPECT_TRUE(c.DomaineVerrouillageSemaines().EstVide());
    EXPECT_FALSE(c.ClotureAutomatiqueSemaines());
    EXPECT_TRUE(c.CompresserFichierDeNotes());
    EXPECT_TRUE(c.GestionFilieres());
    EXPECT_EQ(c.TailleMaxDocJointEtablissement(), 10240);
    EXPECT_TRUE(c.GestionEntrepriseActive());
    EXPECT_FALSE(c.GestionENTActive());
    EXPECT_TRUE(c.GestionAppelsNonFaits());
    EXPECT_TRUE(c.GetActivationGestionRepas(R::RepasMidi));
    EXPECT_FALSE(c.GetActivationGestionRepas(R::RepasSoir));
    EXPECT_FALSE(c.GetActivationGestionRepas(R(2)));
    EXPECT_FALSE(c.ActivationDeconnexionAutomatique());
    EXPECT_EQ(c.DelaiDeconnexionAutomatique(), 3600u);
    EXPECT_EQ(c.TailleMinMotDePasse(), 8);
    const TypeParametresServiceParDefaut& s = c.ParametresServiceParDefaut();
    EXPECT_TRUE(s.AvecSousServices && s.AvecMoyennesSousServices && s.AvecMoyenneMatiere && s.ProfResponsable &&
                s.AfficherProfServiceSansSousServices && s.AfficherProfServiceMonoEnseignant && s.ProfSousMatiere &&
                s.MatiereSousService);
    EXPECT_FALSE(s.AppreciationParSousService || s.ToutProfSurLigneResponsable || s.MatiereProfSurMemeLigne);
}

TEST_F(ParametresConfiguration, GroupesJournalisesParMembreChange) {
    TLienInstalle l(FConfiguration);
    FConfiguration.SetActivationGestionRepas(R::RepasSoir, true);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 16);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"ADPS"}));
    EXPECT_TRUE(FConfiguration.GetActivationGestionRepas(R::RepasMidi));
    EXPECT_TRUE(FConfiguration.GetActivationGestionRepas(R::RepasSoir));

    TypeParametresServiceParDefaut s = FConfiguration.ParametresServiceParDefaut();
    FConfiguration.SetParametresServiceParDefaut(s);
    EXPECT_EQ(l.Lien.Modifications.size(), 1u);
    s.ProfResponsable = false;
    s.MatiereProfSurMemeLigne = true;
    FConfiguration.SetParametresServiceParDefaut(s);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 17);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"PR", "MPSML"}));

    FConfiguration.SetVerrouillageSemaines(DomaineIntervalle(1, 3), false);
    ASSERT_EQ(l.Lien.Modifications.size(), 3u);
    EXPECT_EQ(l.Lien.Modifications[2].Index, 8);
    EXPECT_EQ(l.Lien.Modifications[2].Noms(), QStringList({"DomaineVerrou"}));
}

TEST_F(ParametresConfiguration, ChangementsPublies) {
    TPublisherBaseXi publisher(nullptr);
    FConfiguration.SetPublisher(&publisher);
    TTemoinNotifications temoin;
    ASSERT_TRUE(
        FConfiguration.GestionAbonnementParametreBase(true, cNotifApresModification, QString(), temoin.Callback()));
    TLienInstalle l(FConfiguration);

    // Unchanged values publish nothing.
    FConfiguration.SetDeconnexionAutomatique({false, 3600});
    FConfiguration.SetGestionFilieres(true);
    FConfiguration.SetTailleMinMotDePasse(8);
    EXPECT_TRUE(temoin.Chemins.empty());
    EXPECT_TRUE(l.Lien.Modifications.empty());

    FConfiguration.SetDeconnexionAutomatique({false, 600});
    FConfiguration.SetGestionFilieres(false);
    FConfiguration.SetTailleMaxDocJointEtablissement(2048);
    FConfiguration.SetSemainesCalendaires(true);
    // Published even when the base records nothing.
    l.Lien.SansJournal = true;
    FConfiguration.SetTailleMinMotDePasse(12);
    FConfiguration.SetGestionB2I(true); // not published
    const std::vector<QStringList> attendus = {
        {"DECONNEXION"}, {"FILIERE"}, {"TAILLEMAXDOCJOINTETABLISSEMENT"}, {"SEMAINESCALENDAIRES"}, {"MDP"}};
    EXPECT_EQ(temoin.Chemins, attendus);
    const auto* deconnexion = static_cast<const TypeDeconnexionAutomatique*>(temoin.Arguments[0]);
    EXPECT_EQ(deconnexion->Delai, 600u);
    EXPECT_EQ(*static_cast<const int32_t*>(temoin.Arguments[4]), 12);
    ASSERT_EQ(l.Lien.Modifications.size(), 4u);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"DELAI"}));
    EXPECT_EQ(l.Lien.Modifications[3].Index, 21);
}

TEST_F(ParametresConfiguration, ClotureAutomatiqueDesSemainesPassees) {
    // The calendar starts on Monday 2 September 2024.
    struct Cas {
        TDateTime aujourdhui;
        bool cloture;
        TypeDomaine verrouillees;
    };
    const Cas cas[] = {
        {Lundi2Sept2024 + 14, true, DomaineIntervalle(1, 2)},      // first day of week 3
        {Lundi2Sept2024 + 13, true, DomaineIntervalle(1, 1)},      // last day of week 2
        {Lundi2Sept2024 + 3, true, TypeDomaine()},                 // week 1
        {EncodeDate(2024, 8, 20), true, TypeDomaine()},            // before the first date
        {EncodeDate(2025, 8, 20), true, DomaineIntervalle(1, 43)}, // after the last date: its week
        {Lundi2Sept2024 + 14, false, TypeDomaine()},               // closing off
    };
    for (const Cas& c : cas) {
        TParametresConfiguration configuration(&FAnnee);
        configuration.SetVerrouillageSemaines(TypeDomaine(), c.cloture);
        TPorteeHorloge horloge(c.aujourdhui + 0.5);
        configuration.MAJSemainesClotureesSiClotureAutomatique();
        EXPECT_EQ(configuration.DomaineVerrouillageSemaines(), c.verrouillees) << DateToStr(c.aujourdhui).toStdString();
    }

    // Weeks already locked stay; only new weeks are recorded.
    TLienInstalle l(FConfiguration);
    FConfiguration.SetVerrouillageSemaines(DomaineIntervalle(10, 10), true);
    l.Lien.Vider();
    TPorteeHorloge horloge(Lundi2Sept2024 + 14);
    FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
    EXPECT_EQ(FConfiguration.DomaineVerrouillageSemaines(), DomaineIntervalle(1, 2) + DomaineIntervalle(10, 10));
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"DomaineVerrou"}));
    l.Lien.Vider();
    FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
    EXPECT_TRUE(l.Lien.Modifications.empty());
}

TEST_F(ParametresConfiguration, RejeuDesModifications) {
    TLienInstalle l(FConfiguration);
    TParametresConfiguration& c = FConfiguration;
    c.SetGestionParEleves(false);
    c.SetAfficherSequences(true);
    c.SetDisciplineProfesseurAffichee(true);
    c.SetCommentaireBase("Base de test");
    c.SetFichierRacineHTML("index.html");
    c.SetVerrouillageSemaines(DomaineIntervalle(4, 6), true);
    c.SetNomFichierDOS(true);
    c.SetCompresserFichierDeNotes(false);
    c.SetGestionFilieres(false);
    c.SetTailleMaxDocJointEtablissement(512);
    c.SetNumeroCourrier(77);
    c.SetGestionEntrepriseActive(false);
    c.SetGestionENTActive(true);
    c.SetGestionAppelsNonFaits(false);
    c.SetActivationGestionRepas({false, true});
    TypeParametresServiceParDefaut s;
    s.AvecSousServices = false;
    c.SetParametresServiceParDefaut(s);
    c.SetDeconnexionAutomatique({true, 900});
    c.SetVerrouillerCDTVises(true);
    c.SetSemainesCalendaires(true);
    c.SetGestionB2I(true);
    c.SetGestionECTS(true);
    c.SetMiseAJourBrevet(true);
    c.SetTailleMinMotDePasse(10);
    c.SetGestionIManuelNathan(true);
    c.SetGestionGAEVDansKorvane(true);
    EXPECT_EQ(l.Lien.Modifications.size(), 25u);

    TParametresConfiguration copie(&FAnnee);
    l.Lien.Rejouer(copie);
    EXPECT_FALSE(copie.GestionParEleves());
    EXPECT_TRUE(copie.AfficherSequences());
    EXPECT_TRUE(copie.DisciplineProfesseurAffichee());
    EXPECT_EQ(copie.CommentaireBase(), "Base de test");
    EXPECT_EQ(copie.FichierRacineHTML(), "index.html");
    EXPECT_EQ(copie.DomaineVerrouillageSemaines(), DomaineIntervalle(4, 6));
    EXPECT_TRUE(copie.ClotureAutomatiqueSemaines());
    EXPECT_TRUE(copie.NomFichierDOS());
    EXPECT_FALSE(copie.CompresserFichierDeNotes());
    EXPECT_FALSE(copie.GestionFilieres());
    EXPECT_EQ(copie.TailleMaxDocJointEtablissement(), 512);
    EXPECT_EQ(copie.NumeroCourrier(), 77u);
    EXPECT_FALSE(copie.GestionEntrepriseActive());
    EXPECT_TRUE(copie.GestionENTActive());
    EXPECT_FALSE(copie.GestionAppelsNonFaits());
    EXPECT_EQ(copie.ActivationGestionRepas(), (TypeActivationGestionRepas{false, true}));
    EXPECT_EQ(copie.ParametresServiceParDefaut(), s);
    EXPECT_EQ(copie.DeconnexionAutomatique(), (TypeDeconnexionAutomatique{true, 900}));
    EXPECT_TRUE(copie.VerrouillerCDTVises());
    EXPECT_TRUE(copie.SemainesCalendaires());
    EXPECT_TRUE(copie.GestionB2I());
    EXPECT_TRUE(copie.GestionECTS());
    EXPECT_TRUE(copie.MiseAJourBrevet());
    EXPECT_EQ(copie.TailleMinMotDePasse(), 10);
    EXPECT_TRUE(copie.GestionIManuelNathan());
    EXPECT_TRUE(copie.GestionGAEVDansKorvane());

    // A group replay keeps the members it does not name.
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(60, "DELAI"));
    copie.AppliquerModification(18, d);
    EXPECT_EQ(copie.DeconnexionAutomatique(), (TypeDeconnexionAutomatique{true, 60}));
    copie.AppliquerModification(2, d); // unknown index
    copie.AppliquerModification(28, d);
}

} // namespace
} // namespace vsm
