#include "model/tables/TableAmb_PoleDisciplinaire.h"

namespace vsm {

void TXiPoleDisciplinaire_Base::GetNumerosParNumeroCoordinateur(uint32_t ANumeroProfesseur,
                                                                TCardinalDynArray& ANumeros) {
    TypePoleDisciplinaire cle;
    cle.NumeroCoordinateur = ANumeroProfesseur;
    ANumeros = FIndexNumeroCoordinateur->ChercherNumeros(cle);
}

uint32_t TXiPoleDisciplinaire_Base::GetNumeroParLibelle(const QString& ALibelle) {
    TypePoleDisciplinaire cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

uint32_t TXiPoleDisciplinaire_Base::GetNumeroParOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) {
    TypePoleDisciplinaire cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

void TXiPoleDisciplinaire::InitialiserArticleVide(TypePoleDisciplinaire& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCPD_Utilisateur;
}

TypeModeIndexation TXiPoleDisciplinaire::DeclIndexOrigineCreation(const TypePoleDisciplinaire& AArticle) {
    return AArticle.OrigineCreation >= OCPD_Vide && AArticle.OrigineCreation <= OCPD_Expl_Scientifique ? modeUnique
                                                                                                       : modeNonIndexe;
}

bool TXiPoleDisciplinaire::EstPoleVide(uint32_t ANumero) const {
    if (ANumero == 0)
        return false;
    if (ANumero == NumeroPoleVide())
        return true;
    const TypePoleDisciplinaire* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCPD_Vide;
}

bool TXiPoleDisciplinaire::EstModifiable(uint32_t ANumero) { return !EstPoleVide(ANumero); }

bool TXiPoleDisciplinaire::EstSupprimable(uint32_t ANumero) { return !EstPoleVide(ANumero); }

} // namespace vsm
