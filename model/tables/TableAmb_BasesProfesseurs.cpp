#include "model/tables/TableAmb_BasesProfesseurs.h"

namespace vsm {

uint32_t TXiBasesProfesseurs::ChercherParGeneration(uint32_t AProfesseur, uint32_t ANoGeneration,
                                                    TDateTime ADateExport) const {
    TypeBasesProfesseurs cle;
    cle.NumeroProfesseur = AProfesseur;
    cle.NoGeneration = ANoGeneration;
    cle.InfosRecuperees[ExportBaseProfesseur].Date = ADateExport;
    return FIndexGeneration->ChercherPremier(cle);
}

void TXiBasesProfesseurs::ListerParProfesseur(uint32_t AProfesseur, TCardinalDynArray& ANumeros) const {
    TypeBasesProfesseurs cle;
    cle.NumeroProfesseur = AProfesseur;
    ANumeros = FIndexProfesseur->ChercherNumeros(cle);
}

uint32_t TXiBasesProfesseurs::DerniereExportation(uint32_t AProfesseur, uint32_t ANoGeneration) const {
    TypeBasesProfesseurs cle;
    cle.NumeroProfesseur = AProfesseur;
    cle.NoGeneration = ANoGeneration;
    // Entries of one generation follow one another by increasing export date.
    const TCardinalDynArray numeros = FIndexGeneration->ChercherNumeros(cle, 2);
    return numeros.empty() ? 0 : numeros[numeros.Length() - 1];
}

} // namespace vsm
