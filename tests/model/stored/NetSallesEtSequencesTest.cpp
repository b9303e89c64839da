// The stored forms of the rooms, precisions, activity sectors and sequences:
// the layout of each file, the articles a new base receives, and the
// conversions that are not plain copies.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_SaisiePrecision.h"
#include "model/stored/NetTableAmb_Salle.h"
#include "model/stored/NetTableAmb_SecteurDActivite.h"
#include "model/stored/NetTableAmb_SequenceAbsence.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_SaisiePrecision.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_SecteurDActivite.h"
#include "model/tables/TableAmb_SequenceAbsence.h"
#include "model/tables/TableAmb_Site.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetSallesEtSequences : public ::testing::Test, public essai::TBaseNetEssai {
protected:
    NetSallesEtSequences() {
        auto& sites = FBase.Xi<TXiSite>();
        TypeSite site;
        sites.InitialiserArticle(site);
        site.Nom = QStringLiteral("Principal");
        site.OrigineCreation = OCS_Pre_Principal;
        sites.SetNumeroSitePrincipal(sites.Creer(site));
    }
    TXiSalle& Salles() { return FBase.Xi<TXiSalle>(); }
    void ArticlesInitiaux(std::type_index ATable, bool ASansCreation) {
        FBase.CreerArticlesInitiaux(ATable, ASansCreation);
    }
};

