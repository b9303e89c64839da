#pragma once
// A student's appraisals in a service, and the appraisal text a report card
// shows for him.

#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiBulletin;
class TXiRelationPeriodeNotationClasse;
class TXiService;

class TRequetesAppreciation : public TRequetesXi {
public:
    TRequetesAppreciation(TBaseXi* ABase, TXiAppreciation* AXiAppreciation, TXiService* AXiService,
                          TXiAppreciationAnnuelle* AXiAppreciationAnnuelle, TXiBulletin* AXiBulletin,
                          TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse);

    // The appraisal articles of the student in the service (and its
    // sub-services), every period; with AAvecAnnuelles the annual appraisal
    // articles too. Numbers of both tables together: callers only ask whether
    // there is any.
    void GetAppreciationsDEleveDansService(uint32_t AEleve, uint32_t AService, bool AAvecSousServices,
                                           bool AAvecAnnuelles, TCardinalDynArray& AAppreciations) const;
    // For each appraisal column the class's template shows in the period, a
    // blank and that column's text.
    void GetAppreciationsDuBulletin(uint32_t AService, uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                                    bool AAvecSousServices, QString& ATexte) const;

private:
    TXiAppreciation* FXiAppreciation;
    TXiService* FXiService;
    TXiAppreciationAnnuelle* FXiAppreciationAnnuelle;
    TXiBulletin* FXiBulletin;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse;
};

} // namespace vsm
