#include "ui/controls/OvbsSkinMonthCalendar.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsSkinEdits.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace vsm {

using vcl::TRect;

namespace {
constexpr int cHauteurEntete = 29;
constexpr int cHauteurChamp = 17;
constexpr int cPremiereAnnee = 1761;
constexpr int cDerniereAnnee = 9999;

int MoisAbsolu(TDateTime ADate) { return YearOf(ADate) * 12 + MonthOf(ADate) - 1; }
} // namespace

TbsDaysOfWeek JourDeSemaine(TDateTime ADate) { return TbsDaysOfWeek(DayOfWeek(ADate) - 1); }

TOvbsSkinMonthCalendar::TOvbsSkinMonthCalendar(vcl::TCustomControl* AOwner)
    : skin::TbsSkinControl(AOwner), FSkin(this), FJeu(JeuDeCouleurs(cJeuCouleursParDefaut)) {
    SetSkinDataName(QStringLiteral("OvCalendar"));
    FEntete = std::make_unique<TOvPanelArrondi>(this);
    FEntete->SetParent(this);
    FEntete->Arrondi().SetParentRayonCourbure(false);
    FEntete->Arrondi().SetParentCoinsArrondis(false);
    FEntete->Arrondi().SetRayonCourbure(8);
    FEntete->Arrondi().SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
    FMois = std::make_unique<TOvbsSkinComboBox>(this);
    FMois->SetParent(FEntete.get());
    FMois->SetBounds(0, 0, 100, cHauteurChamp);
    FMois->OnChange = [this](vcl::TCustomControl*) { SurChoixMois(); };
    FAnnee = std::make_unique<TOvbsSkinNumericEdit>(this);
    FAnnee->SetParent(FEntete.get());
    FAnnee->SetBounds(0, 0, 60, cHauteurChamp);
    FAnnee->ValueType = TValueType::vtInteger;
    FAnnee->SetMaxLength(4);
    FAnnee->MinValue = cPremiereAnnee;
    FAnnee->MaxValue = cDerniereAnnee;
    FAnnee->OnChange = [this](vcl::TCustomControl*) { SurChangementAnnee(); };
    Color = FJeu.CouleurLight;
    SetBounds(Left(), Top(), 200, 150);
    FDate = Now();
    DisposerEntete();
    MettreAJourCalendrier();
}

TOvbsSkinMonthCalendar::~TOvbsSkinMonthCalendar() {
    FSkin.MarquerDestruction();
    FMois->OnChange = nullptr;
    FAnnee->OnChange = nullptr;
}

HRESULT TOvbsSkinMonthCalendar::QueryInterface(const TGUID& AIID, void** AObj) {
    if (!AObj)
        return E_NOINTERFACE;
    if (AIID == IGestionCalendrier::IID || AIID == IInterface::IID) {
        *AObj = static_cast<IGestionCalendrier*>(this);
        return S_OK;
    }
    *AObj = nullptr;
    return E_NOINTERFACE;
}

// ------------------------------------------------------------ the date

void TOvbsSkinMonthCalendar::SetDate(TDateTime AValeur) {
    if (FDateMin != 0 && AValeur < FDateMin)
        AValeur = FDateMin;
    if (FDateMax != 0 && AValeur > FDateMax)
        AValeur = FDateMax;
    FDate = AValeur;
    if (FPersonnalisation)
        ReconstruireDatesMarquees();
    MettreAJourCalendrier();
}

void TOvbsSkinMonthCalendar::ReconstruireDatesMarquees() {
    FDatesMarquees.clear();
    TypeStyleDateMarquees defaut;
    defaut.FontCouleur = FJeu.CouleurFoncee;
    defaut.CouleurBordure = FJeu.CouleurFoncee;
    defaut.LargeurBordure = 1;
    bool dansLeMois = false;
    const TDateTime premiere = DateDeCase(0, dansLeMois);
    FPersonnalisation->RemplirDatesMarquees(FDatesMarquees, defaut, premiere, premiere + 41);
    Invalidate();
}

