// Lateness: a student's lateness between two dates with or without the
// settled ones, every lateness between dates, the reasons in use, and the
// date, course and subject of one lateness.

#include "model/queries/Requetes_Retard.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_MotifRetard.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Retard.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }
TDateTime H(int32_t AHeure, int32_t AMinute) { return EncodeTime(AHeure, AMinute, 0, 0); }

// Monday 2 September 2024 to Friday 4 July 2025, Monday to Friday open; 20
// places of 30 minutes from 08:00.
class RequetesRetard : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesRetard() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FClasse = Classe("5A");
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        FAutre = FArticles.Eleve(QStringLiteral("Deux"));
        TypeRelationRessourceEleve r;
        r.GenreRessource = G::Classe;
        r.NumeroRessource = FClasse;
        r.NumeroEleve = FEleve;
        r.DateDebut = J(2024, 9, 2);
        r.DateFin = J(2025, 7, 4);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesRetard& R() { return FBase.Requetes<TRequetesRetard>(); }
    uint32_t Place(TDateTime AJour, uint32_t APlaceDuJour) {
        return FBase.Requetes<TRequetesPlaces>().GetPlaceDeDate(AJour) + APlaceDuJour;
    }
    uint32_t Motif(const char* ALibelle) {
        TypeMotifRetard m;
        FBase.Xi<TXiMotifRetard>().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiMotifRetard>().Creer(m);
    }
    uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0, bool ARegle = false) {
        TypeRetard r;
        FBase.Xi<TXiRetard>().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        r.NumeroMotif = AMotif;
        r.Regle = ARegle;
        return FBase.Xi<TXiRetard>().Creer(r);
    }

    uint32_t FClasse = 0;
    uint32_t FEleve = 0;
    uint32_t FAutre = 0;
};

TEST_F(RequetesRetard, LatenessBetweenDates) {
    const TDateTime lundi = J(2024, 11, 4);
    const uint32_t vendredi = Retard(FEleve, Place(lundi + 4, 19), 0, true);
    const uint32_t lundiMatin = Retard(FEleve, Place(lundi, 0));
    const uint32_t mardi = Retard(FEleve, Place(lundi + 1, 5));
    const uint32_t autre = Retard(FAutre, Place(lundi + 1, 3));
    Retard(FEleve, Place(lundi + 7, 0));
    Retard(FEleve, Place(lundi - 1, 19));

    TCardinalDynArray retards{42};
    R().RetardsDEleve(FEleve, false, lundi, lundi + 4, retards);
    EXPECT_EQ(V(retards), (std::vector<uint32_t>{lundiMatin, mardi, vendredi})) << "by place, whole days";
    R().RetardsDEleve(FEleve, true, lundi + H(10, 0), lundi + 4 + H(8, 0), retards);
    EXPECT_EQ(V(retards), (std::vector<uint32_t>{lundiMatin, mardi})) << "settled ones left out";
    EXPECT_EQ(R().NombreRetardsDEleve(FEleve, false, lundi, lundi + 4), 3u);
    EXPECT_EQ(R().NombreRetardsDEleve(FEleve, false, lundi + 4, lundi), 0u);
    EXPECT_EQ(R().NombreRetardsDEleve(0, false, lundi, lundi + 4), 0u);

    R().RetardsEntreDates(retards, lundi, lundi + 4);
    EXPECT_EQ(V(retards), (std::vector<uint32_t>{vendredi, lundiMatin, mardi, autre})) << "in number order";
    R().RetardsEntreDates(retards, 0, 9.223372036854776e18);
    EXPECT_EQ(retards.Length(), 6) << "the open end of time bounds nothing out";

    TypeDatePeriode bornes;
    R().BornesDesRetards(bornes);
    EXPECT_EQ(bornes.Debut, lundi - 1);
    EXPECT_EQ(bornes.Fin, lundi + 7);
}

TEST_F(RequetesRetard, ReasonsInUse) {
    const uint32_t reveil = Motif("Réveil");
    const uint32_t bus = Motif("Bus");
    const uint32_t libre = Motif("Libre");
    Retard(FEleve, Place(J(2024, 11, 4), 0), bus);
    Retard(FAutre, Place(J(2024, 11, 4), 0), reveil);

    TCardinalDynArray motifs;
    R().MotifsRetardUtilises(true, motifs);
    EXPECT_EQ(V(motifs), (std::vector<uint32_t>{reveil, bus}));
    EXPECT_FALSE(R().ExisteRetardSansMotif());

    Retard(FEleve, Place(J(2024, 11, 5), 0));
    R().MotifsRetardUtilises(true, motifs);
    EXPECT_EQ(V(motifs), (std::vector<uint32_t>{0, reveil, bus}));
    EXPECT_EQ(R().NombreMotifsRetardUtilises(false), 2u);

    EXPECT_TRUE(R().EstMotifRetardSupprimable(libre));
    EXPECT_FALSE(R().EstMotifRetardSupprimable(bus));
    EXPECT_FALSE(R().EstMotifRetardSupprimable(0));
    EXPECT_FALSE(R().EstMotifRetardSupprimable(999));
}

TEST_F(RequetesRetard, DateCourseAndSubjectOfALateness) {
    const uint32_t maths = Matiere("Maths");
    // Tuesday places 4 and 5 (10:00 to 11:00).
    const uint32_t cours = UnCours();
    TypeCours c;
    Cours().LireArticle(cours, c);
    c.Place = 20 + 4;
    c.Duree = 2;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = maths;
    Cours().Modifier(cours, c);
    Relation(cours, G::Classe, FClasse, Semaines(1, 52), maths);

    const uint32_t pendant = Retard(FEleve, Place(J(2024, 11, 5), 5));
    const uint32_t avant = Retard(FEleve, Place(J(2024, 11, 5), 2));
    EXPECT_DOUBLE_EQ(R().DateHeureRetard(pendant), J(2024, 11, 5) + H(10, 30));
    EXPECT_EQ(R().CoursDuRetard(pendant), cours);
    EXPECT_EQ(R().MatiereDuRetard(pendant), maths);
    EXPECT_EQ(R().CoursDuRetard(avant), 0u);
    EXPECT_EQ(R().MatiereDuRetard(avant), 0u);
    EXPECT_EQ(R().DateHeureRetard(999), 0.0);
    EXPECT_EQ(R().CoursDuRetard(0), 0u);
}

} // namespace
} // namespace vsm
