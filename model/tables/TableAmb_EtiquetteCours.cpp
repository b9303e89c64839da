#include "model/tables/TableAmb_EtiquetteCours.h"

namespace vsm {

void TXiEtiquetteCours::ProtegerArticle(uint32_t ANumero) {
    if (ExisteArticle(ANumero))
        FProteges.Add(ANumero);
}

bool TXiEtiquetteCours::EstSupprimable(uint32_t ANumero) {
    return !EstProtege(ANumero) && TXiEtiquetteCours_Base::EstSupprimable(ANumero);
}

void TXiEtiquetteCours::InitialiserArticleVide(TypeEtiquetteCours& AArticle) {
    TXiEtiquetteCours_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCEC_Utilisateur;
}

TypeModeIndexation TXiEtiquetteCours::FiltreIndex(const TypeEtiquetteCours& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

uint32_t TXiEtiquetteCours::GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
    TypeEtiquetteCours cle{};
    cle.OrigineCreation = AOrigineCreation;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

uint32_t TXiEtiquetteCours::GetNumeroParOrigine(uint32_t AOrigineCreation) {
    if (!EstOriginePredefinie(AOrigineCreation))
        return 0;
    return GetNumeroStd(TypeOrigineCreationEtiquetteCours(AOrigineCreation));
}

uint32_t TXiEtiquetteCours::GetNumeroParRaison(const QString& ARaison) {
    TypeEtiquetteCours cle{};
    cle.Raison = ARaison;
    return FIndexRaison->ChercherPremier(cle);
}

uint32_t TXiEtiquetteCours::ChercherParRaison(const QString& ARaison, bool AApproche) {
    return AApproche ? ChercherParLibelleTolerant(FIndexRaison, ARaison) : GetNumeroParRaison(ARaison);
}

QString TXiEtiquetteCours::GetLibelleParGenre(uint32_t ANumero, TypeGenreRessource AGenreRessource) const {
    const TypeEtiquetteCours* e = Contenu(ANumero);
    const auto genre = std::size_t(AGenreRessource);
    return e && genre < e->Libelles.size() ? e->Libelles[genre] : QString();
}

QString TXiEtiquetteCours::GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
    return GetRaison(GetNumeroParOrigine(AOrigineCreation));
}

QString TXiEtiquetteCours::GetLibelleStdParGenre(TypeOrigineCreationEtiquetteCours AOrigineCreation,
                                                 TypeGenreRessource AGenreRessource) {
    return GetLibelleParGenre(GetNumeroParOrigine(AOrigineCreation), AGenreRessource);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineDeStatutMotif(TypeStatutMotif AStatut) {
    switch (AStatut) {
    case TypeStatutMotif::Administratif:
        return OCEC_Pre_AbsProfMotifAdmn;
    case TypeStatutMotif::Personnel:
        return OCEC_Pre_AbsProfMotifPerso;
    case TypeStatutMotif::Accompagnateur:
        return OCEC_Pre_AbsProfMotifAcc;
    case TypeStatutMotif::AbsEleve:
        return OCEC_Pre_AbsenceClasse;
    default:
        return OCEC_Pre_ATraiter;
    }
}

} // namespace vsm
