#include "exchange/gradesfile/KorBasesProfesseurs.h"

#include "services/facades/AccesBaseCourante.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::J;

TDateTime A(int AMois, int AJour, int AHeure = 10) { return J(AMois, AJour) + EncodeTime(AHeure, 0, 0, 0); }

class RegistreBasesProf : public ::testing::Test, public essai::TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        FAutreProf = FArticles.Professeur(QStringLiteral("Arnaud"));
    }
    void TearDown() override {
        LibererRecapitulatifBasesProf();
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    TXiBasesProfesseurs& Registre() { return FBase.Xi<TXiBasesProfesseurs>(); }
    TypeBasesProfesseurs Lire(uint32_t ANumero) {
        TypeBasesProfesseurs r;
        Registre().LireArticle(ANumero, r);
        return r;
    }
    uint32_t Generation(uint32_t AProf, uint32_t ANo, TDateTime ADate, TypeVecteurBaseProfesseur AVecteur = VBP_Email) {
        EXPECT_TRUE(EnregistrerGenerationBaseProf(AProf, ANo, AVecteur, ADate, QStringLiteral("admin")));
        return Registre().GestionCourant()->Numero();
    }
    // The rows in the order of AIndex.
    std::vector<TypeRecapitulatifBasesProf> Lignes(TIndexComparaison<TypeRecapitulatifBasesProf>* AIndex) {
        std::vector<TypeRecapitulatifBasesProf> r;
        for (uint32_t rang = 1; rang <= RecapitulatifBasesProf()->NombreArticles(); ++rang) {
            TypeRecapitulatifBasesProf l;
            AIndex->LireArticleDeRang(rang, l);
            r.push_back(l);
        }
        return r;
    }

    uint32_t FBaseAvant = 0;
    uint32_t FAutreProf = 0;
};

TEST_F(RegistreBasesProf, UneGenerationEnregistreLesComptesDuProfesseur) {
    const uint32_t devoir = Devoir();
    Note(devoir, FEleves[0], essai::N(12));
    Note(devoir, FEleves[1], essai::N(15));
    const uint32_t n = Generation(FProf, 3, A(3, 10), VBP_Disquette);
    ASSERT_NE(n, 0u);
    const TypeBasesProfesseurs r = Lire(n);
    EXPECT_EQ(r.NumeroProfesseur, FProf);
    EXPECT_EQ(r.NoGeneration, 3u);
    EXPECT_EQ(r.Vecteur, VBP_Disquette);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NbDevoirs, 1u);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NbNotes, 2u);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, QStringLiteral("admin"));
    EXPECT_EQ(r.InfosRecuperees[ImportBaseProfesseur].Date, 0.0);
}

TEST_F(RegistreBasesProf, UnImportCompleteLaDerniereGenerationDeCeNumero) {
    Generation(FProf, 1, A(3, 3));
    const uint32_t seconde = Generation(FProf, 2, A(3, 5));
    const uint32_t reexportee = Generation(FProf, 2, A(3, 7));
    const TypeComptesBaseProf comptes{4, 30, 2, 1};
    ASSERT_TRUE(EnregistrerImportBaseProf(FProf, 2, A(3, 9), QStringLiteral("secretariat"), comptes));
    EXPECT_EQ(Registre().NombreArticles(), 3u);
    EXPECT_EQ(Lire(seconde).InfosRecuperees[ImportBaseProfesseur].Date, 0.0);
    const TypeNbInfosRecuperees& i = Lire(reexportee).InfosRecuperees[ImportBaseProfesseur];
    EXPECT_EQ(i.Date, A(3, 9));
    EXPECT_EQ(i.NbNotes, 30u);
    EXPECT_EQ(i.NomExecuteur, QStringLiteral("secretariat"));
}

TEST_F(RegistreBasesProf, UnImportSansGenerationConnueCreeUnEnregistrementSansExport) {
    ASSERT_TRUE(EnregistrerImportBaseProf(FProf, 9, A(3, 9), QStringLiteral("x"), {1, 2, 0, 0}));
    ASSERT_EQ(Registre().NombreArticles(), 1u);
    const TypeBasesProfesseurs r = Lire(Registre().Numeros()[0]);
    EXPECT_EQ(r.NoGeneration, 9u);
    EXPECT_EQ(r.Vecteur, VBP_Aucun);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].Date, 0.0);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, QString());
    EXPECT_EQ(r.InfosRecuperees[ImportBaseProfesseur].NbDevoirs, 1u);
}

