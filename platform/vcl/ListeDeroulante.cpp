#include "platform/vcl/ListeDeroulante.h"

#include "platform/rtl/Exceptions.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace vsm::vcl {

namespace {

template <class F>
void Proteger(F&& AAppel) noexcept {
    try {
        AAppel();
    } catch (...) {
        GererExceptionCourante();
    }
}

} // namespace

// The combo box of a control: the user's choices and the opening of its
// list go to the control.
class TBoiteComboControle : public QComboBox {
public:
    explicit TBoiteComboControle(TCustomComboBox* AControle) : FControle(AControle) {
        connect(this, &QComboBox::activated, this, [this](int AIndex) {
            if (FControle)
                Proteger([&] { FControle->ChoisirItem(AIndex); });
        });
    }
    // Destroyed with the control's window by the window's parent: the
    // control makes a new one, with the items it had, when it needs it.
    ~TBoiteComboControle() override {
        if (FControle)
            FControle->FBoite = nullptr;
    }

    TCustomComboBox* FControle;

    void showPopup() override {
        if (FControle)
            Proteger([this] { FControle->DropDown(); });
        if (!FControle)
            return;
        setMaxVisibleItems(std::max(1, FControle->DropDownCount));
        view()->setMinimumWidth(FControle->ListWidth > 0 ? FControle->ListWidth : 0);
        QComboBox::showPopup();
    }
};

TCustomComboBox::TCustomComboBox(TCustomControl* AOwner) : TCustomControl(AOwner) { Boite(); }

TCustomComboBox::~TCustomComboBox() {
    if (FBoite) {
        FBoite->FControle = nullptr;
        delete FBoite;
    }
}

TBoiteComboControle* TCustomComboBox::Boite() const {
    if (!FBoite) {
        FBoite = new TBoiteComboControle(const_cast<TCustomComboBox*>(this));
        FBoite->setFrame(false);
        FBoite->hide();
    }
    return FBoite;
}

QComboBox* TCustomComboBox::BoiteCombo() const { return Boite(); }

int TCustomComboBox::ItemCount() const { return Boite()->count(); }

QString TCustomComboBox::Item(int AIndex) const {
    if (AIndex < 0 || AIndex >= ItemCount())
        throw EListError(QStringLiteral("Index de liste hors limites (%1)").arg(AIndex));
    return Boite()->itemText(AIndex);
}

QStringList TCustomComboBox::Items() const {
    QStringList r;
    for (int i = 0; i < ItemCount(); ++i)
        r << Boite()->itemText(i);
    return r;
}

void TCustomComboBox::AddItem(const QString& ATexte) {
    const int index = ItemIndex();
    Boite()->addItem(ATexte);
    Boite()->setCurrentIndex(index);
}

void TCustomComboBox::SetItems(const QStringList& ATextes) {
    ClearItems();
    Boite()->addItems(ATextes);
    Boite()->setCurrentIndex(-1);
}

void TCustomComboBox::ClearItems() { Boite()->clear(); }

int TCustomComboBox::IndexOfItem(const QString& ATexte) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (Boite()->itemText(i) == ATexte)
            return i;
    return -1;
}

int TCustomComboBox::ItemIndex() const { return Boite()->currentIndex(); }

void TCustomComboBox::SetItemIndex(int AValeur) {
    if (AValeur < -1 || AValeur >= ItemCount())
        throw EListError(QStringLiteral("Index de liste hors limites (%1)").arg(AValeur));
    Boite()->setCurrentIndex(AValeur);
}

QString TCustomComboBox::Text() const { return Boite()->currentText(); }

int TCustomComboBox::LargeurAscenseurListe() const {
    return Boite()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Boite());
}

void TCustomComboBox::OuvrirListe() { Boite()->showPopup(); }

void TCustomComboBox::ChoisirItem(int AIndex) {
    if (AIndex < 0 || AIndex >= ItemCount())
        return;
    Boite()->setCurrentIndex(AIndex);
    Change();
    Click();
}

void TCustomComboBox::CreateWnd() {
    auto* fenetre = static_cast<QAbstractScrollArea*>(Widget());
    if (Boite()->parentWidget() != fenetre->viewport()) {
        Boite()->setParent(fenetre->viewport());
        fenetre->setFocusProxy(Boite());
    }
    Resize();
    Boite()->show();
}

void TCustomComboBox::Resize() { Boite()->setGeometry(0, 0, ClientWidth(), ClientHeight()); }

void TCustomComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

} // namespace vsm::vcl
