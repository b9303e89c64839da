// Grade-transcript templates: a new template's layout and letterhead, the one
// standard template, the lookups and which templates the user may change.

#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/Type_BlocsPiedDeReleve.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

TEST(BlocsPiedDeReleve, Libelles) {
    const std::pair<int, const char*> cas[] = {
        {BPR_VieScolaire, "Vie scolaire"}, {BPR_Appreciation, "Appréciations du conseil de classe"}, {2, "avant"}};
    for (const auto& [valeur, libelle] : cas) {
        QString texte = QStringLiteral("avant");
        LibelleBlocPiedDeReleve(TypeBlocsPiedDeReleve(valeur), texte);
        EXPECT_EQ(texte, QString::fromUtf8(libelle)) << valeur;
    }
}

TEST(LibelleMaquetteReleve, Standard) {
    const std::pair<const char*, bool> cas[] = {
        {"Standard", true}, {" standard ", true}, {"STANDARD\t", true}, {"Standards", false}, {"", false}};
    for (const auto& [libelle, attendu] : cas)
        EXPECT_EQ(TXiMaquetteReleve::EstLibelleStandard(QString::fromUtf8(libelle)), attendu) << libelle;
}

class MaquettesReleve : public ::testing::Test {
protected:
    TXiMaquetteReleve& Table() { return FBase.Xi<TXiMaquetteReleve>("MaquetteReleve"); }
    TXiEnteteCP& Entetes() { return FBase.Xi<TXiEnteteCP>("EnteteCP"); }
    uint32_t Entete(const QString& ALibelle) {
        TypeEnteteCP e;
        e.Libelle = ALibelle;
        return Entetes().Creer(e);
    }
    uint32_t Maquette(const QString& ALibelle, uint32_t AEntete,
                      TypeOrigineCreationMaquetteReleve AOrigine = OCMR_Utilisateur) {
        TypeMaquetteReleve m;
        Table().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.NumeroEntete = AEntete;
        m.OrigineCreation = AOrigine;
        return Table().Creer(m);
    }
    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST_F(MaquettesReleve, NouvelleMaquette) {
    TypeMaquetteReleve m;
    m.AfficherSignature = true;
    Table().InitialiserArticle(m);
    EXPECT_EQ(m.OrigineCreation, OCMR_Utilisateur);
    EXPECT_EQ(m.TitreReleve, QStringLiteral("Relevé du <<Période>>"));
    EXPECT_EQ(m.TitreDevoirBareme, QStringLiteral("/<<Barème>>"));
    EXPECT_EQ(m.NomEntete, QStringLiteral("ORVANDEL"));
    EXPECT_EQ(m.NomSignataire, QStringLiteral("Le chef d'établissement"));
    EXPECT_EQ(m.NomCoSignataire, QStringLiteral("Le chef d'établissement-adjoint"));
    EXPECT_EQ(m.AfficherDestinataire, AD_AfficherAdresse);
    const bool vrais[] = {
        m.AfficherEnteteEtablissement, m.AfficherNaissance, m.AfficherEffectif, m.AfficherCommentaire,
        m.AfficherCoefficients,        m.AfficherAbsence,   m.AfficherRetard,   m.OrientationPortrait};
    for (bool v : vrais)
        EXPECT_TRUE(v);
    EXPECT_FALSE(m.AfficherSignature);
    EXPECT_FALSE(m.AfficherAppreciations);
    EXPECT_TRUE(m.Libelle.isEmpty());
    for (const TypeEsthetiqueReleve& bloc : m.EsthetiqueReleve) {
        EXPECT_FALSE(bloc.AvecCadre);
        EXPECT_EQ(bloc.CouleurFond, 0x00FFFFFF);
    }
}

TEST_F(MaquettesReleve, EnteteDeLaNouvelleMaquette) {
    // No principal letterhead yet: the template has none, which a template may not keep.
    TypeMaquetteReleve m;
    Table().InitialiserArticle(m);
    EXPECT_EQ(m.NumeroEntete, 0u);
    m.Libelle = QStringLiteral("Sans en-tête");
    EXPECT_THROW(Table().Creer(m), EExceptionReferencementInvalide);
    EXPECT_EQ(Table().NombreArticles(), 0u);

    Entete(QStringLiteral("Secondaire"));
    const uint32_t principal = Entete(QStringLiteral("Principal"));
    Entetes().SetNumeroEntetePrincipal(principal);
    Table().InitialiserArticle(m);
    EXPECT_EQ(m.NumeroEntete, principal);
    m.Libelle = QStringLiteral("Avec en-tête");
    EXPECT_NE(Table().Creer(m), 0u);
}

TEST_F(MaquettesReleve, UneSeuleMaquetteStandardEtDesLibellesUniques) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    const uint32_t perso = Maquette(QStringLiteral("Trimestre"), entete);
    EXPECT_EQ(Table().GetNumeroMaquetteStandardDOrigine(), 0u);
    const uint32_t standard = Maquette(TXiMaquetteReleve::LibelleMaquetteStandard(), entete, OCMR_Pre_Standard);
    EXPECT_EQ(Table().GetNumeroMaquetteStandardDOrigine(), standard);
    EXPECT_THROW(Maquette(QStringLiteral("Autre standard"), entete, OCMR_Pre_Standard), EExceptionCreationImpossible);
    EXPECT_THROW(Maquette(QStringLiteral("TRIMESTRE"), entete), EExceptionCreationImpossible);
    EXPECT_EQ(Table().GetNumeroParLibelle(QStringLiteral("standard")), standard);
    EXPECT_EQ(Table().GetNumeroParLibelle(QStringLiteral("trimestre")), perso);
    EXPECT_EQ(Table().GetNumeroParLibelle(QStringLiteral("Semestre")), 0u);
}

