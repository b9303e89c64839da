#pragma once
// The subjects, as the timetable and the grade book know them. The table
// keeps one subject of its own, the default subject (empty label and code),
// which the base finds or makes when it is loaded or created; it is left out
// of counts and lists and cannot be changed or deleted.

#include "model/tables/NumerosConserves.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/decl/Matieres.h"

#include <span>

namespace vsm {

// The colour of a new subject, and of a missing one (silver).
inline constexpr TColor CouleurMatiereParDefaut = 0x00C0C0C0;

class TXiMatiere : public TXiAvecNumerosConserves<TXiMatiere_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The default subject; 0 until the base's built-in articles are in place.
    uint32_t GetNumeroMatiereParDefaut() const { return NumeroConserve(0); }
    void SetNumeroMatiereParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    // The record is that of the default subject: label and code both empty.
    static bool EstArticleParDefaut(const TypeMatiere& AArticle);

    // The subject of that label and code (both case ignored); 0 when none.
    uint32_t GetNumeroParLibelleEtCode(const QString& ALibelle, const QString& ACode);
    // The subjects of a discipline, of a group, in index order.
    void GetNumerosParNumeroDiscipline(uint32_t ANumeroDiscipline, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros);

    // The number of subjects, the default subject not counted.
    uint32_t NombreMatieres() const;

    // These answer False, 0, empty or the default colour for a missing subject.
    bool EstExtraite(uint32_t ANumero) const;
    bool EstLVE(uint32_t ANumero) const;
    // The subject's group is the one labelled "LV1" ("LV2").
    bool EstLV1(uint32_t ANumero);
    bool EstLV2(uint32_t ANumero);
    void GetCode(uint32_t ANumero, QString& ACode) const;
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
    // The label, preceded by the code and " - " when AAvecCode and the code is not empty.
    void GetCodeEtLibelle(uint32_t ANumero, bool AAvecCode, QString& ALibelle) const;
    void GetLibelleLong(uint32_t ANumero, QString& ALibelle) const;
    // The label of the subject's group; empty without one.
    void GetLibelleMetaMatiere(uint32_t ANumero, QString& ALibelle) const;
    // The group's colour when the subject has a group, else its own.
    TColor GetCouleur(uint32_t ANumero) const;

    // Every subject but the default one, by label then code; only the
    // extracted ones when AExtraitesSeulement.
    void GetNumerosTries(bool AExtraitesSeulement, TCardinalDynArray& ANumeros);
    uint32_t NombreMatieresExtraites();
    // The labels joined by ASeparateur; "..." when AMax is not 0 and more than AMax are listed.
    void GetLibelles(std::span<const uint32_t> ANumeros, uint32_t AMax, const QString& ASeparateur,
                     QString& ALibelles) const;
    // The first subject, from "vie scolaire" on in label order, whose label
    // (trimmed, case ignored) is "vie scolaire"; 0 when none.
    uint32_t GetNumeroVieScolaire();

    // The exact pair; failing that, with an empty code, the one subject of
    // that label whatever its code. 0 when none or several.
    uint32_t ChercherParLibelle(const QString& ALibelle, const QString& ACode);
    // Exact, or with both texts ignoring accents, case and surrounding blanks
    // when AToleree (only the entry the key leads to is compared); 0 when not found.
    uint32_t ChercherParLibelleEtCode(const QString& ALibelle, const QString& ACode, bool AToleree);

    // Extraction changes, written directly to the store; each answers whether
    // something was written.
    bool SetEstExtraite(uint32_t ANumero, bool AValeur);
    // Every subject but the default one.
    bool SetEstExtraiteToutes(bool AValeur);
    // With AValeur, the extraction becomes exactly the listed subjects;
    // otherwise the listed subjects leave it.
    bool SetEstExtraiteListe(std::span<const uint32_t> ANumeros, bool AValeur);

    bool EstModifiable(uint32_t ANumero) override { return ANumero != GetNumeroMatiereParDefaut(); }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != GetNumeroMatiereParDefaut(); }

    // Silver, without group or discipline, not extracted, with the default
    // number of students per group.
    void InitialiserArticleVide(TypeMatiere& AArticle) override;

private:
    // The forecast settings' default number of students per group.
    uint32_t EffectifParGroupeParDefaut() const;
};

} // namespace vsm
