#include "model/tables/TableAmb_Media.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

namespace {

bool EstOriginePredefinie(TypeOrigineCreationMedia AOrigine) {
    return AOrigine >= OCM_Pre_Telephone && AOrigine <= OCM_Pre_SMS;
}

} // namespace

uint32_t TXiMedia_Base::GetNumeroParLibelle(const QString& ALibelle, bool AEnvoi) {
    TypeMedia cle;
    cle.Libelle = ALibelle;
    cle.Envoi = AEnvoi;
    return FIndexLibelleEnvoi->ChercherPremier(cle);
}

void TXiMedia::InitialiserArticleVide(TypeMedia& AArticle) {
    TXiMedia_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCM_Utilisateur;
}

bool TXiMedia::EstModifiable(uint32_t ANumero) {
    const TypeMedia* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCM_Utilisateur;
}

bool TXiMedia::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiMedia::DeclIndexOrigineCreationEnvoi(const TypeMedia& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

uint32_t TXiMedia::GetNumeroPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
    if (!EstOriginePredefinie(AOrigine))
        return 0;
    TypeMedia cle;
    cle.OrigineCreation = AOrigine;
    cle.Envoi = AEnvoi;
    return FIndexOrigineCreationEnvoi->ChercherPremier(cle);
}

uint32_t TXiMedia::GetNumeroLettreEnvoyee() { return GetNumeroPredefini(OCM_Pre_Lettre, true); }

uint32_t TXiMedia::GetNumeroSMSEnvoye() { return GetNumeroPredefini(OCM_Pre_SMS, true); }

QString TXiMedia::GetNomImage(uint32_t ANumero) const {
    // By built-in kind, from OCM_Pre_Telephone on.
    static const char16_t* const noms[] = {
        u"NatureTelephone", u"NatureCourrier", u"NatureFax", u"NatureEmail", u"NatureRDV", u"NatureSMS",
    };
    static_assert(std::size(noms) == OCM_Pre_SMS);
    const TypeMedia* a = Contenu(ANumero);
    if (!a || !EstOriginePredefinie(a->OrigineCreation))
        return QString();
    QString nom = QString::fromUtf16(noms[a->OrigineCreation - OCM_Pre_Telephone]);
    if (!a->Envoi)
        nom += QStringLiteral("Reception");
    return nom;
}

TypeOrigineCreationMedia TXiMedia::OrigineDeLibelle(const QString& ALibelle) {
    // By built-in kind, from OCM_Pre_Telephone on.
    static const char16_t* const libelles[] = {
        u"Téléphone", u"Courrier", u"Fax", u"E-Mail", u"Entretien", u"SMS",
    };
    static_assert(std::size(libelles) == OCM_Pre_SMS);
    for (size_t i = 0; i < std::size(libelles); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(libelles[i])))
            return TypeOrigineCreationMedia(OCM_Pre_Telephone + i);
    return OCM_Utilisateur;
}

bool TXiMedia::ChangerOrdre(uint32_t ANumero, uint32_t AOrdre) {
    const TypeMedia* a = Contenu(ANumero);
    if (!a)
        return false;
    TypeMedia media = *a;
    media.Ordre = AOrdre;
    return ModifierArticle(ANumero, &media);
}

} // namespace vsm
