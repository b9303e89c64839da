// The competence framework: levels and their codes, elements, competences and
// sub-items of a pillar at a level, the level-pillar relations and the
// relation sets the competence queries use.

#include "core/options/KorOptionsApplication.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationPalierPilierDeCompetence.h"
#include "model/tables/TableAmb_SousItem.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <QtCore/QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

using V = std::vector<uint32_t>;

class Referentiel : public ::testing::Test {
protected:
    Referentiel()
        : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}), Paliers(FBase.Xi<TXiPalier>("Palier")),
          Piliers(FBase.Xi<TXiPilierDeCompetence>("PilierDeCompetence")),
          Elements(FBase.Xi<TXiElementPilierDeCompetence>("ElementPilierDeCompetence")),
          Competences(FBase.Xi<TXiCompetence>("Competence")), SousItems(FBase.Xi<TXiSousItem>("SousItem")),
          Relations(FBase.Xi<TXiRelationPalierPilierDeCompetence>("RelationPalierPilierDeCompetence")) {}
    void TearDown() override { OptionsApplication() = OptionsApplicationDefaut(); }

    uint32_t Palier(const QString& ACode, int32_t AOrdre, bool ADepuisXML = false) {
        TypePalier p;
        p.Code = ACode;
        p.Libelle = QStringLiteral("Palier ") + ACode;
        p.Ordre = AOrdre;
        p.DepuisXML = ADepuisXML;
        return Paliers.Creer(p);
    }
    uint32_t Pilier(const QString& ACode, int32_t AOrdre) {
        TypePilierDeCompetence p;
        p.Code = ACode;
        p.Ordre = AOrdre;
        p.OrigineCreation = TXiPilierDeCompetence::OrigineCreationDeCode(ACode);
        return Piliers.Creer(p);
    }
    uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        TypeElementPilierDeCompetence e;
        e.NumeroPilierDeCompetence = APilier;
        e.NumeroPalier = APalier;
        e.Ordre = AOrdre;
        e.CodeReference = Elements.NouveauCodeReference(APilier);
        return Elements.Creer(e);
    }
    uint32_t Competence(uint32_t AElement, int32_t AOrdre, const QString& ACode = QString()) {
        TypeCompetence c;
        c.NumeroElementPilierDeCompetence = AElement;
        c.Ordre = AOrdre;
        c.CodeReference = ACode;
        c.IdCompetence = TXiCompetence::NouvelIdCompetence();
        return Competences.Creer(c);
    }
    uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre, const QString& ACode = QString()) {
        TypeSousItem s;
        s.NumeroCompetence = ACompetence;
        s.Ordre = AOrdre;
        s.Code = ACode;
        s.Libelle = QStringLiteral("Sous-item %1").arg(AOrdre);
        s.IdSousItem = QStringLiteral("%1/%2").arg(ACompetence).arg(AOrdre);
        return SousItems.Creer(s);
    }
    uint32_t Relation(uint32_t APalier, uint32_t APilier, int32_t AOrdre, bool ALectureSeule = false,
                      bool ADepuisXML = false, const QString& ACode = QString()) {
        TypeRelationPalierPilierDeCompetence r;
        r.NumeroPalier = APalier;
        r.NumeroPilierDeCompetence = APilier;
        r.OrdreDansPalier = AOrdre;
        r.LectureSeule = ALectureSeule;
        r.DepuisXML = ADepuisXML;
        r.CodeNOTANET = ACode;
        return Relations.Creer(r);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
    TXiPalier& Paliers;
    TXiPilierDeCompetence& Piliers;
    TXiElementPilierDeCompetence& Elements;
    TXiCompetence& Competences;
    TXiSousItem& SousItems;
    TXiRelationPalierPilierDeCompetence& Relations;
};

