#include "platform/vcl/Images.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

namespace vsm::vcl {

// ------------------------------------------------------------- resources

namespace {

constexpr qint64 cTailleMaxRessource = 64 * 1024 * 1024;

QStringList& DossiersProgramme() {
    static QStringList dossiers;
    return dossiers;
}

bool NomRessourceValide(const QString& ANom) {
    if (ANom.isEmpty() || ANom.startsWith(u'.') || ANom.size() > 200)
        return false;
    for (QChar c : ANom) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                        u == u'-' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

QStringList Extensions(TypeRessource AType) {
    switch (AType) {
    case TypeRessource::trBitmap:
        return {QStringLiteral(".bmp"), QStringLiteral(".png")};
    case TypeRessource::trIcone:
        return {QStringLiteral(".ico"), QStringLiteral(".png")};
    case TypeRessource::trPng:
        return {QStringLiteral(".png")};
    case TypeRessource::trJpeg:
        return {QStringLiteral(".jpg"), QStringLiteral(".jpeg")};
    case TypeRessource::trDonnees:
        return {QString(), QStringLiteral(".bin")};
    }
    return {};
}

} // namespace

QStringList PoserDossiersRessources(const QStringList& ADossiers) {
    QStringList ancien = DossiersProgramme();
    DossiersProgramme() = ADossiers;
    return ancien;
}

std::optional<QByteArray> ChercherRessource(const QString& ANom, TypeRessource AType) {
    if (!NomRessourceValide(ANom))
        return std::nullopt;
    QStringList dossiers{QStringLiteral(":/ressources")};
    dossiers += DossiersProgramme();
    QStringList noms{ANom};
    if (ANom.toUpper() != ANom)
        noms.append(ANom.toUpper());
    for (const QString& dossier : dossiers) {
        for (const QString& nom : noms) {
            for (const QString& ext : Extensions(AType)) {
                QFile f(dossier + u'/' + nom + ext);
                if (!f.exists() || !f.open(QIODevice::ReadOnly))
                    continue;
                if (f.size() > cTailleMaxRessource)
                    continue;
                return f.readAll();
            }
        }
    }
    return std::nullopt;
}

QByteArray LireRessource(const QString& ANom, TypeRessource AType) {
    std::optional<QByteArray> octets = ChercherRessource(ANom, AType);
    if (!octets)
        throw EResNotFound(QStringLiteral("Ressource %1 introuvable").arg(ANom));
    return *octets;
}

// ---------------------------------------------------------------- graphics

TGraphic::TGraphic() : FImage(std::make_unique<QImage>()) {}
TGraphic::~TGraphic() = default;

int TGraphic::Width() const { return FImage->width(); }
int TGraphic::Height() const { return FImage->height(); }

void TGraphic::SetSize(int AWidth, int AHeight) {
    if (AWidth == Width() && AHeight == Height())
        return;
    AvantModification();
    if (AWidth <= 0 || AHeight <= 0) {
        *FImage = QImage();
    } else {
        QImage image(AWidth, AHeight, FImage->isNull() ? QImage::Format_ARGB32 : FImage->format());
        image.fill(Qt::white);
        if (!FImage->isNull()) {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, *FImage);
        }
        *FImage = image;
    }
    ApresModification();
}

void TGraphic::LoadFromBytes(const QByteArray& AOctets) {
    QBuffer tampon;
    tampon.setData(AOctets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setAllocationLimit(cLimiteAllocationImageMo);
    QImage image;
    if (!lecteur.read(&image) || image.isNull())
        throw EResNotFound(QStringLiteral("Image illisible : %1").arg(lecteur.errorString()));
    SetImage(image);
}

void TGraphic::LoadFromResourceName(const QString& ANom) { LoadFromBytes(LireRessource(ANom, Ressource())); }

void TGraphic::Assign(const TGraphic& ASource) {
    if (&ASource == this)
        return;
    SetImage(*ASource.FImage);
    FTransparent = ASource.FTransparent;
}

void TGraphic::Draw(QPainter& APeintre, int AX, int AY) const {
    if (!Empty())
        APeintre.drawImage(AX, AY, *FImage);
}

void TGraphic::SetImage(const QImage& AImage) {
    AvantModification();
    *FImage = AImage;
    ApresModification();
}

// ----------------------------------------------------------------- bitmap

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
    FEnregistrement.reset();
    FCanvas.reset();
    FPeintre.reset();
}

void TBitmap::AvantModification() {
    if (FPeintre && FPeintre->isActive())
        FPeintre->end();
}

void TBitmap::ApresModification() {
    // A bitmap's pixels are opaque: it has no alpha of its own.
    if (!FImage->isNull() && FImage->format() != QImage::Format_RGB32)
        *FImage = FImage->convertToFormat(QImage::Format_RGB32);
    if (FPeintre && !FImage->isNull())
        FPeintre->begin(FImage.get());
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    if (AWidth == Width() && AHeight == Height())
        return;
    AvantModification();
    if (AWidth <= 0 || AHeight <= 0) {
        *FImage = QImage();
    } else {
        QImage image(AWidth, AHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (!FImage->isNull()) {
            QPainter p(&image);
            p.drawImage(0, 0, *FImage);
        }
        *FImage = image;
    }
    ApresModification();
}

void TBitmap::Assign(const TGraphic& ASource) {
    if (&ASource == this)
        return;
    if (const auto* b = dynamic_cast<const TBitmap*>(&ASource)) {
        SetImage(b->Image());
        FPixelFormat = b->FPixelFormat;
        FTransparentColor = b->FTransparentColor;
        FTransparent = b->FTransparent;
        return;
    }
    // Another kind of picture is drawn over white.
    AvantModification();
    if (ASource.Empty()) {
        *FImage = QImage();
    } else {
        QImage image(ASource.Width(), ASource.Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        ASource.Draw(p, 0, 0);
        p.end();
        *FImage = image;
    }
    FTransparent = ASource.Transparent();
    ApresModification();
}

void TBitmap::SetImage(const QImage& AImage) { TGraphic::SetImage(AImage); }

void TBitmap::SetPixelFormat(TPixelFormat AFormat) { FPixelFormat = AFormat; }

TColor TBitmap::TransparentColor() const {
    if (FTransparentColor != -1)
        return FTransparentColor;
    if (Empty())
        return clBlack;
    const QRgb p = FImage->pixel(0, Height() - 1);
    return TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
}

void TBitmap::Draw(QPainter& APeintre, int AX, int AY) const {
    if (Empty())
        return;
    if (!FTransparent) {
        APeintre.drawImage(AX, AY, *FImage);
        return;
    }
    const uint32_t c = ColorToRGB(TransparentColor());
    const QRgb transparente = qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
    QImage masquee = FImage->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masquee.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(masquee.scanLine(y));
        for (int x = 0; x < masquee.width(); ++x)
            if ((ligne[x] & 0xFFFFFFu) == (transparente & 0xFFFFFFu))
                ligne[x] = 0;
    }
    APeintre.drawImage(AX, AY, masquee);
}

TCanvas& TBitmap::Canvas() {
    if (!FCanvas) {
        FPeintre = std::make_unique<QPainter>();
        if (!FImage->isNull())
            FPeintre->begin(FImage.get());
        FCanvas = std::make_unique<TCanvas>(*FPeintre);
        FEnregistrement = std::make_unique<TEnregistrementPeintre>(*FCanvas, *FPeintre);
    }
    return *FCanvas;
}

uint32_t* TBitmap::ScanLine(int AY) {
    if (AY < 0 || AY >= Height())
        throw ERangeError(QStringLiteral("Index de ligne hors limites (%1)").arg(AY));
    // The pixels change under the canvas's painter: let it flush first.
    if (FPeintre && FPeintre->isActive()) {
        FPeintre->end();
        FPeintre->begin(FImage.get());
    }
    return reinterpret_cast<uint32_t*>(FImage->scanLine(AY));
}

// ------------------------------------------------- painters of canvases

namespace {

QHash<const TCanvas*, QPainter*>& Peintres() {
    static QHash<const TCanvas*, QPainter*> peintres;
    return peintres;
}

} // namespace

TEnregistrementPeintre::TEnregistrementPeintre(TCanvas& ACanvas, QPainter& APeintre) : FCanvas(&ACanvas) {
    Peintres().insert(FCanvas, &APeintre);
}

TEnregistrementPeintre::~TEnregistrementPeintre() { Peintres().remove(FCanvas); }

QPainter* PeintreDe(const TCanvas& ACanvas) {
    if (QPainter* p = Peintres().value(&ACanvas, nullptr))
        return p;
    return nullptr;
}

} // namespace vsm::vcl
