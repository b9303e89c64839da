#pragma once
// The images printed on documents: the head's signature, the deputy's
// signature (bitmaps) and the school's stamp (a JPEG image).
//
// Each image is kept as its encoded data (BMP for a bitmap, JPEG for the
// stamp), which is what the change records and the stored block carry. A
// change is recorded as one unnamed object value that owns a serialisable
// block of those bytes; its replay decodes them again, refusing data that is
// not an image of the expected kind or that is too large to decode.

#include "model/settings/ParametresBaseAmbSimples.h"

class QImage;

namespace vsm {

enum class TypeFormatImage : uint8_t { fiBitmap, fiJPEG };

// An image in its encoded form; empty for no image.
class TImageParametre {
public:
    TImageParametre() = default;
    explicit TImageParametre(TypeFormatImage AFormat) : FFormat(AFormat) {}

    TypeFormatImage Format() const { return FFormat; }
    const QByteArray& Donnees() const { return FDonnees; }
    bool Vide() const { return FDonnees.isEmpty(); }
    // The decoded image; a null image when empty.
    QImage Image() const;

    // The image encoded in AFormat; empty for a null image.
    static TImageParametre Encoder(const QImage& AImage, TypeFormatImage AFormat);
    // Data that decodes as an image of AFormat, kept as it is; empty for
    // anything else (wrong kind, damaged, or above the decoding limit).
    static TImageParametre Charger(const QByteArray& ADonnees, TypeFormatImage AFormat);

    // The largest image decoded, in pixels.
    static constexpr int64_t cPixelsMax = 64LL * 1024 * 1024;

    bool operator==(const TImageParametre&) const = default;

private:
    TypeFormatImage FFormat = TypeFormatImage::fiBitmap;
    QByteArray FDonnees;
};

class TParametresIdentite : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexBitmapSignature = 15, cIndexBitmapSignatureAdj = 16, cIndexBitmapCachet = 17 };

    // Also declares the classes a recorded image travels in.
    TParametresIdentite();

    // Three empty images.
    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    const TImageParametre& BitmapSignature() const { return FBitmapSignature; }
    const TImageParametre& BitmapSignatureAdj() const { return FBitmapSignatureAdj; }
    const TImageParametre& BitmapCachet() const { return FBitmapCachet; }

    // A null image empties the field; any other is copied in (a bitmap into
    // the stamp's JPEG). There is no comparison with the current image.
    void SetBitmapSignature(const QImage& ABitmap);
    void SetBitmapSignatureAdj(const QImage& ABitmap);
    void SetBitmapCachet(const QImage& ABitmap);
    // The stamp from JPEG data, kept as it is; data that is not a JPEG image
    // empties the field.
    void SetBitmapCachetJPEG(const QByteArray& AJPEG);

private:
    void Changer(TImageParametre& AChamp, const TImageParametre& AValeur, uint32_t AIndex);

    TImageParametre FBitmapSignature{TypeFormatImage::fiBitmap};
    TImageParametre FBitmapSignatureAdj{TypeFormatImage::fiBitmap};
    TImageParametre FBitmapCachet{TypeFormatImage::fiJPEG};
};

} // namespace vsm
