#pragma once
// The program's push button, over the skin engine's custom skin control
// (skin data name "button"): default and cancel buttons, modal results,
// grouped toggle buttons, glyphs with up to four states, hover and pressed
// looks, a dotted focus frame, composition over the parent's background, an
// automatic width computed from the caption and groups of buttons kept edge
// to edge when one of them changes width.

#include "platform/skin/bsControlesSkin.h"
#include "platform/vcl/FormeParente.h"
#include "ui/controls/OvSkinnable.h"

#include <memory>
#include <vector>

namespace vsm::vcl {
class TBitmap;
}

namespace vsm {

enum class TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TOvGroupeAlignement : uint8_t { gaGauche, gaDroite };

class TOvbsSkinButton : public skin::TbsSkinControl {
public:
    explicit TOvbsSkinButton(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinButton() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

    bool UseSkinSize() const { return FUseSkinSize; }
    void SetUseSkinSize(bool AValeur);
    bool AllowAllUp = false;
    bool CanFocused() const { return FCanFocused; }
    // Also sets TabStop.
    void SetCanFocused(bool AValeur);
    bool Down() const { return FDown; }
    // Stores and repaints; in a group (GroupIndex, not AllowAllUp) pressing
    // raises the other buttons of the group.
    void SetDown(bool AValeur);
    int GroupIndex() const { return FGroupIndex; }
    // A group other than 0 makes the button unfocusable.
    void SetGroupIndex(int AValeur);
    // The glyphs, NumGlyphs side by side; writing copies.
    const vcl::TBitmap& Glyph() const { return *FGlyph; }
    void SetGlyph(const vcl::TBitmap& AValeur);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int AValeur); // 1 to 4
    int Margin() const { return FMargin; }
    void SetMargin(int AValeur); // -1 centres; below -1 refused
    int Spacing() const { return FSpacing; }
    void SetSpacing(int AValeur);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout AValeur);
    bool Default() const { return FDefault; }
    void SetDefault(bool AValeur);
    bool Cancel = false;
    vcl::TModalResult ModalResult = vcl::mrNone;
    bool CharteGraphique() const { return FCharteGraphique; }
    void SetCharteGraphique(bool AValeur);
    TOvGroupeAlignement GroupeAlignement() const { return FGroupeAlignement; }
    void SetGroupeAlignement(TOvGroupeAlignement AValeur);
    int GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
    void SetGroupeAlignementIndex(int AValeur);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    // The button's own click (distinct from the control's OnClick).
    TNotifyEvent OnClickBouton;
    // The font changed: the automatic width is computed again.
    void FontChanged();

    // State, for the layers above and tests.
    bool Survol() const { return FSurvol; }
    bool ActeCommeDefaut() const { return FActeCommeDefaut; }
    // The look is pressed now.
    bool AspectEnfonce() const;
    // Glyph number (from 1) for that state.
    int NumeroGlyphe(bool APressed, bool AHover) const;
    // The house-style width for the caption.
    int LargeurSelonCharte();
    // The buttons of the same alignment group under the same parent, sorted
    // by left edge when ATrier, else in the parent's order.
    std::vector<TOvbsSkinButton*> BoutonsDuGroupe(bool ATrier);
    // The colour of a disabled caption (the skin's CouleurMoyen1).
    TColor CouleurInactive() const { return FCouleurInactive; }
    // The skin description's rectangles read at the last skin change.
    const vcl::TRect& RectActif() const { return FRectActif; }
    const vcl::TRect& RectEnfonce() const { return FRectEnfonce; }
    const vcl::TRect& RectInactif() const { return FRectInactif; }

    // Messages of the form: the focus moved to ANouveau (CM_FOCUSCHANGED);
    // a dialog key (CM_DIALOGKEY) and an accelerator (CM_DIALOGCHAR), true
    // when consumed.
    void FocusChange(vcl::TCustomControl* ANouveau);
    bool DialogKey(uint16_t AKey, vcl::TShiftState AShift);
    bool DialogChar(QChar AChar);
    // The control's enabled state changed (CM_ENABLEDCHANGED).
    void SetEnabled(bool AValeur) override;

    // Draws the face, glyph and caption into ABitmap.
    virtual void DessinerBouton(vcl::TBitmap& ABitmap, const vcl::TRect& ARect, bool AHover, bool APressed);
    // The button's action: modal result, then OnClickBouton.
    virtual void ExecuterClic();

protected:
    void GetSkinData() override;
    void EraseBackground() override;
    void DrawSkin(vcl::TCanvas& ACanvas) override;
    void CreateWnd() override;
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void KeyDown(uint16_t& AKey, vcl::TShiftState AShift) override;
    void KeyUp(uint16_t& AKey, vcl::TShiftState AShift) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoEnter() override;
    void DoExit() override;
    // The look without skin description.
    virtual void DessinerSansSkin(vcl::TCanvas& ACanvas);

private:
    void DessinerBoutonEtire(vcl::TBitmap& ABitmap, const vcl::TRect& ARect);
    bool EstFocusVisible() const;
    void LibererGroupe();
    void AjusterLargeur();
    void AlignerGroupe();
    vcl::TFont PoliceDessin() const;

    TOvBSCustomSkinnable FSkin;
    bool FUseSkinSize = true;
    bool FCanFocused = true;
    bool FDown = false;
    int FGroupIndex = 0;
    std::unique_ptr<vcl::TBitmap> FGlyph;
    int FNumGlyphs = 1;
    int FMargin = -1;
    int FSpacing = 0;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    bool FDefault = false;
    bool FCharteGraphique = true;
    TOvGroupeAlignement FGroupeAlignement = TOvGroupeAlignement::gaDroite;
    int FGroupeAlignementIndex = -1;
    QString FCaption;

    bool FActeCommeDefaut = false;
    bool FSurvol = false;
    bool FEnfonceSouris = false;
    bool FRepression = false;

    // Read from the skin.
    bool FAvecPoliceSkin = false;
    vcl::TFont FPoliceSkin;
    TColor FCouleurNormale = clBlack;
    TColor FCouleurActive = clBlack;
    TColor FCouleurEnfoncee = clBlack;
    TColor FCouleurInactive = TColor(0x808080);
    vcl::TRect FRectActif, FRectEnfonce, FRectInactif, FRectClient, FRectTexte;
    bool FImageTailleFixe = false;
};

// Tells every button under ARacine that the focus moved to AActif.
void NotifierChangementFocus(vcl::TCustomControl* ARacine, vcl::TCustomControl* AActif);

} // namespace vsm
