#include "model/tables/TableAmb_RelationPalierPilierDeCompetence.h"

#include "core/containers/EnsembleCardinal.h"
#include "core/options/KorOptionsApplication.h"

#include <span>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

int32_t TXiRelationPalierPilierDeCompetence::GetOrdreDansPalier(uint32_t ANumero) const {
    const TypeRelationPalierPilierDeCompetence* r = Contenu(ANumero);
    return r ? r->OrdreDansPalier : -1;
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParPalierEtPilier(uint32_t APalier, uint32_t APilier) {
    TypeRelationPalierPilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    cle.NumeroPilierDeCompetence = APilier;
    return IndexNumeroPalierNumeroPilierDeCompetence()->ChercherPremier(cle);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParPalierEtOrdre(uint32_t APalier, int32_t AOrdreDansPalier) {
    TypeRelationPalierPilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    cle.OrdreDansPalier = AOrdreDansPalier;
    return IndexNumeroPalierOrdreDansPalier()->ChercherPremier(cle);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParIdLPC(const QString& AIdLPC) {
    if (AIdLPC.isEmpty())
        return 0;
    TypeRelationPalierPilierDeCompetence cle;
    cle.IdLPC = AIdLPC;
    return IndexIdLPC()->ChercherPremier(cle);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParCodeNOTANET(const QString& ACode) const {
    for (uint32_t n : Numeros())
        if (Contenu(n)->CodeNOTANET == ACode)
            return n;
    return 0;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::RelationsDePalier(uint32_t APalier) {
    TypeRelationPalierPilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    return IndexNumeroPalierOrdreDansPalier()->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::RelationsDePilier(uint32_t APilier) {
    TypeRelationPalierPilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    return IndexNumeroPilierDeCompetenceNumeroPalier()->ChercherNumeros(cle, 1);
}

void TXiRelationPalierPilierDeCompetence::ListerParPalier(uint32_t APalier, TCardinalDynArray& ANumeros) {
    ANumeros = RelationsDePalier(APalier);
}

void TXiRelationPalierPilierDeCompetence::ListerParPilier(uint32_t APilier, TCardinalDynArray& ANumeros) {
    ANumeros = RelationsDePilier(APilier);
}

void TXiRelationPalierPilierDeCompetence::ListerPiliersDePalier(uint32_t APalier, TCardinalDynArray& ANumeros) {
    TypeRelationPalierPilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    std::vector<uint32_t> piliers;
    for (uint32_t n : IndexNumeroPalierNumeroPilierDeCompetence()->ChercherNumeros(cle, 1))
        piliers.push_back(Contenu(n)->NumeroPilierDeCompetence);
    ANumeros = EnTableau(piliers);
}

void TXiRelationPalierPilierDeCompetence::ListerPiliersDePalierParOrdre(uint32_t APalier, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> piliers;
    for (uint32_t n : RelationsDePalier(APalier))
        if (const uint32_t pilier = Contenu(n)->NumeroPilierDeCompetence)
            piliers.push_back(pilier);
    ANumeros = EnTableau(piliers);
}

void TXiRelationPalierPilierDeCompetence::ListerPiliersLectureSeuleDePalier(uint32_t APalier,
                                                                            TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> piliers;
    for (uint32_t n : RelationsDePalier(APalier))
        if (const TypeRelationPalierPilierDeCompetence* r = Contenu(n); r->LectureSeule)
            piliers.push_back(r->NumeroPilierDeCompetence);
    ANumeros = EnTableau(piliers);
}

uint32_t TXiRelationPalierPilierDeCompetence::NombrePiliersLectureSeuleDePalier(uint32_t APalier) {
    TCardinalDynArray piliers;
    ListerPiliersLectureSeuleDePalier(APalier, piliers);
    return uint32_t(piliers.size());
}

void TXiRelationPalierPilierDeCompetence::ListerPaliersDePilier(uint32_t APilier, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> paliers;
    for (uint32_t n : RelationsDePilier(APilier))
        paliers.push_back(Contenu(n)->NumeroPalier);
    ANumeros = EnTableau(paliers);
}

void TXiRelationPalierPilierDeCompetence::ListerPaliersDePilierParOrdre(uint32_t APilier, TCardinalDynArray& ANumeros) {
    TCardinalDynArray paliers;
    ListerPaliersDePilier(APilier, paliers);
    ANumeros = XiPalier()->IndexOrdre()->TrierNumeros(std::span<const uint32_t>(paliers.begin(), paliers.end()), false);
}

bool TXiRelationPalierPilierDeCompetence::EstLectureSeule(uint32_t APalier, uint32_t APilier) {
    const TypeRelationPalierPilierDeCompetence* r = Contenu(ChercherParPalierEtPilier(APalier, APilier));
    return r && r->LectureSeule;
}

bool TXiRelationPalierPilierDeCompetence::AvecSousItemsDePalierEtPilier(uint32_t APalier, uint32_t APilier) {
    return AvecSousItems(ChercherParPalierEtPilier(APalier, APilier));
}

int32_t TXiRelationPalierPilierDeCompetence::GetOrdreDansPalierDePalierEtPilier(uint32_t APalier, uint32_t APilier) {
    return GetOrdreDansPalier(ChercherParPalierEtPilier(APalier, APilier));
}

bool TXiRelationPalierPilierDeCompetence::AvecValidationDomaine(uint32_t ARelation) const {
    if (!OptionsApplication().AutoriseValidationDomaine)
        return false;
    const TypeRelationPalierPilierDeCompetence* r = Contenu(ARelation);
    return r && (r->AvecValidationDomaine || r->LectureSeule);
}

bool TXiRelationPalierPilierDeCompetence::AvecValidationDomaineDePalierEtPilier(uint32_t APalier, uint32_t APilier) {
    return AvecValidationDomaine(ChercherParPalierEtPilier(APalier, APilier));
}

int32_t TXiRelationPalierPilierDeCompetence::OrdreSuivantDansPalier(uint32_t APalier) {
    const TCardinalDynArray relations = RelationsDePalier(APalier);
    return relations.empty() ? 1 : Contenu(relations[relations.Length() - 1])->OrdreDansPalier + 1;
}

void TXiRelationPalierPilierDeCompetence::ListerRelationsSocleP3(TCardinalDynArray& ARelations) {
    TypeEnsembleCardinal relations;
    if (const uint32_t p3 = XiPalier()->NumeroPalierP3()) {
        TCardinalDynArray piliers;
        XiPilierDeCompetence()->GetNumerosSocleCommun(piliers);
        for (uint32_t pilier : piliers)
            if (const uint32_t r = ChercherParPalierEtPilier(p3, pilier))
                relations.Add(r);
    }
    ARelations = relations.GetItems();
}

void TXiRelationPalierPilierDeCompetence::ListerRelationsP4(TCardinalDynArray& ARelations) {
    TypeEnsembleCardinal relations;
    auto ajouter = [&](uint32_t APalier, uint32_t APilier) {
        if (APalier == 0 || APilier == 0)
            return;
        if (const uint32_t r = ChercherParPalierEtPilier(APalier, APilier))
            relations.Add(r);
    };
    const uint32_t p4 = XiPalier()->NumeroPalierP4();
    TCardinalDynArray piliers;
    XiPilierDeCompetence()->GetNumerosB2I(piliers);
    for (uint32_t pilier : piliers)
        ajouter(p4, pilier);
    const uint32_t lve = XiPilierDeCompetence()->GetNumeroPilierLVE();
    ajouter(p4, lve);
    ajouter(XiPalier()->NumeroPalierP5(), lve);
    ARelations = relations.GetItems();
}

void TXiRelationPalierPilierDeCompetence::ListerRelationsOfficiellesLectureSeule(TCardinalDynArray& ARelations) const {
    TypeEnsembleCardinal relations;
    for (uint32_t n : Numeros())
        if (const TypeRelationPalierPilierDeCompetence* r = Contenu(n); r->LectureSeule && r->DepuisXML)
            relations.Add(n);
    ARelations = relations.GetItems();
}

TypeModeIndexation
TXiRelationPalierPilierDeCompetence::DeclIndexIdLPC(const TypeRelationPalierPilierDeCompetence& AArticle) {
    return AArticle.IdLPC.isEmpty() ? modeNonIndexe : modeUnique;
}

} // namespace vsm
