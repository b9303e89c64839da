// Photos: their reduction to what a base accepts, the loading of picture
// files, reading a resource's photo from its external file, file names from
// the naming schemes and the export of a class's photos.

#include "core/crypto/Hachage.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/I_MessageSimple.h"
#include "exchange/gradesfile/ConfigurationFichierExterne.h"
#include "exchange/gradesfile/GestionnairePhotos.h"
#include "exchange/gradesfile/UtilitaireAmb_GestionPhotos.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresPropriete.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageWriter>

using namespace vsm;

namespace {

QByteArray EncoderJPEG(const QImage& AImage, int AQualite) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter w(&tampon, "jpeg");
    w.setQuality(AQualite);
    EXPECT_TRUE(w.write(AImage));
    return octets;
}

// A smooth picture: small once encoded.
QImage Degrade(int ALargeur, int AHauteur) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB888);
    for (int y = 0; y < AHauteur; ++y)
        for (int x = 0; x < ALargeur; ++x)
            image.setPixel(x, y, qRgb(x * 255 / ALargeur, y * 255 / AHauteur, 128));
    return image;
}

// Noise: large once encoded.
QImage Bruit(int ALargeur, int AHauteur) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB888);
    QRandomGenerator g(42);
    for (int y = 0; y < AHauteur; ++y)
        for (int x = 0; x < ALargeur; ++x)
            image.setPixel(x, y, qRgb(g.bounded(256), g.bounded(256), g.bounded(256)));
    return image;
}

void Ecrire(const QString& AChemin, const QByteArray& AOctets) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(AOctets), AOctets.size());
}

// Keeps the messages shown.
class TPileTemoin : public TObjetInterfacable, public IPileGestionMessageSimple {
    VSM_INTERFACES(TObjetInterfacable, IPileGestionMessageSimple)
public:
    int32_t AfficherMessage(bool, const QString& AMessage, const QString&, uint8_t, uint8_t, void*, bool,
                            uint8_t) override {
        Messages << AMessage;
        return I_MessageSimple::cOui;
    }
    void AfficherMessageAvecDelai(const QString& AMessage, const QString&, int32_t, uint8_t, uint8_t,
                                  uint8_t) override {
        Messages << AMessage;
    }
    bool Indicateur() override { return true; }
    void Empiler(IGestionMessageSimple*) override {}
    void Depiler() override {}
    QStringList Messages;
};

class Photos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        Pile = Creer<TPileTemoin>();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           static_cast<IPileGestionMessageSimple*>(Pile));
        PoserRepertoireProgrammeFichiersExternes(FTemp.path());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        PoserRepertoireProgrammeFichiersExternes(QString());
    }
    QString Chemin(const QString& ANom) const { return FTemp.path() + u'/' + ANom; }

    QTemporaryDir FTemp;
    TPileTemoin* Pile = nullptr;
};

TEST_F(Photos, APictureWithinTheByteLimitIsNeverResized) {
    for (const QSize taille : {QSize(1000, 1000), QSize(200, 250)}) {
        SCOPED_TRACE(taille.width());
        const QByteArray octets = EncoderJPEG(Degrade(taille.width(), taille.height()), 75);
        ASSERT_LE(octets.size(), cTailleMaxPhoto);
        std::unique_ptr<TImageJPEG> image = TImageJPEG::Charger(octets);
        ASSERT_TRUE(image);
        ReduireJPEG(*image);
        EXPECT_EQ(image->Octets(), octets);
        EXPECT_EQ(image->Largeur(), taille.width());
    }
}

TEST_F(Photos, ALargePictureIsFittedInTheBoxThenReducedUnderTheLimit) {
    const QByteArray octets = EncoderJPEG(Bruit(1000, 1000), 90);
    ASSERT_GT(octets.size(), cTailleMaxPhoto);
    std::unique_ptr<TImageJPEG> image = TImageJPEG::Charger(octets);
    ASSERT_TRUE(image);
    ReduireJPEG(*image);
    EXPECT_LE(TailleJPEG(*image), cTailleMaxPhoto);
    EXPECT_LE(image->Largeur(), 233);
    EXPECT_LE(image->Hauteur(), 233);
    EXPECT_EQ(image->Largeur(), image->Hauteur());
    // What is kept is a JPEG picture of that size.
    std::unique_ptr<TImageJPEG> relue = TImageJPEG::Charger(image->Octets());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Largeur(), image->Largeur());
}

