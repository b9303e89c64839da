#include "ui/dialogs/OvPanelTitre.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace vsm {

namespace {

constexpr int cTailleBouton = 18;
constexpr int cPasBouton = 26;
constexpr int cHauteurMinimale = 22;
const QString cEllipse = QStringLiteral("...");

bool MemeNom(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

} // namespace

// ----------------------------------------------------------------- band

TOvCustomPanelTitre::TOvCustomPanelTitre(vcl::TCustomControl* AOwner) : TOvCustomPanelArrondi(AOwner) {
    vcl::TFont& f = Font();
    f.Name = QStringLiteral("Arial");
    f.Height = -11; // size 8 at 96 pixels per inch
    f.Style = {vcl::TFontStyle::fsBold};
    f.Color = clWhite;
    ParentColor = false;
    Color = 0x737373; // CouleurFoncee of the "Souris" set
}

TOvCustomPanelTitre::~TOvCustomPanelTitre() {
    FBoutonsPerso.clear();
    for (auto* b : {&FBoutonPleinEcran, &FBoutonMaximiser, &FBoutonRestaurer, &FBoutonPunaise, &FBoutonContact,
                    &FBoutonPhoto, &FBoutonAssistant, &FBasculeCours})
        b->reset();
    FBoutonFermer.reset();
    FBoutonConfiguration.reset();
    FBoutonAide.reset();
}

void TOvCustomPanelTitre::SetCaption(const QString& AValeur) {
    if (AValeur == FCaption)
        return;
    FCaption = AValeur;
    Disposer();
    Invalidate();
}

void TOvCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment AValeur) {
    FVerticalAlignment = AValeur;
    Disposer();
}

void TOvCustomPanelTitre::SetVertAutoSize(bool AValeur) {
    FVertAutoSize = AValeur;
    Disposer();
}

void TOvCustomPanelTitre::SetImage(const vcl::TGraphic* AImage) {
    if (AImage && !AImage->Empty()) {
        auto b = std::make_unique<vcl::TBitmap>();
        b->Assign(*AImage);
        b->SetTransparent(true);
        b->SetTransparentColor(FImageTransparentColor);
        FImage = std::move(b);
    } else {
        FImage.reset();
    }
    Disposer();
    Invalidate();
}

void TOvCustomPanelTitre::SetImageTransparentColor(TColor AValeur) {
    FImageTransparentColor = AValeur;
    if (auto* b = dynamic_cast<vcl::TBitmap*>(FImage.get()))
        b->SetTransparentColor(AValeur);
    Disposer();
    Invalidate();
}

void TOvCustomPanelTitre::SetDegrade(bool AValeur) {
    FDegrade = AValeur;
    Invalidate();
}

void TOvCustomPanelTitre::SetCouleurDebutDegrade(TColor AValeur) {
    FCouleurDebutDegrade = AValeur;
    Invalidate();
}

void TOvCustomPanelTitre::SetCouleurFinDegrade(TColor AValeur) {
    FCouleurFinDegrade = AValeur;
    Invalidate();
}

void TOvCustomPanelTitre::SetColor(TColor AValeur) {
    Color = AValeur;
    Invalidate();
}

std::unique_ptr<TOvFlatBoutonImage> TOvCustomPanelTitre::CreerBouton(TNotifyEvent TOvCustomPanelTitre::*AEvenement) {
    auto b = std::make_unique<TOvFlatBoutonImage>(this);
    b->SetParent(this);
    b->SetTransparent(true);
    b->SetBounds(0, 0, cTailleBouton, cTailleBouton);
    // The click is relayed only while the button exists: the button is its
    // own sender, and freeing it removes the relay with it.
    b->OnClick = [this, AEvenement](vcl::TCustomControl* ASender) {
        if (this->*AEvenement)
            (this->*AEvenement)(ASender);
    };
    return b;
}

void TOvCustomPanelTitre::SetBoutonFermer(bool AValeur) {
    if (AValeur == BoutonFermer())
        return;
    if (AValeur) {
        FBoutonFermer = CreerBouton(&TOvCustomPanelTitre::OnFermerClick);
        ChargerImageBoutonFermer();
    } else {
        FBoutonFermer.reset();
    }
    Disposer();
}

