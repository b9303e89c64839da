#pragma once
// The assessments: one article per assessment given in a teaching service,
// with its date, coefficient and grading scale (grade codes), options,
// locking and publication dates, and the statistics of its grades, which the
// assessment services write back. A new assessment is extracted, has no
// average yet and a fresh world-unique identifier.

#include "model/tables/TableAmb_Service.h"
#include "model/tables/decl/Devoirs.h"

#include <span>

namespace vsm {

class TXiDevoir : public TXiDevoir_Base {
public:
    using TXiDevoir_Base::TXiDevoir_Base;

    // 1.00 (256) for a missing assessment.
    uint16_t GetCoefficient(uint32_t ANumero) const;
    uint16_t GetBareme(uint32_t ANumero) const;

    int32_t NombreDevoirsDeService(uint32_t ANumeroService) const;
    // False for a missing service; a subject service also counts the
    // assessments of its sub-services.
    bool ServiceADesDevoirs(uint32_t ANumeroService) const;
    // Moves ARecord's creation stamp forward until no assessment of its
    // service but ANumero (0 for a record not yet created) holds it.
    void RendreDateCreationUnique(TypeDevoir& ARecord, uint32_t ANumero) const;
    // Sets both extraction flags of each existing listed assessment, written
    // directly to the store, stopping at the first refused write; true when
    // no write failed.
    bool ModifierExtraction(std::span<const uint32_t> ANumeros, bool AValeur);
    bool ModifierExtractionDeTous(bool AValeur);
    // True for ADate 0; else the assessment exists and is published on or before ADate.
    bool EstPublieALaDate(uint32_t ANumero, TDateTime ADate) const;
    // The kind is exactly "APSA" (physical, sporting and artistic activities).
    bool EstDevoirAPSA(uint32_t ANumero) const;

protected:
    void InitialiserArticleVide(TypeDevoir& AArticle) override;
};

} // namespace vsm
