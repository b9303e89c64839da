// Partitions and class parts: the doubling of a class with its generated
// names, the alternating colours of a class's partitions, the generation
// values refused, and deletion (a partition goes with its last part, a part
// with its links, a refused deletion undone whole, a class with its parts).

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Resultat.h"
#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "services/people/ExceptionsServices.h"
#include "services/structure/IServiceClasse.h"
#include "services/structure/IServicePartieDeClasse.h"
#include "services/structure/IServicePartition.h"
#include "services/structure/ImplServiceAmb_Partition.h"
#include "store/net/ResultatOperationTableau.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;

class ServicePartition : public ::testing::Test, protected TBaseServicesStructure {
protected:
    ServicePartition() {
        FPartitions = FProxies.Service<IServicePartition>();
        FParties = FProxies.Service<IServicePartieDeClasse>();
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    TXiPartition& Partitions() { return FBase.Xi<TXiPartition>(); }
    TXiPartieDeClasse& Parties() { return FBase.Xi<TXiPartieDeClasse>(); }
    TXiRelationPartiesDeClasse& Liens() { return FBase.Xi<TXiRelationPartiesDeClasse>(); }
    const TypePartition& P(uint32_t ANumero) { return *Partitions().Contenu(ANumero); }
    const TypePartieDeClasse& K(uint32_t ANumero) { return *Parties().Contenu(ANumero); }

    uint32_t NouvellePartition(uint32_t AClasse, const char* ANom) {
        uint32_t n = 0;
        FPartitions->Creer(QString::fromUtf8(ANom), AClasse, GAPAucun, false, n);
        return n;
    }
    uint32_t NouvellePartie(uint32_t AClasse, uint32_t APartition, const char* ANom) {
        uint32_t n = 0;
        FParties->Creer(QString::fromUtf8(ANom), AClasse, APartition, false, n);
        return n;
    }
    std::vector<QString> NomsDesParties(uint32_t APartition) {
        TCardinalDynArray parties;
        Parties().GetNumerosDePartition(APartition, parties);
        std::vector<QString> noms;
        for (const uint32_t n : parties)
            noms.push_back(K(n).Nom);
        return noms;
    }
    uint32_t Lien(uint32_t A, uint32_t B) {
        TypeRelationPartiesDeClasse r;
        Liens().InitialiserArticle(r);
        r.NumeroPartie1 = A;
        r.NumeroPartie2 = B;
        return Liens().Creer(r);
    }

    IPtr<IServicePartition> FPartitions;
    IPtr<IServicePartieDeClasse> FParties;
};

TEST_F(ServicePartition, DoublingAClassMakesTwoNamedHalvesOnce) {
    uint32_t partition = 0;
    FPartitions->CreerDedoublement(FAutreClasse, partition);
    ASSERT_NE(partition, 0u);
    EXPECT_EQ(P(partition).Nom, QStringLiteral("Dédoublement"));
    EXPECT_EQ(P(partition).GenerationAutomatique, GAPDedoublement);
    EXPECT_FALSE(P(partition).Gaev);
    EXPECT_EQ(P(partition).CouleurParties, cCouleurPartiesViolet) << "the class had no other partition with parts";
    EXPECT_EQ(NomsDesParties(partition), (std::vector<QString>{QStringLiteral("6BP.1"), QStringLiteral("6BP.2")}));
    TCardinalDynArray moities;
    Parties().GetNumerosDePartition(partition, moities);
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(K(moities[i]).GenerationAutomatique, GAPDedoublement);
        EXPECT_EQ(K(moities[i]).ValeurGeneration, i + 1);
        EXPECT_EQ(K(moities[i]).NumeroClasse, FAutreClasse);
    }

    // Already doubled: nothing is made, 0 comes back.
    const uint32_t avant = Parties().NombreArticles();
    uint32_t encore = 77;
    FPartitions->CreerDedoublement(FAutreClasse, encore);
    EXPECT_EQ(encore, 0u);
    EXPECT_EQ(Parties().NombreArticles(), avant);

