// Lists and sets of record numbers: appending, searching and merging from a
// thousand to a million elements. Sorted-set membership should grow with
// log n and set merges linearly.

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace vsm;

namespace {

// Values spread so that two sets built from different seeds overlap partly.
std::vector<uint32_t> Valeurs(int64_t n, uint32_t AGraine) {
    std::mt19937 gen(AGraine);
    std::uniform_int_distribution<uint32_t> d(0, uint32_t(n * 4));
    std::vector<uint32_t> v(static_cast<std::size_t>(n));
    for (auto& x : v)
        x = d(gen);
    return v;
}

TypeEnsembleCardinal Ensemble(int64_t n, uint32_t AGraine) {
    TypeEnsembleCardinal s;
    s.Add(std::span<const uint32_t>(Valeurs(n, AGraine)));
    return s;
}

void ListeAppend(benchmark::State& state) {
    for (auto _ : state) {
        TypeListeCardinal l;
        for (int64_t i = 0; i < state.range(0); ++i)
            l.Append(uint32_t(i));
        benchmark::DoNotOptimize(l.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ListeIndexOfAbsent(benchmark::State& state) {
    TypeListeCardinal l;
    for (int64_t i = 0; i < state.range(0); ++i)
        l.Append(uint32_t(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(l.IndexOf(0xFFFFFFFFu));
    state.SetComplexityN(state.range(0));
}

void ListeCopieEtEcriture(benchmark::State& state) {
    TypeListeCardinal l;
    for (int64_t i = 0; i < state.range(0); ++i)
        l.Append(uint32_t(i));
    for (auto _ : state) {
        TypeListeCardinal copie = l; // shared
        copie.Append(1);             // first write copies
        benchmark::DoNotOptimize(copie.Count());
    }
}

void ListeSort(benchmark::State& state) {
    const auto v = Valeurs(state.range(0), 1);
    for (auto _ : state) {
        state.PauseTiming();
        TypeListeCardinal l;
        l.Append(std::span<const uint32_t>(v));
        state.ResumeTiming();
        l.SortInPlace();
        benchmark::DoNotOptimize(l.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EnsembleAddCroissant(benchmark::State& state) {
    for (auto _ : state) {
        TypeEnsembleCardinal s;
        for (int64_t i = 0; i < state.range(0); ++i)
            s.Add(uint32_t(i));
        benchmark::DoNotOptimize(s.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EnsembleAddNotSorted(benchmark::State& state) {
    const auto v = Valeurs(state.range(0), 2);
    for (auto _ : state) {
        TypeEnsembleCardinal s;
        s.Add(std::span<const uint32_t>(v));
        benchmark::DoNotOptimize(s.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EnsembleContains(benchmark::State& state) {
    const auto s = Ensemble(state.range(0), 3);
    const auto cherches = Valeurs(1024, 4);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.Contains(cherches[i++ & 1023]));
    }
    state.SetComplexityN(state.range(0));
}

void EnsembleUnion(benchmark::State& state) {
    const auto a = Ensemble(state.range(0), 5);
    const auto b = Ensemble(state.range(0), 6);
    for (auto _ : state)
        benchmark::DoNotOptimize((a + b).Count());
    state.SetComplexityN(state.range(0));
}

void EnsembleIntersection(benchmark::State& state) {
    const auto a = Ensemble(state.range(0), 5);
    const auto b = Ensemble(state.range(0), 6);
    for (auto _ : state)
        benchmark::DoNotOptimize((a * b).Count());
    state.SetComplexityN(state.range(0));
}

void EnsembleDifference(benchmark::State& state) {
    const auto a = Ensemble(state.range(0), 5);
    const auto b = Ensemble(state.range(0), 6);
    for (auto _ : state)
        benchmark::DoNotOptimize((a - b).Count());
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(ListeAppend)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(ListeIndexOfAbsent)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(ListeCopieEtEcriture)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(ListeSort)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(EnsembleAddCroissant)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(EnsembleAddNotSorted)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(EnsembleContains)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oLogN);
BENCHMARK(EnsembleUnion)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(EnsembleIntersection)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(EnsembleDifference)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oNLogN);
