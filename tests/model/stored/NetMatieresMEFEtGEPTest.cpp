// The stored forms of the subject-MEF relations and the ministry subject
// relations: the layout each file gets and its width, mother relations
// through writing and reading, and the subject-MEF relations of old grades
// files rebuilt as ministry relations once the base is read.

#include "model/stored/NetTableAmb_MEF.h"
#include "model/stored/NetTableAmb_RelationMatiereMEF.h"
#include "model/stored/NetTableAmb_RelationMatiereMEFGEP.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_MEFGEP.h"
#include "model/tables/TableAmb_MatiereGEP.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationMatiereMatiereGEP.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace vsm {
namespace {

using essai::V;

class NetMatieresMEFEtGEP : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetMatieresMEFEtGEP() {
        FArticles.Classe(QStringLiteral("6A")); // the main establishment
        FEtablissement = FBase.Xi<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        FBase.Xi<TXiMatiere>().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(4);
        return FBase.Xi<TXiMatiere>().Creer(m);
    }
    // A ministry subject of an establishment, linked to the school subject.
    uint32_t MatiereGEP(uint32_t AMatiere, const QString& ACode, uint32_t AEtablissement) {
        TypeMatiereGEP g;
        FBase.Xi<TXiMatiereGEP>().InitialiserArticle(g);
        g.Code = g.Matricule = ACode;
        g.NumeroEtablissementBase = AEtablissement;
        const uint32_t gep = FBase.Xi<TXiMatiereGEP>().Creer(g);
        TypeRelationMatiereMatiereGEP r;
        FBase.Xi<TXiRelationMatiereMatiereGEP>().InitialiserArticle(r);
        r.NumeroMatiere = AMatiere;
        r.NumeroMatiereGEP = gep;
        FBase.Xi<TXiRelationMatiereMatiereGEP>().Creer(r);
        return gep;
    }
    uint32_t MEF(const QString& ACode) {
        TypeMEF m;
        FBase.Xi<TXiMEF>().InitialiserArticle(m);
        m.Code = ACode;
        m.Code2 = ACode + QStringLiteral("-2");
        m.Matricule = QStringLiteral("M") + ACode;
        m.Libelle = QStringLiteral("Lib ") + ACode;
        m.LibelleLong = QStringLiteral("Libellé long ") + ACode;
        return FBase.Xi<TXiMEF>().Creer(m);
    }
    uint32_t RelationMatiereMEF(uint32_t AMatiere, uint32_t AMEF) {
        auto& t = FBase.Xi<TXiRelationMatiereMEF>();
        TypeRelationMatiereMEF r;
        t.InitialiserArticle(r);
        r.NumeroMatiere = AMatiere;
        r.NumeroMEF = AMEF;
        r.NumeroPonderation = FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut();
        return t.Creer(r);
    }
    uint32_t FEtablissement = 0;
};

TEST_F(NetMatieresMEFEtGEP, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_AMBERON, {19}, u"RELATIONMATIEREMEF", ""},
        {POV_KORVANE, {19}, u"RELATIONMATIEREMEF", ""},
        {POV_TEV, {19}, u"RELATIONMATIEREMEF", "TNetRelationMatiereMEF"},
        {POV_KORVANE, {11, 9, 0, 0}, u"RELATIONMATIEREMEFGEP", "TNetRelationMatiereMEFGEPKORAvant12_0_0"},
        {POV_KORVANE, {19, 0, 0, 0}, u"RELATIONMATIEREMEFGEP", "TNetRelationMatiereMEFGEPKORAvantAmberon"},
        {POV_KORVANE, {20}, u"RELATIONMATIEREMEFGEP", "TNetRelationMatiereMEFGEP"},
        {POV_AMBERON, {19}, u"RELATIONMATIEREMEFGEP", ""},
        {POV_TEV, {19}, u"RELATIONMATIEREMEFGEP", "TNetRelationMatiereMEFGEP"},
        {POV_KORVANE, {11}, u"RELATIONMATIEREMATIEREGEP", ""},
        {POV_KORVANE, {12, 0, 0, 0}, u"RELATIONMATIEREMATIEREGEP", "TNetRelationMatiereMatiereGEPAmbAvant20_0_0"},
        {POV_TEV, {19}, u"RELATIONMATIEREMATIEREGEP", "TNetRelationMatiereMatiereGEPAmbAvant20_0_0"},
        {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONMATIEREMATIEREGEP", "TNetRelationMatiereMatiereGEP"},
        {POV_KORVANE, {19}, u"RELATIONMATIEREELEVEGEP", ""},
        {POV_TEV, {19}, u"RELATIONMATIEREELEVEGEP", "TNetRelationMatiereEleveGEP"},
    });
    Reinitialiser();
    Instancier(POV_KORVANE, V({19}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREMEFGEP"), TypeNetRelationMatiereMEFKORAvantAmberon()), 13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREMATIEREGEP"),
                                             TypeNetRelationMatiereMatiereGEPAmbAvant20_0_0()),
              40);
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREMEFGEP"), TypeNetRelationMatiereMEFKORAvant12_0_0()),
              13);
    Instancier(POV_TEV, V({23}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREMEF"), TypeNetRelationMatiereMEF()), 85);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREMEFGEP"), TypeNetRelationMatiereMEFGEP()), 29);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREELEVEGEP"), TypeNetRelationMatiereEleveGEP()), 17);
}

