// Establishment identity images: empty by default, each change copied and
// recorded as an object value owning the image bytes, replayed into the same
// image (also after the change went through the binary form of a command),
// the stamp kept as JPEG, and data that is not an image of the right kind or
// is too large to decode refused.

#include "model/settings/ParametresIdentite.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/ObjetFluxSerialisable.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

QImage Motif(int ALargeur, int AHauteur) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    for (int y = 0; y < AHauteur; ++y)
        for (int x = 0; x < ALargeur; ++x)
            image.setPixel(x, y, qRgb(x * 20 % 256, y * 30 % 256, (x + y) * 10 % 256));
    return image;
}

QByteArray Jpeg(const QImage& AImage) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    AImage.save(&tampon, "JPEG");
    return octets;
}

// The bytes carried by a recorded change.
QByteArray OctetsEnregistres(const essai::TLienPersistanceEssai::TypeModification& AModification) {
    TCustomParametre* p = AModification.Dictionnaire().GetParametre(QString());
    if (!p)
        return QByteArray("absent");
    auto* flux = dynamic_cast<TObjetFluxSerialisable*>(ParametreDeClasse<TParametreObject>(p)->GetValeur());
    return flux ? flux->Octets() : QByteArray("autre");
}

TEST(ParametresIdentite, ImagesVidesParDefautEtApresReinitialisation) {
    TParametresIdentite i;
    EXPECT_TRUE(i.BitmapSignature().Vide());
    EXPECT_TRUE(i.BitmapSignatureAdj().Vide());
    EXPECT_TRUE(i.BitmapCachet().Vide());
    EXPECT_EQ(i.BitmapCachet().Format(), TypeFormatImage::fiJPEG);
    i.SetBitmapSignature(Motif(4, 3));
    EXPECT_FALSE(i.BitmapSignature().Vide());
    i.Initialiser();
    EXPECT_TRUE(i.BitmapSignature().Vide());
    EXPECT_TRUE(i.BitmapSignature().Image().isNull());
}

TEST(ParametresIdentite, EnregistrementEtRejeuDesImages) {
    TParametresIdentite i;
    TLienInstalle l(i);
    const QImage signature = Motif(6, 5);
    i.SetBitmapSignature(signature);
    i.SetBitmapSignatureAdj(Motif(2, 2));
    i.SetBitmapCachet(Motif(8, 8));
    i.SetBitmapSignatureAdj(QImage());
    // No comparison with the current image, but always the before-change copy.
    EXPECT_EQ(l.Lien.Copies, 4);
    ASSERT_EQ(l.Lien.Modifications.size(), 4u);
    const int32_t index[] = {15, 16, 17, 16};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(l.Lien.Modifications[k].Index, index[k]);
        EXPECT_EQ(l.Lien.Modifications[k].Noms(), QStringList({QString()}));
        EXPECT_TRUE(l.Lien.Modifications[k].Parametres[0]->GetObjet()->LibererValeur()) << "the box owns its bytes";
    }
    EXPECT_EQ(OctetsEnregistres(l.Lien.Modifications[0]), i.BitmapSignature().Donnees());
    EXPECT_TRUE(OctetsEnregistres(l.Lien.Modifications[0]).startsWith("BM"));
    EXPECT_TRUE(OctetsEnregistres(l.Lien.Modifications[2]).startsWith("\xFF\xD8"));
    EXPECT_TRUE(OctetsEnregistres(l.Lien.Modifications[3]).isEmpty());

    TParametresIdentite copie;
    copie.SetBitmapSignatureAdj(Motif(3, 3));
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.BitmapSignature().Image().convertToFormat(QImage::Format_RGB32), signature);
    EXPECT_TRUE(copie.BitmapSignatureAdj().Vide());
    EXPECT_EQ(copie.BitmapCachet(), i.BitmapCachet());

    // Nothing recorded while the base records nothing now.
    l.Lien.Vider();
    l.Lien.SansJournal = true;
    i.SetBitmapSignature(Motif(1, 1));
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_EQ(l.Lien.Copies, 1);
}

