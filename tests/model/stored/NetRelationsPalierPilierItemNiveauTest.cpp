// The stored forms of the competence reference's relations: the layout of each
// file and its width, the pillar's own order standing for its order in the
// level in the oldest layouts, and the item-level relations.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_RelationPalierPilierDeCompetence.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationPalierPilierDeCompetence.h"
#include "model/tables/decl/NiveauxDesItems.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

constexpr char16_t SectionPalierPilier[] = u"RELATIONPALIERPILIERDECOMPETENCE";
constexpr char16_t SectionItemNiveau[] = u"RELATIONITEMNIVEAU";
constexpr char16_t SectionItemNiveauPersonnel[] = u"RELATIONITEMNIVEAUPERSONNEL";
constexpr char16_t SectionItemNiveauProfesseur[] = u"RELATIONITEMNIVEAUPROFESSEUR";

class NetRelationsPalierPilierItemNiveau : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    void Referentiel() {
        TypePalier palier;
        FBase.Xi<TXiPalier>().InitialiserArticle(palier);
        palier.Code = QStringLiteral("P3");
        palier.Libelle = QStringLiteral("Palier 3");
        palier.Ordre = 3;
        FPalier = FBase.Xi<TXiPalier>().Creer(palier);
        TypePilierDeCompetence pilier;
        FBase.Xi<TXiPilierDeCompetence>().InitialiserArticle(pilier);
        pilier.Code = QStringLiteral("MATH");
        pilier.Ordre = 7;
        FPilier = FBase.Xi<TXiPilierDeCompetence>().Creer(pilier);
    }
    template <class TNet, class TNetRec>
    TypeRelationPalierPilierDeCompetence Lire(const char16_t* ASection, const TNetRec& ASource,
                                              IPtr<IErreur>& AErreur) {
        TypeRelationPalierPilierDeCompetence d;
        FBase.Xi<TXiRelationPalierPilierDeCompetence>().InitialiserArticle(d);
        auto* net = Net<TNet>(ASection);
        EXPECT_NE(net, nullptr);
        AErreur = nullptr;
        if (net)
            net->ConvertirDepuisStockage(&ASource, &d, AErreur, false);
        return d;
    }
    uint32_t FPalier = 0;
    uint32_t FPilier = 0;
};

TEST_F(NetRelationsPalierPilierItemNiveau, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_TEV, {15, 0, 0, 0}, SectionPalierPilier, ""},
         {POV_TEV, {19, 0, 0, 0}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0"},
         {POV_TEV, {20, 0, 0, 0}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetenceAvant21"},
         {POV_KORVANE, {11}, SectionPalierPilier, ""},
         {POV_KORVANE, {12, 0, 0, 0}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetenceKORAvantAmberon"},
         {POV_KORVANE, {20}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetenceAvant21"},
         {POV_AMBERON, {20, 5, 0, 0}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetenceAvant21"},
         {POV_SN, {3}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetenceAvant21"},
         {POV_AMBERON, {21}, SectionPalierPilier, "TNetRelationPalierPilierDeCompetence"},
         {POV_KORVANE, {20, 9, 0, 0}, SectionItemNiveauPersonnel, ""},
         {POV_KORVANE, {20, 9, 0, 0}, SectionItemNiveauProfesseur, ""},
         {POV_SN, {21, 0, 0, 0}, SectionItemNiveauPersonnel, "TNetRelationItemNiveauPersonnel"},
         {POV_TEV, {21}, SectionItemNiveauProfesseur, "TNetRelationItemNiveauProfesseur"},
         {POV_AMBERON, {21, 9}, SectionItemNiveau, ""},
         {POV_AMBERON, {22}, SectionItemNiveau, "TNetRelationItemNiveau"}});
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(SectionPalierPilier),
                                             TypeNetRelationPalierPilierDeCompetenceTEVAvant20_0_0()),
              12);
    Instancier(POV_KORVANE, V({22}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(SectionItemNiveau), TypeNetRelationItemNiveau()), 16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(SectionItemNiveauPersonnel), TypeNetRelationItemNiveauPersonnel()),
              16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(SectionItemNiveauProfesseur), TypeNetRelationItemNiveauProfesseur()),
              16);
}

TEST_F(NetRelationsPalierPilierItemNiveau, TheOldestLayoutsTakeThePillarsOrder) {
    Referentiel();
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    TypeNetRelationPalierPilierDeCompetenceTEVAvant20_0_0 tev;
    tev.IdentPalier = Ident<TXiPalier>(FPalier);
    tev.IdentPilierDeCompetence = Ident<TXiPilierDeCompetence>(FPilier);
    IPtr<IErreur> e;
    TypeRelationPalierPilierDeCompetence lu =
        Lire<TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0>(SectionPalierPilier, tev, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroPalier, FPalier);
    EXPECT_EQ(lu.NumeroPilierDeCompetence, FPilier);
    EXPECT_EQ(lu.OrdreDansPalier, 7);
    EXPECT_TRUE(lu.DepuisXML);
    EXPECT_FALSE(lu.LectureSeule);
    EXPECT_TRUE(lu.ReferenceBO.isEmpty());

    Instancier(POV_KORVANE, V({15}));
    TypeNetRelationPalierPilierDeCompetenceKORAvantAmberon kor;
    kor.IdentPalier = tev.IdentPalier;
    kor.IdentPilierDeCompetence = tev.IdentPilierDeCompetence;
    kor.LectureSeule = true;
    kor.AvecValidationDomaine = true;
    kor.ReferenceBO = QStringLiteral("BO 2008");
    lu = Lire<TNetRelationPalierPilierDeCompetenceKORAvantAmberon>(SectionPalierPilier, kor, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.OrdreDansPalier, 7);
    EXPECT_TRUE(lu.LectureSeule);
    EXPECT_TRUE(lu.AvecValidationDomaine);
    EXPECT_FALSE(lu.DepuisXML);
    EXPECT_EQ(lu.ReferenceBO, QStringLiteral("BO 2008"));
    EXPECT_TRUE(lu.IdLPC.isEmpty());
}

