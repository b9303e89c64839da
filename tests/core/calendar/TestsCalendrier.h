#pragma once
// Shared helpers of the calendar tests.

#include "core/calendar/Domaine.h"

#include <QtCore/QString>

#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

namespace vsm {
inline void PrintTo(const TypeDomaine& ADomaine, std::ostream* AFlux) { *AFlux << ADomaine.ToString().toStdString(); }
} // namespace vsm

inline vsm::TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
    vsm::TypeDomaine d;
    for (int s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}
