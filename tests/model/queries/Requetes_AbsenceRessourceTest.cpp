// Absences of timetable resources: merging two absences of one resource,
// teachers accompanying a class that is away, the open places around a
// public holiday, and the courses an absence hinders (fortnights, sons of a
// father course, overlapping absences of one resource).

#include "model/queries/Requetes_AbsenceRessource.h"
#include "core/calendar/AssociationCardinalDomaine.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_RelationAbsenceRessourceProf.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;
using SM = TypeStatutMotif;

// Monday 2 September 2024 (week 1) to Friday 4 July 2025, Monday to Friday
// open, 20 places a day from 08:00 (place 4 is 10:00). The year place of
// Monday 2 September, 08:00, is 0; each day adds 20.
class RequetesAbsenceRessource : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesAbsenceRessource() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
        TypeDomaine qz1, qz2;
        for (int32_t s = 1; s <= 52; ++s)
            (s % 2 ? qz1 : qz2).AjouterSemaine(s);
        FBase.ParametresAnnee().SetDomaineFrequence(TypeFrequencePlace::QZ1, qz1);
        FBase.ParametresAnnee().SetDomaineFrequence(TypeFrequencePlace::QZ2, qz2);
        FSortie = Motif("Sortie", SM::Accompagnateur);
        FMaladie = Motif("Maladie", SM::Personnel);
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesAbsenceRessource& R() { return FBase.Requetes<TRequetesAbsenceRessource>(); }
    uint32_t Motif(const char* ALibelle, SM AStatutProfesseur) {
        TypeMotifAbsenceRessource m;
        FBase.Xi<TXiMotifAbsenceRessource>().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.StatutMotif[0] = AStatutProfesseur;
        return FBase.Xi<TXiMotifAbsenceRessource>().Creer(m);
    }
    uint32_t Absence(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, uint32_t AMotif,
                     const char* AMemo = "") {
        TypeAbsenceRessource a;
        FBase.Xi<TXiAbsenceRessource>().InitialiserArticle(a);
        a.GenreRessource = AGenre;
        a.NumeroRessource = ARessource;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.NumeroMotif = AMotif;
        a.MemoAbsence = QString::fromUtf8(AMemo);
        return FBase.Xi<TXiAbsenceRessource>().Creer(a);
    }
    void Attacher(uint32_t AAbsence, uint32_t AProf) {
        TypeRelationAbsenceRessourceProf r;
        r.NumeroAbsenceRessource = AAbsence;
        r.NumeroProf = AProf;
        FBase.Xi<TXiRelationAbsenceRessourceProf>().Creer(r);
    }
    uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                        TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
        const uint32_t n = UnCours(AParente, APere);
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = APeriode;
        Cours().Modifier(n, c);
        return n;
    }
    static TypePlaceEtDuree Placement(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                      const TypeDomaine& ADomaine) {
        return CreerPlaceEtDuree(APlace, ADuree, APeriode, ADomaine);
    }

    uint32_t FSortie = 0;
    uint32_t FMaladie = 0;
};

