#pragma once
// The older fixed scrambled form of a login or password, made for the
// stored-form tests.

#include "core/crypto/ChiffrementOrvandel.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vsm::essai {

// ATexte in an older fixed form of N Cardinals: a seed then the UTF-16 text, scrambled.
template <std::size_t N>
void FormeAncienne(const QString& ATexte, uint32_t (&AValeurs)[N]) {
    QByteArray clair(int(N * 4 - 4), '\0');
    std::memcpy(clair.data(), ATexte.utf16(), std::size_t(ATexte.size()) * 2);
    QByteArray valeur(int(N * 4), '\0');
    const uint32_t graine = 0x01020304;
    std::memcpy(valeur.data(), &graine, 4);
    ChiffrementOrvandel::ChiffrerTampon(clair.constData(), valeur.data() + 4, clair.size(), 4, valeur.constData());
    for (std::size_t i = 0; i < N; ++i)
        AValeurs[i] = qFromLittleEndian<uint32_t>(valeur.constData() + 4 * i);
}

} // namespace vsm::essai
