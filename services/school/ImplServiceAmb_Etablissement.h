#pragma once
// Establishments the base knows. The contact details are created on the first
// value set; a deleted establishment takes its contact details and its links
// with it. Main thread only.

#include "services/school/IServiceEtablissement.h"
#include "model/tables/decl/Coordonnees.h"
#include "services/school/IServiceIntegriteEtablissement.h"
#include "store/commands/ServiceAmberon.h"

#include <functional>

namespace vsm {

class TBaseXiAmb;
class TXiEtablissement;
struct IServiceCoordonnees;

class TServiceEtablissement : public TServiceAmberon,
                              public IServiceEtablissement,
                              public IServiceIntegriteEtablissement {
    VSM_INTERFACES(TServiceAmberon, IServiceEtablissement, IServiceIntegriteEtablissement)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceEtablissement(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The establishment is created without contact details (AEtablissement too).
    void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override;
    void Creer(const QString& ANom, const QString& ANumeroRNE, uint8_t AUtilisation, uint32_t& ANumeroCree) override;
    // The stored identity and contact details are kept.
    void ModifierSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement) override;
    void ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) override;
    void ModifierAbreviation(uint32_t ANumeroEtablissement, const QString& AAbreviation) override;
    void ModifierSigle(uint32_t ANumeroEtablissement, const QString& ASigle) override;
    void ModifierAcademie(uint32_t ANumeroEtablissement, const QString& AAcademie) override;
    void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const QString& ANumeroRNE) override;
    void ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override;
    void ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) override;
    void ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) override;
    void ModifierUtilisation(uint32_t ANumeroEtablissement, uint8_t AUtilisation) override;

    // The whole contact details: what the block lacks goes back to its default.
    void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) override;
    void ModifierAdresse1(uint32_t ANumeroEtablissement, const QString& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEtablissement, const QString& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEtablissement, const QString& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEtablissement, const QString& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroEtablissement, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) override;
    void ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) override;
    void ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) override;
    void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const QString& ATelSecretariat) override;
    void ModifierTelScolarite(uint32_t ANumeroEtablissement, const QString& ATelScolarite) override;
    void ModifierFax(uint32_t ANumeroEtablissement, const QString& AFax) override;
    // Existing contact details always get the e-mail with the default-allowed
    // correction; new ones get the caller's choice.
    void ModifierEmail(uint32_t ANumeroEtablissement, const QString& AEmail, bool ACorrDefautEmailAutorise) override;
    void ModifierSiteInternet(uint32_t ANumeroEtablissement, const QString& ASiteInternet) override;

    // Refused while an establishment-base record still names it; nothing of
    // the cascade stays then.
    void Supprimer(uint32_t ANumeroEtablissement) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEtablissements,
                                     TypeOptionOperationTableau AOption) override;

    bool PeutEtreSupprime(uint32_t ANumeroEtablissement, bool& AReferenceParElevesOuHistorique) override;

protected:
    void DeclarerProxies() override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumeroEtablissement, F&& AChangement);
    // In a transaction: ASurExistantes on the establishment's contact details
    // when it has some; else new ones are created from the default record
    // changed by ASurNouvelles, and given to the establishment.
    void ModifierChampCoordonnees(uint32_t ANumeroEtablissement,
                                  const std::function<void(IServiceCoordonnees&, uint32_t)>& ASurExistantes,
                                  const std::function<void(TypeCoordonnees&)>& ASurNouvelles);

    TBaseXiAmb* FBaseAmb;
    TXiEtablissement& FEtablissements;
};

} // namespace vsm