TEST_F(Photos, PictureFilesByExtension) {
    const QImage image = Degrade(40, 30);
    Ecrire(Chemin("photo.JPG"), EncoderJPEG(image, 80));
    ASSERT_TRUE(image.save(Chemin("photo.png"), "png"));
    ASSERT_TRUE(image.save(Chemin("photo.bmp"), "bmp"));
    Ecrire(Chemin("photo.tif"), EncoderJPEG(image, 80));
    Ecrire(Chemin("faux.jpg"), "pas une image");
    const struct {
        const char* Nom;
        bool Charge;
    } cas[] = {{"photo.JPG", true}, {"photo.png", true}, {"photo.bmp", true},
               {"photo.tif", false}, {"faux.jpg", false}, {"absente.jpg", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::unique_ptr<TImageJPEG> jpeg = ChargerImageEnJPEG(Chemin(QString::fromLatin1(c.Nom)));
        ASSERT_EQ(bool(jpeg), c.Charge);
        if (jpeg) {
            EXPECT_EQ(jpeg->Largeur(), 40);
            EXPECT_TRUE(TImageJPEG::Charger(jpeg->Octets())) << "the bytes are a JPEG picture";
        }
    }
}

TEST_F(Photos, AnInvalidFileIsRefusedWithItsMessage) {
    essai::TBaseAmbEssai b;
    Ecrire(Chemin("photo.tif"), EncoderJPEG(Degrade(10, 10), 80));
    std::unique_ptr<TImageJPEG> photo = TImageJPEG::Depuis(Degrade(5, 5));
    EXPECT_FALSE(TGestionnairePhotos::SetPhotoRessourceNumero(&b.FBase, PHOTO_Eleve, photo, Chemin("photo.tif"), 1));
    EXPECT_FALSE(photo);
    EXPECT_EQ(Pile->Messages,
              QStringList{QStringLiteral("Erreur lors de la récupération de la photo. Le fichier est invalide.")});
}

class PhotosBase : public Photos {
protected:
    void SetUp() override {
        Photos::SetUp();
        B.FBase.ParametresPropriete().SetIdentificateur(77);
        B.FBase.Xi<TXiFichierExterne>().SetInstanciateurConfiguration(
            IPtr<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurConfigurationFichierExterneAMB>(&B.FBase)));
    }
    // A student, with his first name and national number.
    uint32_t Eleve(const QString& ANom, const QString& APrenom, const QString& ANumeroNational = QString(),
                   uint32_t APhoto = 0) {
        const uint32_t n = Articles.Eleve(ANom);
        TypeEleve e;
        B.FBase.Xi<TXiEleve>().LireArticle(n, e);
        e.Prenom = APrenom;
        e.NumeroNational = ANumeroNational;
        e.NumeroFichierExternePhoto = APhoto;
        B.FBase.Xi<TXiEleve>().Modifier(n, e);
        return n;
    }
    // A student with a photo file in the photo folder of the base.
    uint32_t EleveAvecPhoto(const QString& ANom, const QString& APrenom, const QByteArray& APhoto) {
        const QString dossier = Chemin(QStringLiteral("PHOTO/77"));
        EXPECT_TRUE(QDir().mkpath(dossier));
        const QString relatif = ANom + QStringLiteral(".jpg");
        Ecrire(dossier + u'/' + relatif, APhoto);
        TypeFichierExterne f;
        f.Genre = GFE_Photos;
        f.CheminRelatif = relatif;
        f.Taille = APhoto.size();
        f.Checksum = EmpreinteEnHexa(EmpreinteMD5(reinterpret_cast<const uint8_t*>(APhoto.constData()), APhoto.size()))
                         .toUpper();
        return Eleve(ANom, APrenom, QString(), B.FBase.Xi<TXiFichierExterne>().Creer(f));
    }
    essai::TBaseAmbEssai B;
    essai::TArticlesMinimaux Articles{[this](const char* ANom) { return B.FBase.TableDeNom(ANom); }};
};

TEST_F(PhotosBase, AStudentsPhotoIsReadFromItsExternalFile) {
    const QByteArray octets = EncoderJPEG(Degrade(20, 25), 80);
    const uint32_t eleve = EleveAvecPhoto(QStringLiteral("DUPONT"), QStringLiteral("Jean"), octets);
    std::unique_ptr<TImageJPEG> photo = TGestionnairePhotos::GetPhotoRessourceNumero(&B.FBase, PHOTO_Eleve, eleve);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Octets(), octets);
    EXPECT_TRUE(TGestionnairePhotos::LaRessourcePossedeUnePhotoValide(&B.FBase, PHOTO_Eleve, eleve));
    // Number 0, a student without photo, a file changed behind the base's back.
    EXPECT_FALSE(TGestionnairePhotos::GetPhotoRessourceNumero(&B.FBase, PHOTO_Eleve, 0));
    const uint32_t sansPhoto = Eleve(QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    EXPECT_FALSE(TGestionnairePhotos::LaRessourcePossedeUnePhotoValide(&B.FBase, PHOTO_Eleve, sansPhoto));
    Ecrire(Chemin(QStringLiteral("PHOTO/77/DUPONT.jpg")), EncoderJPEG(Degrade(20, 25), 30));
    EXPECT_FALSE(TGestionnairePhotos::GetPhotoRessourceNumero(&B.FBase, PHOTO_Eleve, eleve));
    EXPECT_FALSE(TGestionnairePhotos::LaRessourcePossedeUnePhotoValide(&B.FBase, PHOTO_Eleve, eleve));
}