// A relation whose pillar cannot be found is one damaged record: it reports
// the reference error and leaves the rest of the table to be read.
TEST_F(NetRelationsPalierPilierItemNiveau, AMissingPillarInTheOldestLayoutsIsAReferenceError) {
    Referentiel();
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    TypeNetRelationPalierPilierDeCompetenceTEVAvant20_0_0 s;
    s.IdentPalier = Ident<TXiPalier>(FPalier);
    s.IdentPilierDeCompetence = 999;
    IPtr<IErreur> e;
    TypeRelationPalierPilierDeCompetence lu;
    EXPECT_NO_THROW(lu = Lire<TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0>(SectionPalierPilier, s, e));
    EXPECT_TRUE(Messages(e).join(QLatin1Char('|')).contains(QStringLiteral("IDENT = 999")));
    EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(lu.OrdreDansPalier, 0);
}

TEST_F(NetRelationsPalierPilierItemNiveau, FilesBefore21HaveNoMinistryCodes) {
    Referentiel();
    Instancier(POV_AMBERON, V({20, 5, 0, 0}));
    TypeNetRelationPalierPilierDeCompetenceAvant21 s;
    s.IdentPalier = Ident<TXiPalier>(FPalier);
    s.IdentPilierDeCompetence = Ident<TXiPilierDeCompetence>(FPilier);
    s.OrdreDansPalier = 2;
    s.AvecSousItems = true;
    IPtr<IErreur> e;
    const TypeRelationPalierPilierDeCompetence lu =
        Lire<TNetRelationPalierPilierDeCompetenceAvant21>(SectionPalierPilier, s, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.OrdreDansPalier, 2);
    EXPECT_TRUE(lu.AvecSousItems);
    EXPECT_TRUE(lu.IdLPC.isEmpty());
    EXPECT_TRUE(lu.CodeNOTANET.isEmpty());

    Instancier(POV_AMBERON, V({23}));
    auto* courant = Net<TNetRelationPalierPilierDeCompetence>(SectionPalierPilier);
    ASSERT_NE(courant, nullptr);
    TypeRelationPalierPilierDeCompetence m = lu;
    m.IdLPC = QStringLiteral("LPC-1");
    m.CodeNOTANET = QStringLiteral("N1");
    TypeNetRelationPalierPilierDeCompetence ecrit;
    courant->ConvertirTypeEnNet(m, ecrit, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(ecrit.IdentPilierDeCompetence, s.IdentPilierDeCompetence);
    EXPECT_EQ(ecrit.IdLPC, QStringLiteral("LPC-1"));
    EXPECT_EQ(ecrit.CodeNOTANET, QStringLiteral("N1"));
}

TEST_F(NetRelationsPalierPilierItemNiveau, AnItemLevelWithoutLanguageSubjectIsNoError) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetRelationItemNiveau>(SectionItemNiveau);
    ASSERT_NE(net, nullptr);
    TypeNiveau n;
    FBase.Xi<TXiNiveau>().InitialiserArticle(n);
    n.Libelle = QStringLiteral("6EME");
    const uint32_t niveau = FBase.Xi<TXiNiveau>().Creer(n);
    TypeCompetence c;
    FBase.Xi<TXiCompetence>().InitialiserArticle(c);
    c.IdCompetence = QStringLiteral("C1");
    c.Ident = 700; // as read from a file: a competence needs no element of a pillar then
    FBase.Xi<TXiCompetence>().DefinirDernierIdent(700);
    const uint32_t item = FBase.Xi<TXiCompetence>().AjouterArticle(&c);
    struct Cas {
        uint32_t IdentMatiereLVE;
        bool Erreur;
    };
    for (const Cas& k : {Cas{0, false}, Cas{999, true}}) {
        TypeNetRelationItemNiveau s;
        s.IdentNiveau = Ident<TXiNiveau>(niveau);
        s.IdentItem = Ident<TXiCompetence>(item);
        s.IdentMatiereLVE = k.IdentMatiereLVE;
        TypeRelationItemNiveau lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(bool(e), k.Erreur) << k.IdentMatiereLVE;
        EXPECT_EQ(lu.NumeroNiveau, niveau);
        EXPECT_EQ(lu.NumeroItem, item);
        EXPECT_EQ(lu.NumeroMatiereLVE, 0u);
    }
}

} // namespace
} // namespace vsm
