// The stored forms of the grades and the periods: the layouts of each file,
// the grade code kept bit for bit, the origin of the periods of older files
// read from their labels, the built-in grading periods with the relabelling
// of older files, and the full-year calendar period.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/PaysDistribution.h"
#include "model/stored/NetTableAmb_PeriodeCalendrier.h"
#include "model/stored/NetTableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetNotesEtPeriodes : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    uint32_t Periode(const QString& ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.OrigineCreation = AOrigine;
        p.Modifiable = true;
        return Periodes().Creer(p);
    }
    QString Libelle(uint32_t ANumero) { return Periodes().Contenu(ANumero)->Libelle; }
    void ArticlesInitiauxPeriodes(bool ASansCreation) {
        FBase.CreerArticlesInitiaux(Periodes().ClasseTable(), ASansCreation);
    }
};

TEST_F(NetNotesEtPeriodes, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_AMBERON, {19, 9}, u"NOTEDELEVE", ""},
                          {POV_KORVANE, {1, 0, 0, 0}, u"NOTEDELEVE", "TNetNoteDEleve"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"NOTEDELEVE", "TNetNoteDEleve"},
                          {POV_KORVANE, {20, 9}, u"NOTEEXAMEN", ""},
                          {POV_TEV, {21, 0, 0, 0}, u"NOTEEXAMEN", "TNetNoteExamen"},
                          {POV_KORVANE, {19, 0, 0, 0}, u"PERIODENOTATION", "TNetPeriodeNotationKORAvantAmberon"},
                          {POV_TEV, {19, 0, 0, 0}, u"PERIODENOTATION", "TNetPeriodeNotationTEVAvantAmberon"},
                          {POV_AMBERON, {19, 0, 0, 0}, u"PERIODENOTATION", ""},
                          {POV_KORVANE, {20, 0, 0, 0}, u"PERIODENOTATION", "TNetPeriodeNotation"},
                          {POV_TEV, {8, 0, 0, 0}, u"PERIODECALENDRIER", ""},
                          {POV_TEV, {9, 0, 0, 0}, u"PERIODECALENDRIER", "TNetPeriodeCalendrierAmbAvant2000"},
                          {POV_KORVANE, {11, 0, 0, 0}, u"PERIODECALENDRIER", ""},
                          {POV_KORVANE, {19, 0, 0, 0}, u"PERIODECALENDRIER", "TNetPeriodeCalendrierAmbAvant2000"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"PERIODECALENDRIER", "TNetPeriodeCalendrier"},
                          {POV_AMBERON, {21, 0, 0, 0}, u"PERIODEPERSONNALISEE", ""},
                          {POV_AMBERON, {22, 0, 0, 0}, u"PERIODEPERSONNALISEE", "TNetPreselectionSemaine"},
                          {POV_KORVANE, {1, 0, 0, 0}, u"PERIODEPERSONNALISEE", "TNetPreselectionSemaine"}});
}

TEST_F(NetNotesEtPeriodes, FixedWidthRecordsTakeTheirBytes) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NOTEDELEVE"), TypeNetNoteDEleve()), 14);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PERIODENOTATION"), TypeNetPeriodeNotationKORAvantAmberon()), 66);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PERIODECALENDRIER"), TypeNetPeriodeCalendrierAmbAvant2000()), 128);
    Reinitialiser();
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PERIODENOTATION"), TypeNetPeriodeNotationTEVAvantAmberon()), 46);
    Instancier(POV_KORVANE, V({21, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NOTEEXAMEN"), TypeNetNoteExamen()), 18);
}

TEST_F(NetNotesEtPeriodes, AGradeCodeTravelsBitForBitAndAMissingStudentIsReported) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    auto* net = Net<TNetNoteDEleve>(u"NOTEDELEVE");
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    for (uint16_t code : {uint16_t(0x0C32), uint16_t(0x8C32), uint16_t(0), uint16_t(0xFFF9), uint16_t(0xFFFA),
                          uint16_t(0xFFFB), uint16_t(0xFFFC), uint16_t(0xFFFD), uint16_t(0xFFFE), uint16_t(0xFFFF)}) {
        TypeNoteDEleve n;
        n.Ident = 7;
        n.Note = code;
        n.NumeroEleve = eleve;
        TypeNetNoteDEleve s;
        IPtr<IErreur> e;
        net->ConvertirTypeEnNet(n, s, e, 0, GenreConversionModification);
        EXPECT_EQ(s.Note, code);
        TypeNoteDEleve lu;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.Note, code);
        EXPECT_EQ(lu.NumeroEleve, eleve);
    }
    // The assessment is required: a grade of no assessment is reported and keeps 0.
    TypeNetNoteDEleve s;
    s.Ident = 8;
    s.Note = 0x0C32;
    s.IdentEleve = 4242;
    TypeNoteDEleve lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    ASSERT_TRUE(e);
    EXPECT_EQ(lu.NumeroEleve, 0u);
    EXPECT_EQ(lu.Note, 0x0C32);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 4242"),
                                        QStringLiteral("Article inexistant TXiDevoir - IDENT = 0")}));
}

