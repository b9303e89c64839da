#pragma once
// The staff functions. Five are predefined (one per origin 1 to 5, each held
// once at most by the origin index); once the base has found or made them
// they are protected from change and removal, and the teachers' function is
// remembered. The protected set and that number stay outside the table's
// transactions; emptying the table forgets both.

#include "core/containers/ListeCardinal.h"
#include "model/tables/Type_GenreFonctionPersonnel.h"
#include "model/tables/Type_OrigineCreationFonctionPersonnel.h"

namespace vsm {

class TXiFonctionPersonnel : public TXiFonctionPersonnel_Base {
public:
    using TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base;

    // --- Protected built-in functions
    // A number that names no function is ignored.
    void ProtegerArticle(uint32_t ANumero);
    bool EstProtege(uint32_t ANumero) const { return FArticlesProteges.Contains(ANumero); }
    // Any number outside the protected set may change or go, even one naming no function.
    bool EstModifiable(uint32_t ANumero) override { return !EstProtege(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstProtege(ANumero); }
    // The predefined teachers' function; 0 while there is none.
    uint32_t GetNumeroFonctionProfesseur();

    // --- Lookups
    // Under the unique index on the name; 0 when none.
    uint32_t GetNumeroParNom(const QString& ANom);
    // The predefined function of that origin; 0 for OCFP_UtilisateurPersonnel or when missing.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationFonctionPersonnel AOrigine);
    // Empty when the function does not exist (GetGenreFonction then gives FP_Aucune).
    void GetNom(uint32_t ANumero, QString& ANom) const;
    bool EstFonctionDirection(uint32_t ANumero) const { return GetGenreFonction(ANumero) == FP_Direction; }
    // The function exists and its kind lets its holders receive the parents' information.
    bool PeutRecevoirInfosParent(uint32_t ANumero) const;
    // The functions of that kind in article order; for FP_Aucune, 0 (no function) is added at the end.
    void GetNumerosParGenre(TypeGenreFonctionPersonnel AGenre, TCardinalDynArray& ANumeros) const;

    // A user function of the kind "other".
    void InitialiserArticleVide(TypeFonctionPersonnel& AArticle) override;
    void Vider() override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeFonctionPersonnel& AArticle) override;

private:
    TypeEnsembleCardinal FArticlesProteges;
    uint32_t FNumeroFonctionProfesseur = 0;
};

} // namespace vsm
