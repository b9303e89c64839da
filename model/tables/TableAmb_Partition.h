#pragma once
// The partitions: the ways a class is divided into class parts. A new
// partition starts on the empty class, which a creator must replace by a real
// class: the empty class is refused there.

#include "model/tables/decl/Partitions.h"

namespace vsm {

class TXiPartition : public TXiPartition_Base {
public:
    using TXiPartition_Base::TXiPartition_Base;

    // The partition of that class and name (case ignored); 0 when none.
    uint32_t ChercherParClasseEtNom(uint32_t ANumeroClasse, const QString& ANom) const;
    // The class's partitions, by name.
    void GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const;
    // The first, by name, of the class's partitions made that way; 0 when none.
    uint32_t GetNumeroPartitionNonGAEV(uint32_t ANumeroClasse) const {
        return PremiereDeClasseParGeneration(ANumeroClasse, GAPKorvaneNonGAEV);
    }
    uint32_t GetNumeroPartitionSconet(uint32_t ANumeroClasse) const {
        return PremiereDeClasseParGeneration(ANumeroClasse, GAPSconet);
    }
    // The class's partitions split in two, by number.
    void GetNumerosPartitionsDedoublement(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const;

    // The empty class may not be divided.
    void DeclarerValeursInterdites() override;

protected:
    // Made by hand, not GAEV, on the empty class.
    void InitialiserArticleVide(TypePartition& AArticle) override;

private:
    uint32_t PremiereDeClasseParGeneration(uint32_t ANumeroClasse, TypeGenreGenerationAutomatiquePartie AGenre) const;
};

} // namespace vsm
