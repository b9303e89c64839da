// The store tables at 1e5 and 1e6 articles: a unique insertion is one bisection,
// loading a table with a non-unique index is linear-logarithmic, walking an
// index by successive ranks or Suivant costs the same at every step, and a
// transaction that writes nothing allocates nothing.

#include "store/xi/XiGenerique.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

// Every allocation of the program is counted, so that a benchmark can show it makes none.
namespace {
std::atomic<int64_t> gAllocations{0};
}

void* operator new(std::size_t ATaille) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(ATaille ? ATaille : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace vsm;

namespace {

struct TLigne {
    int32_t Cle;
    int32_t Groupe;
    int32_t Valeur;
    int32_t Reserve;
};

int32_t ComparerCle(const TLigne& A, const TLigne& B, int32_t) { return A.Cle < B.Cle ? -1 : (A.Cle > B.Cle); }
int32_t ComparerGroupe(const TLigne& A, const TLigne& B, int32_t) {
    return A.Groupe < B.Groupe ? -1 : (A.Groupe > B.Groupe);
}

std::vector<int32_t> ClesAleatoires(int64_t n) {
    std::vector<int32_t> cles(static_cast<std::size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        cles[std::size_t(i)] = int32_t(i);
    std::shuffle(cles.begin(), cles.end(), std::mt19937(42));
    return cles;
}

// One insertion (and its deletion) into a table of n articles with a unique index.
// At the end of the order only the bisection counts; in the middle the sorted
// array also moves half its entries.
void InsertionUnique(benchmark::State& state, bool AAuMilieu) {
    const int64_t n = state.range(0);
    TXi<TLigne> table;
    table.CreerIndexComparaison(true, &ComparerCle);
    for (int64_t i = 0; i < n; ++i)
        table.Ajouter({int32_t(2 * i), 0, 0, 0});
    int32_t k = 0;
    for (auto _ : state) {
        const int32_t cle = AAuMilieu ? int32_t(n) | 1 : int32_t(2 * n + 1 + (k++ & 1023) * 2);
        const uint32_t numero = table.Ajouter({cle, 0, 0, 0});
        table.SupprimerArticle(numero);
    }
    state.SetItemsProcessed(state.iterations());
}
void InsertionUniqueEnFin(benchmark::State& state) { InsertionUnique(state, false); }
void InsertionUniqueAuMilieu(benchmark::State& state) { InsertionUnique(state, true); }

// Loading n articles with random keys into a table with a non-unique index,
// then one query that places them.
void ChargementNonUnique(benchmark::State& state) {
    const int64_t n = state.range(0);
    const std::vector<int32_t> cles = ClesAleatoires(n);
    for (auto _ : state) {
        TXi<TLigne> table;
        auto* index = table.CreerIndexComparaison(false, &ComparerGroupe);
        for (const int32_t c : cles)
            table.Ajouter({0, c % 1000, c, 0});
        benchmark::DoNotOptimize(index->Nombre());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The same loading without index: what the table itself costs.
void ChargementSansIndex(benchmark::State& state) {
    const int64_t n = state.range(0);
    const std::vector<int32_t> cles = ClesAleatoires(n);
    for (auto _ : state) {
        TXi<TLigne> table;
        for (const int32_t c : cles)
            table.Ajouter({0, c % 1000, c, 0});
        benchmark::DoNotOptimize(table.NombreArticles());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Loading the same articles into a table with a unique index (random order).
void ChargementUnique(benchmark::State& state) {
    const int64_t n = state.range(0);
    const std::vector<int32_t> cles = ClesAleatoires(n);
    for (auto _ : state) {
        TXi<TLigne> table;
        table.CreerIndexComparaison(true, &ComparerCle);
        for (const int32_t c : cles)
            table.Ajouter({c, 0, 0, 0});
        benchmark::DoNotOptimize(table.NombreArticles());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

struct TTablePleine {
    TXiC<TLigne> Table;
    TIndexComparaison<TLigne>* Index;
    explicit TTablePleine(int64_t n) {
        Index = Table.CreerIndexComparaison(false, &ComparerGroupe);
        for (const int32_t c : ClesAleatoires(n))
            Table.Ajouter({0, c % 1000, c, 0});
        Index->Nombre();
    }
};

// Walking the whole index: the number at each rank, then its rank back.
void ParcoursParRang(benchmark::State& state) {
    TTablePleine t(state.range(0));
    for (auto _ : state) {
        uint64_t somme = 0;
        const uint32_t nombre = t.Index->Nombre();
        for (uint32_t r = 1; r <= nombre; ++r)
            somme += t.Index->RangDeNumero(t.Index->NumeroParRang(r));
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Walking the whole index with an index cursor (Suivant).
void ParcoursSuivant(benchmark::State& state) {
    TTablePleine t(state.range(0));
    for (auto _ : state) {
        TCurseurIndexXi curseur;
        curseur.InitialiserAuDebut(t.Index);
        uint64_t somme = 0;
        while (curseur.Suivant())
            somme += curseur.FNumero;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Walking the whole index with the table's cursor (AccederAuPremier, Avancer).
void ParcoursCurseurTable(benchmark::State& state) {
    TTablePleine t(state.range(0));
    TGestionCourant<TLigne>& courant = *t.Table.Courant();
    for (auto _ : state) {
        int64_t somme = 0;
        for (bool ok = courant.AccederAuPremier(t.Index); ok; ok = courant.Avancer(t.Index))
            somme += courant.Contenu.Valeur;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Begin then validate with no write: two counter moves, no allocation.
void TransactionLectureSeule(benchmark::State& state) {
    TTablePleine t(state.range(0));
    TGestionCourant<TLigne>& courant = *t.Table.Courant();
    const int64_t avant = gAllocations.load();
    for (auto _ : state) {
        t.Table.DebuterTransaction();
        courant.Acceder(uint32_t(state.iterations() % 1000) + 1);
        benchmark::DoNotOptimize(courant.Contenu.Valeur);
        t.Table.Valider();
    }
    state.counters["allocations"] = double(gAllocations.load() - avant);
}

// A transaction that modifies one article, for comparison.
void TransactionUneModification(benchmark::State& state) {
    TTablePleine t(state.range(0));
    int32_t v = 0;
    for (auto _ : state) {
        t.Table.DebuterTransaction();
        TLigne l = *t.Table.Contenu(1);
        l.Valeur = ++v;
        t.Table.Modifier(1, l);
        t.Table.Valider();
    }
}

} // namespace

BENCHMARK(InsertionUniqueEnFin)->Arg(100000)->Arg(1000000);
BENCHMARK(InsertionUniqueAuMilieu)->Arg(100000)->Arg(1000000);
BENCHMARK(ChargementNonUnique)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChargementSansIndex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChargementUnique)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParcoursParRang)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParcoursSuivant)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParcoursCurseurTable)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(TransactionLectureSeule)->Arg(100000);
BENCHMARK(TransactionUneModification)->Arg(100000);
