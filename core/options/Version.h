#pragma once
// The version of a program, base or file layout: its components, most
// significant first, compared one by one. The application name takes no part
// in comparisons.

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace vsm {

struct TypeVersion {
    std::vector<uint8_t> Numeros;
    QString NomApplication;

    TypeVersion() = default;
    TypeVersion(const std::vector<uint8_t>& ANumeros, const QString& ANomApplication);
    // A copy cut to (or padded with zero components up to) ANombreNumeros components.
    TypeVersion(const TypeVersion& AVersion, int ANombreNumeros);
    TypeVersion(const TypeVersion&) = default;
    TypeVersion& operator=(const TypeVersion&) = default;

    static TypeVersion Create(const std::vector<uint8_t>& ANumeros, const QString& ANomApplication) {
        return TypeVersion(ANumeros, ANomApplication);
    }
    static TypeVersion Create(const TypeVersion& AVersion, int ANombreNumeros) {
        return TypeVersion(AVersion, ANombreNumeros);
    }

    // The components from ACommencerA (0-based) on, joined by ASeparateur.
    QString EnChaine(const QString& ASeparateur = QStringLiteral("."), int ACommencerA = 0) const;
    // -1, 0 or 1; at equal prefix the shorter array is the smaller.
    static int ComparerNumeros(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B);
    int Comparer(const TypeVersion& ADroite) const;
    // The first component, 0 when there is none.
    uint8_t VersionMajeure() const;

    friend bool operator==(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return AGauche.Comparer(ADroite) == 0;
    }
    friend bool operator!=(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return AGauche.Comparer(ADroite) != 0;
    }
    friend bool operator<(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return AGauche.Comparer(ADroite) < 0;
    }
    friend bool operator<=(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return AGauche.Comparer(ADroite) <= 0;
    }
    friend bool operator>(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return AGauche.Comparer(ADroite) > 0;
    }
    friend bool operator>=(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return AGauche.Comparer(ADroite) >= 0;
    }
};

} // namespace vsm
