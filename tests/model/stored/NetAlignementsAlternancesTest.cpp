// The stored forms of forecast alignments, week patterns and previous years:
// which files hold them, the short codes of older week patterns, the
// alignment a forecast subject needs, and the built-in week patterns.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_Alternance.h"
#include "model/tables/DescripteursCalendrier.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Matiere.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetAlignementsAlternances : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetAlignementsAlternances, WhichFilesHoldTheTables) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Alignements;
        const char* Alternance; // "ancienne", "courante" or ""
        bool Annees;
    };
    const Cas cas[] = {
        {POV_AMBERON, {19}, false, "", false},         {POV_AMBERON, {20, 0, 0, 0}, true, "courante", true},
        {POV_KORVANE, {11}, false, "", false},         {POV_KORVANE, {15}, false, "ancienne", false},
        {POV_KORVANE, {19}, false, "ancienne", false}, {POV_KORVANE, {20, 0, 0, 0}, true, "courante", true},
        {POV_TEV, {19}, true, "ancienne", false},      {POV_TEV, {20, 0, 0, 0}, true, "courante", true}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        EXPECT_EQ(Net<TNetAlignementPrevisionnel>(u"ALIGNEMENTPREVISIONNEL") != nullptr, c.Alignements);
        EXPECT_EQ(Net<TNetAlignementMatierePrevisionnel>(u"ALIGNEMENTMATIEREPREVISIONNEL") != nullptr, c.Alignements);
        const std::string alternance = Net<TNetAlternanceAmbAvant2000>(u"ALTERNANCE") ? "ancienne"
                                       : Net<TNetAlternance>(u"ALTERNANCE")           ? "courante"
                                                                                      : "";
        EXPECT_EQ(alternance, c.Alternance);
        EXPECT_EQ(Net<TNetAnneePrecedente>(u"ANNEEPRECEDENTE") != nullptr, c.Annees);
    }
}

TEST_F(NetAlignementsAlternances, OlderWeekPatternsHoldShortCodes) {
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetAlternanceAmbAvant2000>(u"ALTERNANCE");
    ASSERT_NE(net, nullptr);
    TypeNetAlternanceAmbAvant2000 s;
    s.Ident = 9;
    s.OrigineCreation = OCA_Utilisateur;
    s.Code = QStringLiteral("S12");
    s.Numerateur = 12;
    s.ChoixFrequence = ChoixFrequence(TypeFrequencePlace::QZ2);
    s.DomaineAlternance = DomaineIntervalle(3, 14);
    TypeAlternance a;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &a, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(a.Code, QStringLiteral("S12"));
    EXPECT_EQ(a.Numerateur, 12u);
    EXPECT_EQ(a.ChoixFrequence, ChoixFrequence(TypeFrequencePlace::QZ2));
    EXPECT_EQ(a.DomaineAlternance, DomaineIntervalle(3, 14));
}

TEST_F(NetAlignementsAlternances, AForecastSubjectNeedsItsAlignmentBothWays) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetAlignementMatierePrevisionnel>(u"ALIGNEMENTMATIEREPREVISIONNEL");
    ASSERT_NE(net, nullptr);
    auto& matieres = FBase.Xi<TXiMatiere>();
    TypeMatiere m;
    matieres.InitialiserArticle(m);
    m.Code = QStringLiteral("MATHS");
    m.Libelle = QStringLiteral("Mathématiques");
    const uint32_t matiere = matieres.Creer(m);
    auto& alignements = FBase.Xi<TXiAlignementPrevisionnel>();
    TypeAlignementPrevisionnel al;
    alignements.InitialiserArticle(al);
    al.NumeroMatiere = matiere;
    const uint32_t alignement = alignements.Creer(al);

    TypeAlignementMatierePrevisionnel a;
    a.Ident = 4;
    a.NumeroMatiere = matiere;
    a.NumeroAlignementPrev = alignement;
    TypeNetAlignementMatierePrevisionnel s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentAlignementPrevisionnel, Ident<TXiAlignementPrevisionnel>(alignement));
    TypeAlignementMatierePrevisionnel lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroAlignementPrev, alignement);
    EXPECT_EQ(lu.NumeroMatiere, matiere);

    s.IdentAlignementPrevisionnel = 777;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroAlignementPrev, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiAlignementPrevisionnel - IDENT = 777")});
    a.NumeroAlignementPrev = 0;
    e = nullptr;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentAlignementPrevisionnel, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiAlignementPrevisionnel - Numero = 0")});
}

TEST_F(NetAlignementsAlternances, TheBuiltInWeekPatternsFollowTheYearsWeeks) {
    FBase.ParametresAnnee().SetNombreSemaines(35);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxAlternance>(&FBase));
    // The base holds only its empty pattern, under a name of its own; nothing
    // may be made.
    Alternances().SetNumeroParOrigine(OCA_Vide, 0);
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Alternances().NombreArticles(), 1u);
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_Vide), FAlternanceVide);
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_Pre_H), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Alternances().NombreArticles(), 5u);
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_Vide), FAlternanceVide);
    const TypeChoixFrequencePlace h = ChoixFrequence(TypeFrequencePlace::H);
    const TypeChoixFrequencePlace q1 = ChoixFrequence(TypeFrequencePlace::QZ1);
    const TypeChoixFrequencePlace q2 = ChoixFrequence(TypeFrequencePlace::QZ2);
    struct Cas {
        TypeOrigineCreationAlternance Origine;
        const char* Code;
        uint32_t Numerateur;
        TypeChoixFrequencePlace Frequences;
        TypeDomaine Domaine;
    };
    const Cas cas[] = {{OCA_Pre_H, "H", 35, h, DomaineIntervalle(1, 52)},
                       {OCA_Pre_Q, "Q", 18, TypeChoixFrequencePlace(q1 | q2), DomaineIntervalle(1, 52)},
                       {OCA_Pre_Q1, "Q1", 18, q1, DomaineIntervalle(1, 52)},
                       {OCA_Pre_Q2, "Q2", 18, q2, DomaineIntervalle(1, 52)}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        const uint32_t numero = Alternances().GetNumeroParOrigine(c.Origine);
        ASSERT_NE(numero, 0u);
        const TypeAlternance* a = Alternances().Contenu(numero);
        EXPECT_EQ(a->OrigineCreation, c.Origine);
        EXPECT_EQ(a->Code, QString::fromLatin1(c.Code));
        EXPECT_EQ(a->Numerateur, c.Numerateur);
        EXPECT_EQ(a->ChoixFrequence, c.Frequences);
        EXPECT_EQ(a->DomaineAlternance, c.Domaine);
        EXPECT_FALSE(Alternances().EstModifiable(numero));
    }

    // A second run finds them by their origin; a renamed one stays renamed.
    const uint32_t hebdo = Alternances().GetNumeroParOrigine(OCA_Pre_H);
    TypeAlternance a;
    Alternances().LireArticle(hebdo, a);
    a.Code = QStringLiteral("S");
    Alternances().Modifier(hebdo, a);
    IPtr<IGestionnaireArticlesInitiaux> autre(Creer<TGestionnaireArticlesInitiauxAlternance>(&FBase));
    autre->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Alternances().NombreArticles(), 5u);
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_Pre_H), hebdo);
    EXPECT_EQ(Alternances().Contenu(hebdo)->Code, QStringLiteral("S"));
}

} // namespace
} // namespace vsm
