#pragma once
// The levels: sixième to terminale, found by their origin, and the school's
// own levels. Beside its articles the table keeps the level recorded for each
// standard rank 1 (sixième) to 7 (terminale) by the levels' loading; those
// numbers follow the table's transactions. A standard level can be neither
// modified nor deleted.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Scolarite.h"

namespace vsm {

inline constexpr uint32_t NombreNiveauxStandards = 7;

class TXiNiveau : public TXiAvecNumerosConserves<TXiNiveau_Base, NombreNiveauxStandards> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The level of that label (case ignored); 0 when none. The empty label is
    // searched like any other.
    uint32_t GetNumeroParLibelle(const QString& ALibelle);
    // 0 without a search for the empty label.
    uint32_t GetNumeroParLibelleNonVide(const QString& ALibelle);
    uint32_t GetNumeroNiveauSansLibelle() { return GetNumeroParLibelle(QString()); }
    // The level of a standard origin (1 to 7), by its own origin; 0 otherwise or when none.
    uint32_t GetNumeroParOrigine(uint32_t AOrigine);
    uint32_t GetNumeroSixieme() { return GetNumeroParOrigine(OCN_Pre_6EME); }
    uint32_t GetNumeroCinquieme() { return GetNumeroParOrigine(OCN_Pre_5EME); }
    uint32_t GetNumeroQuatrieme() { return GetNumeroParOrigine(OCN_Pre_4EME); }
    uint32_t GetNumeroTroisieme() { return GetNumeroParOrigine(OCN_Pre_3EME); }
    uint32_t GetNumeroSeconde() { return GetNumeroParOrigine(OCN_Pre_2ND); }
    uint32_t GetNumeroPremiere() { return GetNumeroParOrigine(OCN_Pre_1ERE); }
    uint32_t GetNumeroTerminale() { return GetNumeroParOrigine(OCN_Pre_TERMINALE); }
    // Whether ANumero is an existing level of a collège origin (6e to 3e),
    // of a lycée origin (2nde to terminale), of the première, of the terminale.
    bool EstNiveauCollege(uint32_t ANumero) const;
    bool EstNiveauLycee(uint32_t ANumero) const;
    bool EstPremiere(uint32_t ANumero) const;
    bool EstTerminale(uint32_t ANumero) const;
    // The quatrième or the troisième.
    uint32_t GetNiveauDeAnneeBrevet(TypeAnneeBrevet AAnnee);

    // The recorded standard levels: the first rank (1 to 7) whose kept number is
    // ANumero, 0 when none (so the first unrecorded rank for 0).
    uint32_t GetRangNiveauStandard(uint32_t ANumero) const;
    // Records ANumero for a rank 1 to 7; other ranks are ignored.
    void SetNiveauStandard(uint32_t ARang, uint32_t ANumero);
    // The recorded standard level a class label names by its first character
    // ("3A" the troisième, "Seconde 2" the seconde); 0 when none.
    uint32_t GetNiveauStandardDeLibelle(const QString& ALibelle) const;

    // Every level, in label order.
    TCardinalDynArray GetNumerosParLibelle();
    // The label, followed by " (rank)" for a recorded standard level when
    // AAvecRang; empty when absent.
    QString GetLibelle(uint32_t ANumero, bool AAvecRang) const;
    // 0 when absent.
    int32_t GetNombreMaxDemandeFamille(uint32_t ANumero, TypeEtape AEtape) const;

    // Only an existing level of the school (origin 0) may change or go.
    bool EstModifiable(uint32_t ANumero) override { return EstNiveauUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstNiveauUtilisateur(ANumero); }

protected:
    // A level of the school, every family-request option, four decision
    // options and four requests at most, at both steps.
    void InitialiserArticleVide(TypeNiveau& AArticle) override;
    // Each standard level at most once; the school's levels are left out.
    TypeModeIndexation DeclarationIndexOrigineCreation(const TypeNiveau& AArticle) override;
    // Standard levels first by origin, then the school's; equal origins by
    // label (locale, case ignored, punctuation significant).
    int32_t ComparerOrdreAffichage(const TypeNiveau& A, const TypeNiveau& B, int32_t ANiveau) override;

private:
    bool EstNiveauUtilisateur(uint32_t ANumero) const;
    // Whether ANumero is an existing level whose origin is within [AMin, AMax].
    bool OrigineDans(uint32_t ANumero, TypeOrigineCreationNiveau AMin, TypeOrigineCreationNiveau AMax) const;
};

} // namespace vsm
