#include "platform/vcl/Controles.h"

#include "platform/vcl/ClavierQt.h"
#include "platform/vcl/Images.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace vsm::vcl {

// ------------------------------------------------------------- exceptions

namespace {

TGestionnaireExceptions& Gestionnaire() {
    static TGestionnaireExceptions g;
    return g;
}

void GestionParDefaut(std::exception_ptr AException) {
    try {
        std::rethrow_exception(AException);
    } catch (const std::exception& e) {
        qWarning("Exception non traitée dans un contrôle : %s", e.what());
    } catch (...) {
        qWarning("Exception non traitée dans un contrôle");
    }
}

} // namespace

TGestionnaireExceptions PoserGestionnaireExceptions(TGestionnaireExceptions AGestionnaire) {
    TGestionnaireExceptions ancien = std::move(Gestionnaire());
    Gestionnaire() = std::move(AGestionnaire);
    return ancien;
}

void GererExceptionCourante() noexcept {
    const std::exception_ptr e = std::current_exception();
    if (!e)
        return;
    try {
        if (Gestionnaire())
            Gestionnaire()(e);
        else
            GestionParDefaut(e);
    } catch (...) {
        // The handler itself failed: nothing more can be done from an event.
    }
}

// Runs a handler called from Qt: its exceptions go to the application's handler.
template <class F>
void Proteger(F&& AAppel) noexcept {
    try {
        AAppel();
    } catch (...) {
        GererExceptionCourante();
    }
}

// ------------------------------------------------------ platform numbers

int GetSystemMetrics(int AIndex) {
    static int epaisseur = 0;
    if (AIndex != SM_CXVSCROLL && AIndex != SM_CYHSCROLL)
        return 0;
    if (epaisseur == 0) {
        QScrollBar barre(Qt::Vertical);
        epaisseur = std::max(1, barre.sizeHint().width());
    }
    return epaisseur;
}

int32_t MulDiv(int32_t A, int32_t B, int32_t C) {
    if (C == 0)
        return -1;
    const int64_t produit = int64_t(A) * int64_t(B);
    const bool negatif = (produit < 0) != (C < 0);
    const uint64_t p = uint64_t(produit < 0 ? -produit : produit);
    const uint64_t c = uint64_t(C < 0 ? -int64_t(C) : int64_t(C));
    const uint64_t q = (p + c / 2) / c;
    if (q > uint64_t(INT32_MAX))
        return -1;
    return negatif ? -int32_t(q) : int32_t(q);
}

// ----------------------------------------------------------------- window

namespace {

TShiftState EtatSouris(Qt::MouseButtons ABoutons, Qt::KeyboardModifiers AModificateurs) {
    TShiftState s = EtatModificateurs(AModificateurs);
    if (ABoutons & Qt::LeftButton)
        s |= ssLeft;
    if (ABoutons & Qt::RightButton)
        s |= ssRight;
    if (ABoutons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

bool Bouton(Qt::MouseButton AQt, TMouseButton& ABouton) {
    switch (AQt) {
    case Qt::LeftButton:
        ABouton = TMouseButton::mbLeft;
        return true;
    case Qt::RightButton:
        ABouton = TMouseButton::mbRight;
        return true;
    case Qt::MiddleButton:
        ABouton = TMouseButton::mbMiddle;
        return true;
    default:
        return false;
    }
}

} // namespace

// The window of a control: the frame, the client viewport and the two bars.
// Every event reaches the control through a protected call.
class TFenetreControle : public QAbstractScrollArea {
public:
    explicit TFenetreControle(TCustomControl* AControle, QWidget* AParent)
        : QAbstractScrollArea(AParent), FControle(AControle) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        viewport()->setMouseTracking(true);
        viewport()->setAutoFillBackground(false);
        for (int barre : {SB_HORZ, SB_VERT}) {
            QScrollBar* b = Barre(barre);
            b->setTracking(true);
            b->setRange(0, 0);
            connect(b, &QAbstractSlider::actionTriggered, this, [this, barre](int AAction) { Action(barre, AAction); });
            connect(b, &QAbstractSlider::sliderReleased, this, [this, barre]() { Relachement(barre); });
        }
    }
    ~TFenetreControle() override {
        if (FControle)
            FControle->FFenetre = nullptr;
    }

    QScrollBar* Barre(int ABar) const { return ABar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar(); }

    TCustomControl* FControle;

protected:
    // The control moves its bars itself: a new value scrolls nothing here.
    void scrollContentsBy(int, int) override {}

    void paintEvent(QPaintEvent* AEvenement) override {
        if (!FControle)
            return;
        Proteger([&] {
            QPainter peintre(viewport());
            peintre.setClipRegion(AEvenement->region());
            TCanvas canvas(peintre);
            // Pictures are drawn through the painter the canvas is known by.
            TEnregistrementPeintre enregistrement(canvas, peintre);
            canvas.SetFont(FControle->Font());
            FControle->FCanvasPeinture = &canvas;
            struct Fin {
                TCustomControl* c;
                ~Fin() { c->FCanvasPeinture = nullptr; }
            } fin{FControle};
            FControle->Paint();
        });
    }

    bool event(QEvent* AEvenement) override {
        // A control that wants Tab gets it instead of the focus chain.
        if (AEvenement->type() == QEvent::KeyPress && FControle) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            if ((touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) &&
                (FControle->WMGetDlgCode() & DLGC_WANTTAB)) {
                keyPressEvent(touche);
                return true;
            }
        }
        return QAbstractScrollArea::event(AEvenement);
    }

