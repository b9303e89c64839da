// The student-absence verifier: merging of overlapping absences, the base
// follow-up entry of every absence, absences outside the school year, and
// the report each run leaves under its parent error.

#include "exchange/consistency/VerificateurAbsenceEleve.h"

#include "core/meta/FormatageResultat.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/tables/TableAmb_ConvocationVieScolaireEvenement.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"

#include "tests/exchange/consistency/BaseAbsencesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

struct CasChevauchement {
    const char* Nom;
    std::vector<Intervalle> Avant;
    std::vector<Intervalle> Apres;
    const char* Constat;
    const char* Correction;
};

class ChevauchementAbsences : public ::testing::TestWithParam<CasChevauchement> {};

TEST_P(ChevauchementAbsences, FusionneDansLaPremiere) {
    const CasChevauchement& c = GetParam();
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    const uint32_t autre = b.Eleve(QStringLiteral("MARTIN"));
    for (const Intervalle& i : c.Avant)
        b.AbsenceRelative(eleve, i);
    // Another student's absences over the same places are no overlap.
    b.AbsenceRelative(autre, {0, 40});

    IPtr<IErreur> erreur;
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(&b.B(), erreur);

    EXPECT_EQ(b.IntervallesRelatifs(eleve), c.Apres);
    EXPECT_EQ(b.IntervallesRelatifs(autre), (std::vector<Intervalle>{{0, 40}}));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), QStringLiteral("RÉSUMÉ CORRECTIONS"));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Constat))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Correction))) << texte.toStdString();
    // One finding: the absorbed absences are not tested after their deletion.
    EXPECT_EQ(texte.count(QStringLiteral("chevauche(nt)")), 1) << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, ChevauchementAbsences,
                         ::testing::Values(CasChevauchement{"MemesPlaces",
                                                            {{2, 5}, {3, 5}},
                                                            {{2, 5}},
                                                            "1 absence(s) chevauche(nt) l'absence courante.",
                                                            "1 absence(s) a/ont été supprimée(s)."},
                                           CasChevauchement{"DebutEgalALaFinEtTrou",
                                                            {{1, 5}, {5, 9}, {12, 15}},
                                                            {{1, 9}, {12, 15}},
                                                            "1 absence(s) chevauche(nt) l'absence courante.",
                                                            "1 absence(s) a/ont été supprimée(s)."},
                                           CasChevauchement{"AbsenceOuverteAbsorbeLesSuivantes",
                                                            {{3, Ouverte}, {10, 12}, {20, 22}},
                                                            {{3, Ouverte}},
                                                            "2 absence(s) chevauche(nt) l'absence courante.",
                                                            "2 absence(s) a/ont été supprimée(s)."},
                                           CasChevauchement{"EnChaine",
                                                            {{0, 4}, {2, 8}, {7, 11}},
                                                            {{0, 11}},
                                                            "2 absence(s) chevauche(nt) l'absence courante.",
                                                            "2 absence(s) a/ont été supprimée(s)."}),
                         [](const ::testing::TestParamInfo<CasChevauchement>& AInfo) {
                             return std::string(AInfo.param.Nom);
                         });

TEST(VerificateurAbsenceEleve, LigneDuRapport) {
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    const uint32_t premiere = b.AbsenceRelative(eleve, {1, 5});
    const uint32_t seconde = b.AbsenceRelative(eleve, {2, 3});
    IPtr<IErreur> erreur;
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(&b.B(), erreur);
    ASSERT_TRUE(erreur);
    ASSERT_EQ(erreur->NombreResultats(), 1);
    EXPECT_EQ(erreur->Resultats()[0]->Message(),
              QStringLiteral("TVerificateurChevauchementAbsenceEleve>TXiAbsenceEleve>%1> "
                             "1 absence(s) chevauche(nt) l'absence courante.\r\n"
                             "1 absence(s) a/ont été supprimée(s).")
                      .arg(premiere) +
                  QChar(0x00A4));
    EXPECT_FALSE(b.Absences().ExisteArticle(seconde));
    // The absorbed absence's follow-up went with it.
    EXPECT_TRUE(b.Suivis().GetNumerosDeLElement(seconde, GAR_Absence).empty());
}

