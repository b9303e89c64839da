#pragma once
// Windowed controls of the UI layer, shaped like the component library's
// custom control: a control with its own canvas, bounds, client area, window
// styles, system scroll bars, invalidation and painting, and virtual handlers
// for the mouse, the keyboard, the scroll bars and size changes.
//
// Conventions of this layer:
// - One QWidget per windowed control (a scroll area: an outer frame, a client
//   viewport and two system scroll bars). The widget is the control's
//   "window": it is created lazily (HandleNeeded, or showing the control),
//   from the styles CreateParams gives; RecreateWnd applies them again. No Qt
//   header leaks from here: hosts reach the widget through Widget().
// - Coordinates are pixels. Bounds (Left, Top, Width, Height) are those of the
//   whole window, frame and bars included; the client area starts at (0, 0)
//   and excludes the frame (2 pixels each side for a client edge, 1 for a
//   plain border) and the scroll bars that are shown. Without a window the
//   client area is the whole bounds.
// - Rectangles exclude their right and bottom edges (Graphiques.h).
// - Scroll bars follow the platform: each has a range and a position, the
//   position is clamped to the range, and a bar whose range is empty (minimum
//   equal to maximum) is hidden. A user action on a bar reaches WMHScroll /
//   WMVScroll as a request code (SB_*) and a position; the bar's position only
//   changes when the control sets it. While the thumb is dragged, the bar
//   shows the dragged place and the position set by the control is applied
//   when it is released.
// - Painting happens only in Paint, called from the window's paint event with
//   Canvas() drawing on the client area. Outside Paint, Canvas() is a
//   measuring canvas with the control's font (text widths), whose drawing goes
//   nowhere. Invalidate marks for repaint; Update does the pending paint now.
// - Keys are the platform's virtual-key codes (VK_*); shift states are the
//   ss* bits; mouse positions are client coordinates.
// - Every entry point from Qt (events, bar actions) catches any exception and
//   hands it to the handler installed with PoserGestionnaireExceptions: no
//   C++ exception ever crosses into Qt.
// Main thread only.

#include "platform/vcl/Graphiques.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QImage;
class QTimer;
class QWidget;

