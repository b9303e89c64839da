// How services are graded over periods: the assessment/service relations
// (default principal period, required and optional periods, lookups), the
// service/period options (defaults, part services graded by their group
// service, ECTS credits and their conversions), the students' bonuses, and
// per class and period the template, the closing of entry and the council
// date; uniqueness and the references the store enforces on each.

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"

#include "platform/rtl/FormatSettings.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseAvecServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> V(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
using L = std::vector<uint32_t>;

class RelationsServices : public ::testing::Test, protected essai::TBaseAvecServices {
protected:
    RelationsServices() {
        FProf = FArticles.Professeur(QStringLiteral("Dupont"));
        F3A = ClasseNotee(QStringLiteral("3A"), TypeGenreNotation::Trimestrielle);
        F3B = ClasseNotee(QStringLiteral("3B"), TypeGenreNotation::Semestrielle);
        const uint32_t maths = Matiere(QStringLiteral("Maths"));
        const uint32_t anglais = Matiere(QStringLiteral("Anglais"));
        FMaths = Service(GS_Matiere, maths, F3A, 0, FProf, essai::ServiceRacine);
        FFrancais = Service(GS_Matiere, Matiere(QStringLiteral("Français")), F3A, 0, FProf, essai::ServiceRacine);
        const uint32_t groupe = Groupe(QStringLiteral("Anglais LV1"));
        FGroupe = Service(GS_Matiere, anglais, 0, groupe, FProf, essai::ServiceRacine);
        FPartie = Service(GS_Matiere, anglais, F3A, groupe, FProf, FGroupe);
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
    }

    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>("PeriodeNotation"); }
    TXiDevoir& Devoirs() { return FBase.Xi<TXiDevoir>("Devoir"); }
    TXiBulletin& Bulletins() { return FBase.Xi<TXiBulletin>("Bulletin"); }
    TXiRelationDevoirService& RDS() { return FBase.Xi<TXiRelationDevoirService>("RelationDevoirService"); }
    TXiRelationPeriodeNotationService& RPS() {
        return FBase.Xi<TXiRelationPeriodeNotationService>("RelationPeriodeNotationService");
    }
    TXiRelationEleveService& RES() { return FBase.Xi<TXiRelationEleveService>("RelationEleveService"); }
    TXiRelationPeriodeNotationClasse& RPC() {
        return FBase.Xi<TXiRelationPeriodeNotationClasse>("RelationPeriodeNotationClasse");
    }

    uint32_t ClasseNotee(const QString& ANom, TypeGenreNotation AGenre) {
        TypeClasse c;
        c.Ident = 1000 + ++FIdentsBruts;
        c.Nom = ANom;
        c.GenreNotation = AGenre;
        return FBase.Xi<TXiClasse>("Classe").AjouterArticle(&c);
    }
    // An official period is registered under its kind, the way the loading of the table does.
    uint32_t Periode(const QString& ALibelle, TypeGenreNotation AGenre = TypeGenreNotation::Aucun, int AOfficielle = -1) {
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.InfosPeriodeNotation.GenreNotation = AGenre;
        const uint32_t n = Periodes().Creer(p);
        if (AOfficielle >= 0)
            Periodes().SetNumeroPeriodeOfficielle(n, TypeGenrePeriodeNotationStd(AOfficielle));
        return n;
    }
    void PeriodesOfficielles() {
        FT1 = Periode(QStringLiteral("Trimestre 1"), TypeGenreNotation::Trimestrielle, pnTrimestre1);
        FT2 = Periode(QStringLiteral("Trimestre 2"), TypeGenreNotation::Trimestrielle, pnTrimestre2);
        FS1 = Periode(QStringLiteral("Semestre 1"), TypeGenreNotation::Semestrielle, pnSemestre1);
        FBrevetBlanc = Periode(QStringLiteral("Brevet blanc"));
    }
    uint32_t Devoir(uint32_t AService) {
        TypeDevoir d;
        Devoirs().InitialiserArticle(d);
        d.NumeroService = AService;
        d.DateDevoir = 45000;
        return Devoirs().Creer(d);
    }
    uint32_t Entete() {
        auto& t = FBase.Xi<TXiEntete>("EnteteCP");
        TypeEnteteCP e;
        t.InitialiserArticle(e);
        e.Libelle = QStringLiteral("Principal");
        return t.Creer(e);
    }
    // The standard template is registered the way a base does when it is opened.
    uint32_t Bulletin(const QString& ANom, uint32_t ATolerance, bool AStandard = false) {
        if (!FEntete)
            FEntete = Entete();
        TypeBulletin b;
        Bulletins().InitialiserArticle(b);
        b.Nom = ANom;
        b.NumeroEntete = FEntete;
        b.EvolutionEleve.Tolerance = ATolerance;
        const uint32_t n = Bulletins().Creer(b);
        if (AStandard)
            Bulletins().SetNumeroBulletinStandard(n);
        return n;
    }

    uint32_t RelDevoir(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire = 0) {
        TypeRelationDevoirService r;
        RDS().InitialiserArticle(r);
        r.NumeroDevoir = ADevoir;
        r.NumeroService = AService;
        r.NumeroPeriodeNotationPrincipale = APrincipale;
        r.NumeroPeriodeNotationSecondaire = ASecondaire;
        return RDS().Creer(r);
    }
    uint32_t RelService(uint32_t APeriode, uint32_t AService, int32_t AECTS = 0) {
        TypeRelationPeriodeNotationService r;
        RPS().InitialiserArticle(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        r.NombreECTS = AECTS;
        return RPS().Creer(r);
    }
    uint32_t RelEleve(uint32_t AEleve, uint32_t ARelation, uint16_t ABonus = 0) {
        TypeRelationEleveService r;
        RES().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroRelationPeriodeNotationService = ARelation;
        r.Bonus = ABonus;
        return RES().Creer(r);
    }
    uint32_t RelClasse(uint32_t AClasse, uint32_t APeriode,
                       const std::function<void(TypeRelationPeriodeNotationClasse&)>& AReglage = {}) {
        TypeRelationPeriodeNotationClasse r;
        RPC().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        if (AReglage)
            AReglage(r);
        return RPC().Creer(r);
    }

    uint32_t FProf = 0, F3A = 0, F3B = 0, FMaths = 0, FFrancais = 0, FGroupe = 0, FPartie = 0;
    uint32_t FMartin = 0, FDurand = 0, FEntete = 0;
    uint32_t FT1 = 0, FT2 = 0, FS1 = 0, FBrevetBlanc = 0;
};

