// Substitutions and course changes: the comparison of a substitute with its
// normal course and the kind drawn from it, the weeks that each kind of
// change takes from a course, permanences, cancellations by absence and the
// latest modification of a resource's timetable.

#include "core/calendar/AssociationCardinalDomaine.h"
#include "model/queries/Requetes_AnnulationsCours.h"
#include "model/queries/Requetes_ModificationRessource.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_ModificationRessource.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_RelationCoursSubstitut.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;
using S = TypeStatutCours;

// Monday to Friday open, 20 places a day, from Monday 2 September 2024.
class RequetesSubstituts : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesSubstituts() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
        FMatiere = Matiere("Maths");
        FClasse = Classe("5A");
        FProf = Professeur("Martin");
        FSalle = Salle("S1");
        // The normal course: Monday places 2 and 3, every week.
        FNormal = CoursDe(S::EnseignementNormal, 2, 2, Semaines(1, 52));
        Ressources(FNormal, FProf, FSalle, Semaines(1, 52));
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesSubstituts& R() { return FBase.Requetes<TRequetesSubstituts>(); }

    uint32_t CoursDe(S AStatut, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
        const uint32_t n = UnCours(TypeParenteCours::CoursSimple, 0, AStatut);
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.DomaineCours = ASemaines;
        c.NumeroMatiere = FMatiere;
        c.Etat = TypeEtatCours::Pose;
        Cours().Modifier(n, c);
        return n;
    }
    void Ressources(uint32_t ACours, uint32_t AProf, uint32_t ASalle, const TypeDomaine& ASemaines) {
        Relation(ACours, G::Classe, FClasse, ASemaines);
        Relation(ACours, G::Professeur, AProf, ASemaines);
        Relation(ACours, G::Salle, ASalle, ASemaines);
    }
    void Substituer(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
        TypeRelationCoursSubstitut r;
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ASemaines;
        FBase.Xi<TXiRelationCoursSubstitut>().Creer(r);
    }
    // A replacement of the normal course in week 5.
    uint32_t Remplacement(uint32_t APlace, uint32_t ADuree, uint32_t AProf = 0) {
        const uint32_t n = CoursDe(S::EnseignementRemplacement, APlace, ADuree, Semaines(5, 5));
        Ressources(n, AProf ? AProf : FProf, FSalle, Semaines(5, 5));
        Substituer(FNormal, n, Semaines(5, 5));
        return n;
    }
    uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ACauseNumero,
                        const TypeDomaine& ASemaines) {
        TypeAnnulationCours a;
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = ACause;
        a.NumeroCauseAnnulation = ACauseNumero;
        a.DomaineAnnulation = ASemaines;
        return FBase.Xi<TXiAnnulationCours>().Creer(a);
    }
    uint32_t AbsenceDe(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
        TypeMotifAbsenceRessource m;
        FBase.Xi<TXiMotifAbsenceRessource>().InitialiserArticle(m);
        m.Libelle = QStringLiteral("Motif %1").arg(++FMotifs);
        TypeAbsenceRessource a;
        a.NumeroMotif = FBase.Xi<TXiMotifAbsenceRessource>().Creer(m);
        a.GenreRessource = AGenre;
        a.NumeroRessource = ARessource;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        return FBase.Xi<TXiAbsenceRessource>().Creer(a);
    }

    uint32_t FMatiere = 0, FClasse = 0, FProf = 0, FSalle = 0, FNormal = 0;
    int32_t FMotifs = 0;
};

TEST_F(RequetesSubstituts, GenreDeSubstitution) {
    const std::pair<TypeComparaisonSubstitut, uint8_t> cas[] = {
        {0x0080, 6}, {0x00FF, 6}, {0xFB3F, 0}, {0x021A, 1}, {0xFB3C, 2}, {0x0210, 3},
        {0x490F, 7}, {0x0801, 4}, {0x0800, 5}, {0x0000, 8}, {0x7110, 8}};
    for (auto [comparaison, genre] : cas)
        EXPECT_EQ(TRequetesSubstituts::GetGenreSubstitution(comparaison), genre) << std::hex << comparaison;
}