namespace vsm::vcl {

// ------------------------------------------------------------- exceptions

// The application's handler of an exception that reached the event loop.
// Without one, the exception's text is written to the developer trace.
using TGestionnaireExceptions = std::function<void(std::exception_ptr AException)>;
// Installs AGestionnaire (empty: the default); gives the former one.
TGestionnaireExceptions PoserGestionnaireExceptions(TGestionnaireExceptions AGestionnaire);
// Hands the exception being handled to the handler; never raises. Called
// inside a catch block.
void GererExceptionCourante() noexcept;

// ------------------------------------------------------ platform numbers

// Scroll-bar identifiers and request codes, as the platform numbers them.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_LEFT = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_RIGHT = 7;
inline constexpr int SB_ENDSCROLL = 8;

// System metrics used by the controls.
inline constexpr int SM_CXVSCROLL = 2; // width of a vertical scroll bar
inline constexpr int SM_CYHSCROLL = 3; // height of a horizontal scroll bar
int GetSystemMetrics(int AIndex);

// A * B / C rounded to the nearest integer (halves away from zero), computed
// without overflow; -1 when C is 0 or the result does not fit 32 bits.
int32_t MulDiv(int32_t A, int32_t B, int32_t C);

// Window styles the controls ask for.
inline constexpr uint32_t WS_POPUP = 0x80000000; // a top-level window without frame
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr uint32_t WS_EX_TOOLWINDOW = 0x00000080; // no task-bar entry, takes no focus
inline constexpr uint32_t CS_DBLCLKS = 0x0008;

struct TCreateParams {
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    uint32_t WindowClassStyle = 0;
};

enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TBorderStyle : uint8_t { bsNone, bsSingle };

// Keys and mouse.
inline constexpr uint16_t VK_BACK = 0x08;
inline constexpr uint16_t VK_TAB = 0x09;
inline constexpr uint16_t VK_RETURN = 0x0D;
inline constexpr uint16_t VK_SHIFT = 0x10;
inline constexpr uint16_t VK_CONTROL = 0x11;
inline constexpr uint16_t VK_MENU = 0x12;
inline constexpr uint16_t VK_ESCAPE = 0x1B;
inline constexpr uint16_t VK_SPACE = 0x20;
inline constexpr uint16_t VK_PRIOR = 0x21;
inline constexpr uint16_t VK_NEXT = 0x22;
inline constexpr uint16_t VK_END = 0x23;
inline constexpr uint16_t VK_HOME = 0x24;
inline constexpr uint16_t VK_LEFT = 0x25;
inline constexpr uint16_t VK_UP = 0x26;
inline constexpr uint16_t VK_RIGHT = 0x27;
inline constexpr uint16_t VK_DOWN = 0x28;
inline constexpr uint16_t VK_INSERT = 0x2D;
inline constexpr uint16_t VK_DELETE = 0x2E;
inline constexpr uint16_t VK_F1 = 0x70;

using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 0x01;
inline constexpr TShiftState ssAlt = 0x02;
inline constexpr TShiftState ssCtrl = 0x04;
inline constexpr TShiftState ssLeft = 0x08;
inline constexpr TShiftState ssRight = 0x10;
inline constexpr TShiftState ssMiddle = 0x20;
inline constexpr TShiftState ssDouble = 0x40;

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// What a control asks the dialog manager for (WMGetDlgCode): without them the
// arrow keys, Tab and the characters may move the focus instead.
inline constexpr uint32_t DLGC_WANTARROWS = 0x0001;
inline constexpr uint32_t DLGC_WANTTAB = 0x0002;
inline constexpr uint32_t DLGC_WANTCHARS = 0x0080;

class TCustomControl;

// ----------------------------------------------------------------- screen

// The monitors' rectangles, in screen coordinates.
std::vector<TRect> Moniteurs();
// The monitor nearest to a screen point (the one holding it, else the
// closest).
TRect MoniteurProche(TPoint APoint);
// The rectangle around every monitor.
TRect RectangleBureau();
// The mouse pointer, in screen coordinates.
TPoint PositionCurseur();
// Tests: fixed monitors (empty: the platform's again) and a fixed pointer.
void PoserMoniteurs(std::vector<TRect> AMoniteurs);
void PoserPositionCurseur(std::function<TPoint()> APosition);

// ------------------------------------------------------------------ timer

// A timer: OnTimer every Interval milliseconds while enabled. The handler may
// free its own timer. Tests drive every timer from a virtual clock instead of
// the event loop.
class TTimer {
public:
    TTimer();
    virtual ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t AValeur);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AValeur);
    std::function<void(TTimer* ASender)> OnTimer;

private:
    friend struct THorlogeMinuteries;
    friend void AvancerMinuteries(uint32_t AMillisecondes);
    void Reprogrammer();
    void Declencher();
    uint32_t FInterval = 1000;
    bool FEnabled = true;
    uint64_t FEcheance = 0;
    ::QTimer* FQTimer = nullptr;
};

// Tests: from now on timers wait for AvancerMinuteries (true), or for the
// event loop again (false; timers created before keep their mode).
void UtiliserMinuteriesVirtuelles(bool AValeur);
// Moves the virtual clock on, firing every timer that falls due, in order.
void AvancerMinuteries(uint32_t AMillisecondes);

