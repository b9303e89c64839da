#pragma once
// The labels that mark a course in the timetable. The built-in labels, one
// per origin, are protected once the base has found or made them: they may be
// changed but not deleted. The protected set is bound to the table: it
// follows the table's transactions and is emptied with it.

#include "model/tables/Type_EtiquetteCours.h"
#include "model/tables/decl/AbsencesRessources.h"
#include "model/tables/decl/EtiquettesCoursEtInspecteurs.h"
#include "store/xi/OutilsXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
public:
    using TXiEtiquetteCours_Base::TXiEtiquetteCours_Base;

    // The built-in origins, 1 to 17, one bit each.
    static constexpr uint32_t OriginesPredefinies() { return EnsembleOriginesEtiquetteCours & ~1u; }
    static constexpr bool EstOriginePredefinie(uint32_t AOrigine) {
        return AOrigine < 32 && (OriginesPredefinies() >> AOrigine & 1u) != 0;
    }

    // Protects a built-in label from deletion; a number that designates no
    // label is ignored.
    void ProtegerArticle(uint32_t ANumero);
    bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override;

    // A new label is a user's.
    void InitialiserArticleVide(TypeEtiquetteCours& AArticle) override;

    // The built-in label of an origin; 0 when none (always for the user's origin).
    uint32_t GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigineCreation);
    // The same, 0 without a search for an origin that is not a built-in one.
    uint32_t GetNumeroParOrigine(uint32_t AOrigineCreation);
    // The label of that reason (case ignored); 0 when none.
    uint32_t GetNumeroParRaison(const QString& ARaison);
    // The same; approached: accents, case and outer blanks ignored, only the
    // entry the reason's ASCII form leads to being compared.
    uint32_t ChercherParRaison(const QString& ARaison, bool AApproche);
    // The caption for a kind of resource; empty for a missing label.
    QString GetLibelleParGenre(uint32_t ANumero, TypeGenreRessource AGenreRessource) const;
    // The reason and caption of the built-in label of an origin; empty for the
    // user's origin or a missing built-in label.
    QString GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigineCreation);
    QString GetLibelleStdParGenre(TypeOrigineCreationEtiquetteCours AOrigineCreation,
                                  TypeGenreRessource AGenreRessource);
    // The built-in label marking a course whose teacher is absent, by the
    // status of the absence reason; "to be handled" for any other status.
    static TypeOrigineCreationEtiquetteCours OrigineDeStatutMotif(TypeStatutMotif AStatut);

protected:
    // The built-in labels, one per origin; the user's labels stay out.
    TypeModeIndexation FiltreIndex(const TypeEtiquetteCours& AArticle) override;

private:
    TEnsembleNumerosArticles FProteges{this};
};

} // namespace vsm
