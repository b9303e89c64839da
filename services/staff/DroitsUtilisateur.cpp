#include "services/staff/DroitsUtilisateur.h"

namespace vsm {

namespace {

uint32_t LireSemaines(const TypeEnsembleDroits& AEnsemble, uint8_t APremier) {
    uint32_t n = 0;
    for (uint32_t k = 0; k < cNombreDroitsParSemaines; ++k)
        if (AEnsemble.Contient(uint8_t(APremier + k)))
            n |= 1u << k;
    return n;
}

void EcrireSemaines(TypeEnsembleDroits& AEnsemble, uint8_t APremier, uint32_t ANombre) {
    for (uint32_t k = 0; k < cNombreDroitsParSemaines; ++k) {
        if (ANombre & (1u << k))
            AEnsemble.Inclure(uint8_t(APremier + k));
        else
            AEnsemble.Exclure(uint8_t(APremier + k));
    }
}

void Inclure(TypeEnsembleDroits& AEnsemble, uint32_t ADe, uint32_t AA) {
    for (uint32_t n = ADe; n <= AA; ++n)
        AEnsemble.Inclure(uint8_t(n));
}

} // namespace

TypeDroitsUtilisateur DroitsDepuisEnsemble(const TypeEnsembleDroits& AEnsemble) {
    TypeDroitsUtilisateur droits;
    for (uint32_t n = 0; n < droits.Droits.size(); ++n)
        droits.Droits[n] = AEnsemble.Contient(uint8_t(n));
    droits.NombreSemainesAvant = LireSemaines(AEnsemble, cPremierDroitSemainesAvant);
    droits.NombreSemainesApres = LireSemaines(AEnsemble, cPremierDroitSemainesApres);
    return droits;
}

TypeEnsembleDroits EnsembleDepuisDroits(const TypeDroitsUtilisateur& ADroits) {
    TypeEnsembleDroits ensemble;
    for (uint32_t n = 0; n < ADroits.Droits.size(); ++n)
        if (ADroits.Droits[n])
            ensemble.Inclure(uint8_t(n));
    EcrireSemaines(ensemble, cPremierDroitSemainesAvant, ADroits.NombreSemainesAvant);
    EcrireSemaines(ensemble, cPremierDroitSemainesApres, ADroits.NombreSemainesApres);
    return ensemble;
}

TypeEnsembleDroits EnsembleDroitsParDefaut(TypeGenreAutorisation AGenre) {
    TypeEnsembleDroits ensemble;
    switch (AGenre) {
    case GA_Admin:
        Inclure(ensemble, 1, 255);
        break;
    case GA_Modif:
        Inclure(ensemble, 1, 117);
        Inclure(ensemble, 140, 178);
        break;
    default:
        Inclure(ensemble, 140, 178);
        Inclure(ensemble, 220, 237);
        break;
    }
    return ensemble;
}

} // namespace vsm
