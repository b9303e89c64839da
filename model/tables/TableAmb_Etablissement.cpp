#include "model/tables/TableAmb_Etablissement.h"

namespace vsm {

uint32_t TXiEtablissement::GetNumeroParRNE(const QString& ANumeroRNE) const {
    if (ANumeroRNE.isEmpty())
        return 0;
    TypeEtablissement cle;
    cle.NumeroRNE = ANumeroRNE;
    return FIndexNumeroRNE->ChercherPremier(cle);
}

TCardinalDynArray TXiEtablissement::NumerosParNom(const QString& ANom) const {
    TypeEtablissement cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherNumeros(cle);
}

TCardinalDynArray TXiEtablissement::NumerosDesCoordonnees(uint32_t ANumeroCoordonnees) const {
    TypeEtablissement cle;
    cle.NumeroCoordonnees = ANumeroCoordonnees;
    return FIndexNumeroCoordonnees->ChercherNumeros(cle);
}

TCardinalDynArray TXiEtablissement::NumerosDuGenre(uint32_t ANumeroGenre) const {
    TypeEtablissement cle;
    cle.NumeroGenreEtablissement = ANumeroGenre;
    return FIndexNumeroGenreEtablissement->ChercherNumeros(cle);
}

TCardinalDynArray TXiEtablissement::NumerosDeLaZone(uint32_t ANumeroZone) const {
    TypeEtablissement cle;
    cle.NumeroZone = ANumeroZone;
    return FIndexNumeroZone->ChercherNumeros(cle);
}

TypeModeIndexation TXiEtablissement::DeclIndexNumeroRNE(const TypeEtablissement& AArticle) {
    return AArticle.NumeroRNE.isEmpty() ? modeNonUnique : modeUnique;
}

} // namespace vsm
