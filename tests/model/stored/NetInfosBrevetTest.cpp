// The stored forms of the national-exam information, the booklet information
// and the booklet items: the layouts of each file, the older records of
// grades files (level P3, the opinion code turned into an opinion once the
// base is read, the student moved to the history), and the exam information
// made for the students that lacked it.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_Service.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/CompetencesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetInfosBrevet : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiInfosBrevetEleve& Infos() { return FBase.Xi<TXiInfosBrevetEleve>(); }

    uint32_t Avis(TypeOrigineCreationAvisChefDEtablissement AOrigine, int32_t AOrdre) {
        TypeAvisChefDEtablissement a;
        FBase.Xi<TXiAvisChefDEtablissement>().InitialiserArticle(a);
        a.OrigineCreation = AOrigine;
        a.Libelle = LibelleOrigineCreationAvisChefDEtablissement(AOrigine);
        a.Ordre = AOrdre;
        return FBase.Xi<TXiAvisChefDEtablissement>().Creer(a);
    }
    uint32_t Relation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) {
        auto& t = FBase.Xi<TXiRelationElevePilierDeCompetence>();
        TypeRelationElevePilierDeCompetence r;
        t.InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        r.NumeroService = AService;
        return t.Creer(r);
    }
    uint32_t Service(const QString& AProfesseur) {
        auto& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.NumeroProfesseur = FArticles.Professeur(AProfesseur);
        s.NumeroMatiere = Matieres().GetNumeroMatiereParDefaut();
        return t.Creer(s);
    }
    uint32_t InfosVides(uint32_t AEleve, uint32_t APalier) {
        TypeInfosBrevetEleve i;
        Infos().InitialiserArticle(i);
        i.NumeroEleve = AEleve;
        i.NumeroPalier = APalier;
        return Infos().Creer(i);
    }
};

TEST_F(NetInfosBrevet, TheLayoutOfEachTableFollowsTheFilesKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {9, 0, 0}, u"INFOSBREVETELEVE", ""},
                          {POV_KORVANE, {9, 0, 1, 0}, u"INFOSBREVETELEVE", "TNetInfosBrevetEleveKORAvant12_0_0"},
                          {POV_KORVANE, {12}, u"INFOSBREVETELEVE", "TNetInfosBrevetEleveKORAvantAmberon"},
                          {POV_KORVANE, {20}, u"INFOSBREVETELEVE", "TNetInfosBrevetEleveKORAvant21_0_0"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"INFOSBREVETELEVE", "TNetInfosBrevetEleveKORAvant21_0_0"},
                          {POV_TEV, {20}, u"INFOSBREVETELEVE", ""},
                          {POV_SN, {5}, u"INFOSBREVETELEVE", "TNetInfosBrevetEleveKORAvant21_0_0"},
                          {POV_AMBERON, {21}, u"INFOSBREVETELEVE", "TNetInfosBrevetEleve"},
                          {POV_AMBERON, {22}, u"INFOSLIVRETSCOLAIREELEVE", ""},
                          {POV_SN, {23, 0, 0, 0}, u"INFOSLIVRETSCOLAIREELEVE", "TNetInfosLivretScolaireEleve"},
                          {POV_KORVANE, {22, 9}, u"ITEMLIVRETSCOLAIRE", ""},
                          {POV_KORVANE, {23, 0, 0, 0}, u"ITEMLIVRETSCOLAIRE", "TNetItemLivretScolaire"}});
}

TEST_F(NetInfosBrevet, OnlyFilesBefore21WithTheTableGetTheOpinionConverter) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Attendu;
    };
    const Cas cas[] = {{POV_AMBERON, {20, 0, 0, 0}, true},
                       {POV_KORVANE, {11}, true},
                       {POV_KORVANE, {9}, false},
                       {POV_AMBERON, {21}, false}};
    for (const Cas& c : cas) {
        TBaseNetEssai base;
        base.FNetBase->CreerConvertisseurs();
        base.Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(base.FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurAvisBrevet)),
                  c.Attendu)
            << int(c.Produit) << " " << int(c.Version[0]);
    }
}