TEST_F(NetNotesEtPeriodes, TheOriginOfAnOldGradesFilePeriodComesFromItsLabel) {
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationPeriodeNotation Origine;
    };
    const Cas cas[] = {{u"trimestre 1", OCPN_Pre_Trimestre1},    {u"Trimestre 1 ", OCPN_Utilisateur},
                       {u"SEMESTRE 2", OCPN_Pre_Semestre2},      {u"Annuelle", OCPN_Pre_Annuelle},
                       {u"Brevet blanc", OCPN_Expl_BrevetBlanc}, {u"hors PÉRIODE", OCPN_Expl_HorsPeriode},
                       {u"Année continue", OCPN_Utilisateur}};
    for (const Cas& c : cas)
        EXPECT_EQ(OrigineDeLibelleKorAvantAmberon(QString::fromUtf16(c.Libelle)), c.Origine)
            << QString::fromUtf16(c.Libelle).toStdString();

    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetPeriodeNotationKORAvantAmberon>(u"PERIODENOTATION");
    ASSERT_NE(net, nullptr);
    TypeNetPeriodeNotationKORAvantAmberon s;
    s.Ident = 3;
    s.Libelle = QStringLiteral("Semestre 1");
    s.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Semestrielle;
    s.Modifiable = true;
    s.DateDebut = 45000;
    TypePeriodeNotation lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.OrigineCreation, OCPN_Pre_Semestre1);
    EXPECT_EQ(lu.Libelle, QStringLiteral("Semestre 1"));
    EXPECT_TRUE(lu.Abreviation.isEmpty());
    EXPECT_EQ(lu.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_TRUE(lu.Modifiable);
    EXPECT_EQ(lu.DateDebut, 45000);
}

// Records how the base ran the default rows of a table.
class TGestionnaireEspion : public TGestionnaireArticlesInitiaux {
public:
    void DeclarerArticlesParDefaut(bool ASansCreation) override { FAppels << ASansCreation; }
    QList<bool> FAppels;
};

TEST_F(NetNotesEtPeriodes, AnOldTimetableFileGetsTheReportCardsBuiltInRowsBeforeItsPeriods) {
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    auto* net = Net<TNetPeriodeNotationTEVAvantAmberon>(u"PERIODENOTATION");
    ASSERT_NE(net, nullptr);
    auto* espion = Creer<TGestionnaireEspion>();
    IPtr<IGestionnaireArticlesInitiaux> garde(espion);
    FBase.DeclarerGestionnaireArticlesInitiaux(FBase.Xi<TXiBulletin>().ClasseTable(), garde);
    IPtr<IErreur> e;
    net->AvantLecture(e);
    EXPECT_EQ(espion->FAppels, QList<bool>{false});
}