TEST_F(Referentiel, PaliersParCode) {
    const uint32_t p1 = Palier(QStringLiteral("P1"), 1, true);
    const uint32_t p2 = Palier(QStringLiteral("P2"), 2, true);
    const uint32_t p4 = Palier(QStringLiteral("p4"), 4, true);
    const uint32_t perso = Palier(QStringLiteral("Palier9"), 9);
    EXPECT_EQ(Paliers.ChercherParCode(QStringLiteral("p1")), p1);
    EXPECT_EQ(Paliers.ChercherParOrdre(9), perso);
    EXPECT_EQ(Paliers.NumeroPalierP4(), p4);
    // No level coded "P3": nothing is one, not even 0.
    EXPECT_EQ(Paliers.NumeroPalierP3(), 0u);
    for (uint32_t n : {0u, p1, p2, p4, perso, 99u})
        EXPECT_FALSE(Paliers.EstPalierP3(n)) << n;
    EXPECT_FALSE(Paliers.EstPalierP1(0));
    EXPECT_TRUE(Paliers.EstPalierP1P2OuP3(p2));
    EXPECT_FALSE(Paliers.EstPalierP1P2OuP3(p4));
    EXPECT_TRUE(Paliers.EstPalierP2P3OuP4(p4));
    EXPECT_FALSE(Paliers.EstPalierP2P3OuP4(p1));
    EXPECT_EQ(Paliers.GetCode(p4), QStringLiteral("p4"));
    EXPECT_EQ(Paliers.GetOrdre(99), 0);

    // Captions, codes and orders are each unique; LPC identifiers only when given.
    EXPECT_THROW(Palier(QStringLiteral("P1"), 5), EExceptionCreationImpossible);
    EXPECT_THROW(Palier(QStringLiteral("P5"), 1), EExceptionCreationImpossible);
    TypePalier p;
    Paliers.LireArticle(p1, p);
    p.IdLPC = QStringLiteral("LPC-1");
    Paliers.Modifier(p1, p);
    Paliers.LireArticle(p2, p);
    p.IdLPC = QStringLiteral("lpc-1");
    EXPECT_THROW(Paliers.Modifier(p2, p), EExceptionModificationImpossible);
}

TEST_F(Referentiel, NouveauCodeDePalier) {
    Palier(QStringLiteral("P1"), 1);
    Palier(QStringLiteral("Palier5"), 2);
    Palier(QStringLiteral("P3"), 3);
    Palier(QStringLiteral("P4"), 4);
    ASSERT_EQ(Paliers.DernierIdent(), 4u);
    EXPECT_EQ(Paliers.NouveauCode(), QStringLiteral("Palier6"));
    // Nothing is reserved.
    EXPECT_EQ(Paliers.NouveauCode(), QStringLiteral("Palier6"));
    Palier(QStringLiteral("PALIER6"), 6);
    Palier(QStringLiteral("Palier7"), 7);
    EXPECT_EQ(Paliers.NouveauCode(), QStringLiteral("Palier8"));
}

TEST_F(Referentiel, PaliersModifiables) {
    const uint32_t pp = Palier(QStringLiteral("PP"), 1, true);
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3, true);
    const uint32_t perso = Palier(QStringLiteral("P5"), 5);
    EXPECT_TRUE(Paliers.EstPalierModifiable(pp));
    EXPECT_FALSE(Paliers.EstPalierModifiable(p3));
    EXPECT_TRUE(Paliers.EstPalierModifiable(perso));
    EXPECT_FALSE(Paliers.EstPalierModifiable(99));
    EXPECT_TRUE(Paliers.EstModifiable(p3));
    EXPECT_FALSE(Paliers.EstModifiable(99));
    EXPECT_TRUE(Paliers.EstSupprimable(p3));
    TCardinalDynArray ordre;
    Paliers.ListerParOrdre(ordre);
    EXPECT_EQ(Vecteur(ordre), (V{pp, p3, perso}));
}

