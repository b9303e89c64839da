#include "ui/dialogs/OvMessagesNCheckBox.h"

namespace vsm {

QString CaptionAvecVersion(const QString& AMot) {
    const TInformationProduitMessages& i = InformationProduitMessages();
    if (!i.NomEtVersion)
        return AMot;
    return AMot + QStringLiteral(" - ") + i.NomEtVersion();
}

// ------------------------------------------------------------- choices

TFrameNCheckBox* TOvCustomNCheckBox::Cadre() const {
    return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

TOvCustomCBRB* TOvCustomNCheckBox::Case(const QString& ANom) const {
    TFrameNCheckBox* c = Cadre();
    return c ? dynamic_cast<TOvCustomCBRB*>(c->Choix(ANom)) : nullptr;
}

void TOvCustomNCheckBox::Ajuster() {
    if (Cadre())
        FParent->AjusterTailleAuCadre();
}

QString TOvCustomNCheckBox::GetTexteMessage() const { return Cadre() ? Cadre()->TexteMessage() : QString(); }
QString TOvCustomNCheckBox::GetTexteQuestion() const { return Cadre() ? Cadre()->TexteQuestion() : QString(); }
QString TOvCustomNCheckBox::GetTexteCheckBoxBas() const { return Cadre() ? Cadre()->TexteCheckBoxBas() : QString(); }
QString TOvCustomNCheckBox::GetTitreMessage() const { return Cadre() ? Cadre()->TitreMessage() : QString(); }
QString TOvCustomNCheckBox::GetTitreQuestion() const { return Cadre() ? Cadre()->TitreQuestion() : QString(); }

void TOvCustomNCheckBox::SetTexteMessage(const QString& AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetTexteMessage(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SetTexteQuestion(const QString& AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetTexteQuestion(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SetTexteCheckBoxBas(const QString& AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetTexteCheckBoxBas(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SetTitreMessage(const QString& AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetTitreMessage(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SetTitreQuestion(const QString& AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetTitreQuestion(AValue);
        Ajuster();
    }
}

bool TOvCustomNCheckBox::GetCheckBoxBasChecked() const { return Cadre() && Cadre()->CheckBoxBas().Checked(); }

void TOvCustomNCheckBox::SetCheckBoxBasChecked(bool AValue) {
    if (TFrameNCheckBox* c = Cadre())
        c->CheckBoxBas().SetChecked(AValue);
}

bool TOvCustomNCheckBox::GetCheckBoxChecked(const QString& ANom) const {
    TOvCustomCBRB* c = Case(ANom);
    return c && c->Checked();
}

void TOvCustomNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValue) {
    if (TOvCustomCBRB* c = Case(ANom))
        c->SetChecked(AValue);
}

TCheckBoxState TOvCustomNCheckBox::GetCheckBoxState(const QString& ANom) const {
    TOvCustomCBRB* c = Case(ANom);
    return c ? c->State() : TCheckBoxState::cbUnchecked;
}

void TOvCustomNCheckBox::SetCheckBoxState(const QString& ANom, TCheckBoxState AValue) {
    if (TOvCustomCBRB* c = Case(ANom))
        c->SetState(AValue);
}

bool TOvCustomNCheckBox::GetCheckBoxAllowGrayed(const QString& ANom) const {
    TOvCustomCBRB* c = Case(ANom);
    return c && c->AllowGrayed();
}

void TOvCustomNCheckBox::SetCheckBoxAllowGrayed(const QString& ANom, bool AValue) {
    if (TOvCustomCBRB* c = Case(ANom))
        c->SetAllowGrayed(AValue);
}

bool TOvCustomNCheckBox::GetCheckBoxVisible(const QString& ANom) const {
    TOvCustomCBRB* c = Case(ANom);
    return c && c->Visible();
}

void TOvCustomNCheckBox::SetCheckBoxVisible(const QString& ANom, bool AValue) {
    if (TOvCustomCBRB* c = Case(ANom)) {
        c->SetVisible(AValue);
        Cadre()->Disposer();
        Ajuster();
    }
}

bool TOvCustomNCheckBox::GetCheckBoxEnabled(const QString& ANom) const {
    TOvCustomCBRB* c = Case(ANom);
    return c && c->Enabled();
}

void TOvCustomNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValue) {
    if (TOvCustomCBRB* c = Case(ANom))
        c->SetEnabled(AValue);
}

uint32_t TOvCustomNCheckBox::GetCheckBoxGroupe(const QString& ANom) const {
    auto* r = dynamic_cast<TOvCustomRadioButton*>(Case(ANom));
    return r ? uint32_t(r->GroupeIndex()) : 0;
}

void TOvCustomNCheckBox::SetCheckBoxGroupe(const QString& ANom, uint32_t AValue) {
    if (auto* r = dynamic_cast<TOvCustomRadioButton*>(Case(ANom)))
        r->SetGroupeIndex(int(AValue));
}

vcl::TCustomControl::TNotifyEvent TOvCustomNCheckBox::GetCheckBoxOnClick(const QString& ANom) const {
    TOvCustomCBRB* c = Case(ANom);
    return c ? c->OnClick : vcl::TCustomControl::TNotifyEvent();
}

void TOvCustomNCheckBox::SetCheckBoxOnClick(const QString& ANom, vcl::TCustomControl::TNotifyEvent AValue) {
    if (TOvCustomCBRB* c = Case(ANom))
        c->OnClick = std::move(AValue);
}

uint32_t TOvCustomNCheckBox::GetNbCheckBox() const { return Cadre() ? uint32_t(Cadre()->NbChoixVisibles()) : 0; }

QString TOvCustomNCheckBox::GetNomIemeCheckBoxVisible(uint32_t AIeme) const {
    return Cadre() ? Cadre()->NomIemeChoixVisible(int(AIeme)) : QString();
}

int TOvCustomNCheckBox::GetHauteurMin() const { return Cadre() ? Cadre()->HauteurMin() : 0; }
int TOvCustomNCheckBox::GetHauteurMax() const { return Cadre() ? Cadre()->HauteurMax() : 0; }
int TOvCustomNCheckBox::GetLargeur() const { return Cadre() ? Cadre()->Largeur() : 0; }

void TOvCustomNCheckBox::SetHauteurMin(int AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetHauteurMin(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SetHauteurMax(int AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetHauteurMax(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SetLargeur(int AValue) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->SetLargeur(AValue);
        Ajuster();
    }
}

void TOvCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                            bool AChecked, vcl::TCustomControl::TNotifyEvent AOnClick) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->AjouterCheckBox(ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
        Ajuster();
    }
}

void TOvCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom,
                                              int APosition, bool AChecked,
                                              vcl::TCustomControl::TNotifyEvent AOnClick) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->AjouterRadioButton(ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
        Ajuster();
    }
}

void TOvCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                         vcl::TCustomControl::TNotifyEvent AOnClick) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->AjouterBouton(ATitre, ANom, APosition, std::move(AOnClick));
        Ajuster();
    }
}

void TOvCustomNCheckBox::SupprimerUneCkeckBox(const QString& ANom) {
    if (TFrameNCheckBox* c = Cadre()) {
        c->Supprimer(ANom);
        Ajuster();
    }
}

void TOvCustomNCheckBox::SupprimerUnRadioButton(const QString& ANom) { SupprimerUneCkeckBox(ANom); }

// --------------------------------------------------------------- boxes

TOvSkinBoiteDeDialogueNCheckBox::TOvSkinBoiteDeDialogueNCheckBox(vcl::TCustomControl* AOwner)
    : TOvSkinBoiteDeDialogueNCheckBox(AOwner, {}, QString(), nullptr) {}

TOvSkinBoiteDeDialogueNCheckBox::TOvSkinBoiteDeDialogueNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                                                 const QString& ACaption, TOvbsSkinData* ASkinData)
    : TOvCustomSkinBoiteDeDialogue(TSansInitialisation(), AOwner) {
    CreerNCheckBox(AOwner, ABoutons, ACaption, nullptr, ASkinData);
}

TOvSkinBoiteDeDialogueNCheckBox::~TOvSkinBoiteDeDialogueNCheckBox() { NCheckBox.reset(); }

void TOvSkinBoiteDeDialogueNCheckBox::CreerNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                                     const QString& ACaption, const vcl::TGraphic* AImage,
                                                     TOvbsSkinData* ASkinData) {
    NCheckBox = std::make_unique<TOvCustomNCheckBox>(this);
    CreerBoite(AOwner, ABoutons, ACaption, ClasseCadre<TFrameNCheckBox>(), AImage, ASkinData);
}

