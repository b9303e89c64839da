// Appreciations: the evolution texts, the key and references of the period
// and yearly appreciations, their lists, the text of a service with its
// sub-services, and the longest text per kind of appreciation.

#include "model/tables/TableAmb_Appreciation.h"
#include "model/tables/TableAmb_AppreciationAnnuelle.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/Type_Evolution.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseAvecServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> V(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
using L = std::vector<uint32_t>;
using E = TypeEvolution;

TEST(Evolution, TextesDansLesDeuxSens) {
    const struct {
        const char16_t* Texte;
        E Evolution;
    } cas[] = {{u"+", E::Hausse}, {u"=", E::sTable}, {u"-", E::Baisse}, {u"", E::Vide},
               {u" +", E::Vide},  {u"+ ", E::Vide},  {u"++", E::Vide}, {u"x", E::Vide}};
    for (const auto& c : cas)
        EXPECT_EQ(ChaineEnEvolution(QString::fromUtf16(c.Texte)), c.Evolution) << QString::fromUtf16(c.Texte).toStdString();

    for (E e : {E::Vide, E::Hausse, E::sTable, E::Baisse}) {
        QString texte = QStringLiteral("ancien");
        EvolutionEnChaine(e, texte);
        EXPECT_EQ(ChaineEnEvolution(texte), e);
        EXPECT_EQ(texte.isEmpty(), e == E::Vide);
    }
}

class Appreciations : public ::testing::Test, protected essai::TBaseAvecServices {
protected:
    Appreciations() {
        FDupont = FArticles.Professeur(QStringLiteral("Dupont"));
        FAaron = FArticles.Professeur(QStringLiteral("Aaron"));
        F3A = Classe(QStringLiteral("3A"));
        FMaths = Matiere(QStringLiteral("Maths"));
        FAlgebre = SousMatiere(FMaths, QStringLiteral("Algèbre"));
        FGeometrie = SousMatiere(FMaths, QStringLiteral("Géométrie"));
        FServiceMaths = Service(GS_Matiere, FMaths, F3A, 0, FDupont, essai::ServiceRacine);
        FAlgebreS = Service(GS_SousMatiere, FAlgebre, F3A, 0, FDupont, FServiceMaths);
        FGeometrieS = Service(GS_SousMatiere, FGeometrie, F3A, 0, FAaron, FServiceMaths);
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FAutreEleve = FArticles.Eleve(QStringLiteral("Bernard"));
        FT1 = Periode(QStringLiteral("Trimestre A"));
        FT2 = Periode(QStringLiteral("Trimestre B"));
    }

    TXiAppreciation& A() { return FBase.Xi<TXiAppreciation>("Appreciation"); }
    TXiAppreciationAnnuelle& AA() { return FBase.Xi<TXiAppreciationAnnuelle>("AppreciationAnnuelle"); }

    uint32_t Periode(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiPeriodeNotation>("PeriodeNotation");
        TypePeriodeNotation p;
        t.InitialiserArticle(p);
        p.Libelle = ALibelle;
        return t.Creer(p);
    }
    uint32_t Niveau(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiNiveau>("Niveau");
        TypeNiveau n;
        t.InitialiserArticle(n);
        n.Libelle = ALibelle;
        return t.Creer(n);
    }
    uint32_t Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode, uint32_t ARang,
                          const QString& ATexte = {}) {
        TypeAppreciation a;
        A().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.NumeroClasse = AClasse;
        a.NumeroService = AService;
        a.NumeroPeriodeNotation = APeriode;
        a.Rang = ARang;
        a.Intitule = ATexte;
        return A().Creer(a);
    }
    uint32_t Annuelle(uint32_t AEleve, uint32_t ANiveau, uint32_t AMeta, uint32_t AService, const QString& ATexte = {}) {
        TypeAppreciationAnnuelle a;
        AA().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.NumeroNiveau = ANiveau;
        a.NumeroMetaMatiere = AMeta;
        a.NumeroService = AService;
        a.Libelle = ATexte;
        return AA().Creer(a);
    }
    QString Intitule(uint32_t AService, bool AAvecSousServices) {
        QString texte = QStringLiteral("ancien");
        A().GetIntituleAppreciation(AService, FEleve, 1, F3A, FT1, AAvecSousServices, texte);
        return texte;
    }

    uint32_t FDupont = 0, FAaron = 0, F3A = 0, FMaths = 0, FAlgebre = 0, FGeometrie = 0;
    uint32_t FServiceMaths = 0, FAlgebreS = 0, FGeometrieS = 0, FEleve = 0, FAutreEleve = 0, FT1 = 0, FT2 = 0;
};

TEST_F(Appreciations, NouvelleAppreciationToutAZero) {
    TypeAppreciation a;
    a.Rang = 5;
    a.Evolution = E::Baisse;
    A().InitialiserArticle(a);
    EXPECT_EQ(a.Rang, 0u);
    EXPECT_EQ(a.Evolution, E::Vide);
    TypeAppreciationAnnuelle b;
    b.Prioritaire = true;
    AA().InitialiserArticle(b);
    EXPECT_FALSE(b.Prioritaire);
}