TEST_F(NetInfosBrevet, APlatformFileOf20GetsLevelP3AndTheOpinionOfItsCode) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetInfosBrevetEleveKORAvant21_0_0>(u"INFOSBREVETELEVE");
    ASSERT_NE(net, nullptr);
    const uint32_t p2 = essai::CreerPalier(FBase, QStringLiteral("P2"), 2);
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    const uint32_t favorable = Avis(OCACDE_Favorable, 1);
    const uint32_t preuves = Avis(OCACDE_DoitFaireSesPreuves, 2);
    const uint32_t nonRempli = Avis(OCACDE_NonRempli, 3);
    struct Cas {
        const char16_t* Eleve;
        uint8_t Code;
        uint32_t Attendu;
    };
    const Cas cas[] = {{u"Alice", Avis_Favorable, favorable},
                       {u"Bruno", Avis_Doit_Faire_Ses_Preuves, preuves},
                       {u"Chloé", Avis_NonRempli, nonRempli},
                       {u"David", 7, nonRempli}};
    std::vector<uint32_t> numeros;
    for (const Cas& c : cas) {
        const uint32_t eleve = FArticles.Eleve(QString::fromUtf16(c.Eleve));
        // The record as the base holds it once read; the file held its ident.
        const uint32_t numero = InfosVides(eleve, p3);
        numeros.push_back(numero);
        TypeNetInfosBrevetEleveKORAvant21_0_0 s;
        s.Ident = Infos().IdentDeNumero(numero);
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.IdentPalier = Ident<TXiPalier>(p2);
        s.AvisBrevet = c.Code;
        s.EvaluationA2LangueRegionale = 2;
        s.DateAttestationSocle = 45100;
        TypeInfosBrevetEleve lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroEleve, eleve);
        EXPECT_EQ(lu.NumeroPalier, p3);
        EXPECT_EQ(lu.NumeroAvisChefDEtablissement, 0u);
        EXPECT_EQ(lu.EvaluationA2LangueRegionale, 2u);
        EXPECT_EQ(lu.DateAttestationSocle, 45100.0);
    }
    EXPECT_FALSE(FNetBase->Convertisseurs()->TraiterPostLecture());
    for (size_t i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(Infos().Contenu(numeros[i])->NumeroAvisChefDEtablissement, cas[i].Attendu)
            << QString::fromUtf16(cas[i].Eleve).toStdString();
}

TEST_F(NetInfosBrevet, AFileOf21KeepsItsStoredOpinion) {
    Instancier(POV_AMBERON, V({21}));
    auto* net = Net<TNetInfosBrevetEleve>(u"INFOSBREVETELEVE");
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Emma"));
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    const uint32_t defavorable = Avis(OCACDE_Defavorable, 1);
    TypeNetInfosBrevetEleve s;
    s.Ident = 9;
    s.IdentEleve = Ident<TXiEleve>(eleve);
    s.IdentPalier = Ident<TXiPalier>(p3);
    s.IdentAvisChefDEtablissement = Ident<TXiAvisChefDEtablissement>(defavorable);
    TypeInfosBrevetEleve lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroAvisChefDEtablissement, defavorable);
    // The student and the level are required.
    s.IdentEleve = 0;
    s.IdentPalier = 0;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e).size(), 2);
}

TEST_F(NetInfosBrevet, AnOlderRecordOfAStudentMovedToTheHistoryIsDroppedOneOfAMissingStudentIsKept) {
    Convertisseurs().AjouterConvertisseur(
        QString::fromUtf16(NomConvertisseurEleveHistorique),
        IPtr<IInterface>(static_cast<ITranslateurCardinal*>(Creer<TConvertisseurEleveHistorique>())));
    auto* historiques = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        FNetBase->Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    historiques->Ajouter(500, 12, true);
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetInfosBrevetEleveKORAvant12_0_0>(u"INFOSBREVETELEVE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint32_t IdentEleve;
        bool Abandon;
    };
    uint32_t ident = 0;
    for (const Cas& c : {Cas{500, true}, Cas{600, false}}) {
        TypeNetInfosBrevetEleveKORAvant12_0_0 s;
        s.Ident = ++ident;
        s.IdentEleve = c.IdentEleve;
        s.IdentRelationElevePilier = 999;
        TypeInfosBrevetEleve lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
        if (!c.Abandon) {
            EXPECT_FALSE(e);
        }
        EXPECT_EQ(lu.NumeroEleve, 0u);
    }
}

TEST_F(NetInfosBrevet, TheAttestationOfGradesFilesBefore20IsTheLevelOfItsCode) {
    auto& niveaux = FBase.Xi<TXiNiveauDAcquisition>();
    struct Cas {
        TypeEvaluationCompetenceAvantAmberon Code;
        TypeOrigineCreationNiveauDAcquisition Origine;
    };
    const Cas cas[] = {{TEC_Acquis, OCNDA_Acquis},
                       {TEC_NonAcquis, OCNDA_NonAcquis},
                       {TEC_Absent, OCNDA_Absent},
                       {TEC_NonEvalue, OCNDA_NonEvalue},
                       {TEC_DebutAcquisition, OCNDA_DebutAcquisition},
                       {TEC_EnCoursAcquisition, OCNDA_EnCoursAcquisition},
                       {TEC_PresqueAcquis, OCNDA_PresqueAcquis}};
    int32_t ordre = 0;
    for (const Cas& c : cas) {
        TypeNiveauDAcquisition n;
        niveaux.InitialiserArticle(n);
        n.OrigineCreation = c.Origine;
        n.Ordre = ++ordre;
        n.Libelle = QStringLiteral("Niveau %1").arg(ordre);
        const uint32_t numero = niveaux.Creer(n);
        EXPECT_EQ(NumeroNiveauDAcquisitionDeTypeEvaluation(&FBase, c.Code), numero) << int(c.Code);
    }
    for (uint8_t code : {uint8_t(TEC_NonRempli), uint8_t(TEC_ValMultiple), uint8_t(42)})
        EXPECT_EQ(NumeroNiveauDAcquisitionDeTypeEvaluation(&FBase, code), 0u) << int(code);
}

