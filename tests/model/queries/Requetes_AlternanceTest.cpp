// The rhythm that fits a course: exact frequencies first, else most shared
// then fewest, never one sharing none; only rhythms over the same weeks that
// apply in the course's calendar; the empty rhythm for a course over part of
// the year that does not run every week.

#include "model/queries/Requetes_Alternance.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using F = TypeFrequencePlace;
constexpr TypeChoixFrequencePlace Fr(F A) { return TypeChoixFrequencePlace(1u << uint8_t(A)); }

class RequetesAlternance : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesAlternance() {
        TypePeriodeCalendrier p;
        p.Libelle = QStringLiteral("Année");
        p.DomainePeriode = Annee;
        FPeriode = FBase.Xi<TXiPeriodeCalendrier>().Creer(p);
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Second calendrier");
        FCalendrier = FBase.Xi<TXiCalendrier>().Creer(c);
    }

    // A rhythm over the whole year applying in ACalendrier (0: the base's own weeks).
    uint32_t Alternance(const char* ACode, TypeChoixFrequencePlace AChoix, uint32_t ACalendrier = 0,
                        uint32_t ANumerateur = 0) {
        TypeAlternance a;
        Alternances().InitialiserArticle(a);
        a.Code = QString::fromUtf8(ACode);
        a.ChoixFrequence = AChoix;
        a.DomaineAlternance = Annee;
        a.Numerateur = ANumerateur;
        const uint32_t n = Alternances().Creer(a);
        TypeRelationAlternancePeriodeCalendrierCalendrier r;
        r.NumeroAlternance = n;
        r.NumeroPeriodeCalendrier = FPeriode;
        r.NumeroCalendrier = ACalendrier;
        FBase.Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>().Creer(r);
        return n;
    }
    TypeCours Cours(TypeGenrePeriode APeriode, TypeEtatCours AEtat, uint8_t AChoixSemaine = 0) {
        TypeCours c = NouveauCours();
        c.Periode = APeriode;
        c.Etat = AEtat;
        c.ChoixSemaine = AChoixSemaine;
        c.DomainePotentiel = Annee;
        return c;
    }
    TRequetesAlternance& R() { return FBase.Requetes<TRequetesAlternance>(); }

    const TypeDomaine Annee = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    uint32_t FPeriode = 0;
    uint32_t FCalendrier = 0;
};

TEST_F(RequetesAlternance, BestFittingRhythm) {
    const uint32_t hebdo = Alternance("A1", Fr(F::H));
    const uint32_t hebdoQ1 = Alternance("A2", Fr(F::H) | Fr(F::QZ1));
    const uint32_t quinzaines = Alternance("A3", Fr(F::QZ1) | Fr(F::QZ2));
    Alternance("A0", Fr(F::QZ2), FCalendrier);  // another calendar's
    constexpr uint8_t S1 = 1, S2 = 2;
    struct Cas {
        const char* Nom;
        TypeCours Cours;
        uint32_t Attendue;
    };
    const Cas cas[] = {
        {"toutes les semaines: exactement H", Cours(TypeGenrePeriode::SemaineAB, TypeEtatCours::APoser), hebdo},
        {"semaine A posée: QZ1 seule, le premier code des ex aequo",
         Cours(TypeGenrePeriode::SemaineA, TypeEtatCours::Pose), hebdoQ1},
        {"quinzaine à poser sur S1 et S2: exactement QZ1 et QZ2",
         Cours(TypeGenrePeriode::SemaineQ, TypeEtatCours::APoser, S1 | S2), quinzaines},
        {"quinzaine imposée: H", Cours(TypeGenrePeriode::SemaineQ, TypeEtatCours::Impose, S1), hebdo},
        {"semaine B: QZ2 seule, le rythme de l'autre calendrier écarté",
         Cours(TypeGenrePeriode::SemaineB, TypeEtatCours::APoser), quinzaines},
        {"quinzaine sans semaine: rien de commun, le rythme vide",
         Cours(TypeGenrePeriode::SemaineQ, TypeEtatCours::APoser), FAlternanceVide},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(R().GetAlternanceDuCours(c.Cours), c.Attendue) << c.Nom;
}

TEST_F(RequetesAlternance, FewestFrequenciesBreakATie) {
    Alternance("A1", Fr(F::H) | Fr(F::QZ1) | Fr(F::QZ2));
    const uint32_t etroite = Alternance("A2", Fr(F::QZ1) | Fr(F::H));
    EXPECT_EQ(R().GetAlternanceDuCours(Cours(TypeGenrePeriode::SemaineA, TypeEtatCours::Pose)), etroite);
}

TEST_F(RequetesAlternance, PartOfTheYearKeepsTheEmptyRhythmUnlessEveryWeek) {
    TypeDomaine partie;
    partie.AjouterSemaine(5);
    TypeAlternance a;
    Alternances().InitialiserArticle(a);
    a.Code = QStringLiteral("P");
    a.ChoixFrequence = Fr(F::QZ1);
    a.DomaineAlternance = partie;
    const uint32_t surPartie = Alternances().Creer(a);
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    r.NumeroAlternance = surPartie;
    r.NumeroPeriodeCalendrier = FPeriode;
    FBase.Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>().Creer(r);

    const TypeCours semaineA = Cours(TypeGenrePeriode::SemaineA, TypeEtatCours::Pose);
    EXPECT_EQ(R().GetAlternanceDuCoursSurDomaine(semaineA, partie), FAlternanceVide);
    // Every week: looked up over that part, where only a QZ1 rhythm exists.
    const TypeCours chaqueSemaine = Cours(TypeGenrePeriode::SemaineAB, TypeEtatCours::Pose);
    EXPECT_EQ(R().GetAlternanceDuCoursSurDomaine(chaqueSemaine, partie), FAlternanceVide);
    a.Code = QStringLiteral("PH");
    a.ChoixFrequence = Fr(F::H);
    const uint32_t hebdoSurPartie = Alternances().Creer(a);
    r.NumeroAlternance = hebdoSurPartie;
    FBase.Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>().Creer(r);
    EXPECT_EQ(R().GetAlternanceDuCoursSurDomaine(chaqueSemaine, partie), hebdoSurPartie);
}

TEST_F(RequetesAlternance, WeeklyNumeratorOfACalendar) {
    Alternance("A1", Fr(F::H) | Fr(F::QZ1), 0, 3);
    Alternance("A2", Fr(F::H), FCalendrier, 5);
    Alternance("A3", Fr(F::H), 0, 7);
    EXPECT_EQ(R().GetNumerateurAlternanceHebdomadaire(Annee, 0), 7u);
    EXPECT_EQ(R().GetNumerateurAlternanceHebdomadaire(Annee, FCalendrier), 5u);
    TypeDomaine autre;
    autre.AjouterSemaine(9);
    EXPECT_EQ(R().GetNumerateurAlternanceHebdomadaire(autre, 0), 0u);
}

} // namespace
} // namespace vsm
