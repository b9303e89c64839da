#pragma once
// The appreciations of a grading period: a teacher's in a service (rank 0 for
// the transcript, 1 to 3 for the report-card columns) and the general ones
// (service 0: rank 0 the transcript, 1 to 6 the report card, 7 the school-life
// adviser). A general appreciation of the whole class has student 0.

#include "model/tables/decl/Appreciations.h"

#include <QtCore/QString>

#include <vector>

namespace vsm {

class TXiAppreciation : public TXiAppreciation_Base {
public:
    using TXiAppreciation_Base::TXiAppreciation_Base;

    // 0 when none.
    uint32_t ChercherAppreciation(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService,
                                  uint32_t ANumeroPeriode, uint32_t ARang) const;
    // By period, then rank.
    void ListerAppreciationsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const;
    // By service.
    void ListerAppreciationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const;
    void ListerAppreciationsDePeriode(uint32_t ANumeroPeriode, TCardinalDynArray& ANumeros) const;
    void ListerAppreciationsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros) const;
    // Every class, period and rank.
    void ListerAppreciationsDEleveDansService(uint32_t ANumeroEleve, uint32_t ANumeroService,
                                              TCardinalDynArray& ANumeros) const;

    // The text, trimmed of blanks and control characters. With sub-services,
    // for a co-taught service or one without text of its own, each
    // sub-service's text follows after a blank.
    void GetIntituleAppreciation(uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t ARang,
                                 uint32_t ANumeroClasse, uint32_t ANumeroPeriode, bool AAvecSousServices,
                                 QString& AIntitule) const;

    // The longest text entered, in characters, per kind of appreciation; 0 when none.
    int32_t LongueurMaxAppreciationsProfesseurs() const;
    int32_t LongueurMaxAppreciationsGenerales() const;
    int32_t LongueurMaxAppreciationsCPE() const;
    int32_t LongueurMaxAppreciationsProfesseursReleve() const;
    int32_t LongueurMaxAppreciationsGeneralesReleve() const;

private:
    void GetIntitule(uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t ARang, uint32_t ANumeroClasse,
                     uint32_t ANumeroPeriode, bool AAvecSousServices, QString& AIntitule,
                     std::vector<uint32_t>& AChemin) const;
    template <class Filtre>
    int32_t LongueurMax(Filtre AFiltre) const;
};

} // namespace vsm
