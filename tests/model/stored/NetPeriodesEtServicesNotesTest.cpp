// The stored forms of the relations between grading periods, services,
// classes, students and levels: the layout each file gets and its width,
// deletions, the class periods of the oldest grades files whose class went to
// the history, the origin of old level-period relations and the practice-exam
// relations of a new table.

#include "model/stored/NetTableAmb_RelationNiveauPeriodeNotation.h"
#include "model/stored/NetTableAmb_RelationPeriodeNotationClasse.h"
#include "model/stored/NetTableAmb_RelationPeriodeNotationEleve.h"
#include "model/tables/TableAmb_Mention.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationEleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "store/xi/ExceptionsNet.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetPeriodesEtServicesNotes : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t Niveau(const QString& ALibelle, TypeOrigineCreationNiveau AOrigine) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t Periode(const QString& ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.OrigineCreation = AOrigine;
        return FBase.Xi<TXiPeriodeNotation>().Creer(p);
    }
    uint32_t Relation(uint32_t ANiveau, uint32_t APeriode) {
        TypeRelationNiveauPeriodeNotation r;
        Relations().InitialiserArticle(r);
        r.NumeroNiveau = ANiveau;
        r.NumeroPeriodeNotation = APeriode;
        return Relations().Creer(r);
    }
    TXiRelationNiveauPeriodeNotation& Relations() { return FBase.Xi<TXiRelationNiveauPeriodeNotation>(); }
    TypeOrigineCreationRelationNiveauperiodeNotation OrigineDe(uint32_t ANiveau, uint32_t APeriode) {
        TypeRelationNiveauPeriodeNotation r;
        EXPECT_TRUE(Relations().LireArticleSiExiste(Relations().GetNumeroRelation(APeriode, ANiveau), r));
        return r.OrigineCreation;
    }
    template <class TNet, class T>
    void VerifierSuppressionSansEffet(const char16_t* ASection) {
        auto* net = Net<TNet>(ASection);
        ASSERT_TRUE(net) << QString::fromUtf16(ASection).toStdString();
        typename TNet::TypeStocke s;
        T r;
        r.Ident = 77;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionSuppression);
        EXPECT_EQ(r.Ident, 77u) << QString::fromUtf16(ASection).toStdString();
        EXPECT_FALSE(e) << QString::fromUtf16(ASection).toStdString();
        typename TNet::TypeStocke ecrit;
        ecrit.Ident = 55;
        net->ConvertirTypeEnNet(r, ecrit, e, 0, GenreConversionSuppression);
        EXPECT_EQ(ecrit.Ident, 55u) << QString::fromUtf16(ASection).toStdString();
        EXPECT_FALSE(e) << QString::fromUtf16(ASection).toStdString();
    }
    void CreerRelationsInitiales(uint32_t ANombreArticles) {
        Instancier(POV_KORVANE, V({22}));
        TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation gestionnaire(&FBase);
        gestionnaire.CreerArticlesInitiaux(ANombreArticles);
    }
};

TEST_F(NetPeriodesEtServicesNotes, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_AMBERON, {19, 0, 0, 0}, u"RELATIONPERIODENOTATIONSERVICE", ""},
        {POV_KORVANE,
         {19, 0, 0, 0},
         u"RELATIONPERIODENOTATIONSERVICE",
         "TNetRelationPeriodeNotationServiceAvant21_0_0"},
        {POV_TEV, {20, 9, 0, 0}, u"RELATIONPERIODENOTATIONSERVICE", "TNetRelationPeriodeNotationServiceAvant21_0_0"},
        {POV_AMBERON, {20, 255}, u"RELATIONPERIODENOTATIONSERVICE", "TNetRelationPeriodeNotationServiceAvant21_0_0"},
        {POV_AMBERON, {21}, u"RELATIONPERIODENOTATIONSERVICE", "TNetRelationPeriodeNotationService"},
        {POV_TEV, {19}, u"RELATIONELEVESERVICE", ""},
        {POV_SN, {3}, u"RELATIONELEVESERVICE", "TNetRelationEleveService"},
        {POV_KORVANE,
         {11, 5, 0, 0},
         u"RELATIONPERIODENOTATIONCLASSE",
         "TNetRelationPeriodeNotationClasseKORAvant12_0_0"},
        {POV_KORVANE, {11, 255}, u"RELATIONPERIODENOTATIONCLASSE", "TNetRelationPeriodeNotationClasseKORAvant12_0_0"},
        {POV_KORVANE, {12}, u"RELATIONPERIODENOTATIONCLASSE", "TNetRelationPeriodeNotationClasseKORAvantAmberon"},
        {POV_KORVANE,
         {19, 0, 0, 0},
         u"RELATIONPERIODENOTATIONCLASSE",
         "TNetRelationPeriodeNotationClasseKORAvantAmberon"},
        {POV_AMBERON, {19, 0, 0, 0}, u"RELATIONPERIODENOTATIONCLASSE", ""},
        {POV_SN, {11}, u"RELATIONPERIODENOTATIONCLASSE", "TNetRelationPeriodeNotationClasse"},
        {POV_KORVANE, {9}, u"RELATIONPERIODENOTATIONELEVE", ""},
        {POV_KORVANE,
         {10, 0, 0, 0},
         u"RELATIONPERIODENOTATIONELEVE",
         "TNetRelationPeriodeNotationEleveKORAvantAmberon"},
        {POV_KORVANE, {20, 0, 0, 0}, u"RELATIONPERIODENOTATIONELEVE", "TNetRelationPeriodeNotationEleve"},
        {POV_TEV, {19}, u"RELATIONPERIODENOTATIONELEVE", ""},
        {POV_AMBERON, {19}, u"RELATIONNIVEAUPERIODENOTATION", ""},
        {POV_TEV, {19}, u"RELATIONNIVEAUPERIODENOTATION", "TNetRelationNiveauPeriodeNotation"},
        {POV_KORVANE, {19}, u"RELATIONNIVEAUPERIODENOTATION", "TNetRelationNiveauPeriodeNotationKORAvantAmberon"},
        {POV_TEV, {19}, u"RELATIONELEVEJEUCOEFFICIENT", ""},
        {POV_KORVANE, {8}, u"RELATIONELEVEJEUCOEFFICIENT", "TNetRelationEleveJeuCoefficient"},
    });
}

