#pragma once
// The texts of an assessment: its comment and its date.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiDevoir;

class TRequetesVisuDevoir : public TRequetesVisu {
public:
    // The service texts this class is also meant to hold do not exist yet;
    // neither text here needs them.
    TRequetesVisuDevoir(TBaseXi* ABase, TXiDevoir* AXiDevoir) : TRequetesVisu(ABase), FXiDevoir(AXiDevoir) {}

    // Empty for no assessment.
    void GetCommentaireDevoir(uint32_t ADevoir, QString& ATexte) const;
    // "dd/mm/yy à hh:nn"; empty for no assessment or a date whose day is not above 0.
    void GetDateDevoirEnChaine(uint32_t ADevoir, QString& ATexte) const;

private:
    TXiDevoir* FXiDevoir;
};

} // namespace vsm
