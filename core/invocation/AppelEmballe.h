#pragma once
// Packing and unpacking one call of a described operation. The client side
// copies the in-values from the caller's places into containers and writes
// them; the server side reads them into containers, calls the operation with
// the containers' values and writes the out-values back, in reverse order.
//
// Packed bytes are exactly the parameters' encodings back to back (binary
// formatter, UTF-8 strings): no count, no names, no header.

#include "core/invocation/SerialisationGenerique.h"

#include <QtCore/QByteArray>
#include <vector>

namespace vsm {

struct TTrameAppel;
struct TDispatchInterface;

// The argument block of a call of the language: the address of each
// parameter's value at its place / 4.
std::vector<void*> PileDeTrame(const TInfoMethodeServiceInvocable* AMethode, const TTrameAppel& ATrame);

class TAppelEmballe {
public:
    // One container per parameter. AProprietaireValeurs: the containers own what
    // they hold (the server side, which read the values) and free it at the end.
    TAppelEmballe(TInfoMethodeServiceInvocable* AMethode, bool AProprietaireValeurs);
    ~TAppelEmballe();
    TAppelEmballe(const TAppelEmballe&) = delete;
    TAppelEmballe& operator=(const TAppelEmballe&) = delete;

    // Client side.
    QByteArray EmballerEntrees(void* APile, int32_t ATaillePile, IContexteSerialisation* AContexte);
    void DeballerSorties(const QByteArray& AResultat, void* APile, int32_t ATaillePile,
                         IContexteSerialisation* AContexte);

    // Server side: reads the in-values, then calls operation ANumero of AImplementation
    // through its dispatch, then answers the packed out-values.
    QByteArray Executer(const TDispatchInterface* ADispatch, IInterface* AImplementation, int32_t ANumero,
                        const QByteArray& AArguments, IContexteSerialisation* AContexte);

private:
    void DetruireConteneurs();

    TInfoMethodeServiceInvocable* FMethode;
    bool FProprietaireValeurs;
    std::vector<TConteneurParametre*> FConteneurs;
};

} // namespace vsm
