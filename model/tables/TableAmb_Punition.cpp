#include "model/tables/TableAmb_Punition.h"

#include "model/tables/TableAmb_NaturePunition.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

// --- Lookups by field

void TXiPunition_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroElevePlaceDemandeeNumeroNaturePunition->ChercherNumeros(cle, 1);
}

void TXiPunition_Base::GetNumerosParNumeroNaturePunition(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroNaturePunition = ANumero;
    ANumeros = FIndexNumeroNaturePunitionDateDemande->ChercherNumeros(cle, 1);
}

void TXiPunition_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiPunition_Base::GetNumerosParNumeroMatiere(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroMatiere = ANumero;
    ANumeros = FIndexNumeroMatiere->ChercherNumeros(cle);
}

void TXiPunition_Base::GetNumerosParNumeroObjetDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroObjetDossier = ANumero;
    ANumeros = FIndexNumeroObjetDossier->ChercherNumeros(cle);
}

void TXiPunition_Base::GetNumerosParNumeroPersonnelDemandeur(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroPersonnelDemandeur = ANumero;
    ANumeros = FIndexNumeroPersonnelDemandeur->ChercherNumeros(cle);
}

void TXiPunition_Base::GetNumerosParNumeroProfesseurDemandeur(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroProfesseurDemandeur = ANumero;
    ANumeros = FIndexNumeroProfesseurDemandeur->ChercherNumeros(cle);
}

void TXiPunition_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

// --- One punishment

TypeGenrePunition TXiPunition::GetGenrePunition(uint32_t ANumero) const {
    const TypePunition* a = Contenu(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(this, ANumero);
    return GenrePunitionDe(*a);
}

TypeGenrePunition TXiPunition::GenrePunitionDe(const TypePunition& ARecord) const {
    return XiNaturePunition()->GetGenrePunition(ARecord.NumeroNaturePunition);
}

bool TXiPunition::EstExclusionCours(uint32_t ANumero) {
    const TypePunition* a = Contenu(ANumero);
    if (!a)
        return false;
    const uint32_t exclusion = XiNaturePunition()->GetNumeroExclusionCours();
    return exclusion != 0 && a->NumeroNaturePunition == exclusion;
}

bool TXiPunition::EstDossierObligatoire(uint32_t ANumero) const {
    const TypePunition* a = Contenu(ANumero);
    return a && XiObjetDossier()->EstDossierObligatoire(a->NumeroObjetDossier);
}

// --- Lookups

void TXiPunition::GetNumerosEleveEntreDates(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADateDebut,
                                            TDateTime ADateFin) {
    TCardinalDynArray numeros;
    GetNumerosParNumeroEleve(ANumeroEleve, numeros);
    std::vector<uint32_t> trouves;
    for (uint32_t n : numeros) {
        const TypePunition* a = Contenu(n);
        if (a->DateDemande >= ADateDebut && a->DateDemande <= ADateFin)
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

void TXiPunition::GetNumerosExclusionsCoursDuJour(TypeEnsembleCardinal& ANumeros, TDateTime ADate) {
    ANumeros = TypeEnsembleCardinal();
    const uint32_t exclusion = XiNaturePunition()->GetNumeroExclusionCours();
    if (exclusion == 0)
        return;
    const TDateTime jour = DateOf(ADate);
    TypePunition cle;
    cle.NumeroNaturePunition = exclusion;
    cle.DateDemande = jour;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNumeroNaturePunitionDateDemande, &cle, 2);
    while (curseur.Suivant()) {
        const TypePunition* a = Contenu(curseur.FNumero);
        if (a->NumeroNaturePunition != exclusion || DateOf(a->DateDemande) != jour)
            break;
        ANumeros.Add(curseur.FNumero);
    }
}

void TXiPunition::GetNumerosExclusionsCoursEleveALaDate(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                                        TDateTime ADate) {
    const uint32_t exclusion = XiNaturePunition()->GetNumeroExclusionCours();
    if (exclusion == 0) {
        ANumeros = TCardinalDynArray();
        return;
    }
    TypePunition cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroNaturePunition = exclusion;
    cle.DateDemande = ADate;
    ANumeros = FIndexNumeroEleveNumeroNaturePunitionDateDemande->ChercherNumeros(cle, 3);
}

void TXiPunition::GetNumerosExclusionsCoursSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                         uint32_t APlaceFin, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    const uint32_t exclusion = XiNaturePunition()->GetNumeroExclusionCours();
    if (exclusion != 0) {
        TypePunition cle;
        cle.NumeroEleve = ANumeroEleve;
        cle.NumeroNaturePunition = exclusion;
        for (uint32_t n : FIndexNumeroEleveNumeroNaturePunitionDateDemande->ChercherNumeros(cle, 2)) {
            const uint32_t place = Contenu(n)->PlaceDemandee;
            if (place >= APlaceDebut && place <= APlaceFin)
                trouves.push_back(n);
        }
    }
    ANumeros = EnTableau(trouves);
}

void TXiPunition::GetNumerosParEleveProfesseurEtDate(uint32_t ANumeroEleve, uint32_t ANumeroProfesseurDemandeur,
                                                     TDateTime ADate, TCardinalDynArray& ANumeros) {
    TypePunition cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.DateDemande = ADate;
    std::vector<uint32_t> trouves;
    for (uint32_t n : FIndexNumeroEleveDateDemande->ChercherNumeros(cle, 2)) {
        const TypePunition* a = Contenu(n);
        if (a->NumeroProfesseurDemandeur == ANumeroProfesseurDemandeur &&
            !XiNaturePunition()->EstDeGenre(a->NumeroNaturePunition, GP_ExclusionCours))
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

void TXiPunition::GetPeriodeDatesDemande(TypeDatePeriode& APeriode) const {
    APeriode.InitMinMax();
    for (uint32_t n : Numeros()) {
        const TDateTime date = Contenu(n)->DateDemande;
        APeriode.Debut = std::min(APeriode.Debut, date);
        APeriode.Fin = std::max(APeriode.Fin, date);
    }
}

} // namespace vsm
