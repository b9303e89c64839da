// Weeks without school (holidays, days outside the year, weeks after the
// calendar, the cache and its invalidation), the extension of a domain to the
// periods it touches, closed periods by calendar, fortnight periods and the
// redistribution of the fortnights when the year moves.

#include "model/queries/Requetes_Domaines.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TypeDomaine Semaines(std::initializer_list<std::pair<int32_t, int32_t>> AIntervalles) {
    TypeDomaine d;
    for (const auto& [debut, fin] : AIntervalles)
        d.AjouterIntervalle(debut, fin);
    return d;
}

const TypeDomaine Plein = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);

// Monday 2 September 2024 to Friday 4 July 2025, Monday to Friday open: the
// calendar runs from Monday 2 September to Sunday 6 July, 44 weeks.
class RequetesDomaines : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesDomaines() {
        TParametresGrille::TypeJoursOuvres jours{true, true, true, true, true, false, false};
        FBase.ParametresGrille().SetJoursOuvres(jours);
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
    }
    TRequetesDomaines& R() { return FBase.Requetes<TRequetesDomaines>(); }
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
        TypeJourFerie j;
        j.DateDebut = ADebut;
        j.DateFin = AFin;
        j.Libelle = QStringLiteral("congé");
        return FBase.Xi<TXiJourFerie>().Creer(j);
    }
    uint32_t Periode(const char* ALibelle, const TypeDomaine& ADomaine, bool ACloturee = false) {
        TypePeriodeCalendrier p;
        FBase.Xi<TXiPeriodeCalendrier>().InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelle);
        p.DomainePeriode = ADomaine;
        p.EstCloturee = ACloturee;
        return FBase.Xi<TXiPeriodeCalendrier>().Creer(p);
    }
    uint32_t AnneeComplete() {
        TypePeriodeCalendrier p;
        FBase.Xi<TXiPeriodeCalendrier>().InitialiserArticle(p);
        p.OrigineCreation = OCPC_Pre_AnneeComplete;
        p.Libelle = QStringLiteral("Année");
        p.DomainePeriode = Plein;
        const uint32_t n = FBase.Xi<TXiPeriodeCalendrier>().Creer(p);
        FBase.Xi<TXiPeriodeCalendrier>().SetNumeroAnneeComplete(n);
        return n;
    }
    uint32_t Calendrier(uint32_t ARang, std::initializer_list<uint32_t> APeriodes) {
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Calendrier %1").arg(ARang);
        c.Rang = ARang;
        const uint32_t n = FBase.Xi<TXiCalendrier>().Creer(c);
        for (const uint32_t p : APeriodes) {
            TypeRelationAlternancePeriodeCalendrierCalendrier r;
            r.NumeroAlternance = FAlternanceVide;
            r.NumeroPeriodeCalendrier = p;
            r.NumeroCalendrier = n;
            FBase.Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>().Creer(r);
        }
        return n;
    }
};

TEST_F(RequetesDomaines, WeeksWithoutSchool) {
    // All Saints: Saturday 19 October to Sunday 3 November, weeks 8 and 9 whole.
    Ferie(EncodeDate(2024, 10, 19), EncodeDate(2024, 11, 3));
    // Before the calendar and into its first week: only Monday and Tuesday go.
    Ferie(EncodeDate(2024, 8, 20), EncodeDate(2024, 9, 3));
    // Monday to Thursday of week 12: Friday keeps the week open.
    Ferie(EncodeDate(2024, 11, 18), EncodeDate(2024, 11, 21));
    TypeDomaine d;
    R().GetDomaineAnnee(d);
    EXPECT_EQ(d, Semaines({{8, 9}, {45, 52}})) << d.ToString().toStdString();
    EXPECT_EQ(R().NombreSemainesOuvertes(Plein), 42);
    EXPECT_EQ(R().NombreSemainesOuvertes(Semaines({{7, 10}})), 2);
}

TEST_F(RequetesDomaines, DaysOutsideTheYearCountAsClosed) {
    // The year starts on a Saturday and ends on a Monday: the first week has
    // no school day, the last one has one.
    FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 7), EncodeDate(2025, 6, 30), true);
    const TParametresAnnee& a = FBase.ParametresAnnee();
    TypeDomaine d;
    R().DomaineSemainesSansCours(d, a.PremiereDate(), a.DebutCalendrier(), a.DerniereDate(), a.FinCalendrier());
    const int32_t derniere = a.NumeroSemaineDeDate(EncodeDate(2025, 6, 30));
    EXPECT_EQ(d, Semaines({{1, 1}, {derniere + 1, 52}})) << d.ToString().toStdString();
}

