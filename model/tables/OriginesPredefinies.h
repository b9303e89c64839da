#pragma once
// Tables of labels whose predefined articles carry an origin from 1 to a last
// value (0 marking the user's articles): each predefined origin is held once
// at most by the declared index on the origin, and a predefined article can
// be neither modified nor deleted.

#include "store/xi/Xi.h"

#include <cstdint>

namespace vsm {

// Base: the generated class of the table, with its DeclIndexOrigineCreation;
// Derniere: the last predefined origin.
template <class Base, uint32_t Derniere>
class TXiAvecOriginesPredefinies : public Base {
public:
    using Base::Base;
    using TypeContenu = typename Base::TypeContenu;

    // The article exists and carries a predefined origin.
    bool EstPredefinie(uint32_t ANumero) const {
        const TypeContenu* a = this->Contenu(ANumero);
        return a && EstOriginePredefinie(a->OrigineCreation);
    }
    // True for a number that names no article.
    bool EstModifiable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }

protected:
    static bool EstOriginePredefinie(uint32_t AOrigine) { return AOrigine >= 1 && AOrigine <= Derniere; }
    TypeModeIndexation DeclIndexOrigineCreation(const TypeContenu& AArticle) override {
        return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
    }
};

} // namespace vsm
