#pragma once
// The subject groups: the national headings (FRANÇAIS, LV1, EPS ...) under
// which subjects are gathered for report cards, the national exam and
// competence work. The thirty built-in groups are known by their origin, at
// most one group each, and can be neither changed nor deleted; groups made by
// the user stay out of the index on the origin.

#include "core/journal/ChainesRessources.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/decl/Matieres.h"

namespace vsm {

// The colour of a new group, and of a missing one (yellow).
inline constexpr TColor CouleurMetaMatiereParDefaut = 0x0000FFFF;

class TXiMetaMatiere : public TXiMetaMatiere_Base {
public:
    using TXiMetaMatiere_Base::TXiMetaMatiere_Base;

    // The label and the long label of a built-in group, in the language in
    // use; empty for a user origin and outside the enumeration.
    static QString GetLibelleOrigine(TypeOrigineCreationMetaMatiere AOrigine);
    static QString GetLibelleLongOrigine(TypeOrigineCreationMetaMatiere AOrigine);

    // The group of that label (case ignored); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle);
    // The built-in group of that origin; always 0 for a user origin.
    uint32_t GetNumeroParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine);
    // The groups bound to a pillar, in index order.
    void GetNumerosParNumeroPilierDeCompetence(uint32_t ANumeroPilier, TCardinalDynArray& ANumeros);
    // Exact, or ignoring accents, case and surrounding blanks when AToleree; 0 when not found.
    uint32_t ChercherParLibelle(const QString& ALibelle, bool AToleree);

    // The group (not 0) is the one labelled "LV1", "LV2", "LV3".
    bool EstLV1(uint32_t ANumero);
    bool EstLV2(uint32_t ANumero);
    bool EstLV3(uint32_t ANumero);
    bool EstLangueVivante(uint32_t ANumero) { return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero); }

    uint32_t GetNumeroEPS() { return GetNumeroParOrigineCreation(OCMM_Pre_EPS); }
    uint32_t GetNumeroLatin() { return GetNumeroParOrigineCreation(OCMM_Pre_Latin); }
    uint32_t GetNumeroGrec() { return GetNumeroParOrigineCreation(OCMM_Pre_Grec); }
    uint32_t GetNumeroLangueRegionale() { return GetNumeroParOrigineCreation(OCMM_Pre_LangueRegionale); }
    // ANumero equals the EPS group's number (so 0 answers True while there is none).
    bool EstEPS(uint32_t ANumero) { return ANumero == GetNumeroEPS(); }

    // These answer False for a missing group.
    bool EstCreeeParUtilisateur(uint32_t ANumero) const;
    // Latin, Greek or a regional language.
    bool EstOptionFacultative(uint32_t ANumero) const;
    // LV1, LV2 or the A2-level foreign language.
    bool EstLangueVivantePredefinie(uint32_t ANumero) const;
    // The built-in group, or a group labelled exactly (case counts) with its label.
    bool EstHistoireDesArts(uint32_t ANumero) const;

    // Yellow for a missing group.
    TColor GetCouleur(uint32_t ANumero) const;
    // Empty for a missing group.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
    void GetLibelleLong(uint32_t ANumero, QString& ALibelle) const;

    // Only an existing group made by the user.
    bool EstModifiable(uint32_t ANumero) override { return EstCreeeParUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstCreeeParUtilisateur(ANumero); }

    // A user group, yellow, shown, after the others in display order.
    void InitialiserArticleVide(TypeMetaMatiere& AArticle) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeMetaMatiere& AArticle) override;

private:
    // The origin of an existing group; false when missing.
    bool Origine(uint32_t ANumero, TypeOrigineCreationMetaMatiere& AOrigine) const;
};

} // namespace vsm
