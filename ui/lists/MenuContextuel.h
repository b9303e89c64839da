#pragma once
// The context menu of a list, rebuilt from registered entries each time it
// opens: entries sorted by group, rank and caption, groups separated by
// separator lines, entries gathered under submenus, colours taken from the
// skin of the control the menu pops up on. Screens register their actions
// once as menu items they keep up to date; the popup only ever shows copies.

#include "core/objects/ObjetInterfacable.h"
#include "ui/controls/OvPopupMenu.h"

#include <QtCore/QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vsm {

class TListeMenuContextuelItem;

class TMenuContextuelItem {
public:
    TMenuContextuelItem(vcl::TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, int32_t AImageInd,
                        int32_t AImageEna, const QString& ACaption);
    ~TMenuContextuelItem();

    vcl::TMenuItem* FMenuItem; // not owned; none for a submenu entry
    uint32_t FGroupe;
    QString FCaption;
    int32_t FImageInd;
    int32_t FImageEna;
    uint32_t FRang;
    std::unique_ptr<TListeMenuContextuelItem> FListeSousMenusAssocies;

    TListeMenuContextuelItem* ListeSousMenus() const { return FListeSousMenusAssocies.get(); }
    bool EstSousMenu() const { return FMenuItem == nullptr && FListeSousMenusAssocies != nullptr; }
    // The caption shown: the entry's own, else the source item's.
    QString CaptionAffiche() const;
};

class TListeMenuContextuelItem {
public:
    TListeMenuContextuelItem();
    ~TListeMenuContextuelItem();

    int32_t Count() const { return int32_t(FItems.size()); }
    TMenuContextuelItem* Items(int32_t AIndex) const { return FItems[size_t(AIndex)].get(); }
    TMenuContextuelItem* Ajouter(vcl::TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                 const QString& ACaption = {}, int32_t AImageInd = -1, int32_t AImageEna = -1);
    TMenuContextuelItem* AjouterDeployable(const QString& ACaptionMenuDeployable, uint32_t AGroupe, uint32_t ARang,
                                           int32_t AImageInd = -1, int32_t AImageEna = -1);
    // Group, then rank, then caption ignoring case in the user's locale.
    void Trier();

    vcl::TImageList* ImageList = nullptr; // not owned

private:
    std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
};

// Owned by the control that made it (not freed by references).
class TMenuContextuel : public TObjetInterfacable {
public:
    explicit TMenuContextuel(TOvPopupMenu* APopup);
    ~TMenuContextuel() override;

    TOvPopupMenu* Popup() const { return FPopup; }
    TListeMenuContextuelItem& Liste() { return *FListe; }

    // A new item owned by the builder, registered; none when registering failed.
    vcl::TMenuItem* NouvelElement(uint32_t AGroupe, uint32_t ARang);
    // ARang 0: the present number of entries.
    void AjouterElement(vcl::TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang);
    void AjouterGroupesDe(const TListeMenuContextuelItem& ASource, const QList<uint32_t>& AGroupes);

    // Run by the popup before it opens.
    void Reconstruire();

    // After each rebuild (sender: the popup).
    std::function<void(TOvPopupMenu* ASender)> SurInitialiserPopup;

    virtual void CopierElement(const vcl::TMenuItem& ASource, vcl::TMenuItem& ACible);
    // The item and all its parents are visible, and its parents enabled.
    virtual bool ElementVisible(const vcl::TMenuItem& ASource);
    virtual std::unique_ptr<vcl::TMenuItem> CreerElement();

private:
    void ConstruireEntree(const TMenuContextuelItem& AEntree);
    void AppliquerCouleursSkin();

    TOvPopupMenu* FPopup; // not owned
    std::unique_ptr<TListeMenuContextuelItem> FListe;
    // The items handed out by NouvelElement.
    std::vector<std::unique_ptr<vcl::TMenuItem>> FElementsCrees;
};

} // namespace vsm
