#pragma once
// A drop-down list of texts, shaped like the component library's custom
// combo box: the control's window holds one QComboBox that fills its client
// area. The items live in the combo box from construction, so they can be
// read and set before the window exists.
//
// Setting the item index fires nothing; a choice the user makes in the list
// fires Change (OnChange) then Click (OnClick). DropDown runs just before
// the list opens; the list is then ListWidth pixels wide (0: the control's
// width) and shows DropDownCount items before it scrolls.
// Main thread only.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;

namespace vsm::vcl {

class TCustomComboBox : public TCustomControl {
public:
    explicit TCustomComboBox(TCustomControl* AOwner = nullptr);
    ~TCustomComboBox() override;

    // ---------------------------------------------------------- items
    int ItemCount() const;
    QString Item(int AIndex) const;
    QStringList Items() const;
    void AddItem(const QString& ATexte);
    void SetItems(const QStringList& ATextes);
    void ClearItems();
    // The position of the text among the items, -1 when absent.
    int IndexOfItem(const QString& ATexte) const;

    // -1: none. An index out of range raises EListError.
    int ItemIndex() const;
    void SetItemIndex(int AValeur);
    QString Text() const;

    int DropDownCount = 8;
    int ListWidth = 0;
    // The width of the list's vertical bar, when it shows one.
    int LargeurAscenseurListe() const;

    TNotifyEvent OnChange;

    // Opens the list as the user does (DropDown first).
    void OuvrirListe();
    // The user's choice of an item in the list, as the list gives it.
    void ChoisirItem(int AIndex);

    QComboBox* BoiteCombo() const;

protected:
    void CreateWnd() override;
    void Resize() override;
    virtual void Change();
    // Just before the list opens.
    virtual void DropDown() {}

private:
    friend class TBoiteComboControle;
    class TBoiteComboControle* Boite() const;
    mutable class TBoiteComboControle* FBoite = nullptr;
};

} // namespace vsm::vcl
