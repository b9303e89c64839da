#pragma once
// The title band at the top of forms and dialog boxes: a caption on a
// coloured background (optionally a horizontal gradient), an 18 x 18 icon at
// the left, and a row of 18 x 18 flat picture buttons at the right (close,
// configuration, help, then named custom buttons). The caption ends with an
// ellipsis when it does not fit; the band adjusts its height to the caption.
// The skinned bands take their colours, fonts and pictures from the skin.

#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvSkinnable.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace vsm::vcl {
class TGraphic;
}

namespace vsm {

class TOvFlatBoutonImage;
class TOvbsSkinData;

enum class TVerticalAlignment : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

// Fired after the band changed its own height.
using TChangementHauteurTitreEvent =
    std::function<void(vcl::TCustomControl* ASender, int AAncienneHauteur, int ANouvelleHauteur)>;

class TOvCustomPanelTitre : public TOvCustomPanelArrondi {
public:
    explicit TOvCustomPanelTitre(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomPanelTitre() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment AValeur);
    bool VertAutoSize() const { return FVertAutoSize; }
    void SetVertAutoSize(bool AValeur);
    // The icon (copied); null or an empty picture removes it.
    void SetImage(const vcl::TGraphic* AImage);
    const vcl::TGraphic* Image() const { return FImage.get(); }
    TColor ImageTransparentColor() const { return FImageTransparentColor; }
    void SetImageTransparentColor(TColor AValeur);

    bool Degrade() const { return FDegrade; }
    void SetDegrade(bool AValeur);
    TColor CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
    void SetCouleurDebutDegrade(TColor AValeur);
    TColor CouleurFinDegrade() const { return FCouleurFinDegrade; }
    void SetCouleurFinDegrade(TColor AValeur);
    void SetColor(TColor AValeur);

    // Standard buttons: a button exists only while its property is True.
    bool BoutonFermer() const { return FBoutonFermer != nullptr; }
    void SetBoutonFermer(bool AValeur);
    bool BoutonConfiguration() const { return FBoutonConfiguration != nullptr; }
    void SetBoutonConfiguration(bool AValeur);
    bool BoutonAide() const { return FBoutonAide != nullptr; }
    void SetBoutonAide(bool AValeur);
    TOvFlatBoutonImage* BoutonFermerControle() const { return FBoutonFermer.get(); }
    TOvFlatBoutonImage* BoutonConfigurationControle() const { return FBoutonConfiguration.get(); }
    TOvFlatBoutonImage* BoutonAideControle() const { return FBoutonAide.get(); }
    bool BoutonConfigurationEnabled() const;
    void SetBoutonConfigurationEnabled(bool AValeur);

    // The other standard buttons; the toggle ones stay pressed until
    // clicked again (full screen 5, pin 1, contact 3, photo 2, assistant 4,
    // lesson switch 1).
    bool BoutonPleinEcran() const { return FBoutonPleinEcran != nullptr; }
    void SetBoutonPleinEcran(bool AValeur);
    // The maximise button and the restore button that shares its place.
    bool BoutonMaximiser() const { return FBoutonMaximiser != nullptr; }
    void SetBoutonMaximiser(bool AValeur);
    void AfficherBoutonMaximiser(bool AMaximiser);
    bool BoutonPunaise() const { return FBoutonPunaise != nullptr; }
    void SetBoutonPunaise(bool AValeur);
    bool BoutonContact() const { return FBoutonContact != nullptr; }
    void SetBoutonContact(bool AValeur);
    bool BoutonPhoto() const { return FBoutonPhoto != nullptr; }
    void SetBoutonPhoto(bool AValeur);
    bool BoutonAssistant() const { return FBoutonAssistant != nullptr; }
    void SetBoutonAssistant(bool AValeur);
    bool BasculeCours() const { return FBasculeCours != nullptr; }
    void SetBasculeCours(bool AValeur);
    bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
    void SetAfficherCoursSelection(bool AValeur);
    TOvFlatBoutonImage* BoutonPleinEcranControle() const { return FBoutonPleinEcran.get(); }
    TOvFlatBoutonImage* BoutonMaximiserControle() const { return FBoutonMaximiser.get(); }
    TOvFlatBoutonImage* BoutonRestaurerControle() const { return FBoutonRestaurer.get(); }
    TOvFlatBoutonImage* BoutonPunaiseControle() const { return FBoutonPunaise.get(); }
    TOvFlatBoutonImage* BoutonContactControle() const { return FBoutonContact.get(); }
    TOvFlatBoutonImage* BoutonPhotoControle() const { return FBoutonPhoto.get(); }
    TOvFlatBoutonImage* BoutonAssistantControle() const { return FBoutonAssistant.get(); }
    TOvFlatBoutonImage* BasculeCoursControle() const { return FBasculeCours.get(); }

    TNotifyEvent OnFermerClick;
    TNotifyEvent OnConfigurationClick;
    TNotifyEvent OnAideClick;
    TNotifyEvent OnPleinEcranClick;
    TNotifyEvent OnMaximiserClick;
    TNotifyEvent OnPunaiseClick;
    TNotifyEvent OnContactClick;
    TNotifyEvent OnPhotoClick;
    TNotifyEvent OnAssistantClick;
    TNotifyEvent OnBasculeCoursClick;
    TChangementHauteurTitreEvent SurHauteurChange;
    // Set when the band belongs to a form that streams it itself.
    bool Incorpore = false;

