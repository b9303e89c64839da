#include "model/tables/TableAmb_ServiceGEP.h"

namespace vsm {

TCardinalDynArray TXiServiceGEP::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) {
    TypeServiceGEP cle;
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDiscipline->ChercherNumeros(cle);
}

TCardinalDynArray TXiServiceGEP::GetNumerosParModalite(uint32_t ANumeroModalite) {
    TypeServiceGEP cle;
    cle.NumeroModalite = ANumeroModalite;
    return FIndexModalite->ChercherNumeros(cle);
}

TCardinalDynArray TXiServiceGEP::GetNumerosParProfesseur(uint32_t ANumeroProfesseur) {
    TypeServiceGEP cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexProfesseur->ChercherNumeros(cle);
}

TCardinalDynArray TXiServiceGEP::GetNumerosParMatiere(uint32_t ANumeroMatiere) {
    TypeServiceGEP cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereModaliteGroupe->ChercherNumeros(cle, 1);
}

// Entries of equal key follow one another by article number, which is the
// creation order: the (kind, group) index gives the services of one division
// or group in that order.
TCardinalDynArray TXiServiceGEP::ServicesDu(TypeGenreGroupeServiceGEP AGenre, uint32_t ANumeroGroupe) {
    TypeServiceGEP cle;
    cle.GenreGroupe = AGenre;
    cle.NumeroGroupe = ANumeroGroupe;
    return FIndexGroupe->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiServiceGEP::GetServicesDeGroupe(uint32_t ANumeroGroupe) {
    return ServicesDu(EstUnGroupeGEP, ANumeroGroupe);
}

TCardinalDynArray TXiServiceGEP::GetServicesDeDivision(uint32_t ANumeroDivision) {
    return ServicesDu(EstUneDivisionGEP, ANumeroDivision);
}

uint32_t TXiServiceGEP::GetDisciplineDeMatiere(uint32_t ANumeroMatiere) {
    TypeServiceGEP cle;
    cle.NumeroMatiere = ANumeroMatiere;
    const TypeServiceGEP* premier = Contenu(FIndexMatiereGroupe->ChercherPremier(cle, 1));
    return premier ? premier->NumeroDiscipline : 0;
}

} // namespace vsm
