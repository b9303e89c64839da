// Sets and lists of resources: their order is by kind, then by number.

#include "model/tables/Type_Collections_GenreRessource.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TypeGenreRessourceEtNumero R(TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeGenreRessourceEtNumero r;
    r.Init(AGenre, ANumero);
    return r;
}

using G = TypeGenreRessource;

TEST(CollectionsGenreRessource, EnsembleTrieParGenrePuisNumero) {
    TypeEnsembleGenreRessourceEtNumero e;
    EXPECT_TRUE(e.Add(R(G::Classe, 3)));
    EXPECT_TRUE(e.Add(R(G::Classe, 2)));
    EXPECT_TRUE(e.Add(R(G::Groupe, 1)));
    EXPECT_FALSE(e.Add(R(G::Classe, 2)));
    EXPECT_TRUE(e.IsEqual({R(G::Groupe, 1), R(G::Classe, 2), R(G::Classe, 3)}));

    TypeEnsembleGenreRessourceEtNumero copie = e;
    copie.Add(R(G::Professeur, 9));
    EXPECT_EQ(e.Count(), 3);
    EXPECT_TRUE(copie.Contains(R(G::Professeur, 9)));
    EXPECT_FALSE(e.Contains(R(G::Professeur, 9)));
}

TEST(CollectionsGenreRessource, AlgebreDesEnsembles) {
    const TypeEnsembleGenreRessourceEtNumero a{R(G::Classe, 1), R(G::Classe, 2)};
    const TypeEnsembleGenreRessourceEtNumero b{R(G::Classe, 2), R(G::Salle, 1)};
    EXPECT_TRUE((a ^ b).IsEqual({R(G::Classe, 1), R(G::Salle, 1)}));
    EXPECT_TRUE((a * b).IsEqual({R(G::Classe, 2)}));
    EXPECT_TRUE((a - b).IsEqual({R(G::Classe, 1)}));
    EXPECT_EQ((a + b).Count(), 3);
    const TypeEnsembleGenreRessourceEtNumero cinq{R(G::Professeur, 1), R(G::Groupe, 1), R(G::Classe, 1),
                                                  R(G::PartieDivision, 1), R(G::Salle, 1)};
    const TypeEnsembleGenreRessourceEtNumero trois{R(G::Professeur, 1), R(G::Groupe, 1), R(G::Classe, 1)};
    EXPECT_EQ(TypeEnsembleGenreRessourceEtNumero::CompareTotal(trois, cinq), -2);
    EXPECT_TRUE(trois < cinq);
}

TEST(CollectionsGenreRessource, ListeDansLOrdreDAjout) {
    TypeListeGenreRessourceEtNumero l;
    for (uint32_t n : {4u, 1u, 4u, 2u})
        l.Append(R(G::Salle, n));
    EXPECT_EQ(l.IndexOf(R(G::Salle, 9)), -5);
    EXPECT_EQ(l.IndexOf(R(G::Salle, 4), -1), -5); // only the last element is looked at
    EXPECT_EQ(l.LastIndexOf(R(G::Salle, 4)), 2);
    EXPECT_EQ(l.RemoveAll(R(G::Salle, 4)), 2);
    EXPECT_TRUE(l.IsEqual({R(G::Salle, 1), R(G::Salle, 2)}));
}

} // namespace
} // namespace vsm