TEST_F(NetNotesEtPeriodes, TheLabelsOfTimetablePeriodsDependOnTheCountry) {
    struct Cas {
        TypeInfoBasePaysDistribution Pays;
        const char16_t* Libelle;
        TypeOrigineCreationPeriodeNotation Origine;
    };
    const Cas cas[] = {{IBP_FRANCE, u"t1 TRIMESTRE 1", OCPN_Pre_Trimestre1},
                       {IBP_FRANCE, u"CC contrôle continu", OCPN_Pre_Annuelle},
                       {IBP_FRANCE, u"Trimestre 1", OCPN_Utilisateur},
                       {IBP_BELGIQUE, u"S2 semestre 2", OCPN_Pre_Semestre2},
                       {IBP_ITALIE, u"QD1 quadrimestre 1", OCPN_Pre_Semestre1},
                       {IBP_ITALIE, u"S1 semestre 1", OCPN_Utilisateur},
                       {IBP_ANGLETERRE, u"T3 term 3", OCPN_Pre_Trimestre3},
                       {IBP_ANGLETERRE, u"CA Continuous assessment", OCPN_Pre_Annuelle},
                       {IBP_ANGLETERRE, u"Bac blanc", OCPN_Utilisateur}};
    for (const Cas& c : cas) {
        TPaysDeDistributionTemporaire pays(c.Pays);
        EXPECT_EQ(OrigineDeLibelleTevAvantAmberon(QString::fromUtf16(c.Libelle)), c.Origine)
            << QString::fromUtf16(c.Libelle).toStdString();
    }
}

TEST_F(NetNotesEtPeriodes, ANewBaseGetsTheOfficialPeriodsAndTheExamples) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    ArticlesInitiauxPeriodes(false);
    ASSERT_EQ(Periodes().NombreArticles(), 9u);
    struct Attendu {
        TypeGenrePeriodeNotation Rang;
        const char16_t* Libelle;
        const char16_t* Abreviation;
        TypeOrigineCreationPeriodeNotation Origine;
    };
    const Attendu officielles[] = {{pnTrimestre1, u"Trimestre 1", u"T1", OCPN_Pre_Trimestre1},
                                   {pnSemestre2, u"Semestre 2", u"S2", OCPN_Pre_Semestre2},
                                   {pnAnnuelle, u"Année continue", u"AC", OCPN_Pre_Annuelle}};
    for (const Attendu& a : officielles) {
        const uint32_t numero = Periodes().GetNumeroPeriodeOfficielle(a.Rang);
        ASSERT_NE(numero, 0u);
        const TypePeriodeNotation* p = Periodes().Contenu(numero);
        EXPECT_EQ(p->Libelle, QString::fromUtf16(a.Libelle));
        EXPECT_EQ(p->Abreviation, QString::fromUtf16(a.Abreviation));
        EXPECT_EQ(p->OrigineCreation, a.Origine);
        EXPECT_FALSE(p->Modifiable);
        EXPECT_FALSE(Periodes().EstModifiable(numero));
        EXPECT_TRUE(Periodes().EstPeriodePredefinie(numero));
    }
    const uint32_t semestre2 = Periodes().GetNumeroPeriodeOfficielle(pnSemestre2);
    EXPECT_EQ(Periodes().Contenu(semestre2)->InfosPeriodeNotation.NotationSemestrielle,
              TypeNotationSemestrielle::Semestre2);
    const uint32_t horsPeriode = Periodes().GetNumeroParLibelle(QStringLiteral("Hors période"));
    ASSERT_NE(horsPeriode, 0u);
    EXPECT_EQ(Periodes().Contenu(horsPeriode)->OrigineCreation, OCPN_Expl_HorsPeriode);
    EXPECT_TRUE(Periodes().Contenu(horsPeriode)->Modifiable);

    // The examples come only into a table that was empty: deleted, they stay so.
    Periodes().Supprimer(horsPeriode);
    ArticlesInitiauxPeriodes(false);
    EXPECT_EQ(Periodes().NombreArticles(), 8u);
}

TEST_F(NetNotesEtPeriodes, WithoutCreationNothingIsMadeAndTheRanksRecordNone) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    const uint32_t t2 = Periode(QStringLiteral("Trimestre 2"), OCPN_Utilisateur);
    ArticlesInitiauxPeriodes(true);
    EXPECT_EQ(Periodes().NombreArticles(), 1u);
    EXPECT_EQ(Periodes().GetNumeroPeriodeOfficielle(pnTrimestre1), 0u);
    // Found by its label, recorded in its rank, but not stamped.
    EXPECT_EQ(Periodes().GetNumeroPeriodeOfficielle(pnTrimestre2), t2);
    EXPECT_EQ(Periodes().Contenu(t2)->OrigineCreation, OCPN_Utilisateur);
}

