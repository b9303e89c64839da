#pragma once
// The follow-up files: for one student, the school-life events of one matter
// (behaviour, absenteeism, health, social, internship...).

#include "model/tables/decl/DossiersDeSuivi.h"

#include <span>

namespace vsm {

class TXiDossier : public TXiDossier_Base {
public:
    using TXiDossier_Base::TXiDossier_Base;

    // A new file is unfolded and belongs to the extraction; no staff member,
    // teacher, place, victim nor witness.
    void InitialiserArticleVide(TypeDossier& AArticle) override;

    // Writes EstExtrait directly (no reference check). False only when the write
    // is refused; a missing file or an unchanged value gives True.
    bool ModifierEstExtrait(uint32_t ANumero, bool AEstExtrait);
    // The same for each file of the list, all or nothing: when one write is
    // refused, no file of the list is changed and the result is False.
    bool ModifierEstExtraitDeNumeros(std::span<const uint32_t> ANumeros, bool AEstExtrait);
    bool ModifierEstExtraitDeTous(bool AEstExtrait);
    // Over the files of all the students of the list.
    bool ModifierEstExtraitDeEleves(std::span<const uint32_t> AEleves, bool AEstExtrait);

    // The behaviour files dated more than twelve calendar months before today; ascending.
    void GetNumerosComportementDePlusDUnAn(TCardinalDynArray& ANumeros);
};

} // namespace vsm
