#include "platform/vcl/Graphiques.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vsm::vcl {

// ---------------------------------------------------------------- colours

namespace {

QColor CouleurQt(TColor ACouleur) {
    const uint32_t c = ColorToRGB(ACouleur);
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

} // namespace

// ------------------------------------------------------------------ fonts

HFONT CreateFontIndirect(const TLogFont& ADescription) {
    auto police = std::make_unique<TLogFont>(ADescription);
    police->lfFaceName.truncate(LF_FACESIZE - 1);
    return police;
}

void TFont::SetHandle(HFONT AHandle) {
    if (!AHandle)
        return;
    const TLogFont& d = *AHandle;
    Name = d.lfFaceName;
    Height = d.lfHeight;
    Style = {};
    if (d.lfWeight >= FW_BOLD)
        Style.Inclure(TFontStyle::fsBold);
    if (d.lfItalic)
        Style.Inclure(TFontStyle::fsItalic);
    if (d.lfUnderline)
        Style.Inclure(TFontStyle::fsUnderline);
    if (d.lfStrikeOut)
        Style.Inclure(TFontStyle::fsStrikeOut);
    switch (d.lfPitchAndFamily & 0x3) {
    case FIXED_PITCH:
        Pitch = TFontPitch::fpFixed;
        break;
    case VARIABLE_PITCH:
        Pitch = TFontPitch::fpVariable;
        break;
    default:
        Pitch = TFontPitch::fpDefault;
    }
    Escapement = d.lfEscapement;
}

TLogFont TFont::Description() const {
    TLogFont d;
    d.lfHeight = Height;
    d.lfEscapement = Escapement;
    d.lfOrientation = Escapement;
    d.lfWeight = Style.Contient(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    d.lfItalic = Style.Contient(TFontStyle::fsItalic);
    d.lfUnderline = Style.Contient(TFontStyle::fsUnderline);
    d.lfStrikeOut = Style.Contient(TFontStyle::fsStrikeOut);
    d.lfPitchAndFamily = Pitch == TFontPitch::fpFixed      ? FIXED_PITCH
                         : Pitch == TFontPitch::fpVariable ? VARIABLE_PITCH
                                                           : DEFAULT_PITCH;
    d.lfFaceName = Name.left(LF_FACESIZE - 1);
    return d;
}

namespace {

constexpr int HauteurParDefaut = 11;

QFont PoliceQt(const TFont& APolice) {
    QFont q(APolice.Name);
    q.setBold(APolice.Style.Contient(TFontStyle::fsBold));
    q.setItalic(APolice.Style.Contient(TFontStyle::fsItalic));
    q.setUnderline(APolice.Style.Contient(TFontStyle::fsUnderline));
    q.setStrikeOut(APolice.Style.Contient(TFontStyle::fsStrikeOut));
    q.setFixedPitch(APolice.Pitch == TFontPitch::fpFixed);
    // The platform lays text out without kerning: a line is as wide as its parts.
    q.setKerning(false);
    if (APolice.Height < 0) {
        q.setPixelSize(std::max(1, -APolice.Height));
    } else if (APolice.Height == 0) {
        q.setPixelSize(HauteurParDefaut);
    } else {
        // A cell height: the em size that gives that ascent + descent.
        QFont reference(q);
        reference.setPixelSize(100);
        const int cellule = std::max(1, QFontMetrics(reference).height());
        int taille = std::max(1, APolice.Height * 100 / cellule);
        q.setPixelSize(taille);
        while (taille > 1 && QFontMetrics(q).height() > APolice.Height)
            q.setPixelSize(--taille);
    }
    return q;
}

// One line of laid-out text, and the character to underline in it (-1: none).
struct TLigne {
    QString Texte;
    int Souligne = -1;
};

// Removes the prefix characters: "&&" stands for "&", "&x" underlines x.
TLigne SansPrefixes(const QString& ATexte) {
    TLigne l;
    l.Texte.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] != u'&') {
            l.Texte += ATexte[i];
        } else if (i + 1 < ATexte.size()) {
            ++i;
            if (ATexte[i] != u'&' && l.Souligne < 0)
                l.Souligne = int(l.Texte.size());
            l.Texte += ATexte[i];
        }
    }
    return l;
}

