// The stored forms of the punishments and of their scheduled executions: the
// layouts of each file, what older gradebook files become (requester and
// supervisor among the old agents, postponement dates, web publication), the
// state's low byte, and the completion of the date or the place of older
// requests once the base is read.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_Dossier.h"
#include "model/stored/NetTableAmb_Punition.h"
#include "model/tables/TableAmb_NaturePunition.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/decl/ExecutionsPunitions.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetPunitions : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiPunition& Punitions() { return FBase.Xi<TXiPunition>(); }

    uint32_t Nature() {
        if (FNature == 0) {
            TypeNaturePunition n;
            FBase.Xi<TXiNaturePunition>().InitialiserArticle(n);
            n.Libelle = QStringLiteral("Retenue");
            FNature = FBase.Xi<TXiNaturePunition>().Creer(n);
        }
        return FNature;
    }
    uint32_t Eleve() {
        if (FEleve == 0)
            FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        return FEleve;
    }
    uint32_t Punition(TDateTime ADate, uint32_t APlace) {
        TypePunition p;
        Punitions().InitialiserArticle(p);
        p.NumeroEleve = Eleve();
        p.NumeroNaturePunition = Nature();
        p.DateDemande = ADate;
        p.PlaceDemandee = APlace;
        return Punitions().Creer(p);
    }
    uint32_t FNature = 0;
    uint32_t FEleve = 0;
};

TEST_F(NetPunitions, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {11}, u"PUNITION", "TNetPunitionKORAvant12_0_0"},
        {POV_KORVANE, {21, 9}, u"PUNITION", "TNetPunitionAvant22_0_0"},
        {POV_KORVANE, {22}, u"PUNITION", "TNetPunition"},
        {POV_AMBERON, {21}, u"PUNITION", ""},
        {POV_TEV, {22, 0, 0, 0}, u"PUNITION", "TNetPunition"},
        {POV_SN, {11}, u"PUNITION", "TNetPunition"},
        {POV_KORVANE, {9}, u"PROGRAMMATIONPUNITION", ""},
        {POV_KORVANE, {11}, u"PROGRAMMATIONPUNITION", "TNetProgrammationPunitionKORAvant12_0_0"},
        {POV_KORVANE, {12}, u"PROGRAMMATIONPUNITION", "TNetProgrammationPunition"},
        {POV_TEV, {19}, u"PROGRAMMATIONPUNITION", ""},
        {POV_AMBERON, {20, 0, 0, 0}, u"PROGRAMMATIONPUNITION", "TNetProgrammationPunition"},
    });
}

TEST_F(NetPunitions, OnlyOlderGradebookFilesGetTheCompletionConverter) {
    const QString nom = QString::fromUtf16(NomConvertisseurPunitionKorAvant22);
    Convertisseurs();
    Instancier(POV_KORVANE, V({22}));
    EXPECT_FALSE(Convertisseurs().ContainsKey(nom));
    Instancier(POV_KORVANE, V({21}));
    EXPECT_TRUE(Convertisseurs().ContainsKey(nom));
}

TEST_F(NetPunitions, OlderPunishmentsAreRecordedAndPublishedWithTheirFileObject) {
    Convertisseurs().AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurAgentKorEnPersonnel));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    Convertisseurs().AjouterTranslation(QString::fromUtf16(NomTranslateurAgentKorEnPersonnel), 31,
                                        Ident<TXiPersonnel>(personnel));
    TypeObjetDossier o;
    FBase.Xi<TXiObjetDossier>().InitialiserArticle(o);
    o.Libelle = QStringLiteral("Insulte");
    const uint32_t objet = FBase.Xi<TXiObjetDossier>().Creer(o);

    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetPunitionKORAvant12_0_0>(u"PUNITION");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint32_t Agent, IdentObjet;
        uint32_t Personnel, Objet;
        bool Publiee;
    };
    const Cas cas[] = {{31, Ident<TXiObjetDossier>(objet), personnel, objet, true},
                       {99, 0, 0, 0, false}}; // an agent without translation is nobody, without error
    uint32_t ident = 600;
    for (const Cas& c : cas) {
        TypeNetPunitionKORAvant12_0_0 s;
        s.Ident = ++ident;
        s.IdentEleve = Ident<TXiEleve>(Eleve());
        s.IdentNaturePunition = Ident<TXiNaturePunition>(Nature());
        s.IdentAgentDemandeur = c.Agent;
        s.IdentObjetDossier = c.IdentObjet;
        s.PlaceDemandee = 12;
        TypePunition d;
        Punitions().InitialiserArticle(d);
        d.HorsCours = true;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(d.NumeroPersonnelDemandeur, c.Personnel);
        EXPECT_EQ(d.NumeroObjetDossier, c.Objet);
        EXPECT_EQ(d.PublicationWeb, c.Publiee);
        EXPECT_FALSE(d.HorsCours);
        EXPECT_EQ(d.PlaceDemandee, 12u);
    }
    auto* convertisseur = ConvertisseurNomme<TConvertisseurPunitionKorAvant22_0_0>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurPunitionKorAvant22));
    ASSERT_NE(convertisseur, nullptr);
    EXPECT_EQ(convertisseur->Punitions(), (std::set<uint32_t>{601, 602}));
}