void TOvCustomPanelTitre::SetBoutonConfiguration(bool AValeur) {
    if (AValeur == BoutonConfiguration())
        return;
    if (AValeur) {
        FBoutonConfiguration = CreerBouton(&TOvCustomPanelTitre::OnConfigurationClick);
        ChargerImageBoutonConfiguration();
    } else {
        FBoutonConfiguration.reset();
    }
    Disposer();
}

void TOvCustomPanelTitre::SetBoutonAide(bool AValeur) {
    if (AValeur == BoutonAide())
        return;
    if (AValeur) {
        FBoutonAide = CreerBouton(&TOvCustomPanelTitre::OnAideClick);
        ChargerImageBoutonAide();
    } else {
        FBoutonAide.reset();
    }
    Disposer();
}

void TOvCustomPanelTitre::PoserBouton(std::unique_ptr<TOvFlatBoutonImage>& ABouton, bool AValeur,
                                      TNotifyEvent TOvCustomPanelTitre::*AEvenement, int AGroupe,
                                      void (TOvCustomPanelTitre::*AImage)()) {
    if (AValeur == (ABouton != nullptr))
        return;
    if (AValeur) {
        try {
            ABouton = CreerBouton(AEvenement);
            if (AGroupe > 0) {
                ABouton->SetGroupIndex(AGroupe);
                ABouton->SetAllowAllUp(true);
            }
            if (AImage)
                (this->*AImage)();
        } catch (...) {
            // A button that cannot be set up is not shown.
            ABouton.reset();
        }
    } else {
        ABouton.reset();
    }
    Disposer();
}

void TOvCustomPanelTitre::ChargerImage(TOvFlatBoutonImage* ABouton, const QString& ANom) {
    if (!ABouton)
        return;
    ABouton->AffecterImageRessourceBitmap(ANom);
    ABouton->SetBounds(ABouton->Left(), ABouton->Top(), cTailleBouton, cTailleBouton);
}

void TOvCustomPanelTitre::SetBoutonPleinEcran(bool AValeur) {
    PoserBouton(FBoutonPleinEcran, AValeur, &TOvCustomPanelTitre::OnPleinEcranClick, 5,
                &TOvCustomPanelTitre::ChargerImageBoutonPleinEcran);
}

void TOvCustomPanelTitre::SetBoutonMaximiser(bool AValeur) {
    if (AValeur == BoutonMaximiser())
        return;
    PoserBouton(FBoutonMaximiser, AValeur, &TOvCustomPanelTitre::OnMaximiserClick, 0, nullptr);
    PoserBouton(FBoutonRestaurer, AValeur, &TOvCustomPanelTitre::OnMaximiserClick, 0, nullptr);
    if (FBoutonMaximiser && FBoutonRestaurer) {
        FBoutonMaximiser->AffecterImageRessource(QStringLiteral("FenetreTailleMaximiser"));
        FBoutonRestaurer->AffecterImageRessource(QStringLiteral("FenetreTaillePersonnalisee"));
        AfficherBoutonMaximiser(true);
    }
}

void TOvCustomPanelTitre::AfficherBoutonMaximiser(bool AMaximiser) {
    if (FBoutonMaximiser)
        FBoutonMaximiser->SetVisible(AMaximiser);
    if (FBoutonRestaurer)
        FBoutonRestaurer->SetVisible(!AMaximiser);
    Disposer();
}

void TOvCustomPanelTitre::SetBoutonPunaise(bool AValeur) {
    PoserBouton(FBoutonPunaise, AValeur, &TOvCustomPanelTitre::OnPunaiseClick, 1,
                &TOvCustomPanelTitre::ChargerImageBoutonPunaise);
}

void TOvCustomPanelTitre::SetBoutonContact(bool AValeur) {
    PoserBouton(FBoutonContact, AValeur, &TOvCustomPanelTitre::OnContactClick, 3,
                &TOvCustomPanelTitre::ChargerImageBoutonContact);
}

void TOvCustomPanelTitre::SetBoutonPhoto(bool AValeur) {
    PoserBouton(FBoutonPhoto, AValeur, &TOvCustomPanelTitre::OnPhotoClick, 2,
                &TOvCustomPanelTitre::ChargerImageBoutonPhoto);
}

void TOvCustomPanelTitre::SetBoutonAssistant(bool AValeur) {
    PoserBouton(FBoutonAssistant, AValeur, &TOvCustomPanelTitre::OnAssistantClick, 4,
                &TOvCustomPanelTitre::ChargerImageBoutonAssistant);
}

