#include "ui/controls/OvEditReel.h"

#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Format.h"
#include "ui/controls/OvEditEntier.h"

#include <cmath>

namespace vsm {

namespace {

QChar Separateur() { return FormatSettings().DecimalSeparator; }

// The decimal text of a number's whole part, sign included ("0" for zero),
// whatever its size.
QString TexteEntier(double AValeur) {
    const double t = std::trunc(AValeur);
    return t == 0 ? QStringLiteral("0") : QString::number(t, 'f', 0);
}

// Texts without any digit ("-", the separator, "-" and the separator): a
// number being typed, not a value yet.
bool SansChiffre(const QString& ATexte) {
    for (QChar c : ATexte)
        if (c >= u'0' && c <= u'9')
            return false;
    return true;
}

} // namespace

TOvEditReel::TOvEditReel(vcl::TCustomControl* AOwner) : vcl::TCustomEdit(AOwner) {}

void TOvEditReel::CreateParams(vcl::TCreateParams& AParams) {
    vcl::TCustomEdit::CreateParams(AParams);
    AParams.Style |= vcl::ES_RIGHT;
}

bool TOvEditReel::WantsSpecialKey(uint16_t AKey) { return detail::EstToucheSpecialeNumerique(AKey); }

void TOvEditReel::EcrireTexte(const QString& ATexte) {
    FMiseAJour = true;
    try {
        SetText(ATexte);
    } catch (...) {
        FMiseAJour = false;
        throw;
    }
    FMiseAJour = false;
}

QString TOvEditReel::TexteValeur() const {
    if (!FFormat.isEmpty())
        return FormatFloat(FFormat, FValeur, FormatSettings());
    return FloatToStr(FValeur, FormatSettings());
}

void TOvEditReel::SetValeur(double AValeur) {
    FValeur = AValeur;
    EcrireTexte(TexteValeur());
}

void TOvEditReel::SetBornes(bool AAvecNegatif, int32_t ANbDecimales, double AMinimum, double AMaximum) {
    FAvecNegatif = AAvecNegatif;
    FNbDecimales = ANbDecimales;
    FMinimum = AMinimum;
    FMaximum = AMaximum;
    FFormat = ANbDecimales < 1 ? QString() : QStringLiteral("0.") + QString(ANbDecimales, u'0');
    if (AMinimum >= 0 && AMinimum != AMaximum)
        FAvecNegatif = false;
}

bool TOvEditReel::ValeurDansBornes() const { return !AvecBornes() || (FMinimum <= FValeur && FValeur <= FMaximum); }

bool TOvEditReel::EstSansValeur() const { return AnsiSameText(Text(), FTexteSansValeur); }

void TOvEditReel::AfficherSansValeur() {
    FValeur = 0;
    EcrireTexte(FTexteSansValeur);
}

void TOvEditReel::AfficherSansValeur(const QString& ATexte) {
    FTexteSansValeur = ATexte;
    AfficherSansValeur();
}

bool TOvEditReel::CaractereAutorise(QChar& AChar) const {
    const QChar sep = Separateur();
    if (AChar == u'.' || AChar == u',')
        AChar = sep;
    if (AChar >= u'0' && AChar <= u'9')
        return true;
    const QString reste = detail::TexteSansSelection(Text(), SelStart(), SelLength());
    if (AChar == sep)
        return !reste.contains(sep);
    if (AChar == u'-' && FAvecNegatif)
        return !reste.contains(u'-');
    return false;
}

bool TOvEditReel::SigneValide(const QString& ATexte) { return TOvEditEntier::SigneValide(ATexte); }

bool TOvEditReel::SeparateurUnique(const QString& ATexte) { return ATexte.count(Separateur()) <= 1; }

bool TOvEditReel::TexteValide(const QString& ATexte) const {
    if (ATexte.isEmpty())
        return false;
    const QChar sep = Separateur();
    for (QChar c : ATexte)
        if (!((c >= u'0' && c <= u'9') || c == sep || (c == u'-' && FAvecNegatif)))
            return false;
    return SigneValide(ATexte) && SeparateurUnique(ATexte);
}

bool TOvEditReel::DecimalesValides(const QString& ATexte) const {
    const qsizetype p = ATexte.indexOf(Separateur());
    if (p < 0 || FNbDecimales == 0)
        return true;
    return ATexte.size() - p - 1 <= FNbDecimales;
}

bool TOvEditReel::LongueurValide(const QString& ATexte) const {
    if (!AvecBornes())
        return DecimalesValides(ATexte);
    double valeur = 0;
    if (!TexteValide(ATexte) || !TryStrToFloat(ATexte, valeur, FormatSettings()))
        return true;
    double borne;
    if (FMinimum >= 0)
        borne = FMaximum;
    else if (FMaximum <= 0)
        borne = FMinimum;
    else
        borne = valeur >= 0 ? FMaximum : FMinimum;
    if (TexteEntier(valeur).size() > TexteEntier(borne).size())
        return false;
    return DecimalesValides(ATexte);
}

bool TOvEditReel::SaisieAcceptable(QChar AChar) const {
    const QString t = detail::TexteApresFrappe(Text(), SelStart(), SelLength(), AChar);
    return SigneValide(t) && SeparateurUnique(t) && LongueurValide(t);
}

void TOvEditReel::KeyPress(QChar& AKey) {
    if (AKey != QChar(vcl::VK_BACK) && !(CaractereAutorise(AKey) && SaisieAcceptable(AKey))) {
        AKey = QChar();
        vcl::MessageBeep();
    }
    vcl::TCustomEdit::KeyPress(AKey);
}

void TOvEditReel::Change() {
    if (!FMiseAJour) {
        const QString t = Text();
        double valeur = 0;
        if (TexteValide(t) && LongueurValide(t) && TryStrToFloat(t, valeur, FormatSettings())) {
            if (valeur != FValeur)
                FValeur = valeur;
        } else if (!TexteValide(t) || !SansChiffre(t)) {
            // A sign or a separator alone is a number being typed: it stays,
            // and the value waits for a digit.
            EcrireTexte(TexteValeur());
        }
    }
    vcl::TCustomEdit::Change();
}

void TOvEditReel::DoExit() {
    if (!EstSansValeur())
        EcrireTexte(TexteValeur());
    vcl::TCustomEdit::DoExit();
}

} // namespace vsm
