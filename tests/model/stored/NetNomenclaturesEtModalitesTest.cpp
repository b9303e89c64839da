// Stored forms of the formations, ministry nomenclatures and modes: the
// layout of each file, the formations of old grades files merged by their
// codes, the modes of old timetable files known by their code, and the
// built-in modes of a new base.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/PaysDistribution.h"
#include "model/stored/NetTableAmb_MEF.h"
#include "model/stored/NetTableAmb_Modalite.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_ModaliteAffectation.h"
#include "model/tables/TableAmb_ModaliteService.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace vsm {
namespace {

using essai::V;

class NetNomenclatures : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiMEF& Formations() { return FBase.Xi<TXiMEF>(); }
    TXiModalite& Modalites() { return FBase.Xi<TXiModalite>(); }
};

TEST_F(NetNomenclatures, EachFileGetsTheLayoutOfItsProductAndVersion) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char16_t* Section;
        const std::type_info* Classe; // null: no stored form
    };
    const Cas cas[] = {
        {POV_TEV, V({19}), u"MEF", &typeid(TNetMEFTEVAvant2000)},
        {POV_KORVANE, V({11}), u"MEF", &typeid(TNetMEFKORAvant12_0_0)},
        {POV_KORVANE, V({19}), u"MEF", &typeid(TNetMEFKORAvant2000)},
        {POV_AMBERON, V({18}), u"MEF", nullptr},
        {POV_KORVANE, V({20, 0, 0, 0}), u"MEF", &typeid(TNetMEF)},
        {POV_KORVANE, V({11}), u"MEFGEP", nullptr},
        {POV_KORVANE, V({12, 0, 0, 0}), u"MEFGEP", &typeid(TNetMEFGEPAmbAvant2000)},
        {POV_TEV, V({3}), u"MEFSTAT4GEP", &typeid(TNetMEFStat4GEPAmbAvant2000)},
        {POV_AMBERON, V({20, 0, 0, 0}), u"MEFSTAT4GEP", &typeid(TNetMEFStat4GEP)},
        {POV_KORVANE, V({19}), u"MODALITE", nullptr},
        {POV_TEV, V({18}), u"MODALITE", &typeid(TNetModaliteTEVAvant20_0_0)},
        {POV_KORVANE, V({20, 1}), u"MODALITE", &typeid(TNetModalite)},
        {POV_KORVANE, V({12, 0, 0, 0}), u"MODALITEGEP", &typeid(TNetModaliteGEPAmbAvant2000)},
        {POV_KORVANE, V({12, 1}), u"MODALITEAFFECTATION", &typeid(TNetModaliteAffectationAmbAvant2000)},
        {POV_AMBERON, V({20, 0, 0, 0}), u"MODALITESERVICE", &typeid(TNetModaliteService)},
        {POV_KORVANE, V({11}), u"MODALITESERVICE", nullptr},
        {POV_TEV, V({15}), u"LV1", nullptr},
        {POV_TEV, V({16, 0, 0, 0}), u"LV1", &typeid(TNetLV1AmbAvant2000)},
        {POV_TEV, V({20, 0, 0, 0}), u"LV1", &typeid(TNetLV1)},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        TNetXi* net = Net(c.Section);
        const std::string quoi = QString::fromUtf16(c.Section).toStdString() + " case " + std::to_string(&c - cas);
        if (!c.Classe) {
            EXPECT_EQ(net, nullptr) << quoi;
        } else {
            EXPECT_TRUE(net && typeid(*net) == *c.Classe) << quoi;
        }
    }
}

TEST_F(NetNomenclatures, TheFixedLayoutsHaveTheirWidthInTheFile) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char16_t* Section;
        int64_t Taille;
    };
    const Cas cas[] = {{POV_TEV, V({19}), u"MEF", 167},
                       {POV_KORVANE, V({11}), u"MEF", 138},
                       {POV_KORVANE, V({19}), u"MEFGEP", 158},
                       {POV_KORVANE, V({18}), u"MEFSTAT4GEP", 15},
                       {POV_TEV, V({17}), u"MODALITE", 46},
                       {POV_KORVANE, V({16}), u"MODALITEGEP", 12},
                       {POV_KORVANE, V({15}), u"MODALITEAFFECTATION", 57},
                       {POV_KORVANE, V({14}), u"MODALITESERVICE", 57},
                       {POV_TEV, V({16, 1}), u"LV1", 30}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        TNetXi* net = Net(c.Section);
        ASSERT_NE(net, nullptr) << QString::fromUtf16(c.Section).toStdString();
        TTamponEnregistrement tampon = net->AllouerTampon();
        TFluxMemoire flux;
        IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
        net->Serialisateur()->ConteneurVersFormateur(tampon.Conteneur(), Supports<IFormatter>(f).get(), false);
        EXPECT_EQ(flux.Size(), c.Taille) << QString::fromUtf16(c.Section).toStdString();
    }
}

