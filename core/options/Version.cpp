#include "core/options/Version.h"

#include "core/objects/Comparaisons_TypesCommuns.h"

#include <QtCore/QStringList>

namespace vsm {

TypeVersion::TypeVersion(const std::vector<uint8_t>& ANumeros, const QString& ANomApplication)
    : Numeros(ANumeros), NomApplication(ANomApplication) {}

TypeVersion::TypeVersion(const TypeVersion& AVersion, int ANombreNumeros)
    : Numeros(AVersion.Numeros), NomApplication(AVersion.NomApplication) {
    Numeros.resize(size_t(std::max(ANombreNumeros, 0)), 0);
}

QString TypeVersion::EnChaine(const QString& ASeparateur, int ACommencerA) const {
    QStringList parties;
    for (size_t i = size_t(std::max(ACommencerA, 0)); i < Numeros.size(); ++i)
        parties << QString::number(Numeros[i]);
    return parties.join(ASeparateur);
}

int TypeVersion::ComparerNumeros(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B) {
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        TypeResultatComparaison r;
        if (Comparaisons_TypesCommuns::ComparerByte(A[i], B[i], r))
            return r;
    }
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

int TypeVersion::Comparer(const TypeVersion& ADroite) const { return ComparerNumeros(Numeros, ADroite.Numeros); }

uint8_t TypeVersion::VersionMajeure() const { return Numeros.empty() ? 0 : Numeros[0]; }

} // namespace vsm
