#include "platform/vcl/Bidi.h"

#include <QtCore/QLocale>

namespace vsm::vcl {

namespace {
std::optional<bool>& LocaleImposee() {
    static std::optional<bool> v;
    return v;
}
} // namespace

bool LocaleSystemeDroiteAGauche() {
    if (LocaleImposee())
        return *LocaleImposee();
    return QLocale::system().textDirection() == Qt::RightToLeft;
}

std::optional<bool> PoserLocaleSystemeDroiteAGauche(std::optional<bool> AValeur) {
    const std::optional<bool> ancienne = LocaleImposee();
    LocaleImposee() = AValeur;
    return ancienne;
}

} // namespace vsm::vcl
