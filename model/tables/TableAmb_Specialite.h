#pragma once
// The specialities of the orientation paths, each in a sector of activity or
// in none; a speciality's name is unique within its path.

#include "model/tables/decl/Orientations.h"

#include <QtCore/QString>

namespace vsm {

class TXiSpecialite : public TXiSpecialite_Base {
public:
    using TXiSpecialite_Base::TXiSpecialite_Base;

    // The path's speciality of that name; 0 when none.
    uint32_t GetNumeroParOrientationLibelle(uint32_t ANumeroOrientation, const QString& ALibelle);
    // The path's specialities, by name.
    void GetNumerosParNumeroOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroSecteurDActivite(uint32_t ANumeroSecteurDActivite, TCardinalDynArray& ANumeros);
    uint32_t NombreSpecialitesDOrientation(uint32_t ANumeroOrientation);
    // The rank from 1, in the order by path then name, of the path's first
    // speciality; 0 when the path has none.
    uint32_t RangPremiereSpecialite(uint32_t ANumeroOrientation);
};

} // namespace vsm