void TOvCustomPanelTitre::SetBasculeCours(bool AValeur) {
    PoserBouton(FBasculeCours, AValeur, &TOvCustomPanelTitre::OnBasculeCoursClick, 1, nullptr);
    if (FBasculeCours) {
        FBasculeCours->ShowHint = true;
        FBasculeCours->SetDown(!FAfficherCoursSelection);
        // The switch first turns the selection display over, then tells.
        FBasculeCours->OnClick = [this](vcl::TCustomControl* ASender) {
            SetAfficherCoursSelection(!FAfficherCoursSelection);
            if (OnBasculeCoursClick)
                OnBasculeCoursClick(ASender);
        };
    }
}

void TOvCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
    FAfficherCoursSelection = AValeur;
    if (FBasculeCours)
        FBasculeCours->SetDown(!AValeur);
}

void TOvCustomPanelTitre::ChargerImageBoutonAssistant() {
    ChargerImage(FBoutonAssistant.get(), QStringLiteral("AssistantSaisieAppreciation"));
}
void TOvCustomPanelTitre::ChargerImageBoutonPleinEcran() {
    ChargerImage(FBoutonPleinEcran.get(), QStringLiteral("PleinEcranPourBandeauTitre"));
}
void TOvCustomPanelTitre::ChargerImageBoutonPhoto() {
    ChargerImage(FBoutonPhoto.get(), QStringLiteral("PhotoPourBandeauTitre"));
}
void TOvCustomPanelTitre::ChargerImageBoutonPunaise() {
    ChargerImage(FBoutonPunaise.get(), QStringLiteral("PunaisePourBandeauTitre"));
}
void TOvCustomPanelTitre::ChargerImageBoutonContact() {
    ChargerImage(FBoutonContact.get(), QStringLiteral("ContactPourBandeauTitre"));
}

bool TOvCustomPanelTitre::BoutonConfigurationEnabled() const {
    return FBoutonConfiguration && FBoutonConfiguration->Enabled();
}

void TOvCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValeur) {
    if (FBoutonConfiguration)
        FBoutonConfiguration->SetEnabled(AValeur);
}

void TOvCustomPanelTitre::ChargerImageBoutonAide() {
    if (FBoutonAide) {
        FBoutonAide->AffecterImageRessourceBitmap(QStringLiteral("MonsieurFiche"));
        FBoutonAide->SetBounds(FBoutonAide->Left(), FBoutonAide->Top(), cTailleBouton, cTailleBouton);
    }
}

void TOvCustomPanelTitre::ChargerImageBoutonFermer() {
    if (FBoutonFermer) {
        FBoutonFermer->AffecterImageRessourceBitmap(QStringLiteral("CroixPourFermetureFenetre"));
        FBoutonFermer->SetBounds(FBoutonFermer->Left(), FBoutonFermer->Top(), cTailleBouton, cTailleBouton);
    }
}

void TOvCustomPanelTitre::ChargerImageBoutonConfiguration() {
    if (FBoutonConfiguration) {
        FBoutonConfiguration->AffecterImageRessourceBitmap(QStringLiteral("OutilsPourBandeauTitre"));
        FBoutonConfiguration->SetBounds(FBoutonConfiguration->Left(), FBoutonConfiguration->Top(), cTailleBouton,
                                        cTailleBouton);
    }
}

TOvFlatBoutonImage* TOvCustomPanelTitre::AjouterBoutonPerso(int APosition, const QString& ANom) {
    auto b = std::make_unique<TOvFlatBoutonImage>(this);
    b->SetParent(this);
    b->SetBounds(0, 0, cTailleBouton, cTailleBouton);
    TOvFlatBoutonImage* resultat = b.get();
    const int n = int(FBoutonsPerso.size());
    const int position = (APosition < 0 || APosition > n) ? n : APosition;
    FBoutonsPerso.insert(FBoutonsPerso.begin() + position, {ANom, std::move(b)});
    Disposer();
    return resultat;
}

TOvFlatBoutonImage* TOvCustomPanelTitre::GetBoutonPerso(const QString& ANomBoutonPerso) const {
    for (const auto& [nom, bouton] : FBoutonsPerso)
        if (MemeNom(nom, ANomBoutonPerso))
            return bouton.get();
    return nullptr;
}

