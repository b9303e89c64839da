// Sub-subjects and super-subjects: labels unique per mother subject, the
// lookups by label (exact and tolerant) and the reads of missing articles.

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "model/tables/TableAmb_SurMatiere.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class SousEtSurMatieres : public ::testing::Test {
protected:
    SousEtSurMatieres()
        : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}, {"TParametresPrevisionnel", &FPrevisionnel}}),
          M(FBase.Xi<TXiMatiere>("Matiere")), S(FBase.Xi<TXiSousMatiere>("SousMatiere")),
          Sur(FBase.Xi<TXiSurMatiere>("SurMatiere")) {
        FMaths = Matiere(QStringLiteral("Mathématiques"));
        FFrancais = Matiere(QStringLiteral("Français"));
    }

    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        M.InitialiserArticle(m);
        m.Libelle = ALibelle;
        return M.Creer(m);
    }
    uint32_t SousMatiere(uint32_t AMere, const QString& ALibelle) {
        TypeSousMatiere s;
        S.InitialiserArticle(s);
        s.NumeroMatiereMere = AMere;
        s.Libelle = ALibelle;
        return S.Creer(s);
    }
    uint32_t SurMatiere(const QString& ALibelle) {
        TypeSurMatiere s;
        s.Libelle = ALibelle;
        return Sur.Creer(s);
    }

    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    TXiMatiere& M;
    TXiSousMatiere& S;
    TXiSurMatiere& Sur;
    uint32_t FMaths = 0;
    uint32_t FFrancais = 0;
};

TEST_F(SousEtSurMatieres, LibelleUniqueParMatiereMere) {
    const uint32_t algebre = SousMatiere(FMaths, QStringLiteral("Algèbre"));
    EXPECT_THROW(SousMatiere(FMaths, QStringLiteral("Algèbre")), EExceptionCreationImpossible);
    EXPECT_THROW(SousMatiere(FMaths, QStringLiteral("ALGÈBRE")), EExceptionCreationImpossible);
    // The same label under another subject is another sub-subject.
    const uint32_t autre = SousMatiere(FFrancais, QStringLiteral("Algèbre"));
    EXPECT_NE(autre, algebre);
    EXPECT_EQ(S.ChercherSousMatiere(FMaths, QStringLiteral("algèbre")), algebre);
    EXPECT_EQ(S.ChercherSousMatiere(FFrancais, QStringLiteral("Algèbre")), autre);
    EXPECT_EQ(S.ChercherSousMatiere(FMaths, QStringLiteral("Algebre")), 0u);
}

TEST_F(SousEtSurMatieres, MatiereMereObligatoireEtProtegee) {
    EXPECT_THROW(SousMatiere(0, QStringLiteral("Sans mère")), EExceptionReferencementInvalide);
    EXPECT_THROW(SousMatiere(99, QStringLiteral("Mère absente")), EExceptionReferencementInvalide);
    const uint32_t s = SousMatiere(FFrancais, QStringLiteral("Grammaire"));
    EXPECT_THROW(M.Supprimer(FFrancais), EExceptionReferencementArticleSurSuppression);
    S.Supprimer(s);
    M.Supprimer(FFrancais);
    EXPECT_FALSE(M.ExisteArticle(FFrancais));
}

TEST_F(SousEtSurMatieres, SousMatieresDUneMatiereParLibelle) {
    const uint32_t geometrie = SousMatiere(FMaths, QStringLiteral("Géométrie"));
    const uint32_t algebre = SousMatiere(FMaths, QStringLiteral("algèbre"));
    SousMatiere(FFrancais, QStringLiteral("Conjugaison"));
    const uint32_t calcul = SousMatiere(FMaths, QStringLiteral("Calcul"));
    TCardinalDynArray n;
    S.GetNumerosSousMatieresDeMatiere(FMaths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{algebre, calcul, geometrie}));
    S.GetNumerosSousMatieresDeMatiere(99, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(SousEtSurMatieres, LecturesDArticlesAbsents) {
    const uint32_t s = SousMatiere(FMaths, QStringLiteral("Calcul"));
    EXPECT_EQ(S.GetNumeroMatiereMere(s), FMaths);
    EXPECT_EQ(S.GetNumeroMatiereMere(0), 0u);
    EXPECT_EQ(S.GetNumeroMatiereMere(s + 1), 0u);
    QString libelle = QStringLiteral("x");
    S.GetLibelle(s, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Calcul"));
    S.GetLibelle(s + 1, libelle);
    EXPECT_TRUE(libelle.isEmpty());
    libelle = QStringLiteral("x");
    Sur.GetLibelle(7, libelle);
    EXPECT_TRUE(libelle.isEmpty());
}

TEST_F(SousEtSurMatieres, RechercheSansCasseNiAccents) {
    const uint32_t geometrie = SousMatiere(FMaths, QStringLiteral("Géométrie"));
    const uint32_t algebre = SousMatiere(FMaths, QStringLiteral("Algebre"));
    SousMatiere(FFrancais, QStringLiteral("Zoologie"));
    struct Cas {
        uint32_t mere;
        const char* libelle;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {FMaths, "Algebre", algebre},     // pure ASCII, equal
        {FMaths, "ALGEBRE", algebre},     // case ignored
        {FMaths, "Geometrie", geometrie}, // accents ignored
        {FMaths, "géométrie", geometrie}, // accents in the searched text
        {FFrancais, "Algebre", 0},        // another mother subject
        {FMaths, "Zoologie", 0},          // the next sub-subject belongs to French
        {FMaths, "Calcul", 0},            // the next one has another label
    };
    for (const Cas& c : cas)
        EXPECT_EQ(S.ChercherSousMatiereParLibelle(c.mere, QString::fromUtf8(c.libelle), true), c.attendu) << c.libelle;
    // Without the option, only the index's own comparison (accents count).
    EXPECT_EQ(S.ChercherSousMatiereParLibelle(FMaths, QStringLiteral("Geometrie"), false), 0u);
    EXPECT_EQ(S.ChercherSousMatiereParLibelle(FMaths, QStringLiteral("algebre"), false), algebre);
}

TEST_F(SousEtSurMatieres, SeulLePremierCandidatEstCompare) {
    // " ecole" trimmed matches "Ecole", but " x" lies between the searched key
    // and "Ecole" in the index: it is the one candidate, and it differs.
    const uint32_t ecole = SousMatiere(FMaths, QStringLiteral("Ecole"));
    EXPECT_EQ(S.ChercherSousMatiereParLibelle(FMaths, QStringLiteral(" ecole"), true), ecole);
    SousMatiere(FMaths, QStringLiteral(" x"));
    EXPECT_EQ(S.ChercherSousMatiereParLibelle(FMaths, QStringLiteral(" ecole"), true), 0u);
    EXPECT_EQ(S.ChercherSousMatiereParLibelle(FMaths, QStringLiteral("ECOLE"), true), ecole);
}

TEST_F(SousEtSurMatieres, SurMatieresUniquesParLibelle) {
    const uint32_t sciences = SurMatiere(QStringLiteral("Sciences"));
    EXPECT_THROW(SurMatiere(QStringLiteral("Sciences")), EExceptionCreationImpossible);
    EXPECT_THROW(SurMatiere(QStringLiteral("SCIENCES")), EExceptionCreationImpossible);
    QString libelle;
    Sur.GetLibelle(sciences, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Sciences"));
}

} // namespace
} // namespace vsm
