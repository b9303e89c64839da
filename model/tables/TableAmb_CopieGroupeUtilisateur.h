#pragma once
// The school base's copies of the users base's groups. A copy tied to a
// source (NumeroOriginal not 0) is unique by it; copies without source are
// out of the source index.

#include "model/tables/decl/CopiesUtilisateurs.h"

namespace vsm {

namespace detail {
// Among the copies found by name, the first not yet tied to a source, else the first; 0 when none.
template <class T>
uint32_t PremiereCopieSansSource(const TXiClientServeur<T>& ATable, const TCardinalDynArray& ACopies) {
    for (uint32_t n : ACopies)
        if (ATable.Contenu(n)->NumeroOriginal == 0)
            return n;
    return ACopies.Length() == 0 ? 0 : ACopies[0];
}
} // namespace detail

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
public:
    using TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base;

    // The copy of that source, 0 when none or for 0.
    uint32_t ChercherParNumeroOriginal(uint32_t ANumeroOriginal) const;
    // The copy of that name (case ignored): among several, the first without
    // source, else the first. 0 when none.
    uint32_t ChercherParNom(const QString& ANom) const;

protected:
    TypeModeIndexation DeclIndexOriginal(const TypeCopieGroupeUtilisateur& AArticle) override {
        return AArticle.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
    }
};

} // namespace vsm