TEST_F(NetPeriodesEtServicesNotes, RecordsTakeTheirStatedWidthInTheFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char16_t* Section;
        int64_t Taille;
    };
    const Cas cas[] = {{POV_AMBERON, {21}, u"RELATIONPERIODENOTATIONSERVICE", 33},
                       {POV_AMBERON, {20, 9}, u"RELATIONPERIODENOTATIONSERVICE", 29},
                       {POV_AMBERON, {21}, u"RELATIONELEVESERVICE", 14},
                       {POV_AMBERON, {21}, u"RELATIONPERIODENOTATIONCLASSE", 56},
                       {POV_KORVANE, {19}, u"RELATIONPERIODENOTATIONCLASSE", 48},
                       {POV_KORVANE, {11}, u"RELATIONPERIODENOTATIONCLASSE", 48},
                       {POV_KORVANE, {19}, u"RELATIONPERIODENOTATIONELEVE", 528},
                       {POV_AMBERON, {21}, u"RELATIONNIVEAUPERIODENOTATION", 13},
                       {POV_KORVANE, {19}, u"RELATIONNIVEAUPERIODENOTATION", 12},
                       {POV_AMBERON, {21}, u"RELATIONELEVEJEUCOEFFICIENT", 16}};
    for (const Cas& c : cas) {
        Reinitialiser();
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(c.Section);
        ASSERT_TRUE(net) << QString::fromUtf16(c.Section).toStdString();
        TTamponEnregistrement vide = net->AllouerTampon();
        TFluxMemoire flux;
        IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
        net->Serialisateur()->ConteneurVersFormateur(vide.Conteneur(), Supports<IFormatter>(f).get(), false);
        EXPECT_EQ(flux.Size(), c.Taille) << QString::fromUtf16(c.Section).toStdString() << " "
                                         << net->ClassName().toStdString();
    }
}

TEST_F(NetPeriodesEtServicesNotes, ServicePeriodsBefore21HaveNoCredits) {
    Instancier(POV_AMBERON, V({20, 9, 0, 0}));
    auto* net = Net<TNetRelationPeriodeNotationServiceAvant21_0_0>(u"RELATIONPERIODENOTATIONSERVICE");
    ASSERT_TRUE(net);
    TypeNetRelationPeriodeNotationServiceAvant21_0_0 s;
    s.Ident = 7;
    s.IdentService = 4321; // no such service
    s.CoefficientService = 512;
    s.Arrondi = Type_Arrondi::PointSuperieur;
    s.VolumeHoraire = 3;
    TypeRelationPeriodeNotationService r;
    FBase.Xi<TXiRelationPeriodeNotationService>().InitialiserArticle(r);
    r.NombreECTS = 9;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.NombreECTS, 0);
    EXPECT_EQ(r.CoefficientService, 512);
    EXPECT_EQ(r.Arrondi, Type_Arrondi::PointSuperieur);
    EXPECT_EQ(r.VolumeHoraire, 3u);
    // The service is required, the period (0 here) is not.
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiService - IDENT = 4321")});
}

