// The resource-absence verifier: inverted places and absences outside the
// school year are deleted, the year's last day counts whole, and an absence
// that still cancels a course stays.

#include "exchange/consistency/VerificateurAbsenceRessource.h"

#include "core/meta/FormatageResultat.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

class AbsencesRessources : public ::testing::Test {
protected:
    AbsencesRessources() {
        TypeMotifAbsenceRessource m;
        Motifs().InitialiserArticle(m);
        m.Libelle = QStringLiteral("Sortie");
        FMotif = Motifs().Creer(m);
    }
    TXiMotifAbsenceRessource& Motifs() { return b.B().Xi<TXiMotifAbsenceRessource>(); }
    TXiAbsenceRessource& Xi() { return b.B().Xi<TXiAbsenceRessource>(); }
    uint32_t Place(TDateTime AJour, uint32_t ARang = 0) {
        return b.B().Requetes<TRequetesPlaces>().GetPlaceDeDate(AJour) + ARang;
    }
    uint32_t Absence(uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceRessource a;
        Xi().InitialiserArticle(a);
        a.GenreRessource = TypeGenreRessource::Classe;
        a.NumeroRessource = b.FClasse;
        a.NumeroMotif = FMotif;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        return Xi().Creer(a);
    }
    QString Verifier() {
        IPtr<IErreur> erreur;
        TVerificateurTable::CorrigerUnitaire<TVerificateurAbsenceRessource>(&b.B(), &Xi(), erreur, {});
        return Texte(erreur.get());
    }

    BaseNotes b;
    uint32_t FMotif = 0;
};

TEST_F(AbsencesRessources, PlacesInverseesSupprimee) {
    const uint32_t absence = Absence(Place(J(10, 7), 1), Place(J(10, 7)));
    const QString texte = Verifier();
    EXPECT_FALSE(Xi().ExisteArticle(absence));
    EXPECT_TRUE(texte.contains(QStringLiteral("Place début > place fin pour absence"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Suppression article effectuée"))) << texte.toStdString();
}

TEST_F(AbsencesRessources, DernierJourDeLAnneeEntierDansLAnnee) {
    const uint32_t rangs = std::max<uint32_t>(b.B().ParametresGrille().PlacesParJour(), 1);
    const uint32_t absence = Absence(Place(J(6, 30)), Place(J(6, 30), rangs - 1));
    const uint32_t premierJour = Absence(Place(J(9, 1)), Place(J(9, 2)));
    EXPECT_TRUE(Verifier().isEmpty());
    EXPECT_TRUE(Xi().ExisteArticle(absence));
    EXPECT_TRUE(Xi().ExisteArticle(premierJour));
}

TEST_F(AbsencesRessources, HorsAnneeSupprimee) {
    const uint32_t absence = Absence(Place(J(6, 29)), Place(J(7, 2)));
    const QString texte = Verifier();
    EXPECT_FALSE(Xi().ExisteArticle(absence));
    EXPECT_TRUE(texte.contains(
        QStringLiteral("L'absence de la classe 3A du 29/06/2026 au 02/07/2026 est hors année scolaire")))
        << texte.toStdString();
}

TEST_F(AbsencesRessources, HorsAnneeQuiAnnuleUnCoursGardee) {
    const uint32_t absence = Absence(Place(J(8, 25)), Place(J(8, 26)));
    TypeCours c = b.NouveauCours();
    const uint32_t cours = b.Cours().Creer(c);
    TypeAnnulationCours annulation;
    annulation.NumeroCours = cours;
    annulation.GenreCauseAnnulation = cacAbsence;
    annulation.NumeroCauseAnnulation = absence;
    b.B().Xi<TXiAnnulationCours>().Creer(annulation);

    const QString texte = Verifier();

    // Deleting it would leave the cancellation pointing at nothing.
    EXPECT_TRUE(Xi().ExisteArticle(absence));
    EXPECT_TRUE(texte.contains(QStringLiteral("est hors année scolaire"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Suppression article impossible"))) << texte.toStdString();
}

} // namespace
