#pragma once
// The partitions of the classes. A partition lives as long as it has class
// parts: deleting its last part deletes it, and deleting it deletes its parts
// first. The partitions of a class that hold parts are shown alternately in
// purple and light cyan, in name order; the colours are worked out again
// when a partition gets its first part or is renamed.
// Main thread only.

#include "services/structure/IServicePartition.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiPartition;
class TXiPartieDeClasse;

// The two EGA colours the class parts of the partitions alternate between.
inline constexpr TColor cCouleurPartiesViolet = 0x800080;     // red 128, green 0, blue 128
inline constexpr TColor cCouleurPartiesCyanClair = 0xFFFF80;  // red 128, green 255, blue 255

class TServicePartition : public TServiceAmberon, public IServicePartition {
    VSM_INTERFACES(TServiceAmberon, IServicePartition)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServicePartition(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The record as it stands; no part is made.
    void CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) override;
    // An empty partition with the table's default colour.
    void Creer(const QString& ANom, uint32_t ANumeroClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
               bool AGAEV, uint32_t& ANumeroCree) override;
    // The class in two halves, named from the school's naming settings. A
    // class that already has a doubling partition is left as it is and 0 is
    // answered.
    void CreerDedoublement(uint32_t ANoClasse, uint32_t& ANumeroCree) override;
    // Each class doubled counts as done; a class already doubled counts as
    // nothing; when no class at all was doubled, element 0 is recorded as
    // failed.
    IPtr<IResultat> CreerDedoublementTableau(const std::vector<uint32_t>& ATableauClasses,
                                             TypeOptionOperationTableau AOption) override;

    void ModifierNom(uint32_t ANumeroPartition, const QString& ANom) override;
    void ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) override;
    void ModifierGenerationAutomatique(uint32_t ANumeroPartition,
                                       TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) override;
    // The flag only: the class parts, links and courses are switched by the GAEV service.
    void ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) override;
    void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override;

    // The partition with its parts, in one transaction.
    void Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions, bool AGestionParEleve,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    bool APartie(uint32_t ANumeroPartition) const;

    TBaseXiAmb* FBaseAmb;
    TXiPartition& FPartitions;
    TXiPartieDeClasse& FParties;
};

} // namespace vsm
