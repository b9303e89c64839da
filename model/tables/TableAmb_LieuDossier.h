#pragma once
// The places where a matter of a follow-up file happened, school-life or internship.

#include "model/tables/decl/Dossiers.h"

namespace vsm {

class TXiLieuDossier : public TXiLieuDossier_Base {
public:
    using TXiLieuDossier_Base::TXiLieuDossier_Base;

    // 0 when none.
    uint32_t GetNumeroParGenreEtNom(TypeGenreLieuDossier AGenreLieu, const QString& ANom);
    // The places of one kind in name order.
    void GetNumerosParGenreLieu(TypeGenreLieuDossier AGenreLieu, TCardinalDynArray& ANumeros);
    // Empty when the place does not exist.
    void GetNom(uint32_t ANumero, QString& ANom) const;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeLieuDossier& AArticle) override {
        return AArticle.OrigineCreation == OCLD_Utilisateur ? modeNonIndexe : modeUnique;
    }
};

} // namespace vsm
