#pragma once
// Single-line edits of the UI layer, shaped like the component library's
// custom edit and custom masked edit: the control's window holds one
// QLineEdit that fills its client area (and takes the focus for it).
//
// Keys reach the control as on the platform: KeyDown with the virtual-key
// code, then, for a character (Backspace, Enter and Escape included),
// KeyPress. A handler that sets the key to 0 drops it; one that changes the
// character has the new one typed instead. Tab moves the focus unless the
// control claims it (WantsSpecialKey); Enter and Escape go to no one else.
// Shortcuts (copy, paste, undo...) are the line edit's own and give no
// KeyPress.
//
// Change runs after every change of the text, typed or set, and fires
// OnChange. Setting the text puts the caret at the start, as the platform
// does. The text lives in the line edit from construction, so it can be read
// and set before the window exists.
// Main thread only.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QKeyEvent;

namespace vsm::vcl {

// Alignment styles of an edit's window.
inline constexpr uint32_t ES_LEFT = 0x0000;
inline constexpr uint32_t ES_CENTER = 0x0001;
inline constexpr uint32_t ES_RIGHT = 0x0002;

// The platform's warning beep. Tests install their own (empty: the default
// again); the former one is given back.
void MessageBeep();
std::function<void()> PoserBip(std::function<void()> ABip);

class TCustomEdit : public TCustomControl {
public:
    explicit TCustomEdit(TCustomControl* AOwner = nullptr);
    ~TCustomEdit() override;

    QString Text() const;
    void SetText(const QString& AValeur);
    // The selection: its start (the caret when nothing is selected) and
    // length, in UTF-16 units.
    int SelStart() const;
    void SetSelStart(int AValeur);
    int SelLength() const;
    void SetSelLength(int AValeur);
    QString SelText() const;
    // Replaces the selection with AValeur, as typing it would.
    void SetSelText(const QString& AValeur);
    void SelectAll();

    // 0: no limit.
    int MaxLength() const;
    void SetMaxLength(int AValeur);
    bool ReadOnly() const;
    void SetReadOnly(bool AValeur);
    // The whole text is selected when the edit takes the focus.
    bool AutoSelect = true;
    // A sunken frame (bsSingle) or none.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle AValeur);
    // Makes the line edit take Font() again (after a change of the font).
    void AppliquerPolice();

    TNotifyEvent OnChange;

    // The line edit, for hosts and tests.
    QLineEdit* LigneEdition() const;

protected:
    void CreateParams(TCreateParams& AParams) override;
    void CreateWnd() override;
    void Resize() override;
    void DoEnter() override;
    // After every change of the text; fires OnChange.
    virtual void Change();
    // Whether the control takes the key itself rather than leaving it to the
    // form (Tab, Enter, Escape, the arrows).
    virtual bool WantsSpecialKey(uint16_t AKey) {
        (void)AKey;
        return false;
    }
    // A character typed (after KeyPress): replaces the selection.
    virtual void TaperCaractere(QChar ACaractere);
    // Backspace and Delete (after KeyDown and KeyPress): false lets the line
    // edit do its own.
    virtual bool EffacerArriere() { return false; }
    virtual bool EffacerAvant() { return false; }

private:
    friend class TLigneEditionControle;
    void RecevoirTouche(QKeyEvent& AEvenement);
    void TexteChange();
    // The line edit; a new one when the window that held it was destroyed
    // with it (by the window's own parent).
    class TLigneEditionControle* Ligne() const;

    mutable class TLigneEditionControle* FLigne = nullptr;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
};

// An edit whose text follows a mask: every position of the mask is in the
// text, its literal characters included, and a position not filled yet holds
// the blank character. A typed character overwrites the position at the
// caret (or the next one that takes characters) and the caret moves on to
// the next such position; Backspace and Delete blank positions. Any other
// change (a paste) is brought back into the mask's shape.
//
// Mask: the positions, then ";" and 0 or 1 (whether literals are saved: the
// text always holds them here), then ";" and the blank character. Position
// characters: 0 a digit, 9 a digit or nothing, # a digit, a sign or nothing,
// L/l a letter, A/a a letter or digit, C/c any character; "\" makes the next
// character literal; "!", "<" and ">" are directives and take no position;
// every other character is literal. The mask is not checked when the entry
// ends: an incomplete text is accepted.
class TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(TCustomControl* AOwner = nullptr);

    const QString& EditMask() const { return FMasque; }
    void SetEditMask(const QString& AValeur);
    QChar CaractereBlanc() const { return FBlanc; }
    // The first position at or after APosition that takes a character; the
    // text's length when there is none (or without mask).
    int PositionSaisissable(int APosition) const;

protected:
    void Change() override;
    void TaperCaractere(QChar ACaractere) override;
    bool EffacerArriere() override;
    bool EffacerAvant() override;

private:
    struct TPositionMasque {
        bool Litteral;
        QChar Caractere; // the literal, or the kind of character taken
    };
    bool Accepte(const TPositionMasque& APosition, QChar ACaractere) const;
    // AText in the mask's shape, position by position.
    QString Formater(const QString& ATexte) const;
    void EffacerPositions(int ADebut, int AFin);
    // Caret at APosition, the character there selected (overwrite look).
    void PlacerCurseur(int APosition);

    QString FMasque;
    std::vector<TPositionMasque> FPositions;
    QChar FBlanc = u'_';
    bool FMiseEnForme = false;
};

} // namespace vsm::vcl
