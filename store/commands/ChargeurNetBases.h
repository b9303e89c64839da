#pragma once
// Several named stored bases open side by side (to compare two bases, for
// instance), with the current base switched among them. The bases belong to
// the list of open bases: the loader creates them there and never frees them.

#include "core/containers/AssociationStringObject.h"

namespace vsm {

class TNetBase;

class TNetChargeurNetBases {
public:
    // Makes base 0 current and creates it, stored under ANomNetBase.
    // Raises when no list of open bases is registered.
    explicit TNetChargeurNetBases(const QString& ANomNetBase);
    // Makes base 0 current again; the bases stay in the list of open bases.
    ~TNetChargeurNetBases();
    TNetChargeurNetBases(const TNetChargeurNetBases&) = delete;
    TNetChargeurNetBases& operator=(const TNetChargeurNetBases&) = delete;

    // Creates the base of the next number (never one given before) under
    // ANomNetBase; a base already stored under that name leaves the loader
    // but stays open.
    TNetBase* AjouterNetBase(const QString& ANomNetBase);
    // The name leaves the loader; its base is neither closed nor freed.
    void RetirerNetBase(const QString& ANomNetBase);
    // The base of that name, made current; null (current base unchanged) for an unknown name.
    TNetBase* ChoisirNetBase(const QString& ANomNetBase);
    // Closes every base in name order, each made current in turn.
    void FermerNetBases();

    int32_t DernierRangBase() const { return FDernierRangBase; }
    int32_t NombreNetBases() { return FNetBases.NombreCles(); }

private:
    TNetBase* Creer(const QString& ANomNetBase);

    TAssociationStringObject FNetBases;
    int32_t FDernierRangBase = 0;
};

} // namespace vsm
