// The stored forms of the classes and their constraints over a real school
// base: the layout a base's product kind and version call for, a table a file
// lacks, the translation of references with its error texts, the older
// layouts, and a table written then read back through its stored form.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Classe.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ClasseHistorique.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetClasses : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetClasses() {
        // What a base holds before its first class: the principal letterhead
        // and establishment, the standard transcript template.
        auto& entetes = FBase.Xi<TXiEnteteCP>();
        TypeEnteteCP entete;
        entetes.InitialiserArticle(entete);
        entete.Libelle = QStringLiteral("Principal");
        entete.OrigineCreation = OCE_Pre_Principal;
        entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));
        TypeEtablissement etablissement;
        etablissement.Nom = QStringLiteral("Collège Jean Moulin");
        const uint32_t e = FBase.Xi<TXiEtablissement>().Creer(etablissement);
        auto& etablissementsBase = FBase.Xi<TXiEtablissementBase>();
        TypeEtablissementBase eb;
        etablissementsBase.InitialiserArticle(eb);
        eb.Rang = Et_Principal;
        eb.NumeroEtablissement = e;
        FEtablissementBase = etablissementsBase.Creer(eb);
        auto& maquettes = FBase.Xi<TXiMaquetteReleve>();
        TypeMaquetteReleve m;
        maquettes.InitialiserArticle(m);
        m.Libelle = QStringLiteral("Standard");
        m.OrigineCreation = OCMR_Pre_Standard;
        FMaquette = maquettes.Creer(m);
        maquettes.SetNumeroMaquetteStandard(FMaquette);

    }

    // The stored forms of every declared table, for that product kind and version.

    TXiClasse& Classes() { return FBase.Xi<TXiClasse>(); }
    uint32_t Niveau(const QString& ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = ALibelle;
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t Contraintes() {
        TypeContraintesClasse c;
        FBase.Xi<TXiContraintesClasse>().InitialiserArticle(c);
        c.MaxHeuresParJour = 7;
        return FBase.Xi<TXiContraintesClasse>().Creer(c);
    }
    uint32_t Classe(const QString& ANom, uint32_t ANiveau) {
        TypeClasse c;
        Classes().InitialiserArticle(c);
        c.Nom = ANom;
        c.NumeroNiveau = ANiveau;
        c.NumeroContraintes = Contraintes();
        return Classes().Creer(c);
    }

    uint32_t FEtablissementBase = 0;
    uint32_t FMaquette = 0;
};

// --- Layout choice

TEST_F(NetClasses, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Attendu;
    };
    const Cas cas[] = {
        {POV_KORVANE, {11, 9}, "TNetClasseKORAvant12_0_0"},
        {POV_KORVANE, {12}, "TNetClasseKORAvantAmberon"},
        {POV_KORVANE, {19, 5}, "TNetClasseKORAvantAmberon"},
        {POV_KORVANE, {20}, "TNetClasse"},
        {POV_KORVANE, {20, 0}, "TNetClasse"},
        {POV_TEV, {19, 9, 9, 9}, "TNetClasseTEVAvantAmberon"},
        {POV_TEV, {20, 0, 0, 0}, "TNetClasse"},
        {POV_AMBERON, {11}, "TNetClasse"},
        {POV_SN, {5}, "TNetClasse"},
    };
    const TDescriptionNetTable& d = TInstanciateurClasse::Description();
    for (const Cas& c : cas) {
        const TRegleDispositionNet* r = RegleDispositionNet(d, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : d.NomCourante, c.Attendu) << int(c.Produit) << " " << V(c.Version).EnChaine(".", 0).toStdString();
    }
    EXPECT_EQ(VersionMinimaleNet(d, POV_AMBERON), (std::vector<uint8_t>{20, 0, 0, 0}));
    EXPECT_TRUE(VersionMinimaleNet(d, POV_KORVANE).empty());
}

TEST_F(NetClasses, ABaseIsSetUpInTheLayoutsOfItsVersionThenInTheCurrentOnes) {
    Instancier(POV_KORVANE, V({19, 5}));
    EXPECT_NE(dynamic_cast<TNetClasseKORAvantAmberon*>(Net(u"CLASSE")), nullptr);
    Instancier(POV_KORVANE, V({20, 0}));
    EXPECT_NE(dynamic_cast<TNetClasse*>(Net(u"CLASSE")), nullptr);
    ASSERT_NE(Net(u"CONTRAINTESCLASSE"), nullptr);
}

