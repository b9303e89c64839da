#pragma once
// The one entry point to the photos of students, teachers and staff: read a
// resource's photo, store a new one reduced to the size a base accepts, tell
// whether a resource has one, and load a picture file chosen by the user.
// Photos are JPEG pictures; every decoding is bounded in memory.

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cstdint>
#include <memory>

namespace vsm {

class TBaseXiAmb;

enum TypeGenreRessourcePhoto : uint8_t { PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel };

// The folder last used for photo files, kept by the photo screens.
struct TypeParametresPhotos {
    QString Repertoire;
};
TypeParametresPhotos& ParametresPhotos();

// A JPEG picture: its encoded bytes, as stored, and its decoded image.
class TImageJPEG {
public:
    // The quality of the pictures this unit encodes.
    static constexpr int cQualite = 80;
    // The largest picture decoded, in bytes of decoded image.
    static constexpr int cLimiteAllocationMo = 256;

    // Null when the bytes are not a JPEG picture that decodes within the limit.
    static std::unique_ptr<TImageJPEG> Charger(const QByteArray& AOctets);
    // AImage encoded at the quality.
    static std::unique_ptr<TImageJPEG> Depuis(const QImage& AImage, int AQualite = cQualite);

    const QByteArray& Octets() const { return FOctets; }
    const QImage& Image() const { return FImage; }
    int Largeur() const { return FImage.width(); }
    int Hauteur() const { return FImage.height(); }
    // The picture's size in bytes once saved.
    int64_t Taille() const { return FOctets.size(); }
    // Takes AImage as the picture (encoded again at the quality).
    void Assigner(const QImage& AImage, int AQualite = cQualite);

private:
    QByteArray FOctets;
    QImage FImage;
};

// The limits of a stored photo.
inline constexpr int cLargeurMaxPhoto = 233;
inline constexpr int cHauteurMaxPhoto = 300;
inline constexpr int64_t cTailleMaxPhoto = 40960;

int64_t TailleJPEG(const TImageJPEG& AImage);
// Reduces the picture in place until it holds in cTailleMaxPhoto bytes,
// fitting it in a box that starts at 233 by 300 and shrinks by a tenth each
// round. A picture within the byte limit is never resized.
void ReduireJPEG(TImageJPEG& AImage);
// The picture file as a JPEG: ".jpeg" and ".jpg" as they are, ".gif", ".png"
// and ".bmp" converted; null for another extension, a missing file or a
// picture that does not read.
std::unique_ptr<TImageJPEG> ChargerImageEnJPEG(const QString& ANomFichier);

// The photos are shown and edited unless the running program is this gradebook.
bool GestionPhotosActive();

class TGestionnairePhotos {
public:
    // A new picture owned by the caller; null for number 0, no photo, or any failure.
    static std::unique_ptr<TImageJPEG> GetPhotoRessourceNumero(TBaseXiAmb* ABaseXiAmb,
                                                               TypeGenreRessourcePhoto AGenreRessource,
                                                               uint32_t ANumeroRessource);
    // Reduces APhoto in place, then stores it; false when it is not stored.
    static bool SetPhotoRessourceNumero(TBaseXiAmb* ABaseXiAmb, TypeGenreRessourcePhoto AGenreRessource,
                                        TImageJPEG& APhoto, uint32_t ANumeroRessource);
    // Loads the file, stores it and hands the loaded picture back in APhoto
    // (null on failure, after the failure's message).
    static bool SetPhotoRessourceNumero(TBaseXiAmb* ABaseXiAmb, TypeGenreRessourcePhoto AGenreRessource,
                                        std::unique_ptr<TImageJPEG>& APhoto, const QString& ANomFichier,
                                        uint32_t ANumeroRessource);
    static bool LaRessourcePossedeUnePhotoValide(TBaseXiAmb* ABaseXiAmb, TypeGenreRessourcePhoto AGenreRessource,
                                                 uint32_t ANumeroRessource);

    // The stored bytes of a resource's photo; empty when there is none.
    // Raises when the photo's file cannot be read.
    static QByteArray LirePhoto(TBaseXiAmb* ABaseXiAmb, TypeGenreRessourcePhoto AGenreRessource,
                                uint32_t ANumeroRessource);
};

} // namespace vsm
