#pragma once
// The messages of a result tree, as tests compare them.

#include "core/meta/Resultat.h"

#include <QtCore/QStringList>

namespace vsm::essai {

// Every message of a result and of the results under it, depth first, the root first.
inline QStringList Messages(IResultat* AResultat) {
    QStringList m;
    if (!AResultat)
        return m;
    m << AResultat->Message();
    for (const IPtr<IResultat>& r : AResultat->TousLesResultats())
        m << r->Message();
    return m;
}

// The same for the result an exception carries.
inline QStringList Messages(const EResultat& AException) { return Messages(AException.Resultat().get()); }

} // namespace vsm::essai