TEST_F(NetInfosBrevet, OnceAnOlderGradesFileIsReadEachStudentAndLevelWithAssessmentsHasExamInformation) {
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetInfosBrevetEleveKORAvantAmberon>(u"INFOSBREVETELEVE");
    ASSERT_NE(net, nullptr);
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    const uint32_t langues = essai::CreerPilier(FBase, QStringLiteral("C2"), 2);
    const uint32_t maths = essai::CreerPilier(FBase, QStringLiteral("C3"), 3);
    const uint32_t alice = FArticles.Eleve(QStringLiteral("Alice"));
    const uint32_t bruno = FArticles.Eleve(QStringLiteral("Bruno"));
    const uint32_t chloe = FArticles.Eleve(QStringLiteral("Chloé"));
    // Alice: two assessments of one pillar; Bruno: one; Chloé already has hers.
    Relation(alice, langues, p3, Service(QStringLiteral("Martin")));
    Relation(alice, langues, p3, Service(QStringLiteral("Petit")));
    Relation(alice, maths, p3, 0);
    const uint32_t relationBruno = Relation(bruno, maths, p3, 0);
    Relation(chloe, maths, p3, 0);
    const uint32_t infosChloe = InfosVides(chloe, p3);

    IPtr<IErreur> e;
    net->ApresLecture(e);
    EXPECT_EQ(Infos().NombreArticles(), 3u);
    const uint32_t infosAlice = Infos().ChercherParEleveEtPalier(alice, p3);
    ASSERT_NE(infosAlice, 0u);
    EXPECT_EQ(Infos().Contenu(infosAlice)->NumeroRelationElevePilier, 0u);
    const uint32_t infosBruno = Infos().ChercherParEleveEtPalier(bruno, p3);
    ASSERT_NE(infosBruno, 0u);
    EXPECT_EQ(Infos().Contenu(infosBruno)->NumeroRelationElevePilier, relationBruno);
    EXPECT_EQ(Infos().ChercherParEleveEtPalier(chloe, p3), infosChloe);
}

TEST_F(NetInfosBrevet, ABlockOfAPlatformFileOf20IsReadRecordByRecordThenGivenItsOpinions) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    TNetXi* net = Net(u"INFOSBREVETELEVE");
    ASSERT_NE(net, nullptr);
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    const uint32_t preuves = Avis(OCACDE_DoitFaireSesPreuves, 1);
    const uint32_t alice = FArticles.Eleve(QStringLiteral("Alice"));
    const uint32_t bruno = FArticles.Eleve(QStringLiteral("Bruno"));

    // The block: last ident, count, then each record behind its check word,
    // 33 bytes: five Cardinals, the opinion code, a Cardinal and a date.
    QByteArray octets;
    auto u32 = [&](uint32_t AValeur) {
        for (int i = 0; i < 4; ++i)
            octets.append(char((AValeur >> (8 * i)) & 0xFF));
    };
    u32(8);
    u32(2);
    struct Enregistrement {
        uint32_t Ident;
        uint32_t Eleve;
        uint8_t Avis;
    };
    for (const Enregistrement& r : {Enregistrement{7, Ident<TXiEleve>(alice), Avis_Doit_Faire_Ses_Preuves},
                                    Enregistrement{8, Ident<TXiEleve>(bruno), Avis_Favorable}}) {
        u32(CanaryArticle);
        u32(r.Ident);
        u32(r.Eleve);
        u32(999); // the stored level, not used
        u32(0);
        u32(1);
        octets.append(char(r.Avis));
        u32(0);
        const double date = 45000;
        octets.append(reinterpret_cast<const char*>(&date), sizeof date);
    }
    TFluxMemoire flux(octets);
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Deserialiser(formatter.get(), &TFSComplet);
    ASSERT_EQ(Infos().NombreArticles(), 2u);
    EXPECT_EQ(flux.Position(), flux.Size());
    EXPECT_FALSE(FNetBase->Convertisseurs()->TraiterPostLecture());

    const TypeInfosBrevetEleve* a = Infos().Contenu(Infos().NumeroDIdent(7));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->NumeroEleve, alice);
    EXPECT_EQ(a->NumeroPalier, p3);
    EXPECT_EQ(a->EvaluationA2LangueRegionale, 1u);
    EXPECT_EQ(a->DateAttestationSocle, 45000.0);
    EXPECT_EQ(a->NumeroAvisChefDEtablissement, preuves);
    // The base has no opinion labelled "Favorable": none.
    const TypeInfosBrevetEleve* b = Infos().Contenu(Infos().NumeroDIdent(8));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->NumeroAvisChefDEtablissement, 0u);
}

} // namespace
} // namespace vsm
