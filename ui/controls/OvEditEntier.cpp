#include "ui/controls/OvEditEntier.h"

#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Conversions.h"

namespace vsm {

namespace detail {

QString TexteApresFrappe(const QString& ATexte, int ASelStart, int ASelLength, QChar AChar) {
    return TexteSansSelection(ATexte, ASelStart, ASelLength).insert(ASelStart, AChar);
}

QString TexteSansSelection(const QString& ATexte, int ASelStart, int ASelLength) {
    QString t = ATexte;
    t.remove(ASelStart, ASelLength);
    return t;
}

bool EstToucheSpecialeNumerique(uint16_t AKey) {
    switch (AKey) {
    case vcl::VK_TAB:
    case vcl::VK_RETURN:
    case vcl::VK_ESCAPE:
    case vcl::VK_LEFT:
    case vcl::VK_RIGHT:
    case vcl::VK_UP:
    case vcl::VK_DOWN:
        return true;
    default:
        return false;
    }
}

} // namespace detail

namespace {
// Texts made of a minus sign only: an integer being typed, not a value yet.
bool SigneSeul(const QString& ATexte) { return ATexte == QStringLiteral("-"); }
} // namespace

TOvEditEntier::TOvEditEntier(vcl::TCustomControl* AOwner) : vcl::TCustomEdit(AOwner) {}

void TOvEditEntier::CreateParams(vcl::TCreateParams& AParams) {
    vcl::TCustomEdit::CreateParams(AParams);
    AParams.Style |= vcl::ES_RIGHT;
}

bool TOvEditEntier::WantsSpecialKey(uint16_t AKey) { return detail::EstToucheSpecialeNumerique(AKey); }

void TOvEditEntier::EcrireTexte(const QString& ATexte) {
    FMiseAJour = true;
    try {
        SetText(ATexte);
    } catch (...) {
        FMiseAJour = false;
        throw;
    }
    FMiseAJour = false;
}

void TOvEditEntier::SetValeur(int32_t AValeur) {
    FValeur = AValeur;
    EcrireTexte(IntToStr(AValeur));
}

void TOvEditEntier::SetBornes(bool AAvecNegatif, int32_t AMinimum, int32_t AMaximum) {
    FAvecNegatif = AAvecNegatif;
    FMinimum = AMinimum;
    FMaximum = AMaximum;
    if (AMinimum >= 0 && AMinimum != AMaximum)
        FAvecNegatif = false;
}

bool TOvEditEntier::ValeurDansBornes() const { return !AvecBornes() || (FMinimum <= FValeur && FValeur <= FMaximum); }

bool TOvEditEntier::EstSansValeur() const { return AnsiSameText(Text(), FTexteSansValeur); }

void TOvEditEntier::AfficherSansValeur() {
    FValeur = 0;
    EcrireTexte(FTexteSansValeur);
}

void TOvEditEntier::AfficherSansValeur(const QString& ATexte) {
    FTexteSansValeur = ATexte;
    AfficherSansValeur();
}

bool TOvEditEntier::CaractereAutorise(QChar AChar) const {
    if (AChar >= u'0' && AChar <= u'9')
        return true;
    if (AChar != u'-' || !FAvecNegatif)
        return false;
    return !detail::TexteSansSelection(Text(), SelStart(), SelLength()).contains(u'-');
}

bool TOvEditEntier::SigneValide(const QString& ATexte) {
    const qsizetype premier = ATexte.indexOf(u'-');
    return premier <= 0 && ATexte.indexOf(u'-', premier + 1) < 0;
}

bool TOvEditEntier::TexteValide(const QString& ATexte) {
    if (ATexte.isEmpty())
        return false;
    for (QChar c : ATexte)
        if (!((c >= u'0' && c <= u'9') || c == u'-'))
            return false;
    return SigneValide(ATexte);
}

bool TOvEditEntier::LongueurValide(const QString& ATexte) const {
    int32_t valeur = 0;
    if (!AvecBornes() || !TexteValide(ATexte) || !TryStrToInt(ATexte, valeur))
        return true;
    int32_t borne;
    if (FMinimum >= 0)
        borne = FMaximum;
    else if (FMaximum <= 0)
        borne = FMinimum;
    else
        borne = valeur >= 0 ? FMaximum : FMinimum;
    return IntToStr(borne).size() >= ATexte.size();
}

bool TOvEditEntier::SaisieAcceptable(QChar AChar) const {
    const QString t = detail::TexteApresFrappe(Text(), SelStart(), SelLength(), AChar);
    return SigneValide(t) && LongueurValide(t);
}

void TOvEditEntier::KeyPress(QChar& AKey) {
    if (AKey != QChar(vcl::VK_BACK) && !(CaractereAutorise(AKey) && SaisieAcceptable(AKey))) {
        AKey = QChar();
        vcl::MessageBeep();
    }
    vcl::TCustomEdit::KeyPress(AKey);
}

void TOvEditEntier::Change() {
    if (!FMiseAJour) {
        const QString t = Text();
        int32_t valeur = 0;
        if (FVideAutorise && t.isEmpty())
            FValeur = 0;
        else if (TexteValide(t) && LongueurValide(t) && TryStrToInt(t, valeur))
            FValeur = valeur;
        else if (!SigneSeul(t) || !FAvecNegatif)
            // A lone minus sign is the start of a negative number: it stays,
            // the value does not change until a digit follows.
            EcrireTexte(IntToStr(FValeur));
    }
    vcl::TCustomEdit::Change();
}

void TOvEditEntier::DoExit() {
    if (!EstSansValeur())
        EcrireTexte(IntToStr(FValeur));
    vcl::TCustomEdit::DoExit();
}

} // namespace vsm