// --- Assessments and services

TEST_F(RelationsServices, UnNouveauLienDeDevoirVaAuPremierTrimestreUneFoisEnregistre) {
    const uint32_t d = Devoir(FMaths);
    TypeRelationDevoirService r;
    RDS().InitialiserArticle(r);
    EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, 0u);
    r.NumeroDevoir = d;
    r.NumeroService = FMaths;
    EXPECT_THROW(RDS().Creer(r), EExceptionReferencementInvalide);

    PeriodesOfficielles();
    RDS().InitialiserArticle(r);
    EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, FT1);
    EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, 0u);
}

TEST_F(RelationsServices, ReglesDesLiensDeDevoir) {
    PeriodesOfficielles();
    const uint32_t d = Devoir(FMaths);
    const uint32_t n = RelDevoir(d, FMaths, FT1);
    EXPECT_THROW(RelDevoir(d, FMaths, FT2), EExceptionCreationImpossible);
    const struct {
        uint32_t Devoir, Service, Principale, Secondaire;
    } refuses[] = {{0, FFrancais, FT1, 0}, {999, FFrancais, FT1, 0}, {d, 0, FT1, 0},
                   {d, 999, FT1, 0},   {d, FFrancais, 0, 0},   {d, FFrancais, FT1, 999}};
    for (const auto& c : refuses)
        EXPECT_THROW(RelDevoir(c.Devoir, c.Service, c.Principale, c.Secondaire), EExceptionReferencementInvalide)
            << c.Devoir << " " << c.Service << " " << c.Principale << " " << c.Secondaire;
    const uint32_t bis = RelDevoir(d, FFrancais, FBrevetBlanc, FT2);
    const uint32_t ter = RelDevoir(Devoir(FFrancais), FFrancais, FT1, FBrevetBlanc);
    for (const auto& [table, numero] : {std::pair{"Devoir", d}, std::pair{"Service", FFrancais},
                                        std::pair{"PeriodeNotation", FBrevetBlanc}})
        EXPECT_THROW(FBase.Table(table)->Supprimer(numero), EExceptionReferencementArticleSurSuppression) << table;
    RDS().Supprimer(bis);
    EXPECT_THROW(FBase.Table("PeriodeNotation")->Supprimer(FBrevetBlanc), EExceptionReferencementArticleSurSuppression);
    RDS().Supprimer(ter);
    FBase.Table("PeriodeNotation")->Supprimer(FBrevetBlanc);
    EXPECT_EQ(RDS().ChercherParDevoirEtService(d, FMaths), n);
}