TEST(VerificateurAbsenceEleve, TableSansConstatLaisseLErreurMere) {
    BaseAbsences b;
    IPtr<IErreur> vide;
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(&b.B(), vide);
    EXPECT_FALSE(vide);

    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    b.AbsenceRelative(eleve, {1, 2});
    b.AbsenceRelative(eleve, {3, 4});
    IPtr<IErreur> mere(Creer<TErreur>(QStringLiteral("avant")));
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(&b.B(), mere);
    EXPECT_EQ(mere->Message(), QStringLiteral("avant"));
    EXPECT_EQ(mere->NombreResultats(), 0);
}

TEST(VerificateurAbsenceEleve, SuiviManquantCreePuisReteste) {
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    const uint32_t sans = b.Absence(eleve, b.Debut + 1, b.Debut + 2, false);
    const uint32_t avec = b.Absence(eleve, b.Debut + 5, b.Debut + 6, true);
    IPtr<IErreur> erreur;
    b.Corriger<TVerificateurSuivisDAbsenceEleve>(erreur);

    EXPECT_TRUE(b.Suivis().ExisteSuiviSansMediaEnvoi(sans, GAR_Absence));
    EXPECT_EQ(b.Suivis().GetNumerosDeLElement(avec, GAR_Absence).Length(), 1);
    ASSERT_TRUE(erreur);
    ASSERT_EQ(erreur->NombreResultats(), 1);
    EXPECT_EQ(erreur->Resultats()[0]->Message(),
              QStringLiteral("TVerificateurSuivisDAbsenceEleve>TXiAbsenceEleve>%1> Suivi Absence manquant").arg(sans) +
                  QChar(0x00A4));
    // Run again: everything is in order.
    IPtr<IErreur> encore;
    b.Corriger<TVerificateurSuivisDAbsenceEleve>(encore);
    EXPECT_FALSE(encore);
}

struct CasBornes {
    const char* Nom;
    // Days from the year's first day, and place in the day.
    int JourDebut, PlaceDebut;
    int JourFin, PlaceFin; // JourFin < -100: open
    bool Supprimee;
    const char* Debut;
    const char* Fin;
};

class BornesAbsence : public ::testing::TestWithParam<CasBornes> {};

TEST_P(BornesAbsence, HorsAnneeSupprimee) {
    const CasBornes& c = GetParam();
    BaseAbsences b;
    const TDateTime premier = EncodeDate(2025, 9, 1);
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    auto place = [&](int AJour, int APlace) { return b.Places().GetPlaceDeDate(premier + AJour) + uint32_t(APlace); };
    const uint32_t debut = place(c.JourDebut, c.PlaceDebut);
    const uint32_t fin = c.JourFin < -100 ? Ouverte : place(c.JourFin, c.PlaceFin);
    const uint32_t absence = b.Absence(eleve, debut, fin);

    IPtr<IErreur> erreur;
    b.Corriger<TVerificateurBornesAbsenceEleve>(erreur);

    EXPECT_EQ(b.Absences().ExisteArticle(absence), !c.Supprimee);
    if (!c.Supprimee) {
        EXPECT_FALSE(erreur) << Texte(erreur.get()).toStdString();
        return;
    }
    EXPECT_TRUE(b.Suivis().GetNumerosDeLElement(absence, GAR_Absence).empty());
    QString nom;
    b.B().Requetes<TRequetesVisuEleve>().NomEtPrenom(eleve, MNP_Nom_Prenom, nom);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(
        erreur->Resultats()[0]->Message(),
        QStringLiteral("TVerificateurBornesAbsenceEleve>TXiAbsenceEleve>%1> L'élève %2 possède une absence éronée "
                       "(Début : %3 - Fin : %4)")
                .arg(absence)
                .arg(nom, QString::fromUtf8(c.Debut), QString::fromUtf8(c.Fin)) +
            QChar(0x00A4));
}

