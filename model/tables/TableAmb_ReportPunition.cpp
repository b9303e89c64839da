// The postponements scheduled executions of punishments are moved to.

#include "model/tables/decl/ExecutionsPunitions.h"

namespace vsm {

TCardinalDynArray TXiReportPunition_Base::GetNumerosParLieuDossier(uint32_t ANumeroLieuDossier) {
    TypeReportPunition cle;
    cle.NumeroLieuDossier = ANumeroLieuDossier;
    return FIndexNumeroLieuDossier->ChercherNumeros(cle);
}

TCardinalDynArray TXiReportPunition_Base::GetNumerosParPersonnelSurveillant(uint32_t ANumeroPersonnel) {
    TypeReportPunition cle;
    cle.NumeroPersonnelSurveillant = ANumeroPersonnel;
    return FIndexNumeroPersonnelSurveillant->ChercherNumeros(cle);
}

TCardinalDynArray TXiReportPunition_Base::GetNumerosParProfesseurSurveillant(uint32_t ANumeroProfesseur) {
    TypeReportPunition cle;
    cle.NumeroProfesseurSurveillant = ANumeroProfesseur;
    return FIndexNumeroProfesseurSurveillant->ChercherNumeros(cle);
}

} // namespace vsm