// A window region: the pixels of the window that are shown.
class TRegion {
public:
    TRegion();
    ~TRegion();
    TRegion(const TRegion&);
    TRegion& operator=(const TRegion&);
    // The platform's rounded rectangle (ALeft, ATop)-(ARight, ABottom), right
    // and bottom excluded, with corner ellipses of ALargeur x AHauteur.
    static TRegion RectangleArrondi(int ALeft, int ATop, int ARight, int ABottom, int ALargeur, int AHauteur);
    // A filled polygon (the platform's alternate fill).
    static TRegion Polygone(std::initializer_list<TPoint> APoints);
    // The rectangle (ALeft, ATop)-(ARight, ABottom), right and bottom excluded.
    static TRegion Rectangle(int ALeft, int ATop, int ARight, int ABottom);
    void Unir(const TRegion& AAutre);
    void Soustraire(const TRegion& AAutre);
    void Intersecter(const TRegion& AAutre);
    void Translater(int ADx, int ADy);
    // The rectangles that make up the region, top to bottom.
    std::vector<TRect> Rectangles() const;
    bool Contient(TPoint APoint) const;
    bool Vide() const;
    // The smallest rectangle holding the region.
    TRect Limites() const;

private:
    friend class TCustomControl;
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

// Frames the region with the canvas's brush: its pixels that lie within
// ALargeur columns or AHauteur rows of the region's outside.
void FrameRgn(TCanvas& ACanvas, const TRegion& ARegion, int ALargeur, int AHauteur);

// A popup menu as a control knows it: the menu's own items and look belong
// to the menu classes that derive from this one.
class TPopupMenu {
public:
    virtual ~TPopupMenu() = default;
    // Whether the menu opens by itself on a context request.
    bool AutoPopup = true;
    // The control the menu was last opened for.
    TCustomControl* PopupComponent = nullptr;
    // Before the menu shows.
    std::function<void(TPopupMenu* ASender)> OnPopup;
    // Ends any mouse mode in progress before the menu opens.
    virtual void CancelMode() {}
    // Shows the menu at a screen point (the base fires OnPopup only).
    virtual void Popup(int AX, int AY) {
        (void)AX;
        (void)AY;
        if (OnPopup)
            OnPopup(this);
    }
};

// Mouse cursors, numbered as the component library does.
using TCursor = int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crHSplit = -14; // the column-sizing cursor (left and right arrows)
inline constexpr TCursor crVSplit = -15; // the row-sizing cursor (up and down arrows)
inline constexpr TCursor crHandPoint = -21;

// One notch of the mouse wheel.
inline constexpr int WHEEL_DELTA = 120;

// ---------------------------------------------------------------- control

class TCustomControl {
public:
    // AOwner: the control that owns this one (its events name it), or none.
    explicit TCustomControl(TCustomControl* AOwner = nullptr);
    virtual ~TCustomControl();
    TCustomControl(const TCustomControl&) = delete;
    TCustomControl& operator=(const TCustomControl&) = delete;

    TCustomControl* Owner() const { return FOwner; }
    // The control whose client area holds this one's window.
    TCustomControl* Parent() const { return FParent; }
    void SetParent(TCustomControl* AParent);
    // Places the window in a widget that is not one of our controls (a host).
    void SetParentWidget(QWidget* AParent);

    // Window.
    bool HandleAllocated() const;
    void HandleNeeded();
    // Applies the window styles again (after a change of CreateParams' inputs).
    void RecreateWnd();
    // The window (creating it when needed): for hosts and tests.
    QWidget* Widget();
    // The styles the window was last created with.
    const TCreateParams& ParametresFenetre() const { return FParams; }
    // Whether the window holds windows of other controls.
    bool HasChildWindows() const;

    // Bounds, in the parent's client coordinates.
    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void SetWidth(int AValeur) { SetBounds(Left(), Top(), AValeur, Height()); }
    void SetHeight(int AValeur) { SetBounds(Left(), Top(), Width(), AValeur); }
    int ClientWidth() const;
    int ClientHeight() const;
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    // A client point in screen coordinates.
    TPoint ClientToScreen(TPoint APoint) const;

    bool Visible() const { return FVisible; }
    void SetVisible(bool AValeur);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // Enabled state. A disabled control takes no mouse or keyboard input; the
    // platform does not repaint or change the controls inside it (a disabled
    // parent only blocks their input). EnabledChanged follows every change.
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool AValeur);

    // The controls whose parent this control is, in the order they got it.
    int ControlCount() const { return int(FEnfants.size()); }
    TCustomControl* Controls(int AIndex) const { return FEnfants.at(size_t(AIndex)); }
    // Whether the control stands for a windowed control of the platform (the
    // picture buttons stand for windowless ones, though they draw in a window
    // of their own here).
    virtual bool EstControleFenetre() const { return true; }

