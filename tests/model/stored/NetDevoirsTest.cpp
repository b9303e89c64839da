// The stored forms of the assessments, the competences and the ECTS credits:
// the layout of each file, what older layouts lack (a fresh identifier for
// assessments that had none), the creation dates that older grades files let
// assessments of one service share, and the required references.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Devoir.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Service.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetDevoirs : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetDevoirs() {
        FService = ServiceBrut();
        FAutreService = ServiceBrut();
        EXPECT_NE(FAutreService, 0u);
    }

    // A service added raw: what a service itself requires is not the subject
    // here. Its key (the subject) tells it from the others.
    uint32_t ServiceBrut() {
        TypeService s;
        s.Ident = 5000 + ++FIdentsBruts;
        s.NumeroMatiere = FIdentsBruts;
        return FBase.Xi<TXiService>().AjouterArticle(&s);
    }
    uint32_t ElementBrut() {
        TypeElementPilierDeCompetence e;
        e.Ident = 6000 + ++FIdentsBruts;
        return FBase.Xi<TXiElementPilierDeCompetence>().AjouterArticle(&e);
    }
    uint32_t DevoirBrut(uint32_t AService, TDateTime ADateCreation) {
        TypeDevoir d;
        d.Ident = 7000 + ++FIdentsBruts;
        d.NumeroService = AService;
        d.DateCreation = ADateCreation;
        return FBase.Xi<TXiDevoir>().AjouterArticle(&d);
    }
    QString Classe(const char16_t* ASection) {
        TNetXi* net = Net(ASection);
        return net ? net->ClassName() : QString();
    }

    uint32_t FService = 0, FAutreService = 0, FIdentsBruts = 0;
};

TEST_F(NetDevoirs, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char* Devoir;
        const char* Competence;
        const char* ECTSEleve; // empty: no stored form
    };
    const Cas cas[] = {
        {POV_KORVANE, V({9}), "TNetDevoirKORAvantAmberon", "", ""},
        {POV_KORVANE, V({11}), "TNetDevoirKORAvantAmberon", "TNetCompetenceKORAvant12_0_0", ""},
        {POV_KORVANE, V({19, 5}), "TNetDevoirKORAvantAmberon", "TNetCompetenceAvant21", ""},
        {POV_TEV, V({19}), "", "TNetCompetenceTEVAvant20_0_0", ""},
        {POV_TEV, V({20, 0, 0, 0}), "TNetDevoirAvant21_0_0", "TNetCompetenceAvant21", ""},
        {POV_AMBERON, V({21, 0, 0, 0}), "TNetDevoirAvant23_0_0", "TNetCompetence", "TNetECTSEleve"},
        {POV_KORVANE, V({20, 9}), "TNetDevoirAvant21_0_0", "TNetCompetenceAvant21", ""},
        {POV_SN, V({22, 9}), "TNetDevoirAvant23_0_0", "TNetCompetence", "TNetECTSEleve"},
        {POV_AMBERON, V({23, 0, 0, 0}), "TNetDevoir", "TNetCompetence", "TNetECTSEleve"},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        const std::string quoi = std::to_string(c.Produit) + " " + c.Version.EnChaine().toStdString();
        EXPECT_EQ(Classe(u"DEVOIR"), QString::fromLatin1(c.Devoir)) << quoi;
        EXPECT_EQ(Classe(u"COMPETENCE"), QString::fromLatin1(c.Competence)) << quoi;
        EXPECT_EQ(Classe(u"ECTSELEVE"), QString::fromLatin1(c.ECTSEleve)) << quoi;
    }
}

