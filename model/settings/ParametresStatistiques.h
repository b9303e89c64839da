#pragma once
// Two counting options of the timetable statistics: whether the gaps around
// the lunch break count for teachers and for classes.

#include "model/settings/ParametresBaseAmbSimples.h"
#include "model/settings/ParametresSelonPays.h"

namespace vsm {

class TParametresStatistiques : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexCompterTrousAutourDPProf = 0, cIndexCompterTrousAutourDPClasse = 1 };

    TParametresStatistiques() { Initialiser(); }

    void Initialiser() override {
        FCompterTrousAutourDPProf = ParametresSelonPays().CompterTrousAutourDPProfDef;
        FCompterTrousAutourDPClasse = ParametresSelonPays().CompterTrousAutourDPClasseDef;
    }
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override {
        if (AIndex == cIndexCompterTrousAutourDPProf)
            SetCompterTrousAutourDPProf(AParametres.GetBoolean(QString()));
        else if (AIndex == cIndexCompterTrousAutourDPClasse)
            SetCompterTrousAutourDPClasse(AParametres.GetBoolean(QString()));
    }

    bool CompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
    bool CompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }
    void SetCompterTrousAutourDPProf(bool AValeur) {
        ChangerBooleen(FCompterTrousAutourDPProf, AValeur, cIndexCompterTrousAutourDPProf);
    }
    void SetCompterTrousAutourDPClasse(bool AValeur) {
        ChangerBooleen(FCompterTrousAutourDPClasse, AValeur, cIndexCompterTrousAutourDPClasse);
    }

private:
    bool FCompterTrousAutourDPProf = true;
    bool FCompterTrousAutourDPClasse = true;
};

} // namespace vsm
