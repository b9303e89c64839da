// Saving and loading a base of one million small articles through its base
// file, beside a plain copy of a file of the same size: the rate (MB/s) of
// each is in the "bytes_per_second" column.

#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "store/xi/BaseXi.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstddef>

using namespace vsm;

namespace {

constexpr int NombreArticles = 1000000;

struct TPetit {
    uint32_t ident = 0;
    int32_t Code = 0;
    double Valeur = 0;
};
constexpr TChampType ChampsPetit[] = {{"ident", int32_t(offsetof(TPetit, ident)), &TypeInfoCardinal},
                                      {"Code", int32_t(offsetof(TPetit, Code)), &TypeInfoInteger},
                                      {"Valeur", int32_t(offsetof(TPetit, Valeur)), &TypeInfoDouble}};
constexpr TTypeInfo TypeInfoPetit{
    .Kind = tkRecord, .Nom = "TPetit", .Taille = int32_t(sizeof(TPetit)), .Champs = ChampsPetit};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TPetit*) { return &TypeInfoPetit; }

class TBaseBench : public TBaseXi {
public:
    TBaseBench() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Articles = new TXiClientServeur<TPetit>;
        AjouterTable(Articles);
    }
    TXiClientServeur<TPetit>* Articles = nullptr;
};

constexpr TClasseNetDatabaseFormatter ClasseBench = ClasseNetDatabaseFormatter("TNetFormatterBench", 0x4E56, 3, true);

struct TBaseStockeeBench {
    TBaseStockeeBench() {
        Stockee = Creer<TNetBase>(&Base,
                                  IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                      &ClasseBench, std::vector<const TClasseNetFormatter*>{&ClasseBench})),
                                  QStringLiteral(".npr"));
        Stockee->AjouterDonnee(
            Creer<TNetXiIdentique>(Stockee, std::vector<uint8_t>{1}, QStringLiteral("Articles"), Base.Articles, &Base));
    }
    ~TBaseStockeeBench() { Stockee->Detruire(); }
    TBaseBench Base;
    TNetBase* Stockee;
};

QTemporaryDir& Dossier() {
    static QTemporaryDir dossier;
    return dossier;
}

QString CheminBase() { return Dossier().filePath(QStringLiteral("bench.npr")); }

void Enregistrer(benchmark::State& AEtat) {
    TBaseStockeeBench b;
    for (int i = 0; i < NombreArticles; ++i) {
        TPetit p;
        p.Code = i;
        p.Valeur = i * 0.5;
        b.Base.Articles->Creer(p);
    }
    QFile::remove(CheminBase());
    b.Stockee->CreerFichier(CheminBase());
    for (auto _ : AEtat)
        b.Stockee->Enregistrer();
    AEtat.SetBytesProcessed(AEtat.iterations() * QFileInfo(CheminBase()).size());
}
BENCHMARK(Enregistrer)->Unit(benchmark::kMillisecond)->Iterations(3);

void Charger(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TBaseStockeeBench b;
        b.Stockee->Ouvrir(CheminBase(), GOF_LectureSeule);
        benchmark::DoNotOptimize(b.Base.Articles->NombreArticles());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * QFileInfo(CheminBase()).size());
}
BENCHMARK(Charger)->Unit(benchmark::kMillisecond)->Iterations(3);

void CopieSimple(benchmark::State& AEtat) {
    const QString copie = Dossier().filePath(QStringLiteral("copie.bin"));
    for (auto _ : AEtat) {
        QFile::remove(copie);
        QFile::copy(CheminBase(), copie);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * QFileInfo(CheminBase()).size());
}
BENCHMARK(CopieSimple)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
