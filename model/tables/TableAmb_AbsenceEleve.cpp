#include "model/tables/TableAmb_AbsenceEleve.h"

#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "platform/rtl/Couleurs.h"
#include "store/xi/IndexXi.h"

namespace vsm {

// --- Lookups through the indexes

uint32_t TXiAbsenceEleve_Base::GetNumeroParEleveEtPlaceDebut(uint32_t ANumeroEleve, uint32_t APlaceDebut) {
    TypeAbsenceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.PlaceDebut = APlaceDebut;
    return FIndexNumeroElevePlaceDebut->ChercherPremier(cle);
}

void TXiAbsenceEleve_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeAbsenceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroElevePlaceDebut->ChercherNumeros(cle, 1);
}

void TXiAbsenceEleve_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeAbsenceEleve cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiAbsenceEleve_Base::GetNumerosParNumeroLettreTypeEntreprise(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeAbsenceEleve cle;
    cle.NumeroLettreTypeEntreprise = ANumero;
    ANumeros = FIndexNumeroLettreTypeEntreprise->ChercherNumeros(cle);
}

void TXiAbsenceEleve_Base::GetNumerosParNumeroMotif(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeAbsenceEleve cle;
    cle.NumeroMotif = ANumero;
    ANumeros = FIndexNumeroMotif->ChercherNumeros(cle);
}

void TXiAbsenceEleve_Base::GetNumerosParNumeroProfesseur(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeAbsenceEleve cle;
    cle.NumeroProfesseur = ANumero;
    ANumeros = FIndexNumeroProfesseur->ChercherNumeros(cle);
}

void TXiAbsenceEleve_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeAbsenceEleve cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

// --- Defaults and single values

void TXiAbsenceEleve::InitialiserArticleVide(TypeAbsenceEleve& AArticle) {
    TXiAbsenceEleve_Base::InitialiserArticleVide(AArticle);
    AArticle.HorsEtablissement = true;
    AArticle.StatutSignalement = AucunSignalement;
}

bool TXiAbsenceEleve::EstSansFin(uint32_t ANumero) const {
    const TypeAbsenceEleve* a = Contenu(ANumero);
    return a && a->PlaceFin == PlaceFinAbsenceOuverte;
}

TColor TXiAbsenceEleve::GetCouleurMotif(uint32_t ANumero) const {
    const TypeAbsenceEleve* a = Contenu(ANumero);
    return a ? FXiMotifAbsenceEleve->GetCouleur(a->NumeroMotif) : clWhite;
}

bool TXiAbsenceEleve::EstMotifDispense(uint32_t ANumero) const {
    const TypeAbsenceEleve* a = Contenu(ANumero);
    return a && FXiMotifAbsenceEleve->GetDispense(a->NumeroMotif);
}

void TXiAbsenceEleve::GetLibelleMotif(uint32_t ANumero, QString& ALibelle) const {
    const TypeAbsenceEleve* a = Contenu(ANumero);
    FXiMotifAbsenceEleve->GetLibelle(a ? a->NumeroMotif : 0, false, ALibelle);
}

// --- A student's absences

void TXiAbsenceEleve::GetNumerosSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              TCardinalDynArray& ANumeros) {
    // Along the student's absences by start; the walk ends at the first one
    // that starts after the interval. Places compare as unsigned numbers.
    TypeAbsenceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNumeroElevePlaceDebut, &cle, 1);
    std::vector<uint32_t> trouves;
    while (curseur.Suivant()) {
        const TypeAbsenceEleve* a = Contenu(curseur.FNumero);
        if (a->NumeroEleve != ANumeroEleve || a->PlaceDebut > APlaceFin)
            break;
        if (a->PlaceFin >= APlaceDebut)
            trouves.push_back(curseur.FNumero);
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(trouves));
}

uint32_t TXiAbsenceEleve::NombreSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin) {
    TCardinalDynArray numeros;
    GetNumerosSurIntervalle(ANumeroEleve, APlaceDebut, APlaceFin, numeros);
    return uint32_t(numeros.Length());
}

uint32_t TXiAbsenceEleve::GetDerniereAbsence(uint32_t ANumeroEleve) {
    TypeAbsenceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    uint32_t premier = 0;
    const uint32_t nombre = FIndexNumeroElevePlaceDebut->PlageEgaux(&cle, 1, premier);
    return nombre == 0 ? 0 : FIndexNumeroElevePlaceDebut->NumeroParRang(premier + nombre - 1);
}

uint32_t TXiAbsenceEleve::GetPlaceDebutDerniereAbsence(uint32_t ANumeroEleve) {
    return GetPlaceDebut(GetDerniereAbsence(ANumeroEleve));
}

uint32_t TXiAbsenceEleve::GetAbsenceOuverte(uint32_t ANumeroEleve) {
    TCardinalDynArray numeros;
    GetNumerosParNumeroEleve(ANumeroEleve, numeros);
    for (uint32_t n : numeros)
        if (EstSansFin(n))
            return n;
    return 0;
}

void TXiAbsenceEleve::GetNumerosMotifRecevable(bool ASeulementNonReglees, TypeEnsembleCardinal& ANumeros) {
    ANumeros = TypeEnsembleCardinal();
    // Through the admissible reasons...
    for (uint32_t motif : FXiMotifAbsenceEleve->EnumererNumeros()) {
        if (!FXiMotifAbsenceEleve->Contenu(motif)->Recevable)
            continue;
        TCardinalDynArray absences;
        GetNumerosParNumeroMotif(motif, absences);
        for (uint32_t n : absences)
            if (!ASeulementNonReglees || !Contenu(n)->Reglee)
                ANumeros.Add(n);
    }
    // ...and through the absences marked admissible themselves.
    for (uint32_t n : EnumererNumeros()) {
        const TypeAbsenceEleve* a = Contenu(n);
        if (a->MotifRecevable && (!ASeulementNonReglees || !a->Reglee))
            ANumeros.Add(n);
    }
}

} // namespace vsm
