// Reads arbitrary bytes with the binary formatters. The first byte chooses the
// format and the raise-errors flag, the second the number of read operations,
// then come the operations (one byte each), then the stream itself. A damaged
// stream may raise the system's exceptions; it must never crash, read out of
// bounds or allocate more than the bytes it holds justify.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/ChampsRTTI.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/ExceptionSerialisable.h"
#include "core/meta/ObjetSerialisable.h"
#include "core/meta/ResultatBase.h"

#include <cstddef>
#include <cstdint>

using namespace vsm;

namespace {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
constexpr const char* NomsCouleurs[] = {"Rouge", "Vert", "Bleu"};
constexpr TTypeInfo TypeInfoCouleur{.Kind = tkEnumeration,
                                    .Nom = "TypeCouleur",
                                    .Taille = 1,
                                    .OrdType = TOrdType::otUByte,
                                    .MinValue = 0,
                                    .MaxValue = 2,
                                    .NomsValeurs = NomsCouleurs};
constexpr TTypeInfo TypeInfoEnsemble{
    .Kind = tkSet, .Nom = "TEnsemble", .Taille = 2, .MinValue = 3, .MaxValue = 10, .TypeElement = &TypeInfoByte};
constexpr TTypeInfo TypeInfoTableauChaines{.Kind = tkDynArray,
                                           .Nom = "TTableauChaines",
                                           .Taille = int32_t(sizeof(std::vector<QString>)),
                                           .TypeElement = &TypeInfoString,
                                           .TailleElement = int32_t(sizeof(QString)),
                                           .TableauDynamique = &OperationsVector<QString>};
constexpr TTypeInfo TypeInfoTableauEntiers{.Kind = tkDynArray,
                                           .Nom = "TTableauEntiers",
                                           .Taille = int32_t(sizeof(std::vector<int32_t>)),
                                           .TypeElement = &TypeInfoInteger,
                                           .TailleElement = 4,
                                           .TableauDynamique = &OperationsVector<int32_t>};
constexpr TTypeInfo TypeInfoTableauTableaux{.Kind = tkDynArray,
                                            .Nom = "TTableauTableaux",
                                            .Taille = int32_t(sizeof(std::vector<std::vector<int32_t>>)),
                                            .TypeElement = &TypeInfoTableauEntiers,
                                            .TailleElement = int32_t(sizeof(std::vector<int32_t>)),
                                            .TableauDynamique = &OperationsVector<std::vector<int32_t>>};

void Lire(TBinaryFormatter* f, uint8_t AOperation) {
    switch (AOperation % 24) {
    case 0: {
        QString s;
        f->LireChaine(s);
        break;
    }
    case 1: {
        int32_t v;
        f->LireInteger(v);
        break;
    }
    case 2: {
        long double v;
        f->LireExtended(v);
        break;
    }
    case 3: {
        TGUID g;
        f->LireGuid(g);
        break;
    }
    case 4: {
        TFluxMemoire m;
        f->LireFlux(&m);
        break;
    }
    case 5: {
        IPtr<IInterface> o = f->LireInterface(&TFSComplet);
        LibererObjetLu(o);
        break;
    }
    case 6: {
        std::unique_ptr<EExceptionSerialisable> e = LireException(f);
        break;
    }
    case 7: {
        const TClassInfo* c;
        f->LireClasse(c);
        break;
    }
    case 8: {
        TypeCouleur c;
        f->LireValeur(&c, &TypeInfoCouleur);
        break;
    }
    case 9: {
        uint8_t e[2];
        f->LireValeur(e, &TypeInfoEnsemble);
        break;
    }
    case 10: {
        std::vector<QString> t;
        f->LireValeur(&t, &TypeInfoTableauChaines);
        break;
    }
    case 11: {
        std::vector<std::vector<int32_t>> t;
        f->LireValeur(&t, &TypeInfoTableauTableaux);
        break;
    }
    case 12:
        f->DebutLectureBloc(QString());
        break;
    case 13:
        f->FinLectureBloc();
        break;
    case 14: {
        bool b;
        f->LireBooleen(b);
        break;
    }
    case 15: {
        int64_t v;
        f->LireInt64(v);
        break;
    }
    case 16: {
        double v;
        f->LireDateHeure(v);
        break;
    }
    case 17: {
        uint16_t v;
        f->LireWord(v);
        break;
    }
    case 18: {
        IInterface* o = f->LireObjet(&TFSElements);
        IPtr<IInterface> p(o);
        LibererObjetLu(p);
        break;
    }
    case 19: {
        char16_t c;
        f->LireCaractere(c);
        break;
    }
    case 20: {
        uint8_t tampon[7];
        f->LireTampon(tampon, 7);
        break;
    }
    case 21: {
        QString s;
        f->SetEncodage(EncodageUTF16());
        f->LireChaine(s);
        f->SetEncodage(EncodageUTF8());
        break;
    }
    case 22: {
        TypeCouleur c;
        f->LireValeur(&c, &TypeInfoBoolean);
        break;
    }
    default: {
        QByteArray octets(reinterpret_cast<const char*>(f->Flux()->Memoire()), int(f->Flux()->Size()));
        TDebugStream::Decoder(octets.constData(), int32_t(octets.size()));
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
    static bool declare = [] {
        DeclarerClassesResultats();
        return true;
    }();
    (void)declare;
    if (ATaille < 2)
        return 0;
    uint8_t mode = AData[0];
    size_t operations = std::min<size_t>(AData[1], ATaille - 2);
    const uint8_t* codes = AData + 2;
    const uint8_t* flux = codes + operations;
    size_t tailleFlux = ATaille - 2 - operations;

    TFluxMemoire memoire(QByteArray(reinterpret_cast<const char*>(flux), qsizetype(tailleFlux)));
    bool lever = mode & 2;
    IPtr<TBinaryFormatter> f(mode & 1 ? Creer<TBinaryFormatterWithSize>(nullptr, lever, &memoire, false)
                                      : Creer<TBinaryFormatter>(nullptr, lever, &memoire, false));
    for (size_t i = 0; i < operations; ++i) {
        try {
            Lire(f.get(), codes[i]);
        } catch (const Exception&) {
            // A damaged stream is reported by the system's own exceptions.
        }
    }
    return 0;
}