TEST_F(NetClasses, ATableAFileLacksIsEmptyThenGetsItsDefaultRows) {
    Instancier(POV_AMBERON, V({19}));
    EXPECT_EQ(Net(u"CLASSE"), nullptr);
    EXPECT_EQ(Classes().NumeroClasseVide(), 0u);
    // Its articles still get idents, kept in memory only.
    EXPECT_TRUE(Classes().GetPersistance()->NomTable().endsWith(QStringLiteral("_tmp")));

    FBase.CreerArticlesInitiaux(Classes().ClasseTable(), false);
    const uint32_t vide = Classes().NumeroClasseVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(Classes().GetNumeroClasseVideDOrigine(), vide);
    EXPECT_NE(Classes().IdentDeNumero(vide), 0u);
}

TEST_F(NetClasses, TheEmptyClassRenamedByTheUserIsFoundByItsOrigin) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    FBase.CreerArticlesInitiaux(Classes().ClasseTable(), false);
    const uint32_t vide = Classes().NumeroClasseVide();
    ASSERT_NE(vide, 0u);
    TypeClasse c;
    Classes().LireArticle(vide, c);
    c.Nom = QStringLiteral("(aucune)");
    Classes().SetNumeroClasseVide(0);
    Classes().Modifier(vide, c);
    const uint32_t avant = Classes().NombreArticles();

    FBase.CreerArticlesInitiaux(Classes().ClasseTable(), false);
    EXPECT_EQ(Classes().NumeroClasseVide(), vide);
    EXPECT_EQ(Classes().NombreArticles(), avant);
    Classes().LireArticle(vide, c);
    EXPECT_EQ(c.Nom, QStringLiteral("(aucune)"));
}

// --- References

TEST(ConversionReferences, TranslatesAndReportsAsTheFileFormatSays) {
    essai::TBaseAmbEssai b;
    auto& niveaux = b.FBase.Xi<TXiNiveau>();
    TypeNiveau n;
    niveaux.InitialiserArticle(n);
    n.Libelle = QStringLiteral("6EME");
    const uint32_t numero = niveaux.Creer(n);
    const uint32_t ident = niveaux.IdentDeNumero(numero);
    TXiClientServeur_* classes = &b.FBase.Xi<TXiClasse>();

    IPtr<IErreur> e;
    EXPECT_EQ(ConvertirIdentEnNumero(&niveaux, ident, true, 0, false, e, classes), numero);
    EXPECT_EQ(ConvertirNumeroEnIdent(&niveaux, numero, true, 0, false, e, classes), ident);
    // Not required and 0: no reference, nothing said.
    EXPECT_EQ(ConvertirIdentEnNumero(&niveaux, 0, false, 0, false, e, classes), 0u);
    EXPECT_FALSE(e);
    // A default asked for replaces the error.
    EXPECT_EQ(ConvertirIdentEnNumero(&niveaux, 999, false, 5, true, e, classes), 5u);
    EXPECT_FALSE(e);

    struct Cas {
        bool Lecture;
        uint32_t Valeur;
        bool Obligatoire;
        TXiClientServeur_* Convertie;
        QString Titre;
        QString Detail;
    };
    const Cas cas[] = {
        {true, 0, true, classes, QStringLiteral("Erreur conversion déserialisation TXiClasse"), QStringLiteral("Article inexistant TXiNiveau - IDENT = 0")},
        {true, 999, false, classes, QStringLiteral("Erreur conversion déserialisation TXiClasse"), QStringLiteral("Article inexistant TXiNiveau - IDENT = 999")},
        {false, 0, true, classes, QStringLiteral("Erreur conversion sérialisation TXiClasse"), QStringLiteral("Article inexistant TXiNiveau - Numero = 0")},
        {false, 77, false, classes, QStringLiteral("Erreur conversion sérialisation TXiClasse"), QStringLiteral("Article inexistant TXiNiveau - Numero = 77")},
        {true, 0, true, nullptr, QStringLiteral("Table obsolète et supprimée"), QStringLiteral("Article inexistant TXiNiveau - IDENT = 0")},
    };
    for (const Cas& c : cas) {
        IPtr<IErreur> erreur;
        const uint32_t r = c.Lecture ? ConvertirIdentEnNumero(&niveaux, c.Valeur, c.Obligatoire, 0, false, erreur, c.Convertie)
                                     : ConvertirNumeroEnIdent(&niveaux, c.Valeur, c.Obligatoire, 0, false, erreur, c.Convertie);
        EXPECT_EQ(r, 0u);
        ASSERT_TRUE(erreur) << c.Detail.toStdString();
        EXPECT_EQ(erreur->Message(), c.Titre);
        ASSERT_EQ(erreur->NombreResultats(), 1);
        EXPECT_EQ(erreur->Resultats()[0]->Message(), c.Detail);
    }
}