TOvConfirmationNCheckBox::TOvConfirmationNCheckBox(vcl::TCustomControl* AOwner)
    : TOvConfirmationNCheckBox(AOwner, {TOvBDBouton::OvBYes, TOvBDBouton::OvBNo}, nullptr) {}

TOvConfirmationNCheckBox::TOvConfirmationNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                                   TOvbsSkinData* ASkinData)
    : TOvcustomConfirmation(TSansInitialisation(), AOwner) {
    CreerConfirmationNCheckBox(AOwner, ABoutons, ASkinData);
}

TOvConfirmationNCheckBox::~TOvConfirmationNCheckBox() { NCheckBox.reset(); }

void TOvConfirmationNCheckBox::CreerConfirmationNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                                          TOvbsSkinData* ASkinData) {
    const QString caption = CaptionAvecVersion(QStringLiteral("Confirmation"));
    NCheckBox = std::make_unique<TOvCustomNCheckBox>(this);
    InitialiserMessage(AOwner, ABoutons, caption, ClasseCadre<TFrameNCheckBox>(), ASkinData);
}

TOvInformationNCheckBox::TOvInformationNCheckBox(vcl::TCustomControl* AOwner, TOvbsSkinData* ASkinData)
    : TOvCustomInformation(TSansInitialisation(), AOwner) {
    CreerInformationNCheckBox(AOwner, ASkinData);
}