TEST_F(RegistreBasesProf, DernieresDatesEtNumerosDuProfesseur) {
    EXPECT_EQ(DateDerniereGeneration(FProf), 0.0);
    EXPECT_EQ(NumeroDerniereGeneration(FProf), 0u);
    EXPECT_EQ(DernierImport(FProf), 0u);
    Generation(FProf, 5, A(3, 10));
    Generation(FProf, 4, A(3, 3));
    Generation(FAutreProf, 8, A(3, 20));
    EnregistrerImportBaseProf(FProf, 4, A(3, 6), QString(), {});
    EXPECT_EQ(DateDerniereGeneration(FProf), A(3, 10));
    EXPECT_EQ(NumeroDerniereGeneration(FProf), 5u);
    EXPECT_EQ(DateDernierImport(FProf), A(3, 6));
    EXPECT_EQ(Lire(DernierImport(FProf)).NoGeneration, 4u);
    // A teacher whose files never came back has no latest import.
    EXPECT_EQ(DernierImport(FAutreProf), 0u);
}

TEST_F(RegistreBasesProf, SuppressionEtParcours) {
    const uint32_t a = Generation(FProf, 1, A(3, 3));
    const uint32_t b = Generation(FAutreProf, 1, A(3, 4));
    const uint32_t c = Generation(FProf, 2, A(3, 5));
    EXPECT_TRUE(SupprimerHistoriquesBasesProf({}));

    // The walk may delete the record it is given.
    std::vector<uint32_t> vus;
    ParcourirBasesProfDuProfesseur(
        FProf,
        [](uint32_t ANumero, void* AData) {
            static_cast<std::vector<uint32_t>*>(AData)->push_back(ANumero);
            SupprimerHistoriquesBasesProf({ANumero});
            return false;
        },
        &vus);
    EXPECT_EQ(vus, (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(Registre().Numeros().Length(), 1);
    EXPECT_TRUE(Registre().ExisteArticle(b));

    // A list with a missing record deletes nothing and fails.
    EXPECT_FALSE(SupprimerHistoriquesBasesProf({b, a}));
    EXPECT_TRUE(Registre().ExisteArticle(b));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

class RecapitulatifBasesProfs : public RegistreBasesProf {
protected:
    TXiRecapitulatifBasesProf& Remplir(TypeGenreExtraction AGenre, bool AParDate, uint32_t AConnecte = 0) {
        TSelectionExtractionBaseProf selection(&FBase);
        selection.FGenreExtraction = AGenre;
        selection.FDateMinExtraction = J(3, 10);
        return RemplirRecapitulatifBasesProf(selection, AConnecte, AParDate);
    }
};

TEST_F(RecapitulatifBasesProfs, ModeDerniereMontreLaDerniereGenerationEtLeDernierImport) {
    Generation(FProf, 1, A(3, 3));
    Generation(FProf, 2, A(3, 10));
    EnregistrerImportBaseProf(FProf, 1, A(3, 4), QString(), {});
    TXiRecapitulatifBasesProf& recap = Remplir(EBP_Derniere, false);
    const auto lignes = Lignes(recap.IndexProfesseur());
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].NumeroDisqGeneration, 2u);
    EXPECT_EQ(lignes[0].DateDeGeneration, A(3, 10));
    EXPECT_EQ(lignes[0].DateDImportation, A(3, 4));
    EXPECT_EQ(lignes[0].NumeroDisqImportation, 1u);
    EXPECT_EQ(TexteRecapitulatifBasesProf(recap, recap.IndexProfesseur()->NumeroParRang(1), CRBP_DateImportation,
                                          EBP_Derniere),
              QStringLiteral("04/03/26 à 10:00"));
}

TEST_F(RecapitulatifBasesProfs, ModeSelonDateGardeLesGenerationsApresLaDate) {
    Generation(FProf, 1, A(3, 9));
    Generation(FProf, 2, A(3, 10, 9));
    const auto lignes = Lignes(Remplir(EBP_SelonDate, false).IndexProfesseur());
    ASSERT_EQ(lignes.size(), 2u); // the teacher's header and one row
    EXPECT_EQ(lignes[0].NumeroDisqGeneration, 0u);
    EXPECT_EQ(lignes[0].DateDeGeneration, cDateEnteteProfesseur);
    EXPECT_EQ(lignes[1].NumeroDisqGeneration, 2u);
}

TEST_F(RecapitulatifBasesProfs, ParDateUnEnteteParJour) {
    Generation(FProf, 1, A(3, 10, 9));
    Generation(FAutreProf, 1, A(3, 10, 11));
    Generation(FProf, 2, A(3, 12));
    TXiRecapitulatifBasesProf& recap = Remplir(EBP_Toutes, true);
    const auto lignes = Lignes(recap.IndexDate());
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0].NumeroDisqGeneration, 0u); // 12 March
    EXPECT_EQ(lignes[0].DateDeGeneration, J(3, 12) + EncodeTime(23, 59, 0, 0));
    EXPECT_EQ(lignes[2].NumeroDisqGeneration, 0u); // 10 March
    EXPECT_EQ(lignes[3].DateDeGeneration, A(3, 10, 11));
    EXPECT_EQ(lignes[4].DateDeGeneration, A(3, 10, 9));
    EXPECT_EQ(TexteRecapitulatifBasesProf(recap, recap.IndexDate()->NumeroParRang(3), CRBP_DateGeneration, EBP_Toutes),
              QStringLiteral("10/03/26"));
}

