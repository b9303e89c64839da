// Reads arbitrary bytes as a base file of two tables. A damaged file may raise
// the persistence exceptions; it must never crash, read out of bounds or
// allocate more than the bytes it holds justify.

#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace vsm;

namespace {

struct TMatiere {
    uint32_t ident = 0;
    int32_t Code = 0;
    QString Libelle;
};
constexpr TChampType ChampsMatiere[] = {{"ident", int32_t(offsetof(TMatiere, ident)), &TypeInfoCardinal},
                                        {"Code", int32_t(offsetof(TMatiere, Code)), &TypeInfoInteger},
                                        {"Libelle", int32_t(offsetof(TMatiere, Libelle)), &TypeInfoString}};
constexpr TTypeInfo TypeInfoMatiere{
    .Kind = tkRecord, .Nom = "TMatiere", .Taille = int32_t(sizeof(TMatiere)), .Champs = ChampsMatiere};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TMatiere*) { return &TypeInfoMatiere; }

struct TNote {
    uint32_t ident = 0;
    double Valeur = 0;
};
constexpr TChampType ChampsNote[] = {{"ident", int32_t(offsetof(TNote, ident)), &TypeInfoCardinal},
                                     {"Valeur", int32_t(offsetof(TNote, Valeur)), &TypeInfoDouble}};
constexpr TTypeInfo TypeInfoNote{
    .Kind = tkRecord, .Nom = "TNote", .Taille = int32_t(sizeof(TNote)), .Champs = ChampsNote};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TNote*) { return &TypeInfoNote; }

class TBaseFuzz : public TBaseXi {
public:
    TBaseFuzz() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Matieres = new TXiClientServeur<TMatiere>;
        Notes = new TXiClientServeur<TNote>;
        AjouterTable(Matieres);
        AjouterTable(Notes);
    }
    TXiClientServeur<TMatiere>* Matieres = nullptr;
    TXiClientServeur<TNote>* Notes = nullptr;
};

constexpr TClasseNetDatabaseFormatter ClasseFuzz = ClasseNetDatabaseFormatter("TNetFormatterFuzz", 0x4E56, 3, true);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
    static QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fuzz.npr"));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(AData), qint64(ATaille));
    }
    TBaseFuzz base;
    TNetBase* stockee = Creer<TNetBase>(&base,
                                        IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                            &ClasseFuzz, std::vector<const TClasseNetFormatter*>{&ClasseFuzz})),
                                        QStringLiteral(".npr"));
    stockee->AjouterDonnee(
        Creer<TNetXiIdentique>(stockee, std::vector<uint8_t>{1}, QStringLiteral("Matieres"), base.Matieres, &base));
    stockee->AjouterDonnee(
        Creer<TNetXiIdentique>(stockee, std::vector<uint8_t>{1}, QStringLiteral("Notes"), base.Notes, &base));
    try {
        stockee->Ouvrir(chemin, GOF_LectureSeule);
    } catch (const Exception&) {
    }
    stockee->Detruire();
    return 0;
}