TEST_F(Referentiel, ElementsDUnPilierAUnPalier) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t p4 = Palier(QStringLiteral("P4"), 4);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    const uint32_t lve = Pilier(QStringLiteral("LVE-A2"), 2);
    const uint32_t e2 = Element(math, p3, 2);
    const uint32_t avant = Element(math, p3, -1);
    const uint32_t e1 = Element(math, p3, 1);
    const uint32_t autrePalier = Element(math, p4, 0);
    const uint32_t autrePilier = Element(lve, p3, 1);

    TCardinalDynArray n;
    Elements.ListerParPilierEtPalier(math, p3, n);
    EXPECT_EQ(Vecteur(n), (V{e1, e2}));
    Elements.ListerParPilier(math, n);
    EXPECT_EQ(Vecteur(n), (V{e2, avant, e1, autrePalier}));
    Elements.ListerParPalier(p3, n);
    EXPECT_EQ(Vecteur(n), (V{e2, avant, e1, autrePilier}));
    EXPECT_EQ(Elements.DernierOrdre(math, p3), 2);
    EXPECT_EQ(Elements.DernierOrdre(lve, p4), 0);
    EXPECT_EQ(Elements.ChercherParPilierPalierOrdre(math, p3, -1), avant);
    EXPECT_EQ(Elements.ChercherParPilierPalierOrdre(math, p3, 3), 0u);
    EXPECT_EQ(Elements.GetOrdre(99), 0);
    // Orders are unique per pillar and level.
    EXPECT_THROW(Element(math, p3, 1), EExceptionCreationImpossible);
}

TEST_F(Referentiel, CodesDeReferenceProposes) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    EXPECT_EQ(Elements.NouveauCodeReference(math), QStringLiteral("MATH.1"));
    const uint32_t e = Element(math, p3, 1);
    EXPECT_EQ(Elements.NouveauCodeReference(math), QStringLiteral("MATH.2"));
    EXPECT_EQ(Competences.NouveauCodeReference(e), QStringLiteral("MATH.1.1"));
    Competence(e, 1);
    EXPECT_EQ(Competences.NouveauCodeReference(e), QStringLiteral("MATH.1.2"));
    EXPECT_THROW(Elements.NouveauCodeReference(99), EExceptionArticleInexistant);
    EXPECT_THROW(Competences.NouveauCodeReference(0), EExceptionArticleInexistant);

    const QString id = TXiCompetence::NouvelIdCompetence();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")).match(id).hasMatch())
        << id.toStdString();
    EXPECT_NE(TXiCompetence::NouvelIdCompetence(), id);
}

TEST_F(Referentiel, ReferencesObligatoires) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    TypeElementPilierDeCompetence sansPilier;
    sansPilier.NumeroPalier = p3;
    EXPECT_THROW(Elements.Creer(sansPilier), EExceptionReferencementInvalide);
    EXPECT_THROW(Element(math, 0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Competence(0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(p3, 0, 1), EExceptionReferencementInvalide);
    // A sub-item may stand without a competence.
    EXPECT_NE(SousItem(0, 1), 0u);
    const uint32_t e = Element(math, p3, 1);
    EXPECT_THROW(Paliers.Supprimer(p3), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Piliers.Supprimer(math), EExceptionReferencementArticleSurSuppression);
    Elements.Supprimer(e);
    Paliers.Supprimer(p3);
}

TEST_F(Referentiel, ProtectionSuitLePilier) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t e = Element(Pilier(QStringLiteral("MATH"), 3), p3, 1);
    const uint32_t c = Competence(e, 1);
    // The pillars allow every change, so the elements and competences that exist do too.
    EXPECT_TRUE(Elements.EstModifiable(e));
    EXPECT_TRUE(Elements.EstSupprimable(e));
    EXPECT_TRUE(Competences.EstModifiable(c));
    EXPECT_TRUE(Competences.EstSupprimable(c));
    EXPECT_FALSE(Elements.EstModifiable(99));
    EXPECT_FALSE(Competences.EstSupprimable(99));
}

