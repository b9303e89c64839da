#pragma once
// The program's memo: a multi-line edit without system border or scroll
// bars, with a rounded one-pixel grey outline, an external skinned scroll bar
// it drives, one line of scrolling per wheel message and, when no popup menu
// is assigned, a skinned context menu of its own (undo, cut, copy, paste,
// delete, select all).

#include "platform/vcl/Memo.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvSkinnable.h"

#include <functional>
#include <memory>

namespace vsm {

class TOvbsSkinScrollBar;
class TOvSkinPopupMenu;

// Captions of the memo's context menu.
inline constexpr const char16_t* cMemoAnnuler = u"Annuler";
inline constexpr const char16_t* cMemoCouper = u"Couper";
inline constexpr const char16_t* cMemoCopier = u"Copier";
inline constexpr const char16_t* cMemoColler = u"Coller";
inline constexpr const char16_t* cMemoSupprimer = u"Supprimer";
inline constexpr const char16_t* cMemoSelectionnerTout = u"Sélectionner tout";

class TOvSkinMemo : public vcl::TCustomMemo, public TOvArrondissableDelegue {
public:
    explicit TOvSkinMemo(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinMemo() override;

    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    void SetOvSkinInformations(TOvCustomSkinnable*) {}
    TOvCustomArrondi& Arrondi() override { return *FArrondi; }
    // Assigning the outline does nothing.
    void SetArrondi(TOvCustomArrondi*) {}

    // The external vertical scroll bar the memo drives (not owned).
    TOvbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
    void SetVScrollBar(TOvbsSkinScrollBar* AValeur);
    // Brings the scroll bar in step with the text.
    void MAJScrollBar();
    // The number of whole lines the client area shows.
    int LignesVisibles();

    // Fired with the context menu as sender once it is built.
    std::function<void(TOvSkinPopupMenu* ASender)> OnPopup;
    // The context menu last built (owned), or none.
    TOvSkinPopupMenu* MenuContextuel() const { return FMenu.get(); }

    void WMMouseWheel(vcl::TShiftState AShift, int ADelta) override;

protected:
    void CreateParams(vcl::TCreateParams& AParams) override;
    void Paint() override;
    void Resize() override;
    void Change() override;
    void Defilement() override;
    void DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) override;
    int RetraitTexte() const override;

private:
    void ChangementBarre(vcl::TCustomControl* ASender);
    void ConstruireMenu();

    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    std::unique_ptr<TOvCustomArrondi> FArrondi;
    vcl::TRegion FRegion;
    TOvbsSkinScrollBar* FVScrollBar = nullptr;
    std::unique_ptr<TOvSkinPopupMenu> FMenu;
    bool FMiseAJourBarre = false;
};

} // namespace vsm
