#pragma once
// For a student, the teaching service that stands for a subject group and a
// kind of teaching in his school record booklet; unique on its four values.

#include "model/tables/Type_GenreEnseignement.h"

#include <span>

namespace vsm {

class TXiCorrespondanceLivretScolaire : public TXiCorrespondanceLivretScolaire_Base {
public:
    using TXiCorrespondanceLivretScolaire_Base::TXiCorrespondanceLivretScolaire_Base;

    // 0 when none.
    uint32_t GetNumero(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre, uint32_t ANumeroService,
                       uint32_t ANumeroEleve) const;

    // In index order: by number; by student; by student.
    TCardinalDynArray ListerParEleve(uint32_t ANumeroEleve) const;
    TCardinalDynArray ListerParMetaMatiere(uint32_t ANumeroMetaMatiere) const;
    TCardinalDynArray ListerParService(uint32_t ANumeroService) const;
    // By student.
    TCardinalDynArray ListerParMetaMatiereEtGenre(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre) const;
    TCardinalDynArray ListerParServiceEtEleve(uint32_t ANumeroService, uint32_t ANumeroEleve) const;
    // The service of each correspondence of ListerParMetaMatiereEtGenre, in
    // that order, repeats kept.
    TCardinalDynArray ListerServicesParMetaMatiereEtGenre(uint32_t ANumeroMetaMatiere,
                                                          TypeGenreEnseignement AGenre) const;

    // Ascending, without repeats.
    TCardinalDynArray ListerServices(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre,
                                     uint32_t ANumeroEleve) const;
    TCardinalDynArray ListerEleves(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre,
                                   uint32_t ANumeroService) const;
    // The correspondences of every pair of a listed service and a listed
    // student, ascending.
    TCardinalDynArray ListerParServicesEtEleves(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre,
                                                std::span<const uint32_t> AServices,
                                                std::span<const uint32_t> AEleves) const;
    // The correspondences of the listed students for that subject group, ascending.
    TCardinalDynArray ListerParMetaMatiereEtEleves(uint32_t ANumeroMetaMatiere,
                                                   std::span<const uint32_t> AEleves) const;
    // AListe: the subject groups of the service's correspondences, ascending;
    // AGenres: the kinds of teaching met (emptied first).
    void ListerMetaMatieresDeService(uint32_t ANumeroService, TypeEnsembleGenresEnseignement& AGenres,
                                     TCardinalDynArray& AListe) const;
};

} // namespace vsm
