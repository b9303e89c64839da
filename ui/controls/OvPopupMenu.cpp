#include "ui/controls/OvPopupMenu.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

namespace vsm {

using vcl::TCanvas;
using vcl::TMenuItem;
using vcl::TRect;

namespace {

constexpr TColor cGrisInactif = TColor(0x808080);

// The height of a font of that size in points, on a 96 dpi screen.
int HauteurPolice(int ATaille) { return -int((ATaille * 96 + 36) / 72); }

// The shared check mark, 13 x 13, white standing for transparent. There is
// no system check-mark bitmap to read here: the ellipse stands in for it.
const vcl::TBitmap& Coche() {
    static const std::unique_ptr<vcl::TBitmap> coche = [] {
        QImage image(13, 13, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(2, 2, 9, 9));
        }
        auto b = std::make_unique<vcl::TBitmap>();
        b->SetImage(image);
        b->SetTransparentColor(clWhite);
        b->SetTransparent(true);
        return b;
    }();
    return *coche;
}

void DessinerBitmap(TCanvas& ACanvas, const vcl::TGraphic& AImage, int AX, int AY, bool AEnabled) {
    QPainter* p = vcl::PeintreDe(ACanvas);
    if (!p)
        return;
    p->save();
    if (!AEnabled)
        p->setOpacity(0.4);
    AImage.Draw(*p, AX, AY);
    p->restore();
}

QString SansEperluettes(const QString& ATexte) {
    QString r;
    for (int i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == QLatin1Char('&')) {
            // "&&" stands for one ampersand.
            if (i + 1 < ATexte.size() && ATexte[i + 1] == QLatin1Char('&'))
                r += ATexte[++i];
            continue;
        }
        r += ATexte[i];
    }
    return r;
}

} // namespace

// ------------------------------------------------------------- utilities

void TMenuUtilitaires::Menu_SetItemEvent(TMenuItem* AMenuItem, const vcl::TMenuDrawItemEvent& ADrawItemEvent,
                                         const vcl::TMenuMeasureItemEvent& AMeasureItemEvent) {
    if (!AMenuItem)
        return;
    AMenuItem->OnDrawItem = ADrawItemEvent;
    AMenuItem->OnMeasureItem = AMeasureItemEvent;
    for (int i = 0; i < AMenuItem->Count(); ++i)
        Menu_SetItemEvent(AMenuItem->Items(i), ADrawItemEvent, AMeasureItemEvent);
}

void TMenuUtilitaires::Menu_DrawBackGround(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = AColor;
    ACanvas.FillRect(ARect);
}

void TMenuUtilitaires::Menu_DrawBorder(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
    if (ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = AColor;
    ACanvas.FillRect({ARect.Left, ARect.Top, ARect.Right, ARect.Top + 1});
    ACanvas.FillRect({ARect.Left, ARect.Bottom - 1, ARect.Right, ARect.Bottom});
    ACanvas.FillRect({ARect.Left, ARect.Top, ARect.Left + 1, ARect.Bottom});
    ACanvas.FillRect({ARect.Right - 1, ARect.Top, ARect.Right, ARect.Bottom});
}

void TMenuUtilitaires::Menu_DrawLineItem(TCanvas& ACanvas, const TRect& ARect, TColor ALineColor, int ABarWidth,
                                         bool AL2R) {
    const int y = (ARect.Top + ARect.Bottom) / 2;
    ACanvas.Pen().Color = ALineColor;
    if (AL2R) {
        ACanvas.MoveTo(ARect.Left + ABarWidth + 4, y);
        ACanvas.LineTo(ARect.Right - 2, y);
    } else {
        ACanvas.MoveTo(ARect.Left + 2, y);
        ACanvas.LineTo(ARect.Right - ABarWidth - 4, y);
    }
}

void TMenuUtilitaires::Menu_GetSystemFont(vcl::TFont& AFont) {
    // The desktop's menu font is the layer's default font.
    const vcl::TFont systeme;
    AFont.Name = systeme.Name;
    AFont.Height = systeme.Height;
    AFont.Style = systeme.Style;
    AFont.Color = clWindowText;
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const TMenuItem* AMenuItem) {
    if (!AMenuItem)
        return 0;
    for (int i = AMenuItem->Count() - 1; i >= 0; --i)
        if (AMenuItem->Items(i)->Visible)
            return i;
    return 0;
}

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const TMenuItem* AMenuItem) {
    if (!AMenuItem)
        return 0;
    for (int i = 0; i < AMenuItem->Count(); ++i)
        if (AMenuItem->Items(i)->Visible)
            return i;
    return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const TMenuItem* AMenuItem) {
    if (!AMenuItem || !AMenuItem->Visible)
        return false;
    const TMenuItem* parent = AMenuItem->Parent();
    if (!parent)
        return true;
    for (int i = AMenuItem->MenuIndex() + 1; i < parent->Count(); ++i) {
        const TMenuItem* suivant = parent->Items(i);
        if (!suivant->Visible)
            continue;
        return suivant->Break != vcl::TMenuBreak::mbNone;
    }
    return true;
}

