#pragma once
// Re-tinting of pictures to a colour set, and the program's graphics read by
// name from its resources: piecewise-linear curves, the recolouring engine,
// loading, writing a text over a graphic, centred drawing, and the PNG image
// that makes a transparent bitmap of itself.

#include "core/containers/AssociationCardinalCardinal.h"
#include "core/objects/Droite2D.h"
#include "core/objects/Point2D.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace vsm {

// A function made of line segments through points of unique X.
class TDroitesParMorceaux {
public:
    // The first point given for an X wins.
    void AjoutePoint(double AX, double AY);
    // Left of the first point and right of the last, the first and last
    // segments go on; false with fewer than two points.
    bool CalculeYFromX(double AX, double& AY);
    int NombrePoints() const { return int(FListePoints.size()); }

private:
    void ConstruireEquations();

    std::vector<TPoint2D> FListePoints;
    std::vector<TDroite2D> FListeEquations; // one per pair of neighbours; rebuilt when empty
};

// Maps every pixel of a bitmap through colour correspondences: a known
// colour takes its destination, another one keeps its saturation and value
// moved along the curves the correspondences draw, with one target hue.
class TBitmapChangeColor {
public:
    TBitmapChangeColor();

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur) { FTransparent = AValeur; }
    TColor TransparentColor() const { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
    void SetTransparentColor(TColor AValeur) { FColorTransparent = TUtilitairesCouleur::GetRGB(AValeur); }
    bool IgnoreNiveauxGris() const { return FIgnoreGris; }
    void SetIgnoreNiveauxGris(bool AValeur) { FIgnoreGris = AValeur; }
    bool ChangeSeulementCouleursDuJeuDeCouleur() const { return FChangeSeulementCouleursDuJeuDeCouleur; }
    void SetChangeSeulementCouleursDuJeuDeCouleur(bool AValeur) { FChangeSeulementCouleursDuJeuDeCouleur = AValeur; }

    // Black cannot be a destination: storing it removes the source.
    void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
    // False for an empty bitmap (left as it is) or when a pixel could not be
    // mapped (those already done stay done).
    bool ChangeImage(vcl::TBitmap& ABitmap);

    // For tests: the target hue and the curves, once built.
    double Teinte() const { return FTeinte; }
    TDroitesParMorceaux& CourbeValeur() { return FCourbeValeur; }
    TDroitesParMorceaux& CourbeSaturation() { return FCourbeSaturation; }
    // The colour a pixel of that colour becomes (the pixel unchanged: itself).
    TypeCouleurRGB CalculerCouleur(const TypeCouleurRGB& APixel);

private:
    void ConstruireCourbes();

    bool FTransparent = true;
    TypeCouleurRGB FColorTransparent;
    bool FIgnoreGris = true;
    bool FChangeSeulementCouleursDuJeuDeCouleur = false;
    double FTeinte = 0;
    TDroitesParMorceaux FCourbeValeur;
    TDroitesParMorceaux FCourbeSaturation;
    TAssociationCardinalCardinal FAssociationCouleurs;
};

// The program's PNG image: drawn with its alpha, and without the pixels of
// its transparent colour when one is set.
class TOvPngImage : public vcl::TPngImage {
public:
    void Draw(QPainter& APeintre, int AX, int AY) const override;
    // ABitmap becomes the image over ATransparentColor, transparent in that colour.
    void InitTransparentBitmap(vcl::TBitmap& ABitmap, TColor ATransparentColor) const;
};

// A class of graphics, as the loaders take it.
using TClasseGraphique = std::unique_ptr<vcl::TGraphic> (*)();
template <class T>
std::unique_ptr<vcl::TGraphic> ClasseGraphique() {
    return std::make_unique<T>();
}

// A new graphic of that class loaded from the resource of that name: bitmaps,
// icons, TOvPngImage (exactly) and JPEG images are loaded, other classes come
// back unloaded. Never raises for a missing or bad resource: the graphic is
// then an empty 2 x 2 picture (and the failure goes to the developer trace).
std::unique_ptr<vcl::TGraphic> ChargerGraphiqueRessource(TClasseGraphique AClasse, const QString& ANom);
template <class T>
std::unique_ptr<T> ChargerGraphiqueRessource(const QString& ANom) {
    std::unique_ptr<vcl::TGraphic> g = ChargerGraphiqueRessource(&ClasseGraphique<T>, ANom);
    return std::unique_ptr<T>(static_cast<T*>(g.release()));
}
// Loads the JPEG resource of that name into AImage; EResNotFound when absent.
void ChargerJPEGRessource(const QString& ANom, vcl::TJPEGImage& AImage);
// Writes a text centred over the graphic.
void EcrireTexteSurGraphique(vcl::TGraphic& AGraphique, const QString& ATexte, const QString& AFontName,
                             vcl::TFontStyles AFontStyle, TColor AFontColor, uint32_t AFontSize);
// Draws the graphic centred in the rectangle, unscaled (at its left or top
// edge when it is wider or taller).
void DessinerGraphiqueCentre(const vcl::TGraphic& AGraphique, vcl::TCanvas& ACanvas, const vcl::TRect& ARect);

// A processing step that makes a graphic; the caller owns it.
class TTraitementImage {
public:
    virtual ~TTraitementImage() = default;
    virtual std::unique_ptr<vcl::TGraphic> Traitement() = 0;
};

// A graphic of the resources with a text written over it.
class TTraitementImageEcriture : public TTraitementImage {
public:
    TTraitementImageEcriture(TClasseGraphique AClassGraphic, const QString& ANomRessource, const QString& ATexte,
                             const QString& AFontName, uint32_t AFontSize, TColor AFontColor,
                             vcl::TFontStyles AFontStyle);
    std::unique_ptr<vcl::TGraphic> Traitement() override;

private:
    TClasseGraphique FClassGraphic;
    QString FTexte;
    QString FNomRessource;
    QString FFontName;
    uint32_t FFontSize;
    TColor FFontColor;
    vcl::TFontStyles FFontStyle;
};

} // namespace vsm
