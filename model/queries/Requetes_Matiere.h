#pragma once
// Where a subject is used, which subjects can be deleted, and the marking of
// the deletable subjects (the one write of these queries: the subjects'
// EstExtraite flag). The built-in default subject is never deletable.

#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TXiCours;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiHistorique;
class TXiMatiere;
class TXiRelationMatiereEleve;
class TXiService;
class TXiSousMatiere;

class TRequetesMatiere : public TRequetesXi {
public:
    // The uses of a subject, one bit each.
    static constexpr uint16_t cUtilisationParDefaut = 0x0001;
    static constexpr uint16_t cUtilisationService = 0x0002;
    static constexpr uint16_t cUtilisationSousMatiere = 0x0004;
    static constexpr uint16_t cUtilisationElevesAnneeEnCours = 0x0008;
    static constexpr uint16_t cUtilisationElevesAnneePrecedente = 0x0010;
    static constexpr uint16_t cUtilisationHistorique = 0x0020;
    static constexpr uint16_t cUtilisationCours = 0x0040;
    static constexpr uint16_t cUtilisationEvaluation = 0x0080;
    static constexpr uint16_t cUtilisationEvaluationHistorique = 0x0100;
    // Every use but being the default subject.
    static constexpr uint16_t cMasqueSuppression = 0x01FE;

    TRequetesMatiere(TBaseXi* ABase, TXiMatiere* AXiMatiere, TXiSousMatiere* AXiSousMatiere, TXiService* AXiService,
                     TXiCours* AXiCours, TXiRelationMatiereEleve* AXiRelationMatiereEleve,
                     TXiHistorique* AXiHistorique, TXiEvaluation* AXiEvaluation,
                     TXiEvaluationHistorique* AXiEvaluationHistorique);

    // The bits of AMasque whose use is found; 0 for a missing subject.
    uint16_t GetUtilisationsMatiere(uint32_t AMatiere, uint16_t AMasque) const;
    bool EstMatiereUtilisee(uint32_t AMatiere, uint16_t AMasque) const {
        return GetUtilisationsMatiere(AMatiere, AMasque) != 0;
    }
    bool EstMatiereSupprimable(uint32_t AMatiere) const;
    void GetMatieresSupprimables(TCardinalDynArray& AMatieres) const;
    // Without the default subject.
    void GetMatieresUtilisees(uint16_t AMasque, TCardinalDynArray& AMatieres) const;
    // An existing sub-subject that no sub-subject service teaches.
    bool EstSousMatiereInutilisee(uint32_t ASousMatiere) const;
    // Marks exactly the deletable subjects as extracted, modifying only the
    // subjects whose mark changes; True when one did.
    bool ExtraireMatieresSupprimables();

private:
    bool SetExtraite(uint32_t AMatiere, bool AExtraite);

    TXiMatiere* FXiMatiere;
    TXiSousMatiere* FXiSousMatiere;
    TXiService* FXiService;
    TXiCours* FXiCours;
    TXiRelationMatiereEleve* FXiRelationMatiereEleve;
    TXiHistorique* FXiHistorique;
    TXiEvaluation* FXiEvaluation;
    TXiEvaluationHistorique* FXiEvaluationHistorique;
};

} // namespace vsm
