#include "ui/dialogs/OvMessages.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvGraphicType.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/dialogs/OvPanelTitre.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <deque>
#include <vector>

namespace vsm {

namespace {

// The boxes waiting to be shown, first in first out, and the boxes on
// screen, last shown last (not owned).
std::deque<TOvCustomMessage*>& FileAttente() {
    static std::deque<TOvCustomMessage*> file;
    return file;
}
std::vector<TOvCustomMessage*>& PileAffichage() {
    static std::vector<TOvCustomMessage*> pile;
    return pile;
}

TInformationProduitMessages& Information() {
    static TInformationProduitMessages information;
    return information;
}

constexpr TColor cSourisClaire = 0xC7C7C7;
constexpr TColor cSourisLight = 0xF5F5F5;
constexpr TColor cSourisFoncee = 0x737373;

QString CaptionAvecProduit(const QString& AMot) {
    return AMot + QStringLiteral(" - ") + NomProduitPourMessages();
}

} // namespace

void PoserInformationProduitMessages(TInformationProduitMessages AInformation) {
    Information() = std::move(AInformation);
}

const TInformationProduitMessages& InformationProduitMessages() { return Information(); }

QString NomProduitPourMessages() {
    if (Information().NomAffiche)
        return Information().NomAffiche();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

bool MessageEnCours() { return !PileAffichage().empty(); }

int NombreMessagesEnAttente() { return int(FileAttente().size()); }

// Shows the box modally while it stands on the display stack.
void AfficherEmpile(TOvCustomMessage& ABoite) {
    PileAffichage().push_back(&ABoite);
    try {
        ABoite.ShowModal();
    } catch (...) {
        PileAffichage().pop_back();
        throw;
    }
    PileAffichage().pop_back();
}

// ----------------------------------------------------------- common box

TOvCustomMessage::TOvCustomMessage(TSansInitialisation, vcl::TCustomControl* AOwner)
    : TOvCustomBoiteDeDialogue(TSansInitialisation(), AOwner) {}

void TOvCustomMessage::InitialiserMessage(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                          const QString& ACaption, TClasseCadre AClassOfCadre,
                                          TOvbsSkinData* ASkinData) {
    CreerBoite(AOwner, ABoutons, ACaption, AClassOfCadre, nullptr, ASkinData);
    OnShow = [this](vcl::TCustomControl*) { AuAffichage(); };
    AppliquerApparenceMessage();
    ChargerIcone();
    AjusterTailleAuCadre();
}

void TOvCustomMessage::AppliquerApparenceMessage() {
    TOvCustomPanelTitre& t = PanelTitre();
    t.SetBoutonFermer(false);
    t.Font().Height = -12; // size 9
    t.Font().Style = {vcl::TFontStyle::fsBold};
    t.Font().Color = clBlack;
    // The client panel: white, rounded like the window, 6 pixels inside.
    TOvCustomPanelArrondi& p = PanneauClient();
    p.ParentColor = false;
    p.Color = clWhite;
    p.SetParentRayonCourbure(true);
    p.SetParentCoinsArrondis(true);
    p.SetRayonCourbure(Arrondi().RayonCourbure());
    p.SetCoinsArrondis(Arrondi().CoinsArrondis());
    SetBordurePanneauClient(6);
    Arrondi().SetBordure(true);
    Arrondi().SetLargeurBordure(3);
    OvSkinInformations().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomMessage::AppliquerSkinMessage));
    if (TOvbsSkinData* s = SkinData()) {
        const TJeuxCouleurs& j = s->SkinJeuxCouleurs();
        SetCouleurTitre(j.CouleurClaire);
        SetCouleurFond(j.CouleurLight);
        Arrondi().CouleurBordure()->SetCouleurActive(j.CouleurFoncee);
        Arrondi().CouleurBordure()->SetCouleurInactive(j.CouleurFoncee);
    } else {
        SetCouleurTitre(cSourisClaire);
        SetCouleurFond(cSourisLight);
        Arrondi().CouleurBordure()->SetCouleurActive(cSourisFoncee);
        Arrondi().CouleurBordure()->SetCouleurInactive(cSourisFoncee);
    }
    Differe = false;
}

void TOvCustomMessage::AppliquerSkinMessage(TOvbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    SetCouleurFond(ASkinData->SkinJeuxCouleurs().CouleurLight);
    Arrondi().CouleurBordure()->SetCouleurActive(cSourisFoncee);
    Arrondi().CouleurBordure()->SetCouleurInactive(cSourisFoncee);
    PlacerBoutons();
}

void TOvCustomMessage::AuAffichage() { FocaliserBoutonParDefaut(); }

void TOvCustomMessage::FocaliserParDefaut(TOvBDBouton AType) {
    FBoutonParDefaut = Bouton(AType) ? AType : TOvBDBouton::OvBAucun;
    FocaliserBouton(AType);
}

void TOvCustomMessage::FocaliserBoutonParDefaut() {
    if (Boutons() == TOvBDBoutons{TOvBDBouton::OvBFermer})
        FocaliserParDefaut(TOvBDBouton::OvBFermer);
    else if (Boutons().Contient(TOvBDBouton::OvBYes))
        FocaliserParDefaut(TOvBDBouton::OvBYes);
    else
        FBoutonParDefaut = TOvBDBouton::OvBAucun;
}

