#include "core/translation/OutilsCanvas.h"

#include <cstdint>

namespace vsm {

using namespace vcl;

namespace {

// Longest text drawn turned.
constexpr qsizetype LongueurMaxTexteIncline = 255;

// The escapement of a turn by AAngle degrees; an angle whose tenths would not
// fit is first brought back within one turn.
int32_t EscapementDeAngle(int AAngle) {
    if (AAngle > INT32_MAX / 10 || AAngle < INT32_MIN / 10)
        AAngle %= 360;
    return AAngle * 10;
}

// At most AMax characters, never ending inside a surrogate pair.
QString Tronquer(const QString& ATexte, qsizetype AMax) {
    if (ATexte.size() <= AMax)
        return ATexte;
    qsizetype n = AMax;
    if (n > 0 && ATexte[n - 1].isHighSurrogate())
        --n;
    return ATexte.left(n);
}

} // namespace

HFONT CreerPoliceInclinee(const TFont& AFont, int AAngle) {
    TLogFont d;
    d.lfHeight = AFont.Height;
    d.lfWidth = 0;
    d.lfEscapement = EscapementDeAngle(AAngle);
    d.lfOrientation = 0;
    d.lfWeight = AFont.Style.Contient(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    d.lfItalic = AFont.Style.Contient(TFontStyle::fsItalic);
    d.lfUnderline = AFont.Style.Contient(TFontStyle::fsUnderline);
    d.lfStrikeOut = AFont.Style.Contient(TFontStyle::fsStrikeOut);
    d.lfCharSet = DEFAULT_CHARSET;
    d.lfFaceName = AFont.Name.left(LF_FACESIZE - 1);
    d.lfQuality = DEFAULT_QUALITY;
    d.lfOutPrecision = OUT_DEFAULT_PRECIS;
    d.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    switch (AFont.Pitch) {
    case TFontPitch::fpVariable:
        d.lfPitchAndFamily = VARIABLE_PITCH;
        break;
    case TFontPitch::fpFixed:
        d.lfPitchAndFamily = FIXED_PITCH;
        break;
    default:
        d.lfPitchAndFamily = DEFAULT_PITCH;
    }
    return CreateFontIndirect(d);
}

void EcrireTexteIncline(TCanvas& ACanvas, const TRect& ARect, int AHorizontal, const QString& ATexte, int AAngle,
                        int AMargeBas) {
    ACanvas.Brush().Style = TBrushStyle::bsClear;
    ACanvas.Font().SetHandle(CreerPoliceInclinee(ACanvas.Font(), AAngle));
    ACanvas.TextRect(ARect, ARect.Left + AHorizontal, ARect.Bottom - AMargeBas,
                     Tronquer(ATexte, LongueurMaxTexteIncline));
}

void EcrireTexteCentreMultiLignes(TCanvas& ACanvas, TRect ARect, const QString& ATexte, bool ANormal) {
    ACanvas.FillRect(ARect);
    if (ATexte.isEmpty())
        return;
    // Prefix characters are text here: "&" is drawn as it stands.
    const uint32_t format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    TRect mesure = ARect;
    ACanvas.DrawText(mesure, ATexte, format | DT_CALCRECT);
    const int n = ANormal ? 1 : 0;
    const int margeHorizontale = ARect.Width() - mesure.Width() - 4;
    const int margeVerticale = ARect.Height() - mesure.Height();
    if (margeHorizontale > 0) {
        const int d = (margeHorizontale - n) / 2;
        ARect.Left += d;
        ARect.Right -= d;
    }
    if (margeVerticale > 0) {
        const int d = (margeVerticale - n) / 2;
        ARect.Top += d;
        ARect.Bottom -= d;
    }
    const int ancienMode = ACanvas.SetBkMode(TRANSPARENT);
    if (ANormal) {
        ACanvas.DrawText(ARect, ATexte, format);
    } else {
        TRect relief = ARect;
        relief.Offset(1, 1);
        ACanvas.Font().Color = clBtnHighlight;
        ACanvas.DrawText(relief, ATexte, format);
        ACanvas.Font().Color = clBtnShadow;
        ACanvas.DrawText(ARect, ATexte, format);
    }
    ACanvas.SetBkMode(ancienMode);
}

void EcrireTexteVertical(TCanvas& ACanvas, TRect ARect, const QString& ATexte, bool ANormal) {
    ACanvas.FillRect(ARect);
    if (ATexte.isEmpty())
        return;
    TRect mesure{0, 0, ARect.Height(), 0};
    ACanvas.DrawText(mesure, ATexte, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    const int margeLongueur = ARect.Height() - mesure.Width() - 4;
    const int margeEpaisseur = ARect.Width() - mesure.Height();
    if (margeEpaisseur > 0) {
        ARect.Left += margeEpaisseur / 2;
        ARect.Right -= margeEpaisseur / 2;
    }
    if (margeLongueur > 0)
        ARect.Bottom -= margeEpaisseur > 0 ? margeEpaisseur / 2 : 4;
    ACanvas.Font().SetHandle(CreerPoliceInclinee(ACanvas.Font(), 90));
    const int ancienMode = ACanvas.SetBkMode(TRANSPARENT);
    if (ANormal) {
        ACanvas.ExtTextOut(ARect.Left, ARect.Bottom, ETO_CLIPPED, &ARect, ATexte);
    } else {
        // The highlight stays clipped to the cell too.
        ACanvas.Font().Color = clBtnHighlight;
        ACanvas.ExtTextOut(ARect.Left + 1, ARect.Bottom + 1, ETO_CLIPPED, &ARect, ATexte);
        ACanvas.Font().Color = clBtnShadow;
        ACanvas.ExtTextOut(ARect.Left, ARect.Bottom, ETO_CLIPPED, &ARect, ATexte);
    }
    ACanvas.SetBkMode(ancienMode);
}

void EcrireTexteDansCellule(TCanvas& ACanvas, const TRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                            const QString& ATexte, int AMargeHaut) {
    ACanvas.FillRect(ARect);
    EcrireTexteDansCelluleSansFond(ACanvas, ARect, AMargeHorizontale, AFlags, ATexte, AMargeHaut);
}

void EcrireTexteDansCelluleSansFond(TCanvas& ACanvas, const TRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                                    const QString& ATexte, int AMargeHaut) {
    const TRect r{ARect.Left + AMargeHorizontale, ARect.Top + AMargeHaut, ARect.Right - AMargeHorizontale,
                  ARect.Bottom};
    EcrireTexte(ACanvas, r, ATexte, AFlags);
}

void EcrireTexte(TCanvas& ACanvas, TRect ARect, const QString& ATexte, uint32_t AFlags) {
    const int ancienMode = ACanvas.SetBkMode(TRANSPARENT);
    if ((AFlags & DT_CENTER) && ARect.Width() + 1 < ACanvas.TextWidth(ATexte) + 4) {
        ARect.Left += 3;
        ARect.Right -= 3;
        if (!(AFlags & DT_WORDBREAK))
            AFlags &= ~DT_CENTER;
    }
    uint32_t format = AFlags | DT_NOPREFIX;
    if (!(AFlags & DT_WORDBREAK))
        format |= DT_SINGLELINE;
    ACanvas.DrawText(ARect, ATexte, format);
    ACanvas.SetBkMode(ancienMode);
}

void HachurerRectangle(TCanvas& ACanvas, const TRect& ARect, int APas, TColor ACouleur1, TColor ACouleur2) {
    // A step that does not move would never end.
    if (APas <= 0)
        return;
    const int64_t gauche = ARect.Left, haut = ARect.Top, droite = ARect.Right, bas = ARect.Bottom;
    const int64_t hauteur = bas - haut;
    ACanvas.Pen().Color = ACouleur1;
    for (int64_t d = gauche; d < droite + hauteur; d += APas) {
        if (d > droite)
            ACanvas.MoveTo(int(droite - 1), int(haut + d - droite));
        else
            ACanvas.MoveTo(int(d - 1), int(haut));
        if (d > gauche + hauteur)
            ACanvas.LineTo(int(d - hauteur - 1), int(bas));
        else
            ACanvas.LineTo(int(gauche - 1), int(haut + d - gauche));
        ACanvas.Pen().Color = ACanvas.Pen().Color == ACouleur2 ? ACouleur1 : ACouleur2;
    }
}

void EcrireTexteAvecAngle(TCanvas& ACanvas, const QString& ATexte, int AX, int AAngle, int AY) {
    const TFont ancienne = ACanvas.Font();
    TLogFont d = ancienne.Description();
    d.lfEscapement = EscapementDeAngle(AAngle);
    d.lfPitchAndFamily = 1;
    ACanvas.Font().SetHandle(CreateFontIndirect(d));
    ACanvas.SetBkMode(TRANSPARENT);
    ACanvas.TextOut(AX, AY, ATexte);
    ACanvas.SetFont(ancienne);
}

} // namespace vsm
