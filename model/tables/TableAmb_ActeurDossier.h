#pragma once
// The people who can be victim or witness in a follow-up file.

#include "model/tables/decl/Dossiers.h"

namespace vsm {

class TXiActeurDossier : public TXiActeurDossier_Base {
public:
    using TXiActeurDossier_Base::TXiActeurDossier_Base;

    // 0 when none.
    uint32_t GetNumeroParNom(const QString& ANom);
    void GetNumerosTriesParNom(TCardinalDynArray& ANumeros);
    // Empty when the actor does not exist.
    void GetNom(uint32_t ANumero, QString& ANom) const;

protected:
    // The example actors are unique by origin; the user's stay out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeActeurDossier& AArticle) override {
        return AArticle.OrigineCreation == OCAD_Utilisateur ? modeNonIndexe : modeUnique;
    }
};

} // namespace vsm
