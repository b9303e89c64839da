#pragma once
// The modal loop of the layer's own top-level windows (dialog boxes): the
// window is shown application-modal over the others and events are processed
// until the loop is ended from code (a button, Escape, a timer). The window
// manager's close request and every key pressed inside the window are handed
// to the owner first, as the platform's form does with its keyboard preview.
// Main thread only.

#include "platform/vcl/Controles.h"

#include <functional>
#include <memory>

namespace vsm::vcl {

class TBoucleModale {
public:
    TBoucleModale();
    ~TBoucleModale();
    TBoucleModale(const TBoucleModale&) = delete;
    TBoucleModale& operator=(const TBoucleModale&) = delete;

    // Shows AFenetre's window (a control without parent) modally and
    // processes events until Terminer; the window is hidden again on return.
    // A loop already running returns at once.
    void Executer(TCustomControl& AFenetre);
    // Ends the running loop (after the event being processed); nothing when
    // no loop runs.
    void Terminer();
    bool EnCours() const { return FEnCours; }
    // Whether the running loop was asked to end.
    bool FinDemandee() const { return FEnCours && FFin; }

    // Keyboard preview: a key pressed in the window or one of its children
    // comes here before the focused control; true keeps it from going on.
    std::function<bool(uint16_t AKey, TShiftState AShift)> SurToucheAvant;
    // The window manager asks to close the window. The window is only closed
    // when the handler ends the loop.
    std::function<void()> SurDemandeFermeture;
    // The window gained (true) or lost (false) the activation.
    std::function<void(bool AActive)> SurActivation;
    // Called once the window is shown, before events are processed.
    std::function<void()> SurAffichage;

    // Called with the window each time a modal loop has started: tests close
    // or drive the window from here without blocking.
    static std::function<void(TCustomControl& AFenetre)>& CrochetDebut();

private:
    class TFiltre;
    std::unique_ptr<TFiltre> FFiltre;
    bool FEnCours = false;
    bool FFin = false;
    TCustomControl* FFenetre = nullptr;
};

} // namespace vsm::vcl