TEST_F(NetSallesEtSequences, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {11}, u"SALLE", ""},
                          {POV_KORVANE, {12, 0, 0, 0}, u"SALLE", "TNetSalleTEVAvant2200"},
                          {POV_AMBERON, {21, 5, 0, 0}, u"SALLE", "TNetSalleTEVAvant2200"},
                          {POV_TEV, {22}, u"SALLE", "TNetSalle"},
                          {POV_TEV, {19}, u"SAISIEPRECISION", "TNetSaisiePrecisionTEVAvantAmberon"},
                          {POV_KORVANE, {19}, u"SAISIEPRECISION", ""},
                          {POV_SN, {19}, u"SAISIEPRECISION", "TNetSaisiePrecision"},
                          {POV_KORVANE, {19}, u"SECTEURDACTIVITE", "TNetSecteurDActiviteKorAvantAmberon"},
                          {POV_TEV, {19}, u"SECTEURDACTIVITE", ""},
                          {POV_KORVANE, {20}, u"SECTEURDACTIVITE", "TNetSecteurDActivite"},
                          {POV_TEV, {15}, u"SEQUENCE", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"SEQUENCE", "TNetSequenceAmbAvant20_0_0"},
                          {POV_KORVANE, {19}, u"SEQUENCE", "TNetSequenceAmbAvant20_0_0"},
                          {POV_KORVANE, {20}, u"SEQUENCE", "TNetSequence"},
                          {POV_KORVANE, {19}, u"SEQUENCEABSENCE", "TNetSequenceAbsenceKORAvantAmberon"},
                          {POV_SN, {19}, u"SEQUENCEABSENCE", "TNetSequenceAbsence"},
                          {POV_KORVANE, {19}, u"SEQUENCEGRILLE", "TNetSequenceGrilleAmbAvant2000"},
                          {POV_TEV, {16}, u"SEQUENCEGRILLE", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"SEQUENCEGRILLE", "TNetSequenceGrille"}});
    struct Taille {
        uint8_t Produit;
        const char16_t* Section;
        int64_t (*Mesurer)(TNetXi&);
        int64_t Attendue;
    };
    const Taille tailles[] = {
        {POV_TEV, u"SAISIEPRECISION",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetSaisiePrecisionTEVAvantAmberon()); }, 553},
        {POV_KORVANE, u"SECTEURDACTIVITE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetSecteurDActiviteKorAvantAmberon()); }, 66},
        {POV_KORVANE, u"SEQUENCE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetSequenceAmbAvant20_0_0()); }, 18},
        {POV_KORVANE, u"SEQUENCEABSENCE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetSequenceAbsenceKORAvantAmberon()); }, 51},
        {POV_KORVANE, u"SEQUENCEGRILLE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetSequenceGrilleAmbAvant2000()); }, 14}};
    for (const Taille& t : tailles) {
        Reinitialiser();
        Instancier(t.Produit, V({19}));
        TNetXi* net = Net(t.Section);
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(t.Mesurer(*net), t.Attendue) << QString::fromUtf16(t.Section).toStdString();
    }
}

TEST_F(NetSallesEtSequences, ANewBaseHasOneEmptyRoomAndKeepsIt) {
    Instancier(POV_AMBERON, V({22}));
    ArticlesInitiaux(typeid(TXiSalle), true);
    EXPECT_EQ(Salles().NombreArticles(), 0u) << "nothing made in the no-creation mode";
    EXPECT_EQ(Salles().GetNumeroSalleParDefaut(), 0u);

    ArticlesInitiaux(typeid(TXiSalle), false);
    ArticlesInitiaux(typeid(TXiSalle), false);
    ASSERT_EQ(Salles().NombreArticles(), 1u);
    const uint32_t vide = Salles().GetNumeroSalleParDefaut();
    ASSERT_NE(vide, 0u);
    EXPECT_TRUE(Salles().Contenu(vide)->Nom.isEmpty());
    // Found again in the no-creation mode.
    Salles().SetNumeroSalleParDefaut(0);
    ArticlesInitiaux(typeid(TXiSalle), true);
    EXPECT_EQ(Salles().GetNumeroSalleParDefaut(), vide);
}

TEST_F(NetSallesEtSequences, RoomsOfFilesBefore22ComeWithoutTheManagersEMail) {
    Instancier(POV_AMBERON, V({21, 5, 0, 0}));
    TypeNetSalleTEVAvant2200 s;
    s.Ident = 50;
    s.Nom = QStringLiteral("B12");
    s.NombreDOccurences = -1;
    s.IdentSite = Ident<TXiSite>(FBase.Xi<TXiSite>().GetNumeroSitePrincipal());
    s.EmailResponsable = QStringLiteral("gardien@ecole.fr");
    s.Infos = QStringLiteral("Labo");
    TypeSalle d;
    Salles().InitialiserArticle(d);
    d.EstExtraite = true;
    IPtr<IErreur> e;
    Net<TNetSalleTEVAvant2200>(u"SALLE")->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_TRUE(d.EmailResponsable.isEmpty());
    EXPECT_EQ(d.Infos, QStringLiteral("Labo"));
    EXPECT_EQ(d.NombreDOccurences, -1);
    EXPECT_FALSE(d.EstExtraite);
    // A room without site is reported.
    s.IdentSite = 0;
    IPtr<IErreur> e2;
    Net<TNetSalleTEVAvant2200>(u"SALLE")->ConvertirNetEnType(s, d, e2, GenreConversionCreation);
    EXPECT_EQ(d.NumeroSite, 0u);
    EXPECT_EQ(Messages(e2).size(), 1);
}

TEST_F(NetSallesEtSequences, PrecisionsAreWrittenWithPlainIdentsAndAShortGroupName) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetSaisiePrecision>(u"SAISIEPRECISION");
    ASSERT_NE(net, nullptr);
    TypeSaisiePrecision p;
    FBase.Xi<TXiSaisiePrecision>().InitialiserArticle(p);
    p.NumeroMatierePrecisee = 0;
    p.NumeroAlternancePrecisee = 9999;
    p.NomGroupePrecise = QString(300, QLatin1Char('x'));
    TypeNetSaisiePrecision s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(p, s, e, 1, GenreConversionModification);
    // Only the course resource, required, is reported.
    EXPECT_EQ(Messages(e).size(), 1) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s.IdentMatierePrecisee, 0u);
    EXPECT_EQ(s.IdentAlternancePrecisee, 0u);
    EXPECT_EQ(QString(s.NomGroupePrecise), QString(255, QLatin1Char('x')));

    // Read back, the subject is required.
    TypeSaisiePrecision d;
    IPtr<IErreur> e2;
    net->ConvertirNetEnType(s, d, e2, GenreConversionCreation);
    EXPECT_EQ(d.NumeroMatierePrecisee, 0u);
    EXPECT_EQ(d.NomGroupePrecise.size(), 255);
    EXPECT_GE(Messages(e2).size(), 3) << "course resource, subject, alternation";
}

TEST_F(NetSallesEtSequences, AnEmptyBaseGetsThePredefinedSectorsAndSequencesOnce) {
    Instancier(POV_AMBERON, V({22}));
    auto& secteurs = FBase.Xi<TXiSecteurDActivite>();
    auto& sequences = FBase.Xi<TXiSequenceAbsence>();
    for (int i = 0; i < 2; ++i) {
        ArticlesInitiaux(typeid(TXiSecteurDActivite), false);
        ArticlesInitiaux(typeid(TXiSequenceAbsence), false);
    }
    ASSERT_EQ(secteurs.NombreArticles(), 5u);
    for (const char16_t* libelle : LibellesSecteursDActivitePredefinis) {
        TypeSecteurDActivite cle;
        cle.Libelle = QString::fromUtf16(libelle);
        EXPECT_NE(secteurs.IndexLibelle()->ChercherPremier(cle), 0u) << QString::fromUtf16(libelle).toStdString();
    }
    ASSERT_EQ(sequences.NombreArticles(), 10u);
    TypeSequenceAbsence cle;
    cle.CodeSequence = QStringLiteral("S2");
    const TypeSequenceAbsence* s2 = sequences.Contenu(sequences.IndexCodeSequence()->ChercherPremier(cle));
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->ChaineHeureDebut, QStringLiteral("15H00"));
    EXPECT_EQ(s2->ChaineHeureFin, QStringLiteral("16H00"));
    EXPECT_DOUBLE_EQ(s2->HeureDebutSequence, 15.0 / 24);
    EXPECT_EQ(s2->GenreSequence, SeqSoir);
}

