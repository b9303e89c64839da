// The stored forms of the orientation statistics layouts: the layouts of each
// file, the fifteen columns of older files widened once the layout is in the
// table, and the five built-in layouts.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_ModeleOrientation.h"
#include "model/tables/TableAmb_ModeleOrientation.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vsm {
namespace {

using essai::V;

// Columns by their place in the list.
enum : int {
    cNiveau,
    cClasse,
    cNature,
    cOrientation,
    cSpecialite,
    cEleve,
    cSexe,
    cEtablissementOrigine,
    cZone,
    cSecteur,
    cCSP,
    cOptions,
    cCycle,
    cEtablissement,
    cOrigine,
    cReponseCE,
    cCommentaireCE,
    cReponseParent
};

class NetModelesOrientation : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiModeleOrientation& Modeles() { return FBase.Xi<TXiModeleOrientation>(); }

    uint32_t CreerModele(const QString& ALibelle) {
        TypeModeleOrientation m;
        Modeles().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.TabRangCol[cSexe] = 42;
        return Modeles().Creer(m);
    }
    std::vector<int> ColonnesMontrees(uint32_t ANumero) {
        std::vector<int> r;
        for (int c = 0; c < NombreColonnesOrientation; ++c)
            if (Modeles().Contenu(ANumero)->TabVisibleCol[c])
                r.push_back(c);
        return r;
    }
    // An older layout read as a file would: converted, inserted, then widened.
    template <class TNet, class TRec>
    uint32_t Lire(TNet& ANet, const TRec& AStocke, IPtr<IErreur>& AErreur) {
        TypeModeleOrientation m;
        Modeles().InitialiserArticle(m);
        ANet.ConvertirNetEnType(AStocke, m, AErreur, GenreConversionCreation);
        const uint32_t numero = Modeles().Creer(m);
        ANet.Action()->DoExecuter(numero, AErreur);
        return numero;
    }
};

TEST_F(NetModelesOrientation, TheLayoutsOfEachFileAndTheWideningOfTheOlderOnes) {
    enum TDisposition { Aucune, Courante, Amb, Kor };
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        TDisposition Disposition;
    };
    const Cas cas[] = {{POV_KORVANE, {19, 9}, Kor},
                       {POV_KORVANE, {20}, Amb},
                       {POV_TEV, {19}, Aucune},
                       {POV_TEV, {22, 5}, Amb},
                       {POV_AMBERON, {23}, Courante},
                       {POV_AMBERON, {22, 0, 0, 0}, Amb},
                       {POV_KORVANE, {23, 0, 1}, Courante}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "produit " << int(c.Produit) << ", version " << int(c.Version[0]));
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"MODELEORIENTATION");
        EXPECT_EQ(net == nullptr, c.Disposition == Aucune);
        EXPECT_EQ(dynamic_cast<TNetModeleOrientation*>(net) != nullptr, c.Disposition == Courante);
        EXPECT_EQ(dynamic_cast<TNetModeleOrientationAmbAvant23_0_0*>(net) != nullptr, c.Disposition == Amb);
        EXPECT_EQ(dynamic_cast<TNetModeleOrientationKORAvantAmberon*>(net) != nullptr, c.Disposition == Kor);
        if (net) {
            EXPECT_EQ(net->NombreActionsPostLecture(), c.Disposition == Courante ? 0 : 1);
        }
    }
}

TEST_F(NetModelesOrientation, TheFixedOlderLayoutAndTheCurrentOneTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({19}));
    auto* kor = Net<TNetModeleOrientationKORAvantAmberon>(u"MODELEORIENTATION");
    ASSERT_NE(kor, nullptr);
    EXPECT_EQ(essai::TailleEnregistrementNet(*kor, TypeNetModeleOrientationKORAvantAmberon()), 701);
    Instancier(POV_AMBERON, V({23}));
    auto* courante = Net<TNetModeleOrientation>(u"MODELEORIENTATION");
    ASSERT_NE(courante, nullptr);
    TypeNetModeleOrientation s;
    s.Libelle = QStringLiteral("CSP");
    EXPECT_EQ(essai::TailleEnregistrementNet(*courante, s), 4 + 1 + 4 + 3 + 72 + 18 + 720);
}