// The year runs from 01/09/2025 (day 0) to 03/07/2026 (day 305).
INSTANTIATE_TEST_SUITE_P(Cas, BornesAbsence,
                         ::testing::Values(CasBornes{"DansLAnnee", 10, 0, 12, 1, false, "", ""},
                                           CasBornes{"OuverteDansLAnnee", 10, 0, -1000, 0, false, "", ""},
                                           CasBornes{"ApresMidiDuDernierJour", 305, 1, 305, 2, false, "", ""},
                                           CasBornes{"DebutAvantLAnnee", -7, 0, 3, 0, true, "?", "04/09/2025"},
                                           CasBornes{"FinApresLAnnee", 300, 0, 306, 0, true, "28/06/2026", "?"},
                                           CasBornes{"OuverteAvantLAnnee", -7, 0, -1000, 0, true, "?", "?"}),
                         [](const ::testing::TestParamInfo<CasBornes>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VerificateurAbsenceEleve, AbsenceEncoreReferenceeNiSupprimeeNiDepouillee) {
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    const uint32_t apres = b.Places().GetPlaceDeDate(EncodeDate(2027, 1, 4));
    const uint32_t absence = b.Absence(eleve, apres, apres + 1);
    // A summons that points to the absence.
    auto& evenements = b.B().Xi<TXiConvocationVieScolaireEvenement>();
    evenements.SuspendreVerificationReferences(true);
    TypeConvocationVieScolaireEvenement e;
    evenements.InitialiserArticle(e);
    e.GenreConvocationVS = CVS_Absence;
    e.NumeroGenreVS = absence;
    evenements.Creer(e);

    IPtr<IErreur> erreur;
    b.Corriger<TVerificateurBornesAbsenceEleve>(erreur);

    EXPECT_TRUE(b.Absences().ExisteArticle(absence));
    EXPECT_TRUE(b.Suivis().ExisteSuiviSansMediaEnvoi(absence, GAR_Absence));
    EXPECT_TRUE(Texte(erreur.get()).contains(QStringLiteral("Suppressiond de l'absence impossible")))
        << Texte(erreur.get()).toStdString();
}

TEST(VerificateurAbsenceEleve, VerificateurCompletRepareLesReferences) {
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    auto& motifs = b.B().Xi<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve m;
    motifs.InitialiserArticle(m);
    m.Libelle = QStringLiteral("Maladie");
    const uint32_t motif = motifs.Creer(m);
    TypeAbsenceEleve a;
    b.Absences().InitialiserArticle(a);
    a.NumeroEleve = eleve;
    a.PlaceDebut = b.Debut + 2;
    a.PlaceFin = b.Debut + 3;
    a.NumeroMotif = motif;
    const uint32_t absence = b.Absences().Creer(a);
    // The reason disappears behind the store's back.
    static_cast<TXi_&>(motifs).SupprimerArticle(motif);

    IPtr<IErreur> erreur;
    TVerificateurTable::CorrigerUnitaire<TVerificateurAbsenceEleve>(&b.B(), &b.Absences(), erreur, {});

    ASSERT_TRUE(b.Absences().ExisteArticle(absence));
    EXPECT_EQ(b.Absences().Contenu(absence)->NumeroMotif, 0u);
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("TABLE TXiAbsenceEleve"))) << texte.toStdString();
    // The follow-up check ran too: the absence had none.
    EXPECT_TRUE(b.Suivis().ExisteSuiviSansMediaEnvoi(absence, GAR_Absence));
}

TEST(VerificateurAbsenceEleve, DeclareSesControlesDansLOrdre) {
    BaseAbsences b;
    auto verificateur = TVerificateurTable::Creer<TVerificateurAbsenceEleve>(&b.B(), &b.Absences(), true);
    EXPECT_EQ(verificateur->NombreVerificationsArticles(), 3);
    EXPECT_EQ(verificateur->NombreVerificationsTable(), 0);
}

} // namespace
