// Partitions and class parts: the defaults, the empty class refused as a
// partition's class, names unique per class or per partition, the per-subject
// parts checked against the subject table, the protected empty class part and
// the lookups by class, partition, subject and sister parts.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Partitions : public ::testing::Test {
protected:
    Partitions()
        : FAnnee(&FGrille),
          FBase(TablesAmb(),
                {{"TParametresAnnee", &FAnnee}, {"TParametresGrille", &FGrille}, {"TParametresNotation", &FNotation}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base does: only the per-subject kind names a table.
                    AAssoc.Declarer(&TypeInfoTypeGenreGenerationAutomatiquePartie, {nullptr, ABase.Table("Matiere")});
                }),
          P(FBase.Xi<TXiPartition>("Partition")), PC(FBase.Xi<TXiPartieDeClasse>("PartieDeClasse")) {
        FClasseVide = Classe(QString(), OCCL_Vide);
        FBase.Xi<TXiClasse>("Classe").SetNumeroClasseVide(FClasseVide);
        // The base declares forbidden values once the built-in articles exist.
        P.DeclarerValeursInterdites();
        F3A = Classe(QStringLiteral("3A"));
        F3B = Classe(QStringLiteral("3B"));
    }

    // Classes, subjects and divisions as they stand in their tables; how they are made is not the point here.
    uint32_t Classe(const QString& ANom, TypeOrigineCreationClasse AOrigine = OCCL_Utilisateur) {
        TypeClasse c;
        c.Ident = ++FIdents;
        c.Nom = ANom;
        c.OrigineCreation = AOrigine;
        return FBase.Xi<TXiClasse>("Classe").AjouterArticle(&c);
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        m.Ident = ++FIdents;
        m.Libelle = ALibelle;
        return FBase.Xi<TXiMatiere>("Matiere").AjouterArticle(&m);
    }
    uint32_t Partition(uint32_t AClasse, const QString& ANom, TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun,
                       bool AGaev = false) {
        TypePartition p;
        P.InitialiserArticle(p);
        p.NumeroClasse = AClasse;
        p.Nom = ANom;
        p.GenerationAutomatique = AGenre;
        p.Gaev = AGaev;
        return P.Creer(p);
    }
    TypePartieDeClasse NouvellePartie(uint32_t AClasse, uint32_t APartition, const QString& ANom,
                                      TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, uint32_t AValeur = 0) {
        TypePartieDeClasse p;
        PC.InitialiserArticle(p);
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        p.Nom = ANom;
        p.GenerationAutomatique = AGenre;
        p.ValeurGeneration = AValeur;
        return p;
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const QString& ANom,
                    TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, uint32_t AValeur = 0) {
        TypePartieDeClasse p = NouvellePartie(AClasse, APartition, ANom, AGenre, AValeur);
        return PC.Creer(p);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    essai::TBaseDeclaree FBase;
    TXiPartition& P;
    TXiPartieDeClasse& PC;
    uint32_t FIdents = 0;
    uint32_t FClasseVide = 0, F3A = 0, F3B = 0;
};

TEST_F(Partitions, NouvellePartitionSurLaClasseVideEstRefusee) {
    TypePartition p;
    P.InitialiserArticle(p);
    EXPECT_EQ(p.NumeroClasse, FClasseVide);
    EXPECT_EQ(p.GenerationAutomatique, GAPAucun);
    EXPECT_FALSE(p.Gaev);
    p.Nom = QStringLiteral("Groupes");
    EXPECT_THROW(P.Creer(p), EExceptionReferencementInvalide);
    p.NumeroClasse = 0;
    EXPECT_THROW(P.Creer(p), EExceptionReferencementInvalide);
    p.NumeroClasse = F3A;
    EXPECT_NE(P.Creer(p), 0u);
}