TEST_F(Referentiel, EgaliteDeCompetences) {
    TypeCompetence a;
    a.Ident = 3;
    a.NumeroElementPilierDeCompetence = 2;
    a.Ordre = 1;
    a.CodeReference = QStringLiteral("MATH.1.3");
    a.Libelle = QStringLiteral("Calculer");
    a.IdCompetence = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    a.IdLPC = QStringLiteral("L1");
    TypeCompetence b = a;
    b.DepuisXML = true;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    const std::function<void(TypeCompetence&)> changements[] = {
        [](TypeCompetence& C) { C.Ident = 4; },
        [](TypeCompetence& C) { C.NumeroElementPilierDeCompetence = 4; },
        [](TypeCompetence& C) { C.Ordre = 4; },
        [](TypeCompetence& C) { C.CodeReference = QStringLiteral("math.1.3"); },
        [](TypeCompetence& C) { C.Libelle = QStringLiteral("calculer"); },
        [](TypeCompetence& C) { C.IdCompetence.clear(); },
        [](TypeCompetence& C) { C.IdLPC = QStringLiteral("L2"); },
    };
    for (const auto& changer : changements) {
        TypeCompetence c = a;
        changer(c);
        EXPECT_TRUE(a != c);
    }
}

TEST_F(Referentiel, CompetencesEtSousItems) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    const uint32_t e2 = Element(math, p3, 2);
    const uint32_t e1 = Element(math, p3, 1);
    const uint32_t c12 = Competence(e1, 2, QStringLiteral("A"));
    const uint32_t c11 = Competence(e1, 1, QStringLiteral("B"));
    const uint32_t c13 = Competence(e1, 3, QStringLiteral("A"));
    const uint32_t c21 = Competence(e2, 1);

    TCardinalDynArray n;
    Competences.ListerParElement(e1, n);
    EXPECT_EQ(Vecteur(n), (V{c11, c12, c13}));
    Competences.ListerParElementParCode(e1, n);
    EXPECT_EQ(Vecteur(n), (V{c12, c13, c11}));
    Competences.ListerParPilierEtPalier(math, p3, n);
    EXPECT_EQ(Vecteur(n), (V{c11, c12, c13, c21}));
    EXPECT_EQ(Competences.DernierOrdre(e1), 3);
    EXPECT_EQ(Competences.DernierOrdre(99), 0);
    EXPECT_EQ(Competences.ChercherParElementEtOrdre(e2, 1), c21);
    TypeCompetence c;
    Competences.LireArticle(c12, c);
    EXPECT_EQ(Competences.ChercherParIdCompetence(c.IdCompetence), c12);
    EXPECT_EQ(Competences.NumeroPilier(c21), math);
    EXPECT_EQ(Competences.NumeroPalier(c21), p3);
    EXPECT_EQ(Competences.NumeroPilier(99), 0u);
    EXPECT_EQ(Competences.NumeroPalier(0), 0u);

    // An empty LPC identifier is never looked up, though most competences have none.
    EXPECT_EQ(Competences.ChercherParIdLPC(QString()), 0u);
    c.IdLPC = QStringLiteral("LPC-12");
    Competences.Modifier(c12, c);
    EXPECT_EQ(Competences.ChercherParIdLPC(QStringLiteral("LPC-12")), c12);

    const uint32_t s2 = SousItem(c11, 2, QStringLiteral("S2"));
    const uint32_t s1 = SousItem(c11, 1);
    const uint32_t s3 = SousItem(c21, 1);
    const uint32_t sansCode = SousItem(c12, 1);
    SousItems.ListerParCompetence(c11, n);
    EXPECT_EQ(Vecteur(n), (V{s1, s2}));
    SousItems.ListerParPilierEtPalier(math, p3, n);
    EXPECT_EQ(Vecteur(n), (V{s1, s2, sansCode, s3}));
    EXPECT_EQ(SousItems.DernierOrdre(c11), 2);
    EXPECT_EQ(SousItems.DernierOrdre(c13), 0);
    EXPECT_EQ(SousItems.ChercherParCode(QStringLiteral("s2")), s2);
    EXPECT_EQ(SousItems.ChercherParCode(QString()), 0u);
    EXPECT_EQ(SousItems.ChercherParCompetenceEtOrdre(c21, 1), s3);
    EXPECT_EQ(SousItems.ChercherParIdSousItem(QStringLiteral("%1/1").arg(c11)), s1);
    EXPECT_EQ(SousItems.NumeroElementPilier(s3), e2);
    EXPECT_EQ(SousItems.NumeroPilier(s3), math);
    EXPECT_EQ(SousItems.NumeroElementPilier(99), 0u);
    EXPECT_EQ(SousItems.NumeroPilier(SousItem(0, 1)), 0u);
    EXPECT_FALSE(SousItems.EstOptionnel(s1));
    // A code names one sub-item; a caption one per competence.
    EXPECT_THROW(SousItem(c13, 1, QStringLiteral("S2")), EExceptionCreationImpossible);
    TypeSousItem s;
    SousItems.LireArticle(s3, s);
    s.NumeroCompetence = c11;
    s.Ordre = 3;
    EXPECT_THROW(SousItems.Modifier(s3, s), EExceptionModificationImpossible); // "Sous-item 1" already in c11
}