    // Focus.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool AValeur) { FTabStop = AValeur; }
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    // Component state.
    bool Designing() const { return FDesigning; }
    void SetDesigning(bool AValeur) { FDesigning = AValeur; }
    bool Loading() const { return FLoading; }
    void SetLoading(bool AValeur) { FLoading = AValeur; }

    // Painting.
    TFont& Font() { return FFont; }
    // The canvas of the paint in progress, or the measuring canvas.
    TCanvas& Canvas();
    bool EnPeinture() const { return FCanvasPeinture != nullptr; }
    virtual void Invalidate();
    virtual void InvalidateRect(const TRect& ARect);
    // Does the pending paint now.
    void Update();
    void Repaint();
    // Moves the pixels of AScroll (the whole client area when null) by ADx,
    // ADy, drawing only inside AClip (the whole client area when null); the
    // uncovered part is invalidated. Nothing without a window.
    virtual void ScrollWindow(int ADx, int ADy, const TRect* AScroll, const TRect* AClip);

    // System scroll bars (SB_HORZ, SB_VERT), as the platform keeps them.
    void SetScrollRange(int ABar, int AMin, int AMax, bool ARedessiner);
    void GetScrollRange(int ABar, int& AMin, int& AMax) const;
    // Gives the former position; the new one is clamped to the range.
    int SetScrollPos(int ABar, int APosition, bool ARedessiner);
    int GetScrollPos(int ABar) const;
    // Whether the window has the bar and it is on screen (its range not empty).
    bool ScrollBarShown(int ABar) const;

    // Window messages, delivered at once (tests and the layers above).
    void PerformScroll(int ABar, int ACode, int APosition);
    // A wheel turn of ADelta (WHEEL_DELTA a notch, positive away from the
    // user) at a client point; true when it was handled.
    bool PerformMouseWheel(TShiftState AShift, int ADelta, TPoint APoint);

    // The platform's events of every control; the handlers below fire them.
    using TNotifyEvent = std::function<void(TCustomControl* ASender)>;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    std::function<void(TCustomControl* ASender, uint16_t& AKey, TShiftState AShift)> OnKeyDown;
    std::function<void(TCustomControl* ASender, uint16_t& AKey, TShiftState AShift)> OnKeyUp;
    std::function<void(TCustomControl* ASender, QChar& AKey)> OnKeyPress;
    std::function<void(TCustomControl* ASender, TMouseButton AButton, TShiftState AShift, int AX, int AY)> OnMouseDown;
    std::function<void(TCustomControl* ASender, TShiftState AShift, int AX, int AY)> OnMouseMove;
    std::function<void(TCustomControl* ASender, TMouseButton AButton, TShiftState AShift, int AX, int AY)> OnMouseUp;
    // A context menu is asked for at a client point ((-1, -1) from the
    // keyboard); the handler may take it.
    std::function<void(TCustomControl* ASender, TPoint AMousePos, bool& AHandled)> OnContextPopup;

    // The menu a context request opens.
    TPopupMenu* PopupMenu = nullptr;

    // Hints: whether the control shows its hint, and its text.
    bool ShowHint = false;
    QString Hint;

    // Mouse cursor over the client area.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor AValeur);
    // The mouse is captured: every mouse event comes to this control, wherever
    // the pointer is, until the capture is released.
    bool MouseCapture() const;
    void SetMouseCapture(bool AValeur);
    // Brings the window in front of its siblings (a top-level window: in front
    // of the other windows).
    void BringToFront();
    // Only the region's pixels of the window are shown (an empty region: all).
    void SetWindowRgn(const TRegion& ARegion);
    const TRegion& WindowRgn() const { return FRegion; }