void TOvCustomPanelTitre::SupprimerBoutonPerso(const QString& ANom) {
    auto it = std::find_if(FBoutonsPerso.begin(), FBoutonsPerso.end(),
                           [&](const auto& APaire) { return MemeNom(APaire.first, ANom); });
    if (it == FBoutonsPerso.end())
        return;
    FBoutonsPerso.erase(it);
    Disposer();
}

int TOvCustomPanelTitre::LargeurTitre() {
    return TOvRetaillageObjet::LargeurTexteSelonPolice(Font(), FCaption) + FRectLibelle.Left + 4;
}

int TOvCustomPanelTitre::HauteurLibelle() {
    return TOvRetaillageObjet::HauteurTexteSelonPolice(Font(), FCaption.isEmpty() ? QStringLiteral("Ag") : FCaption);
}

QString TOvCustomPanelTitre::CaptionAffichee() {
    QString texte = FCaption;
    if (FEllipse) {
        const int largeur = FRectLibelle.Width();
        if (TOvRetaillageObjet::LargeurTexteSelonPolice(Font(), texte) > largeur) {
            while (!texte.isEmpty() &&
                   TOvRetaillageObjet::LargeurTexteSelonPolice(Font(), texte + cEllipse) > largeur)
                texte.chop(1);
            texte += cEllipse;
        }
    }
    return texte;
}

void TOvCustomPanelTitre::SetEnabled(bool AValeur) {
    TOvCustomPanelArrondi::SetEnabled(AValeur);
    // The buttons follow the band.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->SetEnabled(AValeur);
}

void TOvCustomPanelTitre::Resize() {
    TOvCustomPanelArrondi::Resize();
    Disposer();
}

void TOvCustomPanelTitre::Disposer() {
    if (FEnDisposition || !Parent())
        return;
    FEnDisposition = true;
    try {
        // Buttons from the right edge leftwards, 8 pixels apart.
        std::vector<TOvFlatBoutonImage*> boutons;
        // The maximise pair shares one place: the one shown stands there.
        TOvFlatBoutonImage* maximiser = FBoutonMaximiser && FBoutonMaximiser->Visible() ? FBoutonMaximiser.get()
                                                                                        : FBoutonRestaurer.get();
        TOvFlatBoutonImage* bascule = FBasculeCours && FBasculeCours->Visible() ? FBasculeCours.get() : nullptr;
        for (TOvFlatBoutonImage* b : {FBoutonFermer.get(), FBoutonPleinEcran.get(), maximiser,
                                      FBoutonConfiguration.get(), FBoutonAide.get(), FBoutonPunaise.get(),
                                      FBoutonContact.get(), FBoutonPhoto.get(), FBoutonAssistant.get(), bascule})
            if (b)
                boutons.push_back(b);
        for (const auto& paire : FBoutonsPerso)
            if (paire.second->Visible())
                boutons.push_back(paire.second.get());
        int x = Width();
        for (TOvFlatBoutonImage* b : boutons) {
            b->SetBounds(x - cPasBouton, b->Top(), cTailleBouton, cTailleBouton);
            x = b->Left();
        }
        const int l = FImage ? 26 : 0;
        const int gaucheLibelle = l + 8;
        // The caption is cut with an ellipsis when it reaches the buttons.
        FEllipse = TOvRetaillageObjet::LargeurTexteSelonPolice(Font(), FCaption) + gaucheLibelle > x;
        const int largeurLibelle = std::max(0, x - 8 - l);
        const int hauteurLibelle = HauteurLibelle();
        if (FVertAutoSize) {
            const int hauteur = std::max(cHauteurMinimale, hauteurLibelle + 8);
            if (hauteur != Height()) {
                const int ancienne = Height();
                SetBounds(Left(), Top(), Width(), hauteur);
                if (SurHauteurChange)
                    SurHauteurChange(this, ancienne, hauteur);
            }
        }
        const int h = Height();
        int hautBoutons = 0;
        int hautLibelle = 0;
        switch (FVerticalAlignment) {
        case TVerticalAlignment::taAlignTop:
            hautBoutons = std::min(h, 2);
            hautLibelle = std::min(h, 4);
            break;
        case TVerticalAlignment::taVerticalCenter:
            hautBoutons = (h - cTailleBouton) / 2;
            hautLibelle = (h - hauteurLibelle) / 2;
            break;
        case TVerticalAlignment::taAlignBottom:
            hautBoutons = std::max(0, h - 20);
            hautLibelle = std::max(0, h - hauteurLibelle - 4);
            break;
        }
        for (TOvFlatBoutonImage* b : boutons)
            b->SetBounds(b->Left(), hautBoutons, cTailleBouton, cTailleBouton);
        // The hidden one of the maximise pair keeps the shared place.
        if (FBoutonMaximiser && FBoutonRestaurer) {
            TOvFlatBoutonImage* cache = maximiser == FBoutonMaximiser.get() ? FBoutonRestaurer.get()
                                                                            : FBoutonMaximiser.get();
            cache->SetBounds(maximiser->Left(), hautBoutons, cTailleBouton, cTailleBouton);
        }
        FRectLibelle = {gaucheLibelle, hautLibelle, gaucheLibelle + largeurLibelle, hautLibelle + hauteurLibelle};
    } catch (...) {
        FEnDisposition = false;
        throw;
    }
    FEnDisposition = false;
    Invalidate();
}

