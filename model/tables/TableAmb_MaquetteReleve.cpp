#include "model/tables/TableAmb_MaquetteReleve.h"

#include "model/tables/TableCP_Entete.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Couleurs.h"

namespace vsm {

uint32_t TXiMaquetteReleve::GetNumeroMaquetteStandardDOrigine() {
    TypeMaquetteReleve cle;
    cle.OrigineCreation = OCMR_Pre_Standard;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

void TXiMaquetteReleve::GetNumerosParNumeroEntete(uint32_t ANumeroEntete, TCardinalDynArray& ANumeros) const {
    TypeMaquetteReleve cle;
    cle.NumeroEntete = ANumeroEntete;
    ANumeros = FIndexNumeroEntete->ChercherNumeros(cle, 1);
}

uint32_t TXiMaquetteReleve::GetNumeroParLibelle(const QString& ALibelle) const {
    TypeMaquetteReleve cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

QString TXiMaquetteReleve::LibelleMaquetteStandard() { return QStringLiteral("Standard"); }

bool TXiMaquetteReleve::EstLibelleStandard(const QString& ALibelle) {
    return AnsiSameText(Trim(ALibelle), LibelleMaquetteStandard());
}

bool TXiMaquetteReleve::EstMaquetteUtilisateur(uint32_t ANumero) const {
    const TypeMaquetteReleve* m = Contenu(ANumero);
    return m && m->OrigineCreation == OCMR_Utilisateur;
}

bool TXiMaquetteReleve::EstModifiable(uint32_t ANumero) {
    return EstMaquetteUtilisateur(ANumero) && TXiAvecNumerosConserves::EstModifiable(ANumero);
}

bool TXiMaquetteReleve::EstSupprimable(uint32_t ANumero) {
    return EstMaquetteUtilisateur(ANumero) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

TypeModeIndexation TXiMaquetteReleve::DeclIndexOrigineCreation(const TypeMaquetteReleve& AArticle) {
    return AArticle.OrigineCreation == OCMR_Pre_Standard ? modeUnique : modeNonIndexe;
}

void TXiMaquetteReleve::InitialiserArticleVide(TypeMaquetteReleve& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCMR_Utilisateur;
    AArticle.TitreReleve = QStringLiteral("Relevé du <<Période>>");
    AArticle.TitreDevoirBareme = QStringLiteral("/<<Barème>>");
    AArticle.AfficherEnteteEtablissement = true;
    AArticle.NomEntete = QStringLiteral("ORVANDEL");
    AArticle.AfficherNaissance = true;
    AArticle.AfficherEffectif = true;
    AArticle.AfficherDestinataire = AD_AfficherAdresse;
    AArticle.AfficherCommentaire = true;
    AArticle.AfficherCoefficients = true;
    AArticle.AfficherAbsence = true;
    AArticle.AfficherRetard = true;
    AArticle.AfficherSignature = false;
    AArticle.AfficherNomCoSignataire = false;
    AArticle.NomCoSignataire = QStringLiteral("Le chef d'établissement-adjoint");
    AArticle.AfficherCoSignature = false;
    AArticle.OrientationPortrait = true;
    AArticle.NomSignataire = QStringLiteral("Le chef d'établissement");
    for (TypeEsthetiqueReleve& bloc : AArticle.EsthetiqueReleve) {
        bloc.AvecCadre = false;
        bloc.CouleurFond = clWhite;
    }
    AArticle.NumeroEntete = FXiEnteteCP ? FXiEnteteCP->NumeroEntetePrincipal() : 0;
}

} // namespace vsm
