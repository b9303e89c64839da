// The stored forms of the assessment-service links and of the relations of
// classes and divisions: the layout of each file and its width, the mark a
// grades file puts on an assessment that came from the school, the old
// modules and pillars of grades files before 12, and the pillar CSCT that
// files before 21 gain.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/ParametresVesmarin.h"
#include "model/stored/NetTableAmb_MEF.h"
#include "model/stored/NetTableAmb_PilierDeCompetence.h"
#include "model/stored/NetTableAmb_RelationClasseMEF.h"
#include "model/stored/NetTableAmb_RelationClassePilierDeCompetence.h"
#include "model/stored/NetTableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClasseMEF.h"
#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClasseSimulation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationDisciplineStructurePRV.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/xi/ExceptionsNet.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/CompetencesEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsDevoirServiceClasse : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t ClassePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
        auto& t = FBase.Xi<TXiRelationClassePilierDeCompetence>();
        TypeRelationClassePilierDeCompetence r;
        t.InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        return t.Creer(r);
    }
    uint32_t DevoirLu(uint32_t AIdent) {
        auto& t = FBase.Xi<TXiDevoir>();
        TypeDevoir d;
        t.InitialiserArticle(d);
        d.Ident = AIdent;
        if (t.DernierIdent() < AIdent)
            t.DefinirDernierIdent(AIdent);
        return t.AjouterArticle(&d);
    }
    uint32_t LienLu(uint32_t ADevoir) {
        auto& t = FBase.Xi<TXiRelationDevoirService>();
        TypeRelationDevoirService r;
        t.InitialiserArticle(r);
        r.Ident = ++FIdentLien;
        r.NumeroDevoir = ADevoir;
        return t.AjouterArticle(&r);
    }
    static QString Texte(const IPtr<IErreur>& AErreur) { return Messages(AErreur).join(QLatin1Char('|')); }
    uint32_t FIdentLien = 100;
};

TEST_F(NetRelationsDevoirServiceClasse, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_AMBERON, {19}, u"RELATIONDEVOIRSERVICE", ""},
         {POV_TEV, {20, 0, 0, 0}, u"RELATIONDEVOIRSERVICE", "TNetRelationDevoirService"},
         {POV_KORVANE, {5}, u"RELATIONDEVOIRSERVICE", "TNetRelationDevoirService"},
         {POV_KORVANE, {19}, u"RELATIONCLASSEMATIERE", ""},
         {POV_TEV, {1}, u"RELATIONCLASSEMATIERE", "TNetRelationClasseMatiere"},
         {POV_AMBERON, {19}, u"RELATIONCLASSEMEF", ""},
         {POV_KORVANE, {11}, u"RELATIONCLASSEMEF", "TNetRelationClasseMEFKORAvant12_0_0"},
         {POV_KORVANE, {12}, u"RELATIONCLASSEMEF", "TNetRelationClasseMEF"},
         {POV_TEV, {19}, u"RELATIONCLASSEPILIERDECOMPETENCE", ""},
         {POV_KORVANE, {11}, u"RELATIONCLASSEPILIERDECOMPETENCE", "TNetRelationClassePilierDeCompetenceKORAvant12_0_0"},
         {POV_KORVANE, {12}, u"RELATIONCLASSEPILIERDECOMPETENCE", "TNetRelationClassePilierDeCompetence"},
         {POV_KORVANE, {19}, u"RELATIONCLASSEPREVMEF", ""},
         {POV_TEV, {3}, u"RELATIONCLASSEPREVMEF", "TNetRelationClassePrevMEF"},
         {POV_AMBERON, {19, 9}, u"RELATIONCLASSESESSIONRENCONTRE", ""},
         {POV_TEV, {19}, u"RELATIONCLASSESESSIONRENCONTRE", "TNetRelationClasseSessionRencontre"},
         {POV_TEV, {19}, u"RELATIONCLASSESIMULATION", ""},
         {POV_KORVANE, {3}, u"RELATIONCLASSESIMULATION", "TNetRelationClasseSimulation"},
         {POV_TEV, {1}, u"RELATIONDIVISIONMEFGEP", "TNetRelationDivisionMEFGEP"},
         {POV_AMBERON, {19}, u"RELATIONDIVISIONMEFGEP", ""},
         {POV_KORVANE, {19}, u"RELATIONDISCIPLINESTRUCTUREPRV", ""},
         {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONDISCIPLINESTRUCTUREPRV", "TNetRelationDisciplineStructurePRV"}});
    Instancier(POV_AMBERON, V({22}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONDEVOIRSERVICE"), TypeNetRelationDevoirService()), 20);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSEMATIERE"), TypeNetRelationClasseMatiere()), 16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSEMEF"), TypeNetRelationClasseMEF()), 12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSEPILIERDECOMPETENCE"),
                                             TypeNetRelationClassePilierDeCompetence()),
              16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSEPREVMEF"), TypeNetRelationClassePrevMEF()), 16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSESESSIONRENCONTRE"),
                                             TypeNetRelationClasseSessionRencontre()),
              12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSESIMULATION"), TypeNetRelationClasseSimulation()), 12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONDIVISIONMEFGEP"), TypeNetRelationDivisionMEFGEP()), 12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONDISCIPLINESTRUCTUREPRV"),
                                             TypeNetRelationDisciplineStructurePRV()),
              17);
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSEMEF"), TypeNetRelationClasseMEFKORAvant12_0_0()), 12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCLASSEPILIERDECOMPETENCE"),
                                             TypeNetRelationClassePilierDeCompetenceKORAvant12_0_0()),
              12);
}

