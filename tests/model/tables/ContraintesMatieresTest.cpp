// Constraints between two subjects of a class: which kinds replace which, the
// ordered kinds and the captions, the defaults, the references with their
// forbidden built-in articles, the key's uniqueness and the lookups, the
// mirror lookup included.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ContrainteMatiereClasse.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using I = TypeIncompatibiliteMatiereClasse;

// --- Kinds

TEST(IncompatibiliteMatiereClasse, QuellesContraintesSeRemplacent) {
    // Row: the new kind; column: the existing kind, both in ordinal order.
    const char* const attendu[] = {
        "FTTTTFFFT", // MemeDemiJournee
        "TFTTTTFFT", // MemeJournee
        "TTFTTTFTT", // DeuxJours
        "TTTFFFFFT", // SuccessionInterdite
        "TTTFFFFFT", // MaxHDemiJournee
        "FTTFFFFFT", // MaxHJournee
        "FFFFFFFTF", // OrdreHebdo
        "FFTFFFTFF", // SuccessionImposee
        "FFFFFFFFF", // Rien
    };
    for (int a = 0; a < cNbIncompatibilitesMatiereClasse; ++a)
        for (int b = 0; b < cNbIncompatibilitesMatiereClasse; ++b)
            EXPECT_EQ(IncompatibilitesExclusives(I(a), I(b)), attendu[a][b] == 'T') << a << ", " << b;
    // A kind read from a damaged record replaces nothing and is replaced by nothing.
    EXPECT_FALSE(IncompatibilitesExclusives(I(9), I::MemeJournee));
    EXPECT_FALSE(IncompatibilitesExclusives(I::MemeJournee, I(200)));
}

TEST(IncompatibiliteMatiereClasse, GenresOrdonnesEtMaximaEtLibelles) {
    for (int k = 0; k < cNbIncompatibilitesMatiereClasse; ++k) {
        const I kind = I(k);
        EXPECT_EQ(IncompatibilitesOrdonnees.Contient(kind),
                  kind == I::SuccessionInterdite || kind == I::OrdreHebdo || kind == I::SuccessionImposee)
            << k;
        EXPECT_EQ(IncompatibilitesAvecMaxHeures.Contient(kind), kind == I::MaxHDemiJournee || kind == I::MaxHJournee)
            << k;
    }
    EXPECT_FALSE(IncompatibilitesOrdonnees.Contient(I(12)));

    const std::tuple<TypeGenreSuccessionImposee, const char16_t*, const char16_t*> libelles[] = {
        {gsiAucune, u"", u"Aucun"},
        {gsiDemiJournee, u"1/2 jou.", u"demi-journée successive"},
        {gsiJplus1, u"1 jou.", u"journée successive"},
        {TypeGenreSuccessionImposee(3), u"", u""}};
    for (const auto& [genre, court, long_] : libelles) {
        EXPECT_EQ(LibelleCourtGenreSuccessionImposee(genre), QString::fromUtf16(court)) << int(genre);
        EXPECT_EQ(LibelleLongGenreSuccessionImposee(genre), QString::fromUtf16(long_)) << int(genre);
    }
}

// --- Table

class ContraintesMatieres : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    ContraintesMatieres() {
        FClasseVide = FArticles.Classe(QString());
        FBase.Xi<TXiClasse>().SetNumeroClasseVide(FClasseVide);
        Table().DeclarerValeursInterdites();
        F3A = FArticles.Classe(QStringLiteral("3A"));
        F3B = FArticles.Classe(QStringLiteral("3B"));
        FMaths = Matiere(QStringLiteral("MATHS"));
        FPhysique = Matiere(QStringLiteral("PHYS"));
        FFrancais = Matiere(QStringLiteral("FRANC"));
    }
    TXiContrainteMatiereClasse& Table() { return FBase.Xi<TXiContrainteMatiereClasse>(); }
    uint32_t Matiere(const QString& ACode) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Matieres().Creer(m);
    }
    TypeContrainteMatiereClasse Nouvelle(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AKind) {
        TypeContrainteMatiereClasse c;
        Table().InitialiserArticle(c);
        c.NumeroClasse = AClasse;
        c.NumeroMatiere1 = AMatiere1;
        c.NumeroMatiere2 = AMatiere2;
        c.Incompatibilite = AKind;
        return c;
    }
    uint32_t Contrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AKind) {
        return Table().Creer(Nouvelle(AClasse, AMatiere1, AMatiere2, AKind));
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FClasseVide = 0, F3A = 0, F3B = 0, FMaths = 0, FPhysique = 0, FFrancais = 0;
};

TEST_F(ContraintesMatieres, NouvelleContrainte) {
    TypeContrainteMatiereClasse c;
    c.MaxHeures = 4;
    c.NumeroClasse = F3A;
    c.GenreSuccessionImposee = gsiJplus1;
    Table().InitialiserArticle(c);
    EXPECT_EQ(c.Incompatibilite, I::Rien);
    EXPECT_EQ(c.GenreSuccessionImposee, gsiAucune);
    EXPECT_EQ(c.MaxHeures, 0u);
    EXPECT_EQ(c.NumeroClasse, 0u);
}

