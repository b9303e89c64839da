#pragma once
// Which timetable rule (a kind of diagnostic) is relaxed for a subject and a
// resource: one relaxation per rule, resource and subject. A relaxation is
// never modified in place (a change is a deletion and a creation). The table
// keeps the number of its built-in empty relaxation (the rule DiagAucun, the
// built-in default class and subject), which cannot be deleted; it is 0 when
// the table is created or emptied, and set by the default rows of a new base.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/PreferencesEmploiDuTemps.h"

namespace vsm {

class TXiRelationAssouplissementMatiereRessource
    : public TXiAvecNumerosConserves<TXiRelationAssouplissementMatiereRessource_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    uint32_t NumeroRelationVide() const { return NumeroConserve(0); }
    void SetNumeroRelationVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    // The resource in the table of its kind; 0 refused.
    void DeclarerReferences() override;
    bool EstModifiable(uint32_t) override { return false; }
    bool EstSupprimable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    // The record has the shape of the empty relaxation (its origin not looked at).
    bool EstRelationVide(const TypeRelationAssouplissementMatiereRessource& ARecord) const;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeRelationAssouplissementMatiereRessource& AArticle) override {
        return AArticle.OrigineCreation == OCRAMR_Vide ? modeUnique : modeNonIndexe;
    }
};

} // namespace vsm
