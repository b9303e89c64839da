#include "model/settings/ParametresIdentite.h"

#include "core/meta/ListeMetaInfo.h"
#include "core/meta/ObjetFluxSerialisable.h"
#include "core/meta/Resultat.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>

namespace vsm {

namespace {

const char* NomFormat(TypeFormatImage AFormat) { return AFormat == TypeFormatImage::fiJPEG ? "jpeg" : "bmp"; }

// Decodes data of that format, within the pixel limit; a null image otherwise.
QImage Decoder(const QByteArray& ADonnees, TypeFormatImage AFormat) {
    if (ADonnees.isEmpty())
        return QImage();
    QBuffer tampon;
    tampon.setData(ADonnees);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, NomFormat(AFormat));
    lecteur.setDecideFormatFromContent(false);
    if (!lecteur.canRead())
        return QImage();
    const QSize taille = lecteur.size();
    if (!taille.isValid() || int64_t(taille.width()) * taille.height() > TImageParametre::cPixelsMax)
        return QImage();
    return lecteur.read();
}

} // namespace

QImage TImageParametre::Image() const { return Decoder(FDonnees, FFormat); }

TImageParametre TImageParametre::Encoder(const QImage& AImage, TypeFormatImage AFormat) {
    TImageParametre image(AFormat);
    if (AImage.isNull())
        return image;
    QBuffer tampon(&image.FDonnees);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, NomFormat(AFormat));
    if (!ecrivain.write(AFormat == TypeFormatImage::fiJPEG ? AImage.convertToFormat(QImage::Format_RGB32) : AImage))
        image.FDonnees.clear();
    return image;
}

TImageParametre TImageParametre::Charger(const QByteArray& ADonnees, TypeFormatImage AFormat) {
    TImageParametre image(AFormat);
    if (!Decoder(ADonnees, AFormat).isNull())
        image.FDonnees = ADonnees;
    return image;
}

TParametresIdentite::TParametresIdentite() {
    TVerrouMetaInfo verrou;
    TCustomParametre::DeclarerMetaInfoClasse(&TParametreObject::Classe);
    TObjetFluxSerialisable::DeclarerMetaInfoClasse(&TObjetFluxSerialisable::Classe);
}

void TParametresIdentite::Initialiser() {
    FBitmapSignature = TImageParametre(TypeFormatImage::fiBitmap);
    FBitmapSignatureAdj = TImageParametre(TypeFormatImage::fiBitmap);
    FBitmapCachet = TImageParametre(TypeFormatImage::fiJPEG);
}

void TParametresIdentite::Changer(TImageParametre& AChamp, const TImageParametre& AValeur, uint32_t AIndex) {
    // The copy lets a cancelled transaction put the previous image back.
    SauvegarderAvantModification();
    AChamp = AValeur;
    if (SansJournalisation())
        return;
    TObjetFluxSerialisable* flux = Creer<TObjetFluxSerialisable>();
    flux->AnnulerLiberationAutomatique();
    flux->SetOctets(AValeur.Donnees());
    auto* boite = Creer<TParametreObject>(QString(), static_cast<TObjetInterfacable*>(flux));
    boite->SetLibererValeur(true);
    JournaliserModification(AIndex, {IPtr<ICustomParametre>(boite)});
}

void TParametresIdentite::SetBitmapSignature(const QImage& ABitmap) {
    Changer(FBitmapSignature, TImageParametre::Encoder(ABitmap, TypeFormatImage::fiBitmap), cIndexBitmapSignature);
}

void TParametresIdentite::SetBitmapSignatureAdj(const QImage& ABitmap) {
    Changer(FBitmapSignatureAdj, TImageParametre::Encoder(ABitmap, TypeFormatImage::fiBitmap),
            cIndexBitmapSignatureAdj);
}

void TParametresIdentite::SetBitmapCachet(const QImage& ABitmap) {
    Changer(FBitmapCachet, TImageParametre::Encoder(ABitmap, TypeFormatImage::fiJPEG), cIndexBitmapCachet);
}

void TParametresIdentite::SetBitmapCachetJPEG(const QByteArray& AJPEG) {
    Changer(FBitmapCachet, TImageParametre::Charger(AJPEG, TypeFormatImage::fiJPEG), cIndexBitmapCachet);
}

void TParametresIdentite::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    if (AIndex < cIndexBitmapSignature || AIndex > cIndexBitmapCachet)
        return;
    TCustomParametre* parametre = AParametres.GetParametre(QString());
    if (!parametre)
        throw EExceptionLectureFichier(
            IPtr<IResultat>(IPtr<IErreur>(Creer<TErreur>(TDictionnaireParametres::TexteNomInconnu()))));
    TObjetInterfacable* objet = ParametreDeClasse<TParametreObject>(parametre)->GetValeur();
    QByteArray donnees;
    if (objet) {
        auto* flux = dynamic_cast<TObjetFluxSerialisable*>(objet);
        if (!flux)
            ErreurTranstypage();
        donnees = flux->Octets();
    }
    switch (AIndex) {
    case cIndexBitmapSignature:
        SetBitmapSignature(TImageParametre::Charger(donnees, TypeFormatImage::fiBitmap).Image());
        break;
    case cIndexBitmapSignatureAdj:
        SetBitmapSignatureAdj(TImageParametre::Charger(donnees, TypeFormatImage::fiBitmap).Image());
        break;
    default:
        SetBitmapCachetJPEG(donnees);
        break;
    }
}

} // namespace vsm
