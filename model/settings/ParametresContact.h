#pragma once
// The default telephone dialling code of the base (the country's, "+33").

#include "model/settings/ParametresBaseAmbSimples.h"
#include "model/settings/ParametresSelonPays.h"

namespace vsm {

class TParametresContact : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexIndicatifTelephonique = 0 };

    TParametresContact() { Initialiser(); }

    void Initialiser() override { FIndicatifTelephonique = ParametresSelonPays().IndicatifTelephoniqueDef; }
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override {
        if (AIndex == cIndexIndicatifTelephonique)
            SetIndicatifTelephonique(AParametres.GetChaine(QString()));
    }

    const QString& IndicatifTelephonique() const { return FIndicatifTelephonique; }
    // An empty code is ignored.
    void SetIndicatifTelephonique(const QString& AValeur) {
        if (!AValeur.isEmpty())
            ChangerChaine(FIndicatifTelephonique, AValeur, cIndexIndicatifTelephonique);
    }

private:
    QString FIndicatifTelephonique;
};

} // namespace vsm
