#include "model/tables/TableAmb_MotifAbsenceEleve.h"

#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Couleurs.h"

#include <iterator>

namespace vsm {

uint32_t TXiMotifAbsenceEleve_Base::GetNumeroParLibelle(const QString& ALibelle) {
    TypeMotifAbsenceEleve cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

void TXiMotifAbsenceEleve_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeMotifAbsenceEleve cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiMotifAbsenceEleve_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeMotifAbsenceEleve cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

void TXiMotifAbsenceEleve::InitialiserArticleVide(TypeMotifAbsenceEleve& AArticle) {
    TXiMotifAbsenceEleve_Base::InitialiserArticleVide(AArticle);
    AArticle.Couleur = CouleurMotifAbsenceEleveParDefaut;
}

TypeModeIndexation TXiMotifAbsenceEleve::DeclIndexOrigineCreation(const TypeMotifAbsenceEleve& AArticle) {
    return AArticle.OrigineCreation >= OCMAE_Expl_Infirmerie && AArticle.OrigineCreation <= OCMAE_Expl_StageEntreprise
               ? modeUnique
               : modeNonIndexe;
}

TColor TXiMotifAbsenceEleve::GetCouleur(uint32_t ANumero) const {
    const TypeMotifAbsenceEleve* a = Contenu(ANumero);
    return a ? a->Couleur : clWhite;
}

void TXiMotifAbsenceEleve::GetLibelle(uint32_t ANumero, bool AAvecMotifInconnu, QString& ALibelle) const {
    if (const TypeMotifAbsenceEleve* a = Contenu(ANumero))
        ALibelle = a->Libelle;
    else if (AAvecMotifInconnu)
        ALibelle = ChargerChaineRessource(RS_MotifNonEncoreConnu);
    else
        ALibelle.clear();
}

TypeOrigineCreationMotifAbsenceEleve TXiMotifAbsenceEleve::OrigineCreationDeLibelle(const QString& ALibelle) {
    // In the order of the origins, from OCMAE_Expl_Infirmerie on; two labels are
    // cut to the 25 characters the older layout held.
    static const char16_t* const libelles[] = {
        u"INFIRMERIE",
        u"MALADIE AVEC CERTIFICAT",
        u"MALADIE SANS CERTIFICAT",
        u"RDV MEDICAL EXTERIEUR",
        u"VISITE MEDICALE",
        u"CONVOCATION ADMINISTRATIV",
        u"DIVERS",
        u"EXCLUSION TEMPORAIRE",
        u"PROBLEME DE TRANSPORT",
        u"RAISON FAMILIALE",
        u"RDV ASSISTANTE SOCIALE",
        u"RDV COP",
        u"REUNION (AUTRE)",
        u"REUNION DELEGUES",
        u"REUNION FSE",
        u"SANS EXCUSES",
        u"SORTIE SCOLAIRE OU PEDAGO",
        u"STAGE EN ENTREPRISE",
    };
    static_assert(std::size(libelles) == OCMAE_Expl_StageEntreprise);
    for (size_t i = 0; i < std::size(libelles); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(libelles[i])))
            return TypeOrigineCreationMotifAbsenceEleve(i + 1);
    return OCMAE_Utilisateur;
}

} // namespace vsm
