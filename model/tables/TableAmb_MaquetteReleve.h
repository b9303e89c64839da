#pragma once
// The grade-transcript templates. Only the user's templates can be changed or
// deleted; the table keeps the number of the built-in standard template, the
// template a new class starts with; that number follows its transactions and
// emptying the table forgets it.

#include "model/tables/NumerosConserves.h"
#include "model/tables/Type_BlocsPiedDeReleve.h"
#include "model/tables/decl/MaquettesReleve.h"

#include <QtCore/QString>

namespace vsm {

class TXiMaquetteReleve : public TXiAvecNumerosConserves<TXiMaquetteReleve_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // 0 until the built-in standard template has been found or made.
    uint32_t NumeroMaquetteStandard() const { return NumeroConserve(0); }
    void SetNumeroMaquetteStandard(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    // The built-in standard template found through its origin; 0 when none.
    uint32_t GetNumeroMaquetteStandardDOrigine();
    // The templates printed under that letterhead, by number.
    void GetNumerosParNumeroEntete(uint32_t ANumeroEntete, TCardinalDynArray& ANumeros) const;
    // The template with that label (case ignored); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle) const;

    // The label of the built-in standard template.
    static QString LibelleMaquetteStandard();
    // ALibelle, blanks around it and case ignored, is the standard template's label.
    static bool EstLibelleStandard(const QString& ALibelle);

    // True only for an existing template the user made.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeMaquetteReleve& AArticle) override;
    // The layout a new template starts with, printed under the principal
    // letterhead of the moment (0 while there is none).
    void InitialiserArticleVide(TypeMaquetteReleve& AArticle) override;

private:
    bool EstMaquetteUtilisateur(uint32_t ANumero) const;
};

} // namespace vsm
