// Writing and reading one million mixed values through the binary formatters.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"

#include <benchmark/benchmark.h>

using namespace vsm;

namespace {

constexpr int NombreValeurs = 1000000;

const QString& Texte(int i) {
    static const QString textes[] = {QStringLiteral("Dupont"), QStringLiteral("Élève de 3e B"),
                                     QStringLiteral("Moyenne générale du trimestre"), QString()};
    return textes[i % 4];
}

// Ten kinds in turn: integers of every width, floats, date-time, string, GUID, Boolean.
void EcrireValeurs(IFormatter* f) {
    const TGUID guid = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
    for (int i = 0; i < NombreValeurs; ++i) {
        switch (i % 10) {
        case 0:
            f->EcrireInteger(i);
            break;
        case 1:
            f->EcrireCardinal(uint32_t(i) * 2654435761u);
            break;
        case 2:
            f->EcrireDouble(i * 0.25);
            break;
        case 3:
            f->EcrireChaine(Texte(i));
            break;
        case 4:
            f->EcrireWord(uint16_t(i));
            break;
        case 5:
            f->EcrireInt64(int64_t(i) << 20);
            break;
        case 6:
            f->EcrireDateHeure(45000.0 + i / 1440.0);
            break;
        case 7:
            f->EcrireBooleen(i & 1);
            break;
        case 8:
            f->EcrireGuid(guid);
            break;
        default:
            f->EcrireExtended(i / 3.0L);
            break;
        }
    }
}

int64_t LireValeurs(IFormatter* f) {
    int64_t somme = 0;
    int32_t i32;
    uint32_t u32;
    double d;
    QString s;
    uint16_t w;
    int64_t i64;
    bool b;
    TGUID g;
    long double e;
    for (int i = 0; i < NombreValeurs; ++i) {
        switch (i % 10) {
        case 0:
            f->LireInteger(i32);
            somme += i32;
            break;
        case 1:
            f->LireCardinal(u32);
            somme += u32;
            break;
        case 2:
            f->LireDouble(d);
            somme += int64_t(d);
            break;
        case 3:
            f->LireChaine(s);
            somme += s.size();
            break;
        case 4:
            f->LireWord(w);
            somme += w;
            break;
        case 5:
            f->LireInt64(i64);
            somme += i64;
            break;
        case 6:
            f->LireDateHeure(d);
            somme += int64_t(d);
            break;
        case 7:
            f->LireBooleen(b);
            somme += b;
            break;
        case 8:
            f->LireGuid(g);
            somme += g.D1;
            break;
        default:
            f->LireExtended(e);
            somme += int64_t(e);
            break;
        }
    }
    return somme;
}

template <class TFormatter>
void Ecriture(benchmark::State& AEtat) {
    int64_t octets = 0;
    // One stream for every run, emptied each time: the runs measure the formatter, not the
    // first touch of fresh memory.
    TFluxMemoire flux;
    for (auto _ : AEtat) {
        flux.Vider();
        IPtr<TFormatter> f(Creer<TFormatter>(EncodageUTF8(), true, &flux, false));
        EcrireValeurs(f.get());
        octets = flux.Size();
        benchmark::DoNotOptimize(octets);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets);
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreValeurs);
}

template <class TFormatter>
void Lecture(benchmark::State& AEtat) {
    TFluxMemoire flux;
    {
        IPtr<TFormatter> f(Creer<TFormatter>(EncodageUTF8(), true, &flux, false));
        EcrireValeurs(f.get());
    }
    for (auto _ : AEtat) {
        flux.SetPosition(0);
        IPtr<TFormatter> f(Creer<TFormatter>(EncodageUTF8(), true, &flux, false));
        benchmark::DoNotOptimize(LireValeurs(f.get()));
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreValeurs);
}

} // namespace

BENCHMARK(Ecriture<TBinaryFormatter>)->Unit(benchmark::kMillisecond);
BENCHMARK(Lecture<TBinaryFormatter>)->Unit(benchmark::kMillisecond);
BENCHMARK(Ecriture<TBinaryFormatterWithSize>)->Unit(benchmark::kMillisecond);
BENCHMARK(Lecture<TBinaryFormatterWithSize>)->Unit(benchmark::kMillisecond);
