#pragma once
// The labels of course kinds: the built-in general course, directed work and
// practical work, which are kept from change, and the user's own.

#include "model/tables/decl/EmploiDuTemps.h"

namespace vsm {

class TXiLibelleCours : public TXiLibelleCours_Base {
public:
    using TXiLibelleCours_Base::TXiLibelleCours_Base;

    // Only an existing label made by the user may change or go.
    bool EstModifiable(uint32_t ANumero) override { return EstLibelleUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstLibelleUtilisateur(ANumero); }
    void InitialiserArticleVide(TypeLibelleCours& AArticle) override;

protected:
    // Each built-in label once at most, user labels left out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeLibelleCours& AArticle) override {
        return AArticle.OrigineCreation == OCLC_Utilisateur ? modeNonIndexe : modeUnique;
    }

private:
    bool EstLibelleUtilisateur(uint32_t ANumero) const {
        const TypeLibelleCours* libelle = Contenu(ANumero);
        return libelle && libelle->OrigineCreation == OCLC_Utilisateur;
    }
};

} // namespace vsm
