// Calendar periods and the relations saying which week rhythm applies in
// which period of which calendar.

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class PeriodesCalendrier : public ::testing::Test {
protected:
    TXiAlternance& Alternances() { return FBase.Xi<TXiAlternance>("Alternance"); }
    TXiCalendrier& Calendriers() { return FBase.Xi<TXiCalendrier>("Calendrier"); }
    TXiPeriodeCalendrier& Periodes() { return FBase.Xi<TXiPeriodeCalendrier>("PeriodeCalendrier"); }
    TXiRelationAlternancePeriodeCalendrierCalendrier& Relations() {
        return FBase.Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>(
            "RelationAlternancePeriodeCalendrierCalendrier");
    }

    uint32_t Alternance(const QString& ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
        TypeAlternance a;
        Alternances().InitialiserArticle(a);
        a.Code = ACode;
        a.OrigineCreation = AOrigine;
        const uint32_t n = Alternances().Creer(a);
        if (AOrigine != OCA_Utilisateur)
            Alternances().SetNumeroParOrigine(AOrigine, n);
        return n;
    }
    uint32_t Calendrier(uint32_t ARang) {
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Calendrier %1").arg(ARang);
        c.Rang = ARang;
        return Calendriers().Creer(c);
    }
    uint32_t Periode(const QString& ALibelle, int32_t APremiere, int32_t ADerniere,
                     TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
        TypePeriodeCalendrier p;
        Periodes().InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.OrigineCreation = AOrigine;
        p.DomainePeriode = DomaineIntervalle(APremiere, ADerniere);
        return Periodes().Creer(p);
    }
    uint32_t Relation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                      TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur) {
        TypeRelationAlternancePeriodeCalendrierCalendrier r;
        Relations().InitialiserArticle(r);
        r.OrigineCreation = AOrigine;
        r.NumeroAlternance = AAlternance;
        r.NumeroPeriodeCalendrier = APeriode;
        r.NumeroCalendrier = ACalendrier;
        return Relations().Creer(r);
    }
    // The built-in articles as a base holds them once opened.
    void ArticlesInitiaux() {
        FVide = Alternance(QStringLiteral("Vide"), OCA_Vide);
        FHebdo = Alternance(QStringLiteral("H"), OCA_Pre_H);
        FAnnee = Periode(QStringLiteral("  Année Complète"), 1, 52, OCPC_Pre_AnneeComplete);
        Periodes().SetNumeroAnneeComplete(FAnnee);
        FRelationVide = Relation(FVide, FAnnee, 0, OCRAPCC_Vide);
        Relations().SetNumeroRelationVide(FRelationVide);
    }

    essai::TBaseDeclaree FBase{TablesAmb()};
    uint32_t FVide = 0, FHebdo = 0, FAnnee = 0, FRelationVide = 0;
};

TEST_F(PeriodesCalendrier, NouvellePeriodeEtAnneeCompleteProtegee) {
    TypePeriodeCalendrier p;
    p.Couleur = 1;
    p.EstCloturee = true;
    Periodes().InitialiserArticle(p);
    EXPECT_EQ(p.OrigineCreation, OCPC_Utilisateur);
    EXPECT_EQ(p.Couleur, 0x000066CCu);
    EXPECT_FALSE(p.EstCloturee);
    EXPECT_TRUE(p.DomainePeriode.EstVide());

    ArticlesInitiaux();
    const uint32_t t1 = Periode(QStringLiteral("Trimestre 1"), 1, 12);
    EXPECT_FALSE(Periodes().EstModifiable(FAnnee));
    EXPECT_FALSE(Periodes().EstSupprimable(FAnnee));
    EXPECT_TRUE(Periodes().EstModifiable(t1));
    EXPECT_TRUE(Periodes().EstSupprimable(t1));

    // The two leading blanks belong to the label; case does not count.
    EXPECT_NE(Periode(QStringLiteral("Année Complète"), 1, 52), 0u);
    EXPECT_THROW(Periode(QStringLiteral("  année complète"), 1, 52), EExceptionCreationImpossible);
    // The same label over other weeks is another period, but one full year only.
    EXPECT_THROW(Periode(QStringLiteral("Autre"), 2, 52, OCPC_Pre_AnneeComplete), EExceptionCreationImpossible);
    Periode(QStringLiteral("Ex 1"), 1, 5, OCPC_Expl_Trimestriel);
    Periode(QStringLiteral("Ex 2"), 1, 5, OCPC_Expl_Trimestriel);

    Periodes().Vider();
    EXPECT_EQ(Periodes().NumeroAnneeComplete(), 0u);
    EXPECT_TRUE(Periodes().EstSupprimable(FAnnee));
}