// Two formations of an old grades file with the same codes: the second is
// dropped silently and its ident ends on the first.
TEST_F(NetNomenclatures, OldGradesFilesMergeTheFormationsOfTheSameCodes) {
    TypeMEF existante;
    Formations().InitialiserArticle(existante);
    existante.Code = QStringLiteral("100100");
    existante.Code2 = QStringLiteral("110");
    const uint32_t premiere = Formations().Creer(existante);
    ASSERT_NE(premiere, 0u);

    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetMEFKORAvant12_0_0>(u"MEF");
    ASSERT_NE(net, nullptr);
    const QString translateur = QString::fromUtf16(NomTranslateurMEFKorAvant12);
    struct Cas {
        uint32_t Ident;
        const char16_t* Code2;
        bool Abandon;
        uint32_t Traduit;
    };
    const Cas cas[] = {{40, u"110", true, Ident<TXiMEF>(premiere)}, {41, u"111", false, 41}};
    for (const Cas& c : cas) {
        TypeNetMEFKORAvant12_0_0 s;
        s.Ident = c.Ident;
        s.Code = QStringLiteral("100100");
        s.Code2 = QString::fromUtf16(c.Code2);
        s.LibelleLong = QStringLiteral("6EME");
        s.Matricule = QStringLiteral("10010012110");
        TypeMEF m;
        Formations().InitialiserArticle(m);
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &m, e, false);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.Ident;
        EXPECT_EQ(Convertisseurs().Translater(translateur, c.Ident), c.Traduit) << c.Ident;
        if (!c.Abandon) {
            EXPECT_FALSE(e);
            EXPECT_EQ(m.LibelleLong, QStringLiteral("6EME"));
            EXPECT_EQ(m.Matricule, QStringLiteral("10010012110"));
            EXPECT_EQ(m.NumeroNiveau, 0u);
        }
    }

    // The translator is there even when the formations have no stored form.
    TBaseNetEssai autre;
    autre.Convertisseurs();
    autre.Instancier(POV_KORVANE, V({11}));
    EXPECT_TRUE(autre.Convertisseurs().ContainsKey(translateur));
    TBaseNetEssai recent;
    recent.Convertisseurs();
    recent.Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    EXPECT_FALSE(recent.Convertisseurs().ContainsKey(translateur));
}

TEST_F(NetNomenclatures, GradesFilesBefore20DropTheNumberOfStudentsOfTheFormation) {
    auto lire = [](auto* ANet, auto AEnregistrement) {
        AEnregistrement.Code = QStringLiteral("1001");
        AEnregistrement.EffectifParClasse = 30;
        AEnregistrement.EffectifMEF = 25;
        TypeMEF m;
        IPtr<IErreur> e;
        ANet->ConvertirNetEnType(AEnregistrement, m, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(m.EffectifParClasse, 30u);
        EXPECT_EQ(m.Code, QStringLiteral("1001"));
        return m.EffectifMEF;
    };
    Instancier(POV_KORVANE, V({19}));
    auto* ancienne = Net<TNetMEFKORAvant2000>(u"MEF");
    ASSERT_NE(ancienne, nullptr);
    EXPECT_EQ(lire(ancienne, TypeNetMEFKORAvant2000()), 0u);
    Instancier(POV_KORVANE, V({20, 0, 0, 0}));
    auto* courante = Net<TNetMEF>(u"MEF");
    ASSERT_NE(courante, nullptr);
    EXPECT_EQ(lire(courante, TypeNetMEF()), 25u);
}

TEST_F(NetNomenclatures, OldTimetableFilesKnowTheModesByTheirCode) {
    struct Cas {
        TypeInfoBasePaysDistribution Pays;
        const char16_t* Code;
        TypeOrigineCreationModalite Origine;
    };
    const Cas cas[] = {{IBP_FRANCE, u"cg", OCMod_Pre_CG}, {IBP_ITALIE, u"cg", OCMod_Utilisateur},
                       {IBP_ITALIE, u"SS", OCMod_Pre_CG}, {IBP_ALLEMAGNE, u"af", OCMod_Pre_CG},
                       {IBP_FRANCE, u"", OCMod_Vide},     {IBP_FRANCE, u"AP", OCMod_Utilisateur}};
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetModaliteTEVAvant20_0_0>(u"MODALITE");
    ASSERT_NE(net, nullptr);
    for (const Cas& c : cas) {
        TPaysDeDistributionTemporaire pays(c.Pays);
        TypeNetModaliteTEVAvant20_0_0 s;
        s.Code = QString::fromUtf16(c.Code);
        s.Libelle = QStringLiteral("Cours");
        TypeModalite m;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, m, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(m.OrigineCreation, c.Origine) << QString::fromUtf16(c.Code).toStdString() << int(c.Pays);
        EXPECT_EQ(m.Code, QString::fromUtf16(c.Code));
    }
}

TEST_F(NetNomenclatures, ADeletedFirstLanguageIsWrittenEmpty) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetLV1>(u"LV1");
    ASSERT_NE(net, nullptr);
    TypeLV1 l;
    l.Ident = 3;
    l.Libelle = QStringLiteral("ANGLAIS");
    for (auto [genre, ident] :
         {std::pair{GenreConversionModification, 3u}, std::pair{GenreConversionSuppression, 0u}}) {
        TypeNetLV1 s;
        IPtr<IErreur> e;
        net->ConvertirTypeEnNet(l, s, e, 0, genre);
        EXPECT_EQ(s.Ident, ident);
        EXPECT_EQ(s.Libelle.isEmpty(), ident == 0);
    }
}