TEST_F(RelationsServices, RecherchesDesLiensDeDevoir) {
    PeriodesOfficielles();
    const uint32_t d = Devoir(FMaths), e = Devoir(FMaths);
    // Created against service order, to see the lists come back sorted.
    const uint32_t dF = RelDevoir(d, FFrancais, FT2, FT1);
    const uint32_t dM = RelDevoir(d, FMaths, FT1, FT2);
    const uint32_t eM = RelDevoir(e, FMaths, FT1);
    ASSERT_LT(FMaths, FFrancais);

    EXPECT_EQ(RDS().ChercherParDevoirEtService(d, FFrancais), dF);
    EXPECT_EQ(RDS().ChercherParDevoirEtService(e, FFrancais), 0u);
    EXPECT_EQ(RDS().ChercherParDevoirEtService(0, 0), 0u);
    TCardinalDynArray l;
    RDS().ListerRelationsDeDevoir(d, l);
    EXPECT_EQ(V(l), (L{dM, dF}));
    RDS().ListerServicesDeDevoir(d, l);
    EXPECT_EQ(V(l), (L{FMaths, FFrancais}));
    RDS().ListerServicesDeDevoir(999, l);
    EXPECT_TRUE(V(l).empty());
    RDS().ListerRelationsDeService(FMaths, l); // by secondary period: none first
    EXPECT_EQ(V(l), (L{eM, dM}));
    RDS().ListerParPeriodePrincipale(FT1, l);
    EXPECT_EQ(V(l), (L{dM, eM}));
    RDS().ListerParPeriodeSecondaire(FT1, l);
    EXPECT_EQ(V(l), (L{dF}));
    EXPECT_EQ(RDS().GetServiceDeDevoir(d), FMaths);
    EXPECT_EQ(RDS().GetServiceDeDevoir(999), 0u);
}

// --- Services and periods

TEST_F(RelationsServices, UnServiceEstNoteParDefautSansPonderationNiArrondi) {
    TypeRelationPeriodeNotationService r;
    r.NombreECTS = 7;
    RPS().InitialiserArticle(r);
    EXPECT_TRUE(r.PeriodeActive);
    EXPECT_FALSE(r.AvecBonus);
    EXPECT_FALSE(r.MoyenneParSousMatiere);
    EXPECT_EQ(r.CoefficientService, 256);
    EXPECT_EQ(r.CoefficientNoteHaute, 256);
    EXPECT_EQ(r.CoefficientNoteBasse, 256);
    EXPECT_EQ(r.Arrondi, Type_Arrondi::PasDArrondi);
    EXPECT_EQ(r.ArrondiMoyClasseGroupe, Type_Arrondi::PasDArrondi);
    EXPECT_EQ(r.NombreECTS, 0);
    EXPECT_EQ(r.VolumeHoraire, 0u);
}