TEST(ParametresIdentite, LaValeurEnregistreeTraverseLaFormeBinaire) {
    TParametresIdentite i;
    TLienInstalle l(i);
    i.SetBitmapSignature(Motif(5, 7));
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);

    // As a settings command writes and reads its values.
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        f->EcrireInterface(l.Lien.Modifications[0].Parametres[0]->GetObjet()->Interface(), &TFSComplet);
    }
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    IPtr<ICustomParametre> relu = Supports<ICustomParametre>(f->LireInterface(&TFSComplet));
    ASSERT_TRUE(relu);
    TDictionnaireParametres d;
    d.Ajouter(relu);
    TParametresIdentite copie;
    copie.AppliquerModificationParametre(15, d);
    EXPECT_EQ(copie.BitmapSignature(), i.BitmapSignature());
}

TEST(ParametresIdentite, CachetJPEGConserveEtDonneesRefusees) {
    TParametresIdentite i;
    const QByteArray jpeg = Jpeg(Motif(9, 4));
    i.SetBitmapCachetJPEG(jpeg);
    EXPECT_EQ(i.BitmapCachet().Donnees(), jpeg) << "a JPEG is kept as it is";
    EXPECT_EQ(i.BitmapCachet().Image().size(), QSize(9, 4));

    // A header announcing 100000 x 100000 pixels: refused before decoding.
    QByteArray enorme("BM", 2);
    auto ajouter32 = [&](uint32_t v) { enorme.append(reinterpret_cast<const char*>(&v), 4); };
    auto ajouter16 = [&](uint16_t v) { enorme.append(reinterpret_cast<const char*>(&v), 2); };
    ajouter32(54 + 16);
    ajouter32(0);
    ajouter32(54);
    ajouter32(40);
    ajouter32(100000);
    ajouter32(100000);
    ajouter16(1);
    ajouter16(24);
    ajouter32(0);
    ajouter32(16);
    ajouter32(2835);
    ajouter32(2835);
    ajouter32(0);
    ajouter32(0);
    enorme.append(16, '\0');

    const struct {
        const char* Cas;
        QByteArray Donnees;
        TypeFormatImage Format;
    } refusees[] = {
        {"pas une image", QByteArray("pas une image"), TypeFormatImage::fiJPEG},
        {"un bitmap pour un JPEG", TImageParametre::Encoder(Motif(2, 2), TypeFormatImage::fiBitmap).Donnees(),
         TypeFormatImage::fiJPEG},
        {"un JPEG pour un bitmap", jpeg, TypeFormatImage::fiBitmap},
        {"un JPEG tronqué", jpeg.left(20), TypeFormatImage::fiJPEG},
        {"trop de pixels", enorme, TypeFormatImage::fiBitmap},
    };
    for (const auto& r : refusees)
        EXPECT_TRUE(TImageParametre::Charger(r.Donnees, r.Format).Vide()) << r.Cas;
    i.SetBitmapCachetJPEG(QByteArray("pas une image"));
    EXPECT_TRUE(i.BitmapCachet().Vide());
}

TEST(ParametresIdentite, RejeuDUneValeurQuiNEstPasUneImage) {
    TParametresIdentite i;
    i.SetBitmapSignature(Motif(2, 2));
    // A box of another class, or an object that is not a block of bytes.
    TDictionnaireParametres entier;
    entier.Ajouter(TParametresBaseAmb::CreerParametreInteger(3));
    EXPECT_THROW(i.AppliquerModificationParametre(15, entier), EInvalidCast);
    TDictionnaireParametres autreObjet;
    auto* interne = Creer<TParametreInteger>(QString(), 3);
    interne->AnnulerLiberationAutomatique();
    auto* boite = Creer<TParametreObject>(QString(), static_cast<TObjetInterfacable*>(interne));
    boite->SetLibererValeur(true);
    autreObjet.Ajouter(IPtr<ICustomParametre>(boite));
    EXPECT_THROW(i.AppliquerModificationParametre(15, autreObjet), EInvalidCast);
    EXPECT_FALSE(i.BitmapSignature().Vide());
    // An index of no image is ignored.
    i.AppliquerModificationParametre(14, entier);
    EXPECT_FALSE(i.BitmapSignature().Vide());
}

} // namespace
} // namespace vsm