// ------------------------------------------------------------ popup menu

TOvPopupMenu::TOvPopupMenu(vcl::TCustomControl* AOwner) : vcl::TMenuPopup(AOwner) {
    FFontMenuTitre.Name = QStringLiteral("Arial");
    FFontMenuTitre.Height = HauteurPolice(8);
    FFontMenuTitre.Style = {vcl::TFontStyle::fsBold};
    FFontMenuTitre.Color = clBlack;
}

TOvPopupMenu::~TOvPopupMenu() = default;

bool TOvPopupMenu::EstSeparateur(const TMenuItem* AItem) { return AItem->Caption == QLatin1String("-"); }

bool TOvPopupMenu::EstTitre(const TMenuItem* AItem) {
    return !AItem->OnClick && !EstSeparateur(AItem) && AItem->Count() == 0;
}

vcl::TMenuDrawItemEvent TOvPopupMenu::EvenementDessin() {
    return [this](TMenuItem* AItem, TCanvas& ACanvas, TRect ARect, bool ASelected) {
        DessinerElement(AItem, ACanvas, ARect, ASelected);
    };
}

vcl::TMenuMeasureItemEvent TOvPopupMenu::EvenementMesure() {
    return [this](TMenuItem* AItem, TCanvas& ACanvas, int& AWidth, int& AHeight) {
        MesurerElement(AItem, ACanvas, AWidth, AHeight);
    };
}

void TOvPopupMenu::AttacherEvenements() {
    for (int i = 0; i < Items().Count(); ++i)
        TMenuUtilitaires::Menu_SetItemEvent(Items().Items(i), EvenementDessin(), EvenementMesure());
}

void TOvPopupMenu::ItemInsere(TMenuItem* AItem) {
    TMenuUtilitaires::Menu_SetItemEvent(AItem, EvenementDessin(), EvenementMesure());
}

void TOvPopupMenu::MenuChanged() {
    if (FPopupEnCours)
        AppliquerFond();
}

void TOvPopupMenu::AppliquerFond() { CouleurFond = Degrade ? EndGradientColor : Color; }

bool TOvPopupMenu::LectureAGauche() const {
    // The right-to-left side needs a locale that reads right to left too:
    // the program's locale reads left to right.
    constexpr bool cLocaleDroiteAGauche = false;
    return !(BiDiModeDroiteAGauche && cLocaleDroiteAGauche);
}

void TOvPopupMenu::SignalerFermeture() {
    if (OnPopupClosed)
        OnPopupClosed(this);
}

void TOvPopupMenu::Popup(int AX, int AY) {
    if (OnInitBeforePopup)
        OnInitBeforePopup(this);
    AppliquerFond();
    FPlacementEnAttente = true;
    // The platform's menu animation is never on here: nothing to switch off.
    struct TFin {
        TOvPopupMenu* m;
        ~TFin() {
            m->FPopupEnCours = false;
            m->SignalerFermeture();
        }
    } fin{this};
    FPopupEnCours = true;
    vcl::TMenuPopup::Popup(AX, AY);
}

int TOvPopupMenu::AbscisseSurMoniteur(vcl::TPoint APoint, int AWidth, vcl::TPopupAlignment AAlignment,
                                      const TRect& AMoniteur) {
    switch (AAlignment) {
    case vcl::TPopupAlignment::paLeft:
        return APoint.X + AWidth > AMoniteur.Right ? AMoniteur.Right - AWidth : APoint.X;
    case vcl::TPopupAlignment::paRight:
        return APoint.X - AWidth < AMoniteur.Left ? AMoniteur.Left : APoint.X - AWidth;
    case vcl::TPopupAlignment::paCenter:
        break;
    }
    return APoint.X - AWidth / 2;
}

