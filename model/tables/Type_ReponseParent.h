#pragma once
// The texts of the family's answer to an orientation.

#include "model/tables/decl/OrientationsEleves.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr const char16_t* LibellesReponseParent[] = {u"Aucune réponse de la famille", u"Orientation acceptée",
                                                            u"Orientation refusée"};

// The text of an answer; empty for a value past the last.
QString LibelleReponseParent(TypeReponseParent AReponse);

} // namespace vsm
