#include "model/tables/TableAmb_Bulletin.h"

#include "model/tables/TableCP_Entete.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Couleurs.h"

namespace vsm {

// --- The built-in template

uint32_t TXiBulletin::ChercherArticleInitial(TypeOrigineCreationBulletin AOrigine) const {
    if (AOrigine != OCB_Pre_Standard)
        return 0;
    TypeBulletin cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

bool TXiBulletin::EstNomStandard(const QString& ANom) { return AnsiSameText(ANom, NomStandard()); }

bool TXiBulletin::EstModifiable(uint32_t ANumero) {
    return !EstArticleInitial(ANumero) && TXiAvecNumerosConserves::EstModifiable(ANumero);
}

bool TXiBulletin::EstSupprimable(uint32_t ANumero) {
    return !EstArticleInitial(ANumero) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

TypeModeIndexation TXiBulletin::FiltreIndex(const TypeBulletin& AArticle) {
    return AArticle.OrigineCreation == OCB_Pre_Standard ? modeUnique : modeNonIndexe;
}

// --- Transactions

TXi_* TXiBulletin::DebuterTransaction() {
    FSauvegardesInitiaux.push_back(FArticlesInitiaux);
    return TXiAvecNumerosConserves::DebuterTransaction();
}

void TXiBulletin::Valider() {
    TXiAvecNumerosConserves::Valider();
    if (!FSauvegardesInitiaux.empty())
        FSauvegardesInitiaux.pop_back();
}

void TXiBulletin::Annuler() {
    TXiAvecNumerosConserves::Annuler();
    if (!FSauvegardesInitiaux.empty()) {
        FArticlesInitiaux = FSauvegardesInitiaux.back();
        FSauvegardesInitiaux.pop_back();
    }
}

void TXiBulletin::Vider() {
    TXiAvecNumerosConserves::Vider();
    FArticlesInitiaux.Clear();
}

// --- Lookups

void TXiBulletin::ListerParEntete(uint32_t ANumeroEntete, TCardinalDynArray& ANumeros) const {
    TypeBulletin cle;
    cle.NumeroEntete = ANumeroEntete;
    ANumeros = FIndexNumeroEntete->ChercherNumeros(cle, 1);
}

void TXiBulletin::GetNom(uint32_t ANumero, QString& ANom) const {
    const TypeBulletin* b = Contenu(ANumero);
    ANom = b ? b->Nom : QString();
}

uint32_t TXiBulletin::GetToleranceEvolution(uint32_t ANumero) const {
    const TypeBulletin* b = Contenu(ANumero);
    return b ? b->EvolutionEleve.Tolerance : 0;
}

const TypeIntituleBulletin* TXiBulletin::Appreciation(uint32_t ANumero, TypeIndiceAppreciation AIndice) const {
    const TypeBulletin* b = Contenu(ANumero);
    if (!b || AIndice < 1 || AIndice > cNbAppreciationsProfesseurs)
        return nullptr;
    return &b->Appreciations[AIndice - 1];
}

void TXiBulletin::GetIntituleAppreciation(uint32_t ANumero, TypeIndiceAppreciation AIndice,
                                          QString& AIntitule) const {
    const TypeIntituleBulletin* a = Appreciation(ANumero, AIndice);
    AIntitule = a ? a->IntituleBulletin : QString();
}

bool TXiBulletin::EstAppreciationAffichee(uint32_t ANumero, TypeIndiceAppreciation AIndice) const {
    const TypeIntituleBulletin* a = Appreciation(ANumero, AIndice);
    return a && a->Affiche;
}

int32_t TXiBulletin::NombreAppreciationsAffichees(uint32_t ANumero) const {
    int32_t n = 0;
    for (TypeIndiceAppreciation i = 1; i <= cNbAppreciationsProfesseurs; ++i)
        n += EstAppreciationAffichee(ANumero, i) ? 1 : 0;
    return n;
}

int32_t TXiBulletin::NombreAppreciationsGeneralesAffichees(uint32_t ANumero) const {
    const TypeBulletin* b = Contenu(ANumero);
    if (!b)
        return 0;
    int32_t n = 0;
    for (TypeAppreciationGenerale g : {AG_Assiduite, AG_Autonomie, AG_Globale})
        n += b->AppreciationsGenerales[g].Affiche ? 1 : 0;
    return n;
}

bool TXiBulletin::EstOrientationVisible(uint32_t ANumero, TypeGenreOrientation AGenre) const {
    const TypeBulletin* b = Contenu(ANumero);
    return b && AGenre >= CO_Aucune && AGenre <= CO_OrientationEffective && b->OrientationVisible[AGenre];
}

bool TXiBulletin::AfficheStages(uint32_t ANumero) const {
    const TypeBulletin* b = Contenu(ANumero);
    return b && (b->AfficherInfosGeneralesStages || b->AfficherEntrepriseStage ||
                 b->AfficherAppreciationsProfReferents || b->AfficherAppreciationsMDS);
}

bool TXiBulletin::AucunBulletinAvecECTS() const {
    for (uint32_t n : Numeros())
        if (Contenu(n)->AfficherECTS)
            return false;
    return true;
}

// --- Defaults

void TXiBulletin::InitialiserArticleVide(TypeBulletin& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCB_Utilisateur;
    AArticle.Titre = QStringLiteral("Bulletin du <<Période>>");
    AArticle.AfficherEnTete = true;
    AArticle.NomEntete = QStringLiteral("ORVANDEL");
    AArticle.AfficherNaissance = true;
    AArticle.AfficherEffectif = true;
    AArticle.AfficherProfPrincipal = true;
    AArticle.AfficherDestinataire = AD_AfficherAdresse;
    AArticle.DestinataireFormatEnveloppe = true;
    AArticle.AfficherMoyenneEleve = true;
    AArticle.AfficherMoyenneEleveEnGras = true;
    AArticle.AfficherMoyenneClasse = true;
    AArticle.EvolutionEleve.Affiche = false;
    AArticle.EvolutionEleve.GenreEvolution = TypeModeCalculEvolution::ASaisir;
    AArticle.EvolutionEleve.Tolerance = 0;
    AArticle.AfficherMoyenneGenerale = true;
    AArticle.Appreciations[0] = {QStringLiteral("Appréciations"), true};
    AArticle.Appreciations[1] = {QStringLiteral("Progression"), false};
    AArticle.Appreciations[2] = {QStringLiteral("Conseil"), false};
    AArticle.NombreAppreciations = 3;
    AArticle.AfficherAbsences_Pied = true;
    AArticle.AfficherRetards_Pied = true;
    AArticle.ParamAffPunitions = {false, false};
    AArticle.ParamAffSanctions = {false, false};
    for (TypeGenreOrientation g : {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
        AArticle.OrientationVisible[g] = true;
    AArticle.AppreciationsGenerales[AG_Assiduite] = {QStringLiteral("Assiduité"), false};
    AArticle.AppreciationsGenerales[AG_Autonomie] = {QStringLiteral("Autonomie"), false};
    AArticle.AppreciationsGenerales[AG_Globale] = {QStringLiteral("Appréciation globale"), true};
    AArticle.AppreciationsGenerales[AG_Commentaire1] = {QStringLiteral("Compliments - Encouragements - Félicitations"),
                                                        false};
    AArticle.AppreciationsGenerales[AG_Commentaire2] = {QStringLiteral("Avertissement - Blâme"), false};
    AArticle.AppreciationsGenerales[AG_Commentaire3] = {QStringLiteral("Commentaire"), false};
    AArticle.AppreciationsGenerales[AG_CPE] = {QStringLiteral("Appréciation CPE"), true};
    AArticle.AppreciationsGenerales[AG_Mention] = {QStringLiteral("Mentions"), false};
    AArticle.NombreAppreciationsGenerales = 3;
    AArticle.ASSR = {QStringLiteral("Attestation Scolaire de Sécurité Routière "), false};
    AArticle.B2I = {QStringLiteral("Brevet Informatique et Internet"), false};
    AArticle.AFPS = {QStringLiteral("Unité d'enseignement \"Prévention et secours civiques de niveau 1\""), false};
    AArticle.NomSignataire = QStringLiteral("Le chef d'établissement");
    AArticle.AfficherNomCoSignataire = false;
    AArticle.NomCoSignataire = QStringLiteral("Le chef d'établissement-adjoint");
    AArticle.AfficherCoSignature = false;
    AArticle.OrientationPortrait = true;
    for (TypeEsthetiqueBulletin& bloc : AArticle.EsthetiqueBulletin) {
        bloc.AvecCadre = false;
        bloc.CouleurFond = clWhite;
    }
    AArticle.NumeroEntete = FXiEnteteCP ? FXiEnteteCP->NumeroEntetePrincipal() : 0;
}

} // namespace vsm
