#pragma once
// The motives of follow-up files, punishments, sanctions and convocations,
// each in a category. The three predefined motives are locked.

#include "model/tables/ChainesTables.h"
#include "model/tables/decl/Dossiers.h"

namespace vsm {

class TXiObjetDossier : public TXiObjetDossier_Base {
public:
    using TXiObjetDossier_Base::TXiObjetDossier_Base;

    // False for the predefined motives; EExceptionArticleInexistant for a missing one.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;
    void InitialiserArticleVide(TypeObjetDossier& AArticle) override;

    // Exact on both key fields, or tolerant on the label within the category. 0 when none.
    uint32_t GetNumeroParCategorieEtLibelle(TypeGenreCategorieDossier AGenreCategorie, const QString& ALibelle,
                                            bool ASansCasseNiAccents);
    // clWhite when the motive does not exist.
    TColor GetCouleur(uint32_t ANumero) const;
    // For a missing motive: "Motif non encore connu" when AAvecMotifInconnu, else empty.
    void GetLibelle(uint32_t ANumero, bool AAvecMotifInconnu, QString& ALibelle) const;

    // The predefined motive of the letters sent for an internship follow-up.
    uint32_t NumeroObjetEnvoiCourrier = 0;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeObjetDossier& AArticle) override {
        return AArticle.OrigineCreation == OCOD_Utilisateur ? modeNonIndexe : modeUnique;
    }

private:
    bool EstPredefini(uint32_t ANumero) const;
};

} // namespace vsm
