#pragma once
// The natures of punishment: four predefined natures, unique by origin and
// locked against change and removal, and those the school adds.

#include "model/tables/decl/Punitions.h"

namespace vsm {

class TXiNaturePunition : public TXiNaturePunition_Base {
public:
    using TXiNaturePunition_Base::TXiNaturePunition_Base;

    void InitialiserArticleVide(TypeNaturePunition& AArticle) override;

    // True only for an existing nature made by the user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The predefined exclusion from class; 0 when the base has none.
    uint32_t GetNumeroExclusionCours();

    // GP_Autre when the nature does not exist.
    TypeGenrePunition GetGenrePunition(uint32_t ANumero) const;
    // Read through a copy of the record: GP_ExclusionCours when the nature does not exist.
    TypeGenrePunition LireGenrePunition(uint32_t ANumero) const;
    // False when the nature does not exist.
    bool EstDeGenre(uint32_t ANumero, TypeGenrePunition AGenrePunition) const;
    // Empty when the nature does not exist.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
    // Every nature, by label.
    void GetNumerosTriesParLibelle(TCardinalDynArray& ANumeros);

    // The predefined origin of a label of the older stored layout (case ignored);
    // OCNP_Utilisateur for any other label.
    static TypeOrigineCreationNaturePunition OrigineCreationDeLibelle(const QString& ALibelle);

protected:
    // The predefined natures are unique by origin; the user's stay out of the index.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeNaturePunition& AArticle) override;
};

} // namespace vsm