TEST_F(RequetesDomaines, CacheFollowsInvalidation) {
    TypeDomaine avant;
    R().GetDomaineAnnee(avant);
    EXPECT_FALSE(avant.Contient(20));
    const TDateTime lundi = FBase.ParametresAnnee().DebutCalendrier() + 7 * 19;
    Ferie(lundi, lundi + 4);
    TypeDomaine d;
    R().GetDomaineAnnee(d);
    EXPECT_EQ(d, avant) << "no recomputation without invalidation";
    EXPECT_TRUE(R().InvaliderDomaineAnnee());
    EXPECT_FALSE(R().InvaliderDomaineAnnee()) << "already stale";
    R().GetDomaineAnnee(d);
    EXPECT_EQ(d, avant + Semaines({{20, 20}}));
}

TEST_F(RequetesDomaines, ExtensionToPeriods) {
    AnneeComplete();
    const uint32_t t1 = Periode("T1", Semaines({{1, 12}}));
    const uint32_t t2 = Periode("T2", Semaines({{13, 24}}));
    const uint32_t t3 = Periode("T3", Semaines({{25, 44}}));
    const uint32_t c = Calendrier(1, {t1, t2});
    const uint32_t seul = Calendrier(2, {t3});
    struct Cas {
        const char* Nom;
        TypeDomaine Domaine;
        uint32_t Calendrier;
        TypeDomaine Attendu;
    };
    const Cas cas[] = {
        {"one week of T1", Semaines({{5, 5}}), c, Semaines({{1, 12}})},
        {"across T1 and T2", Semaines({{12, 13}}), c, Semaines({{1, 24}})},
        {"outside the calendar's periods", Semaines({{30, 30}}), c, TypeDomaine()},
        {"every period, T3 included", Semaines({{5, 5}, {30, 30}}), 0, Semaines({{1, 12}, {25, 44}})},
        {"the calendar's weeks covered: the full year", Semaines({{41, 44}, {1, 1}, {20, 20}, {30, 30}}), 0, Plein},
        {"a single period: the full year", Semaines({{30, 30}}), seul, Plein},
        {"the empty domain", TypeDomaine(), c, TypeDomaine()},
    };
    for (const Cas& k : cas) {
        TypeDomaine d;
        R().EtendreAuxPeriodes(k.Domaine, k.Calendrier, d);
        EXPECT_EQ(d, k.Attendu) << k.Nom << ": " << d.ToString().toStdString();
    }
}

TEST_F(RequetesDomaines, ClosedPeriodsByCalendar) {
    const uint32_t annee = AnneeComplete();
    const uint32_t t1 = Periode("T1", Semaines({{1, 12}}), true);
    const uint32_t t2 = Periode("T2", Semaines({{13, 24}}));
    const uint32_t s1 = Periode("S1", Semaines({{1, 18}}), true);
    const uint32_t s2 = Periode("S2", Semaines({{19, 30}}));
    const uint32_t trimestres = Calendrier(1, {annee, t1, t2});
    const uint32_t semestres = Calendrier(2, {annee, s1, s2});
    const TypeDomaine semaine = Semaines({{10, 10}});
    TypeDomaine d;

    R().GetDomaineHorsPeriodesCloturees(trimestres, semaine, true, d);
    EXPECT_EQ(d, Semaines({{1, 12}})) << "nothing closed before the computation";

    R().CalculerPeriodesCloturees();
    R().GetDomaineHorsPeriodesCloturees(trimestres, semaine, true, d);
    EXPECT_TRUE(d.EstVide()) << d.ToString().toStdString();
    R().GetDomaineHorsPeriodesCloturees(trimestres, semaine, false, d);
    EXPECT_EQ(d, Semaines({{1, 12}}));
    R().GetDomaineHorsPeriodesCloturees(semestres, Semaines({{17, 20}}), true, d);
    EXPECT_EQ(d, Semaines({{19, 30}}));
    // Every calendar: only the weeks closed in both (1 to 12) are left out.
    R().GetDomaineHorsPeriodesCloturees(0, Semaines({{10, 14}}), true, d);
    EXPECT_EQ(d, Semaines({{13, 24}})) << d.ToString().toStdString();
}