TEST_F(RequetesAbsenceRessource, FusionDeDeuxAbsences) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t matin = Absence(G::Professeur, prof, 0, 3, FMaladie, "rendez-vous");
    const uint32_t suite = Absence(G::Professeur, prof, 4, 7, FMaladie);
    const uint32_t apresTrou = Absence(G::Professeur, prof, 9, 12, FMaladie);

    uint8_t genre = 9;
    TypeAbsenceRessource premier, second;
    second.PlaceDebut = 77;
    for (auto [a, b] : {std::pair{matin, suite}, std::pair{suite, matin}}) {
        ASSERT_TRUE(R().Fusionner(a, b, true, genre, premier, second));
        EXPECT_EQ(genre, faUneSeule);
        EXPECT_EQ(premier.PlaceDebut, 0u);
        EXPECT_EQ(premier.PlaceFin, 7u);
        EXPECT_EQ(premier.NumeroRessource, prof);
        EXPECT_EQ(premier.MemoAbsence, QStringLiteral("rendez-vous")) << "no line break after a lone memo";
        EXPECT_EQ(second.PlaceDebut, 0u);
    }
    EXPECT_TRUE(R().SontFusionnables(matin, suite));
    EXPECT_FALSE(R().Fusionner(suite, apresTrou, true, genre, premier, second)) << "a free place between them";
    EXPECT_EQ(genre, faAucune);
    EXPECT_FALSE(R().Fusionner(matin, 999, false, genre, premier, second));

    // Overlapping absences of a room for different reasons.
    const uint32_t salle = Salle("S1");
    const uint32_t tot = Absence(G::Salle, salle, 20, 25, FMaladie, "A");
    const uint32_t tard = Absence(G::Salle, salle, 24, 29, FSortie, "B");
    ASSERT_TRUE(R().Fusionner(tard, tot, false, genre, premier, second));
    EXPECT_EQ(genre, faSeparees);
    EXPECT_EQ(std::pair(premier.PlaceDebut, premier.PlaceFin), std::pair(20u, 23u));
    EXPECT_EQ(premier.NumeroMotif, FMaladie);
    EXPECT_EQ(std::pair(second.PlaceDebut, second.PlaceFin), std::pair(24u, 29u));
    EXPECT_FALSE(R().Fusionner(tot, tard, true, genre, premier, second));
    EXPECT_FALSE(R().SontFusionnables(tot, tard));

    // One containing the other merges into one, with the longer one's reason;
    // both memos are kept, the earlier one first.
    const uint32_t jour = Absence(G::Salle, salle, 40, 59, FSortie, "journée");
    const uint32_t heure = Absence(G::Salle, salle, 42, 43, FMaladie, "heure");
    ASSERT_TRUE(R().Fusionner(heure, jour, false, genre, premier, second));
    EXPECT_EQ(genre, faUneSeule);
    EXPECT_EQ(std::pair(premier.PlaceDebut, premier.PlaceFin), std::pair(40u, 59u));
    EXPECT_EQ(premier.NumeroMotif, FSortie);
    EXPECT_EQ(premier.MemoAbsence, QStringLiteral("journée\r\nheure"));
}

TEST_F(RequetesAbsenceRessource, ProfesseursAccompagnateurs) {
    const uint32_t classe = Classe("4A");
    const uint32_t accompagnateur = Professeur("Martin");
    const uint32_t malade = Professeur("Durand");
    const uint32_t sortie = Absence(G::Classe, classe, 20, 39, FSortie);
    Attacher(sortie, accompagnateur);
    Attacher(sortie, malade);
    const uint32_t absMartin = Absence(G::Professeur, accompagnateur, 20, 39, FSortie);
    Absence(G::Professeur, malade, 20, 39, FMaladie);

    EXPECT_EQ(R().StatutMotifDeLAbsence(absMartin), SM::Accompagnateur);
    EXPECT_TRUE(R().EstProfesseurAccompagnateur(accompagnateur, sortie, true));
    EXPECT_FALSE(R().EstProfesseurAccompagnateur(malade, sortie, true)) << "a personal reason is no accompaniment";
    TCardinalDynArray profs{42};
    R().ProfesseursAccompagnateurs(sortie, profs);
    EXPECT_EQ(V(profs), std::vector<uint32_t>{accompagnateur});
    R().ProfesseursAccompagnateurs(0, profs);
    EXPECT_TRUE(profs.empty());

    TCardinalDynArray absences;
    R().AbsencesAccompagnatrices(sortie, TCardinalDynArray(), absences);
    EXPECT_EQ(V(absences), std::vector<uint32_t>{absMartin});
    R().AbsencesAccompagnatrices(sortie, TCardinalDynArray{accompagnateur}, absences);
    EXPECT_TRUE(absences.empty());
    EXPECT_THROW(R().AbsencesAccompagnatrices(999, TCardinalDynArray(), absences), EExceptionArticleInexistant);

    // The teacher stays with the class, so the attachment is not left without accompaniment.
    TypeListeCardinal relations;
    R().RelationsProfSansAccompagnement(0, 100, accompagnateur, relations);
    EXPECT_EQ(relations.Count(), 0);
    R().RelationsProfSansAccompagnement(0, 100, malade, relations);
    EXPECT_EQ(relations.Count(), 1);
    R().RelationsProfSansAccompagnement(40, 100, malade, relations);
    EXPECT_EQ(relations.Count(), 0) << "outside the window";

    // Accompanying a second outing makes it no longer exclusive.
    const uint32_t autreClasse = Classe("4B");
    const uint32_t autreSortie = Absence(G::Classe, autreClasse, 20, 30, FSortie);
    EXPECT_TRUE(R().EstAccompagnement(absMartin, autreSortie, false));
    EXPECT_FALSE(R().EstAccompagnement(absMartin, autreSortie, true)) << "not attached to it";
    EXPECT_FALSE(R().EstAccompagnementExclusif(absMartin, sortie, false));
    EXPECT_TRUE(R().EstAccompagnementExclusif(absMartin, sortie, true));
}