TEST_F(RecapitulatifBasesProfs, UnProfesseurConnecteNeVoitQueSesFichiers) {
    Generation(FProf, 1, A(3, 10));
    Generation(FAutreProf, 1, A(3, 11));
    TXiRecapitulatifBasesProf& recap = Remplir(EBP_Toutes, false, FAutreProf);
    const auto lignes = Lignes(recap.IndexProfesseur());
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(recap.ProfesseurDeRang(lignes[1].RangProfesseur), FAutreProf);
}

TEST_F(RecapitulatifBasesProfs, TextesDUneLigne) {
    const uint32_t n = Generation(FProf, 7, A(3, 10), VBP_Email);
    EnregistrerImportBaseProf(FProf, 7, A(3, 12, 14), QStringLiteral("sec"), {3, 0, 0, 0});
    TXiRecapitulatifBasesProf& recap = Remplir(EBP_Toutes, false);
    const uint32_t ligne = recap.IndexProfesseur()->NumeroParRang(2);
    ASSERT_EQ(recap.Contenu(ligne)->NumeroBasesProfesseur, n);
    const struct {
        TypeColonneRecapitulatifBasesProf Colonne;
        const char* Texte;
    } cas[] = {
        {CRBP_Professeur, "Dupont"},
        {CRBP_DateGeneration, "10/03/26 à 10:00"},
        {CRBP_DateImportation, "12/03/26 à 14:00"},
        {CRBP_Mode, "E_Mail"},
        {CRBP_ExecuteurGeneration, "admin"},
        {CRBP_ExecuteurImportation, "sec"},
        {CRBP_NbDevoirsImportation, "3"},
        {CRBP_NbNotesImportation, ""},
        {CRBP_NumeroGeneration, "7"},
        {CRBP_NumeroImportation, "7"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteRecapitulatifBasesProf(recap, ligne, c.Colonne, EBP_Toutes), QString::fromUtf8(c.Texte))
            << int(c.Colonne);
    // The teacher's header shows nothing.
    EXPECT_EQ(
        TexteRecapitulatifBasesProf(recap, recap.IndexProfesseur()->NumeroParRang(1), CRBP_Professeur, EBP_Toutes),
        QString());
}

TEST_F(RecapitulatifBasesProfs, LaSelectionSuitLesProfesseursDeLaBase) {
    TSelectionExtractionBaseProf selection(&FBase);
    EXPECT_TRUE(selection.ProfEstSelectionne(FProf));
    selection.SetProfesseurs({FProf});
    EXPECT_FALSE(selection.FTousLesProfs);
    EXPECT_FALSE(selection.ProfEstSelectionne(FAutreProf));
    selection.SetProfesseurs({FProf, FAutreProf});
    EXPECT_TRUE(selection.FTousLesProfs);
    // Every teacher selected: a new teacher joins the selection.
    const uint32_t nouveau = FArticles.Professeur(QStringLiteral("Zola"));
    selection.Verifier();
    EXPECT_TRUE(selection.ProfEstSelectionne(nouveau));
    // An emptied selection reads as every teacher.
    selection.SetProfesseurs({});
    EXPECT_EQ(uint32_t(selection.Professeurs().Count()), selection.MaxProfesseurs());
    // The date stays within the school year.
    selection.FDateMinExtraction = J(8, 1) - 365;
    selection.Verifier();
    EXPECT_EQ(selection.FDateMinExtraction, J(9, 1));
}

} // namespace
} // namespace vsm
