// The record service of students' memberships: records written as given,
// the identity kept on a rewrite, the store's reference checks, and the
// array deletion under its three options.

#include "core/meta/Resultat.h"
#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;

class ServiceRelationRessourceEleve : public ::testing::Test, protected TBaseServicesStructure {
protected:
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    uint32_t Creer(uint32_t ARessource, G AGenre, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
        uint32_t numero = 0;
        FServiceRelations->CreerAvecDates(ARessource, AGenre, AEleve, ADebut, AFin, numero);
        return numero;
    }
    // Three stays of the student, each in its own month.
    std::vector<uint32_t> TroisSejours() {
        return {Creer(FClasse, G::Classe, FEleve, J(9, 1), J(9, 30)),
                Creer(FClasse, G::Classe, FEleve, J(10, 1), J(10, 31)),
                Creer(FClasse, G::Classe, FEleve, J(11, 1), J(11, 30))};
    }
    std::vector<uint32_t> Restants() { return V(Relations().GetNumerosRelationsDeEleve(FEleve)); }
};

TEST_F(ServiceRelationRessourceEleve, CreatesTheRecordAsGiven) {
    const uint32_t classe = Creer(FClasse, G::Classe, FEleve, J(9, 1), J(6, 30));
    EXPECT_EQ(Relation(classe).GenreRessource, G::Classe);
    EXPECT_EQ(Relation(classe).NumeroRessource, FClasse);
    EXPECT_EQ(Relation(classe).NumeroEleve, FEleve);
    EXPECT_EQ(Relation(classe).DateDebut, J(9, 1));
    EXPECT_EQ(Relation(classe).DateFin, J(6, 30));
    const uint32_t partie = Creer(FPartie, G::PartieDivision, FEleve, J(9, 1), J(9, 30));
    EXPECT_EQ(Relation(partie).GenreRessource, G::PartieDivision);

    // Nothing but the store's checks: a start after the end is stored as it is.
    const uint32_t inverse = Creer(FAutreClasse, G::Classe, FEleve, J(10, 20), J(10, 10));
    EXPECT_EQ(Relation(inverse).DateDebut, J(10, 20));
    EXPECT_EQ(V(Relations().GetRelationsIncoherentes(G::Classe)), std::vector<uint32_t>{inverse});
}

TEST_F(ServiceRelationRessourceEleve, TheStoreRefusesAMissingStudentOrResource) {
    struct Cas {
        const char* Nom;
        uint32_t Ressource;
        G Genre;
        uint32_t Eleve;
    };
    const Cas cas[] = {
        {"no such student", FClasse, G::Classe, 999},
        {"no such class", 999, G::Classe, FEleve},
        {"no such class part", 999, G::PartieDivision, FEleve},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_THROW(Creer(c.Ressource, c.Genre, c.Eleve, J(9, 1), J(6, 30)), Exception);
    }
    EXPECT_EQ(Relations().NombreArticles(), 0u);
}

TEST_F(ServiceRelationRessourceEleve, ARewriteKeepsTheIdentity) {
    const uint32_t n = Creer(FClasse, G::Classe, FEleve, J(9, 1), J(6, 30));
    const uint32_t ident = Relation(n).Ident;
    TypeRelationRessourceEleve r = Relation(n);
    r.Ident = ident + 1000;
    r.GenreRessource = G::PartieDivision;
    r.NumeroRessource = FPartie;
    r.NumeroEleve = FAutreEleve;
    r.DateDebut = J(10, 1);
    r.DateFin = J(10, 31);
    FServiceRelations->Modifier(n, r);
    EXPECT_EQ(Relation(n).Ident, ident);
    EXPECT_EQ(Relation(n).GenreRessource, G::PartieDivision);
    EXPECT_EQ(Relation(n).NumeroRessource, FPartie);
    EXPECT_EQ(Relation(n).NumeroEleve, FAutreEleve);
    EXPECT_EQ(Relation(n).DateFin, J(10, 31));
    EXPECT_THROW(FServiceRelations->Modifier(999, r), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationRessourceEleve, Destruction) {
    const std::vector<uint32_t> n = TroisSejours();
    FServiceRelations->Detruire(n[1]);
    EXPECT_EQ(Restants(), (std::vector<uint32_t>{n[0], n[2]}));
    EXPECT_THROW(FServiceRelations->Detruire(n[1]), EExceptionArticleInexistant);
    EXPECT_THROW(FServiceRelations->Detruire(0), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationRessourceEleve, ArrayDestructionUnderEachOption) {
    EXPECT_FALSE(FServiceRelations->DetruireTableau({}, OOT_ContinuerSiErreur)) << "an empty array";

    // The second element fails: the others are done and the failure is reported.
    std::vector<uint32_t> n = TroisSejours();
    IPtr<IResultat> r = FServiceRelations->DetruireTableau({n[0], 999, n[2]}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(V(partiel->ArticlesEnErreur()), std::vector<uint32_t>{999});
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(r->Message(), QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"));
    EXPECT_EQ(Restants(), std::vector<uint32_t>{n[1]});

    // Stop at the first failure: the first element stays deleted, the third is not tried.
    FServiceRelations->Detruire(n[1]);
    n = TroisSejours();
    EXPECT_THROW(FServiceRelations->DetruireTableau({n[0], 999, n[2]}, OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(Restants(), (std::vector<uint32_t>{n[1], n[2]}));

    // Always a result with this option, even without failure.
    r = FServiceRelations->DetruireTableau({n[1], n[2]}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(r->NombreResultats(), 0);
    EXPECT_TRUE(Restants().empty());
}

} // namespace
} // namespace vsm