TEST_F(NetPunitions, TheDateOrThePlaceOfAnOlderRequestIsCompleted) {
    // Places count days from 40000; the school year ends on day 100.
    constexpr TDateTime origine = 40000;
    FBase.ParametresAnnee().SetPremiereEtDerniereDate(origine, origine + 100, true);
    struct Cas {
        TDateTime Date;
        uint32_t Place;
        TDateTime DateLue;
        uint32_t PlaceLue;
        bool HorsCours;
    };
    const Cas cas[] = {
        {origine + 50, 0, origine + 50, 50, false}, // the place of the date
        {origine + 200, 0, origine + 200, 0, true}, // beyond the year: outside lessons
        {0, 30, origine + 30, 30, false},           // the date of the place
        {0, 150, origine, 0, true},                 // beyond the year: outside lessons, date of place 0
        {origine + 10, 7, origine + 10, 7, false},  // both: unchanged
        {0, 0, 0, 0, false},                        // neither: unchanged
    };
    Convertisseurs();
    Instancier(POV_KORVANE, V({21}));
    auto* convertisseur = ConvertisseurNomme<TConvertisseurPunitionKorAvant22_0_0>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurPunitionKorAvant22));
    ASSERT_NE(convertisseur, nullptr);
    convertisseur->SetPlaces({[=](TDateTime ADate) { return uint32_t(ADate - origine); },
                              [=](uint32_t APlace) { return origine + APlace; }});
    std::vector<uint32_t> numeros;
    for (const Cas& c : cas) {
        numeros.push_back(Punition(c.Date, c.Place));
        convertisseur->AjouterPunition(Ident<TXiPunition>(numeros.back()));
    }
    // A punishment the base no longer holds is passed over.
    convertisseur->AjouterPunition(9999);
    IPtr<IErreur> e = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const TypePunition* p = Punitions().Contenu(numeros[i]);
        EXPECT_EQ(p->DateDemande, cas[i].DateLue);
        EXPECT_EQ(p->PlaceDemandee, cas[i].PlaceLue);
        EXPECT_EQ(p->HorsCours, cas[i].HorsCours);
    }
}

TEST_F(NetPunitions, WithoutTheGridsPlacesOlderRequestsStayAsRead) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({21}));
    auto* convertisseur = ConvertisseurNomme<TConvertisseurPunitionKorAvant22_0_0>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurPunitionKorAvant22));
    ASSERT_NE(convertisseur, nullptr);
    convertisseur->SetPlaces({});
    const uint32_t p = Punition(40050, 0);
    convertisseur->AjouterPunition(Ident<TXiPunition>(p));
    EXPECT_FALSE(Convertisseurs().TraiterPostLecture());
    EXPECT_EQ(Punitions().Contenu(p)->PlaceDemandee, 0u);
}

TEST_F(NetPunitions, TheConverterReadsThePlacesOfTheBasesGrid) {
    constexpr TDateTime debut = 45537; // Monday 2 September 2024
    FBase.ParametresAnnee().SetPremiereEtDerniereDate(debut, debut + 300, true);
    const TDateTime date = debut + 3 + 10.0 / 24;
    const uint32_t attendue = FBase.Requetes<TRequetesPlaces>().GetPlaceDeDateHeure(date);
    ASSERT_NE(attendue, 0u) << "a place inside the year";
    Convertisseurs();
    Instancier(POV_KORVANE, V({21}));
    auto* convertisseur = ConvertisseurNomme<TConvertisseurPunitionKorAvant22_0_0>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurPunitionKorAvant22));
    ASSERT_NE(convertisseur, nullptr);
    const uint32_t p = Punition(date, 0);
    convertisseur->AjouterPunition(Ident<TXiPunition>(p));
    EXPECT_FALSE(Convertisseurs().TraiterPostLecture());
    EXPECT_EQ(Punitions().Contenu(p)->PlaceDemandee, attendue);
    EXPECT_FALSE(Punitions().Contenu(p)->HorsCours);
}

TEST_F(NetPunitions, TheStateIsReadFromItsLowByte) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetProgrammationPunition>(u"PROGRAMMATIONPUNITION");
    ASSERT_NE(net, nullptr);
    TypeProgrammationPunition d;
    FBase.Xi<TXiProgrammationPunition>().InitialiserArticle(d);
    d.NumeroPunition = Punition(40000, 0);
    d.Etat = TE_Non;
    TypeNetProgrammationPunition s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.Etat, 2u);
    for (const auto& [stocke, lu] : {std::pair{257u, TE_Oui}, std::pair{2u, TE_Non}, std::pair{9u, TE_Inconnu}}) {
        s.Etat = stocke;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.Etat, lu) << stocke;
    }
}

TEST_F(NetPunitions, AnOldPostponementDateBecomesAPostponement) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetProgrammationPunitionKORAvant12_0_0>(u"PROGRAMMATIONPUNITION");
    ASSERT_NE(net, nullptr);
    auto& reports = FBase.Xi<TXiReportPunition>();
    TypeNetProgrammationPunitionKORAvant12_0_0 s;
    s.Ident = 70;
    s.IdentPunition = Ident<TXiPunition>(Punition(40000, 0));
    s.IdentAgentSurveillant = 5; // no translator: nobody, without error
    s.Etat = 1;
    TypeProgrammationPunition d;
    FBase.Xi<TXiProgrammationPunition>().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroReportPunition, 0u);
    EXPECT_EQ(d.NumeroPersonnelSurveillant, 0u);
    EXPECT_EQ(d.Etat, TE_Oui);
    EXPECT_EQ(reports.NombreArticles(), 0u);

    s.DateReport = 40007;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    ASSERT_NE(d.NumeroReportPunition, 0u);
    EXPECT_EQ(reports.NombreArticles(), 1u);
    EXPECT_EQ(reports.Contenu(d.NumeroReportPunition)->DateReport, 40007);
}

} // namespace
} // namespace vsm
