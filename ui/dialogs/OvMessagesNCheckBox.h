#pragma once
// The message boxes whose content is the frame with choices: callers write
// the texts, add named choices and read them back by name after the box has
// closed, through the box's NCheckBox object. Every operation works on the
// box's frame when it is a TFrameNCheckBox and is harmless otherwise.

#include "ui/dialogs/FrameNCheckBox.h"
#include "ui/dialogs/OvMessages.h"

namespace vsm {

class TOvCustomNCheckBox {
public:
    explicit TOvCustomNCheckBox(TOvCustomBoiteDeDialogue* AParent) : FParent(AParent) {}

    QString GetTexteMessage() const;
    QString GetTexteQuestion() const;
    QString GetTexteCheckBoxBas() const;
    QString GetTitreMessage() const;
    QString GetTitreQuestion() const;
    void SetTexteMessage(const QString& AValue);
    void SetTexteQuestion(const QString& AValue);
    void SetTexteCheckBoxBas(const QString& AValue);
    void SetTitreMessage(const QString& AValue);
    void SetTitreQuestion(const QString& AValue);
    bool GetCheckBoxBasChecked() const;
    void SetCheckBoxBasChecked(bool AValue);

    bool GetCheckBoxChecked(const QString& ANom) const;
    void SetCheckBoxChecked(const QString& ANom, bool AValue);
    TCheckBoxState GetCheckBoxState(const QString& ANom) const;
    void SetCheckBoxState(const QString& ANom, TCheckBoxState AValue);
    bool GetCheckBoxAllowGrayed(const QString& ANom) const;
    void SetCheckBoxAllowGrayed(const QString& ANom, bool AValue);
    bool GetCheckBoxVisible(const QString& ANom) const;
    void SetCheckBoxVisible(const QString& ANom, bool AValue);
    bool GetCheckBoxEnabled(const QString& ANom) const;
    void SetCheckBoxEnabled(const QString& ANom, bool AValue);
    uint32_t GetCheckBoxGroupe(const QString& ANom) const;
    void SetCheckBoxGroupe(const QString& ANom, uint32_t AValue);
    vcl::TCustomControl::TNotifyEvent GetCheckBoxOnClick(const QString& ANom) const;
    void SetCheckBoxOnClick(const QString& ANom, vcl::TCustomControl::TNotifyEvent AValue);

    uint32_t GetNbCheckBox() const;
    QString GetNomIemeCheckBoxVisible(uint32_t AIeme) const;

    int GetHauteurMin() const;
    void SetHauteurMin(int AValue);
    int GetHauteurMax() const;
    void SetHauteurMax(int AValue);
    int GetLargeur() const;
    void SetLargeur(int AValue);

    void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                            vcl::TCustomControl::TNotifyEvent AOnClick = {});
    void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                              bool AChecked, vcl::TCustomControl::TNotifyEvent AOnClick = {});
    void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                         vcl::TCustomControl::TNotifyEvent AOnClick = {});
    void SupprimerUneCkeckBox(const QString& ANom);
    void SupprimerUnRadioButton(const QString& ANom);

private:
    TFrameNCheckBox* Cadre() const;
    TOvCustomCBRB* Case(const QString& ANom) const;
    // The dialog follows its frame after a change of content or limits.
    void Ajuster();
    TOvCustomBoiteDeDialogue* FParent;
};

class TOvSkinBoiteDeDialogueNCheckBox : public TOvCustomSkinBoiteDeDialogue {
public:
    explicit TOvSkinBoiteDeDialogueNCheckBox(vcl::TCustomControl* AOwner = nullptr);
    TOvSkinBoiteDeDialogueNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, const QString& ACaption,
                                    TOvbsSkinData* ASkinData);
    ~TOvSkinBoiteDeDialogueNCheckBox() override;
    virtual void CreerNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, const QString& ACaption,
                                const vcl::TGraphic* AImage, TOvbsSkinData* ASkinData);
    std::unique_ptr<TOvCustomNCheckBox> NCheckBox;
};

class TOvConfirmationNCheckBox : public TOvcustomConfirmation {
public:
    explicit TOvConfirmationNCheckBox(vcl::TCustomControl* AOwner = nullptr);
    TOvConfirmationNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons, TOvbsSkinData* ASkinData);
    ~TOvConfirmationNCheckBox() override;
    virtual void CreerConfirmationNCheckBox(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                            TOvbsSkinData* ASkinData);
    std::unique_ptr<TOvCustomNCheckBox> NCheckBox;
};

class TOvInformationNCheckBox : public TOvCustomInformation {
public:
    explicit TOvInformationNCheckBox(vcl::TCustomControl* AOwner = nullptr, TOvbsSkinData* ASkinData = nullptr);
    ~TOvInformationNCheckBox() override;
    virtual void CreerInformationNCheckBox(vcl::TCustomControl* AOwner, TOvbsSkinData* ASkinData);
    std::unique_ptr<TOvCustomNCheckBox> NCheckBox;
};

class TOvMrFicheNCheckBox : public TOvMrFiche {
public:
    explicit TOvMrFicheNCheckBox(vcl::TCustomControl* AOwner = nullptr);
    TOvMrFicheNCheckBox(vcl::TCustomControl* AOwner, const QString& ACaption, TOvbsSkinData* ASkinData);
    ~TOvMrFicheNCheckBox() override;
    virtual void CreerMrFicheNCheckBox(vcl::TCustomControl* AOwner, const QString& ACaption,
                                       TOvbsSkinData* ASkinData);
    std::unique_ptr<TOvCustomNCheckBox> NCheckBox;
};

// "Information" or "Confirmation", followed by " - " and the product's name
// with its version when the application's information is known.
QString CaptionAvecVersion(const QString& AMot);

} // namespace vsm