void TOvbsSkinMonthCalendar::SetFirstDayOfWeek(int AValeur) {
    FFirstDayOfWeek = std::clamp(AValeur, 0, 6);
    Invalidate();
}

void TOvbsSkinMonthCalendar::SetDateMin(TDateTime AValeur) {
    if (AValeur == FDateMin)
        return;
    FDateMin = AValeur;
    if (AValeur > FDate)
        SetDate(AValeur);
    // A limit of 0 leaves the year free.
    FAnnee->MinValue = AValeur != 0 ? YearOf(AValeur) : cPremiereAnnee;
    MettreAJourCalendrier();
}

void TOvbsSkinMonthCalendar::SetDateMax(TDateTime AValeur) {
    if (AValeur == FDateMax)
        return;
    FDateMax = AValeur;
    if (AValeur != 0 && AValeur < FDate)
        SetDate(AValeur);
    FAnnee->MaxValue = AValeur != 0 ? YearOf(AValeur) : cDerniereAnnee;
    MettreAJourCalendrier();
}

void TOvbsSkinMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AValeur) {
    if (AValeur == FModeAffichageMois)
        return;
    FModeAffichageMois = AValeur;
    DisposerEntete();
    MettreAJourCalendrier();
}

void TOvbsSkinMonthCalendar::AjouterJourInterdit(TbsDaysOfWeek AJour) { JoursInterdits.Inclure(AJour); }

void TOvbsSkinMonthCalendar::AjouterDateInterdite(TDateTime ADate) { FDatesInterdites.Add(DateOf(ADate)); }

void TOvbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
    const TDateTime fin = std::min(AFin, MaxDateTime);
    for (TDateTime d = DateOf(ADebut); d <= fin; d += 1)
        FDatesInterdites.Add(d);
}

void TOvbsSkinMonthCalendar::AjouterDatesInterdites(const std::vector<TDateTime>& ADates) {
    for (TDateTime d : ADates)
        AjouterDateInterdite(d);
}

bool TOvbsSkinMonthCalendar::EstDateInterdite(TDateTime ADate) const {
    if (FDateMin != 0 && ADate < FDateMin)
        return true;
    if (FDateMax != 0 && ADate > FDateMax)
        return true;
    if (JoursInterdits.Contient(JourDeSemaine(ADate)))
        return true;
    return FDatesInterdites.Contains(DateOf(ADate));
}

void TOvbsSkinMonthCalendar::SetPersonnalisationCalendrier(IPersonnalisationCalendrier* APersonnalisation) {
    FPersonnalisation = APersonnalisation;
    if (!FPersonnalisation)
        return;
    FPersonnalisation->InitialiserCalendrier(this);
    int w = Width(), h = Height();
    FPersonnalisation->AjusterAffichage(w, h, FGriserPasse, FEncadrerJours);
    SetBounds(Left(), Top(), w, h);
}

void TOvbsSkinMonthCalendar::SetSkinData(skin::TbsSkinData* AValeur) {
    skin::TbsSkinControl::SetSkinData(AValeur);
    FMois->SetSkinData(AValeur);
    FAnnee->SetSkinData(AValeur);
    if (auto* s = dynamic_cast<TOvbsSkinData*>(AValeur)) {
        FJeu = s->SkinJeuxCouleurs();
        Color = FJeu.CouleurLight;
        FEntete->Color = FJeu.CouleurFoncee;
        FEntete->ParentColor = false;
    }
    Invalidate();
}

void TOvbsSkinMonthCalendar::Loaded() {
    SetLoading(false);
    if (TodayDefault)
        SetDate(Now());
}

// -------------------------------------------------------------- header