TEST_F(RequetesDomaines, FortnightAndClosedPeriods) {
    TypeDomaine qz1, qz2;
    for (int32_t s = 1; s <= 44; ++s)
        (s % 2 ? qz1 : qz2).AjouterSemaine(s);
    FBase.ParametresAnnee().SetDomaineFrequence(TypeFrequencePlace::QZ1, qz1);
    FBase.ParametresAnnee().SetDomaineFrequence(TypeFrequencePlace::QZ2, qz2);
    Ferie(EncodeDate(2024, 10, 19), EncodeDate(2024, 11, 3)); // weeks 8 and 9
    const uint32_t impaires = Periode("impaires", Semaines({{3, 3}, {5, 5}}));
    const uint32_t paires = Periode("paires", Semaines({{4, 4}}));
    const uint32_t melee = Periode("mêlée", Semaines({{3, 4}}));
    const uint32_t vacances = Periode("vacances", Semaines({{8, 9}}));
    const uint32_t c = Calendrier(1, {impaires, melee, vacances});

    EXPECT_TRUE(R().EstPeriodeDeQuinzaine(impaires));
    EXPECT_TRUE(R().EstPeriodeDeQuinzaine(paires));
    EXPECT_FALSE(R().EstPeriodeDeQuinzaine(melee));
    EXPECT_FALSE(R().EstPeriodeDeQuinzaine(999));
    TypeEnsembleCardinal periodes;
    EXPECT_TRUE(R().GetPeriodesDeQuinzaine(periodes, 0));
    EXPECT_TRUE(periodes.IsEqual({impaires, paires}));
    EXPECT_TRUE(R().GetPeriodesDeQuinzaine(periodes, c));
    EXPECT_TRUE(periodes.IsEqual({impaires}));
    TypeDomaine d;
    R().GetDomainePeriodesDeQuinzaine(0, d);
    EXPECT_EQ(d, Semaines({{3, 5}}));

    EXPECT_TRUE(R().EstPeriodeFermee(vacances));
    EXPECT_FALSE(R().EstPeriodeFermee(melee));
    EXPECT_TRUE(R().GetPeriodesFermees(periodes, c));
    EXPECT_TRUE(periodes.IsEqual({vacances}));
    const uint32_t autre = Calendrier(2, {paires});
    EXPECT_FALSE(R().GetPeriodesFermees(periodes, autre));
    EXPECT_EQ(periodes.Count(), 0);
}

TEST_F(RequetesDomaines, FortnightsRedistributed) {
    struct Cas {
        const char* Nom;
        int32_t Decalage;
        TypeDomaine SansCours, H, QZ1, QZ2, Garde1, Garde2;
        TypeDomaine Attendu1, Attendu2;
    };
    const TypeDomaine impaires = Semaines({{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}});
    const TypeDomaine paires = Semaines({{2, 2}, {4, 4}, {6, 6}, {8, 8}, {10, 10}});
    const Cas cas[] = {
        {"same year: the old fortnights within the school weeks", 0, Semaines({{4, 4}, {11, 52}}),
         Semaines({{1, 3}, {5, 10}}), impaires, paires, impaires, paires, impaires, paires - Semaines({{4, 4}})},
        {"school weeks reaching further: the new weeks alternate after the last", 0, Semaines({{13, 52}}),
         Semaines({{1, 10}}), impaires, paires, impaires, paires, impaires + Semaines({{11, 11}}),
         paires + Semaines({{12, 12}})},
        {"a year two weeks later: weeks move back, the end alternates", 2, Semaines({{11, 52}}), Semaines({{1, 10}}),
         Semaines({{3, 3}, {5, 5}, {7, 7}}), Semaines({{4, 4}, {6, 6}}), Semaines({{3, 3}, {5, 5}, {7, 7}}),
         Semaines({{4, 4}, {6, 6}}), Semaines({{1, 1}, {3, 3}, {5, 5}, {10, 10}}), Semaines({{2, 2}, {4, 4}, {9, 9}})},
        {"a year one week earlier: the leading week goes to the other fortnight", -1, Semaines({{7, 52}}),
         Semaines({{1, 5}}), Semaines({{1, 1}, {3, 3}, {5, 5}}), Semaines({{2, 2}, {4, 4}}),
         Semaines({{1, 1}, {3, 3}, {5, 5}}), Semaines({{2, 2}, {4, 4}}), Semaines({{2, 2}, {4, 4}, {6, 6}}),
         Semaines({{1, 1}, {3, 3}, {5, 5}})},
        {"nothing kept of the second fortnight", 0, Semaines({{11, 52}}), Semaines({{1, 10}}), impaires, paires,
         impaires, TypeDomaine(), impaires, TypeDomaine()},
    };
    for (const Cas& k : cas) {
        TypeDomainesFrequences f;
        f[TypeFrequencePlace::H] = k.H;
        f[TypeFrequencePlace::QZ1] = k.QZ1;
        f[TypeFrequencePlace::QZ2] = k.QZ2;
        TypeDomaine n1, n2;
        R().RepartirQuinzaines(k.Decalage, k.SansCours, f, k.QZ1, k.QZ2, k.Garde1, k.Garde2, n1, n2);
        EXPECT_EQ(n1, k.Attendu1) << k.Nom << ": " << n1.ToString().toStdString();
        EXPECT_EQ(n2, k.Attendu2) << k.Nom << ": " << n2.ToString().toStdString();
    }
}

} // namespace
} // namespace vsm