    // Custom buttons, by name (compared without regard to case).
    TOvFlatBoutonImage* AjouterBoutonPerso(int APosition, const QString& ANom);
    TOvFlatBoutonImage* GetBoutonPerso(const QString& ANomBoutonPerso) const;
    bool ExisteBoutonPerso(const QString& ANom) const { return GetBoutonPerso(ANom) != nullptr; }
    void SupprimerBoutonPerso(const QString& ANom);

    // Caption width + label left + 4.
    int LargeurTitre();
    // Where the caption is drawn, and whether it ends with an ellipsis.
    const vcl::TRect& RectLibelle() const { return FRectLibelle; }
    bool Ellipse() const { return FEllipse; }
    // The caption as painted (shortened with an ellipsis when it does not fit).
    QString CaptionAffichee();

    void SetEnabled(bool AValeur) override;
    // Places the buttons, the icon and the caption, and adjusts the height.
    void Disposer();

protected:
    // Each loads the default picture of one standard button.
    virtual void ChargerImageBoutonAide();
    virtual void ChargerImageBoutonFermer();
    virtual void ChargerImageBoutonConfiguration();
    virtual void ChargerImageBoutonAssistant();
    virtual void ChargerImageBoutonPleinEcran();
    virtual void ChargerImageBoutonPhoto();
    virtual void ChargerImageBoutonPunaise();
    virtual void ChargerImageBoutonContact();

    void Paint() override;
    void Resize() override;

private:
    std::unique_ptr<TOvFlatBoutonImage> CreerBouton(TNotifyEvent TOvCustomPanelTitre::*AEvenement);
    // Shows or frees a standard button (a toggle one when AGroupe > 0).
    void PoserBouton(std::unique_ptr<TOvFlatBoutonImage>& ABouton, bool AValeur,
                     TNotifyEvent TOvCustomPanelTitre::*AEvenement, int AGroupe, void (TOvCustomPanelTitre::*AImage)());
    void ChargerImage(TOvFlatBoutonImage* ABouton, const QString& ANom);
    int HauteurLibelle();

    QString FCaption;
    TVerticalAlignment FVerticalAlignment = TVerticalAlignment::taAlignTop;
    bool FVertAutoSize = true;
    std::unique_ptr<vcl::TGraphic> FImage;
    TColor FImageTransparentColor = 0xFF00FF;
    bool FDegrade = true;
    TColor FCouleurDebutDegrade = 255;
    TColor FCouleurFinDegrade = 0x008000;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonFermer;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonConfiguration;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonAide;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonPleinEcran;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonMaximiser;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonRestaurer;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonPunaise;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonContact;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonPhoto;
    std::unique_ptr<TOvFlatBoutonImage> FBoutonAssistant;
    std::unique_ptr<TOvFlatBoutonImage> FBasculeCours;
    bool FAfficherCoursSelection = true;
    std::vector<std::pair<QString, std::unique_ptr<TOvFlatBoutonImage>>> FBoutonsPerso;
    vcl::TRect FRectLibelle;
    bool FEllipse = false;
    bool FEnDisposition = false;
};

class TOvPanelTitre : public TOvCustomPanelTitre {
public:
    using TOvCustomPanelTitre::TOvCustomPanelTitre;
};

// The band dressed by the skin: pictures of the standard buttons from the
// skin data, applied again at every skin initialisation.
class TOvSkinCustomPanelTitre : public TOvCustomPanelTitre {
public:
    explicit TOvSkinCustomPanelTitre(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinCustomPanelTitre() override;
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    virtual void AppliquerSkin(TOvbsSkinData* ASkinData);

protected:
    void ChargerImageBoutonAide() override;
    void ChargerImageBoutonFermer() override;
    void ChargerImageBoutonConfiguration() override;
    void ChargerImageBoutonAssistant() override;
    void ChargerImageBoutonPleinEcran() override;
    void ChargerImageBoutonPhoto() override;
    void ChargerImageBoutonPunaise() override;
    void ChargerImageBoutonContact() override;
    void Paint() override;
    // Takes the skin font of that slot as the caption font (name, size,
    // colour and style).
    void PrendrePolice(TOvbsSkinData& ASkinData, int ANumero, bool AAvecCouleur = true);

private:
    void ChargerImageSkin(TOvFlatBoutonImage* ABouton, const QString& ANom);
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
};

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TOvSkinPanelTitre : public TOvSkinCustomPanelTitre {
public:
    using TOvSkinCustomPanelTitre::TOvSkinCustomPanelTitre;
    EnumTypeTitre TypeTitre() const { return FTypeTitre; }
    void SetTypeTitre(EnumTypeTitre AValeur);
    void AppliquerSkin(TOvbsSkinData* ASkinData) override;

private:
    EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

// The title band of a skinned dialog box: its look follows whether its
// window is active.
class TOvSkinPanelTitreDlg : public TOvSkinCustomPanelTitre {
public:
    explicit TOvSkinPanelTitreDlg(vcl::TCustomControl* AOwner = nullptr);
    bool Active() const { return FActive; }
    void SetActive(bool AValeur);
    void AppliquerSkin(TOvbsSkinData* ASkinData) override;

private:
    bool FActive = true;
};

} // namespace vsm
