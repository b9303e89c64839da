#pragma once
// Multi-line edits of the UI layer, shaped like the component library's
// custom memo: the control's window holds one QPlainTextEdit that fills its
// client area, less an inset the control may ask for (a border it draws
// itself around the text).
//
// Lines are display lines, as the platform's memo counts them: a paragraph
// that wraps counts once per line it takes. The text scrolls by whole lines;
// TopLine is the first line shown.
//
// Keys reach the control as KeyDown, then KeyPress for a character; a handler
// that sets the key to 0 drops it. A wheel turn reaches WMMouseWheel once per
// message, whatever its size; a context request reaches DoContextPopup. After
// every change of the text Change runs (and fires OnChange); after the text
// scrolled, Defilement runs.
// Main thread only.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>

class QPlainTextEdit;

namespace vsm::vcl {

class TCustomMemo : public TCustomControl {
public:
    explicit TCustomMemo(TCustomControl* AOwner = nullptr);
    ~TCustomMemo() override;

    QString Text() const;
    void SetText(const QString& AValeur);
    // Empties the text (the platform's clear message).
    void Clear();
    // The number of display lines (at least 1) and the first one shown.
    int LineCount() const;
    int TopLine() const;
    // Scrolls so that line ALigne comes first (clamped to what can scroll).
    void SetTopLine(int ALigne);
    // Scrolls by ALignes lines (negative: towards the start).
    void DefilerLignes(int ALignes);

    bool ReadOnly() const;
    void SetReadOnly(bool AValeur);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool AValeur);
    // The system scroll bars of the text (none by default).
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle AValeur);

    // The selection and the editing commands.
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void SetSelection(int ADebut, int ALongueur);
    void SelectAll();
    bool CanUndo() const;
    void Undo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Deletes the selection.
    void ClearSelection();
    // Makes the text take Font() again (after a change of the font).
    void AppliquerPolice();

    TNotifyEvent OnChange;

    // A wheel message: ADelta positive away from the user.
    virtual void WMMouseWheel(TShiftState AShift, int ADelta);

    // The text widget, for hosts and tests.
    QPlainTextEdit* Editeur() const;

protected:
    void CreateWnd() override;
    void Resize() override;
    // After every change of the text; fires OnChange.
    virtual void Change();
    // After the text scrolled (the platform's vertical scroll message).
    virtual void Defilement() {}
    // The pixels kept free around the text on every side.
    virtual int RetraitTexte() const { return 0; }
    // Places the text widget again (after the inset changed).
    void PlacerEditeur();

private:
    friend class TEditeurMemo;
    class TEditeurMemo* Ed() const;
    mutable class TEditeurMemo* FEditeur = nullptr;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
};

} // namespace vsm::vcl