TEST_F(NetModelesOrientation, OlderGradesFilesKnowTheBuiltInLayoutsByTheirTrimmedLabel) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetModeleOrientationKORAvantAmberon>(u"MODELEORIENTATION");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationModeleOrientation Origine;
    };
    const Cas cas[] = {{u" csp ", OCMO_Pre_CSP},
                       {u"STANDARD", OCMO_Pre_Standard},
                       {u"Secteur", OCMO_Pre_Secteur},
                       {u"Filles", OCMO_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetModeleOrientationKORAvantAmberon s;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeModeleOrientation lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
    }
}

TEST_F(NetModelesOrientation, TheFifteenColumnsOfAnOlderFileAreWidenedOnceTheLayoutIsInTheTable) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetModeleOrientationAmbAvant23_0_0>(u"MODELEORIENTATION");
    ASSERT_NE(net, nullptr);
    TypeNetModeleOrientationAmbAvant23_0_0 s;
    s.Ident = 12;
    s.OrigineCreation = OCMO_Pre_Secteur;
    s.Libelle = QStringLiteral("Secteur");
    for (int c = 0; c < 15; ++c) {
        s.TabRangCol[c] = uint32_t(15 - c);
        s.TabVisibleCol[c] = c % 2 == 0;
        for (int t = 0; t < 10; ++t)
            s.TabLargeurCol[c * 10 + t] = 1000 + c * 10 + t;
    }
    TypeModeleOrientation avant;
    Modeles().InitialiserArticle(avant);
    IPtr<IErreur> e;
    const uint32_t numero = Lire(*net, s, e);
    EXPECT_EQ(e, nullptr);
    const TypeModeleOrientation* m = Modeles().Contenu(numero);
    EXPECT_EQ(m->OrigineCreation, OCMO_Pre_Secteur);
    for (int c = 0; c < 15; ++c) {
        EXPECT_EQ(m->TabRangCol[c], uint32_t(15 - c)) << c;
        EXPECT_EQ(m->TabVisibleCol[c], c % 2 == 0) << c;
        EXPECT_EQ(m->TabLargeurCol[c * 10 + 9], 1000 + c * 10 + 9) << c;
    }
    EXPECT_EQ(m->TabRangCol[cReponseCE], 15u);
    EXPECT_EQ(m->TabRangCol[cCommentaireCE], 16u);
    EXPECT_FALSE(m->TabVisibleCol[cReponseCE]);
    EXPECT_FALSE(m->TabVisibleCol[cCommentaireCE]);
    // The family's answer and the widths of the last three columns stay as inserted.
    EXPECT_EQ(m->TabRangCol[cReponseParent], avant.TabRangCol[cReponseParent]);
    EXPECT_EQ(m->TabVisibleCol[cReponseParent], avant.TabVisibleCol[cReponseParent]);
    for (int i = 150; i < 180; ++i)
        EXPECT_EQ(m->TabLargeurCol[i], avant.TabLargeurCol[i]) << i;

    // A deletion converts nothing and arms nothing.
    TypeModeleOrientation vide;
    Modeles().InitialiserArticle(vide);
    TypeModeleOrientation supprime = vide;
    net->Action()->Init();
    net->ConvertirNetEnType(s, supprime, e, GenreConversionSuppression);
    EXPECT_EQ(supprime.Libelle, vide.Libelle);
    EXPECT_FALSE(net->Action()->Actif());
}

TEST_F(NetModelesOrientation, ADeletionConvertsNothingInTheCurrentLayout) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetModeleOrientation>(u"MODELEORIENTATION");
    ASSERT_NE(net, nullptr);
    TypeModeleOrientation m;
    Modeles().InitialiserArticle(m);
    m.Ident = 3;
    m.Libelle = QStringLiteral("Mon modèle");
    TypeNetModeleOrientation s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, s, e, 0, GenreConversionSuppression);
    EXPECT_EQ(s.Ident, 0u);
    EXPECT_TRUE(s.Libelle.isEmpty());
    net->ConvertirTypeEnNet(m, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.Libelle, m.Libelle);
    EXPECT_EQ(s.TabLargeurCol[179], m.TabLargeurCol[179]);
}