TEST_F(MaquettesReleve, MaquettesDUnEntete) {
    const uint32_t e1 = Entete(QStringLiteral("Un"));
    const uint32_t e2 = Entete(QStringLiteral("Deux"));
    const uint32_t a = Maquette(QStringLiteral("a"), e2);
    const uint32_t b = Maquette(QStringLiteral("b"), e1);
    const uint32_t c = Maquette(QStringLiteral("c"), e2);
    TCardinalDynArray numeros;
    Table().GetNumerosParNumeroEntete(e2, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, c}));
    Table().GetNumerosParNumeroEntete(e1, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{b});
    Table().GetNumerosParNumeroEntete(99, numeros);
    EXPECT_TRUE(numeros.empty());
    // A letterhead in use stays.
    EXPECT_THROW(Entetes().Supprimer(e1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(MaquettesReleve, SeulesLesMaquettesDeLUtilisateurSeModifient) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    const uint32_t perso = Maquette(QStringLiteral("Trimestre"), entete);
    const uint32_t standard = Maquette(QStringLiteral("Standard"), entete, OCMR_Pre_Standard);
    const std::tuple<const char*, uint32_t, bool> cas[] = {
        {"utilisateur", perso, true}, {"standard", standard, false}, {"inexistante", 99, false}};
    for (const auto& [quoi, numero, permis] : cas) {
        EXPECT_EQ(Table().EstModifiable(numero), permis) << quoi;
        EXPECT_EQ(Table().EstSupprimable(numero), permis) << quoi;
    }
}

TEST_F(MaquettesReleve, NumeroDeLaMaquetteStandardOublieQuandLaTableSeVide) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    const uint32_t standard = Maquette(QStringLiteral("Standard"), entete, OCMR_Pre_Standard);
    Table().SetNumeroMaquetteStandard(standard);
    EXPECT_EQ(Table().NumeroMaquetteStandard(), standard);
    Table().Vider();
    // The number would otherwise name whatever template takes it next.
    EXPECT_EQ(Table().NumeroMaquetteStandard(), 0u);
    const uint32_t suivante = Maquette(QStringLiteral("Trimestre"), entete);
    EXPECT_EQ(suivante, standard);
    EXPECT_EQ(Table().NumeroMaquetteStandard(), 0u);
}

} // namespace
} // namespace vsm
