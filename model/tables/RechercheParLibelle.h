#pragma once
// Lookups of an article by a text through a unique index over that text alone.

#include "store/xi/XiClientServeur.h"

#include <QtCore/QString>

namespace vsm {

// The article whose text field equals ATexte under the index's comparer (case
// ignored); 0 when none.
template <class T>
uint32_t NumeroParTexte(TIndexComparaison<T>* AIndex, QString T::*AChamp, const QString& ATexte) {
    T cle{};
    cle.*AChamp = ATexte;
    return AIndex->ChercherPremier(cle, 0);
}

// The exact lookup, or the tolerant one (accents, case and outer blanks
// ignored) when ATolerant.
template <class T>
uint32_t NumeroParTexte(TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndex, QString T::*AChamp,
                        const QString& ATexte, bool ATolerant) {
    return ATolerant ? ATable.ChercherParLibelleTolerant(AIndex, ATexte) : NumeroParTexte(AIndex, AChamp, ATexte);
}

} // namespace vsm
