#pragma once
// The verifier of teaching services. Structure: a service with a class has a
// teacher, parent links follow the service tree (a part service hangs on its
// group service, a sub-service on a subject service of its class or group, a
// whole-class or whole-group subject service on itself), a group service has
// a part service for each class of its group with its teacher, a sub-service's
// sub-subject belongs to its parent's subject, only part services are
// attached, and the teacher and level links of the meta-subject exist.
// Grading periods: every service has a relation for each grading period (and
// a subject service one for period 0), and sub-services are graded in the
// periods of their parent.

#include "core/containers/EnsembleCardinal.h"
#include "exchange/consistency/VerificationArticleAmb.h"
#include "model/tables/decl/RelationsServices.h"

#include <vector>

namespace vsm {

class TBaseXiAmb;

// The service's label in reports: its subject (or sub-subject) and its class
// or group.
QString LibelleServiceVerification(TBaseXiAmb& ABase, uint32_t AService);

// A service with a class has a live teacher; the class's principal teacher
// takes the place (the service is deleted when the class has none).
class TVerificateurProfesseurDeService : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;
};

class TVerificateurServicePereDeService : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    bool FAutoriseCreation = false;
    uint32_t FIdentServicePereCorrige = 0;
};

// A part service's class is one of its group's classes; otherwise it is deleted.
class TVerificateurClasseDeServicePartie : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The level of a subject service's class is linked to its subject's meta-subject.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Each class of a group service's group has its part service.
class TVerificateurServicesPartiesDeServiceEnGroupe : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    TypeEnsembleCardinal FListeClasses;
};

// A sub-service's sub-subject belongs to its parent's subject.
class TVerificateurMatiereMereDeSousService : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    uint32_t FNumeroMatiereMere = 0;
};

// The class-part services of a group service have its teacher.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Only a part service may be attached, to a whole-class subject service.
class TVerificateurServiceDeRattachement : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;
};

// The service's teacher is linked to its meta-subject at each of its levels.
class TVerificateurRelationProfMetaMatiereDeService : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    TypeEnsembleCardinal FEnsembleNiveaux;
    uint32_t FNumeroMeta = 0;
    uint32_t FNumeroProf = 0;
};

// A sub-service is graded in its parent's periods (the parent gets the
// missing ones) and is not active where its parent is not; a co-taught
// service's sub-services are active wherever it is.
class TVerificateurPeriodeNotationDeSousService : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    std::vector<TypeRelationPeriodeNotationService> FListeRelationsACreer;
    TypeEnsembleCardinal FListeRelationsAActiver;
};

// Every service but a part service has a relation for each grading period,
// and a subject service one for period 0.
class TVerificateurServicePeriodeNotationManquante : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    TypeEnsembleCardinal FListePeriodesNotations;
};

class TVerificateurService_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    // Missing attachment and super-subject are cleared; a missing subject,
    // teacher, class or group deletes the service.
    void AjouterVerificateurs() override;
};

class TVerificateurService : public TVerificateurService_Base {
public:
    using TVerificateurService_Base::TVerificateurService_Base;
    void AjouterVerificateurs() override;

    // Each runs its one check over every service; the report, if any, goes
    // under AErreurMere ("RÉSUMÉ CORRECTIONS" when it was empty).
    static void VerifierProfesseurDeService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierServicePereDeService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierClasseDeServicePartie(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierServicesPartiesDeServiceEnGroupe(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierSousMatiereDeSousService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierRelationProfMetaMatiere(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierPeriodeNotationActive(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierRelationPeriodeNotationService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
