#include "model/tables/TableAmb_Retard.h"

#include "model/tables/TableAmb_MotifRetard.h"
#include "platform/rtl/Couleurs.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

// --- Lookups through the indexes

uint32_t TXiRetard_Base::GetNumeroParEleveEtPlace(uint32_t ANumeroEleve, uint32_t APlace) {
    TypeRetard cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.Place = APlace;
    return FIndexNumeroElevePlace->ChercherPremier(cle);
}

void TXiRetard_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroElevePlace->ChercherNumeros(cle, 1);
}

void TXiRetard_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiRetard_Base::GetNumerosParNumeroLettreTypeEntreprise(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroLettreTypeEntreprise = ANumero;
    ANumeros = FIndexNumeroLettreTypeEntreprise->ChercherNumeros(cle);
}

void TXiRetard_Base::GetNumerosParNumeroMotif(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroMotif = ANumero;
    ANumeros = FIndexNumeroMotif->ChercherNumeros(cle);
}

void TXiRetard_Base::GetNumerosParNumeroProfesseur(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroProfesseur = ANumero;
    ANumeros = FIndexNumeroProfesseur->ChercherNumeros(cle);
}

void TXiRetard_Base::GetNumerosParNumeroPunition(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroPunition = ANumero;
    ANumeros = FIndexNumeroPunition->ChercherNumeros(cle);
}

void TXiRetard_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

// --- Values through the reason

bool TXiRetard::EstMotifDispense(uint32_t ANumero) const {
    const TypeRetard* a = Contenu(ANumero);
    return a && FXiMotifRetard->GetDispense(a->NumeroMotif);
}

TColor TXiRetard::GetCouleurMotif(uint32_t ANumero) const {
    const TypeRetard* a = Contenu(ANumero);
    return a ? FXiMotifRetard->GetCouleur(a->NumeroMotif) : clWhite;
}

// --- Lookups over places

void TXiRetard::GetNumerosSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                        bool ASansMotifDispense, TCardinalDynArray& ANumeros) {
    TCardinalDynArray numeros;
    GetNumerosParNumeroEleve(ANumeroEleve, numeros);
    std::vector<uint32_t> trouves;
    for (uint32_t n : numeros) {
        const uint32_t place = Contenu(n)->Place;
        if (place >= APlaceDebut && place <= APlaceFin && !(ASansMotifDispense && EstMotifDispense(n)))
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

uint32_t TXiRetard::NombreSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                        bool ASansMotifDispense) {
    TCardinalDynArray numeros;
    GetNumerosSurIntervalle(ANumeroEleve, APlaceDebut, APlaceFin, ASansMotifDispense, numeros);
    return uint32_t(numeros.Length());
}

void TXiRetard::GetNumerosEntrePlaces(uint32_t APlaceDebut, uint32_t APlaceFin, TCardinalDynArray& ANumeros) {
    TypeRetard cle;
    cle.Place = APlaceDebut;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexPlace, &cle, 1);
    std::vector<uint32_t> trouves;
    while (curseur.Suivant()) {
        if (Contenu(curseur.FNumero)->Place >= APlaceFin)
            break;
        trouves.push_back(curseur.FNumero);
    }
    ANumeros = EnTableau(trouves);
}

uint32_t TXiRetard::GetDernierRetard(uint32_t ANumeroEleve) {
    TypeRetard cle;
    cle.NumeroEleve = ANumeroEleve;
    uint32_t premier = 0;
    const uint32_t nombre = FIndexNumeroElevePlace->PlageEgaux(&cle, 1, premier);
    return nombre == 0 ? 0 : FIndexNumeroElevePlace->NumeroParRang(premier + nombre - 1);
}

uint32_t TXiRetard::GetPlaceDernierRetard(uint32_t ANumeroEleve) { return GetPlace(GetDernierRetard(ANumeroEleve)); }

// --- Several students at one place

void TXiRetard::GetNumerosParElevesEtPlace(const TCardinalDynArray& AEleves, uint32_t APlace,
                                           TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    for (uint32_t eleve : AEleves) {
        const uint32_t n = GetNumeroParEleveEtPlace(eleve, APlace);
        if (n != 0 && std::find(trouves.begin(), trouves.end(), n) == trouves.end())
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

bool TXiRetard::ValeurCommune(const TCardinalDynArray& AEleves, uint32_t APlace, uint32_t TypeRetard::*AChamp,
                              uint32_t& AValeur) {
    AValeur = 0;
    // A student without lateness at the place counts as -1, apart from every
    // stored value (a 64-bit value, so that no stored number can stand for it).
    auto valeur = [&](uint32_t AEleve) -> int64_t {
        const TypeRetard* a = Contenu(GetNumeroParEleveEtPlace(AEleve, APlace));
        return a ? int64_t(a->*AChamp) : -1;
    };
    if (AEleves.empty())
        return false;
    const int64_t premiere = valeur(AEleves[0]);
    for (uint32_t eleve : AEleves)
        if (valeur(eleve) != premiere)
            return false;
    if (premiere > 0)
        AValeur = uint32_t(premiere);
    return true;
}

bool TXiRetard::MotifCommun(const TCardinalDynArray& AEleves, uint32_t APlace, uint32_t& ANumeroMotif) {
    return ValeurCommune(AEleves, APlace, &TypeRetard::NumeroMotif, ANumeroMotif);
}

bool TXiRetard::DureeCommune(const TCardinalDynArray& AEleves, uint32_t APlace, uint32_t& ADuree) {
    return ValeurCommune(AEleves, APlace, &TypeRetard::Duree, ADuree);
}

} // namespace vsm
