#include "platform/rtl/ComparaisonLocale.h"

#include <unicode/ucol.h>

#include <memory>

namespace vsm {

namespace {

struct TFermeCollateur {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using TCollateur = std::unique_ptr<UCollator, TFermeCollateur>;

TCollateur Ouvrir(UCollationStrength AForce) {
    UErrorCode erreur = U_ZERO_ERROR;
    UCollator* c = ucol_open("fr_FR", &erreur);
    if (U_FAILURE(erreur)) {
        erreur = U_ZERO_ERROR;
        c = ucol_open("", &erreur);
    }
    if (!c)
        return nullptr;
    ucol_setStrength(c, AForce);
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &erreur);
    return TCollateur(c);
}

// One collator per strength and per thread: a collator is not shared between
// threads, and opening one costs more than a comparison.
UCollator* Collateur(uint32_t AOptions) {
    thread_local TCollateur tertiaire = Ouvrir(UCOL_TERTIARY);
    thread_local TCollateur secondaire = Ouvrir(UCOL_SECONDARY);
    thread_local TCollateur primaire = Ouvrir(UCOL_PRIMARY);
    if (AOptions & CL_IgnorerAccents)
        return primaire.get();
    if (AOptions & CL_IgnorerCasse)
        return secondaire.get();
    return tertiaire.get();
}

int Collationner(UCollator* ACollateur, const QString& A, const QString& B) {
    if (!ACollateur) {
        const int r = QString::compare(A, B);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    switch (ucol_strcoll(ACollateur, reinterpret_cast<const UChar*>(A.utf16()), int32_t(A.size()),
                         reinterpret_cast<const UChar*>(B.utf16()), int32_t(B.size()))) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return 0;
    }
}

bool Neutre(QChar c) { return c == u'-' || c == u'\''; }

QString SansNeutres(const QString& ATexte) {
    QString r;
    r.reserve(ATexte.size());
    for (QChar c : ATexte)
        if (!Neutre(c))
            r += c;
    return r;
}

} // namespace

int ComparerTexteLocale(const QString& A, const QString& B, uint32_t AOptions) {
    UCollator* c = Collateur(AOptions);
    if (!(AOptions & CL_TriChaine)) {
        const QString a = SansNeutres(A), b = SansNeutres(B);
        if (a.size() != A.size() || b.size() != B.size()) {
            const int r = Collationner(c, a, b);
            if (r != 0)
                return r;
            // Equal but for those signs: the text with fewer of them first.
            const qsizetype na = A.size() - a.size(), nb = B.size() - b.size();
            if (na != nb)
                return na < nb ? -1 : 1;
        }
    }
    return Collationner(c, A, B);
}

} // namespace vsm
