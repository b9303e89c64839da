#include "model/tables/TableAmb_MotifAbsenceRessource.h"

#include <iterator>

namespace vsm {

void TXiMotifAbsenceRessource::SetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero) {
    if (AOrigine != OCMAR_Utilisateur)
        SetNumeroConserve(std::size_t(AOrigine), ANumero);
}

uint32_t TXiMotifAbsenceRessource::ChercherParOrigineCreation(TypeOrigineCreationMotifAbsenceRessource AOrigine) {
    TypeMotifAbsenceRessource cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

uint32_t TXiMotifAbsenceRessource::ChercherParLibelle(const QString& ALibelle) {
    TypeMotifAbsenceRessource cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

uint32_t TXiMotifAbsenceRessource::ChercherParLibelleSansAccents(const QString& ALibelle, bool ASansAccents) {
    if (!ASansAccents)
        return ChercherParLibelle(ALibelle);
    return ChercherParLibelleTolerant(FIndexLibelle, ALibelle);
}

bool TXiMotifAbsenceRessource::EstMotifStandard(uint32_t ANumero) const {
    const TypeMotifAbsenceRessource* a = Contenu(ANumero);
    return a && a->OrigineCreation != OCMAR_Utilisateur;
}

TypeStatutMotif TXiMotifAbsenceRessource::GetStatutMotif(uint32_t ANumero, TypeGenreRessource AGenre) const {
    const TypeMotifAbsenceRessource* a = Contenu(ANumero);
    const auto g = std::size_t(AGenre);
    return a && g < std::size(a->StatutMotif) ? a->StatutMotif[g] : TypeStatutMotif::SMAucun;
}

TColor TXiMotifAbsenceRessource::GetCouleurMotif(uint32_t ANumero) const {
    const TypeMotifAbsenceRessource* a = Contenu(ANumero);
    return a ? a->CouleurMotif : CouleurMotifAbsente;
}

QString TXiMotifAbsenceRessource::GetLibelle(uint32_t ANumero) const {
    const TypeMotifAbsenceRessource* a = Contenu(ANumero);
    return a ? a->Libelle : QString();
}

TypeModeIndexation TXiMotifAbsenceRessource::DeclIndexOrigineCreation(const TypeMotifAbsenceRessource& AArticle) {
    return AArticle.OrigineCreation >= OCMAR_Pre_Maladie && AArticle.OrigineCreation <= OCMAR_Pre_Stage
               ? modeUnique
               : modeNonIndexe;
}

} // namespace vsm