// The grades file recorded the school's assessment counter when it was made:
// assessments at or below it came from the school.
TEST_F(NetRelationsDevoirServiceClasse, ChangingTheLinksOfASchoolAssessmentMarksItChangedByTheTeacher) {
    Instancier(POV_KORVANE, V({22}));
    auto* net = Net<TNetRelationDevoirService>(u"RELATIONDEVOIRSERVICE");
    ASSERT_NE(net, nullptr);
    FBase.ParametresVesmarin().GetCompteurIdentBaseDOrigine().SetCompteurIdent(QStringLiteral("TXiDevoir"), 50);
    struct Cas {
        const char* Nom;
        uint32_t IdentDevoir;
        int32_t Genre;
        bool Marque;
    };
    const Cas cas[] = {{"created link, school assessment", 50, GenreArticleCreation, true},
                       {"changed link, school assessment", 12, GenreArticleModification, true},
                       {"deleted link, school assessment", 13, GenreArticleSuppression, false},
                       {"created link, teacher's own assessment", 51, GenreArticleCreation, false}};
    auto& devoirs = FBase.Xi<TXiDevoir>();
    for (const Cas& c : cas) {
        const uint32_t devoir = DevoirLu(c.IdentDevoir);
        ASSERT_NE(devoir, 0u) << c.Nom;
        const uint32_t lien = LienLu(devoir);
        ASSERT_NE(lien, 0u) << c.Nom;
        net->ApresChangement(c.Genre, lien);
        EXPECT_EQ(devoirs.Contenu(devoir)->ModificationClient, c.Marque) << c.Nom;
    }
}

TEST_F(NetRelationsDevoirServiceClasse, NothingIsMarkedInASchoolBase) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetRelationDevoirService>(u"RELATIONDEVOIRSERVICE");
    ASSERT_NE(net, nullptr);
    const uint32_t devoir = DevoirLu(3);
    net->ApresChangement(GenreArticleCreation, LienLu(devoir));
    EXPECT_FALSE(FBase.Xi<TXiDevoir>().Contenu(devoir)->ModificationClient);
}

