#include "model/tables/TableAmb_Niveau.h"

#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

constexpr uint8_t ToutesOptionsDemandeFamille = (1u << (ODF_AvecCommentaireCE + 1)) - 1;
constexpr uint8_t OptionsDecisionOrientationParDefaut = (1u << ODO_AvecSpecialite) | (1u << ODO_AvecOptions) |
                                                        (1u << ODO_AvecEtablissementDAcceuil) |
                                                        (1u << ODO_AvecCommentaireConseil);
constexpr int32_t NombreMaxDemandeFamilleParDefaut = 4;

bool EstOrigineStandard(uint32_t AOrigine) { return AOrigine >= OCN_Pre_6EME && AOrigine <= OCN_Pre_TERMINALE; }

} // namespace

uint32_t TXiNiveau::GetNumeroParLibelle(const QString& ALibelle) {
    TypeNiveau cle;
    cle.Libelle = ALibelle;
    return IndexLibelle()->ChercherPremier(cle);
}

uint32_t TXiNiveau::GetNumeroParLibelleNonVide(const QString& ALibelle) {
    return ALibelle.isEmpty() ? 0 : GetNumeroParLibelle(ALibelle);
}

uint32_t TXiNiveau::GetNumeroParOrigine(uint32_t AOrigine) {
    if (!EstOrigineStandard(AOrigine))
        return 0;
    TypeNiveau cle;
    cle.OrigineCreation = TypeOrigineCreationNiveau(AOrigine);
    return IndexOrigineCreation()->ChercherPremier(cle);
}

bool TXiNiveau::OrigineDans(uint32_t ANumero, TypeOrigineCreationNiveau AMin, TypeOrigineCreationNiveau AMax) const {
    const TypeNiveau* a = Contenu(ANumero);
    return a && a->OrigineCreation >= AMin && a->OrigineCreation <= AMax;
}

bool TXiNiveau::EstNiveauCollege(uint32_t ANumero) const { return OrigineDans(ANumero, OCN_Pre_6EME, OCN_Pre_3EME); }

bool TXiNiveau::EstNiveauLycee(uint32_t ANumero) const { return OrigineDans(ANumero, OCN_Pre_2ND, OCN_Pre_TERMINALE); }

bool TXiNiveau::EstPremiere(uint32_t ANumero) const { return OrigineDans(ANumero, OCN_Pre_1ERE, OCN_Pre_1ERE); }

bool TXiNiveau::EstTerminale(uint32_t ANumero) const {
    return OrigineDans(ANumero, OCN_Pre_TERMINALE, OCN_Pre_TERMINALE);
}

bool TXiNiveau::EstNiveauUtilisateur(uint32_t ANumero) const {
    return OrigineDans(ANumero, OCN_Utilisateur, OCN_Utilisateur);
}

uint32_t TXiNiveau::GetNiveauDeAnneeBrevet(TypeAnneeBrevet AAnnee) {
    return AAnnee == Quatrieme ? GetNumeroQuatrieme() : GetNumeroTroisieme();
}

uint32_t TXiNiveau::GetRangNiveauStandard(uint32_t ANumero) const {
    for (uint32_t rang = 1; rang <= NombreNiveauxStandards; ++rang)
        if (NumeroConserve(rang - 1) == ANumero)
            return rang;
    return 0;
}

void TXiNiveau::SetNiveauStandard(uint32_t ARang, uint32_t ANumero) {
    if (ARang >= 1 && ARang <= NombreNiveauxStandards)
        SetNumeroConserve(ARang - 1, ANumero);
}

uint32_t TXiNiveau::GetNiveauStandardDeLibelle(const QString& ALibelle) const {
    if (ALibelle.isEmpty())
        return 0;
    uint32_t rang = 0;
    switch (ALibelle.at(0).unicode()) {
    case u'6':
        rang = 1;
        break;
    case u'5':
        rang = 2;
        break;
    case u'4':
        rang = 3;
        break;
    case u'3':
        rang = 4;
        break;
    case u'2':
        rang = 5;
        break;
    case u'1':
        rang = 6;
        break;
    case u'T':
    case u't':
        rang = 7;
        break;
    default:
        if (ALibelle.left(3).toUpper() == QLatin1String("SEC"))
            rang = 5;
        break;
    }
    return rang == 0 ? 0 : NumeroConserve(rang - 1);
}

TCardinalDynArray TXiNiveau::GetNumerosParLibelle() { return IndexLibelle()->Numeros(); }

QString TXiNiveau::GetLibelle(uint32_t ANumero, bool AAvecRang) const {
    const TypeNiveau* a = Contenu(ANumero);
    if (!a)
        return QString();
    QString libelle = a->Libelle;
    if (AAvecRang) {
        const uint32_t rang = GetRangNiveauStandard(ANumero);
        if (rang > 0)
            libelle += QStringLiteral(" (") + QString::number(rang) + QLatin1Char(')');
    }
    return libelle;
}

int32_t TXiNiveau::GetNombreMaxDemandeFamille(uint32_t ANumero, TypeEtape AEtape) const {
    const TypeNiveau* a = Contenu(ANumero);
    return a && AEtape <= Etape2 ? a->NombreMaxDemandeFamille[AEtape] : 0;
}

void TXiNiveau::InitialiserArticleVide(TypeNiveau& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCN_Utilisateur;
    for (int etape = Etape1; etape <= Etape2; ++etape) {
        AArticle.OptionsDemandeFamille[etape] = ToutesOptionsDemandeFamille;
        AArticle.OptionsDecisionOrientation[etape] = OptionsDecisionOrientationParDefaut;
        AArticle.NombreMaxDemandeFamille[etape] = NombreMaxDemandeFamilleParDefaut;
    }
}

TypeModeIndexation TXiNiveau::DeclarationIndexOrigineCreation(const TypeNiveau& AArticle) {
    return EstOrigineStandard(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

int32_t TXiNiveau::ComparerOrdreAffichage(const TypeNiveau& A, const TypeNiveau& B, int32_t) {
    const bool standardA = A.OrigineCreation != OCN_Utilisateur;
    const bool standardB = B.OrigineCreation != OCN_Utilisateur;
    if (standardA != standardB)
        return standardA ? -1 : 1;
    if (A.OrigineCreation != B.OrigineCreation)
        return A.OrigineCreation < B.OrigineCreation ? -1 : 1;
    return ComparerTexteLocale(A.Libelle, B.Libelle, CL_IgnorerCasse | CL_TriChaine);
}

} // namespace vsm
