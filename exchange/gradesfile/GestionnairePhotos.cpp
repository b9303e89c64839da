#include "exchange/gradesfile/GestionnairePhotos.h"

#include "core/meta/Flux.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/I_MessageSimple.h"
#include "core/system/RecuperateurConfiguration.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableCP_FichierExterne.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include <cmath>
#include <vector>

namespace vsm {

namespace {

// Decodes AOctets as AFormat (empty: any format), bounded in memory.
QImage Decoder(const QByteArray& AOctets, const char* AFormat) {
    QBuffer tampon;
    tampon.setData(AOctets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, AFormat);
    lecteur.setAllocationLimit(TImageJPEG::cLimiteAllocationMo);
    lecteur.setAutoTransform(false);
    return lecteur.read();
}

QByteArray EncoderJPEG(const QImage& AImage, int AQualite) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(AQualite);
    if (!ecrivain.write(AImage.convertToFormat(QImage::Format_RGB888)))
        return QByteArray();
    return octets;
}

// The picture resampled to ALargeur x AHauteur: stretched when it does not
// shrink; otherwise each source pixel adds its colour, weighted by one minus
// its distance, to the target pixels around its scaled position closer than
// one pixel, and each target pixel so reached becomes the weighted mean of
// what it received (the others keep what the resized bitmap held).
QImage Reechantillonner(const QImage& ASource, int ALargeur, int AHauteur) {
    const QImage source = ASource.convertToFormat(QImage::Format_RGB888);
    const int l = source.width();
    const int h = source.height();
    if (ALargeur >= l && AHauteur >= h)
        return source.scaled(ALargeur, AHauteur, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A bitmap given a smaller size keeps its top left part.
    QImage cible = source.copy(0, 0, ALargeur, AHauteur);
    const std::size_t n = std::size_t(ALargeur) * std::size_t(AHauteur);
    std::vector<double> rouge(n), vert(n), bleu(n), poids(n);
    const double ex = double(ALargeur) / l;
    const double ey = double(AHauteur) / h;
    for (int y = 0; y < h; ++y) {
        const uchar* ligne = source.constScanLine(y);
        const double py = y * ey;
        const int cy = int(std::lround(py));
        for (int x = 0; x < l; ++x) {
            const double px = x * ex;
            const int cx = int(std::lround(px));
            for (int ty = cy - 1; ty <= cy + 1; ++ty) {
                if (ty < 0 || ty >= AHauteur)
                    continue;
                for (int tx = cx - 1; tx <= cx + 1; ++tx) {
                    if (tx < 0 || tx >= ALargeur)
                        continue;
                    const double d = std::hypot(px - tx, py - ty);
                    if (d >= 1.0)
                        continue;
                    const double p = 1.0 - d;
                    const std::size_t i = std::size_t(ty) * std::size_t(ALargeur) + std::size_t(tx);
                    rouge[i] += p * ligne[3 * x];
                    vert[i] += p * ligne[3 * x + 1];
                    bleu[i] += p * ligne[3 * x + 2];
                    poids[i] += p;
                }
            }
        }
    }
    for (int ty = 0; ty < AHauteur; ++ty) {
        uchar* ligne = cible.scanLine(ty);
        for (int tx = 0; tx < ALargeur; ++tx) {
            const std::size_t i = std::size_t(ty) * std::size_t(ALargeur) + std::size_t(tx);
            if (poids[i] <= 0)
                continue;
            ligne[3 * tx] = uchar(std::min(255.0, rouge[i] / poids[i]));
            ligne[3 * tx + 1] = uchar(std::min(255.0, vert[i] / poids[i]));
            ligne[3 * tx + 2] = uchar(std::min(255.0, bleu[i] / poids[i]));
        }
    }
    return cible;
}

} // namespace

TypeParametresPhotos& ParametresPhotos() {
    static TypeParametresPhotos parametres;
    return parametres;
}

std::unique_ptr<TImageJPEG> TImageJPEG::Charger(const QByteArray& AOctets) {
    if (AOctets.isEmpty())
        return nullptr;
    QImage image = Decoder(AOctets, "jpeg");
    if (image.isNull())
        return nullptr;
    auto jpeg = std::make_unique<TImageJPEG>();
    jpeg->FOctets = AOctets;
    jpeg->FImage = std::move(image);
    return jpeg;
}

std::unique_ptr<TImageJPEG> TImageJPEG::Depuis(const QImage& AImage, int AQualite) {
    if (AImage.isNull())
        return nullptr;
    auto jpeg = std::make_unique<TImageJPEG>();
    jpeg->Assigner(AImage, AQualite);
    if (jpeg->FOctets.isEmpty())
        return nullptr;
    return jpeg;
}

void TImageJPEG::Assigner(const QImage& AImage, int AQualite) {
    FOctets = EncoderJPEG(AImage, AQualite);
    FImage = AImage.convertToFormat(QImage::Format_RGB888);
}

int64_t TailleJPEG(const TImageJPEG& AImage) { return AImage.Taille(); }

void ReduireJPEG(TImageJPEG& AImage) {
    int largeur = cLargeurMaxPhoto;
    int hauteur = cHauteurMaxPhoto;
    int64_t taille = TailleJPEG(AImage);
    if (AImage.Hauteur() <= hauteur && AImage.Largeur() <= largeur && taille <= cTailleMaxPhoto)
        return;
    // The box shrinks every round: once it holds no pixel the picture cannot
    // get smaller, and the loop ends.
    while (taille > cTailleMaxPhoto && largeur >= 1 && hauteur >= 1) {
        int l = AImage.Largeur();
        int h = AImage.Hauteur();
        if (l > largeur) {
            h = int(h / (double(l) / largeur));
            l = largeur;
        }
        if (h > hauteur) {
            l = int(l / (double(h) / hauteur));
            h = hauteur;
        }
        AImage.Assigner(Reechantillonner(AImage.Image(), std::max(l, 1), std::max(h, 1)));
        taille = TailleJPEG(AImage);
        largeur = int(largeur * 0.9);
        hauteur = int(hauteur * 0.9);
    }
}

std::unique_ptr<TImageJPEG> ChargerImageEnJPEG(const QString& ANomFichier) {
    const QFileInfo infos(ANomFichier);
    if (!infos.isFile())
        return nullptr;
    const QString extension = QLatin1Char('.') + infos.suffix().toLower();
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return nullptr;
    if (extension == QLatin1String(".jpeg") || extension == QLatin1String(".jpg"))
        return TImageJPEG::Charger(octets);
    const char* format = nullptr;
    if (extension == QLatin1String(".gif"))
        format = "gif";
    else if (extension == QLatin1String(".png"))
        format = "png";
    else if (extension == QLatin1String(".bmp"))
        format = "bmp";
    if (!format)
        return nullptr;
    const QImage image = Decoder(octets, format);
    if (image.isNull())
        return nullptr;
    // Drawn on a white bitmap: a transparent part does not turn black.
    QImage bitmap(image.size(), QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    {
        QPainter peintre(&bitmap);
        peintre.drawImage(0, 0, image);
    }
    return TImageJPEG::Depuis(bitmap, TImageJPEG::cQualite);
}

bool GestionPhotosActive() {
    const IPtr<IInformationApplicationConfiguration> information = Extension<IInformationApplicationConfiguration>();
    const QString nom = information ? information->VersionApplication().NomApplication : QString();
    return !nom.contains(QLatin1String("VESMARIN"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------

namespace {

// The external-file number of the resource's photo; 0 when none.
uint32_t NumeroFichierPhoto(TBaseXiAmb* ABase, TypeGenreRessourcePhoto AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case PHOTO_Eleve: {
        TypeEleve a;
        return ABase->Xi<TXiEleve>().LireArticleSiExiste(ANumero, a) ? a.NumeroFichierExternePhoto : 0;
    }
    case PHOTO_Professeur: {
        TypeProfesseur a;
        return ABase->Xi<TXiProfesseur>().LireArticleSiExiste(ANumero, a) ? a.NumeroFichierExternePhoto : 0;
    }
    case PHOTO_Personnel: {
        TypePersonnel a;
        return ABase->Xi<TXiPersonnel>().LireArticleSiExiste(ANumero, a) ? a.NumeroFichierExternePhoto : 0;
    }
    }
    return 0;
}

} // namespace

QByteArray TGestionnairePhotos::LirePhoto(TBaseXiAmb* ABaseXiAmb, TypeGenreRessourcePhoto AGenreRessource,
                                          uint32_t ANumeroRessource) {
    // The photo services of the three resources do not exist yet: their read
    // is what they will do, the photo's external file checked against its article.
    if (!ABaseXiAmb || ANumeroRessource == 0)
        return QByteArray();
    const uint32_t fichier = NumeroFichierPhoto(ABaseXiAmb, AGenreRessource, ANumeroRessource);
    if (fichier == 0)
        return QByteArray();
    std::unique_ptr<TFluxMemoire> flux = ABaseXiAmb->Xi<TXiFichierExterne>().ChargerFichier(fichier);
    if (!flux || flux->Size() <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(flux->Memoire()), qsizetype(flux->Size()));
}

std::unique_ptr<TImageJPEG> TGestionnairePhotos::GetPhotoRessourceNumero(TBaseXiAmb* ABaseXiAmb,
                                                                         TypeGenreRessourcePhoto AGenreRessource,
                                                                         uint32_t ANumeroRessource) {
    if (ANumeroRessource == 0)
        return nullptr;
    try {
        const QByteArray octets = LirePhoto(ABaseXiAmb, AGenreRessource, ANumeroRessource);
        return octets.isEmpty() ? nullptr : TImageJPEG::Charger(octets);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool TGestionnairePhotos::SetPhotoRessourceNumero(TBaseXiAmb*, TypeGenreRessourcePhoto AGenreRessource,
                                                  TImageJPEG& APhoto, uint32_t) {
    ReduireJPEG(APhoto);
    switch (AGenreRessource) {
    case PHOTO_Eleve:
    case PHOTO_Professeur:
    case PHOTO_Personnel:
        // Storing goes through the photo operation of the resource's service
        // (student, teacher, staff), which does not exist yet: nothing is stored.
        return false;
    }
    return true;
}

bool TGestionnairePhotos::SetPhotoRessourceNumero(TBaseXiAmb* ABaseXiAmb, TypeGenreRessourcePhoto AGenreRessource,
                                                  std::unique_ptr<TImageJPEG>& APhoto, const QString& ANomFichier,
                                                  uint32_t ANumeroRessource) {
    APhoto = ChargerImageEnJPEG(ANomFichier);
    if (!APhoto) {
        I_MessageSimple::AfficherMessage(
            true, QStringLiteral("Erreur lors de la récupération de la photo. Le fichier est invalide."), QString(), 0,
            0, nullptr, false, 0);
        return false;
    }
    try {
        return SetPhotoRessourceNumero(ABaseXiAmb, AGenreRessource, *APhoto, ANumeroRessource);
    } catch (const std::bad_alloc&) {
        I_MessageSimple::AfficherMessage(
            true, QStringLiteral("Erreur lors de la réduction de la photo. Veuillez réduire la taille de vos photos."),
            QString(), 0, 0, nullptr, false, 0);
    } catch (const std::exception&) {
    }
    APhoto.reset();
    return false;
}

bool TGestionnairePhotos::LaRessourcePossedeUnePhotoValide(TBaseXiAmb* ABaseXiAmb,
                                                           TypeGenreRessourcePhoto AGenreRessource,
                                                           uint32_t ANumeroRessource) {
    if (ANumeroRessource == 0)
        return false;
    try {
        return !LirePhoto(ABaseXiAmb, AGenreRessource, ANumeroRessource).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vsm
