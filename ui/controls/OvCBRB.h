#pragma once
// The program's own check box and radio button. Both draw themselves
// completely (a flat 11-pixel square box or ring beside the caption, a 7-pixel
// square or 5-pixel dot as the mark), in colours of their own, size
// themselves to their caption, may wrap it, read right to left, show their
// parent's background, and have skinned variants that take their colours and
// font from the skin of the window they sit in.
//
// The control's OnClick is its own click event: it fires when the state
// changes through the notifying path (a click, a key, a write of Checked or
// State), never for the *SansEvenement setters nor while the control is being
// loaded.

#include "platform/vcl/Bidi.h"
#include "platform/vcl/Controles.h"
#include "ui/controls/OvSkinnable.h"

#include <QtCore/QString>

#include <memory>

namespace vsm::vcl {
class TBitmap;
}

namespace vsm {

enum class TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

// A control whose background colour its children may show (ParentColor).
class ICouleurFond {
public:
    virtual ~ICouleurFond() = default;
    virtual TColor CouleurFond() const = 0;
};

class TOvCustomCBRB : public vcl::TCustomControl, public ICouleurFond {
public:
    explicit TOvCustomCBRB(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomCBRB() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValeur);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool AValeur);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool AValeur) { FAllowGrayed = AValeur; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool AValeur);
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState AValeur);
    // The same changes without the change notification (no OnClick).
    void SetCheckedSansEvenement(bool AValeur);
    void SetStateSansEvenement(TCheckBoxState AValeur);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    // The font was changed in place (Font()): the control is laid out again.
    void FontChanged();

    // Colours.
    TColor CouleurCoche() const { return FCouleurCoche; }
    void SetCouleurCoche(TColor AValeur);
    TColor CouleurCadre() const { return FCouleurCadre; }
    void SetCouleurCadre(TColor AValeur);
    TColor CouleurFondcadre() const { return FCouleurFondcadre; }
    void SetCouleurFondcadre(TColor AValeur);
    TColor CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurInactive(TColor AValeur);
    TColor CouleurClick() const { return FCouleurClick; }
    void SetCouleurClick(TColor AValeur);
    // The background: the control's own colour, or its parent's while
    // ParentColor is set.
    TColor Color() const { return FColor; }
    // Clears ParentColor, as the platform does.
    void SetColor(TColor AValeur);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool AValeur);
    // The colour the background is filled with now.
    TColor CouleurFond() const override;
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);
    vcl::TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(vcl::TBiDiMode AValeur);

    // Writing Enabled repaints.
    void SetEnabled(bool AValeur) override;
    // Completion of loading from a form resource: clears the loading state
    // and lays the control out once.
    void Loaded();

    // The left button went down on the control and is not released yet.
    bool Presse() const { return FPresse; }
    // The accelerator character (Alt + the letter after "&" in the caption):
    // true when it was the control's (the control then took the focus and
    // clicked).
    bool DialogChar(QChar ACaractere);
    // The focus came from APrecedent (none when unknown).
    void PerformFocusRecu(vcl::TCustomControl* APrecedent) { FocusRecu(APrecedent); }

    // Draws the whole look into ABitmap, sized to the control.
    virtual void Dessiner(vcl::TBitmap& ABitmap) = 0;

    // Height of "W" in the control's font, measured off screen.
    int HauteurTexte() const;

    // Whether the focus frame is drawn: TabStop and focused.
    virtual bool DoitDessinerFocus();