TEST_F(NetDevoirs, AnAssessmentReadIsExtractedAndNeedsItsService) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetDevoir>(u"DEVOIR");
    ASSERT_NE(net, nullptr);
    TypeDevoir d;
    d.Ident = 12;
    d.IdentifiantGUID = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
    d.NumeroService = FService;
    d.NatureDevoir = QStringLiteral("Interrogation écrite de fin de trimestre");
    d.Moyenne = 1250;
    d.DateOrigine = 45000.5;
    TypeNetDevoir s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentService, Ident<TXiService>(FService));
    EXPECT_EQ(s.IdentifiantGUID, d.IdentifiantGUID);

    TypeDevoir lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroService, FService);
    EXPECT_EQ(lu.NatureDevoir, d.NatureDevoir);
    EXPECT_EQ(lu.Moyenne, 1250);
    EXPECT_EQ(lu.DateOrigine, 45000.5);
    EXPECT_TRUE(lu.EstExtraitListe);
    EXPECT_FALSE(lu.EstExtraitPeriode);

    // A modification leaves the extraction flags alone.
    TypeDevoir modifie;
    modifie.EstExtraitPeriode = true;
    net->ConvertirNetEnType(s, modifie, e, GenreConversionModification);
    EXPECT_FALSE(modifie.EstExtraitListe);
    EXPECT_TRUE(modifie.EstExtraitPeriode);

    // No service, both ways.
    s.IdentService = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroService, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiService - IDENT = 0")});
    d.NumeroService = 999;
    e = nullptr;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentService, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiService - Numero = 999")});
}

TEST_F(NetDevoirs, OlderLayoutsLackTheIdentifierAndTheOriginDate) {
    {
        Instancier(POV_AMBERON, V({22, 0, 0, 0}));
        auto* net = Net<TNetDevoirAvant23_0_0>(u"DEVOIR");
        ASSERT_NE(net, nullptr);
        TypeNetDevoirAvant23_0_0 s;
        s.IdentifiantGUID = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
        s.IdentService = Ident<TXiService>(FService);
        TypeDevoir lu;
        lu.DateOrigine = 44000;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.IdentifiantGUID, s.IdentifiantGUID);
        EXPECT_EQ(lu.DateOrigine, 0.0);
        EXPECT_TRUE(lu.EstExtraitListe);
    }
    {
        Instancier(POV_AMBERON, V({20, 0, 0, 0}));
        auto* net = Net<TNetDevoirAvant21_0_0>(u"DEVOIR");
        ASSERT_NE(net, nullptr);
        TypeNetDevoirAvant21_0_0 s;
        s.Ident = 1;
        s.IdentService = Ident<TXiService>(FService);
        s.NatureDevoir = QStringLiteral("Devoir mai");
        s.Commentaire = QStringLiteral("Sans calculatrice");
        s.Bareme = 40;
        TypeDevoir lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroService, FService);
        EXPECT_EQ(lu.NatureDevoir, QStringLiteral("Devoir mai"));
        EXPECT_EQ(lu.Commentaire, QStringLiteral("Sans calculatrice"));
        EXPECT_EQ(lu.Bareme, 40);
        EXPECT_EQ(lu.DateOrigine, 0.0);
        EXPECT_TRUE(lu.EstExtraitListe);
        EXPECT_FALSE(lu.EstExtraitPeriode);
        // Without an identifier of its own, each one gets a fresh one and the
        // table, whose identifiers are unique, takes them all.
        EXPECT_NE(lu.IdentifiantGUID, TGUID{});
        TypeDevoir autre;
        s.Ident = 2;
        net->ConvertirDepuisStockage(&s, &autre, e, false);
        EXPECT_NE(autre.IdentifiantGUID, lu.IdentifiantGUID);
        EXPECT_NE(FBase.Xi<TXiDevoir>().AjouterArticle(&lu), 0u);
        EXPECT_NE(FBase.Xi<TXiDevoir>().AjouterArticle(&autre), 0u);
    }
}

