#pragma once
// The acquisition levels: the marks of the competence scale given to a
// student for an item, a competence or a pillar. Eight built-in levels, one
// per built-in origin (the only articles of the index on the origin), with
// the order of their origin; users add their own. A level whose Modifiable
// is False may not be changed.

#include "model/tables/decl/NiveauxDAcquisition.h"

namespace vsm {

// The kinds of validation a level is offered for: bit n for value n of
// TypeGenreValidationCompetence.
using TypeChoixValidationCompetence = uint8_t;

constexpr TypeChoixValidationCompetence ChoixValidation(TypeGenreValidationCompetence AGenre) {
    return TypeChoixValidationCompetence(1u << AGenre);
}

class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
public:
    using TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base;

    // The record of a built-in level as the base creates it when missing; for
    // OCNDA_Utilisateur, the starting record of a user level.
    static void NiveauInitial(TypeOrigineCreationNiveauDAcquisition AOrigine, TypeNiveauDAcquisition& ANiveau);

    // 0 when none. The user levels are not looked up by origin.
    uint32_t ChercherParLibelle(const QString& ALibelle);
    uint32_t ChercherParOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine);
    uint32_t NumeroNiveauAcquis() { return ChercherParOrigine(OCNDA_Acquis); }
    uint32_t NumeroNiveauNonAcquis() { return ChercherParOrigine(OCNDA_NonAcquis); }
    uint32_t NumeroNiveauPresqueAcquis() { return ChercherParOrigine(OCNDA_PresqueAcquis); }
    uint32_t NumeroNiveauEnCoursAcquisition() { return ChercherParOrigine(OCNDA_EnCoursAcquisition); }
    uint32_t NumeroNiveauAbsent() { return ChercherParOrigine(OCNDA_Absent); }
    uint32_t NumeroNiveauNonEvalue() { return ChercherParOrigine(OCNDA_NonEvalue); }

    // False for a missing level.
    bool EstActifPourEvaluation(uint32_t ANiveau) const;
    bool EstActifPourItem(uint32_t ANiveau) const;
    bool EstActifPourCompetence(uint32_t ANiveau) const;
    // "Expert" and "Acquis" are acquired; "Non acquis" is not. User levels are neither.
    bool EstAcquis(uint32_t ANiveau) const;
    bool EstNonAcquis(uint32_t ANiveau) const;
    static bool EstOrigineAcquise(TypeOrigineCreationNiveauDAcquisition AOrigine);

    // The order of the last level; 0 for an empty table.
    int32_t DernierOrdre();
    // Levels by order: all; those offered for a kind of validation; the
    // acquired ones; those that validate ("Acquis", "Non acquis", "Absent").
    void ListerParOrdre(TCardinalDynArray& ANumeros);
    void ListerActifsPourEvaluation(TCardinalDynArray& ANumeros);
    void ListerActifsPourItem(TCardinalDynArray& ANumeros);
    void ListerActifsPourCompetence(TCardinalDynArray& ANumeros);
    void ListerActifsPourEvaluationOuItem(TCardinalDynArray& ANumeros);
    void ListerAcquis(TCardinalDynArray& ANumeros);
    void ListerNiveauxDeValidation(TCardinalDynArray& ANumeros);

    // The key of the level's icon among the application's images; "ImageVide16x16"
    // for a user level or a missing one.
    QString NomImage(uint32_t ANiveau) const;
    // The key of the printed icon; empty for a user level or a missing one.
    QString NomImageImpression(uint32_t ANiveau, bool ANoirEtBlanc) const;

    // The level's own Modifiable; False for a missing level.
    bool EstModifiable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeNiveauDAcquisition& AArticle) override;
    void InitialiserArticleVide(TypeNiveauDAcquisition& AArticle) override;

private:
    template <class Filtre>
    void ListerSi(TCardinalDynArray& ANumeros, Filtre AFiltre);
};

} // namespace vsm
