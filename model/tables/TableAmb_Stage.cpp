#include "model/tables/TableAmb_Stage.h"

#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_SessionDeStageHistorique.h"
#include "model/tables/TableAmb_SujetDeStage.h"

#include <vector>

namespace vsm {

QString TXiStage::GetLibelleSujetDeStage(uint32_t ANumero) const {
    const TypeStage* s = Contenu(ANumero);
    return s ? FXiSujetDeStage->GetLibelle(s->NumeroSujetDeStage) : QString();
}

TCardinalDynArray TXiStage::GetNumerosStagesDEleve(uint32_t ANumeroEleve) {
    TypeStage cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleve->ChercherNumeros(cle);
}

TCardinalDynArray TXiStage::GetNumerosStagesDEntreprise(uint32_t ANumeroEntreprise) {
    TypeStage cle;
    cle.NumeroEntreprise = ANumeroEntreprise;
    return FIndexNumeroEntreprise->ChercherNumeros(cle);
}

TCardinalDynArray TXiStage::GetNumerosStagesDOffre(uint32_t ANumeroOffre) {
    TypeStage cle;
    cle.NumeroOffreDeStage = ANumeroOffre;
    return FIndexNumeroOffreDeStage->ChercherNumeros(cle);
}

TCardinalDynArray TXiStage::GetNumerosStagesDeSujet(uint32_t ANumeroSujet) {
    TypeStage cle;
    cle.NumeroSujetDeStage = ANumeroSujet;
    return FIndexNumeroSujetDeStage->ChercherNumeros(cle);
}

TCardinalDynArray TXiStage::GetNumerosStagesDeSessionHistorique(uint32_t ANumeroSessionHistorique) {
    TypeStage cle;
    cle.NumeroSessionStageHistorique = ANumeroSessionHistorique;
    return FIndexNumeroSessionStageHistorique->ChercherNumeros(cle);
}

TCardinalDynArray TXiStage::GetNumerosStagesDeSession(uint32_t ANumeroSession) {
    TypeStage cle;
    cle.NumeroSessionDeStage = ANumeroSession;
    return FIndexNumeroSessionDeStageNumeroEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiStage::GetNumerosStagesDeSessionEtDEleve(uint32_t ANumeroSession, uint32_t ANumeroEleve) {
    TypeStage cle;
    cle.NumeroSessionDeStage = ANumeroSession;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroSessionDeStageNumeroEleve->ChercherNumeros(cle, 2);
}

bool TXiStage::EleveAStageDansSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
    return !GetNumerosStagesDeSessionEtDEleve(ANumeroSession, ANumeroEleve).empty();
}

TCardinalDynArray TXiStage::GetNumerosStagesDeSessionEleveEtEntreprise(uint32_t ANumeroSession,
                                                                       uint32_t ANumeroEleve,
                                                                       uint32_t ANumeroEntreprise) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : GetNumerosStagesDeSessionEtDEleve(ANumeroSession, ANumeroEleve))
        if (Contenu(n)->NumeroEntreprise == ANumeroEntreprise)
            numeros.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(numeros));
}

bool TXiStage::EstStageHistorique(uint32_t ANumero) const {
    const TypeStage* s = Contenu(ANumero);
    return s && s->NumeroSessionStageHistorique != 0 && s->NumeroSessionDeStage == 0;
}

void TXiStage::GetNumerosStagesNonInterrompusDEleve(uint32_t ANumeroEleve, bool AAvecHistoriques,
                                                    TypeEnsembleCardinal& ANumeros) {
    ANumeros.Init();
    for (uint32_t n : GetNumerosStagesDEleve(ANumeroEleve))
        if (Contenu(n)->DateInterruption == 0 && (AAvecHistoriques || !EstStageHistorique(n)))
            ANumeros.Add(n);
}

uint32_t TXiStage::GetNumeroSessionDeStageDeSessionHistorique(uint32_t ANumeroSessionHistorique) const {
    const TypeSessionDeStageHistorique* h = FXiSessionDeStageHistorique->Contenu(ANumeroSessionHistorique);
    if (!h)
        return 0;
    TypeSessionDeStage cle;
    cle.NumeroTypeDeStage = h->NumeroTypeDeStage;
    cle.Libelle = h->Libelle;
    // Equal keys of the session index follow number order.
    return FXiSessionDeStage->IndexNumeroTypeDeStageLibelle()->ChercherPremier(cle);
}

} // namespace vsm
