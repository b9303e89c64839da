#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"

#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_Service.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

void Ajouter(std::vector<uint32_t>& AListe, const TCardinalDynArray& ANumeros) {
    AListe.insert(AListe.end(), ANumeros.begin(), ANumeros.end());
}

} // namespace

uint32_t TXiRelationElevePilierDeCompetence::ChercherParElevePilierPalierService(uint32_t AEleve, uint32_t APilier,
                                                                                 uint32_t APalier,
                                                                                 uint32_t AService) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    cle.NumeroService = AService;
    return FIndexCle->ChercherPremier(cle, 4);
}

bool TXiRelationElevePilierDeCompetence::EstRenseigne(uint32_t ARecord) const {
    const TypeRelationElevePilierDeCompetence* a = Contenu(ARecord);
    return a && (a->NumeroNiveauDAcquisition != 0 || !a->Observation.isEmpty());
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParEleve(uint32_t AEleve) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroEleve = AEleve;
    return FIndexCle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParPilier(uint32_t APilier) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    return FIndexPilierPalierEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParPilierEtPalier(uint32_t APilier,
                                                                              uint32_t APalier) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    return FIndexPilierPalierEleve->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParEleveEtPilier(uint32_t AEleve, uint32_t APilier) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPilierDeCompetence = APilier;
    return FIndexCle->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParElevePilierPalier(uint32_t AEleve, uint32_t APilier,
                                                                                 uint32_t APalier) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    return FIndexCle->ChercherNumeros(cle, 3);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParElevesPilierPalier(std::span<const uint32_t> AEleves,
                                                                                  uint32_t APilier,
                                                                                  uint32_t APalier) const {
    std::vector<uint32_t> r;
    for (uint32_t e : AEleves)
        Ajouter(r, ListerParElevePilierPalier(e, APilier, APalier));
    return EnTableau(r);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParService(uint32_t AService) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroService = AService;
    return FIndexService->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParNiveauDAcquisition(uint32_t ANiveau) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroNiveauDAcquisition = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParPalier(uint32_t APalier) const {
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    return FIndexPalier->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerPiliersDEleve(uint32_t AEleve) const {
    std::vector<uint32_t> r;
    for (uint32_t n : ListerParEleve(AEleve)) {
        const uint32_t pilier = Contenu(n)->NumeroPilierDeCompetence;
        if (std::find(r.begin(), r.end(), pilier) == r.end())
            r.push_back(pilier);
    }
    return EnTableau(r);
}

TypeEnsembleCardinal TXiRelationElevePilierDeCompetence::EnsembleElevesDePilier(uint32_t APilier) const {
    TypeEnsembleCardinal r;
    for (uint32_t n : ListerParPilier(APilier))
        r.Add(Contenu(n)->NumeroEleve);
    return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParEleveEtPalier(uint32_t AEleve, uint32_t APalier) const {
    std::vector<uint32_t> r;
    if (AEleve == 0 || APalier == 0)
        return EnTableau(r);
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPalier = APalier;
    for (uint32_t pilier : ListerPiliersDEleve(AEleve)) {
        cle.NumeroPilierDeCompetence = pilier;
        if (const uint32_t n = FIndexPilierPalierEleve->ChercherPremier(cle, 3))
            r.push_back(n);
    }
    return EnTableau(r);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerParEleveEtPalierTousServices(uint32_t AEleve,
                                                                                         uint32_t APalier) const {
    std::vector<uint32_t> r;
    if (AEleve == 0 || APalier == 0)
        return EnTableau(r);
    TypeRelationElevePilierDeCompetence cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPalier = APalier;
    for (uint32_t pilier : ListerPiliersDEleve(AEleve)) {
        cle.NumeroPilierDeCompetence = pilier;
        Ajouter(r, FIndexPilierPalierEleve->ChercherNumeros(cle, 3));
    }
    return EnTableau(r);
}

uint32_t TXiRelationElevePilierDeCompetence::PilierLVE() const { return FXiPilierDeCompetence->GetNumeroPilierLVE(); }

uint32_t TXiRelationElevePilierDeCompetence::PalierP3() const { return FXiPalier->NumeroPalierP3(); }

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerLVEParEleve(uint32_t AEleve) const {
    const uint32_t pilier = PilierLVE();
    return pilier ? ListerParEleveEtPilier(AEleve, pilier) : TCardinalDynArray();
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerLVEParElevePalier(uint32_t AEleve, uint32_t APalier) const {
    const uint32_t pilier = PilierLVE();
    return pilier ? ListerParElevePilierPalier(AEleve, pilier, APalier) : TCardinalDynArray();
}

uint32_t TXiRelationElevePilierDeCompetence::ChercherLVEParElevePalierService(uint32_t AEleve, uint32_t APalier,
                                                                              uint32_t AService) const {
    const uint32_t pilier = PilierLVE();
    return pilier ? ChercherParElevePilierPalierService(AEleve, pilier, APalier, AService) : 0;
}

uint32_t TXiRelationElevePilierDeCompetence::ChercherLVEP3ParEleveService(uint32_t AEleve, uint32_t AService) const {
    const uint32_t palier = PalierP3();
    return palier ? ChercherLVEParElevePalierService(AEleve, palier, AService) : 0;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ServicesDeClasse(const TCardinalDynArray& ARecords) const {
    std::vector<uint32_t> r;
    for (uint32_t n : ARecords) {
        const uint32_t service = Contenu(n)->NumeroService;
        if (service != 0 && FXiService->GetNumeroClasse(service) != 0 &&
            std::find(r.begin(), r.end(), service) == r.end())
            r.push_back(service);
    }
    return EnTableau(r);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerServicesLVEDeEleve(uint32_t AEleve) const {
    return AEleve ? ServicesDeClasse(ListerLVEParEleve(AEleve)) : TCardinalDynArray();
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerServicesLVEDeElevePalier(uint32_t AEleve,
                                                                                     uint32_t APalier) const {
    return AEleve ? ServicesDeClasse(ListerLVEParElevePalier(AEleve, APalier)) : TCardinalDynArray();
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerServicesLVEDeEleveP3(uint32_t AEleve) const {
    const uint32_t palier = PalierP3();
    return palier ? ListerServicesLVEDeElevePalier(AEleve, palier) : TCardinalDynArray();
}

TypeEnsembleCardinal TXiRelationElevePilierDeCompetence::ServicesLVECommuns(std::span<const uint32_t> AEleves) const {
    TypeEnsembleCardinal r;
    if (AEleves.empty())
        return r;
    r.Add(ListerServicesLVEDeEleve(AEleves[0]));
    for (std::size_t i = 1; i < AEleves.size() && r.Count() > 0; ++i) {
        TypeEnsembleCardinal suivant;
        suivant.Add(ListerServicesLVEDeEleve(AEleves[i]));
        r.Intersect(suivant);
    }
    return r;
}

uint32_t TXiRelationElevePilierDeCompetence::ChercherINFCOMP3ParEleve(uint32_t AEleve) const {
    const uint32_t pilier = FXiPilierDeCompetence->GetNumeroPilierInfCom();
    const uint32_t palier = PalierP3();
    return pilier && palier ? ChercherParElevePilierPalierService(AEleve, pilier, palier, 0) : 0;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ListerINFCOMP3ParEleves(std::span<const uint32_t> AEleves) const {
    std::vector<uint32_t> r;
    for (uint32_t e : AEleves)
        if (const uint32_t n = ChercherINFCOMP3ParEleve(e))
            r.push_back(n);
    return EnTableau(r);
}

} // namespace vsm
