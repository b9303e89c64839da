#include "model/tables/TableAmb_PartieDeClasse.h"

#include "core/containers/TypesUtiles.h"
#include "model/tables/TableAmb_Partition.h"

#include <algorithm>
#include <vector>

namespace vsm {

void TXiPartieDeClasse::InitialiserArticleVide(TypePartieDeClasse& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.NumeroDivisionGEP = 0;
    AArticle.NumeroClasse = 0;
    AArticle.ValeurGeneration = 0;
    AArticle.GenerationAutomatique = GAPAucun;
}

TCardinalDynArray TXiPartieDeClasse::Sauf(const TCardinalDynArray& ANumeros, uint32_t ASauf) {
    std::vector<uint32_t> r;
    r.reserve(ANumeros.size());
    for (uint32_t n : ANumeros)
        if (n != ASauf)
            r.push_back(n);
    std::sort(r.begin(), r.end());
    return VersCardinalDynArray(r);
}

uint32_t TXiPartieDeClasse::ChercherParPartitionEtNom(uint32_t ANumeroPartition, const QString& ANom) const {
    TypePartieDeClasse cle;
    cle.NumeroPartition = ANumeroPartition;
    cle.Nom = ANom;
    return FIndexPartitionNom->ChercherPremier(cle, 2);
}

void TXiPartieDeClasse::GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TypePartieDeClasse cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexClasse->ChercherNumeros(cle, 1);
}

void TXiPartieDeClasse::GetNumerosParNumeroDivisionGEP(uint32_t ANumeroDivision, TCardinalDynArray& ANumeros) const {
    TypePartieDeClasse cle;
    cle.NumeroDivisionGEP = ANumeroDivision;
    ANumeros = FIndexDivisionGEP->ChercherNumeros(cle, 1);
}

void TXiPartieDeClasse::GetNumerosPartiesDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) const {
    TypePartieDeClasse cle;
    cle.GenerationAutomatique = GAPMatiere;
    cle.ValeurGeneration = ANumeroMatiere;
    ANumeros = FIndexGeneration->ChercherNumeros(cle, 2);
}

void TXiPartieDeClasse::GetNumerosDePartition(uint32_t ANumeroPartition, TCardinalDynArray& ANumeros) const {
    TypePartieDeClasse cle;
    cle.NumeroPartition = ANumeroPartition;
    ANumeros = FIndexPartitionNom->ChercherNumeros(cle, 1);
}

void TXiPartieDeClasse::GetNumerosPartiesDeClasseHorsPartition(uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                                               TCardinalDynArray& ANumeros) const {
    TCardinalDynArray parties;
    GetNumerosDeClasse(ANumeroClasse, parties);
    std::vector<uint32_t> r;
    for (uint32_t n : parties)
        if (GetNumeroPartition(n) != ANumeroPartition)
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiPartieDeClasse::GetNumerosAutresPartiesDeClasse(uint32_t ANumeroPartie, TCardinalDynArray& ANumeros) const {
    const TypePartieDeClasse* partie = Contenu(ANumeroPartie);
    if (!partie) {
        ANumeros = TCardinalDynArray();
        return;
    }
    TCardinalDynArray parties;
    GetNumerosDeClasse(partie->NumeroClasse, parties);
    ANumeros = Sauf(parties, ANumeroPartie);
}

void TXiPartieDeClasse::GetNumerosPartiesSoeurs(uint32_t ANumeroPartie, TCardinalDynArray& ANumeros) const {
    // An absent part has no sisters, rather than those of "no partition".
    const TypePartieDeClasse* partie = Contenu(ANumeroPartie);
    if (!partie) {
        ANumeros = TCardinalDynArray();
        return;
    }
    TCardinalDynArray parties;
    GetNumerosDePartition(partie->NumeroPartition, parties);
    ANumeros = Sauf(parties, ANumeroPartie);
}

bool TXiPartieDeClasse::EstPartieSoeur(uint32_t ANumeroPartie, uint32_t ANumeroAutre) const {
    TCardinalDynArray soeurs;
    GetNumerosPartiesSoeurs(ANumeroPartie, soeurs);
    return std::find(soeurs.begin(), soeurs.end(), ANumeroAutre) != soeurs.end();
}

bool TXiPartieDeClasse::EstPartieGaev(uint32_t ANumeroPartie) const {
    const TypePartieDeClasse* partie = Contenu(ANumeroPartie);
    if (!partie || partie->NumeroPartition == 0 || !FXiPartition)
        return false;
    return FXiPartition->GetGaev(partie->NumeroPartition);
}

void TXiPartieDeClasse::GetNumerosPartiesGaevDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TCardinalDynArray parties;
    GetNumerosDeClasse(ANumeroClasse, parties);
    std::vector<uint32_t> r;
    for (uint32_t n : parties)
        if (EstPartieGaev(n))
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

bool TXiPartieDeClasse::EstGenerationKorvane(uint32_t ANumeroPartie) const {
    const TypePartieDeClasse* partie = Contenu(ANumeroPartie);
    return partie &&
           (partie->GenerationAutomatique == GAPKorvaneNonGAEV || partie->GenerationAutomatique == GAKorvaneGAEV);
}

} // namespace vsm