    void contextMenuEvent(QContextMenuEvent* AEvenement) override {
        if (!FControle)
            return;
        TPoint p{-1, -1};
        if (AEvenement->reason() != QContextMenuEvent::Keyboard)
            p = {AEvenement->pos().x(), AEvenement->pos().y()};
        Proteger([&] { FControle->PerformContextPopup(p); });
    }

    bool viewportEvent(QEvent* AEvenement) override {
        if ((AEvenement->type() == QEvent::Enter || AEvenement->type() == QEvent::Leave) && FControle) {
            const bool entree = AEvenement->type() == QEvent::Enter;
            Proteger([&] {
                if (entree)
                    FControle->MouseEnter();
                else
                    FControle->MouseLeave();
            });
        }
        if (AEvenement->type() == QEvent::Resize && FControle) {
            QAbstractScrollArea::viewportEvent(AEvenement);
            Proteger([&] { FControle->SignalerTailleClient(); });
            return true;
        }
        return QAbstractScrollArea::viewportEvent(AEvenement);
    }

    void mousePressEvent(QMouseEvent* AEvenement) override {
        TMouseButton bouton;
        if (!FControle || !Bouton(AEvenement->button(), bouton))
            return;
        const QPoint p = AEvenement->position().toPoint();
        Proteger([&] {
            FControle->MouseDown(bouton, EtatSouris(AEvenement->buttons(), AEvenement->modifiers()), p.x(), p.y());
        });
    }
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override {
        TMouseButton bouton;
        if (!FControle || !Bouton(AEvenement->button(), bouton))
            return;
        const QPoint p = AEvenement->position().toPoint();
        Proteger([&] {
            // As on the platform: the double click, then a press marked double.
            if (bouton == TMouseButton::mbLeft)
                FControle->DblClick();
            if (FControle)
                FControle->MouseDown(bouton,
                                     TShiftState(EtatSouris(AEvenement->buttons(), AEvenement->modifiers()) | ssDouble),
                                     p.x(), p.y());
        });
    }
    void mouseMoveEvent(QMouseEvent* AEvenement) override {
        if (!FControle)
            return;
        const QPoint p = AEvenement->position().toPoint();
        Proteger(
            [&] { FControle->MouseMove(EtatSouris(AEvenement->buttons(), AEvenement->modifiers()), p.x(), p.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* AEvenement) override {
        TMouseButton bouton;
        if (!FControle || !Bouton(AEvenement->button(), bouton))
            return;
        const QPoint p = AEvenement->position().toPoint();
        Proteger([&] {
            FControle->MouseUp(bouton, EtatSouris(AEvenement->buttons(), AEvenement->modifiers()), p.x(), p.y());
        });
    }
    void wheelEvent(QWheelEvent* AEvenement) override {
        AEvenement->accept();
        if (!FControle)
            return;
        const QPoint p = AEvenement->position().toPoint();
        Proteger([&] {
            FControle->PerformMouseWheel(EtatModificateurs(AEvenement->modifiers()), AEvenement->angleDelta().y(),
                                         {p.x(), p.y()});
        });
    }
    void keyPressEvent(QKeyEvent* AEvenement) override {
        if (!FControle)
            return;
        Proteger([&] {
            uint16_t touche = CodeTouche(AEvenement->key());
            if (touche != 0)
                FControle->KeyDown(touche, EtatModificateurs(AEvenement->modifiers()));
            const QString texte = AEvenement->text();
            if (FControle && (touche != 0 || CodeTouche(AEvenement->key()) == 0) && texte.size() == 1 &&
                (texte[0].isPrint() || texte[0] == QChar(VK_RETURN) || texte[0] == QChar(VK_ESCAPE) ||
                 texte[0] == QChar(VK_BACK))) {
                QChar c = texte[0];
                FControle->KeyPress(c);
            }
        });
    }
    void keyReleaseEvent(QKeyEvent* AEvenement) override {
        if (!FControle)
            return;
        Proteger([&] {
            uint16_t touche = CodeTouche(AEvenement->key());
            if (touche != 0)
                FControle->KeyUp(touche, EtatModificateurs(AEvenement->modifiers()));
        });
    }
    void focusInEvent(QFocusEvent* AEvenement) override {
        QAbstractScrollArea::focusInEvent(AEvenement);
        if (FControle)
            Proteger([&] { FControle->DoEnter(); });
    }
    void focusOutEvent(QFocusEvent* AEvenement) override {
        QAbstractScrollArea::focusOutEvent(AEvenement);
        if (FControle)
            Proteger([&] { FControle->DoExit(); });
    }

private:
    // A user action on a bar becomes the platform's request; the bar then
    // shows the position the control set (except while its thumb is dragged).
    void Action(int ABar, int AAction) {
        if (!FControle)
            return;
        QScrollBar* b = Barre(ABar);
        int code = -1;
        switch (AAction) {
        case QAbstractSlider::SliderSingleStepAdd:
            code = SB_LINEDOWN;
            break;
        case QAbstractSlider::SliderSingleStepSub:
            code = SB_LINEUP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = SB_PAGEDOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = SB_PAGEUP;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = SB_TOP;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = SB_BOTTOM;
            break;
        case QAbstractSlider::SliderMove:
            code = SB_THUMBTRACK;
            break;
        default:
            break;
        }
        const int position = b->sliderPosition();
        if (code >= 0)
            Proteger([&] { FControle->PerformScroll(ABar, code, position); });
        if (FControle && !b->isSliderDown())
            b->setValue(FControle->FBarres[ABar].Position);
    }

    void Relachement(int ABar) {
        if (!FControle)
            return;
        QScrollBar* b = Barre(ABar);
        const int position = b->sliderPosition();
        Proteger([&] {
            FControle->PerformScroll(ABar, SB_THUMBPOSITION, position);
            if (FControle)
                FControle->PerformScroll(ABar, SB_ENDSCROLL, position);
        });
        if (FControle)
            b->setValue(FControle->FBarres[ABar].Position);
    }
};

// ---------------------------------------------------------------- control

TCustomControl::TCustomControl(TCustomControl* AOwner) : FOwner(AOwner) {}

TCustomControl::~TCustomControl() {
    if (FParent)
        std::erase(FParent->FEnfants, this);
    for (TCustomControl* enfant : FEnfants)
        enfant->FParent = nullptr;
    FEnfants.clear();
    if (FFenetre) {
        FFenetre->FControle = nullptr;
        delete FFenetre;
        FFenetre = nullptr;
    }
    FCanvasMesure.reset();
}

void TCustomControl::SetParent(TCustomControl* AParent) {
    if (AParent == FParent)
        return;
    if (FParent)
        std::erase(FParent->FEnfants, this);
    FParent = AParent;
    if (FParent)
        FParent->FEnfants.push_back(this);
    FParentWidget = nullptr;
    if (FFenetre) {
        FFenetre->setParent(FParent ? static_cast<TFenetreControle*>(FParent->Widget())->viewport() : nullptr);
        AppliquerParametres();
    }
}

void TCustomControl::SetParentWidget(QWidget* AParent) {
    if (FParent)
        std::erase(FParent->FEnfants, this);
    FParent = nullptr;
    FParentWidget = AParent;
    if (FFenetre) {
        FFenetre->setParent(AParent);
        AppliquerParametres();
    }
}

bool TCustomControl::HandleAllocated() const { return FFenetre != nullptr; }

void TCustomControl::HandleNeeded() {
    if (FFenetre)
        return;
    QWidget* parent = FParentWidget;
    if (FParent)
        parent = static_cast<TFenetreControle*>(FParent->Widget())->viewport();
    FFenetre = new TFenetreControle(this, parent);
    AppliquerParametres();
    CreateWnd();
}

void TCustomControl::RecreateWnd() {
    if (!FFenetre)
        return;
    AppliquerParametres();
    CreateWnd();
}

QWidget* TCustomControl::Widget() {
    HandleNeeded();
    return FFenetre;
}

bool TCustomControl::HasChildWindows() const {
    if (!FFenetre)
        return false;
    for (QObject* o : FFenetre->viewport()->children())
        if (o->isWidgetType())
            return true;
    return false;
}

void TCustomControl::CreateParams(TCreateParams& AParams) {
    AParams = TCreateParams();
    if (FTabStop)
        AParams.Style |= WS_TABSTOP;
}

int TCustomControl::LargeurCadre() const {
    if (!FFenetre)
        return 0;
    if (FParams.ExStyle & WS_EX_CLIENTEDGE)
        return 2;
    if (FParams.Style & WS_BORDER)
        return 1;
    return 0;
}

void TCustomControl::AppliquerParametres() {
    TCreateParams p;
    CreateParams(p);
    FParams = p;
    TFenetreControle* f = FFenetre;
    if (p.ExStyle & WS_EX_CLIENTEDGE) {
        f->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else if (p.Style & WS_BORDER) {
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->setLineWidth(1);
    } else {
        f->setFrameStyle(QFrame::NoFrame);
    }
    f->setFocusPolicy((p.Style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // A new window starts with empty scroll ranges, as on the platform.
    for (int barre : {SB_HORZ, SB_VERT}) {
        FBarres[barre] = TBarre();
        AppliquerBarre(barre);
    }
    if ((p.Style & WS_POPUP) && !f->parentWidget()) {
        Qt::WindowFlags drapeaux = Qt::ToolTip | Qt::FramelessWindowHint;
        if (p.ExStyle & WS_EX_TOPMOST)
            drapeaux |= Qt::WindowStaysOnTopHint;
        f->setWindowFlags(drapeaux);
        f->setFocusPolicy(Qt::NoFocus);
    }
    f->setHorizontalScrollBarPolicy((p.Style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    f->setVerticalScrollBarPolicy((p.Style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    f->setGeometry(FBounds.Left, FBounds.Top, FBounds.Width(), FBounds.Height());
    f->setEnabled(FEnabled);
    f->setVisible(FVisible);
    SignalerTailleClient();
}

void TCustomControl::AppliquerBarre(int ABar) {
    if (!FFenetre)
        return;
    QScrollBar* b = FFenetre->Barre(ABar);
    const TBarre& barre = FBarres[ABar];
    const QSignalBlocker bloqueur(b);
    b->setRange(barre.Min, barre.Max);
    if (!b->isSliderDown())
        b->setValue(barre.Position);
}

void TCustomControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const TRect r{ALeft, ATop, ALeft + std::max(0, AWidth), ATop + std::max(0, AHeight)};
    if (r == FBounds)
        return;
    FBounds = r;
    if (FFenetre) {
        FFenetre->setGeometry(r.Left, r.Top, r.Width(), r.Height());
        SignalerTailleClient();
    }
}

int TCustomControl::ClientWidth() const {
    int w = Width();
    if (FFenetre) {
        w -= 2 * LargeurCadre();
        if (ScrollBarShown(SB_VERT))
            w -= GetSystemMetrics(SM_CXVSCROLL);
    }
    return std::max(0, w);
}

int TCustomControl::ClientHeight() const {
    int h = Height();
    if (FFenetre) {
        h -= 2 * LargeurCadre();
        if (ScrollBarShown(SB_HORZ))
            h -= GetSystemMetrics(SM_CYHSCROLL);
    }
    return std::max(0, h);
}

void TCustomControl::SignalerTailleClient() {
    const int l = ClientWidth();
    const int h = ClientHeight();
    if (l == FDernierClientL && h == FDernierClientH)
        return;
    FDernierClientL = l;
    FDernierClientH = h;
    Resize();
}

TPoint TCustomControl::ClientToScreen(TPoint APoint) const {
    if (!FFenetre)
        return {APoint.X + Left(), APoint.Y + Top()};
    const QPoint p = FFenetre->viewport()->mapToGlobal(QPoint(APoint.X, APoint.Y));
    return {p.x(), p.y()};
}

void TCustomControl::SetVisible(bool AValeur) {
    FVisible = AValeur;
    if (AValeur)
        HandleNeeded();
    if (FFenetre)
        FFenetre->setVisible(AValeur);
}

bool TCustomControl::CanFocus() const { return FFenetre && FVisible && FFenetre->isEnabled(); }

bool TCustomControl::Focused() const { return FFenetre && FFenetre->hasFocus(); }

void TCustomControl::SetFocus() {
    if (FFenetre)
        FFenetre->setFocus(Qt::OtherFocusReason);
}

TCanvas& TCustomControl::Canvas() {
    if (FCanvasPeinture)
        return *FCanvasPeinture;
    if (!FCanvasMesure) {
        FImageMesure = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
        FCanvasMesure = std::make_unique<TCanvas>(*FImageMesure);
    }
    FCanvasMesure->SetFont(FFont);
    return *FCanvasMesure;
}

void TCustomControl::Invalidate() {
    if (FFenetre)
        FFenetre->viewport()->update();
}

void TCustomControl::InvalidateRect(const TRect& ARect) {
    if (FFenetre && ARect.Width() > 0 && ARect.Height() > 0)
        FFenetre->viewport()->update(QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()));
}

void TCustomControl::Update() {
    if (FFenetre && FFenetre->isVisible())
        QCoreApplication::sendPostedEvents(FFenetre->window(), QEvent::UpdateRequest);
}

void TCustomControl::Repaint() {
    if (FFenetre && FFenetre->isVisible())
        FFenetre->viewport()->repaint();
}

void TCustomControl::ScrollWindow(int ADx, int ADy, const TRect* AScroll, const TRect* AClip) {
    if (!FFenetre)
        return;
    TRect zone = AScroll ? *AScroll : ClientRect();
    if (AClip) {
        zone.Left = std::max(zone.Left, AClip->Left);
        zone.Top = std::max(zone.Top, AClip->Top);
        zone.Right = std::min(zone.Right, AClip->Right);
        zone.Bottom = std::min(zone.Bottom, AClip->Bottom);
    }
    if (zone.Width() <= 0 || zone.Height() <= 0)
        return;
    FFenetre->viewport()->scroll(ADx, ADy, QRect(zone.Left, zone.Top, zone.Width(), zone.Height()));
}

void TCustomControl::SetScrollRange(int ABar, int AMin, int AMax, bool) {
    if (ABar != SB_HORZ && ABar != SB_VERT)
        return;
    TBarre& b = FBarres[ABar];
    b.Min = AMin;
    b.Max = std::max(AMin, AMax);
    b.Position = std::clamp(b.Position, b.Min, b.Max);
    AppliquerBarre(ABar);
    SignalerTailleClient();
}

void TCustomControl::GetScrollRange(int ABar, int& AMin, int& AMax) const {
    AMin = AMax = 0;
    if (ABar != SB_HORZ && ABar != SB_VERT)
        return;
    AMin = FBarres[ABar].Min;
    AMax = FBarres[ABar].Max;
}

int TCustomControl::SetScrollPos(int ABar, int APosition, bool) {
    if (ABar != SB_HORZ && ABar != SB_VERT)
        return 0;
    TBarre& b = FBarres[ABar];
    const int ancienne = b.Position;
    b.Position = std::clamp(APosition, b.Min, b.Max);
    AppliquerBarre(ABar);
    return ancienne;
}

int TCustomControl::GetScrollPos(int ABar) const {
    if (ABar != SB_HORZ && ABar != SB_VERT)
        return 0;
    return FBarres[ABar].Position;
}

bool TCustomControl::ScrollBarShown(int ABar) const {
    if (!FFenetre)
        return false;
    const uint32_t style = ABar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    if (!(FParams.Style & style))
        return false;
    return FBarres[ABar].Min != FBarres[ABar].Max;
}

void TCustomControl::PerformScroll(int ABar, int ACode, int APosition) {
    if (ABar == SB_HORZ)
        WMHScroll(ACode, APosition);
    else if (ABar == SB_VERT)
        WMVScroll(ACode, APosition);
}

bool TCustomControl::PerformMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    FRouletteCumul += ADelta;
    bool traite = false;
    while (std::abs(FRouletteCumul) >= WHEEL_DELTA) {
        if (FRouletteCumul > 0) {
            FRouletteCumul -= WHEEL_DELTA;
            traite = DoMouseWheelUp(AShift, APoint) || traite;
        } else {
            FRouletteCumul += WHEEL_DELTA;
            traite = DoMouseWheelDown(AShift, APoint) || traite;
        }
    }
    return traite;
}

bool TCustomControl::DoMouseWheelDown(TShiftState AShift, TPoint APoint) {
    bool traite = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, AShift, APoint, traite);
    return traite;
}

bool TCustomControl::DoMouseWheelUp(TShiftState AShift, TPoint APoint) {
    bool traite = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, AShift, APoint, traite);
    return traite;
}

// ----------------------------------------------------------------- screen

namespace {
std::vector<TRect>& MoniteursPoses() {
    static std::vector<TRect> m;
    return m;
}
std::function<TPoint()>& CurseurPose() {
    static std::function<TPoint()> c;
    return c;
}
int64_t Distance2(const TRect& R, TPoint P) {
    const int64_t dx = P.X < R.Left ? R.Left - P.X : (P.X >= R.Right ? P.X - R.Right + 1 : 0);
    const int64_t dy = P.Y < R.Top ? R.Top - P.Y : (P.Y >= R.Bottom ? P.Y - R.Bottom + 1 : 0);
    return dx * dx + dy * dy;
}
} // namespace

std::vector<TRect> Moniteurs() {
    if (!MoniteursPoses().empty())
        return MoniteursPoses();
    std::vector<TRect> m;
    for (QScreen* e : QGuiApplication::screens()) {
        const QRect g = e->geometry();
        m.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    if (m.empty())
        m.push_back({0, 0, 1024, 768});
    return m;
}

TRect MoniteurProche(TPoint APoint) {
    const std::vector<TRect> m = Moniteurs();
    const TRect* meilleur = &m.front();
    for (const TRect& r : m)
        if (Distance2(r, APoint) < Distance2(*meilleur, APoint))
            meilleur = &r;
    return *meilleur;
}

TRect RectangleBureau() {
    const std::vector<TRect> m = Moniteurs();
    TRect b = m.front();
    for (const TRect& r : m)
        b = {std::min(b.Left, r.Left), std::min(b.Top, r.Top), std::max(b.Right, r.Right),
             std::max(b.Bottom, r.Bottom)};
    return b;
}

TPoint PositionCurseur() {
    if (CurseurPose())
        return CurseurPose()();
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void PoserMoniteurs(std::vector<TRect> AMoniteurs) { MoniteursPoses() = std::move(AMoniteurs); }

void PoserPositionCurseur(std::function<TPoint()> APosition) { CurseurPose() = std::move(APosition); }

// ------------------------------------------------------------------ timer

struct THorlogeMinuteries {
    bool Virtuelle = false;
    uint64_t Maintenant = 0;
    std::vector<TTimer*> Minuteries; // the virtual ones
    static THorlogeMinuteries& Instance() {
        static THorlogeMinuteries h;
        return h;
    }
};

TTimer::TTimer() {
    THorlogeMinuteries& h = THorlogeMinuteries::Instance();
    if (h.Virtuelle) {
        h.Minuteries.push_back(this);
    } else {
        FQTimer = new QTimer();
        QObject::connect(FQTimer, &QTimer::timeout, [this] { Proteger([this] { Declencher(); }); });
    }
    Reprogrammer();
}

TTimer::~TTimer() {
    if (FQTimer) {
        FQTimer->stop();
        // The handler may free its timer while the Qt timer is signalling.
        FQTimer->deleteLater();
        return;
    }
    auto& m = THorlogeMinuteries::Instance().Minuteries;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
}

void TTimer::SetInterval(uint32_t AValeur) {
    if (AValeur == FInterval)
        return;
    FInterval = AValeur;
    Reprogrammer();
}

void TTimer::SetEnabled(bool AValeur) {
    if (AValeur == FEnabled)
        return;
    FEnabled = AValeur;
    Reprogrammer();
}

void TTimer::Reprogrammer() {
    if (FQTimer) {
        FQTimer->stop();
        if (FEnabled && FInterval > 0)
            FQTimer->start(int(std::min<uint32_t>(FInterval, INT32_MAX)));
        return;
    }
    FEcheance = THorlogeMinuteries::Instance().Maintenant + FInterval;
}

void TTimer::Declencher() {
    if (OnTimer)
        OnTimer(this);
}

void UtiliserMinuteriesVirtuelles(bool AValeur) { THorlogeMinuteries::Instance().Virtuelle = AValeur; }

void AvancerMinuteries(uint32_t AMillisecondes) {
    THorlogeMinuteries& h = THorlogeMinuteries::Instance();
    const uint64_t fin = h.Maintenant + AMillisecondes;
    for (;;) {
        TTimer* prochaine = nullptr;
        for (TTimer* t : h.Minuteries)
            if (t->FEnabled && t->FInterval > 0 && t->FEcheance <= fin &&
                (!prochaine || t->FEcheance < prochaine->FEcheance))
                prochaine = t;
        if (!prochaine)
            break;
        h.Maintenant = prochaine->FEcheance;
        prochaine->FEcheance += prochaine->FInterval;
        try {
            prochaine->Declencher();
        } catch (...) {
            GererExceptionCourante();
        }
    }
    h.Maintenant = fin;
}

struct TRegion::TImpl {
    QRegion R;
};

TRegion::TRegion() : F(std::make_unique<TImpl>()) {}
TRegion::~TRegion() = default;
TRegion::TRegion(const TRegion& AAutre) : F(std::make_unique<TImpl>(*AAutre.F)) {}
TRegion& TRegion::operator=(const TRegion& AAutre) {
    *F = *AAutre.F;
    return *this;
}

TRegion TRegion::RectangleArrondi(int ALeft, int ATop, int ARight, int ABottom, int ALargeur, int AHauteur) {
    TRegion r;
    const int w = ARight - ALeft, h = ABottom - ATop;
    if (w <= 0 || h <= 0)
        return r;
    // Corner ellipses no larger than the rectangle, as the platform clamps them.
    const double rx = std::min(ALargeur, w) / 2.0, ry = std::min(AHauteur, h) / 2.0;
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(ALeft, ATop, w, h), rx, ry);
    r.F->R = QRegion(chemin.toFillPolygon().toPolygon());
    return r;
}

TRegion TRegion::Polygone(std::initializer_list<TPoint> APoints) {
    TRegion r;
    QPolygon p;
    for (const TPoint& pt : APoints)
        p.append(QPoint(pt.X, pt.Y));
    r.F->R = QRegion(p, Qt::OddEvenFill);
    return r;
}

TRegion TRegion::Rectangle(int ALeft, int ATop, int ARight, int ABottom) {
    TRegion r;
    if (ARight > ALeft && ABottom > ATop)
        r.F->R = QRegion(ALeft, ATop, ARight - ALeft, ABottom - ATop);
    return r;
}

void TRegion::Unir(const TRegion& AAutre) { F->R = F->R.united(AAutre.F->R); }

void TRegion::Soustraire(const TRegion& AAutre) { F->R = F->R.subtracted(AAutre.F->R); }

void TRegion::Intersecter(const TRegion& AAutre) { F->R = F->R.intersected(AAutre.F->R); }

void TRegion::Translater(int ADx, int ADy) { F->R.translate(ADx, ADy); }

std::vector<TRect> TRegion::Rectangles() const {
    std::vector<TRect> r;
    for (const QRect& q : F->R)
        r.push_back({q.left(), q.top(), q.left() + q.width(), q.top() + q.height()});
    return r;
}

void FrameRgn(TCanvas& ACanvas, const TRegion& ARegion, int ALargeur, int AHauteur) {
    if (ALargeur <= 0 || AHauteur <= 0)
        return;
    // The inside: the pixels still in the region when moved by the frame's
    // width or height in any direction.
    TRegion interieur = ARegion;
    for (const TPoint d : {TPoint{ALargeur, 0}, TPoint{-ALargeur, 0}, TPoint{0, AHauteur}, TPoint{0, -AHauteur}}) {
        TRegion decale = ARegion;
        decale.Translater(d.X, d.Y);
        interieur.Intersecter(decale);
    }
    TRegion cadre = ARegion;
    cadre.Soustraire(interieur);
    for (const TRect& r : cadre.Rectangles())
        ACanvas.FillRect(r);
}

bool TRegion::Contient(TPoint APoint) const { return F->R.contains(QPoint(APoint.X, APoint.Y)); }

bool TRegion::Vide() const { return F->R.isEmpty(); }

TRect TRegion::Limites() const {
    const QRect b = F->R.boundingRect();
    return {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
}

void TCustomControl::SetEnabled(bool AValeur) {
    if (AValeur == FEnabled)
        return;
    FEnabled = AValeur;
    if (FFenetre)
        FFenetre->setEnabled(AValeur);
    EnabledChanged();
    Invalidate();
}

void TCustomControl::SetWindowRgn(const TRegion& ARegion) {
    FRegion = ARegion;
    if (FFenetre)
        FFenetre->setMask(FRegion.F->R);
}

// --------------------------------------------------- handlers and events

void TCustomControl::MouseDown(TMouseButton AButton, TShiftState AShift, int AX, int AY) {
    if (OnMouseDown)
        OnMouseDown(this, AButton, AShift, AX, AY);
}

void TCustomControl::MouseMove(TShiftState AShift, int AX, int AY) {
    if (OnMouseMove)
        OnMouseMove(this, AShift, AX, AY);
}

void TCustomControl::MouseUp(TMouseButton AButton, TShiftState AShift, int AX, int AY) {
    if (OnMouseUp)
        OnMouseUp(this, AButton, AShift, AX, AY);
}

void TCustomControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TCustomControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TCustomControl::KeyDown(uint16_t& AKey, TShiftState AShift) {
    if (OnKeyDown)
        OnKeyDown(this, AKey, AShift);
}

void TCustomControl::KeyUp(uint16_t& AKey, TShiftState AShift) {
    if (OnKeyUp)
        OnKeyUp(this, AKey, AShift);
}

void TCustomControl::KeyPress(QChar& AKey) {
    if (OnKeyPress)
        OnKeyPress(this, AKey);
}

void TCustomControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TCustomControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TCustomControl::MouseEnter() {
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TCustomControl::MouseLeave() {
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TCustomControl::DoContextPopup(TPoint AMousePos, bool& AHandled) {
    if (OnContextPopup)
        OnContextPopup(this, AMousePos, AHandled);
    if (AHandled || !PopupMenu || !PopupMenu->AutoPopup)
        return;
    const TPoint ecran = AMousePos == TPoint{-1, -1} ? ClientToScreen({0, 0}) : ClientToScreen(AMousePos);
    PopupMenu->PopupComponent = this;
    PopupMenu->Popup(ecran.X, ecran.Y);
    AHandled = true;
}

void TCustomControl::PerformKeyDown(uint16_t AKey, TShiftState AShift) { KeyDown(AKey, AShift); }

void TCustomControl::PerformKeyPress(QChar AKey) { KeyPress(AKey); }

void TCustomControl::PerformContextPopup(TPoint AMousePos) {
    bool traite = false;
    DoContextPopup(AMousePos, traite);
}

void TCustomControl::SetCursor(TCursor AValeur) {
    FCursor = AValeur;
    if (!FFenetre)
        return;
    Qt::CursorShape forme = Qt::ArrowCursor;
    switch (AValeur) {
    case crHSplit:
        forme = Qt::SplitHCursor;
        break;
    case crVSplit:
        forme = Qt::SplitVCursor;
        break;
    case crHandPoint:
        forme = Qt::PointingHandCursor;
        break;
    default:
        break;
    }
    FFenetre->viewport()->setCursor(QCursor(forme));
}

bool TCustomControl::MouseCapture() const { return FCapture; }

void TCustomControl::SetMouseCapture(bool AValeur) {
    if (AValeur == FCapture)
        return;
    FCapture = AValeur;
    if (!FFenetre || !FFenetre->isVisible())
        return;
    if (AValeur)
        FFenetre->viewport()->grabMouse();
    else
        FFenetre->viewport()->releaseMouse();
}

void TCustomControl::BringToFront() {
    if (FFenetre)
        FFenetre->raise();
}

} // namespace vsm::vcl
