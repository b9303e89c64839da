// Resources named by genre and number: their order and validity, and the
// list and set that hold them.

#include "model/tables/Type_RessourceEx.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

TypeRessourceEx R(TypeGenreRessourceEx AGenre, uint32_t ANumero) { return RessourceEx(AGenre, ANumero); }

template <class C>
std::vector<TypeRessourceEx> Contenu(const C& AConteneur) {
    std::vector<TypeRessourceEx> r;
    for (const TypeRessourceEx& x : AConteneur)
        r.push_back(x);
    return r;
}

} // namespace

namespace vsm {
// Readable failures.
void PrintTo(const TypeRessourceEx& A, std::ostream* AFlux) { *AFlux << '(' << int(A.Genre) << ',' << A.Numero << ')'; }
} // namespace vsm

TEST(RessourceEx, ValidityAndOrder) {
    struct TCas {
        TypeRessourceEx Ressource;
        bool Invalide;
    };
    for (const TCas& c : {TCas{R(MatiereEx, 0), true}, TCas{R(InvalideEx, 12), true}, TCas{R(ProfesseurEx, 12), false}})
        EXPECT_EQ(c.Ressource.EstInvalide(), c.Invalide) << int(c.Ressource.Genre);
    TypeRessourceEx x;
    x.InitInvalide();
    EXPECT_EQ(x, R(InvalideEx, 0));

    // Genre first, then the number as an unsigned value.
    EXPECT_TRUE(R(ProfesseurEx, 0xFFFFFFFF) < R(GroupeEx, 1));
    EXPECT_TRUE(R(ClasseEx, 2) < R(ClasseEx, 0x80000000));
    EXPECT_FALSE(R(ClasseEx, 2) < R(ClasseEx, 2));
}

TEST(RessourceEx, FreeFunctions) {
    const uint32_t numeros[] = {4, 0, 9};
    const TypeRessourceExDynArray salles = RessourcesExDeNumeros(SalleEx, numeros);
    ASSERT_EQ(salles.Length(), 3);
    EXPECT_EQ(salles[2], R(SalleEx, 9));
    const TCardinalDynArray retour = NumerosDeRessourcesEx(std::span<const TypeRessourceEx>(salles.data(), 3));
    EXPECT_EQ(std::vector<uint32_t>(retour.begin(), retour.end()), (std::vector<uint32_t>{4, 0, 9}));

    const TypeRessourceEx melange[] = {R(EleveEx, 0), R(SalleEx, 3), R(ProfesseurEx, 1)};
    EXPECT_EQ(GenresDeRessourcesEx(melange), (1u << SalleEx) | (1u << ProfesseurEx));
    const TypeRessourceExDynArray copie = CopieRessourcesEx(melange);
    EXPECT_EQ(copie.Length(), 3);
    EXPECT_EQ(copie[1], melange[1]);
}

TEST(RessourceEx, SetKeepsResourceOrderWithoutDuplicates) {
    TypeEnsembleRessourceEx ens;
    EXPECT_TRUE(ens.Add(R(ClasseEx, 5)));
    EXPECT_TRUE(ens.Add(R(ProfesseurEx, 9)));
    EXPECT_TRUE(ens.Add(R(ClasseEx, 2)));
    EXPECT_FALSE(ens.Add(R(ClasseEx, 2)));
    EXPECT_EQ(Contenu(ens), (std::vector<TypeRessourceEx>{R(ProfesseurEx, 9), R(ClasseEx, 2), R(ClasseEx, 5)}));

    const TypeEnsembleRessourceEx a{R(SalleEx, 1), R(SalleEx, 2)};
    const TypeEnsembleRessourceEx b{R(SalleEx, 2), R(SalleEx, 3)};
    EXPECT_EQ(Contenu(a ^ b), (std::vector<TypeRessourceEx>{R(SalleEx, 1), R(SalleEx, 3)}));
    EXPECT_EQ(Contenu(a * b), (std::vector<TypeRessourceEx>{R(SalleEx, 2)}));
    EXPECT_EQ((a + b).Count(), 3);
    EXPECT_EQ(Contenu(a - b), (std::vector<TypeRessourceEx>{R(SalleEx, 1)}));

    const TypeEnsembleRessourceEx cinq{R(GroupeEx, 1), R(GroupeEx, 2), R(GroupeEx, 3), R(GroupeEx, 4), R(GroupeEx, 5)};
    EXPECT_EQ(TypeEnsembleRessourceEx::CompareTotal(a, cinq), -3);
    EXPECT_THROW(a.GetValChecked(2), ERangeError);
}

TEST(RessourceEx, ListPositionsAndCopies) {
    TypeListeRessourceEx liste{R(EleveEx, 1), R(EleveEx, 2), R(EleveEx, 1), R(EleveEx, 3)};
    EXPECT_EQ(liste.IndexOf(R(EleveEx, 7)), -5);
    EXPECT_EQ(TypeListeRessourceEx().IndexOf(R(EleveEx, 7)), -1);

    TypeListeRessourceEx copie = liste;
    copie.Delete(-1);
    EXPECT_EQ(liste.Count(), 4) << "changing a copy leaves the first list unchanged";
    EXPECT_EQ(copie.Count(), 3);

    TypeListeRessourceEx triple{R(SalleEx, 1), R(SalleEx, 1), R(SalleEx, 1)};
    EXPECT_EQ(triple.RemoveOnce(R(SalleEx, 1), true), 2);

    liste.Delete(1, 0);
    EXPECT_EQ(Contenu(liste), (std::vector<TypeRessourceEx>{R(EleveEx, 1)}));

    TypeListeRessourceEx desordre{R(SalleEx, 3), R(ProfesseurEx, 8), R(SalleEx, 1)};
    desordre.SortInPlace();
    EXPECT_EQ(Contenu(desordre), (std::vector<TypeRessourceEx>{R(ProfesseurEx, 8), R(SalleEx, 1), R(SalleEx, 3)}));
}
