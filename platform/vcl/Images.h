#pragma once
// Pictures of the UI layer, shaped like the component library's graphics: an
// abstract graphic with a size, and its kinds (bitmap, icon, PNG and JPEG
// images). A bitmap has a canvas (Graphiques.h) that draws on its pixels and
// a 32-bit pixel block that code may read and write in place.
//
// Conventions:
// - Pixels of a 32-bit bitmap are 32-bit values 0x??RRGGBB (blue in the low
//   byte, as the platform lays a pixel out); the fourth byte is kept opaque
//   (0xFF) by the layer, code writing pixels may leave it at anything.
// - Rows are kept top-down. Scanning "as the platform's bitmaps lie in
//   memory" (bottom-up) goes from the bottom row up: ScanLine gives any row.
// - The program's pictures are read by name from its resources
//   (ChercherRessource): see below.
// Main thread only.

#include "platform/rtl/Couleurs.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Graphiques.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QImage;
class QPainter;

namespace vsm::vcl {

// A resource of the program that does not exist, or that cannot be decoded.
VSM_EXCEPTION(EResNotFound, Exception)

// ------------------------------------------------------------- resources

// Kinds of resources, each with the file extensions it is looked up under.
enum class TypeRessource : uint8_t {
    trBitmap, // ".bmp", ".png"
    trIcone,  // ".ico", ".png"
    trPng,    // ".png"
    trJpeg,   // ".jpg", ".jpeg"
    trDonnees // raw data (RCDATA): the name alone, then ".bin"
};

// The program's resources are files named after the resource in a list of
// folders, searched in order: a Qt resource folder ":/ressources" (pictures
// compiled into the program) and, when set, folders given by the program
// (data folders, tests). A name is the resource's name as the program writes
// it, tried as it stands and then in upper case (resource names ignore case);
// a name holding anything but letters, digits, '_', '-' and '.', or starting
// with '.', is never looked up (no path can be made of it).
// Replaces the folders searched after the Qt resource folder; gives the former.
QStringList PoserDossiersRessources(const QStringList& ADossiers);
// The bytes of a resource, or nothing when none is found.
std::optional<QByteArray> ChercherRessource(const QString& ANom, TypeRessource AType);
// The bytes of a resource; EResNotFound "Ressource %s introuvable" when absent.
QByteArray LireRessource(const QString& ANom, TypeRessource AType);

// Decoding of pictures: at most this many megabytes of pixels per picture.
inline constexpr int cLimiteAllocationImageMo = 256;

// ---------------------------------------------------------------- graphics

class TEnregistrementPeintre;

enum class TPixelFormat : uint8_t { pfDevice, pf24bit, pf32bit };

class TGraphic {
public:
    TGraphic();
    virtual ~TGraphic();
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    int Width() const;
    int Height() const;
    virtual void SetSize(int AWidth, int AHeight);
    void SetWidth(int AValeur) { SetSize(AValeur, Height()); }
    void SetHeight(int AValeur) { SetSize(Width(), AValeur); }
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // Transparent drawing: pixels of TransparentColor are not drawn.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur) { FTransparent = AValeur; }

    // Decodes a picture (any format Qt reads, bounded as said above);
    // EResNotFound when the bytes are not a picture.
    virtual void LoadFromBytes(const QByteArray& AOctets);
    // Loads the resource of that name, of this class's kind.
    virtual void LoadFromResourceName(const QString& ANom);
    // Becomes a copy of the source's picture (and transparency).
    virtual void Assign(const TGraphic& ASource);

    // Draws the picture with its top left corner at (AX, AY), unscaled.
    virtual void Draw(QPainter& APeintre, int AX, int AY) const;

    // The picture's pixels (for the layer and for tests).
    const QImage& Image() const { return *FImage; }
    // Replaces the picture.
    virtual void SetImage(const QImage& AImage);

protected:
    virtual TypeRessource Ressource() const = 0;
    // Called before the pixels change under an open canvas, and after.
    virtual void AvantModification() {}
    virtual void ApresModification() {}

    std::unique_ptr<QImage> FImage;
    bool FTransparent = false;
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    void SetSize(int AWidth, int AHeight) override;
    void Assign(const TGraphic& ASource) override;
    void SetImage(const QImage& AImage) override;
    void Draw(QPainter& APeintre, int AX, int AY) const override;

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    // Switching to pf32bit converts the pixels in place.
    void SetPixelFormat(TPixelFormat AFormat);

    // The colour not drawn when Transparent; clDefault (-1 here: none set)
    // means the colour of the bottom left pixel, as on the platform.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor AValeur) { FTransparentColor = AValeur; }

    // A canvas drawing on the pixels, kept for the bitmap's life.
    TCanvas& Canvas();
    // Row AY (0 = top) of the 32-bit pixel block: Width() values. The bitmap
    // must be pf32bit; ERangeError for a row outside the picture.
    uint32_t* ScanLine(int AY);

protected:
    TypeRessource Ressource() const override { return TypeRessource::trBitmap; }
    void AvantModification() override;
    void ApresModification() override;

private:
    TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
    TColor FTransparentColor = -1;
    std::unique_ptr<QPainter> FPeintre;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TEnregistrementPeintre> FEnregistrement;
};

class TIcon : public TGraphic {
protected:
    TypeRessource Ressource() const override { return TypeRessource::trIcone; }
};

class TPngImage : public TGraphic {
public:
    // The colour made transparent when the picture is drawn as a bitmap.
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor AValeur) { FTransparentColor = AValeur; }

protected:
    TypeRessource Ressource() const override { return TypeRessource::trPng; }

private:
    TColor FTransparentColor = -1;
};

class TJPEGImage : public TGraphic {
protected:
    TypeRessource Ressource() const override { return TypeRessource::trJpeg; }
};

// ------------------------------------------------- painters of canvases

// A canvas draws through a painter that it does not show. Code that must draw
// pictures or reach the device (saving its state, moving its origin) finds
// the painter of canvases whose maker registered it: every bitmap's canvas
// is, and whoever builds a canvas over a painter of its own registers it for
// the canvas's life with this object.
class TEnregistrementPeintre {
public:
    TEnregistrementPeintre(TCanvas& ACanvas, QPainter& APeintre);
    ~TEnregistrementPeintre();
    TEnregistrementPeintre(const TEnregistrementPeintre&) = delete;
    TEnregistrementPeintre& operator=(const TEnregistrementPeintre&) = delete;

private:
    TCanvas* FCanvas;
};
// The painter of a registered canvas, or null.
QPainter* PeintreDe(const TCanvas& ACanvas);

} // namespace vsm::vcl
