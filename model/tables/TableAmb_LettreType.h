#pragma once
// The letter templates as a school base creates them: the stored integers read
// as the platform's kinds, the folder of the templates' documents and the
// extraction flag.

#include "model/tables/TableCP_LettreType.h"
#include "model/tables/Type_GenreIndividuMessage.h"

namespace vsm {

// The external-file kind of the letter templates' documents.
inline constexpr uint32_t GenreFichierExterneLettresTypes = 2;

class TXiLettreType : public TXiLettreTypeCP {
public:
    using TXiLettreTypeCP::TXiLettreTypeCP;

    // The root folder of the templates' documents; empty without configuration.
    void GetRepertoireModeles(QString& ARepertoire);
    void GetNumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                                       TCardinalDynArray& ANumeros) const;

    static TypeCategorieMessage GetCategorie(const TypeLettreTypeCP& ALettre);
    // CM_AbsenceEtRetard for a missing template.
    TypeCategorieMessage GetCategorieDeNumero(uint32_t ANumero) const;
    static TypeGenreIndividuMessage GetGenreDestinataire(const TypeLettreTypeCP& ALettre);
    // GIM_Professeur for a missing template.
    TypeGenreIndividuMessage GetGenreDestinataireDeNumero(uint32_t ANumero) const;

    // Sets EstExtrait to AValeur in each listed template, in order, and writes
    // it; after a write that fails (a number without template) nothing more is
    // written. True when every write succeeded. An error of the store is raised.
    bool Extraire(std::span<const uint32_t> ANumeros, bool AValeur);
    bool ExtraireTous(bool AValeur);
};

} // namespace vsm
