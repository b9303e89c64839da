#include "model/tables/TableAmb_NatureSanction.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <vector>

namespace vsm {

bool EstGenreExclusion(TypeGenreSanction AGenre, bool AAvecExclusionDefinitive) {
    switch (AGenre) {
    case GS_ExclusionTemporaireEtablissement:
    case GS_ExclusionTemporaireClasse:
    case GS_Autre_Exclusion:
    case GS_ExclusionInternat:
    case GS_ExclusionDP:
        return true;
    case GS_ExclusionDefinitive:
        return AAvecExclusionDefinitive;
    default:
        return false;
    }
}

// --- Lookups declared with the generated class

uint32_t TXiNatureSanction_Base::GetNumeroParGenreEtLibelle(TypeGenreSanction AGenreSanction, const QString& ALibelle) {
    TypeNatureSanction cle;
    cle.GenreSanction = AGenreSanction;
    cle.Libelle = ALibelle;
    return FIndexGenreSanctionLibelle->ChercherPremier(cle);
}

void TXiNatureSanction_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeNatureSanction cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiNatureSanction_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeNatureSanction cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

// --- Locks and defaults

bool TXiNatureSanction::EstDeLUtilisateur(uint32_t ANumero) const {
    const TypeNatureSanction* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCNS_UtilisateurSanction;
}

bool TXiNatureSanction::EstModifiable(uint32_t ANumero) { return EstDeLUtilisateur(ANumero); }

bool TXiNatureSanction::EstSupprimable(uint32_t ANumero) { return EstDeLUtilisateur(ANumero); }

TypeModeIndexation TXiNatureSanction::DeclIndexOrigineCreation(const TypeNatureSanction& AArticle) {
    return AArticle.OrigineCreation >= OCNS_Pre_Avertissement && AArticle.OrigineCreation <= OCNS_Pre_Responsabilisation
               ? modeUnique
               : modeNonIndexe;
}

void TXiNatureSanction::InitialiserArticleVide(TypeNatureSanction& AArticle) {
    TXiNatureSanction_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCNS_UtilisateurSanction;
    AArticle.NumeroLettreType = 0;
    AArticle.NumeroSMSType = 0;
}

// --- Single values

TypeGenreSanction TXiNatureSanction::GetGenreSanction(uint32_t ANumero) const {
    const TypeNatureSanction* a = Contenu(ANumero);
    return a ? a->GenreSanction : GS_Autre_Sanction;
}

bool TXiNatureSanction::EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenreSanction) const {
    const TypeNatureSanction* a = Contenu(ANumero);
    return a && a->GenreSanction == AGenreSanction;
}

bool TXiNatureSanction::EstExclusion(uint32_t ANumero) const {
    return EstGenreExclusion(GetGenreSanction(ANumero), true);
}

void TXiNatureSanction::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeNatureSanction* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

void TXiNatureSanction::GetNumerosTriesParLibelle(TCardinalDynArray& ANumeros) { ANumeros = FIndexLibelle->Numeros(); }

void TXiNatureSanction::GetNumerosNaturesExclusion(bool AAvecExclusionDefinitive, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    for (uint32_t n : EnumererNumeros())
        if (EstGenreExclusion(Contenu(n)->GenreSanction, AAvecExclusionDefinitive))
            trouves.push_back(n);
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(trouves));
}

TypeOrigineCreationNatureSanction TXiNatureSanction::OrigineCreationDeLibelle(const QString& ALibelle) {
    struct Correspondance {
        const TChaineRessource& Chaine;
        TypeOrigineCreationNatureSanction Origine;
    };
    static const Correspondance correspondances[] = {
        {TableAmb_NatureSanction_RS_Avertissement, OCNS_Pre_Avertissement},
        {TableAmb_NatureSanction_RS_Blame, OCNS_Pre_Blame},
        {TableAmb_NatureSanction_RS_ExclusionTemporaire, OCNS_Pre_ExclusionTemporaireEtablissement},
        {TableAmb_NatureSanction_RS_ExclusionDefinitive, OCNS_Pre_ExclusionDefinitive},
        {TableAmb_NatureSanction_RS_ExclusionInternat, OCNS_Pre_ExclusionInternat},
        {TableAmb_NatureSanction_RS_ExclusionDemiPension, OCNS_Pre_ExclusionDP},
    };
    for (const Correspondance& c : correspondances)
        if (AnsiSameText(ALibelle, ChargerChaineRessource(c.Chaine)))
            return c.Origine;
    return OCNS_UtilisateurSanction;
}

} // namespace vsm
