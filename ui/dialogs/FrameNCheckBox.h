#pragma once
// The frame with choices that most messages are shown in: a bold message
// title, a message text, a bold question title, a question text, a list of
// named choices (check boxes, radio buttons and push buttons, each at an
// indentation level) and one optional check box at the bottom. The frame's
// height follows its content between HauteurMin and HauteurMax.

#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvFrame.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace vsm {

class TOvbsSkinButton;

class TFrameNCheckBox : public TOvFrame {
public:
    explicit TFrameNCheckBox(vcl::TCustomControl* AOwner = nullptr);
    ~TFrameNCheckBox() override;

    QString TitreMessage() const { return FTextes[0]; }
    QString TexteMessage() const { return FTextes[1]; }
    QString TitreQuestion() const { return FTextes[2]; }
    QString TexteQuestion() const { return FTextes[3]; }
    void SetTitreMessage(const QString& AValeur) { SetTexte(0, AValeur); }
    void SetTexteMessage(const QString& AValeur) { SetTexte(1, AValeur); }
    void SetTitreQuestion(const QString& AValeur) { SetTexte(2, AValeur); }
    void SetTexteQuestion(const QString& AValeur) { SetTexte(3, AValeur); }
    QString TexteCheckBoxBas() const { return FCheckBoxBas->Caption(); }
    void SetTexteCheckBoxBas(const QString& AValeur);
    TOvCheckBox& CheckBoxBas() { return *FCheckBoxBas; }

    int Largeur() const { return FLargeur; }
    void SetLargeur(int AValeur);
    int HauteurMin() const { return FHauteurMin; }
    void SetHauteurMin(int AValeur);
    int HauteurMax() const { return FHauteurMax; }
    void SetHauteurMax(int AValeur);

    // Choices, by name (the caption when the name is empty), inserted at
    // APosition (appended when negative or beyond the end).
    TOvCustomCBRB* AjouterCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                   bool AChecked, vcl::TCustomControl::TNotifyEvent AOnClick);
    TOvCustomCBRB* AjouterRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                      bool AChecked, vcl::TCustomControl::TNotifyEvent AOnClick);
    TOvbsSkinButton* AjouterBouton(const QString& ATitre, const QString& ANom, int APosition,
                                   vcl::TCustomControl::TNotifyEvent AOnClick);
    void Supprimer(const QString& ANom);
    // The choice of that name, null when none.
    vcl::TCustomControl* Choix(const QString& ANom) const;
    int NbChoixVisibles() const;
    // The name of the AIeme visible choice (from 1); empty when none.
    QString NomIemeChoixVisible(int AIeme) const;

    // Whether the content is taller than HauteurMax (a scroll bar shows).
    bool BarreVisible() const { return FBarreVisible; }
    // Rectangles of the four texts as last laid out (empty when not shown).
    const vcl::TRect& RectTexte(int AIndex) const { return FRects[size_t(AIndex)]; }
    void Disposer();

protected:
    void Paint() override;

private:
    struct TChoix {
        QString Nom;
        int Niveau = 0;
        std::unique_ptr<vcl::TCustomControl> Controle;
    };
    void SetTexte(int AIndex, const QString& AValeur);
    void Inserer(TChoix AChoix, int APosition);
    vcl::TFont PoliceTexte(int AIndex) const;
    int HauteurTexte(int AIndex, int ALargeur);

    QString FTextes[4];
    vcl::TRect FRects[4];
    std::unique_ptr<TOvCheckBox> FCheckBoxBas;
    std::vector<TChoix> FChoix;
    int FLargeur = 418;
    int FHauteurMin = 118;
    int FHauteurMax = 418;
    bool FBarreVisible = false;
};

} // namespace vsm