TEST_F(NetNomenclatures, ANewBaseHasTheBuiltInModesInTheirOrder) {
    // The fixture's base already has the mode "CG"; start without it.
    Modalites().Vider();
    auto& affectations = FBase.Xi<TXiModaliteAffectation>();
    auto& services = FBase.Xi<TXiModaliteService>();
    TypeModaliteService tp;
    services.InitialiserArticle(tp);
    tp.Libelle = QStringLiteral("TMPS PART");
    const uint32_t partage = services.Creer(tp);

    IPtr<IGestionnaireArticlesInitiaux> modes(Creer<TGestionnaireArticlesInitiauxModalite>(&FBase));
    IPtr<IGestionnaireArticlesInitiaux> modesAffectation(
        Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(&FBase));
    IPtr<IGestionnaireArticlesInitiaux> modesService(Creer<TGestionnaireArticlesInitiauxModaliteService>(&FBase));

    // Nothing may be created: only the user's "TMPS PART" gets its origin.
    for (auto* g : {modes.get(), modesAffectation.get(), modesService.get()}) {
        g->Initialiser(true);
        g->DeclarerArticlesParDefaut(true);
    }
    EXPECT_EQ(Modalites().NombreArticles(), 0u);
    EXPECT_EQ(Modalites().NumeroModaliteVide(), 0u);
    EXPECT_EQ(affectations.NombreArticles(), 0u);
    EXPECT_EQ(services.NombreArticles(), 1u);
    EXPECT_EQ(services.Contenu(partage)->OrigineCreation, OCMS_Pre_TempsPartage);

    for (int fois = 0; fois < 2; ++fois)
        for (auto* g : {modes.get(), modesAffectation.get(), modesService.get()}) {
            g->Initialiser(false);
            g->DeclarerArticlesParDefaut(false);
        }
    ASSERT_EQ(Modalites().NombreArticles(), 2u);
    const TypeModalite* vide = Modalites().Contenu(Modalites().NumeroModaliteVide());
    const TypeModalite* cg = Modalites().Contenu(Modalites().NumeroModaliteCoursGeneral());
    ASSERT_TRUE(vide && cg);
    EXPECT_EQ(vide->OrigineCreation, OCMod_Vide);
    EXPECT_TRUE(vide->Code.isEmpty());
    EXPECT_EQ(cg->OrigineCreation, OCMod_Pre_CG);
    EXPECT_EQ(cg->Code, QStringLiteral("CG"));
    EXPECT_TRUE(cg->Libelle.isEmpty());

    // Made in their order: the idents follow it.
    auto ordre = [](auto& ATable, std::initializer_list<const char16_t*> ALibelles) {
        uint32_t precedent = 0;
        for (const char16_t* libelle : ALibelles) {
            const uint32_t numero = ATable.GetNumeroParLibelle(QString::fromUtf16(libelle));
            ASSERT_NE(numero, 0u) << QString::fromUtf16(libelle).toStdString();
            EXPECT_GT(ATable.IdentDeNumero(numero), precedent);
            precedent = ATable.IdentDeNumero(numero);
        }
    };
    ASSERT_EQ(affectations.NombreArticles(), 2u);
    ordre(affectations, {u"POSTE DEF", u"REMPLACEME"});
    EXPECT_EQ(affectations.Contenu(affectations.GetNumeroParLibelle(QStringLiteral("REMPLACEME")))->OrigineCreation,
              OCMA_Pre_Remplacement);
    ASSERT_EQ(services.NombreArticles(), 3u);
    ordre(services, {u"MI-TMPS", u"TMPS PLEIN"});
    EXPECT_EQ(services.Contenu(services.GetNumeroParLibelle(QStringLiteral("MI-TMPS")))->OrigineCreation,
              OCMS_Pre_MiTemps);
}

} // namespace
} // namespace vsm
