#pragma once
// The teaching and recruitment disciplines, each with a short name (unique)
// and a full label, and linked to one of the ministry's disciplines.

#include "model/tables/decl/ReferencesProfesseur.h"

namespace vsm {

class TXiDiscipline : public TXiDiscipline_Base {
public:
    using TXiDiscipline_Base::TXiDiscipline_Base;

    // The discipline of that short name (case ignored); 0 when none.
    uint32_t GetNumeroParNom(const QString& ANom);
    // The disciplines linked to a ministry discipline, in index order.
    void GetNumerosParNumeroDisciplineGEP(uint32_t ANumero, TCardinalDynArray& ANumeros);
    // Exact, or ignoring accents, case and surrounding blanks when ATolerant; 0 when not found.
    uint32_t ChercherParNom(const QString& ANom, bool ATolerant);

    // The label, or the short name when the label is empty; empty for a missing discipline.
    QString GetLibelleOuNom(uint32_t ANumero) const;
    // The short name and the label, three blanks between them; empty for a missing discipline.
    QString GetNomEtLibelle(uint32_t ANumero) const;
};

} // namespace vsm
