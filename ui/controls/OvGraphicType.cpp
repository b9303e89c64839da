#include "ui/controls/OvGraphicType.h"

#include <QtCore/QtDebug>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <typeinfo>

namespace vsm {

// ----------------------------------------------------- piecewise-linear

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
    auto place = FListePoints.begin();
    for (; place != FListePoints.end(); ++place) {
        if (place->X() == AX)
            return;
        if (place->X() > AX)
            break;
    }
    FListePoints.insert(place, TPoint2D(AX, AY));
    FListeEquations.clear();
}

void TDroitesParMorceaux::ConstruireEquations() {
    FListeEquations.clear();
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
        FListeEquations.emplace_back(FListePoints[i], false, FListePoints[i + 1]);
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
    if (FListeEquations.empty()) {
        if (FListePoints.size() < 2)
            return false;
        ConstruireEquations();
    }
    size_t segment = FListeEquations.size() - 1;
    for (size_t i = 0; i < FListeEquations.size(); ++i) {
        if (FListePoints[i + 1].X() > AX) {
            segment = i;
            break;
        }
    }
    double y = 0;
    if (!FListeEquations[segment].CalcYFromX(y, AX))
        return false;
    AY = y;
    return true;
}

// ------------------------------------------------------------ recolouring

TBitmapChangeColor::TBitmapChangeColor()
    : FColorTransparent(TUtilitairesCouleur::GetRGB(0xFF00FF)), FAssociationCouleurs(0, false) {}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
    FAssociationCouleurs.SetValeur(uint32_t(AColorSrc), uint32_t(AColorDest));
}

void TBitmapChangeColor::ConstruireCourbes() {
    uint32_t source = 0, destination = 0;
    for (bool encore = FAssociationCouleurs.PremierCouple(source, destination); encore;
         encore = FAssociationCouleurs.CoupleSuivant(source, destination)) {
        double hs, ss, vs, hd, sd, vd;
        TUtilitairesCouleur::RGBtoHSV(TColor(source), hs, ss, vs);
        TUtilitairesCouleur::RGBtoHSV(TColor(destination), hd, sd, vd);
        FCourbeValeur.AjoutePoint(vs, vd);
        FCourbeSaturation.AjoutePoint(ss, sd);
        if (FTeinte == 0)
            FTeinte = hd;
    }
    for (TDroitesParMorceaux* courbe : {&FCourbeValeur, &FCourbeSaturation}) {
        courbe->AjoutePoint(0, 0);
        courbe->AjoutePoint(100, 100);
    }
}

TypeCouleurRGB TBitmapChangeColor::CalculerCouleur(const TypeCouleurRGB& APixel) {
    if (FTransparent && TUtilitairesCouleur::CouleursIdentique(APixel, FColorTransparent))
        return APixel;
    if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(APixel))
        return APixel;
    const auto c = uint32_t(TUtilitairesCouleur::SetRGB(APixel));
    const bool connue = FAssociationCouleurs.ContientCle(c);
    if ((FChangeSeulementCouleursDuJeuDeCouleur && !connue) || c == 0xFFFFFF || c == 0)
        return APixel;
    TColor nouvelle;
    if (connue) {
        nouvelle = TColor(FAssociationCouleurs.GetValeur(c));
    } else {
        double h, s, v, s2, v2;
        TUtilitairesCouleur::RGBtoHSV(TColor(c), h, s, v);
        if (!FCourbeValeur.CalculeYFromX(v, v2) || !FCourbeSaturation.CalculeYFromX(s, s2))
            return APixel;
        nouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, s2, v2);
        FAssociationCouleurs.SetValeur(c, uint32_t(nouvelle));
    }
    TypeCouleurRGB r = TUtilitairesCouleur::GetRGB(nouvelle);
    r.Reserved = 0;
    return r;
}

bool TBitmapChangeColor::ChangeImage(vcl::TBitmap& ABitmap) {
    if (ABitmap.Width() == 0 || ABitmap.Height() == 0)
        return false;
    try {
        ABitmap.SetPixelFormat(vcl::TPixelFormat::pf32bit);
        if (FCourbeValeur.NombrePoints() == 0)
            ConstruireCourbes();
        for (int y = ABitmap.Height() - 1; y >= 0; --y) {
            uint32_t* ligne = ABitmap.ScanLine(y);
            for (int x = 0; x < ABitmap.Width(); ++x) {
                // The layer keeps its pixels opaque: the fourth byte stays.
                const uint32_t quatrieme = ligne[x] & 0xFF000000u;
                ligne[x] = CalculerCouleur(TypeCouleurRGB::DePixel(ligne[x])).EnPixel() | quatrieme;
            }
        }
        return true;
    } catch (const std::exception& e) {
        qWarning("Recoloriage d'une image : %s", e.what());
        return false;
    }
}

// -------------------------------------------------------------- PNG image

void TOvPngImage::Draw(QPainter& APeintre, int AX, int AY) const {
    if (Empty())
        return;
    if (TransparentColor() == -1) {
        vcl::TPngImage::Draw(APeintre, AX, AY);
        return;
    }
    const uint32_t t = ColorToRGB(TransparentColor());
    const QRgb transparente = qRgb(int(t & 0xFF), int(t >> 8 & 0xFF), int(t >> 16 & 0xFF)) & 0xFFFFFF;
    QImage image = Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == transparente)
                ligne[x] = 0;
    }
    APeintre.drawImage(AX, AY, image);
}

