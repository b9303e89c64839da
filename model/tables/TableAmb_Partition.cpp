#include "model/tables/TableAmb_Partition.h"

#include "core/containers/TypesUtiles.h"
#include "model/tables/TableAmb_Classe.h"

#include <vector>

namespace vsm {

void TXiPartition::InitialiserArticleVide(TypePartition& AArticle) {
    TXiPartition_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroClasse = FXiClasse ? FXiClasse->NumeroClasseVide() : 0;
    AArticle.GenerationAutomatique = GAPAucun;
    AArticle.Gaev = false;
}

void TXiPartition::DeclarerValeursInterdites() {
    TXiPartition_Base::DeclarerValeursInterdites();
    const uint32_t vide = FXiClasse ? FXiClasse->NumeroClasseVide() : 0;
    // Before the empty class exists there is nothing to forbid; 0 is refused
    // by the reference itself.
    if (vide != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroClasse"), vide);
}

uint32_t TXiPartition::ChercherParClasseEtNom(uint32_t ANumeroClasse, const QString& ANom) const {
    TypePartition cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.Nom = ANom;
    return FIndexClasseNom->ChercherPremier(cle, 2);
}

void TXiPartition::GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TypePartition cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexClasseNom->ChercherNumeros(cle, 1);
}

uint32_t TXiPartition::PremiereDeClasseParGeneration(uint32_t ANumeroClasse,
                                                     TypeGenreGenerationAutomatiquePartie AGenre) const {
    TCardinalDynArray partitions;
    GetNumerosDeClasse(ANumeroClasse, partitions);
    for (uint32_t n : partitions)
        if (GetGenerationAutomatique(n) == AGenre)
            return n;
    return 0;
}

void TXiPartition::GetNumerosPartitionsDedoublement(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TypePartition cle;
    cle.GenerationAutomatique = GAPDedoublement;
    // Equal keys of a non-unique index come in number order.
    std::vector<uint32_t> r;
    for (uint32_t n : FIndexGeneration->ChercherNumeros(cle, 1))
        if (GetNumeroClasse(n) == ANumeroClasse)
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

} // namespace vsm