TEST_F(NetClasses, FailingReferencesOfOneRecordGatherUnderOneTopError) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = dynamic_cast<TNetClasse*>(Net(u"CLASSE"));
    ASSERT_NE(net, nullptr);
    TypeNetClasse stocke;
    stocke.Ident = 40;
    stocke.Nom = QStringLiteral("5A");
    stocke.IdentNiveau = 0;           // required once the class exists
    stocke.IdentEtablissementBase = FBase.Xi<TXiEtablissementBase>().IdentDeNumero(FEtablissementBase);
    stocke.IdentContraintes = 0;      // always required
    stocke.IdentMaquetteReleve = FBase.Xi<TXiMaquetteReleve>().IdentDeNumero(FMaquette);
    stocke.IdentProfPrincipal = 0;    // optional
    TypeClasse c;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(stocke, c, e, GenreConversionModification);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Erreur conversion déserialisation TXiClasse"));
    ASSERT_EQ(e->NombreResultats(), 2);
    EXPECT_EQ(e->Resultats()[0]->Message(), QStringLiteral("Article inexistant TXiNiveau - IDENT = 0"));
    EXPECT_EQ(e->Resultats()[1]->Message(), QStringLiteral("Article inexistant TXiContraintesClasse - IDENT = 0"));
    // The record is still converted, its failing references at 0.
    EXPECT_EQ(c.Nom, QStringLiteral("5A"));
    EXPECT_EQ(c.NumeroEtablissementBase, FEtablissementBase);
    EXPECT_EQ(c.NumeroContraintes, 0u);
    EXPECT_TRUE(c.Visible);

    // Read from a file (creation), the level may be missing.
    e = nullptr;
    stocke.IdentContraintes = FBase.Xi<TXiContraintesClasse>().IdentDeNumero(Contraintes());
    net->ConvertirNetEnType(stocke, c, e, GenreConversionCreation);
    EXPECT_FALSE(e);
}

TEST_F(NetClasses, TheEmptyClassIsWrittenWithoutLevelButNoOtherClassIs) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    FBase.CreerArticlesInitiaux(Classes().ClasseTable(), false);
    const uint32_t vide = Classes().NumeroClasseVide();
    ASSERT_NE(vide, 0u);
    TypeClasse c;
    Classes().LireArticle(vide, c);
    c.NumeroContraintes = Contraintes();
    auto* net = dynamic_cast<TNetClasse*>(Net(u"CLASSE"));
    ASSERT_NE(net, nullptr);
    TypeNetClasse stocke;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(c, stocke, e, 0, GenreConversionModification);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");

    const uint32_t autre = Classe(QStringLiteral("4B"), 0);
    Classes().LireArticle(autre, c);
    net->ConvertirTypeEnNet(c, stocke, e, 0, GenreConversionModification);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Resultats()[0]->Message(), QStringLiteral("Article inexistant TXiNiveau - Numero = 0"));
}

// --- Older layouts

