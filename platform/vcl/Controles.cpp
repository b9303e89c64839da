#include "platform/vcl/Controles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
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

TShiftState EtatModificateurs(Qt::KeyboardModifiers AModificateurs) {
    TShiftState s = 0;
    if (AModificateurs & Qt::ShiftModifier)
        s |= ssShift;
    if (AModificateurs & Qt::AltModifier)
        s |= ssAlt;
    if (AModificateurs & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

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

// The platform's virtual-key code of a Qt key; 0 for a key it has none for.
uint16_t CodeTouche(int AQt) {
    if ((AQt >= Qt::Key_0 && AQt <= Qt::Key_9) || (AQt >= Qt::Key_A && AQt <= Qt::Key_Z))
        return uint16_t(AQt);
    if (AQt >= Qt::Key_F1 && AQt <= Qt::Key_F24)
        return uint16_t(VK_F1 + (AQt - Qt::Key_F1));
    switch (AQt) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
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
            canvas.SetFont(FControle->Font());
            FControle->FCanvasPeinture = &canvas;
            struct Fin {
                TCustomControl* c;
                ~Fin() { c->FCanvasPeinture = nullptr; }
            } fin{FControle};
            FControle->Paint();
        });
    }

    bool viewportEvent(QEvent* AEvenement) override {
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
    FParent = AParent;
    FParentWidget = nullptr;
    if (FFenetre) {
        FFenetre->setParent(FParent ? static_cast<TFenetreControle*>(FParent->Widget())->viewport() : nullptr);
        AppliquerParametres();
    }
}

void TCustomControl::SetParentWidget(QWidget* AParent) {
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
    f->setHorizontalScrollBarPolicy((p.Style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    f->setVerticalScrollBarPolicy((p.Style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    f->setGeometry(FBounds.Left, FBounds.Top, FBounds.Width(), FBounds.Height());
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

} // namespace vsm::vcl