TEST_F(NetPeriodesEtServicesNotes, AStudentServiceOfAnUnknownServicePeriodIsReadWithAnError) {
    Instancier(POV_AMBERON, V({21}));
    auto* net = Net<TNetRelationEleveService>(u"RELATIONELEVESERVICE");
    ASSERT_TRUE(net);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeNetRelationEleveService s;
    s.Ident = 3;
    s.IdentEleve = Ident<TXiEleve>(eleve);
    s.IdentRelationPeriodeService = 777;
    s.Bonus = 12;
    TypeRelationEleveService r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.NumeroEleve, eleve);
    EXPECT_EQ(r.NumeroRelationPeriodeNotationService, 0u);
    EXPECT_EQ(r.Bonus, 12);
    EXPECT_EQ(Messages(e),
              QStringList{QStringLiteral("Article inexistant TXiRelationPeriodeNotationService - IDENT = 777")});
}

// A deletion command on the period-student and level-period tables still
// translates its references; on the other tables it converts nothing.
TEST_F(NetPeriodesEtServicesNotes, DeletionsConvertReferencesOnlyWhereTheLayoutSaysSo) {
    Instancier(POV_AMBERON, V({21}));
    {
        auto* net = Net<TNetRelationPeriodeNotationEleve>(u"RELATIONPERIODENOTATIONELEVE");
        ASSERT_TRUE(net);
        TypeNetRelationPeriodeNotationEleve s;
        s.Ident = 5;
        s.Commentaire = QStringLiteral("Bon trimestre");
        TypeRelationPeriodeNotationEleve r;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionSuppression);
        EXPECT_EQ(r.Commentaire, s.Commentaire);
        EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiPeriodeNotation - IDENT = 0"),
                                            QStringLiteral("Article inexistant TXiEleve - IDENT = 0"),
                                            QStringLiteral("Article inexistant TXiMention - IDENT = 0")}));
    }
    {
        auto* net = Net<TNetRelationNiveauPeriodeNotation>(u"RELATIONNIVEAUPERIODENOTATION");
        ASSERT_TRUE(net);
        TypeNetRelationNiveauPeriodeNotation s;
        s.Ident = 6;
        TypeRelationNiveauPeriodeNotation r;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionSuppression);
        EXPECT_EQ(Messages(e).size(), 2);
    }
    // The other tables: a stored record of ident 0 leaves the record as it was, without error.
    VerifierSuppressionSansEffet<TNetRelationPeriodeNotationService, TypeRelationPeriodeNotationService>(
        u"RELATIONPERIODENOTATIONSERVICE");
    VerifierSuppressionSansEffet<TNetRelationEleveService, TypeRelationEleveService>(u"RELATIONELEVESERVICE");
    VerifierSuppressionSansEffet<TNetRelationPeriodeNotationClasse, TypeRelationPeriodeNotationClasse>(
        u"RELATIONPERIODENOTATIONCLASSE");
    VerifierSuppressionSansEffet<TNetRelationEleveJeuCoefficient, TypeRelationEleveJeuCoefficient>(
        u"RELATIONELEVEJEUCOEFFICIENT");
}

TEST_F(NetPeriodesEtServicesNotes, OldestClassPeriodsOfAClassNoLongerInTheBaseAreRefused) {
    Instancier(POV_KORVANE, V({11, 5, 0, 0}));
    auto* net = Net<TNetRelationPeriodeClasseKORAvant12_0_0>(u"RELATIONPERIODENOTATIONCLASSE");
    ASSERT_TRUE(net);
    const uint32_t classe = FArticles.Classe(QStringLiteral("6A"));
    for (uint32_t identClasse : {0u, 999u}) {
        TypeNetRelationPeriodeClasseKORAvant12_0_0 s;
        s.Ident = 10;
        s.IdentClasse = identClasse;
        TypeRelationPeriodeNotationClasse r;
        IPtr<IErreur> e;
        try {
            net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
            ADD_FAILURE() << "class ident " << identClasse << " accepted";
        } catch (const EExceptionDeserialisationArticle& x) {
            ASSERT_TRUE(x.Resultat());
            EXPECT_EQ(x.Resultat()->Message(),
                      QStringLiteral("RelationPeriodeClasse référençant une classe invalide (historique ?)"));
        }
        // A deletion converts nothing, so refuses nothing.
        EXPECT_NO_THROW(net->ConvertirNetEnType(s, r, e, GenreConversionSuppression));
    }
    // A period 0 is no error; the missing report template is.
    TypeNetRelationPeriodeClasseKORAvant12_0_0 s;
    s.Ident = 11;
    s.IdentClasse = Ident<TXiClasse>(classe);
    s.DatePublicationBulletin = 45000.5;
    TypeRelationPeriodeNotationClasse r;
    r.DateConseilSaisie = 44000;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.NumeroClasse, classe);
    EXPECT_EQ(r.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(r.DatePublicationBulletin, 45000.5);
    EXPECT_EQ(r.DateConseilSaisie, 0);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiBulletin - IDENT = 0")});
}