TEST_F(NetMatieresMEFEtGEP, AMotherRelationIsStoredAsSuchAndBecomesItsOwnMotherAgainOnReading) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationMatiereMEF>(u"RELATIONMATIEREMEF");
    ASSERT_TRUE(net);
    auto& relations = FBase.Xi<TXiRelationMatiereMEF>();
    const uint32_t matiere = Matiere(QStringLiteral("ANGLAIS"));
    const uint32_t mere = RelationMatiereMEF(matiere, MEF(QStringLiteral("100")));
    TypeRelationMatiereMEF m;
    relations.LireArticle(mere, m);
    m.NumeroRelationMere = mere;
    relations.Modifier(mere, m);
    const uint32_t fille = RelationMatiereMEF(matiere, MEF(QStringLiteral("200")));
    TypeRelationMatiereMEF f;
    relations.LireArticle(fille, f);
    f.NumeroRelationMere = mere;

    TypeNetRelationMatiereMEF sm, sf;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, sm, e, 0, GenreConversionModification);
    net->ConvertirTypeEnNet(f, sf, e, 0, GenreConversionModification);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(sm.EstMere);
    EXPECT_EQ(sm.IdentRelationMere, m.Ident);
    EXPECT_FALSE(sf.EstMere);
    EXPECT_EQ(sf.IdentRelationMere, m.Ident);

    // Read from a file: no mother translated; the mother's flag makes it its own.
    FNetBase->AjouterEtat(ENB_LectureEnCours);
    TypeRelationMatiereMEF lm, lf;
    net->ConvertirNetEnType(sm, lm, e, GenreConversionCreation);
    net->ConvertirNetEnType(sf, lf, e, GenreConversionCreation);
    EXPECT_EQ(lm.NumeroRelationMere, 0u);
    EXPECT_EQ(lf.NumeroRelationMere, 0u);
    // The same record replayed as a modification translates the stored mother.
    net->ConvertirNetEnType(sf, lf, e, GenreConversionModification);
    EXPECT_EQ(lf.NumeroRelationMere, mere);
    FNetBase->RetirerEtat(ENB_LectureEnCours);

    const uint32_t relue = RelationMatiereMEF(matiere, MEF(QStringLiteral("300")));
    e = nullptr;
    net->ApresInsertionLecture(&sm, relue, e, &lm);
    EXPECT_FALSE(e);
    TypeRelationMatiereMEF r;
    relations.LireArticle(relue, r);
    EXPECT_EQ(r.NumeroRelationMere, relue);
    const uint32_t filleRelue = RelationMatiereMEF(matiere, MEF(QStringLiteral("400")));
    net->ApresInsertionLecture(&sf, filleRelue, e, &lf);
    relations.LireArticle(filleRelue, r);
    EXPECT_EQ(r.NumeroRelationMere, 0u);
}

