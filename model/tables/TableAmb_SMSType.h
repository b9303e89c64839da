#pragma once
// The SMS templates as a school base creates them: the stored integers read as
// the platform's kinds.

#include "model/tables/TableCP_SMSType.h"
#include "model/tables/Type_GenreIndividuMessage.h"

namespace vsm {

class TXiSMSType : public TXiSMSTypeCP {
public:
    using TXiSMSTypeCP::TXiSMSTypeCP;

    void GetNumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                                       TCardinalDynArray& ANumeros) const;
    // The template of that addressee kind and label (at most one).
    void GetNumerosParGenreEtLibelle(TypeGenreIndividuMessage AGenre, const QString& ALibelle,
                                     TCardinalDynArray& ANumeros) const;

    static TypeCategorieMessage GetCategorie(const TypeSMSTypeCP& ASMS);
    // CM_AbsenceEtRetard for a missing template.
    TypeCategorieMessage GetCategorieDeNumero(uint32_t ANumero) const;
    static TypeGenreIndividuMessage GetGenreDestinataire(const TypeSMSTypeCP& ASMS);
    // GIM_Professeur for a missing template.
    TypeGenreIndividuMessage GetGenreDestinataireDeNumero(uint32_t ANumero) const;
};

} // namespace vsm