TEST_F(RequetesSubstituts, ComparaisonAuCoursNormal) {
    const TypeDomaine semaine5 = Semaines(5, 5);
    const uint32_t orphelin = CoursDe(S::EnseignementRemplacement, 2, 2, semaine5);
    EXPECT_EQ(R().GetComparaisonAuCoursNormal(orphelin, semaine5), 0x0080);

    struct Cas {
        const char* Nom;
        uint32_t Place, Duree;
        TypeComparaisonSubstitut Attendu;
        uint8_t Genre;
    };
    const Cas cas[] = {{"identical", 2, 2, 0xFB3F, 0}, {"moved", 6, 2, 0xFB3C, 2}, {"shorter inside", 2, 1, 0xFB3A, 1}};
    for (const Cas& c : cas) {
        const uint32_t s = Remplacement(c.Place, c.Duree);
        EXPECT_EQ(R().GetComparaisonAuCoursNormal(s, semaine5), c.Attendu) << c.Nom;
        EXPECT_EQ(TRequetesSubstituts::GetGenreSubstitution(c.Attendu), c.Genre) << c.Nom;
    }
    EXPECT_THROW(R().EstSubstitutMaintenu(999, semaine5), EExceptionArticleInexistant);

    // Another teacher: a one-for-one teacher change, no longer the same resources.
    const uint32_t autre = Remplacement(2, 2, Professeur("Durand"));
    const TypeComparaisonSubstitut f = R().GetComparaisonAuCoursNormal(autre, semaine5);
    EXPECT_EQ(f & 0x1150, 0x0040);
    TCardinalDynArray profs;
    R().GetProfesseursRemplaces(autre, semaine5, profs);
    EXPECT_EQ(V(profs), std::vector<uint32_t>{FProf});

    // A substitute whose only audience is a group counts as included.
    const uint32_t groupe = CoursDe(S::EnseignementRemplacement, 2, 2, semaine5);
    Relation(groupe, G::Groupe, Groupe("G1"), semaine5);
    Substituer(FNormal, groupe, semaine5);
    EXPECT_EQ(R().GetComparaisonAuCoursNormal(groupe, semaine5) & 0x8820, 0x8800);
}

