#include "ui/controls/OvEditHeure.h"

#include "platform/rtl/Conversions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

namespace vsm {

TOvEditHeure::TOvEditHeure(vcl::TCustomControl* AOwner) : vcl::TCustomMaskEdit(AOwner), FParametres(FormatSettings()) {
    SetSeparateur(FParametres.TimeSeparator);
}

void TOvEditHeure::SetSeparateur(QChar AValeur) {
    FSeparateur = AValeur;
    FParametres.TimeSeparator = AValeur;
    // A separator that the mask would read as a position is made literal.
    static const QString speciaux = QStringLiteral("09#LlAaCc\\!<>;");
    const QString sep = speciaux.contains(AValeur) ? QStringLiteral("\\") + AValeur : QString(AValeur);
    SetEditMask(QStringLiteral("!90") + sep + QStringLiteral("00;1; "));
}

void TOvEditHeure::SetHeure(TDateTime AHeure) {
    SetText(FormatDateTime(QStringLiteral("hh"), AHeure, FParametres) + FSeparateur +
            FormatDateTime(QStringLiteral("nn"), AHeure, FParametres));
}

void TOvEditHeure::LireHeuresMinutes(const QString& ATexte, int32_t& AHeures, int32_t& AMinutes) {
    QString heures = ATexte.mid(0, 2);
    QString minutes = ATexte.mid(3, 2);
    heures.replace(u' ', u'0');
    minutes.replace(u' ', u'0');
    AHeures = StrToInt(heures);
    AMinutes = StrToInt(minutes);
}

void TOvEditHeure::LireHeuresMinutes(int32_t& AHeures, int32_t& AMinutes) const {
    LireHeuresMinutes(Text(), AHeures, AMinutes);
}

TDateTime TOvEditHeure::GetHeure() {
    int32_t h = 0, m = 0;
    LireHeuresMinutes(h, m);
    // Typing cannot give more than 23:59, a paste can: such a text is no
    // time of day, and is not read as one of a later day.
    if (h < 0 || m < 0 || !HeureValide(h, m))
        throw EConvertError(MessageHeureIncorrecte(Text()));
    const TDateTime heure = double(h * 60 + m) / MinsPerDay;
    SetHeure(heure);
    return heure;
}

void TOvEditHeure::KeyPress(QChar& AKey) {
    if (AKey != QChar(vcl::VK_RETURN) && AKey != QChar(vcl::VK_BACK)) {
        if (SelLength() > 1)
            SetSelLength(1);
        const bool chiffre = AKey >= u'0' && AKey <= u'9';
        QString texte = Text();
        // The key lands where the mask puts it: at the caret, or past the
        // separator when the caret stands on it.
        const int position = PositionSaisissable(SelStart());
        if (chiffre && position < texte.size())
            texte[position] = AKey;
        int32_t h = 0, m = 0;
        bool lu = true;
        try {
            LireHeuresMinutes(texte, h, m);
        } catch (const EConvertError&) {
            lu = false;
        }
        if (!lu) {
            AKey = QChar();
        } else if (!HeureValide(h, m)) {
            if (h < 24 || position != 0) {
                AKey = QChar();
            } else if (HeureValide(23, m)) {
                // The first hour digit would give 24 or more: the hours
                // become 23, and a first digit of 3 or more becomes 2.
                QString corrige = Text();
                if (corrige.size() > 1) {
                    corrige[1] = u'3';
                    SetText(corrige);
                    SetSelStart(0);
                    SetSelLength(1);
                }
                if (chiffre && AKey >= u'3')
                    AKey = u'2';
            }
        }
    }
    vcl::TCustomMaskEdit::KeyPress(AKey);
}

} // namespace vsm
