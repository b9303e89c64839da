#pragma once
// The yearly appreciations of the annual review: per student, level and
// meta-subject, a teacher's in a service or a general one (service 0).

#include "model/tables/decl/Appreciations.h"

namespace vsm {

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
public:
    using TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base;

    // 0 when none.
    uint32_t ChercherAppreciationAnnuelle(uint32_t ANumeroEleve, uint32_t ANumeroNiveau,
                                          uint32_t ANumeroMetaMatiere, uint32_t ANumeroService) const;
    // By service, then meta-subject.
    void ListerAppreciationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const;
    // By meta-subject.
    void ListerAppreciationsDEleveDansService(uint32_t ANumeroEleve, uint32_t ANumeroService,
                                              TCardinalDynArray& ANumeros) const;
    void ListerAppreciationsDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) const;
    void ListerAppreciationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const;
    void ListerAppreciationsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros) const;
    // Empty when absent.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const { ALibelle = TXiAppreciationAnnuelle_Base::GetLibelle(ANumero); }
    using TXiAppreciationAnnuelle_Base::GetLibelle;

    // The longest text entered, in characters: with a service / without; 0 when none.
    int32_t LongueurMaxAppreciationsProfesseurs() const;
    int32_t LongueurMaxAppreciationsGenerales() const;

private:
    int32_t LongueurMax(bool AAvecService) const;
};

} // namespace vsm