    // The array form: a class already doubled is neither done nor failed;
    // with no class doubled at all, element 0 stands for the failure.
    EXPECT_FALSE(FPartitions->CreerDedoublementTableau({}, OOT_AnnulerSiErreur));
    IPtr<IResultatOperationTableau> r =
        Supports<IResultatOperationTableau>(FPartitions->CreerDedoublementTableau({FAutreClasse}, OOT_ContinuerSiErreur));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreSucces(), 0);
    EXPECT_EQ(V(r->ArticlesEnErreur()), (std::vector<uint32_t>{0}));
    {
        // Element 0 is no article, yet the result crosses a service boundary.
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(vsm::Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        EXPECT_NO_THROW(f->EcrireInterface(r.get(), &TFSComplet));
    }
    r = Supports<IResultatOperationTableau>(
        FPartitions->CreerDedoublementTableau({FAutreClasse, FClasse}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreSucces(), 1);
    EXPECT_TRUE(V(r->ArticlesEnErreur()).empty());
}

TEST_F(ServicePartition, PartitionsWithPartsAlternateTheirColoursInNameOrder) {
    // The fixture's partition "Groupe 1" of the first class already holds a part.
    const uint32_t groupe1 = K(FPartie).NumeroPartition;
    const uint32_t vide = NouvellePartition(FClasse, "A sans partie");
    const uint32_t b = NouvellePartition(FClasse, "B");
    const uint32_t z = NouvellePartition(FClasse, "Z");
    FPartitions->ModifierCouleurParties(vide, 0x42);
    NouvellePartie(FClasse, b, "B1");
    EXPECT_EQ(P(b).CouleurParties, cCouleurPartiesViolet);
    EXPECT_EQ(P(groupe1).CouleurParties, cCouleurPartiesCyanClair);
    NouvellePartie(FClasse, z, "Z1");
    EXPECT_EQ(P(z).CouleurParties, cCouleurPartiesViolet) << "the third partition with parts is purple again";

    EXPECT_EQ(P(vide).CouleurParties, 0x42) << "a partition without parts is skipped";

    // A second part does not recolour; a rename does, by the new order.
    FPartitions->ModifierCouleurParties(b, 0x123456);
    NouvellePartie(FClasse, b, "B2");
    EXPECT_EQ(P(b).CouleurParties, 0x123456);
    FPartitions->ModifierNom(b, QStringLiteral("Y"));
    EXPECT_EQ(P(groupe1).CouleurParties, cCouleurPartiesViolet);
    EXPECT_EQ(P(b).CouleurParties, cCouleurPartiesCyanClair);
    EXPECT_EQ(P(z).CouleurParties, cCouleurPartiesViolet);

    EXPECT_THROW(FPartitions->MettreAJourCouleurDeClasse(999), Exception);
}

TEST_F(ServicePartition, GenerationValuesMustMatchTheirKind) {
    TypeMatiere m;
    FBase.Xi<TXiMatiere>().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Physique");
    const uint32_t matiere = FBase.Xi<TXiMatiere>().Creer(m);
    const uint32_t partition = NouvellePartition(FClasse, "Générée");

    struct Cas {
        TypeGenreGenerationAutomatiquePartie Genre;
        uint32_t Valeur;
        bool Accepte;
    };
    const Cas cas[] = {
        {GAPAucun, 0, true},           {GAPAucun, 1, false},         {GAPMatiere, matiere, true},
        {GAPMatiere, 0, false},        {GAPMatiere, 999, false},     {GAPDedoublement, 2, true},
        {GAPDedoublement, 3, false},   {GAPUnTiersDeuxTiers, 0, false}, {GAPUnTiersDeuxTiers, 1, false},
        {GAPFillesGarcons, 1, true},   {GAPFillesGarcons, 0, false}, {GAPAutre, 0, true},
        {GAPSconet, 2, false},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const uint32_t avant = Parties().NombreArticles();
        const QString nom = QStringLiteral("P%1").arg(++i);
        uint32_t n = 0;
        if (c.Accepte) {
            FParties->CreerParGenerationAuto(nom, FClasse, partition, c.Genre, c.Valeur, n);
            EXPECT_EQ(K(n).GenerationAutomatique, c.Genre) << i;
            EXPECT_EQ(K(n).ValeurGeneration, c.Valeur) << i;
        } else {
            try {
                FParties->CreerParGenerationAuto(nom, FClasse, partition, c.Genre, c.Valeur, n);
                ADD_FAILURE() << "case " << i << " was accepted";
            } catch (const EArgumentInvalide& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("valeur génération invalide"));
            }
            EXPECT_EQ(Parties().NombreArticles(), avant) << i;
        }
    }

    // The plain setter leaves a change to a per-subject part alone.
    uint32_t n = 0;
    FParties->CreerParGenerationAuto(QStringLiteral("Autre"), FClasse, partition, GAPAutre, 0, n);
    FParties->ModifierGenerationAutomatique(n, GAPMatiere, matiere);
    EXPECT_EQ(K(n).GenerationAutomatique, GAPAutre);
    FParties->ModifierGenerationAutomatiqueMatiere(n, matiere);
    EXPECT_EQ(K(n).GenerationAutomatique, GAPMatiere);
    EXPECT_EQ(K(n).ValeurGeneration, matiere);
    EXPECT_THROW(FParties->ModifierGenerationAutomatiqueMatiere(n, 999), Exception);
}

TEST_F(ServicePartition, APartitionGoesWithItsLastPart) {
    const uint32_t seule = K(FPartie).NumeroPartition;
    FParties->Supprimer(FPartie, true);
    EXPECT_FALSE(Parties().ExisteArticle(FPartie));
    EXPECT_FALSE(Partitions().ExisteArticle(seule));

    const uint32_t trois = NouvellePartition(FAutreClasse, "Trois");
    const uint32_t a = NouvellePartie(FAutreClasse, trois, "A");
    const uint32_t b = NouvellePartie(FAutreClasse, trois, "B");
    const uint32_t c = NouvellePartie(FAutreClasse, trois, "C");
    FPartitions->Supprimer(trois, true);
    for (const uint32_t k : {a, b, c})
        EXPECT_FALSE(Parties().ExisteArticle(k));
    EXPECT_FALSE(Partitions().ExisteArticle(trois));
    EXPECT_THROW(FPartitions->Supprimer(trois, true), Exception) << "it was deleted once";
}

