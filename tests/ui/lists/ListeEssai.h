#pragma once
// A list control for the tests: it records its notifications and scrolls.

#include "ui/lists/TevAbstractList.h"

#include <QtCore/QString>
#include <vector>

namespace vsm::essai {

class TListeEssai : public TTevCustomAbstractList {
public:
    struct TDefilement {
        int Dx, Dy;
        vcl::TRect Zone;
    };
    int NombreLignesChanges = 0;
    int Invalidations = 0;
    std::vector<QString> Journal;
    std::vector<TDefilement> Defilements;

    TypeEnsembleCardinal& Selection() { return FLignesSelectionnees; }
    void SetEditionEnCours(bool AValeur) { FEditionEnCours = AValeur; }
    void SetAvecCouleursSkin(bool AValeur) { FAvecCouleursSkin = AValeur; }

    void Invalidate() override {
        ++Invalidations;
        TTevCustomAbstractList::Invalidate();
    }
    void ScrollWindow(int ADx, int ADy, const vcl::TRect* AScroll, const vcl::TRect* AClip) override {
        Defilements.push_back({ADx, ADy, AScroll ? *AScroll : vcl::TRect{}});
        TTevCustomAbstractList::ScrollWindow(ADx, ADy, AScroll, AClip);
    }

protected:
    void NombreLignesChange() override { ++NombreLignesChanges; }
    void DessinerContenuCellule(int32_t, int32_t, const vcl::TRect&, TListTevDrawState) override {}
    void AvantChangementHautGauche(TListCoord AAncien, TListCoord ANouveau) override {
        Journal.push_back(
            QStringLiteral("avant %1,%2 -> %3,%4").arg(AAncien.X).arg(AAncien.Y).arg(ANouveau.X).arg(ANouveau.Y));
    }
    void HautGaucheChange() override { Journal.push_back(QStringLiteral("change")); }
    void TailleChangee(int32_t AAncienCols, int32_t AAncienRows) override {
        Journal.push_back(QStringLiteral("taille %1,%2").arg(AAncienCols).arg(AAncienRows));
    }
};

} // namespace vsm::essai