class NetRelationsMatiereMEFAnciennes : public NetMatieresMEFEtGEP {
protected:
    // Reads an old record: whether it was collected (dropped as an article) and its errors.
    template <class TNet>
    bool Lire(TNet* ANet, uint32_t AIdentMatiere, uint32_t AIdentMEF, QStringList& AErreurs) {
        typename TNet::TypeStocke s;
        s.Ident = ++FIdent;
        s.IdentMatiere = AIdentMatiere;
        s.IdentMEF = AIdentMEF;
        s.ModaliteDElection = TypeModaliteDElection::Facultative;
        TypeRelationMatiereMEFGEP r;
        IPtr<IErreur> e;
        ANet->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_EQ(r.Ident, 0u);
        AErreurs = Messages(e);
        return bool(Supports<IAbandonLectureArticle>(e));
    }
    TConvertisseurRelationMatiereMEFKORAvantAmberon* Convertisseur() {
        return dynamic_cast<TConvertisseurRelationMatiereMEFKORAvantAmberon*>(
            Convertisseurs().Get(QString::fromUtf16(NomConvertisseurRelationMatiereMEFKORAvantAmberon)).get());
    }
    uint32_t FIdent = 0;
};

TEST_F(NetRelationsMatiereMEFAnciennes, OldRelationsAreCollectedNotRead) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetRelationMatiereMEFKORAvantAmberon>(u"RELATIONMATIEREMEFGEP");
    ASSERT_TRUE(net);
    ASSERT_TRUE(Convertisseur());
    const uint32_t matiere = Matiere(QStringLiteral("ANGLAIS"));
    const uint32_t mef = MEF(QStringLiteral("100"));
    QStringList erreurs;
    EXPECT_TRUE(Lire(net, Ident<TXiMatiere>(matiere), Ident<TXiMEF>(mef), erreurs));
    EXPECT_FALSE(Lire(net, 777, Ident<TXiMEF>(mef), erreurs));
    EXPECT_EQ(erreurs, QStringList{QStringLiteral("Article inexistant TXiMatiere - IDENT = 777")});
    EXPECT_FALSE(Lire(net, Ident<TXiMatiere>(matiere), 0, erreurs));
    EXPECT_EQ(erreurs, QStringList{QStringLiteral("Article inexistant TXiMEF - IDENT = 0")});
    ASSERT_EQ(Convertisseur()->Relations().size(), 1u);
    EXPECT_EQ(Convertisseur()->Relations()[0].NoMatiere, matiere);
    EXPECT_EQ(Convertisseur()->Relations()[0].NoMEF, mef);
    EXPECT_EQ(Convertisseur()->Relations()[0].Modalite, TypeModaliteDElection::Facultative);
    EXPECT_EQ(FBase.Xi<TXiRelationMatiereMEFGEP>().NombreArticles(), 0u);

    // A file of version 20 registers no converter.
    Reinitialiser();
    FNetBase->LibererConvertisseurs();
    Instancier(POV_KORVANE, V({20}));
    EXPECT_FALSE(Convertisseur());
}

TEST_F(NetRelationsMatiereMEFAnciennes, Before12TheMEFGoesThroughTheTranslatorOfMergedMEFs) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    auto* net = Net<TNetRelationMatiereMEFKORAvant12_0_0>(u"RELATIONMATIEREMEFGEP");
    ASSERT_TRUE(net);
    const uint32_t matiere = Matiere(QStringLiteral("ANGLAIS"));
    const uint32_t mef = MEF(QStringLiteral("100"));
    Convertisseurs().AjouterTranslation(QString::fromUtf16(NomTranslateurMEFKorAvant12), 55, Ident<TXiMEF>(mef));
    QStringList erreurs;
    EXPECT_TRUE(Lire(net, Ident<TXiMatiere>(matiere), 55, erreurs));
    // The MEF's own ident without an entry translates to 0.
    EXPECT_FALSE(Lire(net, Ident<TXiMatiere>(matiere), Ident<TXiMEF>(mef), erreurs));
    EXPECT_EQ(erreurs, QStringList{QStringLiteral("Article inexistant TXiMEF - IDENT = 0")});
    ASSERT_EQ(Convertisseur()->Relations().size(), 1u);
    EXPECT_EQ(Convertisseur()->Relations()[0].NoMEF, mef);
}

