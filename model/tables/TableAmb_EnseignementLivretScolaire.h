#pragma once
// The teachings a stream's school record booklet shows: a subject group with a
// kind of teaching, at a display position. One teaching per stream, subject
// group and kind; two teachings of a stream and kind never share a position.

#include "model/tables/Type_GenreEnseignement.h"

namespace vsm {

class TXiEnseignementLivretScolaire : public TXiEnseignementLivretScolaire_Base {
public:
    using TXiEnseignementLivretScolaire_Base::TXiEnseignementLivretScolaire_Base;

    // 0 when none.
    uint32_t GetNumero(uint32_t ANumeroFiliere, uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre) const;
    // By kind, then display position.
    TCardinalDynArray ListerParFiliere(uint32_t ANumeroFiliere) const;
    // By display position.
    TCardinalDynArray ListerParFiliereEtGenre(uint32_t ANumeroFiliere, TypeGenreEnseignement AGenre) const;
    // By kind.
    TCardinalDynArray ListerParFiliereEtMetaMatiere(uint32_t ANumeroFiliere, uint32_t ANumeroMetaMatiere) const;
    TCardinalDynArray ListerParMetaMatiere(uint32_t ANumeroMetaMatiere) const;
    bool EstMetaMatiereUtilisee(uint32_t ANumeroMetaMatiere) const;
    // The subject groups of the stream's teachings, ascending.
    TCardinalDynArray ListerMetaMatieresDeFiliere(uint32_t ANumeroFiliere) const;
    // True with the lowest kind of the stream's teachings of that subject
    // group; False with EnsCommun when there is none. The subject group comes
    // first here.
    bool GetGenreDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroFiliere,
                               TypeGenreEnseignement& AGenre) const;
};

} // namespace vsm
