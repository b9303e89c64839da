#include "model/settings/ParametresGEP.h"

namespace vsm {

void TParametresGEP::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexConformiteMEFSDepuisGEP:
        SetConformiteMEFSDepuisGEP(AParametres.GetBoolean(QString()));
        break;
    case cIndexNumeroServiceGEPAGenerer:
        SetNumeroServiceGEPAGenerer(AParametres.GetCardinal(QString()));
        break;
    case cIndexBaseCreeeAPartirDePROECO:
        SetBaseCreeeAPartirDePROECO(AParametres.GetBoolean(QString()));
        break;
    default:
        break;
    }
}

} // namespace vsm
