#pragma once
// The head teacher's opinion and the regional-language A2 evaluation of a
// student, as texts, from his national-exam record at the "P3" level.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiAvisChefDEtablissement;
class TXiInfosBrevetEleve;

class TRequetesVisuInfosBrevetEleve : public TRequetesVisu {
public:
    // The grading-service display queries it is meant to receive as well do not
    // exist yet; nothing here reads them.
    TRequetesVisuInfosBrevetEleve(TBaseXi* ABase, TXiInfosBrevetEleve* AXiInfosBrevetEleve,
                                  TXiAvisChefDEtablissement* AXiAvisChefDEtablissement);

    // Empty, or "Avis non rempli" with AAvecDefaut, when the student has no opinion.
    void GetAvisChefDEtablissement(uint32_t AEleve, bool AAvecDefaut, QString& AText) const;
    void GetEvaluationA2LangueRegionale(uint32_t AEleve, bool AAvecNonRempli, QString& AText) const;
    // 1 "Validé", 2 "Non validé", 3 "Absent"; else "Non rempli" with AAvecNonRempli, empty without.
    void GetEtatEvaluationEnChaine(uint32_t AEtat, bool AAvecNonRempli, QString& AText) const;

private:
    TXiInfosBrevetEleve* FXiInfosBrevetEleve;
    TXiAvisChefDEtablissement* FXiAvisChefDEtablissement;
};

} // namespace vsm
