#include "model/tables/TableAmb_Specialite.h"

#include "model/tables/RecherchesParChamp.h"

namespace vsm {

uint32_t TXiSpecialite::GetNumeroParOrientationLibelle(uint32_t ANumeroOrientation, const QString& ALibelle) {
    TypeSpecialite cle;
    cle.NumeroOrientation = ANumeroOrientation;
    cle.Libelle = ALibelle;
    return FIndexNumeroOrientationLibelle->ChercherPremier(cle);
}

void TXiSpecialite::GetNumerosParNumeroOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros) {
    ANumeros =
        NumerosParPremierChamp(FIndexNumeroOrientationLibelle, &TypeSpecialite::NumeroOrientation, ANumeroOrientation);
}

void TXiSpecialite::GetNumerosParNumeroSecteurDActivite(uint32_t ANumeroSecteurDActivite, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroSecteurDActivite, &TypeSpecialite::NumeroSecteurDActivite,
                                      ANumeroSecteurDActivite);
}

uint32_t TXiSpecialite::NombreSpecialitesDOrientation(uint32_t ANumeroOrientation) {
    TypeSpecialite cle;
    cle.NumeroOrientation = ANumeroOrientation;
    return FIndexNumeroOrientationLibelle->CompterEgaux(cle, 1);
}

uint32_t TXiSpecialite::RangPremiereSpecialite(uint32_t ANumeroOrientation) {
    TypeSpecialite cle;
    cle.NumeroOrientation = ANumeroOrientation;
    bool trouve = false;
    const uint32_t rang = FIndexNumeroOrientationLibelle->Rechercher(cle, 1, trouve);
    return trouve ? rang : 0;
}

} // namespace vsm
