#pragma once

#include <QtCore/QString>
#include <typeinfo>

namespace vsm {

// The unqualified class name of a C++ type ("TExemple" for vsm::TExemple).
QString NomDeClasse(const std::type_info& AType);

} // namespace vsm
