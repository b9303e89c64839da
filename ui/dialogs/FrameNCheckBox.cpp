#include "ui/dialogs/FrameNCheckBox.h"

#include "ui/controls/OvbsSkinButton.h"

#include <algorithm>

namespace vsm {

namespace {
constexpr int cHauteurChoix = 17;
constexpr int cLargeurBarre = 18;
} // namespace

TFrameNCheckBox::TFrameNCheckBox(vcl::TCustomControl* AOwner)
    : TOvFrame(AOwner), FCheckBoxBas(std::make_unique<TOvCheckBox>(this)) {
    Color = clWhite;
    FCheckBoxBas->SetParent(this);
    FCheckBoxBas->SetVisible(false);
    FCheckBoxBas->SetWordWrap(true);
    Disposer();
}

TFrameNCheckBox::~TFrameNCheckBox() {
    FChoix.clear();
    FCheckBoxBas.reset();
}

vcl::TFont TFrameNCheckBox::PoliceTexte(int AIndex) const {
    vcl::TFont f;
    f.Name = QStringLiteral("Arial");
    f.Height = -12; // size 9
    f.Color = clBlack;
    if (AIndex == 0 || AIndex == 2)
        f.Style = {vcl::TFontStyle::fsBold};
    return f;
}

int TFrameNCheckBox::HauteurTexte(int AIndex, int ALargeur) {
    vcl::TCanvas& c = Canvas();
    c.SetFont(PoliceTexte(AIndex));
    vcl::TRect r{0, 0, std::max(1, ALargeur), 0};
    c.DrawText(r, FTextes[AIndex], vcl::DT_CALCRECT | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    return r.Height();
}

void TFrameNCheckBox::SetTexte(int AIndex, const QString& AValeur) {
    if (FTextes[AIndex] == AValeur)
        return;
    FTextes[AIndex] = AValeur;
    Disposer();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(const QString& AValeur) {
    if (FCheckBoxBas->Caption() == AValeur)
        return;
    FCheckBoxBas->SetCaption(AValeur);
    Disposer();
}

void TFrameNCheckBox::SetLargeur(int AValeur) {
    if (AValeur == FLargeur)
        return;
    FLargeur = AValeur;
    Disposer();
}

void TFrameNCheckBox::SetHauteurMin(int AValeur) {
    if (AValeur == FHauteurMin)
        return;
    FHauteurMin = AValeur;
    Disposer();
}

void TFrameNCheckBox::SetHauteurMax(int AValeur) {
    if (AValeur == FHauteurMax)
        return;
    FHauteurMax = AValeur;
    Disposer();
}

void TFrameNCheckBox::Inserer(TChoix AChoix, int APosition) {
    if (AChoix.Nom.isEmpty()) {
        if (auto* cb = dynamic_cast<TOvCustomCBRB*>(AChoix.Controle.get()))
            AChoix.Nom = cb->Caption();
        else if (auto* b = dynamic_cast<TOvbsSkinButton*>(AChoix.Controle.get()))
            AChoix.Nom = b->Caption();
    }
    AChoix.Controle->SetParent(this);
    const int n = int(FChoix.size());
    const int position = (APosition < 0 || APosition > n) ? n : APosition;
    FChoix.insert(FChoix.begin() + position, std::move(AChoix));
    Disposer();
}

TOvCustomCBRB* TFrameNCheckBox::AjouterCheckBox(const QString& ATexte, int ANiveau, const QString& ANom,
                                                int APosition, bool AChecked,
                                                vcl::TCustomControl::TNotifyEvent AOnClick) {
    auto c = std::make_unique<TOvCheckBox>(this);
    c->SetCaption(ATexte);
    c->SetWordWrap(true);
    c->SetCheckedSansEvenement(AChecked);
    if (AOnClick)
        c->OnClick = std::move(AOnClick);
    TOvCustomCBRB* resultat = c.get();
    Inserer({ANom, ANiveau, std::move(c)}, APosition);
    return resultat;
}

TOvCustomCBRB* TFrameNCheckBox::AjouterRadioButton(const QString& ATexte, int ANiveau, const QString& ANom,
                                                   int APosition, bool AChecked,
                                                   vcl::TCustomControl::TNotifyEvent AOnClick) {
    auto c = std::make_unique<TOvCustomRadioButton>(this);
    c->SetCaption(ATexte);
    c->SetWordWrap(true);
    c->SetCheckedSansEvenement(AChecked);
    if (AOnClick)
        c->OnClick = std::move(AOnClick);
    TOvCustomCBRB* resultat = c.get();
    Inserer({ANom, ANiveau, std::move(c)}, APosition);
    return resultat;
}

TOvbsSkinButton* TFrameNCheckBox::AjouterBouton(const QString& ATitre, const QString& ANom, int APosition,
                                                vcl::TCustomControl::TNotifyEvent AOnClick) {
    auto b = std::make_unique<TOvbsSkinButton>(this);
    b->SetCaption(ATitre);
    if (AOnClick)
        b->OnClickBouton = std::move(AOnClick);
    TOvbsSkinButton* resultat = b.get();
    Inserer({ANom, 0, std::move(b)}, APosition);
    return resultat;
}

void TFrameNCheckBox::Supprimer(const QString& ANom) {
    auto it = std::find_if(FChoix.begin(), FChoix.end(), [&](const TChoix& AC) { return AC.Nom == ANom; });
    if (it == FChoix.end())
        return;
    FChoix.erase(it);
    Disposer();
}

vcl::TCustomControl* TFrameNCheckBox::Choix(const QString& ANom) const {
    for (const TChoix& c : FChoix)
        if (c.Nom == ANom)
            return c.Controle.get();
    return nullptr;
}

int TFrameNCheckBox::NbChoixVisibles() const {
    return int(std::count_if(FChoix.begin(), FChoix.end(), [](const TChoix& AC) { return AC.Controle->Visible(); }));
}

QString TFrameNCheckBox::NomIemeChoixVisible(int AIeme) const {
    int n = 0;
    for (const TChoix& c : FChoix)
        if (c.Controle->Visible() && ++n == AIeme)
            return c.Nom;
    return {};
}

void TFrameNCheckBox::Disposer() {
    // Measured once without the scroll bar, then again with it when the
    // content turns out taller than the maximum.
    for (int passe = 0; passe < 2; ++passe) {
        const bool barre = passe == 1;
        const int largeurTexte = FLargeur - 30 - (barre ? cLargeurBarre + 2 : 0);
        int y = 0;
        for (int i = 0; i < 4; ++i) {
            if (FTextes[i].isEmpty()) {
                FRects[i] = {};
                continue;
            }
            const int h = HauteurTexte(i, largeurTexte);
            FRects[i] = {15, y, 15 + largeurTexte, y + h};
            y += h + 15;
        }
        // The choices, 7 pixels higher when something stands above them.
        if (NbChoixVisibles() > 0) {
            if (y > 0)
                y -= 7;
            const int largeurPanneau = largeurTexte - 15;
            bool premier = true;
            for (TChoix& c : FChoix) {
                if (!c.Controle->Visible())
                    continue;
                if (!premier)
                    y += 4;
                premier = false;
                const int retrait = 8 * std::max(0, c.Niveau);
                const int hauteur = c.Controle->Height() > 0 ? c.Controle->Height() : cHauteurChoix;
                c.Controle->SetBounds(30 + retrait, y, std::max(0, largeurPanneau - retrait), hauteur);
                y += hauteur;
            }
            y += 15;
        }
        if (!FCheckBoxBas->Caption().isEmpty()) {
            FCheckBoxBas->SetVisible(true);
            const int h = FCheckBoxBas->Height() > 0 ? FCheckBoxBas->Height() : cHauteurChoix;
            const int haut = std::max(y, FHauteurMin - h - 4);
            FCheckBoxBas->SetBounds(7, haut, largeurTexte, h);
            y = haut + h + 4;
        } else {
            FCheckBoxBas->SetVisible(false);
        }
        FBarreVisible = y > FHauteurMax;
        if (FBarreVisible == barre || passe == 1) {
            SetBounds(Left(), Top(), FLargeur, std::clamp(y, FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
            break;
        }
    }
    Invalidate();
}

void TFrameNCheckBox::Paint() {
    TOvFrame::Paint();
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    for (int i = 0; i < 4; ++i) {
        if (FTextes[i].isEmpty())
            continue;
        c.SetFont(PoliceTexte(i));
        vcl::TRect r = FRects[i];
        c.DrawText(r, FTextes[i], vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    }
}

} // namespace vsm