TOvInformationNCheckBox::~TOvInformationNCheckBox() { NCheckBox.reset(); }

void TOvInformationNCheckBox::CreerInformationNCheckBox(vcl::TCustomControl* AOwner, TOvbsSkinData* ASkinData) {
    const QString caption = CaptionAvecVersion(QStringLiteral("Information"));
    NCheckBox = std::make_unique<TOvCustomNCheckBox>(this);
    CreerInformation(AOwner, caption, ClasseCadre<TFrameNCheckBox>(), ASkinData);
}

TOvMrFicheNCheckBox::TOvMrFicheNCheckBox(vcl::TCustomControl* AOwner)
    : TOvMrFicheNCheckBox(AOwner, QString(), nullptr) {}

TOvMrFicheNCheckBox::TOvMrFicheNCheckBox(vcl::TCustomControl* AOwner, const QString& ACaption,
                                         TOvbsSkinData* ASkinData)
    : TOvMrFiche(TSansInitialisation(), AOwner) {
    CreerMrFicheNCheckBox(AOwner, ACaption, ASkinData);
}

TOvMrFicheNCheckBox::~TOvMrFicheNCheckBox() { NCheckBox.reset(); }

void TOvMrFicheNCheckBox::CreerMrFicheNCheckBox(vcl::TCustomControl* AOwner, const QString& ACaption,
                                                TOvbsSkinData* ASkinData) {
    NCheckBox = std::make_unique<TOvCustomNCheckBox>(this);
    CreerInformation(AOwner, ACaption, ClasseCadre<TFrameNCheckBox>(), ASkinData);
}

} // namespace vsm
