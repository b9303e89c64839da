#pragma once
// The observations written about students: a label, its author (a person of
// some kind, in the table of that kind), a date and time, a comment, and its
// publication to the families' web space with the time the family first saw it.

#include "model/tables/decl/Observations.h"

#include <span>

namespace vsm {

// What a user may do with an observation.
enum TypeEtatModificationObservation : uint8_t {
    EMO_Modifiable = 0,    // modify or delete it
    EMO_VueParFamille = 1, // the family has already seen it on the web
    EMO_AutreAuteur = 2,   // another person entered it
};

class TXiObservationIndividuEleve : public TXiObservationIndividuEleve_Base {
public:
    using TXiObservationIndividuEleve_Base::TXiObservationIndividuEleve_Base;

    // Equal runs of one index, by number.
    TCardinalDynArray ListerParEleve(uint32_t ANumeroEleve) const;
    TCardinalDynArray ListerParObservation(uint32_t ANumeroObservation) const;
    TCardinalDynArray ListerParPunition(uint32_t ANumeroPunition) const;
    TCardinalDynArray ListerParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;

    // Results below are ascending, without repeats.
    // ADebut <= DTObservation < AFin.
    TCardinalDynArray ListerEntreDates(TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray ListerDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) const;
    // The observations whose day lies from the day of ADebut to the day of AFin, both included.
    TCardinalDynArray ListerDEleveParJours(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) const;
    // The same, limited to the labels of one kind.
    TCardinalDynArray ListerDEleveParGenre(uint32_t ANumeroEleve, TypeGenreObservationVS AGenre, TDateTime ADebut,
                                           TDateTime AFin) const;
    TCardinalDynArray ListerDefautsDeCarnet(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) const {
        return ListerDEleveParGenre(ANumeroEleve, OVS_DefautCarnet, ADebut, AFin);
    }
    TCardinalDynArray ListerObservationsParents(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) const {
        return ListerDEleveParGenre(ANumeroEleve, OVS_ObservationParent, ADebut, AFin);
    }

    // The first of the student's notebook defaults of ADate's day; 0 when none.
    uint32_t GetDefautDeCarnetDuJour(uint32_t ANumeroEleve, TDateTime ADate) const;
    bool ADefautDeCarnetLeJour(uint32_t ANumeroEleve, TDateTime ADate) const {
        return GetDefautDeCarnetDuJour(ANumeroEleve, ADate) != 0;
    }
    TCardinalDynArray ListerDefautsDeCarnetDuJour(std::span<const uint32_t> AEleves, TDateTime ADate) const;
    // False for no student.
    bool TousOntDefautDeCarnetLeJour(std::span<const uint32_t> AEleves, TDateTime ADate) const;

    // What the user of that kind and number may do with the observation; False,
    // AEtat unchanged, when it does not exist.
    bool GetEtatModification(uint32_t ANumero, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                             TypeEtatModificationObservation& AEtat) const;
};

} // namespace vsm