void TOvCustomMessage::Afficher(bool AModal) {
    if (!Differe) {
        AfficherEmpile(*this);
    } else {
        FileAttente().push_back(this);
        if (!AModal) {
            // The box waits in the queue and frees itself once shown.
            FLibererALaFermeture = true;
            return;
        }
        // An information box never opens over another message box: wait
        // until the ones on screen are closed.
        for (;;) {
            TOvCustomMessage* visible = nullptr;
            for (auto it = PileAffichage().rbegin(); it != PileAffichage().rend(); ++it)
                if ((*it)->Visible()) {
                    visible = *it;
                    break;
                }
            if (!visible)
                break;
            if (visible->FermetureDemandee())
                visible->SetVisible(false);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
    }
    // The boxes queued so far are shown in their order of arrival.
    while (!FileAttente().empty()) {
        TOvCustomMessage* b = FileAttente().front();
        FileAttente().pop_front();
        try {
            AfficherEmpile(*b);
        } catch (...) {
            if (b->FLibererALaFermeture)
                delete b;
            throw;
        }
        if (b->FLibererALaFermeture)
            delete b;
    }
}

// ----------------------------------------------------- information kinds

void TOvMessagesInformations::CreerInformation(vcl::TCustomControl* AOwner, const QString& ACaption,
                                               TClasseCadre AClassOfCadre, TOvbsSkinData* ASkinData) {
    InitialiserMessage(AOwner, {TOvBDBouton::OvBFermer}, ACaption, AClassOfCadre, ASkinData);
    SetBoutonFermerTitre(true);
}

void TOvMessagesInformations::FocaliserBoutonParDefaut() { FocaliserParDefaut(TOvBDBouton::OvBFermer); }

void TOvCustomInformation::AppliquerApparenceMessage() {
    TOvMessagesInformations::AppliquerApparenceMessage();
    SetCouleurTitre(cCouleurTitreInformation);
    Differe = true;
}

void TOvCustomInformation::ChargerIcone() {
    std::unique_ptr<TOvPngImage> png = ChargerGraphiqueRessource<TOvPngImage>(QStringLiteral("MessageInformationIcone"));
    SetImage(png.get());
}

TOvInformation::TOvInformation(vcl::TCustomControl* AOwner) : TOvInformation(AOwner, {}, nullptr) {}

TOvInformation::TOvInformation(vcl::TCustomControl* AOwner, TClasseCadre AClassOfCadre, TOvbsSkinData* ASkinData)
    : TOvCustomInformation(TSansInitialisation(), AOwner) {
    CreerInformation(AOwner, CaptionAvecProduit(QStringLiteral("Information")), AClassOfCadre, ASkinData);
}

void TOvCustomMrFiche::AppliquerApparenceMessage() {
    TOvMessagesInformations::AppliquerApparenceMessage();
    SetCouleurTitre(cCouleurTitreMrFiche);
}

void TOvCustomMrFiche::ChargerIcone() {
    // Tile 3 of the 18 x 18 tiles of the help-sheet bitmap.
    std::unique_ptr<vcl::TBitmap> bande = ChargerGraphiqueRessource<vcl::TBitmap>(QStringLiteral("MonsieurFiche"));
    vcl::TBitmap tuile;
    if (bande && bande->Width() >= 4 * 18 && bande->Height() >= 18)
        tuile.SetImage(bande->Image().copy(3 * 18, 0, 18, 18));
    SetImage(tuile.Empty() ? nullptr : &tuile);
    Redimensionner();
}

TOvMrFiche::TOvMrFiche(vcl::TCustomControl* AOwner) : TOvMrFiche(AOwner, QString(), {}, nullptr) {}

TOvMrFiche::TOvMrFiche(vcl::TCustomControl* AOwner, const QString& ACaption, TClasseCadre AClassOfCadre,
                       TOvbsSkinData* ASkinData)
    : TOvCustomMrFiche(TSansInitialisation(), AOwner) {
    CreerInformation(AOwner, ACaption, AClassOfCadre, ASkinData);
}

// ------------------------------------------------------- confirmation

void TOvcustomConfirmation::AppliquerApparenceMessage() {
    TOvCustomMessage::AppliquerApparenceMessage();
    SetCouleurTitre(cCouleurTitreConfirmation);
}

void TOvcustomConfirmation::ChargerIcone() {
    std::unique_ptr<TOvPngImage> png =
        ChargerGraphiqueRessource<TOvPngImage>(QStringLiteral("MessageConfirmationIcone"));
    SetImage(png.get());
}

TOvConfirmation::TOvConfirmation(vcl::TCustomControl* AOwner)
    : TOvConfirmation(AOwner, {TOvBDBouton::OvBYes, TOvBDBouton::OvBNo}, {}, nullptr) {}

TOvConfirmation::TOvConfirmation(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, TClasseCadre AClassOfCadre,
                                 TOvbsSkinData* ASkinData)
    : TOvcustomConfirmation(TSansInitialisation(), AOwner) {
    if (ABoutons.Vide())
        ABoutons = {TOvBDBouton::OvBYes, TOvBDBouton::OvBNo};
    InitialiserMessage(AOwner, ABoutons, CaptionAvecProduit(QStringLiteral("Confirmation")), AClassOfCadre,
                       ASkinData);
}

} // namespace vsm