// Cuts a paragraph into lines no wider than ALargeur, at spaces; a word wider
// than that keeps a line of its own. Spaces where a line is cut are dropped.
QList<TLigne> Couper(const TLigne& AParagraphe, const QFontMetrics& AMetriques, int ALargeur) {
    const QString& s = AParagraphe.Texte;
    const qsizetype n = s.size();
    QList<TLigne> lignes;
    qsizetype i = 0;
    for (;;) {
        const qsizetype debut = i;
        qsizetype fin = i;
        while (fin < n && s[fin] == u' ')
            ++fin;
        while (fin < n && s[fin] != u' ')
            ++fin;
        for (;;) {
            qsizetype k = fin;
            while (k < n && s[k] == u' ')
                ++k;
            if (k == n)
                break;
            qsizetype m = k;
            while (m < n && s[m] != u' ')
                ++m;
            if (AMetriques.horizontalAdvance(s.mid(debut, m - debut)) > ALargeur)
                break;
            fin = m;
        }
        TLigne ligne{s.mid(debut, fin - debut)};
        if (AParagraphe.Souligne >= debut && AParagraphe.Souligne < fin)
            ligne.Souligne = int(AParagraphe.Souligne - debut);
        lignes.append(ligne);
        i = fin;
        while (i < n && s[i] == u' ')
            ++i;
        if (i >= n)
            break;
    }
    return lignes;
}

QList<TLigne> Disposer(const QString& ATexte, uint32_t AFormat, const QFontMetrics& AMetriques, int ALargeur) {
    const bool uneLigne = (AFormat & DT_SINGLELINE) != 0;
    QStringList paragraphes;
    if (uneLigne) {
        QString t = ATexte;
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        paragraphes.append(t);
    } else {
        QString t = ATexte;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        paragraphes = t.split(u'\n');
    }
    QList<TLigne> lignes;
    for (const QString& p : paragraphes) {
        const TLigne paragraphe = (AFormat & DT_NOPREFIX) ? TLigne{p} : SansPrefixes(p);
        if ((AFormat & DT_WORDBREAK) && !uneLigne)
            lignes.append(Couper(paragraphe, AMetriques, ALargeur));
        else
            lignes.append(paragraphe);
    }
    return lignes;
}

QRect RectQt(const TRect& ARect) { return QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()); }

} // namespace

// ------------------------------------------------------------------ canvas

struct TCanvas::TImpl {
    std::unique_ptr<QPainter> FPeintrePropre;
    QPainter* FPeintre = nullptr;
    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    TPoint FPenPos;
    int FModeFond = OPAQUE;
    std::optional<TBrushStyle> FStyleApplique;
    TEnregistreurDessin FEnregistreur;

    // What the platform does when the brush is selected again.
    void AppliquerBrosse() {
        if (FStyleApplique == FBrush.Style)
            return;
        FStyleApplique = FBrush.Style;
        FModeFond = FBrush.Style == TBrushStyle::bsSolid ? OPAQUE : TRANSPARENT;
    }

    void Enregistrer(const TOperationDessin& AOperation) {
        if (FEnregistreur)
            FEnregistreur(AOperation);
    }

    TOperationDessin OperationTexte(TypeOperationDessin AType, const QString& ATexte, uint32_t AOptions) const {
        TOperationDessin o;
        o.Type = AType;
        o.Texte = ATexte;
        o.Options = AOptions;
        o.Couleur = ColorToRGB(FFont.Color);
        o.ModeFond = FModeFond;
        o.Police = FFont;
        return o;
    }

    // One line of text with the top left corner of its cell at (AX, AY), turned
    // by the font's escapement around that point.
    void Ligne(int AX, int AY, const TLigne& ALigne, const QFont& APolice, const QFontMetrics& AMetriques) {
        QPainter& p = *FPeintre;
        p.save();
        p.translate(AX, AY);
        if (FFont.Escapement != 0)
            p.rotate(-FFont.Escapement / 10.0);
        const QColor encre = CouleurQt(FFont.Color);
        if (FModeFond == OPAQUE)
            p.fillRect(QRect(0, 0, AMetriques.horizontalAdvance(ALigne.Texte), AMetriques.height()),
                       CouleurQt(FBrush.Color));
        p.setFont(APolice);
        p.setPen(encre);
        p.drawText(QPoint(0, AMetriques.ascent()), ALigne.Texte);
        if (ALigne.Souligne >= 0 && ALigne.Souligne < ALigne.Texte.size()) {
            const int x = AMetriques.horizontalAdvance(ALigne.Texte.left(ALigne.Souligne));
            const int l = AMetriques.horizontalAdvance(ALigne.Texte.mid(ALigne.Souligne, 1));
            p.fillRect(
                QRect(x, AMetriques.ascent() + AMetriques.underlinePos(), l, std::max(1, AMetriques.lineWidth())),
                encre);
        }
        p.restore();
    }
};

