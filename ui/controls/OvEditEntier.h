#pragma once
// An edit for an integer within optional bounds. The keyboard is filtered so
// that only a well-formed value can be typed (a refused key beeps); the value
// is kept in a field of its own and the text goes back to it when it becomes
// ill-formed (a paste). A placeholder text can stand for the absence of a
// value. The number is right-aligned; the edit takes Tab, Enter, Escape and
// the arrows itself. Bounds only limit how many digits can be typed: whether
// the value lies within them is checked when an entry ends.

#include "platform/vcl/Edition.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TOvEditEntier : public vcl::TCustomEdit {
public:
    explicit TOvEditEntier(vcl::TCustomControl* AOwner = nullptr);

    int32_t Valeur() const { return FValeur; }
    // The value and its decimal text.
    void SetValeur(int32_t AValeur);
    int32_t Minimum() const { return FMinimum; }
    int32_t Maximum() const { return FMaximum; }
    bool AvecNegatif() const { return FAvecNegatif; }
    void SetAvecNegatif(bool AValeur) { FAvecNegatif = AValeur; }
    // Bounds (none when equal). Positive bounds switch negatives off.
    void SetBornes(bool AAvecNegatif, int32_t AMinimum, int32_t AMaximum);
    bool AvecBornes() const { return FMinimum != FMaximum; }
    bool ValeurDansBornes() const;

    const QString& TexteSansValeur() const { return FTexteSansValeur; }
    void SetTexteSansValeur(const QString& AValeur) { FTexteSansValeur = AValeur; }
    // An empty text stands for the value 0.
    bool VideAutorise() const { return FVideAutorise; }
    void SetVideAutorise(bool AValeur) { FVideAutorise = AValeur; }
    bool EstVide() const { return Text().isEmpty(); }
    // The text is the placeholder (case ignored).
    bool EstSansValeur() const;
    // Shows the placeholder (ATexte becoming it first); the value is 0.
    void AfficherSansValeur();
    void AfficherSansValeur(const QString& ATexte);

    // The keyboard filter.
    bool CaractereAutorise(QChar AChar) const;
    static bool SigneValide(const QString& ATexte);
    static bool TexteValide(const QString& ATexte);
    bool LongueurValide(const QString& ATexte) const;
    bool SaisieAcceptable(QChar AChar) const;

protected:
    void CreateParams(vcl::TCreateParams& AParams) override;
    bool WantsSpecialKey(uint16_t AKey) override;
    void KeyPress(QChar& AKey) override;
    void Change() override;
    void DoExit() override;

private:
    // The text written by the control itself.
    void EcrireTexte(const QString& ATexte);

    int32_t FValeur = 0;
    int32_t FMinimum = 0;
    int32_t FMaximum = 0;
    bool FAvecNegatif = false;
    QString FTexteSansValeur = QStringLiteral("XXX");
    bool FVideAutorise = false;
    bool FMiseAJour = false;
};

namespace detail {
// The text as it would be with its selection replaced by AChar.
QString TexteApresFrappe(const QString& ATexte, int ASelStart, int ASelLength, QChar AChar);
// The text without its selected part.
QString TexteSansSelection(const QString& ATexte, int ASelStart, int ASelLength);
// Whether the keys Tab, Enter, Escape and the arrows.
bool EstToucheSpecialeNumerique(uint16_t AKey);
} // namespace detail

} // namespace vsm
