#pragma once
// A student's mention and comment for a grading period. No operation opens a
// transaction.
// Main thread only.

#include "services/grades/IServiceRelationPeriodeNotationEleve.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiEleve;
class TXiMention;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationEleve;

class TServiceRelationPeriodeNotationEleve : public TServiceAmberon, public IServiceRelationPeriodeNotationEleve {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationPeriodeNotationEleve)
public:
    TServiceRelationPeriodeNotationEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                         TNetBase* ANetBase);

    void CreerSurModele(TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve,
                        uint32_t& ANumeroCree) override;
    // The student, the period and the mention must all exist.
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroMention,
               uint32_t& ANumeroCree) override;
    void ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve,
                                 uint32_t ANumeroPeriodeNotation) override;
    void ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroMention) override;
    void ModifierCommentaire(uint32_t ANumeroRelationPeriodeNotationEleve, const QString& ACommentaire) override;
    void Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TXiEleve& FEleves;
    TXiMention& FMentions;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationPeriodeNotationEleve& FRelations;
};

} // namespace vsm