TEST_F(NetNotesEtPeriodes, AnOldTimetableFileGivesTheBuiltInLabelsBackToTheBuiltInPeriods) {
    // As read from a timetable file before 20 (the manager registered for it
    // refreshes the labels).
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    const uint32_t t1 =
        Periode(QStringLiteral("T1 trimestre 1"), OrigineDeLibelleTevAvantAmberon(QStringLiteral("T1 trimestre 1")));
    const uint32_t utilisateur =
        Periode(QStringLiteral("Trimestre 1"), OrigineDeLibelleTevAvantAmberon(QStringLiteral("Trimestre 1")));
    EXPECT_EQ(Periodes().Contenu(t1)->OrigineCreation, OCPN_Pre_Trimestre1);
    EXPECT_EQ(Periodes().Contenu(utilisateur)->OrigineCreation, OCPN_Utilisateur);
    ArticlesInitiauxPeriodes(false);
    EXPECT_EQ(Libelle(t1), QStringLiteral("Trimestre 1"));
    EXPECT_EQ(Periodes().Contenu(t1)->Abreviation, QStringLiteral("T1"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Trimestre 1 old\\d{1,2}$")).match(Libelle(utilisateur)).hasMatch())
        << Libelle(utilisateur).toStdString();
    EXPECT_EQ(Periodes().GetNumeroPeriodeOfficielle(pnTrimestre1), t1);
}

TEST_F(NetNotesEtPeriodes, AnOlderFileRelabelsOnlyThroughTheManagerOfItsVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Renomme;
    };
    const Cas cas[] = {
        {POV_KORVANE, {19, 9}, true}, {POV_AMBERON, {19, 0, 0, 0}, true}, {POV_KORVANE, {20, 0, 0, 0}, false}};
    for (const Cas& c : cas) {
        Periodes().Vider();
        Reinitialiser();
        Instancier(c.Produit, V(c.Version));
        const uint32_t t3 = Periode(QStringLiteral("3e trimestre"), OCPN_Pre_Trimestre3);
        ArticlesInitiauxPeriodes(false);
        EXPECT_EQ(Libelle(t3), c.Renomme ? QStringLiteral("Trimestre 3") : QStringLiteral("3e trimestre"))
            << int(c.Produit);
    }
}

TEST_F(NetNotesEtPeriodes, TheFullYearCalendarPeriodIsFoundOrMade) {
    auto& periodes = FBase.Xi<TXiPeriodeCalendrier>();
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxPeriodeCalendrier>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(periodes.NombreArticles(), 0u);
    EXPECT_EQ(periodes.NumeroAnneeComplete(), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    const uint32_t annee = periodes.NumeroAnneeComplete();
    ASSERT_NE(annee, 0u);
    const TypePeriodeCalendrier* p = periodes.Contenu(annee);
    EXPECT_EQ(p->Libelle, QStringLiteral("  Année Complète"));
    EXPECT_EQ(p->OrigineCreation, OCPC_Pre_AnneeComplete);
    EXPECT_EQ(p->DomainePeriode, DomaineIntervalle(1, 52));
    EXPECT_FALSE(periodes.EstModifiable(annee));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(periodes.NombreArticles(), 1u);
    EXPECT_EQ(periodes.NumeroAnneeComplete(), annee);
}

TEST_F(NetNotesEtPeriodes, AnOldCalendarPeriodKeepsItsLabelsWhole) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetPeriodeCalendrierAmbAvant2000>(u"PERIODECALENDRIER");
    ASSERT_NE(net, nullptr);
    TypeNetPeriodeCalendrierAmbAvant2000 s;
    s.Ident = 5;
    const QString vingtCinq = QStringLiteral("Période de vingt-cinq car");
    ASSERT_EQ(vingtCinq.size(), 25);
    s.Libelle = vingtCinq;
    s.Abreviation = QStringLiteral("ABC");
    s.DomainePeriode = DomaineIntervalle(3, 9);
    TypePeriodeCalendrier lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.Libelle, vingtCinq);
    EXPECT_EQ(lu.Abreviation, QStringLiteral("AB"));
    EXPECT_EQ(lu.DomainePeriode, DomaineIntervalle(3, 9));
}

} // namespace
} // namespace vsm