bool TOvbsSkinMonthCalendar::EstModeTousLesMois() const {
    return FModeAffichageMois == TypeModeAffichageMois::MAM_TousEntreMinEtMax && FDateMin != 0 && FDateMax != 0;
}

void TOvbsSkinMonthCalendar::DisposerEntete() {
    FEntete->SetBounds(1, 1, Width() - 1, cHauteurEntete);
    const bool tous = EstModeTousLesMois();
    const int y = cHauteurEntete / 2 - cHauteurChamp / 2;
    FMois->SetBounds(FEntete->Left() + 8, y, tous ? 150 : 100, cHauteurChamp);
    FAnnee->SetVisible(!tous);
    if (!tous)
        FAnnee->SetBounds(FMois->Left() + FMois->Width() + 8, y, FAnnee->Width(), cHauteurChamp);
}

bool TOvbsSkinMonthCalendar::RemplirListeMois(TDateTime ADate) {
    int premier = 0, dernier = -1; // absolute months (year * 12 + month - 1)
    if (EstModeTousLesMois()) {
        premier = MoisAbsolu(FDateMin);
        dernier = MoisAbsolu(FDateMax);
    } else {
        const int annee = YearOf(ADate);
        premier = annee * 12 + (FDateMin != 0 && YearOf(FDateMin) == annee ? MonthOf(FDateMin) - 1 : 0);
        dernier = annee * 12 + (FDateMax != 0 && YearOf(FDateMax) == annee ? MonthOf(FDateMax) - 1 : 11);
    }
    const int nombre = std::max(0, dernier - premier + 1);
    // A list that only grew shorter changed too: its extra items must go.
    bool change = int(FListeMois.size()) != nombre;
    FListeMois.resize(size_t(nombre));
    for (int i = 0; i < nombre; ++i) {
        const int m = premier + i;
        const TDateTime debut = EncodeDate(m / 12, m % 12 + 1, 1);
        if (FListeMois[size_t(i)].Date != debut) {
            FListeMois[size_t(i)].Date = debut;
            change = true;
        }
    }
    if (change) {
        TOvbsSkinComboBox::ViderComboBox(FMois.get());
        const bool tous = EstModeTousLesMois();
        for (const TypeInfosMois& m : FListeMois) {
            QString libelle = FormatSettings().LongMonthNames[MonthOf(m.Date)];
            if (tous)
                libelle += u' ' + QString::number(YearOf(m.Date));
            FMois->AddItem(libelle);
        }
    }
    return change;
}

void TOvbsSkinMonthCalendar::MettreAJourCalendrier() {
    const int annee = YearOf(FDate);
    if (int(std::lround(FAnnee->Value())) != annee) {
        auto evenement = std::move(FAnnee->OnChange);
        FAnnee->SetValue(annee);
        FAnnee->OnChange = std::move(evenement);
    }
    if (Designing())
        return;
    const bool change = RemplirListeMois(FDate);
    int indice = -1;
    if (!FListeMois.empty()) {
        const int mois = MoisAbsolu(FDate);
        if (mois < MoisAbsolu(FListeMois.front().Date))
            indice = 0;
        else if (mois > MoisAbsolu(FListeMois.back().Date))
            indice = int(FListeMois.size()) - 1;
        else
            indice = mois - MoisAbsolu(FListeMois.front().Date);
    }
    FMois->SetItemIndexSansEvenement(indice);
    if (change)
        SurChoixMois();
    Invalidate();
}

void TOvbsSkinMonthCalendar::SurChoixMois() {
    const int i = FMois->ItemIndex();
    if (i < 0 || i >= int(FListeMois.size()))
        return;
    const int ecart = MoisAbsolu(FListeMois[size_t(i)].Date) - MoisAbsolu(FDate);
    if (ecart != 0) {
        DecalerDate(0, ecart);
        Click();
    }
}

