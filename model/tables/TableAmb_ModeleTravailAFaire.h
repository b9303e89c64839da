#pragma once
// Homework models: a teacher's own models and five built-in models shared by
// all (no teacher), one per origin, which can be neither changed nor deleted.

#include "model/tables/decl/TravauxMemosEtManuels.h"

namespace vsm {

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
public:
    using TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base;

    void InitialiserArticleVide(TypeModeleTravailAFaire& AArticle) override;

    // True only for an existing model of a teacher's own.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The label and the kind of work of a built-in model; an empty label and
    // G0_Tous for OCMTAF_Utilisateur.
    static QString LibelleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);
    static TypeGenreTravailAFaire GenreTAFDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);

protected:
    // The built-in models are unique by origin; a teacher's stay out of the index.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeModeleTravailAFaire& AArticle) override;
};

} // namespace vsm