TEST_F(NetRelationsMatiereMEFAnciennes, CollectedRelationsBecomeMinistryRelationsOnceTheBaseIsRead) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetRelationMatiereMEFKORAvantAmberon>(u"RELATIONMATIEREMEFGEP");
    ASSERT_TRUE(net);
    const uint32_t anglais = Matiere(QStringLiteral("ANGLAIS"));
    const uint32_t histoire = Matiere(QStringLiteral("HISTOIRE"));
    const uint32_t latin = Matiere(QStringLiteral("LATIN"));
    const uint32_t anglaisGEP = MatiereGEP(anglais, QStringLiteral("030201"), FEtablissement);
    const uint32_t histoireGEP = MatiereGEP(histoire, QStringLiteral("040100"), FEtablissement);
    // Latin has a ministry subject of another establishment only.
    TypeEtablissementBase autre;
    FBase.Xi<TXiEtablissementBase>().InitialiserArticle(autre);
    autre.Rang = Et_Secondaire;
    TypeEtablissement etablissement;
    etablissement.Nom = QStringLiteral("Lycée Victor Hugo");
    autre.NumeroEtablissement = FBase.Xi<TXiEtablissement>().Creer(etablissement);
    MatiereGEP(latin, QStringLiteral("020700"), FBase.Xi<TXiEtablissementBase>().Creer(autre));
    const uint32_t sixieme = MEF(QStringLiteral("10010012110"));
    const uint32_t existant = MEF(QStringLiteral("10110001110"));
    TypeMEFGEP g;
    FBase.Xi<TXiMEFGEP>().InitialiserArticle(g);
    g.Code = QStringLiteral("GEP");
    const uint32_t existantGEP = FBase.Xi<TXiMEFGEP>().Creer(g);
    TypeMEF m;
    FBase.Xi<TXiMEF>().LireArticle(existant, m);
    m.NumeroMEFGEP = existantGEP;
    FBase.Xi<TXiMEF>().Modifier(existant, m);

    QStringList erreurs;
    for (auto [matiere, mef] : {std::pair{anglais, sixieme}, std::pair{histoire, sixieme}, std::pair{anglais, existant},
                                std::pair{latin, sixieme}})
        EXPECT_TRUE(Lire(net, Ident<TXiMatiere>(matiere), Ident<TXiMEF>(mef), erreurs));

    IPtr<IErreur> e = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    // The sixth-grade MEF got one ministry MEF, made from its codes and labels.
    FBase.Xi<TXiMEF>().LireArticle(sixieme, m);
    ASSERT_NE(m.NumeroMEFGEP, 0u);
    TypeMEFGEP cree;
    ASSERT_TRUE(FBase.Xi<TXiMEFGEP>().LireArticleSiExiste(m.NumeroMEFGEP, cree));
    EXPECT_EQ(cree.Code, m.Code);
    EXPECT_EQ(cree.Code2, m.Code2);
    EXPECT_EQ(cree.Matricule, m.Matricule);
    EXPECT_EQ(cree.Libelle, m.Libelle);
    EXPECT_EQ(cree.LibelleLong, m.LibelleLong);
    EXPECT_EQ(FBase.Xi<TXiMEFGEP>().NombreArticles(), 2u);

    auto& relations = FBase.Xi<TXiRelationMatiereMEFGEP>();
    ASSERT_EQ(relations.NombreArticles(), 3u);
    std::set<std::pair<uint32_t, uint32_t>> lues;
    for (uint32_t numero : relations.EnumererNumeros()) {
        TypeRelationMatiereMEFGEP r;
        relations.LireArticle(numero, r);
        EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::Facultative);
        lues.insert({r.NumeroMatiereGEP, r.NumeroMEFGEP});
    }
    const std::set<std::pair<uint32_t, uint32_t>> attendues{
        {anglaisGEP, m.NumeroMEFGEP}, {histoireGEP, m.NumeroMEFGEP}, {anglaisGEP, existantGEP}};
    EXPECT_EQ(lues, attendues);
}

} // namespace
} // namespace vsm