TEST_F(RequetesAbsenceRessource, RessourceAbsenteEtBornes) {
    const uint32_t classe = Classe("6A");
    const uint32_t partie = Partie(classe, "6A1");
    const uint32_t absClasse = Absence(G::Classe, classe, 20, 39, FSortie);
    const uint32_t absPartie = Absence(G::PartieDivision, partie, 0, 5, FSortie);

    EXPECT_TRUE(R().EstRessourceAbsente(G::Classe, classe, 22, 25, false));
    EXPECT_FALSE(R().EstRessourceAbsente(G::Classe, classe, 38, 41, false)) << "not covered to the end";
    EXPECT_FALSE(R().EstRessourceAbsente(G::PartieDivision, partie, 22, 25, false));
    EXPECT_TRUE(R().EstRessourceAbsente(G::PartieDivision, partie, 22, 25, true)) << "through its class";

    TCardinalDynArray absences;
    R().AbsencesDesRessourcesLiees(G::Classe, classe, 1, cAbsencesAvecComposantes, absences);
    EXPECT_EQ(V(absences), (std::vector<uint32_t>{absClasse, absPartie}));
    R().AbsencesDesRessourcesLiees(G::Classe, classe, 1, 0, absences);
    EXPECT_EQ(V(absences), std::vector<uint32_t>{absClasse});

    R().AbsencesDeGenresDepuis({G::PartieDivision, G::Classe}, absences, EncodeDate(2024, 9, 2));
    EXPECT_EQ(V(absences), (std::vector<uint32_t>{absClasse, absPartie})) << "kind after kind";
    R().AbsencesDeGenresDepuis({G::PartieDivision, G::Classe}, absences, EncodeDate(2024, 9, 3));
    EXPECT_EQ(V(absences), std::vector<uint32_t>{absClasse}) << "the class part's absence ended on Monday";

    TypeDomaine semaines;
    R().GetDomaineAbsence(absClasse, semaines);
    EXPECT_EQ(semaines, Semaines(1, 1));
    R().GetDomaineAbsence(999, semaines);
    EXPECT_TRUE(semaines.EstVide());
    EXPECT_TRUE(R().EstSurUneJournee(absClasse));
    EXPECT_FALSE(R().EstSurUneJournee(999));
    EXPECT_EQ(R().DateHeureDebut(999), 0.0);
    EXPECT_EQ(R().StatutMotifDeLAbsence(0), SM::SMAucun);
    TypeEnsemblesRessources ressources;
    R().GetRessourcesDeLAbsence(absClasse, ressources);
    EXPECT_TRUE(ressources[size_t(G::PartieDivision)].Contains(partie));

    // A holiday on Monday 9 September (week 2): the first open place from it
    // is Tuesday's first, the last before it Friday 6 September's last.
    TypeJourFerie ferie;
    ferie.DateDebut = EncodeDate(2024, 9, 9);
    ferie.DateFin = EncodeDate(2024, 9, 9);
    ferie.Libelle = QStringLiteral("férié");
    FBase.Xi<TXiJourFerie>().Creer(ferie);
    EXPECT_EQ(R().PremierePlaceOuvreeDepuis(5, 2), 8u * 20);
    EXPECT_EQ(R().DernierePlaceOuvreeJusquA(5, 2), 4u * 20 + 19);
    EXPECT_EQ(R().PremierePlaceOuvreeDepuis(25, 2), 8u * 20 + 5) << "an open day keeps its place";
}

