#include "model/tables/TableAmb_MotifRetard.h"

#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Couleurs.h"

#include <iterator>

namespace vsm {

uint32_t TXiMotifRetard_Base::GetNumeroParLibelle(const QString& ALibelle) {
    TypeMotifRetard cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

void TXiMotifRetard_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeMotifRetard cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiMotifRetard_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeMotifRetard cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

void TXiMotifRetard::InitialiserArticleVide(TypeMotifRetard& AArticle) {
    TXiMotifRetard_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
    AArticle.Couleur = CouleurMotifRetardParDefaut;
}

bool TXiMotifRetard::EstModifiable(uint32_t ANumero) { return Contenu(ANumero) != nullptr; }

bool TXiMotifRetard::EstSupprimable(uint32_t ANumero) { return Contenu(ANumero) != nullptr; }

TypeModeIndexation TXiMotifRetard::DeclIndexOrigineCreation(const TypeMotifRetard&) { return modeNonIndexe; }

TColor TXiMotifRetard::GetCouleur(uint32_t ANumero) const {
    const TypeMotifRetard* a = Contenu(ANumero);
    return a ? a->Couleur : clWhite;
}

void TXiMotifRetard::GetLibelle(uint32_t ANumero, bool AAvecMotifInconnu, QString& ALibelle) const {
    if (const TypeMotifRetard* a = Contenu(ANumero))
        ALibelle = a->Libelle;
    else if (AAvecMotifInconnu)
        ALibelle = ChargerChaineRessource(TableAmb_MotifRetard_RS_MotifNonEncoreConnu);
    else
        ALibelle.clear();
}

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineCreationDeLibelle(const QString& ALibelle) {
    // In the order of the origins, from OCMR_Expl_ConvocationAdministrative on.
    static const char16_t* const libelles[] = {
        u"CONVOCATION ADMINISTRATIVE",
        u"DIVERS",
        u"PROBLEME DE REVEIL",
        u"PROBLEME DE TRANSPORT",
        u"RAISONS FAMILIALES",
        u"RDV ASSISTANTE SOCIALE",
        u"RDV COP",
        u"RDV MEDECIN SCOLAIRE",
        u"RDV MEDICAL EXTERIEUR",
        u"REUNION (AUTRE)",
        u"REUNION DELEGUE",
        u"REUNION FSE",
        u"SANS EXCUSES",
    };
    static_assert(std::size(libelles) == size_t(TypeOrigineCreationMotifRetard::OCMR_Expl_SansExcuses));
    for (size_t i = 0; i < std::size(libelles); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(libelles[i])))
            return TypeOrigineCreationMotifRetard(i + 1);
    return TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
}

} // namespace vsm