TEST_F(Referentiel, RelationsPalierPilier) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 2);
    const uint32_t p4 = Palier(QStringLiteral("P4"), 1);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    const uint32_t human = Pilier(QStringLiteral("HUMAN"), 5);
    const uint32_t civiq = Pilier(QStringLiteral("CIVIQ"), 6);
    const uint32_t rMath = Relation(p3, math, 2, false, false, QStringLiteral("NOTA-M"));
    const uint32_t rHuman = Relation(p3, human, 1, true, true);
    const uint32_t rCiviq = Relation(p3, civiq, 5, true, false, QStringLiteral("nota-c"));
    const uint32_t rMath4 = Relation(p4, math, 1, true, true);

    EXPECT_EQ(Relations.ChercherParPalierEtPilier(p3, human), rHuman);
    EXPECT_EQ(Relations.ChercherParPalierEtOrdre(p3, 5), rCiviq);
    EXPECT_THROW(Relation(p3, math, 9), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(p4, human, 1), EExceptionCreationImpossible);

    TCardinalDynArray n;
    Relations.ListerParPalier(p3, n);
    EXPECT_EQ(Vecteur(n), (V{rHuman, rMath, rCiviq}));
    Relations.ListerParPilier(math, n);
    EXPECT_EQ(Vecteur(n), (V{rMath, rMath4})); // by level number
    Relations.ListerPiliersDePalier(p3, n);
    EXPECT_EQ(Vecteur(n), (V{math, human, civiq}));
    Relations.ListerPiliersDePalierParOrdre(p3, n);
    EXPECT_EQ(Vecteur(n), (V{human, math, civiq}));
    Relations.ListerPiliersLectureSeuleDePalier(p3, n);
    EXPECT_EQ(Vecteur(n), (V{human, civiq}));
    EXPECT_EQ(Relations.NombrePiliersLectureSeuleDePalier(p3), 2u);
    Relations.ListerPaliersDePilier(math, n);
    EXPECT_EQ(Vecteur(n), (V{p3, p4}));
    // By the levels' own order: P4 comes first.
    Relations.ListerPaliersDePilierParOrdre(math, n);
    EXPECT_EQ(Vecteur(n), (V{p4, p3}));
    Relations.ListerRelationsOfficiellesLectureSeule(n);
    EXPECT_EQ(Vecteur(n), (V{rHuman, rMath4}));

    EXPECT_TRUE(Relations.EstLectureSeule(p3, human));
    EXPECT_FALSE(Relations.EstLectureSeule(p4, human));
    EXPECT_EQ(Relations.GetOrdreDansPalierDePalierEtPilier(p3, civiq), 5);
    EXPECT_EQ(Relations.GetOrdreDansPalierDePalierEtPilier(p4, civiq), -1);
    EXPECT_EQ(Relations.GetOrdreDansPalier(0), -1);
    EXPECT_FALSE(Relations.AvecSousItemsDePalierEtPilier(p3, math));
    EXPECT_EQ(Relations.OrdreSuivantDansPalier(p3), 6);
    EXPECT_EQ(Relations.OrdreSuivantDansPalier(Palier(QStringLiteral("P5"), 5)), 1);

    // NOTANET codes: exact, case included; an empty code finds the first relation without one.
    EXPECT_EQ(Relations.ChercherParCodeNOTANET(QStringLiteral("nota-c")), rCiviq);
    EXPECT_EQ(Relations.ChercherParCodeNOTANET(QStringLiteral("NOTA-C")), 0u);
    EXPECT_EQ(Relations.ChercherParCodeNOTANET(QString()), rHuman);
    EXPECT_EQ(Relations.ChercherParIdLPC(QString()), 0u);
}