TEST_F(ServicePartition, APartsLinksGoWithIt) {
    const uint32_t autre = NouvellePartie(FClasse, NouvellePartition(FClasse, "Filles/garçons"), "Filles");
    const uint32_t aller = Lien(FPartie, autre);
    const uint32_t retour = Lien(autre, FPartie);
    const uint32_t lui = Lien(FPartie, FPartie);
    FParties->Supprimer(FPartie, false);
    for (const uint32_t l : {aller, retour, lui})
        EXPECT_FALSE(Liens().ExisteArticle(l));
    EXPECT_TRUE(Parties().ExisteArticle(autre));
}

TEST_F(ServicePartition, ARefusedDeletionIsUndoneWhole) {
    // A student's stay in the class part still refers to it when the store deletes it.
    const uint32_t partition = K(FPartie).NumeroPartition;
    const uint32_t autre = NouvellePartie(FClasse, NouvellePartition(FClasse, "Autre"), "X");
    const uint32_t lien = Lien(FPartie, autre);
    Sejour(FEleve, G::PartieDivision, FPartie, J(9, 1), J(6, 30));
    EXPECT_THROW(FPartitions->Supprimer(partition, true), Exception);
    EXPECT_TRUE(Parties().ExisteArticle(FPartie));
    EXPECT_TRUE(Partitions().ExisteArticle(partition));
    EXPECT_TRUE(Liens().ExisteArticle(lien)) << "the link deleted first comes back";

    // The built-in empty part is refused.
    const uint32_t partieVide = NouvellePartie(FClasse, 0, "<vide>");
    Parties().SetNumeroPartieVide(partieVide);
    EXPECT_THROW(FParties->Supprimer(partieVide, true), Exception);
    EXPECT_THROW(FParties->ModifierNom(partieVide, QStringLiteral("x")), Exception);
    EXPECT_TRUE(Parties().ExisteArticle(partieVide));
}

TEST_F(ServicePartition, DeletingAClassTakesItsPartitionsAndPartsAlong) {
    const uint32_t sansPartition = NouvellePartie(FClasse, 0, "Hors partition");
    uint32_t dedoublement = 0;
    FPartitions->CreerDedoublement(FClasse, dedoublement);
    FProxies.Service<IServiceClasse>()->Supprimer(FClasse);
    EXPECT_FALSE(Classes().ExisteArticle(FClasse));
    EXPECT_FALSE(Partitions().ExisteArticle(dedoublement));
    EXPECT_FALSE(Parties().ExisteArticle(FPartie));
    EXPECT_FALSE(Parties().ExisteArticle(sansPartition));
    TCardinalDynArray restantes;
    Parties().GetNumerosDeClasse(FClasse, restantes);
    EXPECT_TRUE(restantes.empty());
}

TEST_F(ServicePartition, GEPDivisionFillsTheNameAndAnEmptyHeadcount) {
    TXiContrat& contrats = FBase.Xi<TXiContrat>();
    TypeContrat contrat;
    contrats.InitialiserArticle(contrat);
    contrats.SetNumeroContratParDefaut(contrats.Creer(contrat));
    TypeDivisionGEP d;
    FBase.Xi<TXiDivisionGEP>().InitialiserArticle(d);
    d.Nom = QStringLiteral("6EME A");
    d.Effectif = 28;
    const uint32_t division = FBase.Xi<TXiDivisionGEP>().Creer(d);

    FParties->ModifierDivisionGEP(FPartie, division, true);
    EXPECT_EQ(K(FPartie).NumeroDivisionGEP, division);
    EXPECT_EQ(K(FPartie).NomDivisionGEP, QStringLiteral("6EME A"));
    EXPECT_EQ(K(FPartie).Effectif, 28u);

    FParties->ModifierEffectif(FPartie, 12);
    FParties->ModifierNomDivisionGEP(FPartie, QStringLiteral("copie"));
    FParties->ModifierDivisionGEP(FPartie, division, false);
    EXPECT_EQ(K(FPartie).Effectif, 12u) << "a headcount already set stays";
    EXPECT_EQ(K(FPartie).NomDivisionGEP, QStringLiteral("copie"));

    FParties->ModifierDivisionGEP(FPartie, 0, true);
    EXPECT_EQ(K(FPartie).NumeroDivisionGEP, 0u);
    EXPECT_TRUE(K(FPartie).NomDivisionGEP.isEmpty());
    EXPECT_THROW(FParties->ModifierDivisionGEP(FPartie, 999, true), Exception);
}

} // namespace
} // namespace vsm