TEST_F(NetSallesEtSequences, ATableAlreadyHoldingArticlesGetsNoPredefinedOnes) {
    Instancier(POV_AMBERON, V({22}));
    TypeSecteurDActivite s;
    FBase.Xi<TXiSecteurDActivite>().InitialiserArticle(s);
    s.Libelle = QStringLiteral("Autre");
    FBase.Xi<TXiSecteurDActivite>().Creer(s);
    TypeSequenceAbsence q;
    FBase.Xi<TXiSequenceAbsence>().InitialiserArticle(q);
    q.CodeSequence = QStringLiteral("X");
    FBase.Xi<TXiSequenceAbsence>().Creer(q);
    ArticlesInitiaux(typeid(TXiSecteurDActivite), false);
    ArticlesInitiaux(typeid(TXiSequenceAbsence), false);
    EXPECT_EQ(FBase.Xi<TXiSecteurDActivite>().NombreArticles(), 1u);
    EXPECT_EQ(FBase.Xi<TXiSequenceAbsence>().NombreArticles(), 1u);
}

TEST_F(NetSallesEtSequences, OldSectorsAndSequencesTakeTheirOriginFromTheirText) {
    Instancier(POV_KORVANE, V({19}));
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationSecteurDActivite Origine;
    };
    for (const Cas& c :
         {Cas{u"  ENS. AGRICOLE ", OCSDA_Expl_EnsAgricole}, Cas{u"Ens. techn. tertiaire", OCSDA_Expl_EnsTechTertiaire},
          Cas{u"Commerce", OCSDA_Utilisateur}}) {
        TypeNetSecteurDActiviteKorAvantAmberon s;
        s.Ident = 3;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeSecteurDActivite d;
        IPtr<IErreur> e;
        Net<TNetSecteurDActiviteKorAvantAmberon>(u"SECTEURDACTIVITE")->ConvertirNetEnType(s, d, e, 0);
        EXPECT_EQ(d.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(d.Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(d.Ordre, 0u);
    }
    TypeNetSequenceAbsenceKORAvantAmberon q;
    q.CodeSequence = QStringLiteral("s3");
    q.ChaineHeureDebut = QStringLiteral("16H00");
    TypeSequenceAbsence d;
    IPtr<IErreur> e;
    Net<TNetSequenceAbsenceKORAvantAmberon>(u"SEQUENCEABSENCE")->ConvertirNetEnType(q, d, e, 0);
    EXPECT_EQ(d.OrigineCreation, OCSA_Expl_S3);
    EXPECT_EQ(d.ChaineHeureDebut, QStringLiteral("16H00"));
}

} // namespace
} // namespace vsm
