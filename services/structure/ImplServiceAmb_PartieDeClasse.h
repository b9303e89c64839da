#pragma once
// The class parts. When a partition gets its first class part, the colours
// of its class's partitions are worked out again. Deleting a class part
// removes what refers to it, then the class part, then its partition when
// that is left empty, all in one transaction. The built-in empty class part can be neither renamed,
// resized nor deleted.
// Main thread only.

#include "services/structure/IServicePartieDeClasse.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiPartieDeClasse;

class TServicePartieDeClasse : public TServiceAmberon, public IServicePartieDeClasse {
    VSM_INTERFACES(TServiceAmberon, IServicePartieDeClasse)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServicePartieDeClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) override;
    void Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AOptionsCreerRelations,
               uint32_t& ANumeroCree) override;
    // The kind and value must go together (see ValeurGenerationAcceptee),
    // else EArgumentInvalide "valeur génération invalide" before any change.
    void CreerParGenerationAuto(const QString& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                                uint32_t AValeurGeneration, uint32_t& ANumeroCree) override;

    void ModifierNom(uint32_t ANumeroPartieDeClasse, const QString& ANom) override;
    void ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) override;
    IPtr<IResultat> ModifierEffectifTableau(const std::vector<uint32_t>& ATableauPartiesDeClasse, uint32_t AEffectif,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) override;
    // A part made per subject keeps its kind: GAPMatiere goes through
    // ModifierGenerationAutomatiqueMatiere, and is ignored here.
    void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                       TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                       uint32_t AValeurGeneration) override;
    void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroMatiere) override;
    // 0 clears the division. With AUpdateNomDivisionGEP the division's name
    // is copied (emptied for 0); a part of headcount 0 takes the division's.
    void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                             bool AUpdateNomDivisionGEP) override;
    void ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse, const QString& ANomDivisionGEP) override;

    // AGestionParEleve does not change the deletion.
    void Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartiesDeClasse, bool AGestionParEleve,
                                     TypeOptionOperationTableau AOption) override;

    // The values a generated part of that kind may carry: 0 for the kinds
    // without value, 1 or 2 for the halves and the girls/boys parts, an
    // existing subject for a part per subject; never for one third / two thirds.
    bool ValeurGenerationAcceptee(TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) const;

protected:
    void DeclarerProxies() override;

private:
    // Creates the class part in a transaction; the first class part of a
    // partition recolours the class.
    uint32_t CreerPartie(TypePartieDeClasse& APartie);

    TBaseXiAmb* FBaseAmb;
    TXiPartieDeClasse& FParties;
};

} // namespace vsm