void TOvPopupMenu::AjusterFenetre(vcl::TFenetreMenu& AFenetre) {
    if (!FlatMenu && !PositionnementLikeBarMenu)
        return;
    if (FlatMenu)
        AFenetre.Bordure = false;
    if (FPlacementEnAttente && PositionnementLikeBarMenu) {
        const int w = AFenetre.Limites.Width(), h = AFenetre.Limites.Height();
        const vcl::TPoint p = PointPopup();
        const int x = AbscisseSurMoniteur(p, w, Alignment, vcl::MoniteurProche(p));
        AFenetre.Limites = {x, p.Y, x + w, p.Y + h};
        FPlacementEnAttente = false;
    }
    const int w = AFenetre.Limites.Width(), h = AFenetre.Limites.Height();
    if (FlatMenu && RayonCourbure > 0) {
        const int r = RayonCourbure;
        AFenetre.Region = vcl::TRegion::RectangleArrondi(0, 0, w, h, 2 * r, 2 * r);
        AFenetre.Region.Unir(vcl::TRegion::Rectangle(0, 0, r, r));
    } else if (PositionnementLikeBarMenu) {
        AFenetre.Region = vcl::TRegion::Rectangle(0, 0, w, h);
    } else {
        AFenetre.Region = vcl::TRegion();
    }
}

void TOvPopupMenu::MesurerElement(TMenuItem* AItem, TCanvas& ACanvas, int& AWidth, int& AHeight) {
    AHeight = EstSeparateur(AItem) ? SeparatorHeight : MenuItemHeight;
    if (AItem->MenuIndex() == 0)
        AHeight += 4;
    AWidth = ACanvas.TextWidth(AItem->Caption) + ACanvas.TextWidth(AItem->ShortCutText) + BarWidth + 20;
    for (int i = 0; i < AItem->Count(); ++i)
        if (!AItem->Items(i)->OnDrawItem)
            TMenuUtilitaires::Menu_SetItemEvent(AItem->Items(i), EvenementDessin(), EvenementMesure());
}

