#pragma once
// An edit for a decimal number within optional bounds and with a maximum
// number of decimals, typed with the user's decimal separator ("." and ","
// both give it). Like the integer edit: a filtered keyboard with a beep for
// a refused key, the value in a field of its own, the text put back when it
// becomes ill-formed, a placeholder for no value, right alignment, Tab,
// Enter, Escape and the arrows taken by the edit. There is no empty value:
// erasing the text puts the value back.

#include "platform/vcl/Edition.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TOvEditReel : public vcl::TCustomEdit {
public:
    explicit TOvEditReel(vcl::TCustomControl* AOwner = nullptr);

    double Valeur() const { return FValeur; }
    // The value and its display text.
    void SetValeur(double AValeur);
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }
    bool AvecNegatif() const { return FAvecNegatif; }
    void SetAvecNegatif(bool AValeur) { FAvecNegatif = AValeur; }
    // Maximum number of digits after the separator (0: no limit).
    int32_t NbDecimales() const { return FNbDecimales; }
    // "0." followed by NbDecimales zeros; empty below one decimal.
    const QString& FormatAffichage() const { return FFormat; }
    // Bounds (none when equal) and decimals. Positive bounds switch
    // negatives off.
    void SetBornes(bool AAvecNegatif, int32_t ANbDecimales, double AMinimum, double AMaximum);
    bool AvecBornes() const { return FMinimum != FMaximum; }
    bool ValeurDansBornes() const;
    // The display text of the value: the display format when there is one,
    // else the shortest decimal text.
    QString TexteValeur() const;

    const QString& TexteSansValeur() const { return FTexteSansValeur; }
    void SetTexteSansValeur(const QString& AValeur) { FTexteSansValeur = AValeur; }
    bool EstVide() const { return Text().isEmpty(); }
    bool EstSansValeur() const;
    void AfficherSansValeur();
    void AfficherSansValeur(const QString& ATexte);

    // The keyboard filter. CaractereAutorise turns "." and "," into the
    // decimal separator.
    bool CaractereAutorise(QChar& AChar) const;
    static bool SigneValide(const QString& ATexte);
    static bool SeparateurUnique(const QString& ATexte);
    bool TexteValide(const QString& ATexte) const;
    bool DecimalesValides(const QString& ATexte) const;
    bool LongueurValide(const QString& ATexte) const;
    bool SaisieAcceptable(QChar AChar) const;

protected:
    void CreateParams(vcl::TCreateParams& AParams) override;
    bool WantsSpecialKey(uint16_t AKey) override;
    void KeyPress(QChar& AKey) override;
    void Change() override;
    void DoExit() override;

private:
    void EcrireTexte(const QString& ATexte);

    double FValeur = 0;
    double FMinimum = 0;
    double FMaximum = 0;
    bool FAvecNegatif = false;
    int32_t FNbDecimales = 0;
    QString FFormat;
    QString FTexteSansValeur = QStringLiteral("XXX");
    bool FMiseAJour = false;
};

} // namespace vsm