void TOvbsSkinMonthCalendar::SurChangementAnnee() {
    const double v = FAnnee->Value();
    if (v < cPremiereAnnee || v > cDerniereAnnee)
        return;
    const int annee = int(std::lround(v));
    if (annee == YearOf(FDate))
        return;
    DecalerDate(annee - YearOf(FDate), 0);
    Click();
}

void TOvbsSkinMonthCalendar::DecalerDate(int AAnnees, int AMois) {
    const int m = MoisAbsolu(FDate) + AAnnees * 12 + AMois;
    const int annee = m / 12, mois = m % 12 + 1;
    if (annee < 1 || annee > cDerniereAnnee)
        return;
    const int jour = std::min(DayOf(FDate), DaysInAMonth(annee, mois));
    SetDate(EncodeDate(annee, mois, jour) + TimeOf(FDate));
}

// ---------------------------------------------------------------- grid

int TOvbsSkinMonthCalendar::HauteurTexte() const {
    return TOvRetaillageObjet::HauteurTexteSelonPolice(const_cast<TOvbsSkinMonthCalendar*>(this)->Font(),
                                                       QStringLiteral("Wq"));
}

TRect TOvbsSkinMonthCalendar::RectangleGrille() const {
    // The frame of the panel takes one pixel on every side.
    return {1, 1, std::max(1, Width() - 1), std::max(1, Height() - 1)};
}

int TOvbsSkinMonthCalendar::LargeurCase() const { return (RectangleGrille().Width() - 4) / 7; }

int TOvbsSkinMonthCalendar::LigneSeparation() const {
    return cHauteurEntete + RectangleGrille().Top + 8 + HauteurTexte() + 1;
}

int TOvbsSkinMonthCalendar::HauteurCase() const { return (RectangleGrille().Bottom - LigneSeparation() - 4) / 6; }

int TOvbsSkinMonthCalendar::NumeroJourPremiereCase() const {
    const TDateTime premier = EncodeDate(YearOf(FDate), MonthOf(FDate), 1);
    const int d = (DayOfWeek(premier) - FFirstDayOfWeek + 7) % 7;
    return d == 0 ? -5 : 2 - d;
}

TDateTime TOvbsSkinMonthCalendar::DateDeCase(int ACase, bool& ADansLeMois) const {
    const int numero = NumeroJourPremiereCase() + ACase;
    ADansLeMois = numero >= 1 && numero <= DaysInAMonth(YearOf(FDate), MonthOf(FDate));
    return EncodeDate(YearOf(FDate), MonthOf(FDate), 1) + numero - 1;
}

TDateTime TOvbsSkinMonthCalendar::DateAuPoint(int AX, int AY) const {
    const TRect r = RectangleGrille();
    if (AX < r.Left || AX >= r.Right || AY < r.Top || AY >= r.Bottom)
        return 0;
    const int cw = LargeurCase(), ch = HauteurCase(), l = LigneSeparation();
    if (cw <= 0 || ch <= 0)
        return 0;
    for (int ligne = 1; ligne <= 6; ++ligne) {
        const int bas = l + 3 + ligne * ch;
        if (AY < bas - ch || AY >= bas)
            continue;
        for (int colonne = 0; colonne < 7; ++colonne) {
            const int x = r.Left + 1 + colonne * cw;
            if (AX >= x && AX < x + cw) {
                bool dansLeMois = false;
                return DateDeCase((ligne - 1) * 7 + colonne, dansLeMois);
            }
        }
    }
    return 0;
}