TEST_F(NetClasses, AGradesClassOfVersion15GetsItsOwnConstraintsAndIsExtracted) {
    Instancier(POV_KORVANE, V({15, 0}));
    auto* net = dynamic_cast<TNetClasseKORAvantAmberon*>(Net(u"CLASSE"));
    ASSERT_NE(net, nullptr);
    const uint32_t niveau = Niveau(QStringLiteral("5EME"));
    TypeNetClasseKORAvantAmberon stocke;
    stocke.Ident = 12;
    stocke.Nom = QStringLiteral("5B");
    stocke.IdentNiveau = FBase.Xi<TXiNiveau>().IdentDeNumero(niveau);
    stocke.PublierBrevet = true;
    stocke.DatePublierBrevet = 45000;
    TypeClasse c;
    IPtr<IErreur> e;
    const uint32_t contraintesAvant = FBase.Xi<TXiContraintesClasse>().NombreArticles();
    net->ConvertirDepuisStockage(&stocke, &c, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(c.Nom, QStringLiteral("5B"));
    EXPECT_EQ(c.NumeroNiveau, niveau);
    EXPECT_TRUE(c.Visible);
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_EQ(c.DatePublierBrevet, 45000.0);
    EXPECT_NE(c.NumeroContraintes, 0u);
    EXPECT_EQ(FBase.Xi<TXiContraintesClasse>().NombreArticles(), contraintesAvant + 1);
    // An older layout is only ever read.
    TypeNetClasseKORAvantAmberon sortie;
    EXPECT_THROW(net->ConvertirVersStockage(&c, &sortie, e, nullptr, false), EAbstractError);
}

TEST_F(NetClasses, AGradesClassOfAnEarlierYearBecomesAHistoricalClass) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = dynamic_cast<TNetClasseKORAvant12_0_0*>(Net(u"CLASSE"));
    ASSERT_NE(net, nullptr);
    const uint32_t niveau = Niveau(QStringLiteral("4EME"));
    TypeNetClasseKORAvant12_0_0 stocke;
    stocke.Ident = 3;
    stocke.Nom = QStringLiteral("4C 2009");
    stocke.IdentNiveau = FBase.Xi<TXiNiveau>().IdentDeNumero(niveau);
    stocke.Historique = true;
    TypeClasse c;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&stocke, &c, e, false);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    auto& historiques = FBase.Xi<TXiClasseHistorique>();
    const uint32_t h = historiques.ChercherClasseHistorique(QStringLiteral("4C 2009"));
    ASSERT_NE(h, 0u);
    TypeClasseHistorique ch;
    historiques.LireArticle(h, ch);
    EXPECT_EQ(ch.NumeroNiveau, niveau);

    // The level without a label stood for none.
    stocke.Historique = false;
    stocke.Nom = QStringLiteral("4D");
    stocke.IdentNiveau = FBase.Xi<TXiNiveau>().IdentDeNumero(Niveau(QString()));
    e = nullptr;
    net->ConvertirDepuisStockage(&stocke, &c, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(c.NumeroNiveau, 0u);
    EXPECT_TRUE(c.PublierCompetence);
}