    // Window messages, delivered at once (tests and the layers above).
    void PerformKeyDown(uint16_t AKey, TShiftState AShift);
    void PerformKeyPress(QChar AKey);
    void PerformMouseDown(TMouseButton AButton, TShiftState AShift, int AX, int AY) {
        MouseDown(AButton, AShift, AX, AY);
    }
    void PerformMouseMove(TShiftState AShift, int AX, int AY) { MouseMove(AShift, AX, AY); }
    void PerformMouseUp(TMouseButton AButton, TShiftState AShift, int AX, int AY) { MouseUp(AButton, AShift, AX, AY); }
    void PerformDblClick() { DblClick(); }
    // A context request at a client point ((-1, -1): from the keyboard).
    void PerformContextPopup(TPoint AMousePos);
    void PerformEnter() { DoEnter(); }
    void PerformExit() { DoExit(); }
    void PerformMouseLeave() { MouseLeave(); }
    // What the control asks the dialog manager for (DLGC_*).
    uint32_t DemandesDialogue() { return WMGetDlgCode(); }

    // The platform's wheel events: they may handle a notch first.
    std::function<void(TCustomControl* ASender, TShiftState AShift, TPoint APoint, bool& AHandled)> OnMouseWheelDown;
    std::function<void(TCustomControl* ASender, TShiftState AShift, TPoint APoint, bool& AHandled)> OnMouseWheelUp;

protected:
    virtual void CreateParams(TCreateParams& AParams);
    // After the window was created or its styles applied again.
    virtual void CreateWnd() {}
    virtual void Paint() {}
    // After the enabled state changed (CM_ENABLEDCHANGED).
    virtual void EnabledChanged() {}
    // The client area changed size (WM_SIZE).
    virtual void Resize() {}
    // The platform's handlers: each fires its event.
    virtual void MouseDown(TMouseButton AButton, TShiftState AShift, int AX, int AY);
    virtual void MouseMove(TShiftState AShift, int AX, int AY);
    virtual void MouseUp(TMouseButton AButton, TShiftState AShift, int AX, int AY);
    virtual void Click();
    virtual void DblClick();
    virtual void KeyDown(uint16_t& AKey, TShiftState AShift);
    virtual void KeyUp(uint16_t& AKey, TShiftState AShift);
    virtual void KeyPress(QChar& AKey);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void MouseEnter();
    virtual void MouseLeave();
    // A context menu request; the base fires OnContextPopup and, when nothing
    // took it, opens PopupMenu (AutoPopup) at the mouse.
    virtual void DoContextPopup(TPoint AMousePos, bool& AHandled);
    virtual uint32_t WMGetDlgCode() { return 0; }
    // One notch towards the user (down) or away (up); true when handled. The
    // base answers what the matching OnMouseWheel event said.
    virtual bool DoMouseWheelDown(TShiftState AShift, TPoint APoint);
    virtual bool DoMouseWheelUp(TShiftState AShift, TPoint APoint);
    // Scroll-bar requests (WM_HSCROLL, WM_VSCROLL).
    virtual void WMHScroll(int, int) {}
    virtual void WMVScroll(int, int) {}

private:
    friend class TFenetreControle;
    friend class TVueControle;
    struct TBarre {
        int Min = 0;
        int Max = 0;
        int Position = 0;
    };
    void AppliquerParametres();
    void AppliquerBarre(int ABar);
    // Calls Resize when the client size differs from the one last notified.
    void SignalerTailleClient();
    int LargeurCadre() const;

    TCustomControl* FOwner;
    TCustomControl* FParent = nullptr;
    QWidget* FParentWidget = nullptr;
    class TFenetreControle* FFenetre = nullptr;
    TRect FBounds;
    bool FVisible = true;
    bool FEnabled = true;
    std::vector<TCustomControl*> FEnfants;
    bool FTabStop = false;
    bool FDesigning = false;
    bool FLoading = false;
    TCreateParams FParams;
    TBarre FBarres[2];
    TFont FFont;
    TCanvas* FCanvasPeinture = nullptr;
    std::unique_ptr<QImage> FImageMesure;
    std::unique_ptr<TCanvas> FCanvasMesure;
    TCursor FCursor = crDefault;
    bool FCapture = false;
    TRegion FRegion;
    int FDernierClientL = -1;
    int FDernierClientH = -1;
    int FRouletteCumul = 0;
};

} // namespace vsm::vcl
