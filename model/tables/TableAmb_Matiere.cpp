#include "model/tables/TableAmb_Matiere.h"

#include "core/containers/TypesUtiles.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"

#include <vector>

namespace vsm {

namespace {

QString EnAscii(const QString& ATexte) { return TEncoding::ASCII()->GetString(TEncoding::ASCII()->GetBytes(ATexte)); }

bool MemeTexteTolerant(const QString& A, const QString& B) {
    return ComparerSansCasseNiAccentsLocale(Trim(A), Trim(B)) == 0;
}

} // namespace

bool TXiMatiere::EstArticleParDefaut(const TypeMatiere& AArticle) {
    return AArticle.Libelle.isEmpty() && AArticle.Code.isEmpty();
}

uint32_t TXiMatiere::GetNumeroParLibelleEtCode(const QString& ALibelle, const QString& ACode) {
    TypeMatiere cle;
    cle.Libelle = ALibelle;
    cle.Code = ACode;
    return FIndexLibelleCode->ChercherPremier(cle);
}

void TXiMatiere::GetNumerosParNumeroDiscipline(uint32_t ANumeroDiscipline, TCardinalDynArray& ANumeros) {
    TypeMatiere cle;
    cle.NumeroDiscipline = ANumeroDiscipline;
    ANumeros = FIndexNumeroDiscipline->ChercherNumeros(cle);
}

void TXiMatiere::GetNumerosParNumeroMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) {
    TypeMatiere cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeros = FIndexNumeroMetaMatiere->ChercherNumeros(cle);
}

uint32_t TXiMatiere::NombreMatieres() const {
    return NombreArticles() - (ExisteArticle(GetNumeroMatiereParDefaut()) ? 1 : 0);
}

// --- Readers

bool TXiMatiere::EstExtraite(uint32_t ANumero) const {
    const TypeMatiere* a = Contenu(ANumero);
    return a && a->EstExtraite;
}

bool TXiMatiere::EstLVE(uint32_t ANumero) const {
    const TypeMatiere* a = Contenu(ANumero);
    return a && a->EstLVE;
}

bool TXiMatiere::EstLV1(uint32_t ANumero) {
    const TypeMatiere* a = Contenu(ANumero);
    return a && a->NumeroMetaMatiere != 0 && FXiMetaMatiere->EstLV1(a->NumeroMetaMatiere);
}

bool TXiMatiere::EstLV2(uint32_t ANumero) {
    const TypeMatiere* a = Contenu(ANumero);
    return a && a->NumeroMetaMatiere != 0 && FXiMetaMatiere->EstLV2(a->NumeroMetaMatiere);
}

void TXiMatiere::GetCode(uint32_t ANumero, QString& ACode) const {
    const TypeMatiere* a = Contenu(ANumero);
    ACode = a ? a->Code : QString();
}

void TXiMatiere::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeMatiere* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

void TXiMatiere::GetCodeEtLibelle(uint32_t ANumero, bool AAvecCode, QString& ALibelle) const {
    const TypeMatiere* a = Contenu(ANumero);
    if (!a)
        ALibelle.clear();
    else if (AAvecCode && !a->Code.isEmpty())
        ALibelle = a->Code + QStringLiteral(" - ") + a->Libelle;
    else
        ALibelle = a->Libelle;
}

void TXiMatiere::GetLibelleLong(uint32_t ANumero, QString& ALibelle) const {
    const TypeMatiere* a = Contenu(ANumero);
    ALibelle = a ? a->LibelleLong : QString();
}

void TXiMatiere::GetLibelleMetaMatiere(uint32_t ANumero, QString& ALibelle) const {
    const TypeMatiere* a = Contenu(ANumero);
    FXiMetaMatiere->GetLibelle(a ? a->NumeroMetaMatiere : 0, ALibelle);
}

TColor TXiMatiere::GetCouleur(uint32_t ANumero) const {
    const TypeMatiere* a = Contenu(ANumero);
    if (!a)
        return CouleurMatiereParDefaut;
    return a->NumeroMetaMatiere != 0 ? FXiMetaMatiere->GetCouleur(a->NumeroMetaMatiere) : a->CouleurMatiere;
}

// --- Lists and searches

void TXiMatiere::GetNumerosTries(bool AExtraitesSeulement, TCardinalDynArray& ANumeros) {
    const uint32_t parDefaut = GetNumeroMatiereParDefaut();
    std::vector<uint32_t> numeros;
    for (uint32_t n : FIndexLibelleCode->Numeros()) {
        if (n == parDefaut)
            continue;
        if (AExtraitesSeulement && !Contenu(n)->EstExtraite)
            continue;
        numeros.push_back(n);
    }
    ANumeros = VersCardinalDynArray(numeros);
}

