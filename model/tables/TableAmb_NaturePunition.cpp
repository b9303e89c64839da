#include "model/tables/TableAmb_NaturePunition.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

namespace {

bool EstOriginePredefinie(TypeOrigineCreationNaturePunition AOrigine) {
    return AOrigine >= OCNP_Pre_ExclusionCours && AOrigine <= OCNP_Pre_DevoirsSupp;
}

} // namespace

uint32_t TXiNaturePunition_Base::GetNumeroParLibelle(const QString& ALibelle) {
    TypeNaturePunition cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

uint32_t TXiNaturePunition_Base::GetNumeroParGenreEtLibelle(TypeGenrePunition AGenrePunition, const QString& ALibelle) {
    TypeNaturePunition cle;
    cle.GenrePunition = AGenrePunition;
    cle.Libelle = ALibelle;
    return FIndexGenrePunitionLibelle->ChercherPremier(cle);
}

uint32_t TXiNaturePunition_Base::GetNumeroParOrigineCreation(TypeOrigineCreationNaturePunition AOrigineCreation) {
    TypeNaturePunition cle;
    cle.OrigineCreation = AOrigineCreation;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

void TXiNaturePunition_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeNaturePunition cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiNaturePunition_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeNaturePunition cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

void TXiNaturePunition::InitialiserArticleVide(TypeNaturePunition& AArticle) {
    TXiNaturePunition_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCNP_Utilisateur;
    AArticle.GenrePunition = GP_Autre;
}

TypeModeIndexation TXiNaturePunition::DeclIndexOrigineCreation(const TypeNaturePunition& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

bool TXiNaturePunition::EstModifiable(uint32_t ANumero) {
    const TypeNaturePunition* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCNP_Utilisateur;
}

bool TXiNaturePunition::EstSupprimable(uint32_t ANumero) {
    const TypeNaturePunition* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCNP_Utilisateur;
}

uint32_t TXiNaturePunition::GetNumeroExclusionCours() { return GetNumeroParOrigineCreation(OCNP_Pre_ExclusionCours); }

TypeGenrePunition TXiNaturePunition::GetGenrePunition(uint32_t ANumero) const {
    const TypeNaturePunition* a = Contenu(ANumero);
    return a ? a->GenrePunition : GP_Autre;
}

TypeGenrePunition TXiNaturePunition::LireGenrePunition(uint32_t ANumero) const {
    TypeNaturePunition copie;
    LireArticleSiExiste(ANumero, copie);
    return copie.GenrePunition;
}

bool TXiNaturePunition::EstDeGenre(uint32_t ANumero, TypeGenrePunition AGenrePunition) const {
    const TypeNaturePunition* a = Contenu(ANumero);
    return a && a->GenrePunition == AGenrePunition;
}

void TXiNaturePunition::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeNaturePunition* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

void TXiNaturePunition::GetNumerosTriesParLibelle(TCardinalDynArray& ANumeros) { ANumeros = FIndexLibelle->Numeros(); }

TypeOrigineCreationNaturePunition TXiNaturePunition::OrigineCreationDeLibelle(const QString& ALibelle) {
    // In the order of the origins, from OCNP_Pre_ExclusionCours on.
    static const char16_t* const libelles[] = {
        u"Exclusion de cours",
        u"Retenue",
        u"TIG",
        u"Devoir supplémentaires",
    };
    static_assert(std::size(libelles) == OCNP_Pre_DevoirsSupp);
    for (size_t i = 0; i < std::size(libelles); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(libelles[i])))
            return TypeOrigineCreationNaturePunition(i + 1);
    return OCNP_Utilisateur;
}

} // namespace vsm
