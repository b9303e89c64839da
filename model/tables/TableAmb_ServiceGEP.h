#pragma once
// The ministry's teaching services as imported: a teacher (or none), a
// subject, a teaching modality and an election mode for a division or a group
// (GenreGroupe tells which NumeroGroupe names), with its hours.

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

class TXiServiceGEP : public TXiServiceGEP_Base {
public:
    using TXiServiceGEP_Base::TXiServiceGEP_Base;

    // The services with that discipline, modality, teacher, in index order.
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline);
    TCardinalDynArray GetNumerosParModalite(uint32_t ANumeroModalite);
    TCardinalDynArray GetNumerosParProfesseur(uint32_t ANumeroProfesseur);
    // The services of a subject, by modality, division or group, election mode.
    TCardinalDynArray GetNumerosParMatiere(uint32_t ANumeroMatiere);
    // The services of a group, of a division, in creation order.
    TCardinalDynArray GetServicesDeGroupe(uint32_t ANumeroGroupe);
    TCardinalDynArray GetServicesDeDivision(uint32_t ANumeroDivision);
    // The discipline of the subject's first service by division or group; 0
    // when the subject has no service.
    uint32_t GetDisciplineDeMatiere(uint32_t ANumeroMatiere);

    static bool EstServiceDeGroupe(const TypeServiceGEP& AArticle) { return AArticle.GenreGroupe == EstUnGroupeGEP; }
    static void SetGenreGroupe(TypeServiceGEP& AArticle, TypeGenreGroupeServiceGEP AGenre) {
        AArticle.GenreGroupe = AGenre;
    }

private:
    TCardinalDynArray ServicesDu(TypeGenreGroupeServiceGEP AGenre, uint32_t ANumeroGroupe);
};

} // namespace vsm
