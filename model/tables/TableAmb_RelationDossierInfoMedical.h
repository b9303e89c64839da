#pragma once
// The medical information items held in the students' medical files, each
// with an optional reminder date. A file holds an item once at most.

#include "model/tables/TableAmb_InfoMedicale.h"

namespace vsm {

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
public:
    using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;

    // The relation of a file and an item; 0 when none.
    uint32_t GetNumero(uint32_t ANumeroDossier, uint32_t ANumeroInfo);
    // The relations of a file, by item number.
    TCardinalDynArray ListerParDossier(uint32_t ANumeroDossier);
    // The relations of an item, by file number.
    TCardinalDynArray ListerParInfoMedicale(uint32_t ANumeroInfo);
    // The items of a file's relations, by item number.
    TCardinalDynArray ListerInfosDeDossier(uint32_t ANumeroDossier);
    // The relations of a file whose item is of that kind, by item number.
    TCardinalDynArray ListerParDossierEtGenre(uint32_t ANumeroDossier, TypeGenreInfoMedicale AGenre);
    // The items of a file of that kind, only the food items when
    // AAlimentairesSeulement; by label when ATrier, else by item number.
    void ListerInfosDeDossierParGenre(uint32_t ANumeroDossier, TypeGenreInfoMedicale AGenre,
                                      bool AAlimentairesSeulement, bool ATrier, TCardinalDynArray& AListe);
    // The reminder date of the item in the file; 0 when they are not related.
    TDateTime GetDateRappelDe(uint32_t ANumeroInfo, uint32_t ANumeroDossier);
};

} // namespace vsm
