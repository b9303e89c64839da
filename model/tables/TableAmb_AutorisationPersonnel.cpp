#include "model/tables/TableAmb_AutorisationPersonnel.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiAutorisationPersonnel::ChercherParLibelle(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelle(), &TypeAutorisationPersonnel::Libelle, ALibelle);
}

uint32_t TXiAutorisationPersonnel::GetNumeroParOrigine(TypeOrigineCreationAutorisationPersonnel AOrigine) {
    TypeAutorisationPersonnel cle;
    cle.OrigineCreation = AOrigine;
    return IndexOrigine()->ChercherPremier(cle, 0);
}

TCardinalDynArray TXiAutorisationPersonnel::NumerosParLibelle() { return IndexLibelle()->Numeros(); }

void TXiAutorisationPersonnel::InitialiserRubriqueParDefaut(TypeModeAutorisationPersonnel& AAutorisations,
                                                            TypeModeConnectionPersonnel AMode) {
    TypeRubriqueAutorisation& r = AAutorisations[AMode];
    r.AutAbsence = {};
    r.AutVieEtablissement = {};
    r.AutCompetence = {};
    if (AMode == MCP_Korvane) {
        r.AutAbsence.AutoriserSaisie_Absence = true;
        r.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
    }
    r.AutAbsence.AutoriserSaisie_AncienAppel = true;
    r.AutVieEtablissement.ConsulterActualites = true;
}

void TXiAutorisationPersonnel::InitialiserArticleVide(TypeAutorisationPersonnel& AArticle) {
    TXiAutorisationPersonnel_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCAPe_Utilisateur;
    for (const TypeModeConnectionPersonnel mode : {MCP_Korvane, MCP_Net}) {
        AArticle.Autorisations[mode].SaisieAutorisee = true;
        InitialiserRubriqueParDefaut(AArticle.Autorisations, mode);
    }
}

void TXiAutorisationPersonnel::Vider() {
    TXiAutorisationPersonnel_Base::Vider();
    FNumeroProfilParDefaut = 0;
}

TypeModeIndexation TXiAutorisationPersonnel::DeclIndexOrigine(const TypeAutorisationPersonnel& AArticle) {
    return AArticle.OrigineCreation == OCAPe_Pre_Profil1 ? modeUnique : modeNonIndexe;
}

} // namespace vsm