TEST_F(Partitions, NomUniqueParClasse) {
    const uint32_t a = Partition(F3A, QStringLiteral("Demi"));
    EXPECT_THROW(Partition(F3A, QStringLiteral("DEMI")), EExceptionCreationImpossible);
    const uint32_t b = Partition(F3B, QStringLiteral("Demi"));
    EXPECT_EQ(P.ChercherParClasseEtNom(F3A, QStringLiteral("demi")), a);
    EXPECT_EQ(P.ChercherParClasseEtNom(F3B, QStringLiteral("Demi")), b);
    EXPECT_EQ(P.ChercherParClasseEtNom(F3B, QStringLiteral("Autre")), 0u);
}

TEST_F(Partitions, ListesDUneClasse) {
    const uint32_t z = Partition(F3A, QStringLiteral("Z"), GAPKorvaneNonGAEV);
    const uint32_t d2 = Partition(F3A, QStringLiteral("D2"), GAPDedoublement);
    const uint32_t a = Partition(F3A, QStringLiteral("A"), GAPKorvaneNonGAEV, true);
    const uint32_t d1 = Partition(F3A, QStringLiteral("D1"), GAPDedoublement);
    Partition(F3B, QStringLiteral("D"), GAPDedoublement);
    const uint32_t s = Partition(F3B, QStringLiteral("S"), GAPSconet);

    TCardinalDynArray n;
    P.GetNumerosDeClasse(F3A, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, d1, d2, z}));
    P.GetNumerosPartitionsDedoublement(F3A, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{d2, d1}));
    EXPECT_EQ(P.GetNumeroPartitionNonGAEV(F3A), a);
    EXPECT_EQ(P.GetNumeroPartitionNonGAEV(F3B), 0u);
    EXPECT_EQ(P.GetNumeroPartitionSconet(F3B), s);
    EXPECT_EQ(P.GetNumeroPartitionSconet(F3A), 0u);
    EXPECT_TRUE(P.GetGaev(a));
    EXPECT_EQ(P.GetNumeroClasse(999), 0u);
    EXPECT_TRUE(P.GetNom(999).isEmpty());
}

TEST_F(Partitions, PartieNomUniqueParPartition) {
    const uint32_t pa = Partition(F3A, QStringLiteral("Demi"));
    const uint32_t pb = Partition(F3A, QStringLiteral("Langues"));
    const uint32_t g1 = Partie(F3A, pa, QStringLiteral("G1"));
    EXPECT_NE(Partie(F3A, pb, QStringLiteral("G1")), 0u);
    EXPECT_THROW(Partie(F3A, pa, QStringLiteral("g1")), EExceptionCreationImpossible);
    // Without partition the names collide across classes too.
    Partie(F3A, 0, QStringLiteral("Libre"));
    EXPECT_THROW(Partie(F3B, 0, QStringLiteral("LIBRE")), EExceptionCreationImpossible);
    EXPECT_EQ(PC.ChercherParPartitionEtNom(pa, QStringLiteral("G1")), g1);
    EXPECT_EQ(PC.ChercherParPartitionEtNom(0, QStringLiteral("Autre")), 0u);
}

TEST_F(Partitions, DefautsEtReferencesDesParties) {
    TypePartieDeClasse p;
    PC.InitialiserArticle(p);
    EXPECT_EQ(p.NumeroClasse, 0u);
    EXPECT_EQ(p.GenerationAutomatique, GAPAucun);
    EXPECT_EQ(p.Fantomitude, fPartieNonFantome);
    p.Nom = QStringLiteral("Sans classe");
    EXPECT_THROW(PC.Creer(p), EExceptionReferencementInvalide);

    const uint32_t maths = Matiere(QStringLiteral("Mathématiques"));
    struct Cas {
        TypeGenreGenerationAutomatiquePartie Genre;
        uint32_t Valeur;
        bool Accepte;
    };
    const Cas cas[] = {{GAPMatiere, maths, true},  {GAPMatiere, maths + 10, false}, {GAPMatiere, 0, false},
                       {GAPDedoublement, 0, true}, {GAPDedoublement, 12345, true},  {GAPSconet, 7, true}};
    int i = 0;
    for (const Cas& c : cas) {
        TypePartieDeClasse x = NouvellePartie(F3A, 0, QString::number(++i), c.Genre, c.Valeur);
        if (c.Accepte)
            EXPECT_NE(PC.Creer(x), 0u) << i;
        else
            EXPECT_THROW(PC.Creer(x), EExceptionReferencementInvalide) << i;
    }
    TypePartieDeClasse x = NouvellePartie(F3A, 999, QStringLiteral("X"));
    EXPECT_THROW(PC.Creer(x), EExceptionReferencementInvalide);
}

