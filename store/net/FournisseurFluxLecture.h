#pragma once
// The read-stream providers through which every read of a base's data goes:
// before the read the provider puts a memory copy of the data in place of the
// base file's open file, and after it gives the file back. From the locked
// file: the whole file is copied, so that the file itself is never read in
// place while its lock is held. From a stream in which a base is embedded:
// the blob of the outer formatter (a signed 32-bit count, then the bytes).

#include "core/objects/ObjetInterfacable.h"

namespace vsm {

class TNetBase;
class TFlux;
struct IFormatter;

struct IFournisseurFluxLecture : IInterface {
    static constexpr TGUID IID = "{0D7A5C39-E2F4-4B18-9A6C-37B1F08E52D4}"_guid;
    virtual void Preparer(TNetBase* ANetBase) = 0;
    // Runs after the read, also when it failed.
    virtual void Terminer(TNetBase* ANetBase) = 0;
};

class TFournisseurFluxLecture : public TObjetInterfacable, public IFournisseurFluxLecture {
    VSM_INTERFACES(TObjetInterfacable, IFournisseurFluxLecture)
public:
    TFournisseurFluxLecture() = default;
    ~TFournisseurFluxLecture() override;

    void Preparer(TNetBase* ANetBase) override;
    // Gives the base file back its own file: the one that was open is opened
    // again in the mode of the base's opening.
    void Terminer(TNetBase* ANetBase) override;

protected:
    // Fills AFlux with the data to read.
    virtual void Remplir(TNetBase* ANetBase, TFlux* AFlux) = 0;

private:
    bool FFichierRemplace = false;
};

class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
protected:
    // EExceptionLectureFichier carrying "Fichier %s non verrouillé" without an
    // open file; EExceptionLectureFichier without a result when the copy is
    // not the file's size.
    void Remplir(TNetBase* ANetBase, TFlux* AFlux) override;
};

class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
public:
    // AFormatter (not owned) stands on the blob.
    explicit TFournisseurFluxLectureFluxAgglomere(IFormatter* AFormatter) : FFormatter(AFormatter) {}

protected:
    // The count is checked against the bytes left before anything is read;
    // EExceptionLectureFichier otherwise.
    void Remplir(TNetBase* ANetBase, TFlux* AFlux) override;

private:
    IFormatter* FFormatter;
};

} // namespace vsm
