// The scheduled executions of punishments.

#include "model/tables/decl/ExecutionsPunitions.h"

namespace vsm {

TCardinalDynArray TXiProgrammationPunition_Base::ListerParPunition(uint32_t ANumeroPunition) {
    TypeProgrammationPunition cle;
    cle.NumeroPunition = ANumeroPunition;
    return FIndexNumeroPunitionDateExecutionPlaceExecution->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiProgrammationPunition_Base::GetNumerosParLieuDossier(uint32_t ANumeroLieuDossier) {
    TypeProgrammationPunition cle;
    cle.NumeroLieuDossier = ANumeroLieuDossier;
    return FIndexNumeroLieuDossier->ChercherNumeros(cle);
}

TCardinalDynArray TXiProgrammationPunition_Base::GetNumerosParPersonnelSurveillant(uint32_t ANumeroPersonnel) {
    TypeProgrammationPunition cle;
    cle.NumeroPersonnelSurveillant = ANumeroPersonnel;
    return FIndexNumeroPersonnelSurveillant->ChercherNumeros(cle);
}

TCardinalDynArray TXiProgrammationPunition_Base::GetNumerosParProfesseurSurveillant(uint32_t ANumeroProfesseur) {
    TypeProgrammationPunition cle;
    cle.NumeroProfesseurSurveillant = ANumeroProfesseur;
    return FIndexNumeroProfesseurSurveillant->ChercherNumeros(cle);
}

TCardinalDynArray TXiProgrammationPunition_Base::GetNumerosParReportPunition(uint32_t ANumeroReportPunition) {
    TypeProgrammationPunition cle;
    cle.NumeroReportPunition = ANumeroReportPunition;
    return FIndexNumeroReportPunition->ChercherNumeros(cle);
}

uint32_t TXiProgrammationPunition_Base::GetProgrammationUnique(uint32_t ANumeroPunition, bool& APlusieurs) {
    const TCardinalDynArray executions = ListerParPunition(ANumeroPunition);
    APlusieurs = executions.size() > 1;
    return executions.size() == 1 ? executions[0] : 0;
}

uint32_t TXiProgrammationPunition_Base::GetNumeroParReportPunition(uint32_t ANumeroReportPunition) {
    TypeProgrammationPunition cle;
    cle.NumeroReportPunition = ANumeroReportPunition;
    return FIndexNumeroReportPunition->ChercherPremier(cle);
}

bool TXiProgrammationPunition_Base::EstReportee(uint32_t ANumero) const {
    const TypeProgrammationPunition* a = Contenu(ANumero);
    return a && a->NumeroReportPunition != 0;
}

int32_t TXiProgrammationPunition_Base::GetPlaceExecution(uint32_t ANumero) const {
    const TypeProgrammationPunition* a = Contenu(ANumero);
    return a ? int32_t(a->PlaceExecution) - 1 : -1;
}

} // namespace vsm
