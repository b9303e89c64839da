#pragma once
// The logins of the people of a school base. A login is one article of the
// logins table, pointed to by a person's login field of its kind; this service
// only copies the scrambled login and password it is given.
//
// Deleting a login gives each person who used it a fresh initial login of the
// same kind through the person's own service: teachers through the teacher
// service, students through the student service's local interface
// (IServiceAuthentifiantInitialEleve). The other persons' services do not exist
// yet: the store refuses to delete a login that one of them still uses, and
// the transaction is cancelled with nothing changed.
// Main thread only.

#include "services/staff/IServiceAuthentifiant.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiAuthentifiant;

class TServiceAuthentifiant : public TServiceAmberon, public IServiceAuthentifiant {
    VSM_INTERFACES(TServiceAmberon, IServiceAuthentifiant)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceAuthentifiant(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The record as given; no other check.
    void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override;
    // The whole record, keeping the stored Ident; with AActualiserDate the
    // password's change date becomes now. The article must exist.
    void Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                  bool AActualiserDate) override;
    // These refuse a missing or built-in article before anything changes.
    void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) override;
    // Also clears the password's digest and dates the change now; the origin
    // of the change stays as it was.
    void ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse) override;
    void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
    void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override;
    // A person's login goes from AOld to ANew: nothing when they are equal; a
    // ANew that someone already uses is refused ("Modification impossible");
    // otherwise AOld, when it exists, is deleted through the base's login service.
    void FaireSurChangement(uint32_t AOldNumeroAuthentifiant, uint32_t ANewNumeroAuthentifiant) override;
    void Supprimer(uint32_t ANumeroAuthentifiant) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAuthentifiant,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // The first teacher using the login, for each kind a teacher keeps, gets
    // a fresh login of that kind.
    void RemplacerChezProfesseurs(uint32_t ANumeroAuthentifiant);
    // The same for students (kinds 0-2).
    void RemplacerChezEleves(uint32_t ANumeroAuthentifiant);

    TBaseXiAmb* FBase;
    TXiAuthentifiant& FAuthentifiants;
};

} // namespace vsm
