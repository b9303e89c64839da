#pragma once
// Random codes: initial passwords of accounts, identifiers in generated
// documents. Characters that are easy to confuse (G, I, L, O, 0, 1, 6) are
// never used. The draws come from the system's cryptographically secure source.

#include <QtCore/QString>

#include <cstddef>
#include <functional>

namespace vsm {

// Fills a buffer with random bytes; raises when the source fails.
using TSourceAleatoire = std::function<void(void* ATampon, size_t ATaille)>;

class TCustomCodage {
public:
    // ANombreCaracteres characters drawn uniformly from the upper-case letters
    // "ABCDEFHJKMNPQRSTUVWXYZ", then the digits "2345789" (AAvecChiffres), then
    // the lower-case letters (AMelangerMinEtMaj). With ASansRepetition and
    // fewer characters than the alphabet holds, no character repeats.
    static QString GetRandomString(int ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                   bool AMelangerMinEtMaj);
};

// Installs another source for a scope (tests); the system source otherwise.
class TPorteeSourceAleatoire {
public:
    explicit TPorteeSourceAleatoire(TSourceAleatoire ASource);
    ~TPorteeSourceAleatoire();
    TPorteeSourceAleatoire(const TPorteeSourceAleatoire&) = delete;
    TPorteeSourceAleatoire& operator=(const TPorteeSourceAleatoire&) = delete;

private:
    TSourceAleatoire FPrecedente;
};

} // namespace vsm