TCanvas::TCanvas(QPaintDevice& ADevice) : F(std::make_unique<TImpl>()) {
    F->FPeintrePropre = std::make_unique<QPainter>(&ADevice);
    F->FPeintre = F->FPeintrePropre.get();
}

TCanvas::TCanvas(QPainter& APainter) : F(std::make_unique<TImpl>()) { F->FPeintre = &APainter; }

TCanvas::~TCanvas() = default;

TFont& TCanvas::Font() { return F->FFont; }
TBrush& TCanvas::Brush() { return F->FBrush; }
TPen& TCanvas::Pen() { return F->FPen; }
void TCanvas::SetFont(const TFont& AFont) { F->FFont = AFont; }

int TCanvas::GetBkMode() {
    F->AppliquerBrosse();
    return F->FModeFond;
}

int TCanvas::SetBkMode(int AMode) {
    F->AppliquerBrosse();
    const int ancien = F->FModeFond;
    if (AMode == TRANSPARENT || AMode == OPAQUE)
        F->FModeFond = AMode;
    return ancien;
}

void TCanvas::FillRect(const TRect& ARect) {
    F->AppliquerBrosse();
    if (F->FBrush.Style == TBrushStyle::bsClear)
        return;
    TOperationDessin o;
    o.Type = TypeOperationDessin::odRemplissage;
    o.Rectangle = ARect;
    o.Couleur = ColorToRGB(F->FBrush.Color);
    o.ModeFond = F->FModeFond;
    F->Enregistrer(o);
    if (ARect.Width() > 0 && ARect.Height() > 0)
        F->FPeintre->fillRect(RectQt(ARect), CouleurQt(F->FBrush.Color));
}

TPoint TCanvas::PenPos() const { return F->FPenPos; }

void TCanvas::MoveTo(int AX, int AY) { F->FPenPos = {AX, AY}; }

void TCanvas::LineTo(int AX, int AY) {
    const TPoint debut = F->FPenPos;
    const TPoint fin{AX, AY};
    F->FPenPos = fin;
    TOperationDessin o;
    o.Type = TypeOperationDessin::odLigne;
    o.Debut = debut;
    o.Fin = fin;
    o.Couleur = ColorToRGB(F->FPen.Color);
    o.ModeFond = F->FModeFond;
    o.Epaisseur = F->FPen.Width;
    F->Enregistrer(o);
    const QColor couleur = CouleurQt(F->FPen.Color);
    QPainter& p = *F->FPeintre;
    const int largeur = std::max(1, F->FPen.Width);
    const int avant = (largeur - 1) / 2;
    const bool pointille = F->FPen.Style == TPenStyle::psDot;
    p.save();
    if (F->FPen.Mode == TPenMode::pmXor)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    struct Restauration {
        QPainter& p;
        ~Restauration() { p.restore(); }
    } restauration{p};
    // Horizontal and vertical lines as spans, others point by point, the last
    // point always left out.
    if (debut.Y == fin.Y && debut.X != fin.X) {
        const int x = debut.X < fin.X ? debut.X : fin.X + 1;
        const int n = std::abs(fin.X - debut.X);
        if (!pointille)
            p.fillRect(QRect(x, debut.Y - avant, n, largeur), couleur);
        else
            for (int i = 0; i < n; i += 2)
                p.fillRect(QRect(x + i, debut.Y - avant, 1, largeur), couleur);
        return;
    }
    if (debut.X == fin.X && debut.Y != fin.Y) {
        const int y = debut.Y < fin.Y ? debut.Y : fin.Y + 1;
        const int n = std::abs(fin.Y - debut.Y);
        if (!pointille)
            p.fillRect(QRect(debut.X - avant, y, largeur, n), couleur);
        else
            for (int i = 0; i < n; i += 2)
                p.fillRect(QRect(debut.X - avant, y + i, largeur, 1), couleur);
        return;
    }
    QPolygon points;
    const int dx = std::abs(fin.X - debut.X), dy = -std::abs(fin.Y - debut.Y);
    const int sx = debut.X < fin.X ? 1 : -1, sy = debut.Y < fin.Y ? 1 : -1;
    int erreur = dx + dy;
    for (int x = debut.X, y = debut.Y; x != fin.X || y != fin.Y;) {
        points.append(QPoint(x, y));
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y += sy;
        }
    }
    if (points.isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(couleur, 1));
    p.drawPoints(points);
}

