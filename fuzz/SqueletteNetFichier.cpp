// Reads arbitrary bytes as a base file of any layout of the family: recognises
// the layout, reads its version, outlines its sections and copies them. A
// damaged file may raise; it must never crash, read out of bounds or allocate
// more than the bytes it holds justify.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "store/net/KorFormattersVesmarin.h"
#include "store/net/NetFormatters_Amb.h"
#include "store/net/SqueletteNetFichier.h"

#include <cstddef>
#include <cstdint>

using namespace vsm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
    TFluxMemoire flux(QByteArray(reinterpret_cast<const char*>(AData), qsizetype(ATaille)));
    auto* binaire = Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false);
    IPtr<IInterface> gardeBinaire(binaire->Interface());

    TListeNetFormatterClassAmb amb;
    TListeNetFormatterClassVesmarin vesmarin;
    for (TListeNetFormatterClass* liste : {static_cast<TListeNetFormatterClass*>(&amb),
                                           static_cast<TListeNetFormatterClass*>(&vesmarin)}) {
        const TClasseNetFormatter* classe = nullptr;
        TypeVersion version;
        uint8_t genre = 0;
        try {
            liste->LireVersionFormatter(binaire, QStringLiteral(".npr"), classe, version, genre);
        } catch (const std::exception&) {
        }
    }

    TNetFormatter* f =
        TKorFormatterVesmarinMonoFichier.CreerSurFormatter(&TKorFormatterVesmarinMonoFichier, binaire);
    IPtr<IInterface> garde(f->Interface());
    try {
        const std::unique_ptr<TSqueletteNetFichier> squelette =
            CreerSquelette(static_cast<TNetDatabaseFormatter*>(f));
        TFluxMemoire copie;
        auto* destination = Creer<TBinaryFormatter>(EncodageUTF8(), true, &copie, false);
        IPtr<IInterface> gardeDestination(destination->Interface());
        CopierSections(static_cast<TNetDatabaseFormatter*>(f), *squelette, destination, {}, {});
    } catch (const std::exception&) {
    }
    return 0;
}