uint32_t TXiMatiere::NombreMatieresExtraites() {
    TCardinalDynArray numeros;
    GetNumerosTries(true, numeros);
    return uint32_t(numeros.size());
}

void TXiMatiere::GetLibelles(std::span<const uint32_t> ANumeros, uint32_t AMax, const QString& ASeparateur,
                             QString& ALibelles) const {
    ALibelles.clear();
    if (AMax != 0 && ANumeros.size() > AMax) {
        ALibelles = QStringLiteral("...");
        return;
    }
    QString libelle;
    for (uint32_t n : ANumeros) {
        GetLibelle(n, libelle);
        if (!ALibelles.isEmpty())
            ALibelles += ASeparateur;
        ALibelles += libelle;
    }
}

uint32_t TXiMatiere::GetNumeroVieScolaire() {
    const QString cherche = QStringLiteral("vie scolaire");
    TypeMatiere cle;
    cle.Libelle = AnsiLowerCase(QStringLiteral("Vie Scolaire"));
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexLibelleCode, &cle, 1);
    TypeMatiere lu;
    while (curseur.SuivantEtLire(&lu))
        if (AnsiLowerCase(Trim(lu.Libelle)) == cherche)
            return curseur.FNumero;
    return 0;
}

uint32_t TXiMatiere::ChercherParLibelle(const QString& ALibelle, const QString& ACode) {
    const uint32_t numero = GetNumeroParLibelleEtCode(ALibelle, ACode);
    if (numero != 0 || !ACode.isEmpty())
        return numero;
    TypeMatiere cle;
    cle.Libelle = ALibelle;
    const TCardinalDynArray numeros = FIndexLibelleCode->ChercherNumeros(cle, 1);
    return numeros.size() == 1 ? numeros[0] : 0;
}

uint32_t TXiMatiere::ChercherParLibelleEtCode(const QString& ALibelle, const QString& ACode, bool AToleree) {
    if (!AToleree)
        return GetNumeroParLibelleEtCode(ALibelle, ACode);
    TypeMatiere cle;
    cle.Libelle = EnAscii(ALibelle);
    cle.Code = EnAscii(ACode);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexLibelleCode, &cle, 0);
    TypeMatiere lu;
    if (!curseur.SuivantEtLire(&lu))
        return 0;
    return MemeTexteTolerant(lu.Libelle, ALibelle) && MemeTexteTolerant(lu.Code, ACode) ? curseur.FNumero : 0;
}

// --- Extraction

bool TXiMatiere::SetEstExtraite(uint32_t ANumero, bool AValeur) {
    TypeMatiere matiere;
    if (!LireArticleSiExiste(ANumero, matiere) || matiere.EstExtraite == AValeur)
        return false;
    matiere.EstExtraite = AValeur;
    return ModifierArticle(ANumero, &matiere);
}

bool TXiMatiere::SetEstExtraiteToutes(bool AValeur) {
    TypeMatiere cle;
    cle.EstExtraite = !AValeur;
    const TCardinalDynArray numeros = FIndexExtraction->ChercherNumeros(cle, 1);
    const uint32_t parDefaut = GetNumeroMatiereParDefaut();
    bool ecrit = false;
    TypeMatiere matiere;
    for (uint32_t n : numeros) {
        if (n == parDefaut)
            continue;
        LireArticle(n, matiere);
        matiere.EstExtraite = AValeur;
        if (ModifierArticle(n, &matiere))
            ecrit = true;
    }
    return ecrit;
}

bool TXiMatiere::SetEstExtraiteListe(std::span<const uint32_t> ANumeros, bool AValeur) {
    bool ecrit = AValeur && SetEstExtraiteToutes(false);
    for (uint32_t n : ANumeros)
        if (SetEstExtraite(n, AValeur))
            ecrit = true;
    return ecrit;
}

// --- New records

uint32_t TXiMatiere::EffectifParGroupeParDefaut() const {
    return FParametresPrevisionnel ? FParametresPrevisionnel->EffectifParGroupeParDefaut() : 0;
}

void TXiMatiere::InitialiserArticleVide(TypeMatiere& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.CouleurMatiere = CouleurMatiereParDefaut;
    AArticle.NumeroMetaMatiere = 0;
    AArticle.NumeroDiscipline = 0;
    AArticle.EffectifParGroupe = EffectifParGroupeParDefaut();
    AArticle.EstExtraite = false;
}

} // namespace vsm