bool TCanvas::RectVisible(const TRect& ARect) const {
    const QPainter& p = *F->FPeintre;
    if (!p.hasClipping())
        return true;
    return p.clipRegion().intersects(RectQt(ARect));
}

void TCanvas::TextOut(int AX, int AY, const QString& AText) {
    ExtTextOut(AX, AY, 0, nullptr, AText);
    MoveTo(AX + TextWidth(AText), AY);
}

void TCanvas::TextRect(const TRect& ARect, int AX, int AY, const QString& AText) {
    F->AppliquerBrosse();
    const uint32_t options = ETO_CLIPPED | (F->FBrush.Style == TBrushStyle::bsClear ? 0 : ETO_OPAQUE);
    ExtTextOut(AX, AY, options, &ARect, AText);
}

void TCanvas::ExtTextOut(int AX, int AY, uint32_t AOptions, const TRect* ARect, const QString& AText) {
    F->AppliquerBrosse();
    TOperationDessin o = F->OperationTexte(TypeOperationDessin::odTexte, AText, AOptions);
    o.Debut = {AX, AY};
    if (ARect)
        o.Rectangle = *ARect;
    F->Enregistrer(o);

    QPainter& p = *F->FPeintre;
    if (ARect && (AOptions & ETO_OPAQUE) && ARect->Width() > 0 && ARect->Height() > 0)
        p.fillRect(RectQt(*ARect), CouleurQt(F->FBrush.Color));
    if (AText.isEmpty())
        return;
    const QFont police = PoliceQt(F->FFont);
    const QFontMetrics metriques(police, p.device());
    p.save();
    if (ARect && (AOptions & ETO_CLIPPED))
        p.setClipRect(RectQt(*ARect), Qt::IntersectClip);
    F->Ligne(AX, AY, TLigne{AText}, police, metriques);
    p.restore();
}

int TCanvas::DrawText(TRect& ARect, const QString& AText, uint32_t AFormat) {
    F->AppliquerBrosse();
    QPainter& p = *F->FPeintre;
    const QFont police = PoliceQt(F->FFont);
    const QFontMetrics metriques(police, p.device());
    const QList<TLigne> lignes = Disposer(AText, AFormat, metriques, ARect.Width());
    const int hauteurLigne = metriques.height();
    const int hauteur = int(lignes.size()) * hauteurLigne;

    if (AFormat & DT_CALCRECT) {
        int largeur = 0;
        for (const TLigne& l : lignes)
            largeur = std::max(largeur, metriques.horizontalAdvance(l.Texte));
        ARect.Right = ARect.Left + largeur;
        ARect.Bottom = ARect.Top + hauteur;
        return hauteur;
    }

    TOperationDessin o = F->OperationTexte(TypeOperationDessin::odTexteFormate, AText, AFormat);
    o.Rectangle = ARect;
    F->Enregistrer(o);

    int y = ARect.Top;
    if (AFormat & DT_SINGLELINE) {
        if (AFormat & DT_VCENTER)
            y = ARect.Top + (ARect.Height() - hauteurLigne) / 2;
        else if (AFormat & DT_BOTTOM)
            y = ARect.Bottom - hauteurLigne;
    }
    const int decalage = y - ARect.Top;
    p.save();
    if (!(AFormat & DT_NOCLIP))
        p.setClipRect(RectQt(ARect), Qt::IntersectClip);
    for (const TLigne& l : lignes) {
        const int largeur = metriques.horizontalAdvance(l.Texte);
        int x = ARect.Left;
        if (AFormat & DT_CENTER)
            x = ARect.Left + (ARect.Width() - largeur) / 2;
        else if (AFormat & DT_RIGHT)
            x = ARect.Right - largeur;
        if (!l.Texte.isEmpty())
            F->Ligne(x, y, l, police, metriques);
        y += hauteurLigne;
    }
    p.restore();
    return decalage + hauteur;
}

int TCanvas::TextWidth(const QString& AText) {
    return QFontMetrics(PoliceQt(F->FFont), F->FPeintre->device()).horizontalAdvance(AText);
}

int TCanvas::TextHeight(const QString&) { return QFontMetrics(PoliceQt(F->FFont), F->FPeintre->device()).height(); }

void TCanvas::PoserEnregistreur(TEnregistreurDessin ARecorder) { F->FEnregistreur = std::move(ARecorder); }

} // namespace vsm::vcl
