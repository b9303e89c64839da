#include "core/calendar/Codage.h"

#include "platform/rtl/Exceptions.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace vsm {

namespace {

void SourceSysteme(void* ATampon, size_t ATaille) {
    auto* p = static_cast<uint8_t*>(ATampon);
    while (ATaille > 0) {
        const ssize_t n = getrandom(p, ATaille, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            RaiseLastOSError(errno, QStringLiteral("getrandom"));
        }
        p += n;
        ATaille -= size_t(n);
    }
}

TSourceAleatoire& Source() {
    static TSourceAleatoire source = &SourceSysteme;
    return source;
}

// A number uniform in 0..ABorne-1, without modulo bias.
uint32_t Tirer(uint32_t ABorne) {
    const uint32_t limite = UINT32_MAX - UINT32_MAX % ABorne;
    for (;;) {
        uint32_t v;
        Source()(&v, sizeof v);
        if (v < limite)
            return v % ABorne;
    }
}

} // namespace

QString TCustomCodage::GetRandomString(int ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                       bool AMelangerMinEtMaj) {
    QString alphabet = QStringLiteral("ABCDEFHJKMNPQRSTUVWXYZ");
    if (AAvecChiffres)
        alphabet += QStringLiteral("2345789");
    if (AMelangerMinEtMaj)
        alphabet += QStringLiteral("abcdefhjkmnpqrstuvwxyz");
    const bool sansRepetition = ASansRepetition && ANombreCaracteres < alphabet.size();
    QString texte;
    while (texte.size() < ANombreCaracteres) {
        const QChar c = alphabet[qsizetype(Tirer(uint32_t(alphabet.size())))];
        if (sansRepetition && texte.contains(c))
            continue;
        texte += c;
    }
    return texte;
}

TPorteeSourceAleatoire::TPorteeSourceAleatoire(TSourceAleatoire ASource)
    : FPrecedente(std::exchange(Source(), std::move(ASource))) {}

TPorteeSourceAleatoire::~TPorteeSourceAleatoire() { Source() = std::move(FPrecedente); }

} // namespace vsm
