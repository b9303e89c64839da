#pragma once
// The site of a room.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiSalle;
class TXiSite;

class TRequetesSite : public TRequetesXi {
public:
    TRequetesSite(TBaseXi* ABase, TXiSite* AXiSite, TXiSalle* AXiSalle);

    // The name of the room's site; empty when the room or its site does not exist.
    void NomSiteDeSalle(uint32_t ANumeroSalle, QString& ATexte) const;

private:
    TXiSite* FXiSite;
    TXiSalle* FXiSalle;
};

} // namespace vsm
