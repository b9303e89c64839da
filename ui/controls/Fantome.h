#pragma once
// The ghost: a small borderless window that floats above every other one next
// to the mouse while something is dragged or a title is hovered. It shows a
// short text, stays inside the screen and can change colour to tell whether
// the mouse is over a valid target. Two looks: a classic rectangle, and a
// newer one with rounded corners, optionally a speech bubble whose pointer
// sits at a bottom corner.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <memory>

namespace vsm {

class TFantome : public vcl::TCustomControl {
public:
    // Borderless, always on top, 132 x 23, hidden until shown.
    explicit TFantome(vcl::TCustomControl* AOwner = nullptr);

    QString Caption;
    // Background of the window.
    TColor Color = clBtnFace;
    // Multi-line text; in the classic look a raised 3D frame.
    bool MultiLigne3D = false;
    // Multi-line text in a speech bubble (new look).
    bool Bulle = false;
    // One line without frame, placed at the mouse point rather than above it.
    bool SansCadre = false;
    // The new look: rounded window region, placement on the nearest monitor.
    bool NouveauStyle = false;
    // The bubble's pointer is at the bottom right (the window lies left of the point).
    bool PointeADroite = false;
    // The window region is rebuilt before the next paint.
    bool RegionARefaire = true;
    // When the window fits itself to its text, its bottom edge stays.
    bool AncreEnBas = false;

    void FormCreate();
    void FormPaint();
    void FormResize();

protected:
    void CreateParams(vcl::TCreateParams& AParams) override;
    void Paint() override { FormPaint(); }
    void Resize() override { FormResize(); }

private:
    void PeindreClassique(vcl::TCanvas& ACanvas);
    void PeindreTexteSimple(vcl::TCanvas& ACanvas);
    void RefaireRegion();
};

// Creates the ghost (an application window): caption "Sélection", white in
// the new look, yellow otherwise, ABas - AHaut high, drawn in a black copy of
// AFont.
void CreerFantome(std::unique_ptr<TFantome>& AFantome, int ABas, int AHaut, const vcl::TFont& AFont,
                  bool ANouveauStyle);
// Places the ghost at a screen point, yellow with black text when the point in
// the target (ACible) lies in (0, 0)-(ALargeurCible, AHauteurCible), red with
// white text otherwise.
void DeplacerFantome(TFantome& AFantome, vcl::TPoint AEcran, vcl::TPoint ACible, int ALargeurCible, int AHauteurCible);
// Places the ghost near a screen point, inside the screen; with AAjuster the
// new look flips to the left of the point at the right edge.
void PlacerFantome(TFantome& AFantome, vcl::TPoint AEcran, bool AAjuster);
// Width of the widest line of a text whose lines end with CR LF; 0 without a canvas.
int LargeurMaxLignes(vcl::TCanvas* ACanvas, const QString& ATexte);
// Hides and frees the ghost, when there is one.
void LibererFantome(std::unique_ptr<TFantome>& AFantome);

} // namespace vsm
