#pragma once
// The forecast teaching services of next year's structure: for a forecast
// class and a subject, the weekly durations taught to the whole class, to a
// split class and to a reduced group. Father services carry sub-services;
// following the father links from any service ends at a root service, whose
// father is itself. A service may belong to an alignment through one of the
// alignment's subjects.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/Previsionnel.h"

namespace vsm {

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
public:
    using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;

    // A father service with no election mode, the default weighting, made by
    // the program; everything else cleared.
    void InitialiserArticleVide(TypeServicePrevisionnel& AArticle) override;

    // Lists by one field, in the order of the index that leads with it.
    TCardinalDynArray ListerParAlignementMatiere(uint32_t ANumeroAlignementMatiere);
    TCardinalDynArray ListerParClassePrev(uint32_t ANumeroClassePrev);
    TCardinalDynArray ListerParDiscipline(uint32_t ANumeroDiscipline);
    TCardinalDynArray ListerParMatiere(uint32_t ANumeroMatiere);
    TCardinalDynArray ListerParPonderation(uint32_t ANumeroPonderation);

    // On a record.
    static TypeDuree DureeTotale(const TypeServicePrevisionnel& AService);
    // A father, not a grouping, not switched off, with some duration.
    static bool EstActif(const TypeServicePrevisionnel& AService);
    // Not a father, with some duration.
    static bool EstFilsAvecDuree(const TypeServicePrevisionnel& AService);
    // EstFilsAvecDuree and not switched off.
    static bool EstFilsActif(const TypeServicePrevisionnel& AService);

    // False for a missing service.
    bool EstActifParNumero(uint32_t ANumero) const;
    // The zero duration for a missing service.
    TypeDuree GetDureeTotale(uint32_t ANumero) const;
    // One of the three durations; the zero duration for another kind or a
    // missing service. True when the service exists.
    bool GetDuree(TypeGenreDureePrev AGenre, uint32_t ANumero, TypeDuree& ADuree) const;
    // The root reached by the father links; 0 when the service or a father on
    // the way is missing, and when the links turn in a circle.
    uint32_t GetRacine(uint32_t ANumero) const;
    bool EstRacine(uint32_t ANumero) const { return ANumero != 0 && GetRacine(ANumero) == ANumero; }
    // The alignment of the service through its alignment subject; 0 when
    // either is missing.
    uint32_t GetNumeroAlignementPrev(uint32_t ANumero) const;
    // The services of every subject of the alignment, ascending.
    TCardinalDynArray ListerParAlignementPrev(uint32_t ANumeroAlignementPrev);
    uint32_t NombreParAlignementPrev(uint32_t ANumeroAlignementPrev);
    uint32_t NombreParAlignementMatiere(uint32_t ANumeroAlignementMatiere);
    // The services aligned with a service record (every service of its
    // alignment); empty when its alignment subject is missing.
    void ListerAlignesDeService(const TypeServicePrevisionnel& AService, TypeEnsembleCardinal& AEnsemble);
    // The same for a service by number; the service alone when it belongs to
    // no alignment, empty when it is missing.
    void ListerAlignes(uint32_t ANumero, TypeEnsembleCardinal& AEnsemble);
    uint32_t NombreAlignes(uint32_t ANumero);
    // The services of a forecast class by subject; only the father services
    // that are their own root with ARacinesSeulement.
    TCardinalDynArray ListerDeClassePrev(uint32_t ANumeroClassePrev, bool ARacinesSeulement);
};

} // namespace vsm