// Assessments of one service created at the same instant in an older grades
// file get distinct creation dates; another service's may share one.
TEST_F(NetDevoirs, OlderGradesFilesMakeCreationDatesUniqueWithinAService) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetDevoirKORAvantAmberon>(u"DEVOIR");
    ASSERT_NE(net, nullptr);
    const TDateTime date = 40000.25;
    DevoirBrut(FService, date);

    TDateTime deuxieme = 0;
    struct Cas {
        uint32_t Service;
        bool MemeDate;
    };
    uint32_t ident = 100;
    for (const Cas& c : {Cas{FAutreService, true}, Cas{FService, false}, Cas{FService, false}}) {
        TypeNetDevoirKORAvantAmberon s;
        s.Ident = ++ident;
        s.IdentService = Ident<TXiService>(c.Service);
        s.DateCreation = date;
        TypeDevoir lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e) << Messages(e).join(u'|').toStdString();
        EXPECT_EQ(lu.DateCreation == date, c.MemeDate) << c.Service;
        if (c.MemeDate)
            continue;
        // Each one read is added before the next, as the reader does.
        EXPECT_GT(lu.DateCreation, date);
        EXPECT_NE(lu.DateCreation, deuxieme);
        deuxieme = lu.DateCreation;
        FBase.Xi<TXiDevoir>().AjouterArticle(&lu);
    }
    EXPECT_EQ(FBase.Xi<TXiDevoir>().NombreDevoirsDeService(FService), 3);
}

TEST_F(NetDevoirs, OlderCompetencesCameFromTheFramework) {
    const uint32_t element = ElementBrut();
    {
        Instancier(POV_TEV, V({19}));
        auto* net = Net<TNetCompetenceTEVAvant20_0_0>(u"COMPETENCE");
        ASSERT_NE(net, nullptr);
        TypeNetCompetenceTEVAvant20_0_0 s;
        s.IdentElementPilierDeCompetence = Ident<TXiElementPilierDeCompetence>(element);
        s.IdentPalier = 77;
        s.IdCompetence = QStringLiteral("C1.2");
        TypeCompetence lu;
        lu.IdLPC = QStringLiteral("reste");
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroElementPilierDeCompetence, element);
        EXPECT_EQ(lu.IdCompetence, QStringLiteral("C1.2"));
        EXPECT_TRUE(lu.DepuisXML);
        EXPECT_TRUE(lu.IdLPC.isEmpty());
    }
    {
        Instancier(POV_KORVANE, V({11}));
        auto* net = Net<TNetCompetenceKORAvant12_0_0>(u"COMPETENCE");
        ASSERT_NE(net, nullptr);
        TypeNetCompetenceKORAvant12_0_0 s;
        s.IdentElementPilierDeCompetence = Ident<TXiElementPilierDeCompetence>(element);
        s.IDCompetence = QStringLiteral("C2.1");
        s.Optionnel = true;
        TypeCompetence lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.IdCompetence, QStringLiteral("C2.1"));
        EXPECT_TRUE(lu.DepuisXML);
    }
    {
        Instancier(POV_AMBERON, V({20, 0, 0, 0}));
        auto* net = Net<TNetCompetenceAvant21>(u"COMPETENCE");
        ASSERT_NE(net, nullptr);
        TypeNetCompetenceAvant21 s;
        s.IdentElementPilierDeCompetence = 0;
        s.DepuisXML = false;
        TypeCompetence lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(lu.DepuisXML);
        EXPECT_EQ(Messages(e),
                  QStringList{QStringLiteral("Article inexistant TXiElementPilierDeCompetence - IDENT = 0")});
    }
}

TEST_F(NetDevoirs, ECTSCreditsNeedTheirStudentAndTheirPeriod) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetECTSEleve>(u"ECTSELEVE");
    ASSERT_NE(net, nullptr);
    TypeNetECTSEleve s;
    s.IdentEleve = 0;
    s.IdentRelationPeriodeNotationService = 4242;
    s.NbECTS = 6;
    TypeECTSEleve lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroEleve, 0u);
    EXPECT_EQ(lu.NumeroRelationPeriodeNotationService, 0u);
    EXPECT_EQ(lu.NbECTS, 6);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 0"),
                                        QStringLiteral("Article inexistant TXiRelationPeriodeNotationService - IDENT = 4242")}));

    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    lu.NumeroEleve = eleve;
    lu.NumeroRelationPeriodeNotationService = 0;
    e = nullptr;
    net->ConvertirTypeEnNet(lu, s, e, 0, GenreConversionCreation);
    EXPECT_EQ(s.IdentEleve, Ident<TXiEleve>(eleve));
    EXPECT_EQ(Messages(e),
              QStringList{QStringLiteral("Article inexistant TXiRelationPeriodeNotationService - Numero = 0")});
}

} // namespace
} // namespace vsm