TEST_F(PhotosBase, PhotoFileNamesFollowTheNamingScheme) {
    const uint32_t eleve = Eleve(QStringLiteral("DUPONT"), QString(), QStringLiteral("123456789AB"));
    const uint32_t piege = Eleve(QStringLiteral("../../etc/passwd"), QStringLiteral("Luc"));
    const uint32_t prof = Articles.Professeur(QStringLiteral("MARTIN"));
    TypeProfesseur p;
    B.FBase.Xi<TXiProfesseur>().LireArticle(prof, p);
    p.Prenom = QStringLiteral("Anne");
    B.FBase.Xi<TXiProfesseur>().Modifier(prof, p);
    const struct {
        uint32_t Numero;
        uint8_t Genre;
        uint8_t Code;
        const char* Attendu;
    } cas[] = {
        {eleve, RPH_Eleve, NPH_NumeroNational, "123456789AB.jpg"},
        // An empty first name still gives the name and the separator.
        {eleve, RPH_Eleve, NPH_NomPrenom, "DUPONT-.jpg"},
        {eleve, RPH_Eleve, NPH_PrenomNom, "-DUPONT.jpg"},
        {prof, RPH_Professeur, NPH_NomPrenom, "MARTIN-Anne.jpg"},
        {prof, RPH_Professeur, NPH_PrenomNom, "Anne-MARTIN.jpg"},
        {prof, RPH_Professeur, NPH_NumeroNational, ""},
        // A name cannot take the file out of its folder.
        {piege, RPH_Eleve, NPH_NomPrenom, ".._.._etc_passwd-Luc.jpg"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu);
        QString nom;
        EXPECT_TRUE(NomFichierPhoto(&B.FBase, c.Numero, c.Genre, nom, QStringLiteral("-"), c.Code));
        EXPECT_EQ(nom, QString::fromLatin1(c.Attendu));
    }
    QString nom;
    EXPECT_FALSE(NomFichierPhoto(&B.FBase, 999, RPH_Eleve, nom, QStringLiteral("-"), NPH_NomPrenom));
    EXPECT_EQ(nom, QString());
}

TEST_F(PhotosBase, TheClassPhotosAreWrittenUnderTheirNames) {
    const TDateTime debut = EncodeDate(2025, 9, 1);
    const TDateTime fin = EncodeDate(2026, 6, 30);
    B.FBase.ParametresAnnee().SetPremiereEtDerniereDate(debut, fin);
    const uint32_t classe = Articles.Classe(QStringLiteral("6A"));
    auto affecter = [&](uint32_t AEleve) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.NumeroEleve = AEleve;
        r.DateDebut = debut;
        r.DateFin = fin;
        B.FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    };
    const QByteArray dupont = EncoderJPEG(Degrade(20, 25), 80);
    const QByteArray durand = EncoderJPEG(Degrade(30, 25), 80);
    affecter(EleveAvecPhoto(QStringLiteral("DUPONT"), QStringLiteral("Jean"), dupont));
    affecter(EleveAvecPhoto(QStringLiteral("DURAND"), QStringLiteral("Léa"), durand));
    affecter(Eleve(QStringLiteral("MARTIN"), QStringLiteral("Paul")));
    // A student of no class of the export.
    EleveAvecPhoto(QStringLiteral("AUTRE"), QStringLiteral("Zoé"), dupont);

    const QString dossier = Chemin(QStringLiteral("export/6A"));
    QDir().mkpath(dossier);
    Ecrire(dossier + QStringLiteral("/DUPONT Jean.jpg"), "ancienne");
    int32_t nombre = 1;
    EXPECT_TRUE(ExporterPhotosClasse(&B.FBase, classe, dossier, nombre, QStringLiteral(" "), NPH_NomPrenom));
    EXPECT_EQ(nombre, 3);
    QStringList fichiers = QDir(dossier).entryList(QDir::Files);
    fichiers.sort();
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("DUPONT Jean.jpg"), QStringLiteral("DURAND Léa.jpg")}));
    QFile f(dossier + QStringLiteral("/DUPONT Jean.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dupont);
}

TEST_F(PhotosBase, ExportingIntoAFolderThatCannotBeCreatedWritesNothing) {
    Ecrire(Chemin("fichier"), "occupé");
    int32_t nombre = 0;
    EXPECT_FALSE(ExporterPhotosClasse(&B.FBase, 1, Chemin("fichier/photos"), nombre, QStringLiteral(" "),
                                      NPH_NomPrenom));
    EXPECT_EQ(nombre, 0);
    EXPECT_FALSE(QFileInfo::exists(Chemin("fichier/photos")));
}

} // namespace
