#include "platform/rtl/Debogueur.h"

#include <QtCore/QFile>

#include <csignal>
#include <cstdio>

namespace vsm {

namespace {

// The tracer's process id from /proc/self/status, 0 when nothing traces us.
bool PresentSysteme() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray etat = f.readAll();
    const qsizetype i = etat.indexOf("TracerPid:");
    if (i < 0)
        return false;
    qsizetype fin = etat.indexOf('\n', i);
    if (fin < 0)
        fin = etat.size();
    bool ok = false;
    const long pid = etat.mid(i + 10, fin - i - 10).trimmed().toLong(&ok);
    return ok && pid != 0;
}

void PointArretSysteme() {
    if (DebogueurPresent())
        std::raise(SIGTRAP);
}

void SortieSysteme(const QString& ALigne) {
    if (!DebogueurPresent())
        return;
    const QByteArray l = ALigne.toUtf8();
    std::fprintf(stderr, "%s\n", l.constData());
    std::fflush(stderr);
}

TDebogueur& Courant() {
    static TDebogueur d{&PresentSysteme, &PointArretSysteme, &SortieSysteme};
    return d;
}

} // namespace

bool DebogueurPresent() { return Courant().Present(); }
void PointArretDebogueur() { Courant().PointArret(); }
void SortieDebogueur(const QString& ALigne) { Courant().Sortie(ALigne); }

TDebogueur PoserDebogueur(const TDebogueur& ADebogueur) {
    const TDebogueur precedent = Courant();
    Courant().Present = ADebogueur.Present ? ADebogueur.Present : &PresentSysteme;
    Courant().PointArret = ADebogueur.PointArret ? ADebogueur.PointArret : &PointArretSysteme;
    Courant().Sortie = ADebogueur.Sortie ? ADebogueur.Sortie : &SortieSysteme;
    return precedent;
}

} // namespace vsm