namespace {

// The hand-drawn loop around a day: filled (the selected day) or open (today).
void DessinerAnneau(vcl::TCanvas& ACanvas, int X, int Y, bool ARempli, TColor ACouleur) {
    std::vector<TRect> r{
        {X + 2, Y - 6, X + 8, Y - 4},   {X + 7, Y - 5, X + 11, Y - 3},  {X + 11, Y - 4, X + 13, Y - 3},
        {X + 11, Y - 3, X + 14, Y - 2}, {X + 12, Y - 2, X + 14, Y + 3}, {X + 10, Y + 3, X + 13, Y + 4},
        {X + 6, Y + 4, X + 11, Y + 6},  {X - 10, Y + 5, X + 7, Y + 7},  {X - 12, Y + 4, X - 9, Y + 6},
        {X - 14, Y + 3, X - 12, Y + 5}, {X - 15, Y + 2, X - 13, Y + 3}, {X - 16, Y + 1, X - 14, Y + 2},
        {X - 15, Y, X - 13, Y + 1},     {X - 14, Y - 2, X - 12, Y},     {X - 12, Y - 3, X - 10, Y - 1}};
    if (ARempli) {
        r.push_back({X - 10, Y - 4, X - 7, Y - 2});
        r.push_back({X - 7, Y - 5, X - 5, Y - 4});
        r.push_back({X - 5, Y - 6, X + 2, Y - 5});
        // The inside of the closed loop, as the flood fill from its left
        // part leaves it.
        r.push_back({X - 12, Y - 1, X + 12, Y + 4});
        r.push_back({X - 9, Y - 3, X + 11, Y - 1});
        r.push_back({X - 5, Y - 5, X + 7, Y - 3});
        r.push_back({X - 9, Y + 4, X + 6, Y + 5});
    } else {
        r.push_back({X - 10, Y - 4, X - 8, Y - 2});
        r.push_back({X - 16, Y - 7, X + 3, Y - 5});
    }
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = ACouleur;
    for (const TRect& x : r)
        ACanvas.FillRect(x);
}

} // namespace

