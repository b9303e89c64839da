#pragma once
// An edit for an hour "hh:nn" in a mask: an optional first hour digit shown
// as a blank, a required second one, the time separator, two minute digits.
// The keyboard filter lets only a valid hour be typed (hours up to 23,
// minutes up to 59), correcting the hours to 23 when a first digit would
// give more; the mask is not checked when the entry ends.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/Edition.h"

#include <cstdint>

namespace vsm {

class TOvEditHeure : public vcl::TCustomMaskEdit {
public:
    explicit TOvEditHeure(vcl::TCustomControl* AOwner = nullptr);

    QChar Separateur() const { return FSeparateur; }
    // The time separator of the text, and the mask that goes with it.
    void SetSeparateur(QChar AValeur);
    // The text of a time of day: two-digit hours and minutes.
    void SetHeure(TDateTime AHeure);
    // The time of day of the text (written back in its full form). A text
    // that is no valid hour (a paste) raises EConvertError.
    TDateTime GetHeure();
    // Hours from the text's first two characters, minutes from its fourth
    // and fifth, blanks read as "0"; EConvertError when they are no numbers.
    void LireHeuresMinutes(int32_t& AHeures, int32_t& AMinutes) const;
    static bool HeureValide(int32_t AHeures, int32_t AMinutes) { return AHeures <= 23 && AMinutes <= 59; }
    // The control's own copy of the regional settings, with its separator.
    const TFormatSettings& Parametres() const { return FParametres; }

protected:
    void KeyPress(QChar& AKey) override;

private:
    static void LireHeuresMinutes(const QString& ATexte, int32_t& AHeures, int32_t& AMinutes);

    TFormatSettings FParametres;
    QChar FSeparateur;
};

} // namespace vsm