TEST_F(NetClasses, AnOlderGradesFileLeavesCouncilDatesAndHistoricalClassesToConverters) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_KORVANE, V({11}));
    TDictionnaireConvertisseurs* convertisseurs = FNetBase->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    auto* dates = ConvertisseurNomme<TConvertisseurClasseKORDateConseils>(
        convertisseurs, QString::fromUtf16(NomConvertisseurClasseDateConseils));
    auto* separation = ConvertisseurNomme<TConvertisseurClasseHistorique>(
        convertisseurs, QString::fromUtf16(NomConvertisseurClasseHistorique));
    ASSERT_NE(dates, nullptr);
    ASSERT_NE(separation, nullptr);
    auto* net = dynamic_cast<TNetClasseKORAvant12_0_0*>(Net(u"CLASSE"));
    ASSERT_NE(net, nullptr);

    // A class of the year, graded by term, whose second term's council was on 45100.
    const uint32_t niveau = Niveau(QStringLiteral("6EME"));
    const uint32_t classe = Classe(QStringLiteral("6A"), niveau);
    const uint32_t ident = Classes().IdentDeNumero(classe);
    TypeNetClasseKORAvant12_0_0 stocke;
    stocke.Ident = ident;
    stocke.Nom = QStringLiteral("6A");
    stocke.GenreNotation = TypeGenreNotation::Trimestrielle;
    stocke.IdentNiveau = FBase.Xi<TXiNiveau>().IdentDeNumero(niveau);
    stocke.DatesConseil[0] = 45300;
    stocke.DatesConseil[1] = 45000;
    stocke.DatesConseil[2] = 45100;
    TypeClasse c;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&stocke, &c, e, false);
    EXPECT_FALSE(e);
    bool historique = true;
    EXPECT_EQ(separation->Traduire(ident, historique), ident);
    EXPECT_FALSE(historique);
    EXPECT_EQ(separation->NumeroNiveau(ident), niveau);

    // A class of an earlier year goes to the historical classes.
    stocke.Ident = 900;
    stocke.Nom = QStringLiteral("6A 2008");
    stocke.Historique = true;
    net->ConvertirDepuisStockage(&stocke, &c, e, false);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    const uint32_t ancienne = FBase.Xi<TXiClasseHistorique>().ChercherClasseHistorique(QStringLiteral("6A 2008"));
    EXPECT_EQ(separation->Traduire(900, historique), FBase.Xi<TXiClasseHistorique>().IdentDeNumero(ancienne));
    EXPECT_TRUE(historique);

    // Once the base is read, the second term's relation gets its council date.
    auto& periodes = FBase.Xi<TXiPeriodeNotation>();
    TypePeriodeNotation p;
    periodes.InitialiserArticle(p);
    p.Libelle = QStringLiteral("Trimestre 2");
    const uint32_t t2 = periodes.Creer(p);
    periodes.SetNumeroPeriodeOfficielle(t2, pnTrimestre2);
    TypeBulletin b;
    FBase.Xi<TXiBulletin>().InitialiserArticle(b);
    b.Nom = QStringLiteral("Standard");
    auto& relations = FBase.Xi<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse r;
    relations.InitialiserArticle(r);
    r.NumeroClasse = classe;
    r.NumeroPeriodeNotation = t2;
    r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
    relations.Creer(r);
    EXPECT_FALSE(convertisseurs->TraiterPostLecture());
    EXPECT_EQ(relations.GetDateConseilSaisie(classe, t2), 45100.0);
}

TEST_F(NetClasses, APlatformBaseGetsNoConverterOfGradesFiles) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({19}));
    EXPECT_FALSE(FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurClasseDateConseils)));
    EXPECT_FALSE(FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurClasseHistorique)));
}

// --- Round trip

TEST_F(NetClasses, ATableWrittenThenReadBackThroughItsStoredForm) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    const uint32_t niveau = Niveau(QStringLiteral("3EME"));
    const uint32_t numero = Classe(QStringLiteral("3A"), niveau);
    TypeClasse avant;
    Classes().LireArticle(numero, avant);
    avant.Infos = QStringLiteral("Section européenne");
    avant.DatesSaisieOrientations[DSO_Avis] = 45123.5;
    avant.PublierSaisieOrientations[PSO_Decision] = true;
    avant.SuffixePourGroupe = QStringLiteral("-g");
    Classes().Modifier(numero, avant);

    TNetXi* net = Net(u"CLASSE");
    ASSERT_NE(net, nullptr);
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);

    Classes().Vider();
    ASSERT_EQ(Classes().NombreArticles(), 0u);
    flux.SetPosition(0);
    net->Deserialiser(formatter.get(), &TFSComplet);

    const uint32_t relu = Classes().NumeroDIdent(avant.Ident);
    ASSERT_NE(relu, 0u);
    TypeClasse apres;
    Classes().LireArticle(relu, apres);
    EXPECT_EQ(apres.Nom, avant.Nom);
    EXPECT_EQ(apres.Infos, avant.Infos);
    EXPECT_EQ(apres.NumeroNiveau, niveau);
    EXPECT_EQ(apres.NumeroContraintes, avant.NumeroContraintes);
    EXPECT_EQ(apres.NumeroEtablissementBase, FEtablissementBase);
    EXPECT_EQ(apres.NumeroMaquetteReleve, FMaquette);
    EXPECT_EQ(apres.DatesSaisieOrientations[DSO_Avis], 45123.5);
    EXPECT_TRUE(apres.PublierSaisieOrientations[PSO_Decision]);
    EXPECT_EQ(apres.SuffixePourGroupe, avant.SuffixePourGroupe);
    EXPECT_EQ(apres.Couleur, avant.Couleur);
    EXPECT_TRUE(apres.Visible);
}

} // namespace
} // namespace vsm