void TOvCustomPanelTitre::Paint() {
    vcl::TCanvas& c = Canvas();
    c.Brush().Color = Color;
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.FillRect(ClientRect());
    if (FDegrade)
        TOvDessinerObjet::DrawGradient(c, ClientRect(), 1, {FCouleurDebutDegrade, FCouleurFinDegrade}, true);
    if (FImage) {
        const int h = Height();
        int haut = std::min(h, 2);
        if (FVerticalAlignment == TVerticalAlignment::taVerticalCenter)
            haut = (h - cTailleBouton) / 2;
        else if (FVerticalAlignment == TVerticalAlignment::taAlignBottom)
            haut = std::max(0, h - 20);
        if (QPainter* p = vcl::PeintreDe(c))
            FImage->Draw(*p, 8, haut);
    }
    c.SetFont(Font());
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    vcl::TRect r = FRectLibelle;
    c.DrawText(r, CaptionAffichee(), vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
}

// --------------------------------------------------------- skinned band

TOvSkinCustomPanelTitre::TOvSkinCustomPanelTitre(vcl::TCustomControl* AOwner)
    : TOvCustomPanelTitre(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinCustomPanelTitre::AppliquerSkin));
    SetParentRayonCourbure(false);
    SetParentCoinsArrondis(false);
}

TOvSkinCustomPanelTitre::~TOvSkinCustomPanelTitre() {
    FSkinnable->MarquerDestruction();
    FSkinnable.reset();
}