TEST_F(Referentiel, ValidationDuDomaine) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    const uint32_t human = Pilier(QStringLiteral("HUMAN"), 5);
    const uint32_t civiq = Pilier(QStringLiteral("CIVIQ"), 6);
    const uint32_t lectureSeule = Relation(p3, math, 1, true);
    const uint32_t simple = Relation(p3, human, 2);
    TypeRelationPalierPilierDeCompetence r;
    Relations.LireArticle(Relation(p3, civiq, 3), r);
    r.AvecValidationDomaine = true;
    Relations.Modifier(Relations.ChercherParPalierEtPilier(p3, civiq), r);

    EXPECT_TRUE(Relations.AvecValidationDomaine(lectureSeule));
    EXPECT_FALSE(Relations.AvecValidationDomaine(simple));
    EXPECT_TRUE(Relations.AvecValidationDomaineDePalierEtPilier(p3, civiq));
    EXPECT_FALSE(Relations.AvecValidationDomaine(99));
    OptionsApplication().AutoriseValidationDomaine = false;
    EXPECT_FALSE(Relations.AvecValidationDomaine(lectureSeule));
    EXPECT_FALSE(Relations.AvecValidationDomaineDePalierEtPilier(p3, civiq));
}

TEST_F(Referentiel, RelationsDuSocle) {
    const uint32_t p3 = Palier(QStringLiteral("P3"), 3);
    const uint32_t p4 = Palier(QStringLiteral("P4"), 4);
    const uint32_t p5 = Palier(QStringLiteral("P5"), 5);
    const uint32_t civiq = Pilier(QStringLiteral("CIVIQ"), 6);
    const uint32_t lve = Pilier(QStringLiteral("LVE-A2"), 2);
    const uint32_t infcom = Pilier(QStringLiteral("INFCOM"), 4);
    const uint32_t perso = Pilier(QStringLiteral("Arts"), 9);
    const uint32_t rP3Civiq = Relation(p3, civiq, 1);
    const uint32_t rP3Perso = Relation(p3, perso, 2);
    const uint32_t rP3Lve = Relation(p3, lve, 3);
    const uint32_t rP5Lve = Relation(p5, lve, 1);
    const uint32_t rP4Infcom = Relation(p4, infcom, 1);
    const uint32_t rP4Lve = Relation(p4, lve, 2);
    Relation(p4, civiq, 3);
    (void)rP3Perso;

    TCardinalDynArray n;
    Relations.ListerRelationsSocleP3(n);
    EXPECT_EQ(Vecteur(n), (V{rP3Civiq, rP3Lve}));
    // The level-5 foreign-language relation belongs with them.
    Relations.ListerRelationsP4(n);
    EXPECT_EQ(Vecteur(n), (V{rP5Lve, rP4Infcom, rP4Lve}));

    // Without a level coded "P3" there is no common-base relation.
    TypePalier p;
    Paliers.LireArticle(p3, p);
    p.Code = QStringLiteral("X3");
    Paliers.Modifier(p3, p);
    Relations.ListerRelationsSocleP3(n);
    EXPECT_TRUE(n.empty());
}

} // namespace
} // namespace vsm
