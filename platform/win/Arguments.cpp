#include "platform/win/Arguments.h"

#include <QtCore/QFile>

#include <mutex>

namespace vsm::win {

namespace {
struct TArguments {
    std::mutex Verrou;
    QStringList Liste;
    int Generation = 0;
};

TArguments& Arguments() {
    static TArguments a;
    return a;
}
} // namespace

void EnregistrerArguments(int argc, char** argv) {
    QStringList liste;
    for (int i = 0; i < argc && argv; ++i)
        liste.append(argv[i] ? QFile::decodeName(argv[i]) : QString());
    EnregistrerArguments(liste);
}

void EnregistrerArguments(const QStringList& AArguments) {
    TArguments& a = Arguments();
    std::lock_guard<std::mutex> garde(a.Verrou);
    a.Liste = AArguments;
    ++a.Generation;
}

int NombreArguments() {
    TArguments& a = Arguments();
    std::lock_guard<std::mutex> garde(a.Verrou);
    return int(a.Liste.size());
}

QString Argument(int APosition) {
    TArguments& a = Arguments();
    std::lock_guard<std::mutex> garde(a.Verrou);
    if (APosition < 0 || APosition >= a.Liste.size())
        return QString();
    return a.Liste.at(APosition);
}

int GenerationArguments() {
    TArguments& a = Arguments();
    std::lock_guard<std::mutex> garde(a.Verrou);
    return a.Generation;
}

} // namespace vsm::win