TEST_F(RequetesSubstituts, SemainesModifiees) {
    const uint32_t s = Remplacement(2, 2);
    Annulation(FNormal, cacSubstitut, 1, Semaines(7, 7));
    Annulation(FNormal, cacManuelle, 1, Semaines(9, 9));
    // A holiday on Monday 16 September (week 3).
    TypeJourFerie ferie;
    ferie.DateDebut = ferie.DateFin = EncodeDate(2024, 9, 16);
    ferie.Libelle = QStringLiteral("férié");
    FBase.Xi<TXiJourFerie>().Creer(ferie);

    const struct {
        TypeEnsembleModifications Modifications;
        TypeDomaine Attendu;
    } cas[] = {{0x0010, Semaines(5, 5)},
               {0x0011, Semaines(5, 5) + Semaines(7, 7)},
               {0x0002, Semaines(9, 9)},
               {0x0080, Semaines(3, 3) + Semaines(45, 52)}, // and the weeks after the school year
               {0x0700, TypeDomaine()}};
    for (const auto& c : cas) {
        TypeDomaine modifie;
        R().GetDomaineModifie(FNormal, Semaines(1, 52), c.Modifications, modifie);
        EXPECT_EQ(modifie, c.Attendu) << std::hex << c.Modifications;
    }
    TypeDomaine modifie;
    R().GetDomaineModifie(FNormal, Semaines(6, 52), 0x0013, modifie);
    EXPECT_EQ(modifie, Semaines(7, 7) + Semaines(9, 9)) << "within the weeks asked";
    EXPECT_FALSE(R().EstCoursModifie(FNormal, Semaines(10, 44), 0x00FF));

    // Weeks between dates: the lesson of week 5 is on Monday 30 September.
    TypeDomaine entre;
    R().GetDomaineEntreDates(FNormal, entre, EncodeDate(2024, 9, 30), EncodeDate(2024, 10, 14));
    EXPECT_EQ(entre, Semaines(5, 7));
    TAssociationCardinalDomaine substituts, cours;
    R().RemplirDomainesEntreDates(&cours, nullptr, &substituts, {}, EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
    EXPECT_EQ(cours.GetValeur(s), Semaines(5, 5));
    EXPECT_EQ(substituts.GetValeur(s), Semaines(5, 5)) << "a one-week substitution gives the substitute's weeks";
}

TEST_F(RequetesSubstituts, Permanences) {
    const TypeDomaine semaine5 = Semaines(5, 5);
    const uint32_t permanence = CoursDe(S::EnseignementPermanence, 2, 2, semaine5);
    Substituer(FNormal, permanence, semaine5);
    EXPECT_TRUE(R().EstRemplaceParPermanence(FNormal, semaine5, true, cToutePlace));
    EXPECT_FALSE(R().EstRemplaceParPermanence(FNormal, semaine5, false, 10)) << "not at that place";

    // A later substitute that is not a permanence, at another slot.
    const uint32_t autre = Remplacement(10, 2, Professeur("Durand"));
    ASSERT_GT(autre, permanence);
    EXPECT_TRUE(R().EstRemplaceParPermanence(FNormal, semaine5, false, cToutePlace));
    EXPECT_FALSE(R().EstRemplaceParPermanence(FNormal, semaine5, true, cToutePlace));
    EXPECT_TRUE(R().EstRemplaceParPermanence(FNormal, semaine5, true, 2)) << "the other is not at place 2";

    TCardinalDynArray substituts;
    R().GetSubstitutsDuCours(FNormal, semaine5, 0, substituts);
    EXPECT_EQ(V(substituts), (std::vector<uint32_t>{permanence, autre}));
    R().GetSubstitutsDuCours(FNormal, semaine5, cSubstitutsSansPermanences, substituts);
    EXPECT_EQ(V(substituts), std::vector<uint32_t>{autre});
    R().GetSubstitutsDuCours(FNormal, Semaines(6, 52), 0, substituts);
    EXPECT_TRUE(substituts.empty());
    EXPECT_TRUE(R().EstSubstitutHorsDuCours(autre)) << "places 10 and 11 are outside 2 and 3";
    EXPECT_FALSE(R().EstSubstitutHorsDuCours(permanence));
}

TEST_F(RequetesSubstituts, AnnulationsParAbsence) {
    auto& A = FBase.Requetes<TRequetesAnnulationsCours>();
    const uint32_t absClasse = AbsenceDe(G::Classe, FClasse, 7 * 20, 7 * 20 + 19); // Monday of week 2
    const uint32_t absProf = AbsenceDe(G::Professeur, FProf, 0, 19);
    EXPECT_TRUE(A.EstCoursAnnuleParAbsence(FNormal, absClasse, Semaines(1, 52)));
    EXPECT_TRUE(A.EstCoursAnnuleParAbsence(FNormal, absProf, Semaines(1, 52)));
    EXPECT_FALSE(A.EstCoursAnnuleParAbsence(FNormal, 999, Semaines(1, 52)));

    // A course of two classes keeps one when one is away; a second teacher stays too.
    const uint32_t deux = CoursDe(S::EnseignementNormal, 4, 2, Semaines(1, 52));
    Ressources(deux, FProf, FSalle, Semaines(1, 52));
    Relation(deux, G::Classe, Classe("5B"));
    Relation(deux, G::Professeur, Professeur("Durand"));
    EXPECT_FALSE(A.EstCoursAnnuleParAbsence(deux, absClasse, Semaines(1, 52)));
    EXPECT_FALSE(A.EstCoursAnnuleParAbsence(deux, absProf, Semaines(1, 52)));

    const uint32_t annulation = Annulation(FNormal, cacAbsence, absClasse, Semaines(1, 52));
    TypeDomaine semaines;
    A.GetDomaineAnnulation(annulation, semaines);
    EXPECT_EQ(semaines, Semaines(2, 2));
    EXPECT_THROW(A.GetDomaineAnnulation(999, semaines), EExceptionArticleInexistant);
}

TEST_F(RequetesSubstituts, DerniereModification) {
    auto& M = FBase.Requetes<TRequetesModificationRessource>();
    const uint32_t partie = Partie(FClasse, "5A1");
    auto modification = [&](TypeGenreRessourceEx AGenre, uint32_t ARessource, int32_t ASemaine, TDateTime ADate) {
        TypeModificationRessource m;
        m.GenreRessourceEx = AGenre;
        m.NumeroRessource = ARessource;
        m.GenreModification = gmrTev;
        m.DatesModification[ASemaine - 1] = ADate;
        FBase.Xi<TXiModificationRessource>().Creer(m);
    };
    modification(ClasseEx, FClasse, 3, EncodeDate(2024, 9, 10));
    modification(PartieEx, partie, 4, EncodeDate(2024, 9, 20));
    EXPECT_EQ(M.GetDateDerniereModification(ClasseEx, FClasse, gmrTev, Semaines(1, 52)), EncodeDate(2024, 9, 20))
        << "the class's parts count";
    EXPECT_EQ(M.GetDateDerniereModification(ClasseEx, FClasse, gmrTev, Semaines(1, 3)), EncodeDate(2024, 9, 10));
    EXPECT_EQ(M.GetDateDerniereModification(PartieEx, partie, gmrTev, Semaines(1, 3)), EncodeDate(2024, 9, 10))
        << "a part counts its class";
    EXPECT_EQ(M.GetDateDerniereModification(ClasseEx, FClasse, gmrTevActualise, Semaines(1, 52)), 0.0);
    EXPECT_EQ(M.GetDateDerniereModification(EleveEx, FArticles.Eleve(QStringLiteral("Seul")), gmrTev,
                                            Semaines(1, 52)),
              0.0);
    EXPECT_EQ(M.GetDateDerniereModification(MatiereEx, FMatiere, gmrTev, Semaines(1, 52)), 0.0);
}

} // namespace
} // namespace vsm
