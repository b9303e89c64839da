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
#include <memory>

class QImage;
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
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;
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

    // The platform's wheel events: they may handle a notch first.
    std::function<void(TCustomControl* ASender, TShiftState AShift, TPoint APoint, bool& AHandled)> OnMouseWheelDown;
    std::function<void(TCustomControl* ASender, TShiftState AShift, TPoint APoint, bool& AHandled)> OnMouseWheelUp;

protected:
    virtual void CreateParams(TCreateParams& AParams);
    // After the window was created or its styles applied again.
    virtual void CreateWnd() {}
    virtual void Paint() {}
    // The client area changed size (WM_SIZE).
    virtual void Resize() {}
    virtual void MouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void MouseMove(TShiftState, int, int) {}
    virtual void MouseUp(TMouseButton, TShiftState, int, int) {}
    virtual void DblClick() {}
    virtual void KeyDown(uint16_t&, TShiftState) {}
    virtual void KeyUp(uint16_t&, TShiftState) {}
    virtual void KeyPress(QChar&) {}
    virtual void DoEnter() {}
    virtual void DoExit() {}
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
    bool FTabStop = false;
    bool FDesigning = false;
    bool FLoading = false;
    TCreateParams FParams;
    TBarre FBarres[2];
    TFont FFont;
    TCanvas* FCanvasPeinture = nullptr;
    std::unique_ptr<QImage> FImageMesure;
    std::unique_ptr<TCanvas> FCanvasMesure;
    int FDernierClientL = -1;
    int FDernierClientH = -1;
    int FRouletteCumul = 0;
};

} // namespace vsm::vcl