void TOvSkinCustomPanelTitre::ChargerImageSkin(TOvFlatBoutonImage* ABouton, const QString& ANom) {
    if (!ABouton || !FSkinnable || !FSkinnable->IsInitialized())
        return;
    TOvbsSkinData* s = FSkinnable->GetOvSkinData();
    if (!s)
        return;
    const int i = s->GetPictureIndex(ANom);
    if (i < 0 || i >= int(s->ActivePictures().size()) || !s->ActivePictures()[size_t(i)])
        return; // the button keeps its picture
    ABouton->AffecterImage(s->ActivePictures()[size_t(i)].get());
    ABouton->SetBounds(ABouton->Left(), ABouton->Top(), 18, 18);
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonAide() {
    TOvCustomPanelTitre::ChargerImageBoutonAide();
    ChargerImageSkin(BoutonAideControle(), QStringLiteral("MonsieurFiche"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonFermer() {
    TOvCustomPanelTitre::ChargerImageBoutonFermer();
    ChargerImageSkin(BoutonFermerControle(), QStringLiteral("CroixPourFermetureFenetre"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonConfiguration() {
    TOvCustomPanelTitre::ChargerImageBoutonConfiguration();
    ChargerImageSkin(BoutonConfigurationControle(), QStringLiteral("OutilsPourBandeauTitre"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonAssistant() {
    TOvCustomPanelTitre::ChargerImageBoutonAssistant();
    ChargerImageSkin(BoutonAssistantControle(), QStringLiteral("AssistantSaisieAppreciation"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonPleinEcran() {
    TOvCustomPanelTitre::ChargerImageBoutonPleinEcran();
    ChargerImageSkin(BoutonPleinEcranControle(), QStringLiteral("PleinEcranPourBandeauTitre"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonPhoto() {
    TOvCustomPanelTitre::ChargerImageBoutonPhoto();
    ChargerImageSkin(BoutonPhotoControle(), QStringLiteral("PhotoPourBandeauTitre"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonPunaise() {
    TOvCustomPanelTitre::ChargerImageBoutonPunaise();
    ChargerImageSkin(BoutonPunaiseControle(), QStringLiteral("PunaisePourBandeauTitre"));
}

void TOvSkinCustomPanelTitre::ChargerImageBoutonContact() {
    TOvCustomPanelTitre::ChargerImageBoutonContact();
    ChargerImageSkin(BoutonContactControle(), QStringLiteral("ContactPourBandeauTitre"));
}

void TOvSkinCustomPanelTitre::AppliquerSkin(TOvbsSkinData*) {
    ChargerImageSkin(BoutonAideControle(), QStringLiteral("MonsieurFiche"));
    ChargerImageSkin(BoutonFermerControle(), QStringLiteral("CroixPourFermetureFenetre"));
    ChargerImageSkin(BoutonConfigurationControle(), QStringLiteral("OutilsPourBandeauTitre"));
    ChargerImageSkin(BoutonPleinEcranControle(), QStringLiteral("PleinEcranPourBandeauTitre"));
    ChargerImageSkin(BoutonContactControle(), QStringLiteral("ContactPourBandeauTitre"));
    ChargerImageSkin(BoutonPhotoControle(), QStringLiteral("PhotoPourBandeauTitre"));
    ChargerImageSkin(BoutonPunaiseControle(), QStringLiteral("PunaisePourBandeauTitre"));
    ChargerImageSkin(BoutonAssistantControle(), QStringLiteral("AssistantSaisieAppreciation"));
}

void TOvSkinCustomPanelTitre::PrendrePolice(TOvbsSkinData& ASkinData, int ANumero, bool AAvecCouleur) {
    const vcl::TFont& p = ASkinData.GetPolice(ANumero);
    vcl::TFont& f = Font();
    f.Name = p.Name;
    f.Height = p.Height;
    f.Style = p.Style;
    if (AAvecCouleur)
        f.Color = p.Color;
    Disposer();
    Invalidate();
}

void TOvSkinCustomPanelTitre::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvCustomPanelTitre::Paint();
}

void TOvSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur) {
    FTypeTitre = AValeur;
    if (OvSkinInformations().IsInitialized() && OvSkinInformations().GetOvSkinData())
        AppliquerSkin(OvSkinInformations().GetOvSkinData());
}

void TOvSkinPanelTitre::AppliquerSkin(TOvbsSkinData* ASkinData) {
    TOvSkinCustomPanelTitre::AppliquerSkin(ASkinData);
    if (!ASkinData)
        return;
    const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
    if (FTypeTitre == EnumTypeTitre::TT_Principal) {
        SetColor(j.CouleurFoncee);
        SetCouleurDebutDegrade(j.CouleurFoncee);
        SetCouleurFinDegrade(j.CouleurMoyen1);
        PrendrePolice(*ASkinData, cPoliceTitreActif);
    } else {
        SetColor(j.CouleurMoyen1);
        SetCouleurDebutDegrade(j.CouleurMoyen1);
        SetCouleurFinDegrade(j.CouleurMoyen1);
        PrendrePolice(*ASkinData, cPoliceTitreInactif);
    }
    ChargerImageBoutonAide();
    ChargerImageBoutonFermer();
}

TOvSkinPanelTitreDlg::TOvSkinPanelTitreDlg(vcl::TCustomControl* AOwner) : TOvSkinCustomPanelTitre(AOwner) {
    SetDegrade(false);
}

void TOvSkinPanelTitreDlg::SetActive(bool AValeur) {
    FActive = AValeur;
    if (OvSkinInformations().IsInitialized() && OvSkinInformations().GetOvSkinData())
        AppliquerSkin(OvSkinInformations().GetOvSkinData());
}

void TOvSkinPanelTitreDlg::AppliquerSkin(TOvbsSkinData* ASkinData) {
    TOvSkinCustomPanelTitre::AppliquerSkin(ASkinData);
    if (!ASkinData)
        return;
    const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
    if (FActive) {
        SetColor(j.CouleurFoncee);
        PrendrePolice(*ASkinData, cPoliceTitreActif);
    } else {
        SetColor(j.CouleurMoyen1);
        PrendrePolice(*ASkinData, cPoliceTitreDialogueInactif, false);
        Font().Color = j.CouleurLight;
    }
    SetCouleurDebutDegrade(Color);
    SetCouleurFinDegrade(Color);
}

} // namespace vsm