TEST_F(Appreciations, CleEtReferences) {
    // A general appreciation of the whole class has no student, service or period.
    const uint32_t generale = Appreciation(0, F3A, 0, 0, 1);
    EXPECT_NE(generale, 0u);
    EXPECT_EQ(A().ChercherAppreciation(0, F3A, 0, 0, 1), generale);
    EXPECT_EQ(A().ChercherAppreciation(0, F3A, 0, 0, 2), 0u);

    Appreciation(FEleve, F3A, FServiceMaths, FT1, 1);
    EXPECT_THROW(Appreciation(FEleve, F3A, FServiceMaths, FT1, 1), EExceptionCreationImpossible);
    EXPECT_NE(Appreciation(FEleve, F3A, FServiceMaths, FT1, 2), 0u);

    EXPECT_THROW(Appreciation(FEleve, 0, FServiceMaths, FT1, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Appreciation(FEleve, 999, FServiceMaths, FT1, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Appreciation(999, F3A, FServiceMaths, FT1, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Appreciation(FEleve, F3A, 999, FT1, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Appreciation(FEleve, F3A, FServiceMaths, 999, 3), EExceptionReferencementInvalide);

    const uint32_t niveau = Niveau(QStringLiteral("Troisième"));
    const uint32_t meta = MetaMatiere(QStringLiteral("Mathématiques"));
    const uint32_t a = Annuelle(FEleve, niveau, meta, FServiceMaths);
    EXPECT_EQ(AA().ChercherAppreciationAnnuelle(FEleve, niveau, meta, FServiceMaths), a);
    EXPECT_EQ(AA().ChercherAppreciationAnnuelle(FEleve, niveau, meta, 0), 0u);
    EXPECT_THROW(Annuelle(FEleve, niveau, meta, FServiceMaths), EExceptionCreationImpossible);
    EXPECT_NE(Annuelle(FEleve, niveau, 0, 0), 0u);
    EXPECT_THROW(Annuelle(0, niveau, meta, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Annuelle(FEleve, 0, meta, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Annuelle(FEleve, niveau, 999, 0), EExceptionReferencementInvalide);
}

TEST_F(Appreciations, Listes) {
    const uint32_t a1 = Appreciation(FEleve, F3A, FServiceMaths, FT2, 1);
    const uint32_t a2 = Appreciation(FEleve, F3A, FServiceMaths, FT1, 2);
    const uint32_t a3 = Appreciation(FEleve, F3A, FAlgebreS, FT1, 1);
    const uint32_t a4 = Appreciation(0, F3A, 0, FT1, 7);
    const uint32_t a5 = Appreciation(FAutreEleve, F3A, FServiceMaths, FT1, 1);
    const uint32_t a6 = Appreciation(FEleve, F3A, FServiceMaths, FT1, 0);
    TCardinalDynArray n;

    // By period then rank; numbers break ties.
    A().ListerAppreciationsDeClasse(F3A, n);
    EXPECT_EQ(V(n), (L{a6, a3, a5, a2, a4, a1}));
    A().ListerAppreciationsDEleve(FEleve, n);
    EXPECT_EQ(V(n), (L{a1, a2, a6, a3}));
    A().ListerAppreciationsDePeriode(FT2, n);
    EXPECT_EQ(V(n), (L{a1}));
    A().ListerAppreciationsDeService(0, n);
    EXPECT_EQ(V(n), (L{a4}));
    A().ListerAppreciationsDEleveDansService(FEleve, FServiceMaths, n);
    EXPECT_EQ(V(n), (L{a1, a2, a6}));
    A().ListerAppreciationsDEleveDansService(FAutreEleve, FAlgebreS, n);
    EXPECT_TRUE(V(n).empty());

    const uint32_t niveau = Niveau(QStringLiteral("Troisième"));
    const uint32_t sciences = MetaMatiere(QStringLiteral("Sciences"));
    const uint32_t lettres = MetaMatiere(QStringLiteral("Lettres"));
    const uint32_t b1 = Annuelle(FEleve, niveau, lettres, FServiceMaths, QStringLiteral("Bien"));
    const uint32_t b2 = Annuelle(FEleve, niveau, sciences, FServiceMaths);
    const uint32_t b3 = Annuelle(FEleve, niveau, 0, 0);
    const uint32_t b4 = Annuelle(FAutreEleve, niveau, sciences, FServiceMaths);
    AA().ListerAppreciationsDEleve(FEleve, n);
    // By service, then meta-subject.
    EXPECT_EQ(V(n), (L{b3, b2, b1}));
    AA().ListerAppreciationsDEleveDansService(FEleve, FServiceMaths, n);
    EXPECT_EQ(V(n), (L{b2, b1}));
    AA().ListerAppreciationsDeMetaMatiere(sciences, n);
    EXPECT_EQ(V(n), (L{b2, b4}));
    AA().ListerAppreciationsDeNiveau(niveau, n);
    EXPECT_EQ(V(n), (L{b1, b2, b3, b4}));
    AA().ListerAppreciationsDeService(0, n);
    EXPECT_EQ(V(n), (L{b3}));

    QString texte = QStringLiteral("ancien");
    AA().GetLibelle(b1, texte);
    EXPECT_EQ(texte, u"Bien");
    AA().GetLibelle(999, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(Appreciations, IntituleAvecSousServices) {
    Appreciation(FEleve, F3A, FAlgebreS, FT1, 1, QStringLiteral("Calcul sûr."));
    Appreciation(FEleve, F3A, FGeometrieS, FT1, 1, QStringLiteral("\tFigures soignées.\r\n"));

    // Without a text of its own: a blank before the first sub-service's text.
    EXPECT_EQ(Intitule(FServiceMaths, true), u" Calcul sûr. Figures soignées.");
    EXPECT_TRUE(Intitule(FServiceMaths, false).isEmpty());

    // Surrounded by blanks and line breaks: trimmed.
    Appreciation(FEleve, F3A, FServiceMaths, FT1, 1, QStringLiteral(" \r\n Bon trimestre.\n "));
    EXPECT_EQ(Intitule(FServiceMaths, false), u"Bon trimestre.");
    // Not co-taught, with a text of its own: that text alone.
    EXPECT_EQ(Intitule(FServiceMaths, true), u"Bon trimestre.");

    ModifierService(FServiceMaths, [](TypeService& AService) { AService.EstEnCoEnseignement = true; });
    EXPECT_EQ(Intitule(FServiceMaths, true), u"Bon trimestre. Calcul sûr. Figures soignées.");

    // A sub-service without text still brings its blank.
    const uint32_t algebre = A().ChercherAppreciation(FEleve, F3A, FAlgebreS, FT1, 1);
    TypeAppreciation a;
    A().LireArticle(algebre, a);
    a.Intitule = QStringLiteral(" \n");
    A().Modifier(algebre, a);
    EXPECT_EQ(Intitule(FServiceMaths, true), u"Bon trimestre.  Figures soignées.");

    // A damaged tree where a co-taught service is its own sub-service ends.
    ModifierService(FGeometrieS, [](TypeService& AService) {
        AService.EstEnCoEnseignement = true;
        AService.IdentServicePere = AService.Ident;
    });
    EXPECT_EQ(Intitule(FGeometrieS, true), u"Figures soignées. Figures soignées.");

    // Another period, rank or student has nothing.
    QString texte = QStringLiteral("ancien");
    A().GetIntituleAppreciation(999, FEleve, 1, F3A, FT1, true, texte);
    EXPECT_TRUE(texte.isEmpty());
    A().GetIntituleAppreciation(FAlgebreS, FAutreEleve, 1, F3A, FT1, true, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(Appreciations, LongueursMaxParGenre) {
    const auto longueurs = [this] {
        return std::vector<int32_t>{A().LongueurMaxAppreciationsProfesseurs(),
                                    A().LongueurMaxAppreciationsGenerales(),
                                    A().LongueurMaxAppreciationsCPE(),
                                    A().LongueurMaxAppreciationsProfesseursReleve(),
                                    A().LongueurMaxAppreciationsGeneralesReleve(),
                                    AA().LongueurMaxAppreciationsProfesseurs(),
                                    AA().LongueurMaxAppreciationsGenerales()};
    };
    EXPECT_EQ(longueurs(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0}));

    // Accented letters count once.
    Appreciation(FEleve, F3A, FServiceMaths, FT1, 1, QStringLiteral("éé"));
    Appreciation(FEleve, F3A, FServiceMaths, FT1, 3, QStringLiteral("abc"));
    Appreciation(0, F3A, 0, FT1, 1, QStringLiteral("abcd"));
    Appreciation(FEleve, F3A, 0, FT1, 6, QStringLiteral("abcde"));
    Appreciation(FEleve, F3A, 0, FT1, 7, QStringLiteral("a"));
    Appreciation(FEleve, F3A, FServiceMaths, FT1, 0, QStringLiteral("abcdefg"));
    Appreciation(FEleve, F3A, 0, FT1, 0, QStringLiteral("abcdefgh"));
    const uint32_t niveau = Niveau(QStringLiteral("Troisième"));
    Annuelle(FEleve, niveau, 0, FServiceMaths, QStringLiteral("àbç"));
    Annuelle(FEleve, niveau, 0, 0, QStringLiteral("ab"));
    EXPECT_EQ(longueurs(), (std::vector<int32_t>{3, 5, 1, 7, 8, 3, 2}));
}

} // namespace
} // namespace vsm
