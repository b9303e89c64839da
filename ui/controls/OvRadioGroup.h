#pragma once
// The radio group: a group box that shows the strings of Items as the
// program's radio buttons, in columns of 20-pixel rows, and exposes the
// checked one as ItemIndex (-1 for none). The buttons belong to the group:
// every change of Items rebuilds them, they are never stored with a form and
// never mirrored. The group's OnClick fires when a button becomes checked,
// by the user or by ItemIndex, but not when the group checks one itself
// while rebuilding.
//
// This layer's group box keeps its caption row and outline inside its window
// (TOvCustomGroupBox::AdjustClientRect): the buttons are laid out in the
// area left to the children, from its top left corner.

#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvGroupBox.h"

#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace vsm {

class TOvCustomRadioGroup;

// One radio button of a group.
class TOvCustomGroupButton : public TOvCustomRadioButton {
public:
    explicit TOvCustomGroupButton(TOvCustomRadioGroup* AGroupe);
    ~TOvCustomGroupButton() override;
    TOvCustomRadioGroup* Groupe() const { return FGroupe; }

protected:
    // The command (click, double click) goes through only when the group
    // allows modification; an exception goes to the application's handler;
    // re-entry is ignored.
    void Click() override;
    void DblClick() override;
    // Keys also reach the group's own handling.
    void KeyPress(QChar& AKey) override;
    void KeyDown(uint16_t& AKey, vcl::TShiftState AShift) override;

private:
    friend class TOvCustomRadioGroup;
    TOvCustomRadioGroup* FGroupe;
    bool FDansCommande = false;
};

class TOvCustomRadioGroup : public TOvCustomGroupBox {
public:
    explicit TOvCustomRadioGroup(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomRadioGroup() override;

    const QStringList& Items() const { return FItems; }
    // Every change rebuilds the buttons; outside reading, an ItemIndex past
    // the new items becomes the last item first.
    void SetItems(const QStringList& AValeur);
    int ItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. the last button; while reading only stored.
    void SetItemIndex(int AValeur);
    int Columns() const { return FColumns; }
    // 1 to 16.
    void SetColumns(int AValeur);

    int NombreBoutons() const { return int(FBoutons.size()); }
    // The button at AIndex, or none when AIndex is not below the count.
    TOvCustomRadioButton* GetButtons(int AIndex) const;

    // Colours handed to every button.
    TColor CouleurCadre() const { return FCouleurCadre; }
    TColor CouleurClick() const { return FCouleurClick; }
    TColor CouleurInactive() const { return FCouleurInactive; }
    TColor CouleurCoche() const { return FCouleurCoche; }
    TColor CouleurFondCadre() const { return FCouleurFondCadre; }
    void SetCouleurCoche(TColor AValeur);
    void SetCouleurClick(TColor AValeur);

    // The group always allows modification.
    virtual bool CanModify() const { return true; }
    // Reading from a stored form: starts reading (values only stored), then
    // Loaded ends it, rebuilds and arranges.
    void ReadState();
    void Loaded();
    bool EnLecture() const { return FLecture; }

    void SetEnabled(bool AValeur) override;
    // The font changed in place: the buttons are arranged again.
    void FontChanged();
    // Places the buttons (skipped while reading or without buttons).
    void ArrangerBoutons();

protected:
    void Resize() override;

private:
    friend class TOvCustomGroupButton;
    void MettreAJourBoutons();
    void SetNombreBoutons(int AValeur);
    void BoutonClic(TOvCustomGroupButton* ABouton);
    void RetirerBouton(TOvCustomGroupButton* ABouton);

    std::vector<TOvCustomGroupButton*> FBoutons; // owned, in item order
    QStringList FItems;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FLecture = false;
    bool FMiseAJour = false;
    bool FDestruction = false;
    TColor FCouleurCadre;
    TColor FCouleurClick;
    TColor FCouleurInactive;
    TColor FCouleurCoche;
    TColor FCouleurFondCadre = clWhite;
};

class TOvSkinRadioGroup : public TOvCustomRadioGroup {
public:
    explicit TOvSkinRadioGroup(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinRadioGroup() override;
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