void TOvPngImage::InitTransparentBitmap(vcl::TBitmap& ABitmap, TColor ATransparentColor) const {
    ABitmap.SetSize(Width(), Height());
    vcl::TCanvas& c = ABitmap.Canvas();
    const vcl::TBrush ancienne = c.Brush();
    c.Brush().Color = ATransparentColor;
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.FillRect({0, 0, Width(), Height()});
    if (QPainter* p = vcl::PeintreDe(c))
        Draw(*p, 0, 0);
    ABitmap.SetTransparent(true);
    ABitmap.SetTransparentColor(ATransparentColor);
    c.Brush() = ancienne;
}

// ------------------------------------------------------------- resources

std::unique_ptr<vcl::TGraphic> ChargerGraphiqueRessource(TClasseGraphique AClasse, const QString& ANom) {
    std::unique_ptr<vcl::TGraphic> g = AClasse();
    try {
        if (dynamic_cast<vcl::TBitmap*>(g.get()) || dynamic_cast<vcl::TIcon*>(g.get()))
            g->LoadFromResourceName(ANom);
        else if (const vcl::TGraphic& objet = *g; typeid(objet) == typeid(TOvPngImage))
            g->LoadFromResourceName(ANom);
        else if (auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(g.get()))
            ChargerJPEGRessource(ANom, *jpeg);
    } catch (const std::exception& e) {
        // The picture is missing or damaged: the program goes on with an
        // empty placeholder.
        qWarning("Image %s : %s", qUtf8Printable(ANom), e.what());
        if (dynamic_cast<vcl::TPngImage*>(g.get())) {
            vcl::TBitmap vide;
            vide.SetSize(2, 2);
            g->Assign(vide);
        } else {
            g->SetSize(2, 2);
        }
    }
    return g;
}

void ChargerJPEGRessource(const QString& ANom, vcl::TJPEGImage& AImage) {
    AImage.LoadFromBytes(vcl::LireRessource(ANom, vcl::TypeRessource::trJpeg));
}

namespace {

// The height of a font of that size in points, on a 96 dpi screen.
int HauteurPolice(uint32_t ATaille) { return -int((ATaille * 96 + 36) / 72); }

} // namespace

void EcrireTexteSurGraphique(vcl::TGraphic& AGraphique, const QString& ATexte, const QString& AFontName,
                             vcl::TFontStyles AFontStyle, TColor AFontColor, uint32_t AFontSize) {
    auto* bitmap = dynamic_cast<vcl::TBitmap*>(&AGraphique);
    std::unique_ptr<vcl::TBitmap> travail;
    if (!bitmap) {
        travail = std::make_unique<vcl::TBitmap>();
        travail->SetSize(AGraphique.Width(), AGraphique.Height());
        vcl::TCanvas& c = travail->Canvas();
        c.Brush().Color = 0xFF00FF;
        c.FillRect({0, 0, travail->Width(), travail->Height()});
        if (QPainter* p = vcl::PeintreDe(c))
            AGraphique.Draw(*p, 0, 0);
        bitmap = travail.get();
    }
    if (bitmap->Empty())
        return;
    vcl::TCanvas& c = bitmap->Canvas();
    c.Font().Name = AFontName;
    c.Font().Height = HauteurPolice(AFontSize);
    c.Font().Color = AFontColor;
    c.Font().Style = AFontStyle;
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    const int W = bitmap->Width(), H = bitmap->Height();
    c.TextOut(W / 2 - c.TextWidth(ATexte) / 2, H / 2 - c.TextHeight(ATexte) / 2, ATexte);
    if (travail) {
        AGraphique.Assign(*travail);
        if (auto* png = dynamic_cast<vcl::TPngImage*>(&AGraphique))
            png->SetTransparentColor(0xFF00FF);
    }
}

void DessinerGraphiqueCentre(const vcl::TGraphic& AGraphique, vcl::TCanvas& ACanvas, const vcl::TRect& ARect) {
    const int dx = AGraphique.Width() < ARect.Width() ? (ARect.Width() - AGraphique.Width()) / 2 : 0;
    const int dy = AGraphique.Height() < ARect.Height() ? (ARect.Height() - AGraphique.Height()) / 2 : 0;
    if (QPainter* p = vcl::PeintreDe(ACanvas))
        AGraphique.Draw(*p, ARect.Left + dx, ARect.Top + dy);
}

// -------------------------------------------------------- processing steps

TTraitementImageEcriture::TTraitementImageEcriture(TClasseGraphique AClassGraphic, const QString& ANomRessource,
                                                   const QString& ATexte, const QString& AFontName, uint32_t AFontSize,
                                                   TColor AFontColor, vcl::TFontStyles AFontStyle)
    : FClassGraphic(AClassGraphic), FTexte(ATexte), FNomRessource(ANomRessource), FFontName(AFontName),
      FFontSize(AFontSize), FFontColor(AFontColor), FFontStyle(AFontStyle) {}

std::unique_ptr<vcl::TGraphic> TTraitementImageEcriture::Traitement() {
    std::unique_ptr<vcl::TGraphic> g = ChargerGraphiqueRessource(FClassGraphic, FNomRessource);
    if (g)
        EcrireTexteSurGraphique(*g, FTexte, FFontName, FFontStyle, FFontColor, FFontSize);
    return g;
}

} // namespace vsm