TEST_F(ContraintesMatieres, ReferencesEtArticlesParDefaut) {
    // Class 0 stands for every class; the subjects are required.
    EXPECT_NE(Contrainte(0, FMaths, FPhysique, I::MemeJournee), 0u);
    const uint32_t matiereParDefaut = Matieres().GetNumeroMatiereParDefaut();
    ASSERT_NE(matiereParDefaut, 0u);
    const std::tuple<const char*, uint32_t, uint32_t, uint32_t> refusees[] = {
        {"sans matiere 1", F3A, 0, FPhysique},
        {"sans matiere 2", F3A, FMaths, 0},
        {"matiere 1 par defaut", F3A, matiereParDefaut, FPhysique},
        {"matiere 2 par defaut", F3A, FMaths, matiereParDefaut},
        {"classe vide", FClasseVide, FMaths, FPhysique},
        {"classe absente", F3B + 50, FMaths, FPhysique},
        {"matiere absente", F3A, FMaths, FFrancais + 50}};
    for (const auto& [quoi, classe, m1, m2] : refusees)
        EXPECT_THROW(Contrainte(classe, m1, m2, I::MemeJournee), EExceptionReferencementInvalide) << quoi;
    EXPECT_EQ(Table().NombreArticles(), 1u);
    EXPECT_THROW(Matieres().Supprimer(FPhysique), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ContraintesMatieres, UneContrainteParClasseMatieresEtGenre) {
    const uint32_t n = Contrainte(F3A, FMaths, FPhysique, I::MemeJournee);
    EXPECT_THROW(Contrainte(F3A, FMaths, FPhysique, I::MemeJournee), EExceptionCreationImpossible);
    // Another kind, the subjects swapped, another class: other keys.
    EXPECT_NE(Contrainte(F3A, FMaths, FPhysique, I::MaxHJournee), 0u);
    EXPECT_NE(Contrainte(F3A, FPhysique, FMaths, I::MemeJournee), 0u);
    EXPECT_NE(Contrainte(F3B, FMaths, FPhysique, I::MemeJournee), 0u);
    // Rewriting with its own key is accepted; moving onto another's key is not.
    TypeContrainteMatiereClasse c;
    Table().LireArticle(n, c);
    c.MaxHeures = 3;
    Table().Modifier(n, c);
    c.Incompatibilite = I::MaxHJournee;
    EXPECT_THROW(Table().Modifier(n, c), EExceptionModificationImpossible);
}

TEST_F(ContraintesMatieres, RecherchesParClasseEtParMatiere) {
    const uint32_t a = Contrainte(F3A, FPhysique, FFrancais, I::MemeJournee);
    const uint32_t b = Contrainte(F3A, FFrancais, FMaths, I::DeuxJours);
    const uint32_t c = Contrainte(F3A, FPhysique, FMaths, I::MemeDemiJournee);
    const uint32_t d = Contrainte(F3B, FMaths, FPhysique, I::MemeJournee);
    const uint32_t e = Contrainte(F3A, FMaths, FMaths, I::SuccessionImposee);

    TCardinalDynArray n;
    // By subject 2 (maths < physics < French by number), then by kind.
    Table().GetNumerosParNumeroClasse(F3A, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c, b, e, a}));
    Table().GetNumerosParNumeroClasse(0, n);
    EXPECT_TRUE(n.empty());
    // Subject 1, by subject 2 then class.
    Table().GetNumerosParNumeroMatiere1(FPhysique, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c, a}));
    Table().GetNumerosParNumeroMatiere2(FMaths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b, c, e}));
    // Either side, each once, by number.
    Table().GetNumerosParMatiere(FMaths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b, c, d, e}));
    Table().GetNumerosParMatiere(FFrancais + 50, n);
    EXPECT_TRUE(n.empty());

    uint32_t trouve = 99;
    EXPECT_TRUE(Table().Chercher(F3A, FFrancais, FMaths, I::DeuxJours, trouve));
    EXPECT_EQ(trouve, b);
    EXPECT_FALSE(Table().Chercher(F3A, FMaths, FFrancais, I::DeuxJours, trouve));
    EXPECT_EQ(trouve, 0u);
    EXPECT_TRUE(Table().Existe(F3B, FMaths, FPhysique, I::MemeJournee));
    EXPECT_FALSE(Table().Existe(F3B, FMaths, FPhysique, I::MemeDemiJournee));
}

TEST_F(ContraintesMatieres, ContrainteSymetrique) {
    const uint32_t jour = Contrainte(F3A, FPhysique, FMaths, I::MemeJournee);
    const uint32_t succession = Contrainte(F3A, FPhysique, FMaths, I::SuccessionInterdite);
    Contrainte(F3A, FMaths, FMaths, I::MemeDemiJournee);
    const uint32_t ordre = Contrainte(F3A, FPhysique, FMaths, I::OrdreHebdo);
    ASSERT_NE(succession, 0u);
    ASSERT_NE(ordre, 0u);

    const std::tuple<const char*, TypeContrainteMatiereClasse, bool, uint32_t> cas[] = {
        {"meme journee", Nouvelle(F3A, FMaths, FPhysique, I::MemeJournee), true, jour},
        {"autre classe", Nouvelle(F3B, FMaths, FPhysique, I::MemeJournee), false, 0},
        {"autre genre", Nouvelle(F3A, FMaths, FPhysique, I::DeuxJours), false, 0},
        {"succession ordonnee", Nouvelle(F3A, FMaths, FPhysique, I::SuccessionInterdite), false, 0},
        {"ordre hebdomadaire", Nouvelle(F3A, FMaths, FPhysique, I::OrdreHebdo), false, 0},
        {"memes matieres", Nouvelle(F3A, FMaths, FMaths, I::MemeDemiJournee), false, 0}};
    for (const auto& [quoi, record, trouve, numero] : cas) {
        uint32_t n = 99;
        EXPECT_EQ(Table().ChercherSymetrique(record, n), trouve) << quoi;
        EXPECT_EQ(n, numero) << quoi;
    }
}

} // namespace
} // namespace vsm