TEST_F(NetPeriodesEtServicesNotes, OldLevelPeriodRelationsTakeTheirOriginFromTheLevelAndThePeriod) {
    const uint32_t troisieme = Niveau(QStringLiteral("3EME"), OCN_Pre_3EME);
    const uint32_t terminale = Niveau(QStringLiteral("TERMINALE"), OCN_Pre_TERMINALE);
    const uint32_t brevet = Periode(QStringLiteral("Brevet blanc"), OCPN_Expl_BrevetBlanc);
    const uint32_t bac = Periode(QStringLiteral("Bac blanc"), OCPN_Expl_BacBlanc);
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetRelationNiveauPeriodeKORAvantAmberon>(u"RELATIONNIVEAUPERIODENOTATION");
    ASSERT_TRUE(net);
    struct Cas {
        uint32_t IdentNiveau, IdentPeriode;
        TypeOrigineCreationRelationNiveauperiodeNotation Origine;
        int Erreurs;
    };
    const Cas cas[] = {
        {Ident<TXiNiveau>(troisieme), Ident<TXiPeriodeNotation>(brevet), OCRNPN_Expl_3iemeBrevetBlanc, 0},
        {Ident<TXiNiveau>(terminale), Ident<TXiPeriodeNotation>(bac), OCRNPN_Expl_TerminaleBacBlanc, 0},
        {Ident<TXiNiveau>(terminale), Ident<TXiPeriodeNotation>(brevet), OCRNPN_Utilisateur, 0},
        {Ident<TXiNiveau>(troisieme), 888, OCRNPN_Utilisateur, 1}};
    for (const Cas& c : cas) {
        TypeNetRelationNiveauPeriodeKORAvantAmberon s;
        s.Ident = 20;
        s.IdentNiveau = c.IdentNiveau;
        s.IdentPeriode = c.IdentPeriode;
        TypeRelationNiveauPeriodeNotation r;
        Relations().InitialiserArticle(r);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_EQ(r.OrigineCreation, c.Origine) << c.IdentNiveau << "/" << c.IdentPeriode;
        EXPECT_EQ(Messages(e).size(), c.Erreurs);
    }
}

TEST_F(NetPeriodesEtServicesNotes, AnEmptyTableGetsThePracticeExamRelationsOfTheLevelsThere) {
    const uint32_t troisieme = Niveau(QStringLiteral("3EME"), OCN_Pre_3EME);
    Niveau(QStringLiteral("2NDE"), OCN_Pre_2ND);
    const uint32_t brevet = Periode(QStringLiteral("Brevet blanc"), OCPN_Expl_BrevetBlanc);
    Periode(QStringLiteral("Bac blanc"), OCPN_Expl_BacBlanc);
    CreerRelationsInitiales(0);
    ASSERT_EQ(Relations().NombreArticles(), 1u);
    EXPECT_EQ(OrigineDe(troisieme, brevet), OCRNPN_Expl_3iemeBrevetBlanc);

    // With a terminale, a second run on an empty count adds its relation once.
    const uint32_t terminale = Niveau(QStringLiteral("TERMINALE"), OCN_Pre_TERMINALE);
    const uint32_t bac = FBase.Xi<TXiPeriodeNotation>().GetNumeroParLibelle(QStringLiteral("Bac blanc"));
    CreerRelationsInitiales(1);
    EXPECT_EQ(Relations().NombreArticles(), 1u);
    CreerRelationsInitiales(0);
    ASSERT_EQ(Relations().NombreArticles(), 2u);
    EXPECT_EQ(OrigineDe(terminale, bac), OCRNPN_Expl_TerminaleBacBlanc);
}

TEST_F(NetPeriodesEtServicesNotes, AnExistingRelationOfAPracticeExamOnlyReceivesItsOrigin) {
    const uint32_t troisieme = Niveau(QStringLiteral("3EME"), OCN_Pre_3EME);
    const uint32_t brevet = Periode(QStringLiteral("Brevet blanc"), OCPN_Expl_BrevetBlanc);
    const uint32_t existante = Relation(troisieme, brevet);
    CreerRelationsInitiales(0);
    EXPECT_EQ(Relations().NombreArticles(), 1u);
    EXPECT_EQ(Relations().GetNumeroRelation(brevet, troisieme), existante);
    EXPECT_EQ(OrigineDe(troisieme, brevet), OCRNPN_Expl_3iemeBrevetBlanc);
}

} // namespace
} // namespace vsm
