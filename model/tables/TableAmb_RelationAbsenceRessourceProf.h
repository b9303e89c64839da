#pragma once
// The teachers who accompany the absence of a group, a class or a class part
// (an outing, a trip): one relation per absence and teacher.

#include "core/containers/ListeCardinal.h"
#include "model/tables/decl/AbsencesRessources.h"

namespace vsm {

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
public:
    using TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base;

    // 0 when the teacher does not accompany that absence.
    uint32_t ChercherParAbsenceEtProf(uint32_t AAbsence, uint32_t AProf);
    // The absence's relations by teacher.
    void GetNumerosDAbsence(uint32_t AAbsence, TCardinalDynArray& ANumeros);
    // The teacher's relations by absence.
    void GetNumerosDeProf(uint32_t AProf, TCardinalDynArray& ANumeros);
    // The teachers accompanying the absence, by teacher number; the list is
    // emptied first and stays empty unless the absence is that of a group, a
    // class or a class part. EExceptionArticleInexistant for an absent absence.
    void GetNumerosProfsAccompagnateurs(uint32_t AAbsence, TypeListeCardinal& AProfs);
};

} // namespace vsm
