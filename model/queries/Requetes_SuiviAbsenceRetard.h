#pragma once
// The follow-up records of absences, lateness, meal and boarding absences.
// It holds what a follow-up reads; its questions are asked elsewhere.

#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesEleve;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiRetard;
class TXiSuiviAbsenceRetard;

class TRequetesSuiviAbsenceRetard : public TRequetesXi {
public:
    TRequetesSuiviAbsenceRetard(TBaseXi* ABase, TXiSuiviAbsenceRetard* AXiSuiviAbsenceRetard,
                                TRequetesEleve* ARequetesEleve, TXiRetard* AXiRetard,
                                TXiAbsenceInternat* AXiAbsenceInternat, TXiAbsenceRepas* AXiAbsenceRepas,
                                TXiAbsenceEleve* AXiAbsenceEleve)
        : TRequetesXi(ABase), FXiSuiviAbsenceRetard(AXiSuiviAbsenceRetard), FRequetesEleve(ARequetesEleve),
          FXiRetard(AXiRetard), FXiAbsenceInternat(AXiAbsenceInternat), FXiAbsenceRepas(AXiAbsenceRepas),
          FXiAbsenceEleve(AXiAbsenceEleve) {}

private:
    [[maybe_unused]] TXiSuiviAbsenceRetard* FXiSuiviAbsenceRetard;
    [[maybe_unused]] TRequetesEleve* FRequetesEleve;
    [[maybe_unused]] TXiRetard* FXiRetard;
    [[maybe_unused]] TXiAbsenceInternat* FXiAbsenceInternat;
    [[maybe_unused]] TXiAbsenceRepas* FXiAbsenceRepas;
    [[maybe_unused]] TXiAbsenceEleve* FXiAbsenceEleve;
};

} // namespace vsm
