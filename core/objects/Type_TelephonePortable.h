#pragma once

#include <QtCore/QString>

namespace vsm {

// A mobile number with its international dialling prefix.
struct TypeTelephonePortable {
    QString Indicatif;
    QString Numero;
};

} // namespace vsm