protected:
    // After a notifying change of state.
    virtual void NotifierChangement() = 0;
    // What a click does.
    virtual void ActionClic() = 0;
    // Whether a key-up of Space or Enter clicks.
    virtual bool ReagitToucheClavier() = 0;
    // The focus came in; APrecedent is the control that had it, or none.
    virtual void FocusRecu(vcl::TCustomControl* APrecedent) { (void)APrecedent; }

    // The platform's click: ActionClic (OnClick belongs to the notification).
    void Click() override;
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void KeyUp(uint16_t& AKey, vcl::TShiftState AShift) override;
    void DoEnter() override;
    void DoExit() override;
    void Paint() override;
    // Whether a second quick press counts as a double click (radio buttons)
    // or as one more click (check boxes).
    bool FDoubleClics = false;

    // Re-lays the control out (its resize handler), unless it is loading or
    // being created.
    void ReDisposer();
    // The caption's height when broken into lines of AWidth pixels.
    int HauteurTexteCoupe(int ALargeur) const;
    int LargeurTexte() const;
    // Fires OnClick (sender: the control) unless the control is loading.
    void DeclencherClic();
    // The mark and the caption in the disabled look when not enabled.
    bool EnCreation() const { return FEnCreation; }
    bool EnDestruction() const { return FEnDestruction; }
    void MarquerDestruction() { FEnDestruction = true; }
    void FinCreation() { FEnCreation = false; }
    // The background of the bitmap: the parent's one (Transparent) or Color.
    void PeindreFond(vcl::TBitmap& ABitmap);
    // The dotted focus frame.
    void DessinerFocus(vcl::TCanvas& ACanvas, const vcl::TRect& ARect);

    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FAllowGrayed = false;
    bool FChecked = false;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    QString FCaption;
    TColor FCouleurCoche;
    TColor FCouleurCadre;
    TColor FCouleurFondcadre = clWhite;
    TColor FCouleurInactive;
    TColor FCouleurClick;
    TColor FColor;
    bool FParentColor = true;
    bool FTransparent = false;
    vcl::TBiDiMode FBiDiMode = vcl::TBiDiMode::bdLeftToRight;
    bool FPresse = false;

private:
    bool FClique = false;
    bool FEnCreation = true;
    bool FEnDestruction = false;
};

class TOvCustomCheckBox : public TOvCustomCBRB {
public:
    explicit TOvCustomCheckBox(vcl::TCustomControl* AOwner = nullptr);
    // The next state of the click cycle, written through State.
    void Basculer();
    void Dessiner(vcl::TBitmap& ABitmap) override;

    static constexpr int cLargeurCase = 11;
    static constexpr int cHauteurCase = 11;
    static constexpr int cLargeurMarque = 7;
    static constexpr int cHauteurMarque = 7;

protected:
    void NotifierChangement() override;
    void ActionClic() override;
    bool ReagitToucheClavier() override { return true; }
    void Resize() override;
    void Paint() override;
    // Double clicks are not reported: the second press is one more click.
    void DblClick() override {}

private:
    bool FPeintureEnCours = false;
    bool FDisposition = false;
};

class TOvCheckBox : public TOvCustomCheckBox {
public:
    using TOvCustomCheckBox::TOvCustomCheckBox;
};

class TOvSkinCheckBox : public TOvCustomCheckBox {
public:
    explicit TOvSkinCheckBox(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinCheckBox() override;
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    // Writing the skinnable object is ignored.
    void SetOvSkinInformations(TOvCustomSkinnable*) {}
    // The skinnable object received skin data.
    void InitialiserSkinData(TOvbsSkinData* ASkinData);

protected:
    void Paint() override;

private:
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
};

class TOvCustomRadioButton : public TOvCustomCBRB {
public:
    explicit TOvCustomRadioButton(vcl::TCustomControl* AOwner = nullptr);
    // Radio buttons of the same parent with the same index exclude each other.
    int GroupeIndex() const { return FGroupeIndex; }
    void SetGroupeIndex(int AValeur) { FGroupeIndex = AValeur; }
    void Dessiner(vcl::TBitmap& ABitmap) override;

    static constexpr int cDiametre = 11;
    static constexpr int cDiametrePoint = 5;

protected:
    void NotifierChangement() override;
    void ActionClic() override;
    bool ReagitToucheClavier() override { return false; }
    void FocusRecu(vcl::TCustomControl* APrecedent) override;
    void Resize() override;
    // Unchecks the other radio buttons of the group (direct siblings with the
    // same index), which stop being tab stops.
    void DecocherLesAutres();

private:
    int FGroupeIndex = 0;
    bool FDisposition = false;
};

class TOvSkinRadioButton : public TOvCustomRadioButton {
public:
    explicit TOvSkinRadioButton(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinRadioButton() override;
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    void SetOvSkinInformations(TOvCustomSkinnable*) {}
    void InitialiserSkinData(TOvbsSkinData* ASkinData);

protected:
    void Paint() override;

private:
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
};

// The background colour of a control as its children see it (the Color of
// the program's containers and controls that have one; the button face
// otherwise).
TColor CouleurDeFond(vcl::TCustomControl* AControl);

} // namespace vsm
