#include "platform/vcl/Menus.h"

#include "platform/vcl/Images.h"

#include <QtCore/QEventLoop>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace vsm::vcl {

// ------------------------------------------------------------ image list

TImageList::TImageList(int AWidth, int AHeight) : FWidth(AWidth), FHeight(AHeight) {}
TImageList::~TImageList() = default;

int TImageList::Add(const TBitmap& AImage) {
    auto copie = std::make_unique<TBitmap>();
    copie->Assign(AImage);
    FImages.push_back(std::move(copie));
    return int(FImages.size()) - 1;
}

void TImageList::Draw(TCanvas& ACanvas, int AX, int AY, int AIndex, bool AEnabled) const {
    if (AIndex < 0 || AIndex >= Count())
        return;
    QPainter* p = PeintreDe(ACanvas);
    if (!p)
        return;
    p->save();
    if (!AEnabled)
        p->setOpacity(0.4);
    FImages[size_t(AIndex)]->Draw(*p, AX, AY);
    p->restore();
}

// ------------------------------------------------------------- menu item

TMenuItem::TMenuItem() = default;
TMenuItem::~TMenuItem() = default;

TBitmap& TMenuItem::Bitmap() {
    if (!FBitmap)
        FBitmap = std::make_unique<TBitmap>();
    return *FBitmap;
}

bool TMenuItem::HasBitmap() const { return FBitmap && !FBitmap->Empty(); }

int TMenuItem::MenuIndex() const {
    if (!FParent)
        return -1;
    for (int i = 0; i < FParent->Count(); ++i)
        if (FParent->Items(i) == this)
            return i;
    return -1;
}

TMenuPopup* TMenuItem::Menu() const {
    const TMenuItem* i = this;
    while (i->FParent)
        i = i->FParent;
    return i->FMenu;
}

void TMenuItem::Add(std::unique_ptr<TMenuItem> AItem) { Insert(Count(), std::move(AItem)); }

TMenuItem* TMenuItem::Add(const QString& ACaption) {
    auto item = std::make_unique<TMenuItem>();
    item->Caption = ACaption;
    TMenuItem* resultat = item.get();
    Add(std::move(item));
    return resultat;
}

void TMenuItem::Insert(int AIndex, std::unique_ptr<TMenuItem> AItem) {
    if (!AItem)
        return;
    AItem->FParent = this;
    TMenuItem* item = AItem.get();
    FItems.insert(FItems.begin() + std::clamp(AIndex, 0, Count()), std::move(AItem));
    if (TMenuPopup* m = Menu()) {
        m->ItemInsere(item);
        m->MenuChanged();
    }
}

void TMenuItem::Delete(int AIndex) {
    FItems.erase(FItems.begin() + AIndex);
    if (TMenuPopup* m = Menu())
        m->MenuChanged();
}

void TMenuItem::Clear() {
    FItems.clear();
    if (TMenuPopup* m = Menu())
        m->MenuChanged();
}

void TMenuItem::Click() {
    if (Enabled && OnClick)
        OnClick(this);
}

// ------------------------------------------------------ default display

namespace {

TMenuPopup::TAfficheurMenu& Afficheur() {
    static TMenuPopup::TAfficheurMenu a;
    return a;
}

// The window of one level of a menu.
class TFenetreNiveau : public QWidget {
public:
    TFenetreNiveau(TMenuPopup& AMenu, TMenuItem& AParent, TPoint APoint)
        : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), FMenu(AMenu), FParent(AParent) {
        setMouseTracking(true);
        QImage mesure(1, 1, QImage::Format_RGB32);
        TCanvas c(mesure);
        int largeur = 0, y = 0;
        for (int i = 0; i < FParent.Count(); ++i) {
            TMenuItem* item = FParent.Items(i);
            if (!item->Visible)
                continue;
            int w = 0, h = 0;
            FMenu.Mesurer(item, c, w, h);
            FLignes.push_back({item, {0, y, 0, y + h}});
            y += h;
            largeur = std::max(largeur, w);
        }
        for (auto& l : FLignes)
            l.Rect.Right = largeur;
        TFenetreMenu f;
        f.Limites = {APoint.X, APoint.Y, APoint.X + largeur, APoint.Y + y};
        FMenu.AjusterFenetre(f);
        setGeometry(f.Limites.Left, f.Limites.Top, f.Limites.Width(), f.Limites.Height());
        if (!f.Region.Vide()) {
            // The region is in window coordinates.
            QRegion r;
            for (const TRect& q : f.Region.Rectangles())
                r += QRect(q.Left, q.Top, q.Width(), q.Height());
            setMask(r);
        }
    }