void TOvPopupMenu::DessinerElement(TMenuItem* AItem, TCanvas& ACanvas, TRect ARect, bool ASelected) {
    const bool l2r = LectureAGauche();
    const bool titre = EstTitre(AItem);
    const bool separateur = EstSeparateur(AItem);
    const bool avecImage = Images && AItem->ImageIndex >= 0 && AItem->ImageIndex < Images->Count();

    int barre = BarWidth;
    const int largeurImage = avecImage ? Images->Width() : AItem->HasBitmap() ? AItem->Bitmap().Width() : 0;
    if (largeurImage > 0 && barre < largeurImage + 2)
        barre = largeurImage + 2;

    const bool premier = AItem->MenuIndex() == 0;
    const bool dernier = TMenuUtilitaires::IsLastMenuVisible(AItem);
    const int w = ARect.Width(), h = ARect.Height();
    const int extra = dernier ? 7 : 0;

    std::unique_ptr<vcl::TBitmap> tampon;
    TCanvas* c = &ACanvas;
    TRect r = ARect;
    if (Degrade) {
        tampon = std::make_unique<vcl::TBitmap>();
        tampon->SetSize(std::max(1, w), std::max(1, h + extra));
        c = &tampon->Canvas();
        r = {0, 0, w, h};
    }
    const TRect fond{r.Left, r.Top, r.Right, r.Bottom + extra};
    const int decalage = premier ? 4 : 0;

    auto fondNormal = [&] {
        if (Degrade) {
            TOvDessinerObjet::DrawGradient(*c, fond, 1, {Color, EndGradientColor}, true);
            return;
        }
        const TRect rBarre = l2r ? TRect{fond.Left, fond.Top, fond.Left + barre, fond.Bottom}
                                 : TRect{fond.Right - barre, fond.Top, fond.Right, fond.Bottom};
        const TRect rReste = l2r ? TRect{fond.Left + barre, fond.Top, fond.Right, fond.Bottom}
                                 : TRect{fond.Left, fond.Top, fond.Right - barre, fond.Bottom};
        TMenuUtilitaires::Menu_DrawBackGround(*c, rBarre, BarColor);
        TMenuUtilitaires::Menu_DrawBackGround(*c, rReste, Color);
    };

    if (separateur) {
        fondNormal();
        TRect ligne = r;
        ligne.Top += decalage;
        TMenuUtilitaires::Menu_DrawLineItem(*c, ligne, SeparatorColor, barre, l2r);
    } else {
        if (ASelected && AItem->Enabled && !titre) {
            TMenuUtilitaires::Menu_DrawBackGround(*c, r, SelectedColor);
            TMenuUtilitaires::Menu_DrawBorder(*c, r, SelectedBorderColor);
        } else {
            fondNormal();
        }

        QString texte = OnCustomText ? OnCustomText(AItem) : AItem->Caption;
        if (titre) {
            c->SetFont(FFontMenuTitre);
        } else {
            vcl::TFont police;
            if (UseSystemFont) {
                TMenuUtilitaires::Menu_GetSystemFont(police);
            } else {
                police.Name = FontName;
                police.Height = HauteurPolice(FontSize);
            }
            c->SetFont(police);
        }
        c->Brush().Style = vcl::TBrushStyle::bsClear;
        const int haut = r.Top + decalage;
        if (titre) {
            TRect rt{r.Left, haut, r.Right, r.Bottom};
            c->DrawText(rt, SansEperluettes(texte), vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
        } else {
            TColor couleur = FontColor;
            if (!AItem->Enabled)
                couleur = cGrisInactif;
            else if (ASelected)
                couleur = SelectedFontColor;
            else if (OnCustomFontColorNonSelected)
                couleur = OnCustomFontColorNonSelected(AItem);
            c->Font().Color = couleur;
            if (OnCustomStyleColorNonSelected) {
                const vcl::TFontStyles ajout = OnCustomStyleColorNonSelected(AItem);
                for (vcl::TFontStyle s : {vcl::TFontStyle::fsBold, vcl::TFontStyle::fsItalic,
                                          vcl::TFontStyle::fsUnderline, vcl::TFontStyle::fsStrikeOut})
                    if (ajout.Contient(s))
                        c->Font().Style.Inclure(s);
            } else if (AItem->Default) {
                c->Font().Style.Inclure(vcl::TFontStyle::fsBold);
            }
            const uint32_t cote = l2r ? vcl::DT_LEFT : vcl::DT_RIGHT;
            const uint32_t format = cote | vcl::DT_VCENTER | vcl::DT_SINGLELINE;
            TRect rt = l2r ? TRect{r.Left + barre + 4, haut, r.Right, r.Bottom} : TRect{r.Left, haut, r.Right - barre, r.Bottom};
            c->DrawText(rt, texte, format);
            if (!AItem->ShortCutText.isEmpty()) {
                const int ls = c->TextWidth(AItem->ShortCutText);
                TRect rs = l2r ? TRect{r.Right - 16 - ls, haut, r.Right - 16, r.Bottom}
                               : TRect{r.Left + 16, haut, r.Left + 16 + ls, r.Bottom};
                c->DrawText(rs, AItem->ShortCutText, format);
            }
        }

        // Check mark and picture.
        const int x = l2r ? r.Left + 4 : r.Right - 20;
        if (AItem->Checked) {
            if (AItem->HasBitmap()) {
                TMenuUtilitaires::Menu_DrawBackGround(
                    *c, {x - 2, haut + 1, x + AItem->Bitmap().Width() + 2, r.Bottom - 1}, CheckedColor);
            } else if (avecImage) {
                TMenuUtilitaires::Menu_DrawBorder(*c, {x - 2, haut + 1, x + 17, haut + 20}, clBlack);
                TMenuUtilitaires::Menu_DrawBackGround(*c, {x - 1, haut + 2, x + 16, haut + 19}, CheckedColor);
            } else {
                DessinerBitmap(*c, Coche(), x, haut + 3, AItem->Enabled);
            }
        }
        if (!avecImage) {
            if (AItem->HasBitmap())
                DessinerBitmap(*c, AItem->Bitmap(), x, haut + (r.Bottom - haut - AItem->Bitmap().Height()) / 2,
                               AItem->Enabled);
        } else {
            Images->Draw(*c, x, haut + 3, AItem->ImageIndex, AItem->Enabled);
        }
    }

    if (tampon) {
        if (QPainter* p = vcl::PeintreDe(ACanvas))
            tampon->Draw(*p, ARect.Left, ARect.Top);
    }
}

// ---------------------------------------------------------- skinned menu

void TOvSkinPopupMenu::Popup(int AX, int AY) {
    AttacherEvenements();
    vcl::TCustomControl* controle = PopupComponent ? PopupComponent : Owner();
    TOvbsSkinData* skin = nullptr;
    if (controle && TOutilSkinnable::ChercherSkinData(controle, skin) && skin) {
        const TJeuxCouleurs& s = skin->SkinJeuxCouleurs();
        if (Degrade) {
            double t = 0, sa = 0, l = 0;
            TUtilitairesCouleur::RGBtoHSL(s.CouleurLight, t, sa, l);
            const TColor a = TUtilitairesCouleur::HSLtoRGB(t, sa - 0.3, l - 0.07);
            TUtilitairesCouleur::RGBtoHSL(s.CouleurMoyen1, t, sa, l);
            const TColor d = TUtilitairesCouleur::HSLtoRGB(t, sa + 0.3, l + 0.07);
            BarColor = a;
            Color = a;
            EndGradientColor = d;
        } else {
            Color = s.CouleurMoyen1;
            BarColor = s.CouleurMoyen1;
        }
        BarWidth = 10;
        SelectedColor = s.CouleurFoncee;
        SelectedBorderColor = s.CouleurMoyen1;
        SeparatorColor = s.CouleurFoncee;
    }
    TOvPopupMenu::Popup(AX, AY);
}

} // namespace vsm
