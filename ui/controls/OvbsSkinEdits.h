#pragma once
// The program's edit controls and combo box over the platform's: each one is
// skinnable (it takes the skin of the window it sits in at its first paint),
// 17 pixels high, with the corner shape of the program's controls.

#include "platform/skin/bsSkinData.h"
#include "platform/vcl/Edition.h"
#include "platform/vcl/ListeDeroulante.h"
#include "ui/controls/OvPopupMenu.h"
#include "ui/controls/OvSkinnable.h"

#include <QtCore/QString>

#include <memory>

namespace vsm {

// A combo box with a drop-down list as wide as its longest item needs.
class TOvbsSkinComboBox : public vcl::TCustomComboBox, public skin::TbsControleSkin {
public:
    explicit TOvbsSkinComboBox(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinComboBox() override;

    skin::TFamilleControleSkin FamilleSkin() const override { return skin::TFamilleControleSkin::fcControleSkin; }
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

    // The list's width follows its items before each drop-down.
    bool AutoListSize = true;
    // The widest item in the list's font, plus 20.
    int LargeurListeNecessaire();

    // Item index -1, then every item removed.
    static void ViderComboBox(TOvbsSkinComboBox* AComboBox);
    // Sets the item index with the change and click events off; they are
    // back afterwards, even when setting the index fails.
    void SetItemIndexSansEvenement(int AIndex);
    // The same, then the change and click events once each.
    void SetItemIndexAvecEvenements(int AIndex);
    // The position of the text among the items, -1 when absent.
    int IndiceDeTexte(const QString& ATexte) const { return IndexOfItem(ATexte); }
    // Selects the text (with the events) when it is an item; its position or -1.
    int SelectionnerTexte(const QString& ATexte);

    // The window region: none without a skin picture, else chipped corners.
    void AppliquerRegion();

protected:
    void DropDown() override;
    // Arrows and characters only: Tab, Enter and Escape stay the form's.
    uint32_t WMGetDlgCode() override { return vcl::DLGC_WANTARROWS | vcl::DLGC_WANTCHARS; }
    void Paint() override;
    void Resize() override;

private:
    TOvBSCustomSkinnable FSkin;
};

// A single-line edit with a French context menu, whose caret goes back to
// the start of the text when it loses the focus.
class TOvbsSkinEdit : public vcl::TCustomEdit, public skin::TbsControleSkin {
public:
    explicit TOvbsSkinEdit(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinEdit() override;

    skin::TFamilleControleSkin FamilleSkin() const override { return skin::TFamilleControleSkin::fcEdit; }
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

    // Builds the context menu again (the former one is freed first):
    // "Annuler", "Couper", "Copier", "Coller", "Supprimer", "Sélectionner
    // tout", each enabled when the edit can do it.
    TOvSkinPopupMenu* ConstruireMenuContextuel();
    TOvSkinPopupMenu* MenuContextuel() const { return FMenu.get(); }

    // The window region: none without a skin picture, else rounded corners.
    void AppliquerRegion();

protected:
    void DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) override;
    void DoExit() override;
    void Paint() override;
    void Resize() override;

private:
    TOvBSCustomSkinnable FSkin;
    std::unique_ptr<TOvSkinPopupMenu> FMenu;
};

// The rounded region of an edit, or none when the skin has no picture for it.
void AppliquerRegionEdition(vcl::TCustomControl& AControle, const skin::TbsControleSkin& ASkin);

// What every skinned edit adds to its platform edit: the skin taken at the
// first paint, the height of 17 and the rounded region.
template <class TBase>
class TOvbsEditionSkinnee : public TBase, public skin::TbsControleSkin {
public:
    explicit TOvbsEditionSkinnee(vcl::TCustomControl* AOwner = nullptr) : TBase(AOwner), FSkin(this) {
        this->SetHeight(17);
    }
    ~TOvbsEditionSkinnee() override { FSkin.MarquerDestruction(); }
    skin::TFamilleControleSkin FamilleSkin() const override { return skin::TFamilleControleSkin::fcEdit; }
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }
    void AppliquerRegion() { AppliquerRegionEdition(*this, *this); }

protected:
    void Paint() override {
        FSkin.InitSiNecessaire();
        TBase::Paint();
    }
    void Resize() override {
        TBase::Resize();
        AppliquerRegion();
    }

private:
    TOvBSCustomSkinnable FSkin;
};

// A masked edit.
class TOvbsSkinMaskEdit : public TOvbsEditionSkinnee<vcl::TCustomMaskEdit> {
public:
    using TOvbsEditionSkinnee::TOvbsEditionSkinnee;
};

// An edit whose characters are shown as bullets.
class TOvbsSkinPasswordEdit : public TOvbsEditionSkinnee<vcl::TCustomEdit> {
public:
    explicit TOvbsSkinPasswordEdit(vcl::TCustomControl* AOwner = nullptr);
};

enum class TValueType : uint8_t { vtInteger, vtFloat };

// A numeric edit: its text is a whole or decimal number kept between a
// minimum and a maximum (no bounds when they are equal) once the entry ends.
// A full stop typed is the decimal separator of the regional settings.
class TOvbsSkinNumericEdit : public vcl::TCustomEdit, public skin::TbsControleSkin {
public:
    explicit TOvbsSkinNumericEdit(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinNumericEdit() override;

    skin::TFamilleControleSkin FamilleSkin() const override { return skin::TFamilleControleSkin::fcEdit; }
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

    TValueType ValueType = TValueType::vtInteger;
    double MinValue = 0;
    double MaxValue = 0;
    // The number the text holds; the last valid value when it holds none.
    double Value() const;
    // Kept within the bounds, then shown.
    void SetValue(double AValeur);

    // The entry ended with a number out of the bounds, about to be brought
    // back into them.
    TNotifyEvent OnAutoCorrectionMinMax;

    void AppliquerRegion();

protected:
    void KeyPress(QChar& AKey) override;
    void DoExit() override;
    void Paint() override;
    void Resize() override;

private:
    // The number of the text, or AValeur when it holds none.
    double LireNombre(double ADefaut) const;
    TOvBSCustomSkinnable FSkin;
    double FValeur = 0;
};

} // namespace vsm