void TOvbsSkinMonthCalendar::DessinerGrille(vcl::TBitmap& ABitmap) {
    vcl::TCanvas& c = ABitmap.Canvas();
    const TRect r = RectangleGrille();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    c.FillRect(r);
    c.SetFont(Font());
    const int cw = LargeurCase(), ch = HauteurCase(), l = LigneSeparation();
    const int yTitres = cHauteurEntete + r.Top + 8;
    // Weekday titles.
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    c.Font().Style = {};
    for (int i = 0; i < 7; ++i) {
        const int jour = (FFirstDayOfWeek + i) % 7; // 0 Sunday
        c.Font().Color = JoursInterdits.Contient(TbsDaysOfWeek(jour)) ? FJeu.CouleurLegere : clBlack;
        TRect t{r.Left + 2 + i * cw, yTitres, r.Left + 2 + (i + 1) * cw, l};
        c.DrawText(t, FormatSettings().ShortDayNames[jour + 1], vcl::DT_CENTER | vcl::DT_SINGLELINE);
    }
    c.Pen().Color = FJeu.CouleurFoncee;
    c.MoveTo(r.Left + 1, l);
    c.LineTo(r.Right - 1, l);
    if (cw <= 0 || ch <= 0)
        return;
    const TDateTime maintenant = Now();
    const TDateTime aujourdhui = DateOf(maintenant);
    for (int ligne = 1; ligne <= 6; ++ligne) {
        const int bas = l + 3 + ligne * ch;
        for (int colonne = 0; colonne < 7; ++colonne) {
            const int x = r.Left + 2 + colonne * cw;
            const int cx = x + cw / 2, cy = bas - ch / 2;
            bool dansLeMois = false;
            const TDateTime d = DateDeCase((ligne - 1) * 7 + colonne, dansLeMois);
            const bool interdite = EstDateInterdite(d);
            const auto marque = FDatesMarquees.find(d);
            const bool marquee = marque != FDatesMarquees.end();
            c.Brush().Style = vcl::TBrushStyle::bsSolid;
            if (FGriserPasse && d < maintenant) {
                c.Brush().Color = FJeu.CouleurLegere;
                c.FillRect({x + 1, bas - ch - 1, x + cw + 2, bas});
            } else if (FEncadrerJours) {
                c.Brush().Color = JeuDeCouleurs(cJeuCouleursParDefaut).CouleurLight;
                vcl::FrameRgn(c, vcl::TRegion::Rectangle(x + 1, bas - ch - 1, x + cw + 2, bas), 1, 1);
            }
            if (marquee && !interdite && marque->second.LargeurBordure > 0) {
                c.Brush().Color = marque->second.CouleurBordure;
                const int lb = marque->second.LargeurBordure;
                vcl::FrameRgn(c, vcl::TRegion::Rectangle(cx - 10, cy - 10, cx + 10, cy + 10), lb, lb);
            }
            vcl::TFontStyles style;
            if (BoldDays)
                style.Inclure(vcl::TFontStyle::fsBold);
            TColor couleur = FJeu.CouleurFoncee;
            if (d == FDate && !interdite) {
                couleur = clWhite;
                if (FDatesMarquees.empty()) {
                    DessinerAnneau(c, cx, cy, true, clHighlight);
                } else {
                    c.Brush().Color = clHighlight;
                    c.FillRect({cx - 9, cy - 9, cx + 9, cy + 9});
                }
            } else if (interdite) {
                couleur = FJeu.CouleurClaire;
                style.Inclure(vcl::TFontStyle::fsItalic);
            } else if (marquee) {
                couleur = marque->second.FontCouleur;
                style = marque->second.FontStyles;
            } else if (!dansLeMois) {
                couleur = FJeu.CouleurMoyen2;
                style.Inclure(vcl::TFontStyle::fsItalic);
            }
            c.Font().Style = style;
            c.Font().Color = couleur;
            c.Brush().Style = vcl::TBrushStyle::bsClear;
            TRect t{cx - cw / 2, cy - ch / 2, cx + cw / 2 + 1, cy + ch / 2 + 1};
            c.DrawText(t, QString::number(DayOf(d)), vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
            if (!FGriserPasse && DateOf(d) == aujourdhui)
                DessinerAnneau(c, cx, cy, false, FJeu.CouleurFoncee);
        }
    }
}

void TOvbsSkinMonthCalendar::Dessiner(vcl::TBitmap& ABitmap) {
    if (Width() <= 0 || Height() <= 0)
        return;
    ABitmap.SetSize(Width(), Height());
    vcl::TCanvas& c = ABitmap.Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    c.FillRect({0, 0, Width(), Height()});
    c.Brush().Color = FJeu.CouleurFoncee;
    vcl::FrameRgn(c, vcl::TRegion::Rectangle(0, 0, Width(), Height()), 1, 1);
    DessinerGrille(ABitmap);
}

void TOvbsSkinMonthCalendar::Paint() {
    EraseBackground();
    vcl::TBitmap bitmap;
    Dessiner(bitmap);
    if (QPainter* p = vcl::PeintreDe(Canvas()))
        bitmap.Draw(*p, 0, 0);
    FMois->Invalidate();
    FAnnee->Invalidate();
}

void TOvbsSkinMonthCalendar::EraseBackground() { FSkin.InitSiNecessaire(); }

void TOvbsSkinMonthCalendar::Resize() {
    skin::TbsSkinControl::Resize();
    DisposerEntete();
}

void TOvbsSkinMonthCalendar::CreateWnd() {
    skin::TbsSkinControl::CreateWnd();
    if (FMois->Items().isEmpty() && !Designing() && RemplirListeMois(FDate))
        MettreAJourCalendrier();
}

void TOvbsSkinMonthCalendar::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    skin::TbsSkinControl::MouseUp(AButton, AShift, AX, AY);
    if (AButton != vcl::TMouseButton::mbLeft)
        return;
    const TDateTime d = DateAuPoint(AX, AY);
    if (d == 0 || EstDateInterdite(d))
        return;
    SetDate(d);
    if (OnNumberClick)
        OnNumberClick(this);
}

} // namespace vsm