TEST_F(RequetesAbsenceRessource, CoursGenesParAbsences) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t salle = Salle("S1");
    // A fortnight-A course on Monday at 09:00 (places 2 and 3).
    const uint32_t coursA = CoursPlace(2, 2, TypeGenrePeriode::SemaineA);
    Relation(coursA, G::Professeur, prof);
    // The teacher is away on Monday of week 2 (second fortnight) only.
    const uint32_t semaine2 = 7 * 20;
    Absence(G::Professeur, prof, semaine2, semaine2 + 19, FMaladie);
    EXPECT_FALSE(R().EstCoursGeneParAbsences(coursA, Placement(2, 2, TypeGenrePeriode::SemaineA, Semaines(1, 52))));
    EXPECT_TRUE(R().EstCoursGeneParAbsences(coursA, Placement(2, 2, TypeGenrePeriode::SemaineAB, Semaines(1, 52))));

    // A father with two sons: only the second son's room is away, during the son's part.
    const uint32_t pere = CoursPlace(0, 4, TypeGenrePeriode::SemaineAB, TypeParenteCours::CoursPere);
    const uint32_t fils1 = CoursPlace(0, 2, TypeGenrePeriode::SemaineAB, TypeParenteCours::CoursFils, pere);
    const uint32_t fils2 = CoursPlace(2, 2, TypeGenrePeriode::SemaineAB, TypeParenteCours::CoursFils, pere);
    Relation(fils1, G::Professeur, Professeur("Durand"));
    Relation(fils2, G::Salle, salle);
    const uint32_t absSalle = Absence(G::Salle, salle, 3 * 7 * 20 + 3, 3 * 7 * 20 + 3, FMaladie);
    const TypePlaceEtDuree placementPere = Placement(0, 4, TypeGenrePeriode::SemaineAB, Semaines(1, 52));
    EXPECT_TRUE(R().EstCoursGeneParAbsences(pere, placementPere));
    TAssociationCardinalDomaine semaines;
    EXPECT_TRUE(R().EstCoursGeneParAbsences(pere, placementPere, &semaines));
    EXPECT_EQ(semaines.GetValeur(absSalle), Semaines(4, 4));
    EXPECT_FALSE(R().EstCoursGeneParAbsences(pere, Placement(0, 4, TypeGenrePeriode::SemaineAB, Semaines(1, 3))));
    EXPECT_THROW(R().EstCoursGeneParAbsences(999, placementPere), EExceptionArticleInexistant);
}

// Absences of one resource may overlap: a long absence that ends after a
// short one still hinders a lesson the short one leaves free.
TEST_F(RequetesAbsenceRessource, AbsencesQuiSeChevauchent) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t longue = Absence(G::Professeur, prof, 0, 100, FMaladie);
    const uint32_t courte = Absence(G::Professeur, prof, 10, 50, FSortie);
    const TypePlaceEtDuree lecon = Placement(2, 2, TypeGenrePeriode::SemaineAB, Semaines(1, 1));
    EXPECT_TRUE(R().EstRessourceAbsenteSurPlacement(G::Professeur, prof, lecon));
    TAssociationCardinalDomaine semaines;
    EXPECT_TRUE(R().EstRessourceAbsenteSurPlacement(G::Professeur, prof, lecon, &semaines));
    EXPECT_EQ(semaines.GetValeur(longue), Semaines(1, 1));
    EXPECT_TRUE(semaines.GetValeur(courte).EstVide());
}

} // namespace
} // namespace vsm