TEST_F(NetModelesOrientation, ANewBaseHoldsTheFiveBuiltInLayouts) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxModeleOrientation>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Modeles().NombreArticles(), 0u);
    gestionnaire->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Modeles().NombreArticles(), 5u);

    struct Attendu {
        TypeOrigineCreationModeleOrientation Origine;
        const char16_t* Libelle;
        std::vector<int> Montrees;
        int PremiereColonne; // of rank 1
    };
    const auto toutesSauf = [](std::initializer_list<int> ACachees) {
        std::vector<int> r;
        for (int c = 0; c < NombreColonnesOrientation; ++c)
            if (std::find(ACachees.begin(), ACachees.end(), c) == ACachees.end())
                r.push_back(c);
        return r;
    };
    const Attendu attendus[] = {
        {OCMO_Pre_Standard, u"Standard", toutesSauf({cReponseCE, cCommentaireCE}), cNiveau},
        {OCMO_Pre_CSP, u"CSP", toutesSauf({cReponseCE, cCommentaireCE, cReponseParent}), cCSP},
        {OCMO_Pre_Secteur, u"Secteur", toutesSauf({cReponseCE, cCommentaireCE, cReponseParent}), cSecteur},
        {OCMO_Pre_EtablissementOrigine,
         u"Etablissement d'origine",
         {cClasse, cOrientation, cSpecialite, cEleve, cEtablissementOrigine, cOptions, cEtablissement},
         cEtablissementOrigine},
        {OCMO_Pre_FillesGarcons,
         u"Filles/Garçons",
         {cClasse, cOrientation, cSpecialite, cEleve, cSexe, cOptions, cEtablissement},
         cSexe}};
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(QString::fromUtf16(a.Libelle).toStdString());
        const uint32_t n = Modeles().GetNumeroParOrigine(a.Origine);
        ASSERT_NE(n, 0u);
        const TypeModeleOrientation* m = Modeles().Contenu(n);
        EXPECT_EQ(m->Libelle, QString::fromUtf16(a.Libelle));
        EXPECT_EQ(ColonnesMontrees(n), a.Montrees);
        EXPECT_EQ(m->TabRangCol[a.PremiereColonne], 1u);
        EXPECT_EQ(m->TabRangCol[cReponseParent], 18u);
        for (int i = 0; i < NombreColonnesOrientation * NombreLargeursParColonneOrientation; ++i)
            EXPECT_EQ(m->TabLargeurCol[i], LargeursColonnesOrientationParDefaut[i]) << i;
    }
    const TypeModeleOrientation* csp = Modeles().Contenu(Modeles().GetNumeroParOrigine(OCMO_Pre_CSP));
    const std::vector<uint32_t> rangsCSP(std::begin(csp->TabRangCol), std::end(csp->TabRangCol));
    EXPECT_EQ(rangsCSP, (std::vector<uint32_t>{5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15, 16, 17, 18}));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Modeles().NombreArticles(), 5u);
}

TEST_F(NetModelesOrientation, TheUsersLayoutsOfTheSameLabels) {
    const uint32_t standard = CreerModele(QStringLiteral("Standard"));
    const uint32_t csp = CreerModele(QStringLiteral("CSP"));
    const uint32_t filles = CreerModele(QStringLiteral("Filles/Garçons"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxModeleOrientation>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Modeles().NombreArticles(), 5u);
    // "Standard" takes its origin, shown columns and widths, and keeps its ranks.
    EXPECT_EQ(Modeles().Contenu(standard)->OrigineCreation, OCMO_Pre_Standard);
    EXPECT_EQ(Modeles().Contenu(standard)->TabRangCol[cSexe], 42u);
    EXPECT_FALSE(Modeles().Contenu(standard)->TabVisibleCol[cReponseCE]);
    // "CSP" takes its origin only.
    EXPECT_EQ(Modeles().Contenu(csp)->OrigineCreation, OCMO_Pre_CSP);
    EXPECT_EQ(Modeles().Contenu(csp)->TabRangCol[cSexe], 42u);
    EXPECT_TRUE(Modeles().Contenu(csp)->TabVisibleCol[cReponseParent]);
    // "Filles/Garçons" is left as it is, and none other is made.
    EXPECT_EQ(Modeles().Contenu(filles)->OrigineCreation, OCMO_Utilisateur);
    EXPECT_EQ(Modeles().GetNumeroParOrigine(OCMO_Pre_FillesGarcons), 0u);
}

} // namespace
} // namespace vsm
