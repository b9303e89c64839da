#pragma once
// The school base's copies of the users base's users, each with the copy of
// its group. A copy tied to a source (NumeroOriginal not 0) is unique by it;
// copies without source are out of the source index.

#include "model/tables/TableAmb_CopieGroupeUtilisateur.h"

namespace vsm {

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
public:
    using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;

    // The copy of that source, 0 when none or for 0.
    uint32_t ChercherParNumeroOriginal(uint32_t ANumeroOriginal) const;
    // The copy of that name and first name (case ignored): among several, the
    // first without source, else the first. 0 when none.
    uint32_t ChercherParNomPrenom(const QString& ANom, const QString& APrenom) const;
    // The copied users of the copied group (0: those without group), in index order.
    void MembresDeGroupe(uint32_t ANumeroCopieGroupe, TCardinalDynArray& ANumeros) const;

protected:
    TypeModeIndexation DeclIndexOriginal(const TypeCopieUtilisateur& AArticle) override {
        return AArticle.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
    }
};

} // namespace vsm
