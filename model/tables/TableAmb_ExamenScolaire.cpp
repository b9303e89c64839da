#include "model/tables/TableAmb_ExamenScolaire.h"

#include <vector>

namespace vsm {

namespace {

bool EstOriginePredefinie(uint32_t AOrigine) {
    return AOrigine >= OCES_Pre_BrevetSCLV2_LATIN && AOrigine <= OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS;
}

} // namespace

int32_t TXiExamenScolaire::Origine(uint32_t ANumero) const {
    const TypeExamenScolaire* a = Contenu(ANumero);
    return a ? int32_t(a->OrigineCreation) : -1;
}

uint32_t TXiExamenScolaire::GetNumeroParOrigine(uint32_t AOrigine) {
    if (!EstOriginePredefinie(AOrigine))
        return 0;
    TypeExamenScolaire cle;
    cle.OrigineCreation = TypeOrigineCreationExamenScolaire(AOrigine);
    return IndexOrigineCreation()->ChercherPremier(cle);
}

bool TXiExamenScolaire::EstSerieBrevet2013(uint32_t ANumero) const {
    switch (Origine(ANumero)) {
    case OCES_Pre_BrevetSCLV2_LATIN:
    case OCES_Pre_BrevetSP_LV1:
    case OCES_Pre_BrevetSPA:
    case OCES_Pre_BrevetSCLV2_SANSOPTION:
        return true;
    default:
        return false;
    }
}

bool TXiExamenScolaire::EstSerieProfessionnelle(uint32_t ANumero) const {
    const int32_t o = Origine(ANumero);
    return o == OCES_Pre_BrevetSP_LV1 || o == OCES_Pre_BrevetSPA;
}

bool TXiExamenScolaire::EstSerieProfessionnelleOptionAgricole(uint32_t ANumero) const {
    return Origine(ANumero) == OCES_Pre_BrevetSPA;
}

bool TXiExamenScolaire::EstSerieAvecOptionAvant2013(uint32_t ANumero) const {
    const int32_t o = Origine(ANumero);
    return (o >= OCES_Pre_BrevetSCLV2_LATIN && o <= OCES_Pre_BrevetSCDPRO_LANGUE) ||
           (o >= OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE && o <= OCES_Pre_BrevetSPDPRO_SCP) ||
           o == OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS || o == OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS;
}

TCardinalDynArray TXiExamenScolaire::GetNumerosSeriesBrevet2013(bool AAvecOptionAgricole) const {
    std::vector<uint32_t> r;
    for (uint32_t n : Numeros())
        if (EstSerieBrevet2013(n) && (AAvecOptionAgricole || !EstSerieProfessionnelleOptionAgricole(n)))
            r.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

QString TXiExamenScolaire::GetAbreviation(uint32_t ANumero) const {
    const TypeExamenScolaire* a = Contenu(ANumero);
    if (!a)
        return QString();
    switch (a->OrigineCreation) {
    case OCES_Pre_BrevetSCLV2_LATIN:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_AbSerieGeneraleOption);
    case OCES_Pre_BrevetSP_LV1:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_AbSerieProfessionnelle);
    case OCES_Pre_BrevetSPA:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_AbSerieProfessionnelleOptionAgricole);
    case OCES_Pre_BrevetSCLV2_SANSOPTION:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_AbSerieGenerale);
    default:
        return a->Abreviation;
    }
}

QString TXiExamenScolaire::GetLibelle(uint32_t ANumero) const {
    const TypeExamenScolaire* a = Contenu(ANumero);
    if (!a)
        return QString();
    switch (a->OrigineCreation) {
    case OCES_Pre_BrevetSCLV2_LATIN:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_LibelleSerieGeneraleAvecOptionFacultative);
    case OCES_Pre_BrevetSCLV2_SANSOPTION:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_LibelleSerieGeneraleSansOptionFacultative);
    default:
        return ChargerChaineRessource(TableAmb_ExamenScolaire_RS_Serie) + QLatin1Char(' ') + a->LibelleCourt;
    }
}

void TXiExamenScolaire::InitialiserArticleVide(TypeExamenScolaire& AArticle) {
    TXiExamenScolaire_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCES_Utilisateur;
}

TypeModeIndexation TXiExamenScolaire::DeclarationIndexOrigineCreation(const TypeExamenScolaire& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

} // namespace vsm
