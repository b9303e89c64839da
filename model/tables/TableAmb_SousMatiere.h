#pragma once
// Sub-subjects: labelled parts of a subject (its mother subject). A label is
// used once per mother subject, case ignored, and may repeat under others.

#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/decl/SousEtSurMatieres.h"

namespace vsm {

class TXiSousMatiere : public TXiSousMatiere_Base {
public:
    using TXiSousMatiere_Base::TXiSousMatiere_Base;

    // The sub-subject of that mother subject and label (case ignored); 0 when none.
    uint32_t ChercherSousMatiere(uint32_t ANumeroMatiereMere, const QString& ALibelle);
    // With ASansCasseNiAccents, only the first sub-subject at or after the
    // label's ASCII form is compared: it is found when it belongs to the mother
    // subject and its label, trimmed, equals ALibelle regardless of case and accents.
    uint32_t ChercherSousMatiereParLibelle(uint32_t ANumeroMatiereMere, const QString& ALibelle,
                                           bool ASansCasseNiAccents);
    // The sub-subjects of a subject, by label.
    void GetNumerosSousMatieresDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
    // Empty for a missing sub-subject.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
};

} // namespace vsm
