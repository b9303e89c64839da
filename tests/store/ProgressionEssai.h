#pragma once
// A progress indicator for tests: records what a long operation tells it.

#include "store/net/I_Progression.h"

#include <vector>

namespace vsm::essai {

class TProgressionEssai : public TObjetInterfacable, public IProgression {
    VSM_INTERFACES(TObjetInterfacable, IProgression)
public:
    TProgressionEssai() : TObjetInterfacable(false) {}
    void SetTexte(const QString& ATexte) override { Texte = ATexte; }
    int32_t GetPosition() override { return Position; }
    void SetPosition(int32_t APosition) override { Position = APosition; }
    int32_t GetMaximum() override { return Maximum; }
    void SetMaximum(int32_t AMaximum) override { Maximum = AMaximum; }
    void Pas() override { ++Position; }
    // The style answered is Style; the styles set are recorded apart.
    TypeStyleProgression GetStyle() override { return Style; }
    void SetStyle(TypeStyleProgression AStyle) override { Styles.push_back(AStyle); }
    void Afficher() override {
        ++Affichages;
        Affichee = true;
    }
    void Masquer() override {
        ++Masquages;
        Affichee = false;
    }

    QString Texte;
    int32_t Position = 0;
    int32_t Maximum = 0;
    TypeStyleProgression Style = SPR_Normal;
    std::vector<TypeStyleProgression> Styles;
    int Affichages = 0;
    int Masquages = 0;
    bool Affichee = false;
};

} // namespace vsm::essai
