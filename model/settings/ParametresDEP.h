#pragma once
// The ministry's absenteeism survey: the duration from which an absence
// counts, the number of working half-days, and the half-days the school was
// closed.

#include "core/calendar/Duree.h"
#include "core/calendar/Type_ArrayDemiJourOfTDateTime.h"
#include "model/settings/ParametresBaseAmbSimples.h"

namespace vsm {

class TParametresDEP : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexSeuilDEP = 1, cIndexJoursFermeture = 2, cIndexNbDemiJourneesOuvrees = 3 };

    TParametresDEP();
    ~TParametresDEP() override;

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    TypeDuree GetSeuilDEP() const { return TypeDuree(FSeuilDEP); }
    const TArrayDemiJourOfTDateTime& JoursFermeture() const { return FJoursFermeture; }
    int32_t NbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

    void SetSeuilDEP(TypeDuree AValeur);
    void SetNbDemiJourneesOuvrees(int32_t AValeur);
    // Adds (AOnAjoute) or removes the day for that half-day; always takes the
    // before-change copy and records "DJ", "JO", "OA".
    void SetJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute);
    // Both lists become a copy of AValeur; nothing is copied before or recorded.
    void AffecterJoursFermeture(const TArrayDemiJourOfTDateTime& AValeur);

private:
    double FSeuilDEP = 0;
    TArrayDemiJourOfTDateTime FJoursFermeture{false}; // owned, not counted
    int32_t FNbDemiJourneesOuvrees = 0;
};

} // namespace vsm