    TMenuItem* Executer() {
        show();
        QEventLoop boucle;
        FBoucle = &boucle;
        boucle.exec();
        FBoucle = nullptr;
        hide();
        return FChoix;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TCanvas c(p);
        TEnregistrementPeintre e(c, p);
        c.Brush().Color = FMenu.CouleurFond;
        c.FillRect({0, 0, width(), height()});
        for (int i = 0; i < int(FLignes.size()); ++i)
            FMenu.Dessiner(FLignes[size_t(i)].Item, c, FLignes[size_t(i)].Rect, i == FSelection);
    }
    void mouseMoveEvent(QMouseEvent* AEvenement) override {
        const int s = Ligne(AEvenement->position().toPoint());
        if (s != FSelection) {
            FSelection = s;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* AEvenement) override {
        const int s = Ligne(AEvenement->position().toPoint());
        if (s >= 0)
            Choisir(s);
    }
    void keyPressEvent(QKeyEvent* AEvenement) override {
        const int n = int(FLignes.size());
        if (AEvenement->key() == Qt::Key_Escape)
            Fermer(nullptr);
        else if (AEvenement->key() == Qt::Key_Down && n > 0)
            FSelection = (FSelection + 1) % n;
        else if (AEvenement->key() == Qt::Key_Up && n > 0)
            FSelection = (FSelection + n - 1) % n;
        else if ((AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Right) && FSelection >= 0)
            Choisir(FSelection);
        update();
    }
    void hideEvent(QHideEvent*) override {
        if (FBoucle)
            FBoucle->quit();
    }

private:
    struct TLigne {
        TMenuItem* Item;
        TRect Rect;
    };
    int Ligne(QPoint APoint) const {
        for (int i = 0; i < int(FLignes.size()); ++i) {
            const TRect& r = FLignes[size_t(i)].Rect;
            if (APoint.y() >= r.Top && APoint.y() < r.Bottom)
                return i;
        }
        return -1;
    }
    void Choisir(int ALigne) {
        TMenuItem* item = FLignes[size_t(ALigne)].Item;
        if (!item->Enabled || item->Caption == QLatin1String("-"))
            return;
        if (item->Count() > 0) {
            const QPoint coin = mapToGlobal(QPoint(width(), FLignes[size_t(ALigne)].Rect.Top));
            TFenetreNiveau sous(FMenu, *item, {coin.x(), coin.y()});
            TMenuItem* choix = sous.Executer();
            if (choix)
                Fermer(choix);
            return;
        }
        Fermer(item);
    }
    void Fermer(TMenuItem* AChoix) {
        FChoix = AChoix;
        if (FBoucle)
            FBoucle->quit();
    }

    TMenuPopup& FMenu;
    TMenuItem& FParent;
    std::vector<TLigne> FLignes;
    int FSelection = -1;
    TMenuItem* FChoix = nullptr;
    QEventLoop* FBoucle = nullptr;
};

TMenuItem* AfficherParDefaut(TMenuPopup& AMenu, TPoint APoint) {
    TFenetreNiveau f(AMenu, AMenu.Items(), APoint);
    return f.Executer();
}

} // namespace

// ------------------------------------------------------------ popup menu

TMenuPopup::TMenuPopup(TCustomControl* AOwner) : FOwner(AOwner) { FItems.FMenu = this; }

TMenuPopup::~TMenuPopup() = default;

TMenuPopup::TAfficheurMenu TMenuPopup::PoserAfficheur(TAfficheurMenu AAfficheur) {
    TAfficheurMenu ancien = std::move(Afficheur());
    Afficheur() = std::move(AAfficheur);
    return ancien;
}

void TMenuPopup::Popup(int AX, int AY) {
    FPointPopup = {AX, AY};
    TPopupMenu::Popup(AX, AY);
    TMenuItem* choix = Afficheur() ? Afficheur()(*this, FPointPopup) : AfficherParDefaut(*this, FPointPopup);
    if (choix)
        choix->Click();
}

void TMenuPopup::Mesurer(TMenuItem* AItem, TCanvas& ACanvas, int& AWidth, int& AHeight) {
    AWidth = ACanvas.TextWidth(AItem->Caption) + ACanvas.TextWidth(AItem->ShortCutText) + 40;
    AHeight = AItem->Caption == QLatin1String("-") ? 8 : 21;
    if (FOwnerDraw && AItem->OnMeasureItem)
        AItem->OnMeasureItem(AItem, ACanvas, AWidth, AHeight);
}

void TMenuPopup::Dessiner(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected) {
    if (FOwnerDraw && AItem->OnDrawItem) {
        AItem->OnDrawItem(AItem, ACanvas, ARect, ASelected);
        return;
    }
    ACanvas.Brush().Style = TBrushStyle::bsSolid;
    ACanvas.Brush().Color = ASelected && AItem->Enabled ? clHighlight : CouleurFond;
    ACanvas.FillRect(ARect);
    if (AItem->Caption == QLatin1String("-")) {
        ACanvas.Pen().Color = clBtnShadow;
        ACanvas.MoveTo(ARect.Left + 2, (ARect.Top + ARect.Bottom) / 2);
        ACanvas.LineTo(ARect.Right - 2, (ARect.Top + ARect.Bottom) / 2);
        return;
    }
    ACanvas.Brush().Style = TBrushStyle::bsClear;
    ACanvas.Font().Color = !AItem->Enabled ? TColor(0x808080) : ASelected ? clHighlightText : clWindowText;
    TRect r{ARect.Left + 20, ARect.Top, ARect.Right - 4, ARect.Bottom};
    ACanvas.DrawText(r, AItem->Caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

} // namespace vsm::vcl