TEST_F(Partitions, PartieVideProtegeeJusquAVider) {
    const uint32_t vide = Partie(FClasseVide, 0, QString());
    const uint32_t autre = Partie(F3A, 0, QStringLiteral("A"));
    EXPECT_EQ(PC.ChercherParPartitionEtNom(0, QString()), vide);
    PC.SetNumeroPartieVide(vide);
    EXPECT_FALSE(PC.EstModifiable(vide));
    EXPECT_FALSE(PC.EstSupprimable(vide));
    EXPECT_TRUE(PC.EstModifiable(autre));
    EXPECT_TRUE(PC.EstSupprimable(autre));
    EXPECT_TRUE(PC.EstSupprimable(0));
    PC.Vider();
    EXPECT_EQ(PC.NumeroPartieVide(), 0u);
}

TEST_F(Partitions, LookupsDesParties) {
    const uint32_t demi = Partition(F3A, QStringLiteral("Demi"), GAPDedoublement, true);
    const uint32_t lang = Partition(F3A, QStringLiteral("Langues"));
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t g2 = Partie(F3A, demi, QStringLiteral("G2"), GAPKorvaneNonGAEV);
    const uint32_t g1 = Partie(F3A, demi, QStringLiteral("G1"), GAKorvaneGAEV);
    const uint32_t ang = Partie(F3A, lang, QStringLiteral("Anglais"), GAPMatiere, maths);
    const uint32_t libreA = Partie(F3A, 0, QStringLiteral("LibreA"));
    const uint32_t libreB = Partie(F3B, 0, QStringLiteral("LibreB"), GAPMatiere, maths);

    TCardinalDynArray n;
    PC.GetNumerosDeClasse(F3A, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{g2, g1, ang, libreA}));
    PC.GetNumerosDePartition(demi, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{g1, g2}));
    PC.GetNumerosPartiesDeMatiere(maths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{ang, libreB}));
    PC.GetNumerosPartiesDeClasseHorsPartition(F3A, demi, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{ang, libreA}));
    PC.GetNumerosAutresPartiesDeClasse(g1, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{g2, ang, libreA}));
    PC.GetNumerosPartiesSoeurs(g1, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{g2}));
    // Without partition, the sisters are the other parts without one.
    PC.GetNumerosPartiesSoeurs(libreA, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{libreB}));
    // An absent part has no sisters.
    PC.GetNumerosPartiesSoeurs(999, n);
    EXPECT_TRUE(n.empty());
    EXPECT_FALSE(PC.EstPartieSoeur(999, libreA));
    EXPECT_TRUE(PC.EstPartieSoeur(g2, g1));
    EXPECT_FALSE(PC.EstPartieSoeur(g2, g2));
    EXPECT_FALSE(PC.EstPartieSoeur(g2, ang));

    EXPECT_TRUE(PC.EstPartieGaev(g1));
    EXPECT_FALSE(PC.EstPartieGaev(ang));
    EXPECT_FALSE(PC.EstPartieGaev(libreA));
    EXPECT_FALSE(PC.EstPartieGaev(999));
    PC.GetNumerosPartiesGaevDeClasse(F3A, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{g2, g1}));

    EXPECT_TRUE(PC.EstGenerationKorvane(g1));
    EXPECT_TRUE(PC.EstGenerationKorvane(g2));
    EXPECT_FALSE(PC.EstGenerationKorvane(ang));
    EXPECT_FALSE(PC.EstGenerationKorvane(999));
    EXPECT_EQ(PC.GetNumeroPartition(ang), lang);
    EXPECT_EQ(PC.GetNumeroClasse(999), 0u);
}

} // namespace
} // namespace vsm