TEST_F(PeriodesCalendrier, RecherchesDePeriodes) {
    const uint32_t t1 = Periode(QStringLiteral("Trimestre 1"), 1, 12);
    const uint32_t t2 = Periode(QStringLiteral("Trimestre 2"), 13, 24);
    EXPECT_EQ(Periodes().ChercherParDomaineEtLibelle(DomaineIntervalle(1, 12), QStringLiteral("TRIMESTRE 1")), t1);
    EXPECT_EQ(Periodes().ChercherParDomaineEtLibelle(DomaineIntervalle(1, 11), QStringLiteral("Trimestre 1")), 0u);

    TypeDomaine d = DomaineIntervalle(40, 41);
    Periodes().GetDomaineDesPeriodes(std::vector<uint32_t>{t2, 99, t1}, d);
    EXPECT_EQ(d, DomaineIntervalle(1, 24));
    Periodes().GetDomaineDesPeriodes({}, d);
    EXPECT_TRUE(d.EstVide());
}

TEST_F(PeriodesCalendrier, NouvelleRelationEtRelationVide) {
    ArticlesInitiaux();
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    Relations().InitialiserArticle(r);
    EXPECT_EQ(r.OrigineCreation, OCRAPCC_Utilisateur);
    EXPECT_EQ(r.NumeroAlternance, FVide);
    EXPECT_EQ(r.NumeroPeriodeCalendrier, FAnnee);
    EXPECT_EQ(r.NumeroCalendrier, 0u);

    EXPECT_EQ(Relations().GetNumeroRelationParOrigine(OCRAPCC_Vide), FRelationVide);
    EXPECT_EQ(Relations().GetNumeroRelationParOrigine(OCRAPCC_Utilisateur), 0u);
    EXPECT_TRUE(Relations().EstModifiable(FRelationVide));
    EXPECT_FALSE(Relations().EstSupprimable(FRelationVide));

    // A relation without calendar is accepted; without alternance or period it is not.
    const uint32_t q = Alternance(QStringLiteral("Q1"));
    const uint32_t sansCalendrier = Relation(q, FAnnee, 0);
    EXPECT_TRUE(Relations().EstSupprimable(sansCalendrier));
    EXPECT_THROW(Relation(0, FAnnee, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(q, 0, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(q, FAnnee, 0), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(q, FAnnee, 0, OCRAPCC_Vide), EExceptionCreationImpossible);

    Relations().Vider();
    EXPECT_EQ(Relations().NumeroRelationVide(), 0u);
}

TEST_F(PeriodesCalendrier, ListesDeRelations) {
    ArticlesInitiaux();
    const uint32_t c1 = Calendrier(1);
    const uint32_t c2 = Calendrier(2);
    const uint32_t t1 = Periode(QStringLiteral("T1"), 1, 12);
    const uint32_t t2 = Periode(QStringLiteral("T2"), 13, 24);
    const uint32_t a = Alternance(QStringLiteral("A"));
    const uint32_t b = Alternance(QStringLiteral("B"));
    const uint32_t r1 = Relation(a, t2, c1);
    const uint32_t r2 = Relation(a, t1, c1);
    const uint32_t r3 = Relation(b, t1, c2);
    const uint32_t r4 = Relation(a, t1, c2);

    EXPECT_EQ(Vecteur(Relations().GetNumerosDAlternance(a)), (std::vector<uint32_t>{r2, r1, r4}));
    EXPECT_EQ(Vecteur(Relations().GetNumerosDAlternanceEtCalendrier(a, c1)), (std::vector<uint32_t>{r2, r1}));
    EXPECT_EQ(Relations().NombreRelationsDAlternanceEtCalendrier(a, c2), 1u);
    EXPECT_EQ(Vecteur(Relations().GetNumerosDeCalendrier(c1)), (std::vector<uint32_t>{r2, r1}));
    EXPECT_EQ(Vecteur(Relations().GetNumerosDeCalendrierEtPeriode(t1, c2)), (std::vector<uint32_t>{r3, r4}));
    EXPECT_EQ(Vecteur(Relations().GetNumerosDePeriode(t1)), (std::vector<uint32_t>{r2, r3, r4}));
    EXPECT_EQ(Relations().ChercherParAlternanceCalendrierPeriode(a, c2, t1), r4);
    EXPECT_EQ(Relations().ChercherParAlternancePeriodeCalendrier(a, t1, c2), r4);
    EXPECT_EQ(Relations().ChercherParAlternancePeriodeCalendrier(b, t2, c2), 0u);
    EXPECT_TRUE(Relations().ExisteRelationPeriodeCalendrier(t2, c1));
    EXPECT_FALSE(Relations().ExisteRelationPeriodeCalendrier(t2, c2));
    EXPECT_EQ(Vecteur(Relations().GetCalendriersDePeriode(t1)), (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(Vecteur(Relations().GetPeriodesPropresAuCalendrier(c1)), std::vector<uint32_t>{t2});

    TypeDomaine d;
    Relations().GetDomaineDAlternance(a, d);
    EXPECT_EQ(d, DomaineIntervalle(1, 24));
    Relations().GetDomaineDAlternance(FHebdo, d);
    EXPECT_TRUE(d.EstVide());
}

TEST_F(PeriodesCalendrier, PeriodesDUnCalendrierSelonLeMode) {
    ArticlesInitiaux();
    const uint32_t seul = Calendrier(1);
    const uint32_t deux = Calendrier(2);
    const uint32_t vide = Calendrier(3);
    const uint32_t t1 = Periode(QStringLiteral("T1"), 1, 12);
    const uint32_t t2 = Periode(QStringLiteral("T2"), 13, 24);
    const uint32_t a = Alternance(QStringLiteral("A"));
    Relation(a, t1, seul);
    Relation(a, t2, deux);
    Relation(FVide, t1, deux);
    struct Cas {
        uint32_t calendrier;
        int32_t mode;
        std::vector<uint32_t> attendu;
    };
    const std::vector<Cas> cas = {
        {seul, 0, {t1}},     {deux, 0, {FAnnee, t1, t2}}, {vide, 0, {}},       {seul, 1, {FAnnee, t1}},
        {vide, 1, {FAnnee}}, {deux, 2, {t1, t2}},         {deux, 7, {t1, t2}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Vecteur(Relations().GetPeriodesDuCalendrier(c.calendrier, c.mode)), c.attendu)
            << c.calendrier << " " << c.mode;
        EXPECT_EQ(Relations().NombrePeriodesDuCalendrier(c.calendrier, c.mode), c.attendu.size());
    }
    // Until the full year is known, no number 0 slips into the periods.
    Periodes().SetNumeroAnneeComplete(0);
    EXPECT_EQ(Vecteur(Relations().GetPeriodesDuCalendrier(vide, 1)), std::vector<uint32_t>{});
    EXPECT_EQ(Vecteur(Relations().GetPeriodesDuCalendrier(deux, 0)), (std::vector<uint32_t>{t1, t2}));
}

TEST_F(PeriodesCalendrier, AlternanceDUnePeriode) {
    ArticlesInitiaux();
    const uint32_t c = Calendrier(1);
    const uint32_t t1 = Periode(QStringLiteral("T1"), 1, 12);
    const uint32_t t2 = Periode(QStringLiteral("T2"), 13, 24);
    const uint32_t s2 = Periode(QStringLiteral("S2"), 25, 52);
    const uint32_t a = Alternance(QStringLiteral("A"));
    const uint32_t b = Alternance(QStringLiteral("B"));
    const uint32_t m = Alternance(QStringLiteral("M"));
    Relation(a, t1, c);
    Relation(b, t1, c);
    Relation(m, t2, c);
    EXPECT_EQ(Relations().GetAlternanceDePeriode(t2, c), m);
    EXPECT_EQ(Vecteur(Relations().GetAlternancesAPeriodeUnique(t1, c)), (std::vector<uint32_t>{a, b}));
    // Two alternances, and the full year holds only the empty one.
    EXPECT_EQ(Relations().GetAlternanceDePeriode(t1, c), AlternanceIndeterminee);

    // The full year without calendar with the same alternances, in another order: every week.
    Relation(b, FAnnee, 0);
    Relation(a, FAnnee, 0);
    Relation(FVide, t2, 0); // the empty alternance is no longer the full year's alone
    EXPECT_EQ(Vecteur(Relations().GetAlternancesAPeriodeUnique(FAnnee, 0)), (std::vector<uint32_t>{b, a}));
    EXPECT_EQ(Relations().GetAlternanceDePeriode(t1, c), FHebdo);

    // An alternance with a second period in the calendar is the only one of neither.
    Relation(m, s2, c);
    EXPECT_TRUE(Relations().GetAlternancesAPeriodeUnique(t2, c).empty());
    EXPECT_EQ(Relations().GetAlternanceDePeriode(t2, c), AlternanceIndeterminee);
}

} // namespace
} // namespace vsm
