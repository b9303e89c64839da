#pragma once
// The stored forms of the competence pillars. So far only what the oldest
// grades files need of them: the converter through which the tables read
// after the pillars find the pillar and level that replace an old pillar.

#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QHash>

#include <cstdint>

namespace vsm {

class TNetBase;

inline constexpr char16_t NomConvertisseurPiliersAvantKor12[] = u"PiliersAvantKor12";

// The pillar and the level that replace a pillar of grades files before 12.
struct TNouvelleClePilPal {
    uint32_t IdentPilier = 0;
    uint32_t IdentPalier = 0;
};

// The old pillar idents of grades files before 12, each to its new pillar and
// level (by idents). Filled once the old pillars are read.
class TConvertisseurPilier : public TObjetInterfacable {
public:
    // An old ident already entered raises EListError.
    void Ajouter(uint32_t AIdentAncienPilier, const TNouvelleClePilPal& ANouvelleCle);
    // False, and ANouvelleCle untouched, for an old ident never entered.
    bool Chercher(uint32_t AIdentAncienPilier, TNouvelleClePilPal& ANouvelleCle) const;

private:
    QHash<uint32_t, TNouvelleClePilPal> FCles;
};

// The new pillar and level of an old pillar through the converter of the
// base being read; (0, 0) when the base has none or it lacks that pillar.
TNouvelleClePilPal NouvelleClePilierAvantKor12(TNetBase* ANetBase, uint32_t AIdentAncienPilier);

// A grades file before 12 being read with converters gets the pillar
// converter, unless it has one already. For the pillars' instanciator.
void EnregistrerConvertisseurPiliersAvantKor12(TNetBase* ANetBase);

} // namespace vsm