TEST_F(NetRelationsDevoirServiceClasse, DeletionsOfLinksAndSimulationsConvertNothing) {
    Instancier(POV_AMBERON, V({22}));
    auto* liens = Net<TNetRelationDevoirService>(u"RELATIONDEVOIRSERVICE");
    auto* simulations = Net<TNetRelationClasseSimulation>(u"RELATIONCLASSESIMULATION");
    ASSERT_NE(liens, nullptr);
    ASSERT_NE(simulations, nullptr);
    TypeNetRelationDevoirService s;
    s.Ident = 4;
    s.IdentDevoir = 999;
    TypeRelationDevoirService lu;
    IPtr<IErreur> e;
    liens->ConvertirNetEnType(s, lu, e, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.Ident, 0u);
    liens->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e).size(), 3) << "assessment, service and main period are required: " << Texte(e).toStdString();
    TypeNetRelationClasseSimulation ss;
    ss.Ident = 5;
    ss.IdentClasse = 999;
    TypeRelationClasseSimulation ls;
    e = nullptr;
    simulations->ConvertirNetEnType(ss, ls, e, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(ls.Ident, 0u);
}

TEST_F(NetRelationsDevoirServiceClasse, TheModuleOfAGradesFileBefore12GoesThroughItsTranslation) {
    Convertisseurs().AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurMEFKorAvant12));
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetRelationClasseMEFKORAvant12_0_0>(u"RELATIONCLASSEMEF");
    ASSERT_NE(net, nullptr);
    const uint32_t classe = FArticles.Classe(QStringLiteral("6A"));
    TypeMEF m;
    FBase.Xi<TXiMEF>().InitialiserArticle(m);
    m.Code = QStringLiteral("10010012110");
    m.Libelle = QStringLiteral("6EME");
    const uint32_t mef = FBase.Xi<TXiMEF>().Creer(m);
    Convertisseurs().AjouterTranslation(QString::fromUtf16(NomTranslateurMEFKorAvant12), 7, Ident<TXiMEF>(mef));
    struct Cas {
        uint32_t IdentMEF;
        uint32_t Numero;
        bool Erreur;
    };
    for (const Cas& c : {Cas{7, mef, false}, Cas{8, 0, true}}) {
        TypeNetRelationClasseMEFKORAvant12_0_0 s;
        s.Ident = 1;
        s.IdentClasse = Ident<TXiClasse>(classe);
        s.IdentMEF = c.IdentMEF;
        TypeRelationClasseMEF lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.NumeroClasse, classe);
        EXPECT_EQ(lu.NumeroMEF, c.Numero) << c.IdentMEF;
        EXPECT_EQ(bool(e), c.Erreur) << Texte(e).toStdString();
    }
}

TEST_F(NetRelationsDevoirServiceClasse, OldPillarsOfClassesAreSplitOnceAndGoneClassesRefused) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetRelationClassePilierDeCompetenceKORAvant12_0_0>(u"RELATIONCLASSEPILIERDECOMPETENCE");
    ASSERT_NE(net, nullptr);
    const uint32_t classe = FArticles.Classe(QStringLiteral("3A"));
    const uint32_t infcom = essai::CreerPilier(FBase, QStringLiteral("INFCOM"), 4);
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    EnregistrerConvertisseurPiliersAvantKor12(FNetBase);
    auto* piliers = ConvertisseurNomme<TConvertisseurPilier>(&Convertisseurs(),
                                                             QString::fromUtf16(NomConvertisseurPiliersAvantKor12));
    ASSERT_NE(piliers, nullptr);
    piliers->Ajouter(5, {Ident<TXiPilierDeCompetence>(infcom), Ident<TXiPalier>(p3)});
    piliers->Ajouter(6, {Ident<TXiPilierDeCompetence>(infcom), Ident<TXiPalier>(p3)});

    TypeNetRelationClassePilierDeCompetenceKORAvant12_0_0 s;
    s.Ident = 1;
    s.IdentClasse = Ident<TXiClasse>(classe);
    s.IdentPilierDeCompetence = 5;
    TypeRelationClassePilierDeCompetence lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    ASSERT_FALSE(e) << Texte(e).toStdString();
    EXPECT_EQ(lu.NumeroPilierDeCompetence, infcom);
    EXPECT_EQ(lu.NumeroPalier, p3);
    ASSERT_NE(FBase.Xi<TXiRelationClassePilierDeCompetence>().AjouterArticle(&lu), 0u);

    s.Ident = 2;
    s.IdentPilierDeCompetence = 6;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e)) << "the same class, pillar and level: dropped silently";

    s.Ident = 3;
    s.IdentClasse = 999;
    try {
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        ADD_FAILURE() << "a gone class is refused";
    } catch (const EExceptionDeserialisationArticle& x) {
        ASSERT_TRUE(x.Resultat());
        EXPECT_EQ(x.Resultat()->Message(),
                  QStringLiteral("RelationClassePilierDeCompetence référençant une classe invalide (historique ?)"));
    }
}

