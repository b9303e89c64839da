#pragma once
// The message boxes: information (green band, "&Fermer", queued behind the
// boxes on screen), confirmation (rose band, "&Oui" and "&Non" by default)
// and help sheet (yellow band, "&Fermer"). The text is shown by the content
// frame the caller gives. Every box shown through Afficher is on the display
// stack while it is on screen, so that MessageEnCours tells that a message
// box is open. Main thread only.

#include "ui/dialogs/OvBoiteDeDialogue.h"

#include <functional>

namespace vsm {

// Title band colours of the three kinds.
inline constexpr TColor cCouleurTitreInformation = 0x0099CC99;
inline constexpr TColor cCouleurTitreConfirmation = 0x009999CC;
inline constexpr TColor cCouleurTitreMrFiche = 0x0077E4FC;

// What the message captions take from the application's information: its
// display name, and its name followed by its version label. The application
// installs it at start; without it the captions use the executable's name
// (display name) or nothing (name with version).
struct TInformationProduitMessages {
    std::function<QString()> NomAffiche;
    std::function<QString()> NomEtVersion;
};
void PoserInformationProduitMessages(TInformationProduitMessages AInformation);
const TInformationProduitMessages& InformationProduitMessages();
// The display name of the product, or the executable's name without its
// extension.
QString NomProduitPourMessages();

class TOvCustomMessage : public TOvCustomBoiteDeDialogue {
public:
    // Virtual steps, after those of the dialog box.
    virtual void AppliquerApparenceMessage();
    virtual void ChargerIcone() {}
    virtual void AuAffichage();
    virtual void FocaliserBoutonParDefaut();

    void Afficher(bool AModal) override;
    // The box is shown through the pending queue.
    bool Differe = false;
    // The button focused when the box was last shown (OvBAucun: none).
    TOvBDBouton BoutonParDefaut() const { return FBoutonParDefaut; }

protected:
    explicit TOvCustomMessage(TSansInitialisation, vcl::TCustomControl* AOwner = nullptr);
    void InitialiserMessage(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, const QString& ACaption,
                            TClasseCadre AClassOfCadre, TOvbsSkinData* ASkinData);
    void AppliquerSkinMessage(TOvbsSkinData* ASkinData);
    void FocaliserParDefaut(TOvBDBouton AType);

private:
    friend void AfficherEmpile(TOvCustomMessage& ABoite);
    TOvBDBouton FBoutonParDefaut = TOvBDBouton::OvBAucun;
    bool FLibererALaFermeture = false;
};

// Information-style boxes: "&Fermer" and the title close cross.
class TOvMessagesInformations : public TOvCustomMessage {
public:
    virtual void CreerInformation(vcl::TCustomControl* AOwner, const QString& ACaption, TClasseCadre AClassOfCadre,
                                  TOvbsSkinData* ASkinData);
    void FocaliserBoutonParDefaut() override;

protected:
    using TOvCustomMessage::TOvCustomMessage;
};

class TOvCustomInformation : public TOvMessagesInformations {
public:
    void AppliquerApparenceMessage() override;
    void ChargerIcone() override;

protected:
    using TOvMessagesInformations::TOvMessagesInformations;
};

class TOvInformation : public TOvCustomInformation {
public:
    explicit TOvInformation(vcl::TCustomControl* AOwner = nullptr);
    TOvInformation(vcl::TCustomControl* AOwner, TClasseCadre AClassOfCadre, TOvbsSkinData* ASkinData);

protected:
    using TOvCustomInformation::TOvCustomInformation;
};

class TOvCustomMrFiche : public TOvMessagesInformations {
public:
    void AppliquerApparenceMessage() override;
    void ChargerIcone() override;

protected:
    using TOvMessagesInformations::TOvMessagesInformations;
};

class TOvMrFiche : public TOvCustomMrFiche {
public:
    explicit TOvMrFiche(vcl::TCustomControl* AOwner = nullptr);
    TOvMrFiche(vcl::TCustomControl* AOwner, const QString& ACaption, TClasseCadre AClassOfCadre,
               TOvbsSkinData* ASkinData);

protected:
    using TOvCustomMrFiche::TOvCustomMrFiche;
};

class TOvcustomConfirmation : public TOvCustomMessage {
public:
    void AppliquerApparenceMessage() override;
    void ChargerIcone() override;

protected:
    using TOvCustomMessage::TOvCustomMessage;
};

class TOvConfirmation : public TOvcustomConfirmation {
public:
    explicit TOvConfirmation(vcl::TCustomControl* AOwner = nullptr);
    TOvConfirmation(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, TClasseCadre AClassOfCadre,
                    TOvbsSkinData* ASkinData);

protected:
    using TOvcustomConfirmation::TOvcustomConfirmation;
};

// True while a message box shown through Afficher is on screen.
bool MessageEnCours();
// The number of boxes waiting in the pending queue (for tests).
int NombreMessagesEnAttente();

} // namespace vsm
