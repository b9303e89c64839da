// The stored forms of the appreciations: the layout a base calls for, the
// references of each record, the evolution mark on 16 bits, and the students
// of older grades files moved to the history tables.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Appreciation.h"
#include "model/tables/TableAmb_Appreciation.h"
#include "model/tables/TableAmb_AppreciationAnnuelle.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetAppreciations : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetAppreciations() {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QStringLiteral("3EME");
        FNiveau = FBase.Xi<TXiNiveau>().Creer(n);
        FClasse = FArticles.Classe(QStringLiteral("3A"), FNiveau);
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FHistoriques = Creer<TConvertisseurEleveHistorique>();
        Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                              IPtr<IInterface>(static_cast<ITranslateurCardinal*>(FHistoriques)));
    }

    uint32_t IdentEleve() { return Ident<TXiEleve>(FEleve); }
    uint32_t IdentClasse() { return Ident<TXiClasse>(FClasse); }
    uint32_t IdentNiveau() { return Ident<TXiNiveau>(FNiveau); }


    TConvertisseurEleveHistorique* FHistoriques = nullptr;
    uint32_t FNiveau = 0, FClasse = 0, FEleve = 0;
};

TEST_F(NetAppreciations, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Appreciation;
        const char* Annuelle;
    };
    const Cas cas[] = {
        {POV_KORVANE, {19, 5}, "TNetAppreciationKORAvantAmberon", "TNetAppreciationAnnuelleKORAvantAmberon"},
        {POV_KORVANE, {20}, "TNetAppreciation", "TNetAppreciationAnnuelle"},
        {POV_AMBERON, {20, 0, 0, 0}, "TNetAppreciation", "TNetAppreciationAnnuelle"},
        {POV_TEV, {19, 9}, "TNetAppreciation", "TNetAppreciationAnnuelle"},
    };
    for (const Cas& c : cas) {
        const TRegleDispositionNet* r = RegleDispositionNet(TInstanciateurAppreciation::Description(), c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : TInstanciateurAppreciation::Description().NomCourante, c.Appreciation);
        r = RegleDispositionNet(TInstanciateurAppreciationAnnuelle::Description(), c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : TInstanciateurAppreciationAnnuelle::Description().NomCourante, c.Annuelle);
    }
    for (const TDescriptionNetTable* d : {&TInstanciateurAppreciation::Description(),
                                          &TInstanciateurAppreciationAnnuelle::Description(),
                                          &TInstanciateurAppreciationGenerique::Description()}) {
        EXPECT_EQ(VersionMinimaleNet(*d, POV_AMBERON), (std::vector<uint8_t>{20, 0, 0, 0}));
        EXPECT_EQ(VersionMinimaleNet(*d, POV_TEV), (std::vector<uint8_t>{20, 0, 0, 0}));
        EXPECT_TRUE(VersionMinimaleNet(*d, POV_KORVANE).empty());
    }
    // A timetable file before 20 has no appreciations.
    Instancier(POV_TEV, V({19, 9}));
    EXPECT_EQ(FNetBase->GetNetTableParNom(QStringLiteral("APPRECIATION")), nullptr);
}

TEST_F(NetAppreciations, ReferencesAndTheEvolutionMarkOfTheCurrentLayout) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetAppreciation>(u"APPRECIATION");
    ASSERT_NE(net, nullptr);

    // A class appreciation, going down: stored as the 16-bit ordinal.
    TypeAppreciation a;
    a.NumeroClasse = FClasse;
    a.Rang = 2;
    a.Intitule = QStringLiteral("Classe sérieuse.");
    a.Evolution = TypeEvolution::Baisse;
    TypeNetAppreciation s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.Evolution, 3u);
    EXPECT_EQ(s.IdentEleve, 0u);
    EXPECT_EQ(s.IdentClasse, IdentClasse());

    // Read back from the low byte; a value no mark has reads as none.
    struct Cas {
        uint16_t Stocke;
        TypeEvolution Lu;
    };
    const Cas cas[] = {{3, TypeEvolution::Baisse}, {0x0101, TypeEvolution::Hausse}, {7, TypeEvolution::Vide}};
    for (const Cas& c : cas) {
        s.Evolution = c.Stocke;
        TypeAppreciation lu;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.Evolution, c.Lu) << c.Stocke;
        EXPECT_EQ(lu.NumeroEleve, 0u);
        EXPECT_EQ(lu.NumeroClasse, FClasse);
        EXPECT_EQ(lu.Intitule, a.Intitule);
    }

    // A class that is gone: no class, an error, the rest read.
    s.IdentClasse = 9999;
    TypeAppreciation lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroClasse, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiClasse - IDENT = 9999")});
    EXPECT_EQ(lu.Rang, 2u);

    // A deletion converts nothing either way.
    TypeAppreciation intact;
    intact.Rang = 5;
    e = nullptr;
    net->ConvertirNetEnType(s, intact, e, GenreConversionSuppression);
    EXPECT_EQ(intact.Rang, 5u);
    EXPECT_FALSE(e);
    TypeNetAppreciation vide;
    net->ConvertirTypeEnNet(a, vide, e, 0, GenreConversionSuppression);
    EXPECT_EQ(vide.IdentClasse, 0u);
    EXPECT_TRUE(vide.Intitule.isEmpty());
}

