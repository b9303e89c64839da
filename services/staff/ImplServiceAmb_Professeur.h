#pragma once
// The teachers of a school base. A teacher is created with its timetable
// constraints and its logins of the product's own, workspace and program
// kinds (the other kinds come with the first operation that needs them);
// creating a teacher under the name of a former teacher kept in the history
// takes that history back. Every creation is one transaction: a failure
// leaves no teacher, constraints or login behind.
// Main thread only.

#include "services/people/IServiceCoordonnees.h"
#include "services/staff/IServiceProfesseur.h"
#include "store/commands/ServiceAmberon.h"

#include <functional>

namespace vsm {

class TBaseXiAmb;
class TXiProfesseur;

class TServiceProfesseur : public TServiceAmberon, public IServiceProfesseur {
    VSM_INTERFACES(TServiceAmberon, IServiceProfesseur)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // Every argument goes to its field of the table's default record; the
    // photo, the preferred room and the external identifier keep their
    // default. No availabilities, levels or history are taken. Contact
    // details that another owner already has are refused.
    void CreerAvecInfosCompletAvecAuthEtContraintesDef(
        const QString& ANom, const QString& APrenom, const QString& AAbreviationNom, const QString& AInfos, int32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const QString& ANumeroIndividu, uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService, const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel, uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance, uint32_t ANumeroVilleNaissance, const QString& ADiplome, const QString& ACommentaire, const QString& ANumeroInsee, TDateTime ADateEntreeEchelon, double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees, const QString& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrade, uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade, TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration, const QString& ANUMEN, const QString& AParametresInternet, bool AConsultationCDTAutorisee, const QString& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification, const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) override;
    // Also copies the default teacher's availabilities, gives the default
    // levels and takes back the history of a former teacher of the same names
    // (case and accents ignored).
    void Creer(const QString& ANom, const QString& APrenom, uint32_t& ANumeroCree) override;
    // --- Contact details: each operation refuses a missing or built-in
    // teacher; a teacher without contact details gets new ones holding the
    // value, in the same transaction.
    // ANumeroCoordonnees replaces the teacher's details (the old ones are
    // deleted with AAvecSuppression).
    void ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                   bool AAvecSuppression) override;
    void ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) override;
    void ModifierAdresse1(uint32_t ANumeroProfesseur, const QString& AAdresse) override;
    void ModifierAdresse2(uint32_t ANumeroProfesseur, const QString& AAdresse) override;
    void ModifierAdresse3(uint32_t ANumeroProfesseur, const QString& AAdresse) override;
    void ModifierAdresse4(uint32_t ANumeroProfesseur, const QString& AAdresse) override;
    void ModifierCodePostal(uint32_t ANumeroProfesseur, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) override;
    IPtr<IResultat> ModifierVilleTableau(const std::vector<uint32_t>& ATableauProfesseur, uint32_t ANumeroVille,
                                         TypeOptionOperationTableau AOption) override;
    void ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) override;
    IPtr<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauProfesseurs, uint32_t ANumeroPays,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const QString& ATelephoneFixe) override;
    // These two change one part of the mobile phone and keep the other.
    void ModifierTelephonePortable(uint32_t ANumeroProfesseur, const QString& ATelephonePortable) override;
    void ModifierIndicatif(uint32_t ANumeroProfesseur, const QString& AAIndicatif) override;
    // The e-mail authorisation follows the contact-details service's rule,
    // new details or not.
    void ModifierEmail(uint32_t ANumeroProfesseur, const QString& AEmail, bool ACorrDefautEmailAutorise) override;
    IPtr<IResultat> ModifierEmailTableau(const std::vector<uint32_t>& ATableauProfesseurs, const QString& AEmail,
                                         bool ACorrDefautEmailAutorise, TypeOptionOperationTableau AOption) override;
    void ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) override;
    IPtr<IResultat> ModifierAccepteSMSTableau(const std::vector<uint32_t>& ATableauProfesseurs, bool AAccepteSMS,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) override;
    IPtr<IResultat> ModifierAccepteEmailTableau(const std::vector<uint32_t>& ATableauProfesseurs, bool AAccepte,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) override;
    IPtr<IResultat> ModifierAccepteCourrierTableau(const std::vector<uint32_t>& ATableauProfesseurs, bool AAccepte,
                                                   TypeOptionOperationTableau AOption) override;

    // Refuses the built-in teachers.
    void ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur, bool ARemplacantPotentiel) override;
    IPtr<IResultat> ModifierRemplacantPotentielTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                       bool ARemplacantPotentiel,
                                                       TypeOptionOperationTableau AOption) override;
    // A fresh initial login of that kind replaces the teacher's (the built-in
    // teachers included); for GAut_CAS the teacher is left without one.
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;

    // The teacher ANumeroProfesseur, now named ANom APrenom, takes back the
    // history of the former teacher of those names, if there is one. No
    // transaction of its own: the caller's covers it.
    void RattacherProfesseurHistorique(uint32_t ANumeroProfesseur, const QString& ANom, const QString& APrenom);

protected:
    void DeclarerProxies() override;

private:
    // A new login of kind AGenre from the teacher's names, stored in the
    // record's field of that kind (the record is not written).
    void CreerAuthentifiantInitial(TypeProfesseur& AProfesseur, uint32_t ANumeroProfesseur,
                                   TypeGenreAuthentifiant AGenre);
    // The product's own, workspace and program-kind logins the record lacks.
    void CompleterAuthentifiantsInitiaux(TypeProfesseur& AProfesseur);
    // A constraints article, the missing logins, the article.
    void CreerAvecContraintes(TypeProfesseur& AProfesseur, uint32_t& ANumeroCree);
    // The former teacher's evaluations go to teacher ANumeroProfesseur, then
    // the former teacher is deleted.
    void ReprendreEvaluations(uint32_t AHistorique, uint32_t ANumeroProfesseur);

    // The contact-detail field operation: ASurExistantes on the teacher's live
    // details; otherwise new details from the table's default record, changed
    // by ASurNouvelles before their creation, or, without it, by ASurExistantes
    // after.
    void ModifierChampCoordonnees(uint32_t ANumeroProfesseur,
                                  const std::function<void(IServiceCoordonnees&, uint32_t)>& ASurExistantes,
                                  const std::function<void(TypeCoordonnees&)>& ASurNouvelles);
    // The mobile phone of the teacher's details, changed by AChangement.
    void ModifierPortable(uint32_t ANumeroProfesseur, const std::function<void(TypeTelephonePortable&)>& AChangement);

    TBaseXiAmb* FBase;
    TXiProfesseur& FProfesseurs;
};

} // namespace vsm
