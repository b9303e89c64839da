// Grade changes, each in its own transaction, on a small table of a stored
// base: with the command journal (every validation appends an "MA" section
// to the base file) and without it. The rate is in the "items_per_second"
// column (changes per second).

#include "store/commands/ModulesCommandes.h"
#include "store/commands/NetBaseTrans.h"
#include "store/commands/NetXiTrans.h"
#include "store/net/InstanciateurBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/xi/BaseXi.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <cstddef>

using namespace vsm;

namespace {

constexpr int NombreChangements = 100000;
constexpr uint32_t NombreNotes = 30;

struct TNoteBench {
    uint32_t ident = 0;
    uint32_t Eleve = 0;
    double Valeur = 0;
};
constexpr TChampType ChampsNoteBench[] = {{"ident", int32_t(offsetof(TNoteBench, ident)), &TypeInfoCardinal},
                                          {"Eleve", int32_t(offsetof(TNoteBench, Eleve)), &TypeInfoCardinal},
                                          {"Valeur", int32_t(offsetof(TNoteBench, Valeur)), &TypeInfoDouble}};
constexpr TTypeInfo TypeInfoNoteBench{
    .Kind = tkRecord, .Nom = "TNoteBench", .Taille = int32_t(sizeof(TNoteBench)), .Champs = ChampsNoteBench};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TNoteBench*) { return &TypeInfoNoteBench; }

class TBaseBench : public TBaseXi {
public:
    TBaseBench() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Notes = new TXiClientServeur<TNoteBench>;
        AjouterTable(Notes);
    }
    TXiClientServeur<TNoteBench>* Notes = nullptr;
};

class TNetXiNoteBench : public TNetXiTrans {
public:
    using TNetXiTrans::TNetXiTrans;
    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override {
        return CreerSerialisateurDepuisType(&TypeInfoNoteBench, int32_t(sizeof(TNoteBench)), AOptions);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur, bool) override {
        AErreur = nullptr;
        Xi()->CopierContenu(AEnregistrement, AStocke);
    }
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                               bool) override {
        AErreur = nullptr;
        Xi()->CopierContenu(AStocke, AEnregistrement);
    }
};

constexpr TClasseNetDatabaseFormatter ClasseBench =
    ClasseNetDatabaseFormatter("TNetFormatterBenchTransactions", 0x4E56, 3, true);

struct TBaseStockeeBench {
    explicit TBaseStockeeBench(const QString& AChemin, bool AJournal) {
        Stockee = Creer<TNetBaseTrans>(&Base,
                                       IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                           &ClasseBench, std::vector<const TClasseNetFormatter*>{&ClasseBench})),
                                       QStringLiteral(".npr"));
        Stockee->SetVersionCourante(TypeVersion({7, 2, 0, 1}, QStringLiteral("Vesmarin")));
        Stockee->AjouterDonnee(
            Creer<TNetXiNoteBench>(Stockee, std::vector<uint8_t>{1}, QStringLiteral("Notes"), Base.Notes, &Base));
        Stockee->SetContexte(IPtr<IContexteSerialisation>(Creer<TContexteSerialisationNetBase>(Stockee)));
        for (uint32_t i = 1; i <= NombreNotes; ++i) {
            TNoteBench n;
            n.Eleve = i;
            n.Valeur = 10;
            Base.Notes->Creer(n);
        }
        Stockee->CreerFichier(AChemin);
        Stockee->AjouterEtat(ENB_BaseChargee);
        Stockee->SetControle1(true);
        Stockee->SetEcritureDirecteEtDiffusionActives(AJournal);
    }
    ~TBaseStockeeBench() { Stockee->Detruire(); }
    TBaseBench Base;
    TNetBaseTrans* Stockee;
};

void ChangementsDeNotes(benchmark::State& AEtat, bool AJournal) {
    DeclarerCommandesModifications();
    QTemporaryDir dossier;
    TBaseStockeeBench b(dossier.filePath(QStringLiteral("bench.npr")), AJournal);
    uint32_t i = 0;
    for (auto _ : AEtat) {
        IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
        const uint32_t numero = 1 + i % NombreNotes;
        TNoteBench n = *b.Base.Notes->Contenu(numero);
        n.Valeur = double(i % 41) / 2;
        b.Base.Notes->Modifier(numero, n);
        t->Valider();
        ++i;
    }
    AEtat.SetItemsProcessed(AEtat.iterations());
    AEtat.counters["taille_fichier"] = double(b.Stockee->Fichier()->Taille());
}

void BM_ChangementsAvecJournal(benchmark::State& AEtat) { ChangementsDeNotes(AEtat, true); }
void BM_ChangementsSansJournal(benchmark::State& AEtat) { ChangementsDeNotes(AEtat, false); }

} // namespace

BENCHMARK(BM_ChangementsAvecJournal)->Iterations(NombreChangements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangementsSansJournal)->Iterations(NombreChangements)->Unit(benchmark::kMillisecond);
