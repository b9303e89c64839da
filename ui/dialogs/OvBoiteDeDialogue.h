#pragma once
// The program's modal dialog box: a borderless window with rounded corners,
// a title band at the top, a content area holding one frame chosen by class,
// and a right-aligned strip of standard buttons at the bottom. It is closed
// by a button, by Escape or by the title band's close cross, and its modal
// call answers the modal result of the button that closed it.
//
// Construction: every public constructor runs CreerBoite once, from the most
// derived class, so that the virtual steps (CreerPanelTitre, Initialiser)
// reach the class being built. A derived class passes TSansInitialisation to
// its base and calls CreerBoite (or its own initialisation) itself.
//
// Geometry: the window keeps a border of 8 pixels on each side, as the
// platform's form border width does; "platform client" below is the window
// less that border. GetClientWidth / GetClientHeight are the size of the
// content area (the frame), converted as the band and the strip require.

#include "platform/vcl/BoucleModale.h"
#include "platform/vcl/FormeParente.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvSkinnable.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace vsm::vcl {
class TGraphic;
}

namespace vsm {

class TOvCustomPanelTitre;
class TOvFlatBoutonImage;
class TOvFrame;
class TOvbsSkinButton;
class TOvbsSkinData;

enum class TOvBDBouton : uint8_t {
    OvBAucun,
    OvBYes,
    OvBYesToAll,
    OvBNo,
    OvBNoToAll,
    OvBCancel,
    OvBOK,
    OvBRetry,
    OvBFermer,
    OvBCreer,
    OvBInterrompre,
    OvBExporter
};
inline constexpr int cNombreBoutonsBD = 12;

// A 16-bit set of button kinds.
class TOvBDBoutons {
public:
    constexpr TOvBDBoutons() = default;
    constexpr TOvBDBoutons(std::initializer_list<TOvBDBouton> ABoutons) {
        for (TOvBDBouton b : ABoutons)
            FBits |= Bit(b);
    }
    static constexpr TOvBDBoutons DeBits(uint16_t ABits) {
        TOvBDBoutons s;
        s.FBits = ABits;
        return s;
    }
    constexpr bool Contient(TOvBDBouton AB) const { return (FBits & Bit(AB)) != 0; }
    constexpr void Inclure(TOvBDBouton AB) { FBits |= Bit(AB); }
    constexpr void Exclure(TOvBDBouton AB) { FBits &= uint16_t(~Bit(AB)); }
    constexpr bool Vide() const { return FBits == 0; }
    constexpr uint16_t Bits() const { return FBits; }
    constexpr bool operator==(const TOvBDBoutons&) const = default;

private:
    static constexpr uint16_t Bit(TOvBDBouton AB) { return uint16_t(1u << unsigned(AB)); }
    uint16_t FBits = 0;
};

// The modal result a kind answers (0 none, 1 OK, 2 cancel, 4 retry, 6 yes,
// 7 no, 13 no to all, 14 yes to all).
int ResultatModalDeBouton(TOvBDBouton ATypeBouton);
// The caption a kind gets at creation.
QString CaptionBoutonBD(TOvBDBouton ATypeBouton);

// A frame class: makes a new instance owned by AOwner. The dialog requires
// a TOvFrame.
struct TClasseCadre {
    using TFabrique = std::unique_ptr<vcl::TCustomControl> (*)(vcl::TCustomControl* AOwner);
    TFabrique Fabrique = nullptr;
    explicit operator bool() const { return Fabrique != nullptr; }
    bool operator==(const TClasseCadre&) const = default;
};
template <class T>
std::unique_ptr<vcl::TCustomControl> FabriqueCadre(vcl::TCustomControl* AOwner) {
    return std::make_unique<T>(AOwner);
}
template <class T>
TClasseCadre ClasseCadre() {
    return {&FabriqueCadre<T>};
}

struct TSansInitialisation {};

class TOvCustomBoiteDeDialogue : public vcl::TCustomControl,
                                 public TOvArrondissableDelegue,
                                 public vcl::IFormeParente {
public:
    using TNotifyEvent = vcl::TCustomControl::TNotifyEvent;

    // CreerBoite (AOwner, no buttons, empty caption, no frame, no picture,
    // no skin data).
    explicit TOvCustomBoiteDeDialogue(vcl::TCustomControl* AOwner = nullptr);
    TOvCustomBoiteDeDialogue(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, const QString& ACaption,
                             TClasseCadre AClassOfCadre, const vcl::TGraphic* AImage, TOvbsSkinData* ASkinData);
    ~TOvCustomBoiteDeDialogue() override;

    // Virtual steps, in the order of the original slots.
    virtual void CreerBoite(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, const QString& ACaption,
                            TClasseCadre AClassOfCadre, const vcl::TGraphic* AImage, TOvbsSkinData* ASkinData);
    virtual void Initialiser(TOvBDBoutons ABoutons, const QString& ACaption, TClasseCadre AClassOfCadre,
                             const vcl::TGraphic* AImage, TOvbsSkinData* ASkinData);
    virtual std::unique_ptr<TOvCustomPanelTitre> CreerPanelTitre();
    virtual TOvFlatBoutonImage* AjouterBoutonPersoTitre(int APosition, const QString& ANom);
    virtual void SupprimerBoutonPersoTitre(const QString& ANom);
    // Shows the dialog; this class always shows it modally.
    virtual void Afficher(bool AModal);

    // Shows the window modally, then answers ResultatModalDeBouton
    // (BoutonAppuye), never the platform's own modal result.
    virtual int ShowModal();
    // The system close command: ends the modal loop (or hides the window).
    void Fermer();
    bool EnAffichageModal() const { return FBoucle.EnCours(); }
    // Shown modally and already closed by a button, Escape or the cross.
    bool FermetureDemandee() const { return FBoucle.FinDemandee(); }

    // Content.
    TOvFrame* Cadre() const { return FCadre.get(); }
    TClasseCadre ClassOfCadre() const { return FCadre ? FClasseCadre : TClasseCadre(); }
    // EInvalidCast when the class does not make a TOvFrame.
    void SetClassOfCadre(TClasseCadre AValeur);
    void AjusterTailleAuCadre();

    // Buttons.
    TOvBDBoutons Boutons() const { return FBoutons; }
    void SetBoutons(TOvBDBoutons AValeur);
    TOvbsSkinButton* Bouton(TOvBDBouton AType) const { return FBoutonsControles[size_t(AType)].get(); }
    vcl::TCustomControl* Bande() const { return FBande.get(); }
    TNotifyEvent GetOnBoutonClick(TOvBDBouton ATypeBouton) const;
    void SetOnBoutonClick(TOvBDBouton ATypeBouton, TNotifyEvent AOnBoutonClick);
    bool GetBoutonActif(TOvBDBouton ATypeBouton) const;
    void SetBoutonActif(TOvBDBouton ATypeBouton, bool AActif);
    void FocaliserBouton(TOvBDBouton ATypeBouton);
    // The kind of the button that closed the dialog.
    TOvBDBouton BoutonAppuye() const { return FBoutonAppuye; }
    // What Escape and the close cross answer.
    TOvBDBouton BoutonEchap() const;
    // Clicks the button of that kind as the user would.
    void CliquerBouton(TOvBDBouton ATypeBouton);

    // Title band.
    TOvCustomPanelTitre& PanelTitre() const { return *FPanelTitre; }
    TOvFlatBoutonImage* GetBoutonPersoTitre(const QString& ANomBoutonPerso) const;
    QString Caption() const;
    void SetCaption(const QString& AValeur);
    bool Aide() const;
    void SetAide(bool AValeur);
    bool Configuration() const;
    void SetConfiguration(bool AValeur);
    bool BoutonFermerTitre() const;
    void SetBoutonFermerTitre(bool AValeur);
    void SetImage(const vcl::TGraphic* AImage);
    TNotifyEvent OnBoutonAideTitreClick;
    TNotifyEvent OnBoutonFermerTitreClick;
    TNotifyEvent OnBoutonConfigutationTitreClick;

    // Colours.
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor AColor);
    void SetCouleurTitre(TColor AColor);
    // The properties of the platform's form that the dialog does not use.
    QString Color() const { return QStringLiteral("Inutilisé"); }
    void SetColor(const QString&) {}
    QString BorderWidth() const { return QStringLiteral("Inutilisé"); }
    void SetBorderWidth(const QString&) {}
    QString BorderIcons() const { return QStringLiteral("Inutilisé"); }
    void SetBorderIcons(const QString&) {}
    QString BorderStyle() const { return QStringLiteral("Inutilisé"); }
    void SetBorderStyle(const QString&) {}

