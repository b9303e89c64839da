#pragma once
// A group box whose caption is one of the program's check boxes. The check
// box belongs to the group and sits in the caption row; it is never shown as
// a window of its own: the group paints it into its frame and hands it the
// presses of the left button made on it. A double click on it counts as one
// click. The group's own caption stays empty: Caption is the check box's.
//
// The caption row is as high as the larger of the text height of "W" and the
// check box's box (11 pixels): AdjustClientRect here starts the children's
// area that much lower.

#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvGroupBox.h"

#include <memory>

namespace vsm {

class TOvCustomCheckBoxGroupBox : public TOvCustomGroupBox {
public:
    explicit TOvCustomCheckBoxGroupBox(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomCheckBoxGroupBox() override;

    TOvCustomCheckBox& CaseACocher() { return *FCaseACocher; }

    // The check box's caption; writing it repaints the frame.
    QString Caption() const;
    void SetCaption(const QString& AValeur);
    // The check box's Checked, State and AllowGrayed. Writing Checked or
    // State repaints the check box in the frame; AllowGrayed does not.
    bool CBChecked() const;
    void SetCBChecked(bool AValeur);
    TCheckBoxState CBState() const;
    void SetCBState(TCheckBoxState AValeur);
    bool CBAllowGrayed() const;
    void SetCBAllowGrayed(bool AValeur);
    // The check box's OnClick (its sender is the check box).
    void SetOnCBClick(TNotifyEvent AValeur);
    TNotifyEvent OnCBClick() const;

    // The caption row: the larger of the text height of "W" and the box.
    int HauteurLigneTitre() const;
    // The children's area: that of the group box, lower by what the box
    // adds to the caption row.
    void AdjustClientRect(vcl::TRect& ARect) const;
    // Places the check box in the caption row (at its left, or at its right
    // for a right-to-left group on a right-to-left system) and remembers its
    // rectangle.
    void PlacerCaseACocher();
    // The check box's rectangle in the group's coordinates.
    vcl::TRect RectangleCaseACocher() const { return FRectangle; }
    // Whether a point of the group lies on the check box (never at design
    // time): the frame's answer HTBORDER.
    bool SurCaseACocher(int AX, int AY);
    // Draws the check box into ACanvas (the group's window canvas) at its
    // place.
    void PeindreCaseACocher(vcl::TCanvas& ACanvas);
    // Asks for the check box to be painted again in the frame.
    void RedessinerCaseACocher();

    // The font was changed in place: the check box takes it too.
    void FontChanged();

protected:
    void Paint() override;
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;

private:
    std::unique_ptr<TOvCustomCheckBox> FCaseACocher;
    vcl::TRect FRectangle;
    // A press was handed to the check box and its release is awaited.
    bool FPressionTransmise = false;
};

class TOvCheckBoxGroupBox : public TOvCustomCheckBoxGroupBox {
public:
    using TOvCustomCheckBoxGroupBox::TOvCustomCheckBoxGroupBox;
    // The check box's colours; each write repaints it in the frame.
    TColor CouleurCocheCB() const { return CaseACocherConst().CouleurCoche(); }
    void SetCouleurCocheCB(TColor AValeur);
    TColor CouleurCadreCB() const { return CaseACocherConst().CouleurCadre(); }
    void SetCouleurCadreCB(TColor AValeur);
    TColor CouleurFondCB() const { return CaseACocherConst().CouleurFondcadre(); }
    void SetCouleurFondCB(TColor AValeur);
    TColor CouleurInactiveCB() const { return CaseACocherConst().CouleurInactive(); }
    void SetCouleurInactiveCB(TColor AValeur);
    TColor CouleurClickCB() const { return CaseACocherConst().CouleurClick(); }
    void SetCouleurClickCB(TColor AValeur);

private:
    const TOvCustomCheckBox& CaseACocherConst() const {
        return const_cast<TOvCheckBoxGroupBox*>(this)->CaseACocher();
    }
};

class TOvSkinCheckBoxGroupBox : public TOvCustomCheckBoxGroupBox {
public:
    explicit TOvSkinCheckBoxGroupBox(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinCheckBoxGroupBox() override;
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    void SetOvSkinInformations(TOvCustomSkinnable*) {}
    // The skinnable object received skin data.
    void InitialiserSkinData(TOvbsSkinData* ASkinData);

protected:
    void Paint() override;

private:
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
};

} // namespace vsm
