// The grading settings: the defaults of a new base, the appreciation lengths
// recorded by kind, the replay of every setter, and the period-kind captions.

#include "model/settings/ParametresNotation.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

TEST(ParametresNotation, DefautsDUneNouvelleBase) {
    TParametresNotation n;
    n.SetBaremeServiceNotation(10 * 256);
    n.Initialiser();
    EXPECT_EQ(n.GenreZentilParDefaut(), SurLEtablissement);
    EXPECT_EQ(n.EcartZentilHaut(), 2u);
    EXPECT_EQ(n.EcartZentilBas(), 2u);
    EXPECT_TRUE(n.AfficherMoyenneGenerale());
    EXPECT_FALSE(n.ResultatAfficherRegroupement());
    EXPECT_EQ(n.NotationParDefaut(), TypeGenreNotation::Trimestrielle);
    EXPECT_EQ(n.BaremeServiceNotation(), 5120u); // 20.00
    for (int g = 0; g < cNbGenresAppreciation; ++g)
        EXPECT_EQ(n.GetTailleMaxAppreciation(TypeGenreAppreciation(g)), 255u) << g;
    EXPECT_EQ(n.GetTailleMaxAppreciation(TypeGenreAppreciation(7)), 0u);
    EXPECT_FALSE(n.AfficherMoyenneAnnuelleDesServices());
    EXPECT_TRUE(n.AfficherMoyenneGeneraleSuiviPluriannuel());
    EXPECT_FALSE(n.AfficherAbbreviationNiveauDAcquisition());
    EXPECT_FALSE(n.VerrouValidationsAnneesPrecedentes());
    EXPECT_FALSE(n.VerrouValidationsAnneesEnCours());
    EXPECT_EQ(n.VerrouApresNbJours(), 1);
}

TEST(ParametresNotation, LongueursDesAppreciationsParGenre) {
    TParametresNotation n;
    TLienInstalle l(n);
    TypeTaillesMaxAppreciation tailles = n.TailleMaxAppreciation();
    n.SetTailleMaxAppreciation(tailles);
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());

    tailles[GA_Releve_Generale] = 400;
    n.SetTailleMaxAppreciation(tailles);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 7);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"App4"}));
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetCardinal("App4"), 400u);
    EXPECT_EQ(n.GetTailleMaxAppreciation(GA_Releve_Generale), 400u);

    // A replay overwrites only the kinds it names.
    TParametresNotation copie;
    TypeTaillesMaxAppreciation autres = copie.TailleMaxAppreciation();
    autres[GA_Bulletin_CPE] = 100;
    copie.SetTailleMaxAppreciation(autres);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.GetTailleMaxAppreciation(GA_Releve_Generale), 400u);
    EXPECT_EQ(copie.GetTailleMaxAppreciation(GA_Bulletin_CPE), 100u);
}

TEST(ParametresNotation, RejeuDesModifications) {
    TParametresNotation n;
    TLienInstalle l(n);
    n.SetGenreZentilParDefaut(SurUnNiveau);
    n.SetEcartZentilHaut(3);
    n.SetEcartZentilBas(4);
    n.SetAfficherMoyenneGenerale(false);
    n.SetResultatAfficherRegroupement(true);
    n.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    n.SetBaremeServiceNotation(10 * 256 + 50);
    n.SetAfficherMoyenneAnnuelleDesServices(true);
    n.SetAfficherMoyenneGeneraleSuiviPluriannuel(false);
    n.SetAfficherAbbreviationNiveauDAcquisition(true);
    n.SetVerrouValidationsAnneesPrecedentes(true);
    n.SetVerrouValidationsAnneesEnCours(true);
    n.SetVerrouApresNbJours(-2);
    ASSERT_EQ(l.Lien.Modifications.size(), 13u);
    for (std::size_t i = 0; i < l.Lien.Modifications.size(); ++i)
        EXPECT_EQ(l.Lien.Modifications[i].Noms(), QStringList({""})) << i;
    EXPECT_EQ(l.Lien.Modifications[5].Index, 5);
    EXPECT_EQ(l.Lien.Modifications[5].Dictionnaire().GetCardinal(QString()), 2u);

    TParametresNotation copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.GenreZentilParDefaut(), SurUnNiveau);
    EXPECT_EQ(copie.EcartZentilHaut(), 3u);
    EXPECT_EQ(copie.EcartZentilBas(), 4u);
    EXPECT_FALSE(copie.AfficherMoyenneGenerale());
    EXPECT_TRUE(copie.ResultatAfficherRegroupement());
    EXPECT_EQ(copie.NotationParDefaut(), TypeGenreNotation::Semestrielle);
    EXPECT_EQ(copie.BaremeServiceNotation(), 10u * 256 + 50);
    EXPECT_TRUE(copie.AfficherMoyenneAnnuelleDesServices());
    EXPECT_FALSE(copie.AfficherMoyenneGeneraleSuiviPluriannuel());
    EXPECT_TRUE(copie.AfficherAbbreviationNiveauDAcquisition());
    EXPECT_TRUE(copie.VerrouValidationsAnneesPrecedentes());
    EXPECT_TRUE(copie.VerrouValidationsAnneesEnCours());
    EXPECT_EQ(copie.VerrouApresNbJours(), -2);

    // Kinds out of range read back from a file are left alone, as are unknown indexes.
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(9));
    for (uint32_t index : {0u, 5u, 14u})
        copie.AppliquerModification(index, d);
    EXPECT_EQ(copie.GenreZentilParDefaut(), SurUnNiveau);
    EXPECT_EQ(copie.NotationParDefaut(), TypeGenreNotation::Semestrielle);
}

TEST(GenreNotation, Libelles) {
    using G = TypeGenreNotation;
    struct Cas {
        G genre;
        const char* libelle;
        const char* periodes;
    };
    const Cas cas[] = {
        {G::Aucun, "Indéterminée", "Continue"},         {G::Trimestrielle, "Trimestrielle", "Trimestres"},
        {G::Semestrielle, "Semestrielle", "Semestres"}, {G::Annuelle, "Continue", "Continue"},
        {G::Multiple, "Multiple", "Continue"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(GenreNotationToStr(c.genre), QString::fromUtf8(c.libelle)) << int(c.genre);
        EXPECT_EQ(GenreNotationToStrPeriodes(c.genre), QString::fromUtf8(c.periodes)) << int(c.genre);
    }
    EXPECT_TRUE(GenreNotationToStr(G(5)).isEmpty());
}

} // namespace
} // namespace vsm
