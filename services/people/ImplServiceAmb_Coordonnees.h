#pragma once
// The contact details of the establishment, students, guardians, staff
// members and teachers. An article belongs to exactly one owner, which holds
// its number; it is never shared.
// Main thread only.

#include "services/people/IServiceCoordonnees.h"
#include "store/commands/ServiceAmberon.h"

#include <span>

namespace vsm {

class TBaseXiAmb;
class TXiCoordonnees;

class TServiceCoordonnees : public TServiceAmberon, public IServiceCoordonnees {
    VSM_INTERFACES(TServiceAmberon, IServiceCoordonnees)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceCoordonnees(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The record as given, no check.
    void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    // The whole record, keeping the stored Ident.
    void ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;

    // Each refuses a missing or built-in article, then sets its field. The
    // town, department and country numbers are not checked here.
    void ModifierAdresse1(uint32_t ANumeroCoordonnees, const QString& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroCoordonnees, const QString& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroCoordonnees, const QString& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroCoordonnees, const QString& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroCoordonnees, const QString& ACodePostal) override;
    void ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
    IPtr<IResultat> ModifierNumeroVilleTableau(const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroVille,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) override;
    IPtr<IResultat> ModifierNumeroDepartementTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                                     uint32_t ANumeroDepartement,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
    IPtr<IResultat> ModifierNumeroPaysTableau(const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroPays,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) override;
    void ModifierTelephoneFixe(uint32_t ANumeroCoordonnees, const QString& ATelephoneFixe) override;
    // The number is stored with its dialling code completed from the base's
    // default code when it has none.
    void ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                   const TypeTelephonePortable& ATelephonePortable) override;
    void ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) override;
    void ModifierAutreTelephone(uint32_t ANumeroCoordonnees, const QString& AAutreTelephone) override;
    // With ACorrDefautEmailAutorise the consent follows the address: given
    // when an address appears, withdrawn when it is cleared, kept otherwise.
    void ModifierEmail(uint32_t ANumeroCoordonnees, const QString& AEmail, bool ACorrDefautEmailAutorise) override;
    void ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) override;
    void ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees, bool ACourrierPapierAutorise) override;
    void ModifierSiteInternet(uint32_t ANumeroCoordonnees, const QString& ASiteInternet) override;

    // Every article whose mobile dialling code is AAncienIndicatif (ignoring
    // case) gets ANouvelIndicatif; the others count as done, unchanged.
    IPtr<IResultat> MettreAJourIndicatifsTelephonique(const QString& AAncienIndicatif, const QString& ANouvelIndicatif,
                                                      TypeOptionOperationTableau AOption) override;
    // An owner goes from AOld to ANew: nothing when they are equal; a ANew
    // that someone already owns is refused ("Modification impossible");
    // otherwise, with AAvecSuppression, AOld is deleted when it exists. The
    // caller then stores ANew in its owner.
    void FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                            bool AAvecSuppression) override;
    // Detaches the owner, then deletes the article; all or nothing.
    void Supprimer(uint32_t ANumeroCoordonnees) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    template <class F>
    IPtr<IResultat> ModifierTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption,
                                    F&& AOperation);

    TBaseXiAmb* FBase;
    TXiCoordonnees& FCoordonnees;
};

} // namespace vsm
