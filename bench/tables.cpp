// Reference checks of the client-server tables: EstReference costs one index
// search per incoming reference, whatever the size of the tables. Shown on a
// destination table of N articles with three incoming references (two fields
// of one table, one field of another), each source table holding N articles,
// against a scan of the referencing fields for comparison.

#include "store/xi/XiClientServeur.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>

using namespace vsm;

namespace {

struct TCible {
    uint32_t ident;
    int32_t Valeur;
};
inline constexpr TChampType ChampsCible[] = {{"ident", int32_t(offsetof(TCible, ident)), &TypeInfoCardinal},
                                             {"Valeur", int32_t(offsetof(TCible, Valeur)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoCible{
    .Kind = tkRecord, .Nom = "TCible", .Taille = int32_t(sizeof(TCible)), .Champs = ChampsCible};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TCible*) { return &TypeInfoCible; }

struct TSource {
    uint32_t ident;
    uint32_t Premiere;
    uint32_t Seconde;
};
inline constexpr TChampType ChampsSource[] = {{"ident", int32_t(offsetof(TSource, ident)), &TypeInfoCardinal},
                                              {"Premiere", int32_t(offsetof(TSource, Premiere)), &TypeInfoCardinal},
                                              {"Seconde", int32_t(offsetof(TSource, Seconde)), &TypeInfoCardinal}};
inline constexpr TTypeInfo TypeInfoSource{
    .Kind = tkRecord, .Nom = "TSource", .Taille = int32_t(sizeof(TSource)), .Champs = ChampsSource};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TSource*) { return &TypeInfoSource; }

class TXiCible : public TXiClientServeur<TCible> {};

class TXiSourceA : public TXiClientServeur<TSource> {
public:
    explicit TXiSourceA(TXiCible* ACible) : FCible(ACible) {}
    void DeclarerReferences() override {
        DeclarerReference(QStringLiteral("Premiere"), FCible, true);
        DeclarerReference(QStringLiteral("Seconde"), FCible, true);
    }
    TXiCible* FCible;
};

class TXiSourceB : public TXiClientServeur<TSource> {
public:
    explicit TXiSourceB(TXiCible* ACible) : FCible(ACible) {}
    void DeclarerReferences() override { DeclarerReference(QStringLiteral("Premiere"), FCible, true); }
    TXiCible* FCible;
};

struct TJeu {
    TXiCible Cible;
    TXiSourceA A{&Cible};
    TXiSourceB B{&Cible};

    explicit TJeu(uint32_t ANombre) {
        A.DeclarerReferences();
        B.DeclarerReferences();
        for (uint32_t i = 0; i < ANombre; ++i)
            Cible.Creer(TCible{0, int32_t(i)});
        // Every referencing value points at the upper half: the lower half is
        // referred to by nobody, so EstReference walks every incoming reference.
        std::mt19937 alea(42);
        std::uniform_int_distribution<uint32_t> haut(ANombre / 2 + 1, ANombre);
        for (uint32_t i = 0; i < ANombre; ++i) {
            A.Creer(TSource{0, haut(alea), haut(alea)});
            B.Creer(TSource{0, haut(alea), 0});
        }
        // The indexes place the entries they batched at their first query.
        Cible.EstReference(1);
    }
};

void EstReferenceNonReference(benchmark::State& AEtat) {
    const auto n = uint32_t(AEtat.range(0));
    TJeu jeu(n);
    std::mt19937 alea(7);
    std::uniform_int_distribution<uint32_t> bas(1, n / 2);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(jeu.Cible.EstReference(bas(alea)));
    AEtat.counters["references_entrantes"] = double(jeu.Cible.ReferencementsEntrants().size());
}
BENCHMARK(EstReferenceNonReference)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);

void EstReferenceReference(benchmark::State& AEtat) {
    const auto n = uint32_t(AEtat.range(0));
    TJeu jeu(n);
    std::mt19937 alea(7);
    std::uniform_int_distribution<uint32_t> haut(n / 2 + 1, n);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(jeu.Cible.EstReference(haut(alea)));
}
BENCHMARK(EstReferenceReference)->Arg(10'000)->Arg(100'000);

// What a scan would cost: every referencing field of every source article.
void ParcoursDesReferencants(benchmark::State& AEtat) {
    const auto n = uint32_t(AEtat.range(0));
    TJeu jeu(n);
    std::mt19937 alea(7);
    std::uniform_int_distribution<uint32_t> bas(1, n / 2);
    for (auto _ : AEtat) {
        const uint32_t cherche = bas(alea);
        bool trouve = false;
        for (const uint32_t s : jeu.A.EnumererNumeros()) {
            const TSource* c = jeu.A.Contenu(s);
            trouve |= c->Premiere == cherche || c->Seconde == cherche;
        }
        for (const uint32_t s : jeu.B.EnumererNumeros())
            trouve |= jeu.B.Contenu(s)->Premiere == cherche;
        benchmark::DoNotOptimize(trouve);
    }
}
BENCHMARK(ParcoursDesReferencants)->Arg(10'000)->Arg(100'000);

// A guarded deletion of an article nobody refers to: check, then delete.
void SuppressionVerifiee(benchmark::State& AEtat) {
    const auto n = uint32_t(AEtat.range(0));
    TJeu jeu(n);
    uint32_t prochain = 1;
    for (auto _ : AEtat) {
        jeu.Cible.Supprimer(prochain);
        AEtat.PauseTiming();
        jeu.Cible.Creer(TCible{0, 0}); // takes the freed number back
        AEtat.ResumeTiming();
        prochain = prochain % (n / 2) + 1;
    }
}
BENCHMARK(SuppressionVerifiee)->Arg(100'000);

} // namespace
