#pragma once
// The sent letters as a school base creates them: the stored kinds read as
// TypeGenreIndividuMessage values, and the addressee and the person concerned
// checked against the table the base registers for their kind (none for the
// education authority, whose number is free).

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableCP_LettreEnvoyee.h"
#include "model/tables/Type_GenreIndividuMessage.h"
#include "model/tables/Type_MediaLettreEnvoyee.h"

namespace vsm {

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
public:
    using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;

    void DeclarerReferences() override;

    // In article order. A kind outside the enumeration raises ERangeError.
    void GetNumerosParDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenre,
                                   TCardinalDynArray& ANumeros) const;
    void GetNumerosParCible(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenre, TCardinalDynArray& ANumeros) const;
    // The letters concerning that person sent on the day AJour (a date without
    // time: a value with a time of day matches nothing).
    void GetNumerosParCibleEtJour(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenre,
                                  TypeEnsembleCardinal& ANumeros, TDateTime AJour) const;

    static TypeGenreIndividuMessage GetGenreCible(const TypeLettreEnvoyeeCP& ALettre);
};

} // namespace vsm
