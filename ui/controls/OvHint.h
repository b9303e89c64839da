#pragma once
// The program's hint windows, in place of the platform's rectangular one: a
// speech balloon whose tail points at the control, a rounded box, a white
// rounded box and a white rounded box whose first line is a bold title; and
// the hint manager that picks, per hint, the window class of the control
// object, else of the control's exact class, else a default one.
//
// Each window is activated with a TOvHintData naming the control and the
// properties of the hint (whether key presses withdraw it); the window takes
// and frees the data.

#include "platform/vcl/FenetreHint.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vsm {

class TOvHintProprietes {
public:
    // Key presses withdraw the hint.
    bool SensibleClavier = true;
};

class TOvHintData : public vcl::TDonneesHint {
public:
    TOvHintProprietes* Proprietes = nullptr; // not owned
    vcl::TCustomControl* HintControl = nullptr;
};

class TOvHint : public vcl::THintWindow {
public:
    using vcl::THintWindow::THintWindow;
    bool IsHintMsg(uint32_t AMessage) override;
    // The platform's answer on the main thread; false on any other.
    bool ShouldHideHint() override;
    void ActivateHintData(vcl::TRect ARect, const QString& AHint, std::unique_ptr<vcl::TDonneesHint> AData) override;
    // The properties of the last activation, or none.
    TOvHintProprietes* Proprietes() const { return FProprietes; }

private:
    TOvHintProprietes* FProprietes = nullptr;
};

class TOvHintSansAnimation : public TOvHint {
public:
    using TOvHint::TOvHint;
    // Shows without the system's tooltip animation (switched off for the
    // time of the showing when it is on).
    void ActivateHint(vcl::TRect ARect, const QString& AHint) override;
};

// Balloon tail corners.
inline constexpr int cCoinHautGauche = 0;
inline constexpr int cCoinHautDroit = 1;
inline constexpr int cCoinBasGauche = 2;
inline constexpr int cCoinBasDroit = 3;

// Places the balloon's rectangle AHint (screen coordinates) against the
// control's rectangle AControle on the monitor AMoniteur; gives the tail
// corner.
int PositionnerBulle(const vcl::TRect& AControle, vcl::TRect& AHint, const vcl::TRect& AMoniteur);
// The balloon's window region for a window of AW x AH, radius AR, tail
// corner ACoin.
vcl::TRegion RegionBulle(int AW, int AH, int AR, int ACoin);

class TOvHintBulle : public TOvHintSansAnimation {
public:
    explicit TOvHintBulle(vcl::TCustomControl* AOwner = nullptr);
    // Wraps at 200 whatever is asked; room for the radius and the tail.
    vcl::TRect CalcHintRect(int AMaxWidth, const QString& AHint, vcl::TDonneesHint* AData) override;
    void ActivateHintData(vcl::TRect ARect, const QString& AHint, std::unique_ptr<vcl::TDonneesHint> AData) override;
    int Coin() const { return FCoin; }
    int Rayon() const { return FRayon; }
    // The rectangle the text is drawn in.
    vcl::TRect RectangleTexte() const;

protected:
    void CreateParams(vcl::TCreateParams& AParams) override;
    void Paint() override;

private:
    void AppliquerRegionSiNecessaire();
    int FCoin = cCoinHautGauche;
    int FRayon = 8;
    bool FRegionAAppliquer = false;
};

class TOvHintArrondi : public TOvHintSansAnimation {
public:
    explicit TOvHintArrondi(vcl::TCustomControl* AOwner = nullptr);
    vcl::TRect CalcHintRect(int AMaxWidth, const QString& AHint, vcl::TDonneesHint* AData) override;
    void ActivateHintData(vcl::TRect ARect, const QString& AHint, std::unique_ptr<vcl::TDonneesHint> AData) override;
    // Draws the text in ARect.
    virtual void DessinerTexte(vcl::TRect ARect);
    int Rayon() const { return FRayon; }

protected:
    void CreateParams(vcl::TCreateParams& AParams) override;
    void Paint() override;

private:
    int FRayon = 8;
    bool FRegionAAppliquer = false;
};

class TOvHintArrondiBlanc : public TOvHintArrondi {
public:
    using TOvHintArrondi::TOvHintArrondi;

protected:
    void Paint() override;
};

// The text up to its first CR LF is a bold title, the rest a regular body.
class TOvHintArrondiBlancAvecTitre : public TOvHintArrondiBlanc {
public:
    using TOvHintArrondiBlanc::TOvHintArrondiBlanc;
    vcl::TRect CalcHintRect(int AMaxWidth, const QString& AHint, vcl::TDonneesHint* AData) override;
    void DessinerTexte(vcl::TRect ARect) override;
    // The title and the body of a hint text (the body empty without a line
    // break); gives whether there is a line break.
    static bool Decouper(const QString& AHint, QString& ATitre, QString& ACorps);
};

class THintManager {
public:
    THintManager();
    ~THintManager();
    THintManager(const THintManager&) = delete;
    THintManager& operator=(const THintManager&) = delete;

    // Hints of AObject use AClass.
    void AjouterAssociationObjetHint(const void* AObject, vcl::TClasseFenetreHint AClass);
    void SupprimerAssociationObjetHint(const void* AObject);
    // Hints of controls of exactly the class T use AClass.
    template <class T>
    void AjouterAssociationClasseHint(vcl::TClasseFenetreHint AClass) {
        FAssociationClasseHint[std::type_index(typeid(T))] = AClass;
    }
    std::unordered_map<std::type_index, vcl::TClasseFenetreHint>& AssociationClasseHint() {
        return FAssociationClasseHint;
    }
    vcl::TClasseFenetreHint DefautTypeHint = vcl::ClasseFenetreHint<vcl::THintWindow>();
    TOvHintProprietes& HintPropriete() { return FHintPropriete; }

    // The handler of the application's hint announcement.
    void OnShowHint(QString& AHintStr, bool& ACanShow, vcl::THintInfo& AHintInfo);
    // Hooks OnShowHint to the application's event (and unhooks it when the
    // manager goes).
    void Brancher();

private:
    std::map<const void*, vcl::TClasseFenetreHint> FAssociationObjetHint;
    std::unordered_map<std::type_index, vcl::TClasseFenetreHint> FAssociationClasseHint;
    TOvHintProprietes FHintPropriete;
    bool FBranche = false;
};

} // namespace vsm
