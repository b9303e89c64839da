#include "exchange/gradesfile/ComparateurBasesImportVesmarin.h"

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

// The teacher's base and the school base start with the same content.
class ComparateurImport : public ::testing::Test {
protected:
    void SetUp() override {
        FDevoirProf = FProf.Devoir();
        TypeDevoir d = FProf.LireDevoir(FDevoirProf);
        FDevoirEcole = FEcole.Devoirs().Creer(d);
    }
    std::unique_ptr<TComparateurBasesImportVesmarin> Comparateur() {
        return CreerComparateurBases<TComparateurBasesImportVesmarin>(&FProf.FBase, &FEcole.FBase);
    }
    template <class T>
    TComparateurTableXiImportVesmarin* Table(TComparateurBasesImportVesmarin& AComparateur) {
        return AComparateur.GetComparateurTableXiImportVesmarin(typeid(T));
    }
    uint32_t Rechercher(TComparateurTableXiImportVesmarin* ATable, uint32_t ANumero, IPtr<IErreur>* AErreur = nullptr) {
        uint32_t dest = 0;
        IPtr<IErreur> erreur;
        ATable->RechercheDepuisNumero(ANumero, dest, erreur);
        EXPECT_EQ(dest == 0, erreur != nullptr);
        if (AErreur)
            *AErreur = erreur;
        return dest;
    }

    essai::TBaseServicesNotes FProf;
    essai::TBaseServicesNotes FEcole;
    uint32_t FDevoirProf = 0, FDevoirEcole = 0;
};

TEST_F(ComparateurImport, UnDevoirEtSesReferencesSontRetrouves) {
    auto comparateur = Comparateur();
    EXPECT_EQ(Rechercher(Table<TXiDevoir>(*comparateur), FDevoirProf), FDevoirEcole);
    // The service it refers to was matched on the way, and is cached.
    uint32_t service = 0;
    EXPECT_TRUE(comparateur->TranslateurReferences()->GetReference(typeid(TXiService), FProf.FService, service));
    EXPECT_EQ(service, FEcole.FService);
}

TEST_F(ComparateurImport, LesIndicateursDExtractionNeComptentPas) {
    TypeDevoir d = FProf.LireDevoir(FDevoirProf);
    d.EstExtraitListe = !d.EstExtraitListe;
    d.EstExtraitPeriode = !d.EstExtraitPeriode;
    FProf.Devoirs().Modifier(FDevoirProf, d);
    auto comparateur = Comparateur();
    EXPECT_EQ(Rechercher(Table<TXiDevoir>(*comparateur), FDevoirProf), FDevoirEcole);
}

TEST_F(ComparateurImport, DeuxCandidatsNeDonnentAucuneCorrespondance) {
    // Teachers' constraints have no identity index: they are matched on their fields.
    const uint32_t contraintes = FProf.FBase.Xi<TXiContraintesProfesseur>().Numeros()[0];
    {
        auto comparateur = Comparateur();
        EXPECT_NE(Rechercher(Table<TXiContraintesProfesseur>(*comparateur), contraintes), 0u);
    }
    // A second teacher of the school brings a second, equal, record.
    FEcole.FArticles.Professeur(QStringLiteral("Arnaud"));
    auto comparateur = Comparateur();
    IPtr<IErreur> erreur;
    EXPECT_EQ(Rechercher(Table<TXiContraintesProfesseur>(*comparateur), contraintes, &erreur), 0u);
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(erreur->Message().startsWith(QStringLiteral("Table dest : aucun article correspondant à ")))
        << erreur->Message().toStdString();
}

TEST_F(ComparateurImport, LaDateDeChangementDeMotDePasseNeComptePas) {
    TXiAuthentifiant& src = FProf.FBase.Xi<TXiAuthentifiant>();
    const uint32_t n = src.Numeros()[0];
    TypeAuthentifiant a;
    src.LireArticle(n, a);
    a.DateModifMDP = 46000;
    src.Modifier(n, a);
    auto comparateur = Comparateur();
    EXPECT_NE(Rechercher(Table<TXiAuthentifiant>(*comparateur), n), 0u);
}

TEST_F(ComparateurImport, UnServiceQuiSeDesigneLuiMemeEstRetrouve) {
    auto comparateur = Comparateur();
    // The services are their own parents: the parent is left empty for the match.
    EXPECT_EQ(Rechercher(Table<TXiService>(*comparateur), FProf.FServiceAutreClasse), FEcole.FServiceAutreClasse);
    EXPECT_EQ(Rechercher(Table<TXiService>(*comparateur), FProf.FService), FEcole.FService);
}

TEST_F(ComparateurImport, UneReferenceSansCorrespondanceLeve) {
    const uint32_t nouvelle = FProf.Matiere("Latin", FProf.FMetaMatiere);
    const uint32_t service = FProf.Service(nouvelle, FProf.FClasse, 0);
    auto comparateur = Comparateur();
    TComparateurTableXiImportVesmarin* services = Table<TXiService>(*comparateur);
    EXPECT_EQ(services->TraduireReference(services->XiSrc(), 0, false), 0u);
    try {
        services->TraduireReference(services->XiSrc(), service, false);
        FAIL() << "aucune exception";
    } catch (const ExceptionTranslationNumero& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Aucune correspondance dans la table %1 n'a été trouvée pour le numéro %2")
                      .arg(services->XiSrc()->ToString())
                      .arg(service));
    }
    EXPECT_EQ(Rechercher(Table<TXiService>(*comparateur), service), 0u);
}

} // namespace
} // namespace vsm
