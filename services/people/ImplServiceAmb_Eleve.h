#pragma once
// The students of a school base: the only code that creates and changes
// student articles, and that keeps the other tables consistent with a
// student's life (logins, contact details, classes, grades around the entry
// and exit dates, delegate status).
//
// Every operation that changes more than one article runs in one transaction,
// joined to the caller's when there is one; a failure cancels it.
// Main thread only.

#include "services/people/IServiceEleve.h"
#include "services/staff/IServiceAuthentifiantInitialEleve.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiEleve;

// Also answers IServiceAuthentifiantInitialEleve (local proxy), through which
// the login service gives a student a fresh login when his is deleted.
class TServiceEleve : public TServiceAmberon, public IServiceEleve, public IServiceAuthentifiantInitialEleve {
    VSM_INTERFACES(TServiceAmberon, IServiceEleve, IServiceAuthentifiantInitialEleve)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // --- Creation
    // Names are trimmed; the student gets its own login and a workspace login.
    void Creer(const QString& ANom, const QString& APrenom, double ADateNaissance, uint32_t& ANumeroCree) override;
    // ANumeroClasse must be a class or 0 (no class).
    void CreerDansClasse(const QString& ANom, const QString& APrenom, double ADateNaissance, uint32_t ANumeroClasse,
                         uint32_t& ANumeroCree) override;
    // ANumeroClasse must be a class (0 refused).
    void CreerDelegue(const QString& ANom, const QString& APrenom, double ADateNaissance, uint32_t ANumeroClasse,
                      uint32_t& ANumeroCree) override;
    // The new student takes every field of AEleve except its logins, which
    // are the fresh ones; the contact details are created from ACoordonnees.
    void CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                       uint32_t& ANumeroCree) override;

    // --- Whole-record changes
    // A model may not change the student's logins ("Modification illicite").
    void ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                           bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
                           bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) override;
    void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                          bool ATenterDeRestaurer, bool AGererSortieEtablissement,
                                          bool AReintegrerEleveDansderniereClasse, bool AGererEntreeEtablissement,
                                          bool AReintegrerEleveDansPremiereClasse) override;
    // The student's own and workspace logins take the given records; a CAS
    // login is replaced by the workspace one (see the definition).
    void ModifierSurModeleAvecCoordonneesEtAuthentifiants(
        uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
        TypeAuthentifiant& AAuthentifiantCAS, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
        bool ATenterDeRestaurer, bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
        bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) override;

    // --- Single fields
    // The flag alone: no check, no transaction.
    void ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) override;
    IPtr<IResultat> ModifierEstDelegueTableau(const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) override;

    // --- Entry and exit
    void TtSurEntreeEtablissement(uint32_t ANumeroEleve, double AAncienneDateEntree, double ADateEntree,
                                  bool ARepercuterAuxRessourcesDeLEleve) override;
    void TtSurSortieEtablissement(uint32_t ANumeroEleve, double AAncienneDateSortie, double ADateSortie,
                                  bool ARepercuterAuxRessourcesDeLEleve) override;
    // The entry date never lies after a real grade of the year; the absent and
    // not-graded marks before it are deleted.
    void ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, double ADateEntreeEtablissement,
                                         bool ARepercuterAuxRessourcesDeLEleve) override;
    IPtr<IResultat> ModifierDateEntreeEtablissementTableau(const std::vector<uint32_t>& ATableauEleves,
                                                           double ADateEntreeEtablissement,
                                                           bool ARepercuterAuxRessourcesDeLEleve,
                                                           TypeOptionOperationTableau AOption) override;
    // The exit date never lies before a real grade of the year; the absent
    // and not-graded marks after it are deleted. A negative date or a missing
    // student does nothing.
    void ModifierDateSortieEtablissement(uint32_t ANumeroEleve, double ADateSortieEtablissement,
                                         bool ARepercuterAuxRessourcesDeLEleve) override;
    IPtr<IResultat> ModifierDateSortieEtablissementTableau(const std::vector<uint32_t>& ATableauEleves,
                                                           double ADateSortieEtablissement,
                                                           bool ARepercuterAuxRessourcesDeLEleve,
                                                           TypeOptionOperationTableau AOption) override;

    // --- Delegates
    void EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils,
                                   double ADateReference) override;
    void ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue, bool ALaisserDelegueDansAnciensConseils,
                              double ADateReference) override;
    IPtr<IResultat> ChangerStatutDelegueTableau(const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
                                                bool ALaisserDelegueDansAnciensConseils, double ADateReference,
                                                TypeOptionOperationTableau AOption) override;

    // --- Logins
    // A fresh login of the kind (own or workspace); for CAS the reference is
    // cleared. The other kinds are refused (EArgumentInvalide). Serves both
    // interfaces.
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;

protected:
    void DeclarerProxies() override;

private:
    // The student's contact details ANumeroCoordonnees take ACoordonnees, or
    // new ones are made when he has none; answers their number.
    uint32_t EnregistrerCoordonnees(uint32_t ANumeroCoordonnees, TypeCoordonnees& ACoordonnees);
    // Gives AEleve the initial login of AGenre; the record itself is not stored.
    void DonnerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre);
    // The date brought back to the student's first real grade before it, the
    // absent and not-graded marks before it deleted; 0 and below unchanged.
    TDateTime AjusterDateEntree(uint32_t ANumeroEleve, TDateTime ADate);
    TDateTime AjusterDateSortie(uint32_t ANumeroEleve, TDateTime ADate);
    // Deletes the student's absent and not-graded marks of [ADebut, AFin].
    void SupprimerMarquesAbsence(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
    IPtr<IServiceEleve> Moi();

    TBaseXiAmb* FBase;
    TXiEleve& FEleves;
};

} // namespace vsm
