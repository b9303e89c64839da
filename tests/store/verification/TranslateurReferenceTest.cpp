// The translation of article numbers between two numberings, with and without
// bijection, and the per-class field name lists of a comparison.

#include "store/verification/TranslateurReference.h"
#include "store/verification/ComparateurTableXi.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vsm;

namespace {

struct TClasseA {};
struct TClasseB {};

// The map after the steps, as (source, destination) pairs read back for sources 1..4.
std::vector<std::pair<uint32_t, uint32_t>> Lire(const TAssociationReferences& A) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t source = 1; source <= 4; ++source) {
        uint32_t destination = 0;
        if (A.Destination(source, destination))
            r.emplace_back(source, destination);
    }
    return r;
}

} // namespace

TEST(AssociationReferences, AjouterModifierEtModifierDest) {
    using TPaires = std::vector<std::pair<uint32_t, uint32_t>>;
    struct TCas {
        const char* Nom;
        bool Bijection;
        std::function<bool(TAssociationReferences&)> Etape; // after 1->10 and 2->20
        bool Reponse;
        TPaires Attendu;
    };
    const TPaires depart{{1, 10}, {2, 20}};
    const TCas cas[] = {
        {"une source déjà associée", true, [](auto& a) { return a.Ajouter(1, 30); }, false, depart},
        {"une image déjà prise, avec bijection", true, [](auto& a) { return a.Ajouter(3, 10); }, false, depart},
        {"une image déjà prise, sans bijection",
         false,
         [](auto& a) { return a.Ajouter(3, 10); },
         true,
         {{1, 10}, {2, 20}, {3, 10}}},
        {"modifier vers une image libre",
         true,
         [](auto& a) { return a.Modifier(1, 10, 30); },
         true,
         {{1, 30}, {2, 20}}},
        {"modifier depuis une autre image que la sienne", true, [](auto& a) { return a.Modifier(1, 20, 30); }, false,
         depart},
        {"modifier vers une image prise, avec bijection", true, [](auto& a) { return a.Modifier(1, 10, 20); }, false,
         depart},
        {"modifier vers une image prise, sans bijection",
         false,
         [](auto& a) { return a.Modifier(1, 10, 20); },
         true,
         {{1, 20}, {2, 20}}},
        {"modifier une source absente", false, [](auto& a) { return a.Modifier(4, 0, 30); }, false, depart},
        {"modifier la destination, avec bijection",
         true,
         [](auto& a) { return a.ModifierDest(20, 30); },
         true,
         {{1, 10}, {2, 30}}},
        {"modifier une destination absente, avec bijection", true, [](auto& a) { return a.ModifierDest(40, 30); },
         false, depart},
        {"modifier une destination absente, sans bijection", false, [](auto& a) { return a.ModifierDest(40, 30); },
         true, depart},
        {"modifier une destination partagée, sans bijection",
         false,
         [](auto& a) { return a.Ajouter(3, 20) && a.ModifierDest(20, 10); },
         true,
         {{1, 10}, {2, 10}, {3, 10}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TAssociationReferences a(c.Bijection);
        ASSERT_TRUE(a.Ajouter(1, 10));
        ASSERT_TRUE(a.Ajouter(2, 20));
        EXPECT_EQ(c.Etape(a), c.Reponse);
        EXPECT_EQ(Lire(a), c.Attendu);
    }
}

TEST(AssociationReferences, LaBijectionSuitLesModifications) {
    TAssociationReferences a(true);
    ASSERT_TRUE(a.Ajouter(1, 10));
    ASSERT_TRUE(a.Modifier(1, 10, 30));
    // The old image is free again, the new one is taken.
    EXPECT_TRUE(a.Ajouter(2, 10));
    EXPECT_FALSE(a.Ajouter(3, 30));
    EXPECT_TRUE(a.ModifierDest(30, 40));
    EXPECT_FALSE(a.ModifierDest(30, 50));
}

TEST(TranslateurReference, ParClasse) {
    TTranslateurReference t(true);
    uint32_t destination = 99;
    EXPECT_FALSE(t.GetReference(typeid(TClasseA), 1, destination));
    EXPECT_EQ(destination, 0u);
    EXPECT_FALSE(t.ModifierReference(typeid(TClasseA), 1, 20, 10));
    EXPECT_FALSE(t.ModifierDest(typeid(TClasseA), 10, 20));

    EXPECT_TRUE(t.AjouterReference(typeid(TClasseA), 1, 10));
    EXPECT_TRUE(t.AjouterReference(typeid(TClasseB), 1, 10)); // each class its own images
    EXPECT_FALSE(t.AjouterReference(typeid(TClasseA), 2, 10));
    destination = 99;
    EXPECT_FALSE(t.GetReference(typeid(TClasseA), 2, destination));
    EXPECT_EQ(destination, 0u);

    EXPECT_TRUE(t.ModifierReference(typeid(TClasseA), 1, 20, 10));
    EXPECT_TRUE(t.GetReference(typeid(TClasseA), 1, destination));
    EXPECT_EQ(destination, 20u);
    EXPECT_TRUE(t.ModifierDest(typeid(TClasseA), 20, 30));
    EXPECT_TRUE(t.GetReference(typeid(TClasseA), 1, destination));
    EXPECT_EQ(destination, 30u);

    t.Clear();
    EXPECT_FALSE(t.GetReference(typeid(TClasseB), 1, destination));
    EXPECT_TRUE(t.AjouterReference(typeid(TClasseA), 2, 30));
}

TEST(DictionnaireChampsTables, NomsEnPetitesLettresParClasseEtCommuns) {
    TDictionnaireChampsTables d;
    d.SetChampsToutesTables({QStringLiteral("Ident"), QStringLiteral("Ordre")});
    d.SetListeChamps(typeid(TClasseA), {QStringLiteral("ÉLÈVE"), QStringLiteral("Nom")});

    EXPECT_EQ(d.GetListeChamps(typeid(TClasseA)), (TypeEnsembleString{QStringLiteral("ident"), QStringLiteral("ordre"),
                                                                      QStringLiteral("nom"), QStringLiteral("ÉlÈve")}));
    EXPECT_EQ(d.GetListeChamps(typeid(TClasseB)),
              (TypeEnsembleString{QStringLiteral("ident"), QStringLiteral("ordre")}));
    EXPECT_THROW(d.SetListeChamps(typeid(TClasseA), {QStringLiteral("Autre")}), EListError);

    d.SetChampsToutesTables({QStringLiteral("Code")});
    EXPECT_EQ(d.GetListeChamps(typeid(TClasseB)), TypeEnsembleString{QStringLiteral("code")});
}
