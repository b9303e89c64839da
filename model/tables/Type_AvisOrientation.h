#pragma once
// The texts of the class council's opinion on an orientation line.

#include "model/tables/decl/OrientationsEleves.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr const char16_t* LibellesAvisOrientation[] = {u"Avis non rempli", u"Avis favorable", u"Avis réservé",
                                                              u"Avis défavorable", u"Avis très favorable"};
inline constexpr const char16_t* LibellesCourtsAvisOrientation[] = {u"", u"Fav", u"Rés", u"Déf", u"t.fav"};

// The long or the short text of an opinion; empty for a value past the last.
QString LibelleAvisOrientation(TypeAvisOrientationConseil AAvis, bool ALong);

} // namespace vsm