    // Content size.
    int GetClientWidth() const;
    void SetClientWidth(int AValeur);
    int GetClientHeight() const;
    void SetClientHeight(int AValeur);
    int LargeurMinimale() const { return FLargeurMinimale; }
    // The client panel (parent of the frame), its border and the radius kept.
    TOvCustomPanelArrondi& PanneauClient() const { return *FPanneauClient; }
    int BordurePanneauClient() const { return FBordurePanneauClient; }
    void SetBordurePanneauClient(int AValeur);
    int Rayon() const { return FRayon; }

    TOvCustomArrondi& Arrondi() override { return *FArrondi; }
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    TOvbsSkinData* SkinData() const;
    // When set, the dialog writes nothing when its owner is streamed.
    bool Incorpore = false;

    // Relays out the band, the content area and the strip.
    void Redimensionner();
    void Invalidate() override;

    // Called when the window is shown (before the modal loop runs).
    TNotifyEvent OnShow;

    // IFormeParente: the buttons' own modal results are not used.
    vcl::TModalResult ModalResult() const override { return FModalResult; }
    void SetModalResult(vcl::TModalResult AValeur) override { FModalResult = AValeur; }
    void FocusChanged(vcl::TCustomControl* AActif) override;

protected:
    explicit TOvCustomBoiteDeDialogue(TSansInitialisation, vcl::TCustomControl* AOwner = nullptr);

