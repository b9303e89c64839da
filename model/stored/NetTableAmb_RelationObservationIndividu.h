#pragma once
// The stored form of the individuals an observation is about
// (model/stored/decl/RelationsResponsablesFamilles.toml): a staff member or a
// teacher; an administrative individual is nobody in particular, and any
// other kind of individual is reported and read as nobody.

#include "model/stored/decl/RelationsResponsablesFamilles.h"

namespace vsm {

class TNetRelationObservationIndividu : public TNetRelationObservationIndividu_Base {
public:
    using TNetRelationObservationIndividu_Base::TNetRelationObservationIndividu_Base;

protected:
    void CompleterLecture(const TypeNetRelationObservationIndividu& ASource,
                          TypeRelationObservationIndividu& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationObservationIndividu& ASource,
                           TypeNetRelationObservationIndividu& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