TEST_F(NetAppreciations, AYearlyAppreciationNeedsALevelBothWays) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetAppreciationAnnuelle>(u"APPRECIATIONANNUELLE");
    ASSERT_NE(net, nullptr);
    TypeAppreciationAnnuelle a;
    a.NumeroEleve = FEleve;
    a.Libelle = QStringLiteral("Très bonne année.");
    TypeNetAppreciationAnnuelle s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiNiveau - Numero = 0")});

    s.IdentNiveau = 0;
    e = nullptr;
    TypeAppreciationAnnuelle lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiNiveau - IDENT = 0")});
    EXPECT_EQ(lu.NumeroEleve, FEleve);
    EXPECT_EQ(lu.Libelle, a.Libelle);
}

// Grades files of version 19: a student moved to history drops the record;
// a student the file names but nobody knows leaves it without student.
TEST_F(NetAppreciations, StudentsOfAnOlderGradesFileMovedToHistory) {
    Instancier(POV_KORVANE, V({19}));
    auto* appreciations = Net<TNetAppreciationKORAvantAmberon>(u"APPRECIATION");
    auto* annuelles = Net<TNetAppreciationAnnuelleKORAvantAmberon>(u"APPRECIATIONANNUELLE");
    ASSERT_NE(appreciations, nullptr);
    ASSERT_NE(annuelles, nullptr);
    FHistoriques->Ajouter(501, 1, true);  // moved to history
    FHistoriques->Ajouter(502, 0, false); // named, unknown

    struct Cas {
        uint32_t IdentEleve;
        bool Abandon;
        uint32_t NumeroEleve;
    };
    const Cas cas[] = {{501, true, 0}, {502, false, 0}, {503, false, 0}, {0, false, 0}, {IdentEleve(), false, FEleve}};
    for (const Cas& c : cas) {
        TypeNetAppreciationKORAvantAmberon s;
        s.IdentEleve = c.IdentEleve;
        s.IdentClasse = IdentClasse();
        s.Evolution = 1;
        TypeAppreciation a;
        IPtr<IErreur> e;
        appreciations->ConvertirDepuisStockage(&s, &a, e, false);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
        if (!c.Abandon) {
            EXPECT_FALSE(e) << c.IdentEleve;
            EXPECT_EQ(a.NumeroEleve, c.NumeroEleve);
            EXPECT_EQ(a.NumeroClasse, FClasse);
            EXPECT_EQ(a.Evolution, TypeEvolution::Hausse);
        }

        TypeNetAppreciationAnnuelleKORAvantAmberon sa;
        sa.IdentEleve = c.IdentEleve;
        sa.IdentNiveau = IdentNiveau();
        TypeAppreciationAnnuelle aa;
        e = nullptr;
        annuelles->ConvertirDepuisStockage(&sa, &aa, e, false);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
        if (!c.Abandon) {
            EXPECT_FALSE(e) << c.IdentEleve;
            EXPECT_EQ(aa.NumeroEleve, c.NumeroEleve);
        }
    }

    // The unknown student is no error, but the record's other faults stay.
    TypeNetAppreciationKORAvantAmberon s;
    s.IdentEleve = 503;
    s.IdentClasse = 8888;
    TypeAppreciation a;
    IPtr<IErreur> e;
    appreciations->ConvertirDepuisStockage(&s, &a, e, false);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiClasse - IDENT = 8888")});
}

} // namespace
} // namespace vsm
