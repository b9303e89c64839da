#pragma once
// A table with built-in articles: a declared index that holds them alone.

#include "tests/model/tables/decl/TablesEssai.h"

namespace vsm {

class TXiOrigineEssai : public TXiOrigineEssai_Base {
public:
    using TXiOrigineEssai_Base::TXiOrigineEssai_Base;

protected:
    // Built-in articles are unique by code, examples share theirs, user articles stay out.
    TypeModeIndexation DeclIndexCode(const TypeOrigineEssai& AArticle) override {
        switch (AArticle.OrigineCreation) {
        case OCE_Utilisateur:
            return modeNonIndexe;
        case OCE_Expl_C:
            return modeNonUnique;
        default:
            return modeUnique;
        }
    }
    void InitialiserArticleVide(TypeOrigineEssai& AArticle) override {
        TXiOrigineEssai_Base::InitialiserArticleVide(AArticle);
        AArticle.Actif = true;
    }
};

} // namespace vsm