TEST_F(RelationsServices, ReglesEtRecherchesDesServicesParPeriode) {
    PeriodesOfficielles();
    const uint32_t sansPeriode = RelService(0, FMaths);
    const uint32_t fT2 = RelService(FT2, FFrancais);
    const uint32_t mT2 = RelService(FT2, FMaths);
    const uint32_t mT1 = RelService(FT1, FMaths);
    EXPECT_THROW(RelService(FT1, FMaths), EExceptionCreationImpossible);
    EXPECT_THROW(RelService(FT1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(RelService(999, FFrancais), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.Table("Service")->Supprimer(FFrancais), EExceptionReferencementArticleSurSuppression);
    RelService(FBrevetBlanc, FFrancais);
    EXPECT_THROW(FBase.Table("PeriodeNotation")->Supprimer(FBrevetBlanc), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(RPS().ChercherParPeriodeEtService(FT2, FMaths), mT2);
    EXPECT_EQ(RPS().ChercherParPeriodeEtService(0, FMaths), sansPeriode);
    EXPECT_EQ(RPS().ChercherParPeriodeEtService(FS1, FMaths), 0u);
    TCardinalDynArray l;
    RPS().ListerRelationsDePeriode(FT2, l);
    EXPECT_EQ(V(l), (L{mT2, fT2}));
    RPS().ListerRelationsDeService(FMaths, l);
    EXPECT_EQ(V(l), (L{sansPeriode, mT1, mT2}));
    RPS().ListerPeriodesDeService(FMaths, l);
    EXPECT_EQ(V(l), (L{0, FT1, FT2}));
}

TEST_F(RelationsServices, UnServicePartieEstNoteParSonServiceDeGroupe) {
    PeriodesOfficielles();
    const uint32_t groupe = RelService(FT1, FGroupe, 2500);
    RelService(FT1, FMaths, 3000);
    RelService(0, FMaths, 4000);
    EXPECT_EQ(RPS().ChercherParPeriodeEtService(FT1, FPartie), 0u);
    EXPECT_EQ(RPS().ChercherRelationService(FT1, FPartie), groupe);
    EXPECT_EQ(RPS().ChercherRelationService(FT1, FGroupe), groupe);
    const struct {
        uint32_t Periode, Service;
        int32_t ECTS;
    } cas[] = {{FT1, FPartie, 2500}, {FT1, FMaths, 3000}, {0, FMaths, 0}, {FT2, FMaths, 0}, {FT1, FFrancais, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(RPS().GetNombreECTS(c.Periode, c.Service), c.ECTS) << c.Periode << " " << c.Service;

    // A part with a relation of its own is still graded by its group service.
    const uint32_t partie = RelService(FT1, FPartie, 1000);
    EXPECT_EQ(RPS().ChercherParPeriodeEtService(FT1, FPartie), partie);
    EXPECT_EQ(RPS().ChercherRelationService(FT1, FPartie), groupe);
}

TEST_F(RelationsServices, CreditsECTSEnMilliemes) {
    TFormatSettings point;
    point.DecimalSeparator = u'.';
    const struct {
        int32_t Valeur;
        const char *Point, *Virgule;
    } textes[] = {{1250, "1.25", "1,25"}, {2500, "2.5", "2,5"}, {3000, "3", "3"}, {0, "0", "0"},
                  {1, "0.001", "0,001"},  {-1500, "-1.5", "-1,5"}};
    for (const auto& c : textes) {
        QString t;
        TXiRelationPeriodeNotationService::ECTSEnTexte(c.Valeur, t, point);
        EXPECT_EQ(t, QString::fromUtf8(c.Point)) << c.Valeur;
        TXiRelationPeriodeNotationService::ECTSEnTexte(c.Valeur, t);
        EXPECT_EQ(t, QString::fromUtf8(c.Virgule)) << c.Valeur;
    }
    EXPECT_DOUBLE_EQ(TXiRelationPeriodeNotationService::ECTSEnReel(2500), 2.5);

    constexpr int64_t Max = std::numeric_limits<int64_t>::max(), Min = std::numeric_limits<int64_t>::min();
    const std::pair<double, int64_t> reels[] = {
        {2.5, 2500},        {0.0625, 62}, {0.1875, 188},      {-0.0625, -62},  {1.2344, 1234},
        {std::nan(""), 0},  {1e300, Max}, {-1e300, Min},      {INFINITY, Max}};
    for (const auto& [reel, attendu] : reels)
        EXPECT_EQ(TXiRelationPeriodeNotationService::ReelEnECTS(reel), attendu) << reel;
}

// --- Students' bonuses

TEST_F(RelationsServices, BonusDesEleves) {
    PeriodesOfficielles();
    const uint32_t maths = RelService(FT1, FMaths), francais = RelService(FT1, FFrancais);
    TypeRelationEleveService r;
    r.Bonus = 9;
    RES().InitialiserArticle(r);
    EXPECT_EQ(r.Bonus, 0);
    const uint32_t mF = RelEleve(FMartin, francais, 0x8100);
    const uint32_t mM = RelEleve(FMartin, maths, 0x0080);
    const uint32_t dM = RelEleve(FDurand, maths);
    EXPECT_THROW(RelEleve(FMartin, maths), EExceptionCreationImpossible);
    for (const auto& [eleve, relation] : {std::pair{0u, maths}, std::pair{FMartin, 0u}, std::pair{FDurand, 999u}})
        EXPECT_THROW(RelEleve(eleve, relation), EExceptionReferencementInvalide) << eleve << " " << relation;
    EXPECT_THROW(RPS().Supprimer(maths), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(RES().ChercherParEleveEtRelation(FMartin, francais), mF);
    EXPECT_EQ(RES().ChercherParEleveEtRelation(FDurand, francais), 0u);
    EXPECT_EQ(RES().GetBonus(mF), 0x8100);
    TCardinalDynArray l;
    RES().ListerRelationsDEleve(FMartin, l);
    EXPECT_EQ(V(l), (L{mM, mF}));
    RES().ListerElevesDeRelation(maths, l);
    EXPECT_EQ(V(l), (L{mM, dM}));
}

// --- Classes and periods

TEST_F(RelationsServices, UneNouvelleRelationDeClasseEstOuverteEtPublieeAvecLeBulletinStandard) {
    const uint32_t standard = Bulletin(TXiBulletin::NomStandard(), 15, true);
    TypeRelationPeriodeNotationClasse r;
    r.NoteCloturee = true;
    RPC().InitialiserArticle(r);
    EXPECT_EQ(r.NumeroBulletin, standard);
    EXPECT_EQ(r.Coefficient, 256);
    EXPECT_EQ(r.Arrondi, Type_Arrondi::PasDArrondi);
    EXPECT_TRUE(r.BulletinPublie);
    EXPECT_TRUE(r.RelevePublie);
    EXPECT_FALSE(r.NoteCloturee);
    EXPECT_FALSE(r.AppCloturee);
    EXPECT_FALSE(r.B2ICloture);
    EXPECT_EQ(r.DateConseilSaisie, 0.0);
}

TEST_F(RelationsServices, ReglesEtRecherchesDesRelationsDeClasse) {
    PeriodesOfficielles();
    const uint32_t standard = Bulletin(TXiBulletin::NomStandard(), 15, true);
    const uint32_t autre = Bulletin(QStringLiteral("Autre"), 0);
    const uint32_t aT2 = RelClasse(F3A, FT2);
    const uint32_t aT1 = RelClasse(F3A, FT1, [&](auto& r) { r.NumeroBulletin = autre; });
    const uint32_t a0 = RelClasse(F3A, 0);
    const uint32_t bT1 = RelClasse(F3B, FT1);
    EXPECT_THROW(RelClasse(F3A, FT1), EExceptionCreationImpossible);
    EXPECT_THROW(RelClasse(0, FS1), EExceptionReferencementInvalide);
    EXPECT_THROW(RelClasse(F3B, FS1, [](auto& r) { r.NumeroBulletin = 0; }), EExceptionReferencementInvalide);
    EXPECT_THROW(RelClasse(F3B, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.Table("Classe")->Supprimer(F3B), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Bulletins().Supprimer(autre), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(RPC().ChercherParClasseEtPeriode(F3A, FT1), aT1);
    EXPECT_EQ(RPC().ChercherParClasseEtPeriode(F3B, FT2), 0u);
    TCardinalDynArray l;
    RPC().ListerRelationsDeClasse(F3A, l);
    EXPECT_EQ(V(l), (L{a0, aT1, aT2}));
    RPC().ListerRelationsDePeriode(FT1, l); // by template
    ASSERT_LT(standard, autre);
    EXPECT_EQ(V(l), (L{bT1, aT1}));
    RPC().ListerRelationsDeBulletin(standard, l); // by period
    EXPECT_EQ(V(l), (L{a0, bT1, aT2}));
}

TEST_F(RelationsServices, SaisieClotureeParClasseEtPeriode) {
    PeriodesOfficielles();
    Bulletin(TXiBulletin::NomStandard(), 0, true);
    RelClasse(F3A, FT1, [](auto& r) { r.NoteCloturee = true; });
    RelClasse(F3A, FT2, [](auto& r) { r.AppCloturee = true; });
    const struct {
        uint32_t Periode, Classe;
        bool Note, App;
    } cas[] = {{FT1, F3A, true, false}, {FT2, F3A, false, true}, {FS1, F3A, false, false},
               {FT1, F3B, false, false}, {FT1, 0, false, false},  {0, F3A, false, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(RPC().EstNoteCloturee(c.Periode, c.Classe), c.Note) << c.Periode << " " << c.Classe;
        EXPECT_EQ(RPC().EstAppCloturee(c.Periode, c.Classe), c.App) << c.Periode << " " << c.Classe;
    }
}

TEST_F(RelationsServices, BulletinToleranceEtDateDuConseilSelonLaPeriode) {
    PeriodesOfficielles();
    const uint32_t standard = Bulletin(TXiBulletin::NomStandard(), 15, true);
    const uint32_t sansTolerance = Bulletin(QStringLiteral("Sans tolérance"), 0);
    const uint32_t large = Bulletin(QStringLiteral("Large"), 5);
    constexpr TDateTime Conseil = 45300;
    const auto avec = [&](uint32_t ABulletin) {
        return [=](TypeRelationPeriodeNotationClasse& r) {
            r.NumeroBulletin = ABulletin;
            r.DateConseilSaisie = Conseil;
        };
    };
    RelClasse(F3A, FT1, avec(large));
    RelClasse(F3A, FT2, avec(sansTolerance));
    RelClasse(F3A, FBrevetBlanc, avec(large));
    RelClasse(F3B, FT1, avec(large)); // a trimester for a class graded by semesters
    RelClasse(F3B, FS1, avec(standard));
    const struct {
        uint32_t Classe, Periode, Bulletin;
        uint16_t Tolerance;
        TDateTime Date;
    } cas[] = {
        {F3A, FT1, large, 0x0032, Conseil},         {F3A, FT2, sansTolerance, 0, Conseil},
        {F3A, FBrevetBlanc, large, 0x0032, 0},      {F3A, FS1, 0, 0x0132, 0},
        {F3B, FT1, 0, 0x0132, Conseil},             {F3B, FS1, standard, 0x0132, Conseil},
        {F3B, FT2, 0, 0x0132, 0},                   {999, FT1, 0, 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RPC().GetNumeroBulletin(c.Classe, c.Periode), c.Bulletin) << c.Classe << " " << c.Periode;
        EXPECT_EQ(RPC().GetToleranceEvolution(c.Classe, c.Periode), c.Tolerance) << c.Classe << " " << c.Periode;
        EXPECT_EQ(RPC().GetDateConseilSaisie(c.Classe, c.Periode), c.Date) << c.Classe << " " << c.Periode;
    }
}

} // namespace
} // namespace vsm
