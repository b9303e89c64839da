#pragma once
// The application's hint window, shaped like the component library's: a
// borderless pop-up that shows a control's hint text, the class of window the
// application creates for a hint (chosen per hint by the OnShowHint event),
// and the messages that withdraw a hint.
//
// A hint goes through ActiverHint: the application fills a THintInfo with
// the default window class, lets OnShowHint change the text, the class and
// attach data, creates a window of the chosen class, asks it for its
// rectangle (CalcHintRect) and shows it (ActivateHintData), which takes the
// data. A message the application handles while a hint is shown withdraws
// it when the window's IsHintMsg says so. Main thread only, except
// ShouldHideHint.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace vsm::vcl {

// Messages a hint window is asked about, numbered as on the platform.
inline constexpr uint32_t WM_NCMOUSEMOVE = 0x00A0;
inline constexpr uint32_t WM_KEYFIRST = 0x0100;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_CHAR = 0x0102;
inline constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr uint32_t WM_KEYLAST = 0x0109;
inline constexpr uint32_t WM_COMMAND = 0x0111;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr uint32_t WM_MOUSELAST = 0x020E;
inline constexpr uint32_t CM_ACTIVATE = 0xB000;
inline constexpr uint32_t CM_DEACTIVATE = 0xB001;
inline constexpr uint32_t CM_APPKEYDOWN = 0xB016;
inline constexpr uint32_t CM_APPSYSCOMMAND = 0xB017;

// The platform's hint colour (light yellow, 0x00BBGGRR).
inline constexpr TColor clInfoBk = TColor(0xE1FFFF);

// Data a hint carries to its window; the window that is activated with it
// frees it.
class TDonneesHint {
public:
    virtual ~TDonneesHint() = default;
};

class THintWindow;

// A class of hint window: how to make one. Each class has one descriptor
// (ClasseFenetreHint<T>()), compared by address.
struct TInfoClasseHint {
    std::unique_ptr<THintWindow> (*Creer)();
};
using TClasseFenetreHint = const TInfoClasseHint*;

template <class T>
TClasseFenetreHint ClasseFenetreHint() {
    static const TInfoClasseHint info{[]() -> std::unique_ptr<THintWindow> { return std::make_unique<T>(); }};
    return &info;
}

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TCustomControl* AOwner = nullptr);

    QString Caption;
    TColor Color = clInfoBk;
    // The window the hint belongs to (the application's window when set by
    // the hint classes that ask for it); none at creation.
    QWidget* ParentWindow = nullptr;

    // The rectangle the hint needs, from (0, 0): the text laid out word-wrapped
    // in AMaxWidth, widened by 6 and heightened by 2.
    virtual TRect CalcHintRect(int AMaxWidth, const QString& AHint, TDonneesHint* AData);
    // Shows AHint in ARect (screen coordinates).
    virtual void ActivateHint(TRect ARect, const QString& AHint);
    // Shows AHint with its data; the base frees the data.
    virtual void ActivateHintData(TRect ARect, const QString& AHint, std::unique_ptr<TDonneesHint> AData);
    // Whether AMessage withdraws the hint: the keys, activation changes,
    // application keys and commands, command messages, mouse buttons and
    // wheel, and the non-client mouse move.
    virtual bool IsHintMsg(uint32_t AMessage);
    // Whether the hint may hide itself now.
    virtual bool ShouldHideHint() { return true; }
    // Withdraws the hint.
    void ReleaseHandle() { Hide(); }

protected:
    void CreateParams(TCreateParams& AParams) override;
    // Fills the client area with Color and draws Caption.
    void Paint() override;
};

// The application's window: hint windows that ask for a parent window take
// it. Set by the application; none in tests unless set.
QWidget* FenetreApplication();
void PoserFenetreApplication(QWidget* AFenetre);

// The system's tooltip animation setting.
bool AnimationInfobulles();
void PoserAnimationInfobulles(bool AValeur);

// What the application knows of the hint being shown.
struct THintInfo {
    TCustomControl* HintControl = nullptr;
    TClasseFenetreHint HintWindowClass = nullptr;
    TPoint HintPos; // screen point of the window's top left corner
    int HintMaxWidth = 0;
    std::unique_ptr<TDonneesHint> HintData;
};

// The application's event announcing a hint: may change the text, refuse
// the hint, choose the window class and attach data.
using TEvenementShowHint = std::function<void(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo)>;
TEvenementShowHint PoserOnShowHint(TEvenementShowHint AEvenement);

// The window class used when OnShowHint does not choose one (THintWindow
// when none is set).
TClasseFenetreHint ClasseFenetreHintDefaut();
void PoserClasseFenetreHintDefaut(TClasseFenetreHint AClasse);

// Shows AControle's hint with the window's top left corner at APointEcran;
// an empty or refused hint withdraws the one shown.
void ActiverHint(TCustomControl* AControle, TPoint APointEcran);
// Withdraws the hint shown, if any.
void AnnulerHint();
// Withdraws the hint and frees its window (the next hint makes a new one).
void LibererFenetreHint();
// The hint window on screen, or null.
THintWindow* FenetreHintCourante();
// A message reached the application: withdraws the hint when its window
// says the message hides it.
void MessageApplication(uint32_t AMessage);

} // namespace vsm::vcl