TEST_F(NetRelationsDevoirServiceClasse, FilesBefore21WithTheTableGetTheCSCTConverter) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Attendu;
    };
    const Cas cas[] = {
        {POV_AMBERON, {20, 5}, true}, {POV_KORVANE, {11}, true}, {POV_AMBERON, {21}, false}, {POV_TEV, {19}, false}};
    for (const Cas& c : cas) {
        essai::TBaseNetEssai base;
        base.FNetBase->CreerConvertisseurs();
        base.Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(base.Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurRelClassePilierAvant21)),
                  c.Attendu)
            << int(c.Produit) << " " << int(c.Version[0]);
    }
}

TEST_F(NetRelationsDevoirServiceClasse, ClassesWithMathAtP2GainCSCTAtP2) {
    const uint32_t math = essai::CreerPilier(FBase, QStringLiteral("MATH"), 3);
    const uint32_t csct = essai::CreerPilier(FBase, QStringLiteral("CSCT"), 8);
    const uint32_t p2 = essai::CreerPalier(FBase, QStringLiteral("P2"), 2);
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    const uint32_t cinquieme = FArticles.Classe(QStringLiteral("5A"));
    const uint32_t troisieme = FArticles.Classe(QStringLiteral("3A"));
    ClassePilier(cinquieme, math, p2);
    ClassePilier(troisieme, math, p3);
    IPtr<TConvertisseurRelationClassePilierDeCompetenceAvant21> c(
        Creer<TConvertisseurRelationClassePilierDeCompetenceAvant21>(&FBase));
    IPtr<IErreur> e;
    c->Traiter(e);
    EXPECT_FALSE(e);
    auto& relations = FBase.Xi<TXiRelationClassePilierDeCompetence>();
    EXPECT_NE(relations.ChercherParClassePilierPalier(cinquieme, csct, p2), 0u);
    EXPECT_EQ(relations.ChercherParClassePilierPalier(troisieme, csct, p3), 0u);
    EXPECT_EQ(relations.NombreArticles(), 3u);
}

TEST_F(NetRelationsDevoirServiceClasse, APlanningDisciplineIsOptional) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetRelationDisciplineStructurePRV>(u"RELATIONDISCIPLINESTRUCTUREPRV");
    ASSERT_NE(net, nullptr);
    TypeNetRelationDisciplineStructurePRV s;
    s.Ident = 1;
    s.IdentStructure = 999;
    s.IndiceStructure = 4;
    s.GenreStructure = GS_Groupe;
    TypeRelationDisciplineStructurePRV lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e).size(), 1) << "the structure only: " << Texte(e).toStdString();
    EXPECT_EQ(lu.IndiceStructure, 4u);
    EXPECT_EQ(lu.GenreStructure, GS_Groupe);
    EXPECT_EQ(lu.NumeroDiscipline, 0u);
}

} // namespace
} // namespace vsm
