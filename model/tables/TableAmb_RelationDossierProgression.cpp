#include "model/tables/TableAmb_RelationDossierProgression.h"

#include "core/containers/TypesUtiles.h"
#include "store/xi/IndexXi.h"

#include <unordered_set>
#include <vector>

namespace vsm {

uint32_t TXiRelationDossierProgression::GetNumeroRelation(uint32_t ANumeroPere, uint32_t ANumeroFils) {
    TypeRelationDossierProgression cle;
    cle.NumeroPere = ANumeroPere;
    cle.NumeroFils = ANumeroFils;
    return FIndexNumeroPereNumeroFils->ChercherPremier(cle);
}

uint32_t TXiRelationDossierProgression::GetNumeroRelationDuFils(uint32_t ANumeroFils) {
    TypeRelationDossierProgression cle;
    cle.NumeroFils = ANumeroFils;
    return FIndexNumeroFils->ChercherPremier(cle);
}

void TXiRelationDossierProgression::GetNumerosDuFils(uint32_t ANumeroFils, TCardinalDynArray& ANumeros) {
    TypeRelationDossierProgression cle;
    cle.NumeroFils = ANumeroFils;
    ANumeros = FIndexNumeroFils->ChercherNumeros(cle);
}

bool TXiRelationDossierProgression::EstRacine(uint32_t ANumeroDossier) {
    return GetNumeroRelationDuFils(ANumeroDossier) == 0;
}

uint32_t TXiRelationDossierProgression::GetPere(uint32_t ANumeroDossier) {
    return GetNumeroPere(GetNumeroRelationDuFils(ANumeroDossier));
}

void TXiRelationDossierProgression::GetNumerosDuPere(uint32_t ANumeroPere, TCardinalDynArray& ANumeros) {
    TypeRelationDossierProgression cle;
    cle.NumeroPere = ANumeroPere;
    ANumeros = FIndexNumeroPereOrdre->ChercherNumeros(cle, 1);
}

void TXiRelationDossierProgression::GetFilsOrdonnes(uint32_t ANumeroPere, TCardinalDynArray& ANumeros) {
    TCardinalDynArray liens;
    GetNumerosDuPere(ANumeroPere, liens);
    std::vector<uint32_t> r;
    for (uint32_t n : liens)
        r.push_back(GetNumeroFils(n));
    ANumeros = VersCardinalDynArray(r);
}

void TXiRelationDossierProgression::GetFils(uint32_t ANumeroPere, TCardinalDynArray& ANumeros) {
    TypeRelationDossierProgression cle;
    cle.NumeroPere = ANumeroPere;
    std::vector<uint32_t> r;
    for (uint32_t n : FIndexNumeroPereNumeroFils->ChercherNumeros(cle, 1))
        r.push_back(GetNumeroFils(n));
    ANumeros = VersCardinalDynArray(r);
}

int32_t TXiRelationDossierProgression::GetDernierOrdre(uint32_t ANumeroPere) {
    TCardinalDynArray liens;
    GetNumerosDuPere(ANumeroPere, liens);
    return liens.empty() ? 0 : GetOrdre(liens[liens.Length() - 1]);
}

void TXiRelationDossierProgression::GetNumerosDuPereAPartirDe(uint32_t ANumeroPere, int32_t AOrdre,
                                                              TCardinalDynArray& ANumeros) {
    TCardinalDynArray liens;
    GetNumerosDuPere(ANumeroPere, liens);
    std::vector<uint32_t> r;
    for (uint32_t n : liens)
        if (GetOrdre(n) >= AOrdre)
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

bool TXiRelationDossierProgression::EstDescendant(uint32_t ANumeroDossier, uint32_t ANumeroAncetre) {
    if (ANumeroDossier == 0 || ANumeroAncetre == 0)
        return false;
    // The tables do not keep the tree free of cycles: each folder is visited once.
    std::unordered_set<uint32_t> vus;
    for (uint32_t dossier = ANumeroDossier; dossier != 0 && vus.insert(dossier).second; dossier = GetPere(dossier))
        if (GetNumeroRelation(ANumeroAncetre, dossier) != 0)
            return true;
    return false;
}

} // namespace vsm
