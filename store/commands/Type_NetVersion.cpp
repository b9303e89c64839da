#include "store/commands/Type_NetVersion.h"

namespace vsm {

TypeNetVersion::TypeNetVersion(const TypeVersion& AVersion) {
    const TypeVersion quatre(AVersion, 4);
    NomApplication = TypeChaineCourte255Ansi(quatre.NomApplication);
    NoVersion = quatre.Numeros[0];
    NoSousVersion = quatre.Numeros[1];
    NoRelease = quatre.Numeros[2];
    NoSousRelease = quatre.Numeros[3];
}

TypeNetVersion::operator TypeVersion() const {
    return TypeVersion({uint8_t(NoVersion), uint8_t(NoSousVersion), uint8_t(NoRelease), uint8_t(NoSousRelease)},
                       NomApplication.Texte());
}

} // namespace vsm
