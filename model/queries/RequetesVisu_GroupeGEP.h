#pragma once
// The name of a ministry group.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiGroupeGEP;

class TRequetesVisuGroupeGEP : public TRequetesVisu {
public:
    TRequetesVisuGroupeGEP(TBaseXi* ABase, TXiGroupeGEP* AXiGroupeGEP);

    // Empty for 0; raises EExceptionArticleInexistant for any other number
    // that designates no ministry group.
    void Nom(uint32_t AGroupe, QString& ATexte) const;

private:
    TXiGroupeGEP* FXiGroupeGEP;
};

} // namespace vsm
