#include "platform/rtl/PliageAscii.h"

namespace vsm {

namespace {

// Letters and signs whose decomposition gives no ASCII base.
const char* Special(char16_t c) {
    switch (c) {
    case u'œ':
        return "oe";
    case u'Œ':
        return "OE";
    case u'æ':
        return "ae";
    case u'Æ':
        return "AE";
    case u'ß':
        return "ss";
    case u'ø':
        return "o";
    case u'Ø':
        return "O";
    case u'đ':
    case u'ð':
        return "d";
    case u'Đ':
    case u'Ð':
        return "D";
    case u'ł':
        return "l";
    case u'Ł':
        return "L";
    case u'þ':
        return "th";
    case u'Þ':
        return "TH";
    case u'ı':
        return "i";
    case u'\u00A0': // no-break spaces
    case u'\u202F':
    case u'\u2009':
        return " ";
    case u'\u2018': // quotes
    case u'\u2019':
    case u'\u201A':
    case u'\u2032':
        return "'";
    case u'\u201C':
    case u'\u201D':
    case u'\u201E':
    case u'«':
    case u'»':
        return "\"";
    case u'\u2013': // dashes
    case u'\u2014':
    case u'\u2010':
    case u'\u2011':
        return "-";
    case u'\u2026':
        return "...";
    default:
        return nullptr;
    }
}

} // namespace

QString ReplierEnAscii(const QString& ATexte) {
    QString r;
    r.reserve(ATexte.size());
    for (QChar c : ATexte) {
        if (c.unicode() < 128) {
            r += c;
            continue;
        }
        if (const char* s = Special(c.unicode())) {
            r += QLatin1String(s);
            continue;
        }
        // The compatibility decomposition puts the base letters first, then
        // their marks ("é" -> "e" + acute, "ﬁ" -> "fi").
        const QString d = QString(c).normalized(QString::NormalizationForm_KD);
        QString base;
        bool asciiSeul = true;
        for (QChar k : d) {
            if (k.unicode() < 128)
                base += k;
            else if (k.category() != QChar::Mark_NonSpacing)
                asciiSeul = false;
        }
        if (asciiSeul && !base.isEmpty()) {
            r += base;
            continue;
        }
        r += c;
    }
    return r;
}

} // namespace vsm