    void Paint() override;
    void Resize() override;
    void KeyDown(uint16_t& AKey, vcl::TShiftState AShift) override;
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    // Lays the buttons out against the right edge of the strip.
    void PlacerBoutons();
    // Escape (keyboard preview); true when handled.
    bool TraiterTouche(uint16_t AKey, vcl::TShiftState AShift);
    void Deplacer();
    void PlacerBoutonsSkin(TOvbsSkinData*) { PlacerBoutons(); }
    void SurBoutonClick(TOvBDBouton AType, vcl::TCustomControl* ASender);
    void SurFermetureTitre(vcl::TCustomControl* ASender);
    void SurAideTitre(vcl::TCustomControl* ASender);
    void SurConfigurationTitre(vcl::TCustomControl* ASender);
    void RelierPanelTitre();

    int PlateformeLargeur() const { return Width() - 16; }
    int PlateformeHauteur() const { return Height() - 16; }
    void SetPlateformeTaille(int ALargeur, int AHauteur);
    int HauteurAuDessus() const;
    int HauteurAuDessous() const;
    int BordsPanneau() const;

    std::unique_ptr<TOvCustomArrondi> FArrondi;
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    std::unique_ptr<TOvCustomPanelTitre> FPanelTitre;
    std::unique_ptr<TOvCustomPanelArrondi> FPanneauClient;
    std::unique_ptr<TOvFrame> FCadre;
    TClasseCadre FClasseCadre;
    TOvBDBoutons FBoutons;
    std::unique_ptr<vcl::TCustomControl> FBande;
    std::array<std::unique_ptr<TOvbsSkinButton>, cNombreBoutonsBD> FBoutonsControles;
    std::array<int, cNombreBoutonsBD> FLargeurs{};
    std::array<TNotifyEvent, cNombreBoutonsBD> FClics;
    std::array<bool, cNombreBoutonsBD> FActifs{};
    std::array<QString, cNombreBoutonsBD> FCaptions;
    TOvBDBouton FBoutonAppuye = TOvBDBouton::OvBAucun;
    int FRayon = 8;
    bool FGardeHauteur = false;
    bool FGardeLargeur = false;
    bool FInitialise = false;
    int FLargeurMinimale = 0;
    int FBordurePanneauClient = 0;
    TColor FCouleurFond = 0;
    vcl::TModalResult FModalResult = 0;
    vcl::TRegion FRegion;
    vcl::TBoucleModale FBoucle;
};

// Publishes the title properties (Caption, Aide, Configuration,
// BoutonFermerTitre, Image, Boutons and the title events).
class TOvBoiteDeDialogueGenerale : public TOvCustomBoiteDeDialogue {
public:
    using TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue;
};

// A dialog box following the skin: its band is a TOvSkinPanelTitreDlg, its
// colours come from the skin data and its band shows whether it is active.
class TOvCustomSkinBoiteDeDialogue : public TOvBoiteDeDialogueGenerale {
public:
    explicit TOvCustomSkinBoiteDeDialogue(vcl::TCustomControl* AOwner = nullptr);
    TOvCustomSkinBoiteDeDialogue(vcl::TCustomControl* AOwner, const QString& ACaption, TClasseCadre AClassOfCadre,
                                 TOvbsSkinData* ASkinData);
    TOvCustomSkinBoiteDeDialogue(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, const QString& ACaption,
                                 TClasseCadre AClassOfCadre, TOvbsSkinData* ASkinData);

    void Initialiser(TOvBDBoutons ABoutons, const QString& ACaption, TClasseCadre AClassOfCadre,
                     const vcl::TGraphic* AImage, TOvbsSkinData* ASkinData) override;
    std::unique_ptr<TOvCustomPanelTitre> CreerPanelTitre() override;
    // The window's activation changed (the non-client activation message).
    void Activation(bool AActive);

protected:
    explicit TOvCustomSkinBoiteDeDialogue(TSansInitialisation, vcl::TCustomControl* AOwner = nullptr);
    void AppliquerSkin(TOvbsSkinData* ASkinData);
};

// The generic dialog that screens use to edit a record in a frame.
class TOvSkinBoiteDeDialogue : public TOvCustomSkinBoiteDeDialogue {
public:
    using TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue;
};

// The first dialog box among the parents of AControl; null for null or a
// control outside any dialog.
TOvCustomBoiteDeDialogue* BoiteDeDialogueDuControle(vcl::TCustomControl* AControl);

} // namespace vsm
