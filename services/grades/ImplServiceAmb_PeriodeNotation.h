#pragma once
// The grading periods of the base. A new period gets a relation with every
// teaching service that has none yet (active unless entry is closed for the
// service's class), before any class relation exists. Deleting a period takes
// its dependants first, in one transaction: the first failure cancels
// everything. The built-in periods can neither be renamed nor deleted.
// Main thread only.

#include "services/grades/IServicePeriodeNotation.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationService;
class TXiService;

class TServicePeriodeNotation : public TServiceAmberon, public IServicePeriodeNotation {
    VSM_INTERFACES(TServiceAmberon, IServicePeriodeNotation)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServicePeriodeNotation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The period and its service relations in one transaction.
    void Creer(const QString& ALibelle, const QString& AAbreviation, TypeGenreNotation AGenreNotation,
               TypeNotationTrimestrielle ANotationTrimestrielle, TypeNotationSemestrielle ANotationSemestrielle,
               bool AModifiable, uint32_t& ANumeroCree) override;
    // The stored record's identity is kept.
    void Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) override;
    void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const QString& ALibelle) override;
    void ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const QString& AAbreviation) override;
    // The dates are not compared with each other.
    void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, double ADate) override;
    IPtr<IResultat> ModifierDateDebutTableau(const std::vector<uint32_t>& ATableauPeriodeNotation, double ADate,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierDateFin(uint32_t ANumeroPeriodeNotation, double ADate) override;
    IPtr<IResultat> ModifierDateFinTableau(const std::vector<uint32_t>& ATableauPeriodeNotation, double ADate,
                                           TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPeriodeNotation) override;

protected:
    void DeclarerProxies() override;

private:
    void CreerRelationAvecService(uint32_t APeriode, uint32_t AService);
    // Grade or appreciation entry is closed for the period in the service's
    // class, or in the class of one of the class parts of its group service.
    bool EstClotureePourService(uint32_t APeriode, uint32_t AService) const;

    TBaseXiAmb* FBaseAmb;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationPeriodeNotationService& FRelationsService;
    TXiService& FServices;
};

} // namespace vsm
