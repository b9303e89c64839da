#include "platform/rtl/Chaines.h"

namespace vsm {

namespace {
bool Blanc(QChar c) { return c.unicode() <= u' '; }
} // namespace

QString Trim(const QString& ATexte) {
    int debut = 0;
    int fin = ATexte.size();
    while (debut < fin && Blanc(ATexte[debut]))
        ++debut;
    while (fin > debut && Blanc(ATexte[fin - 1]))
        --fin;
    return ATexte.mid(debut, fin - debut);
}

QString TrimLeft(const QString& ATexte) {
    int debut = 0;
    while (debut < ATexte.size() && Blanc(ATexte[debut]))
        ++debut;
    return ATexte.mid(debut);
}

QString TrimRight(const QString& ATexte) {
    int fin = ATexte.size();
    while (fin > 0 && Blanc(ATexte[fin - 1]))
        --fin;
    return ATexte.left(fin);
}

QString UpperCase(const QString& ATexte) {
    QString r = ATexte;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& ATexte) {
    QString r = ATexte;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

// Character by character, so that the length never changes ("ß" stays).
QString AnsiUpperCase(const QString& ATexte) {
    QString r = ATexte;
    for (QChar& c : r)
        if (!c.isSurrogate())
            c = c.toUpper();
    return r;
}

QString AnsiLowerCase(const QString& ATexte) {
    QString r = ATexte;
    for (QChar& c : r)
        if (!c.isSurrogate())
            c = c.toLower();
    return r;
}

} // namespace vsm
