#pragma once
// The teaching services as the gradebook's screens, printouts and other
// services see them: the service through which a student is graded for an
// assessment, the services of a teacher or of a student, the labels of a
// service's subject, and walks over the services of the current base around
// the current service (the service table's cursor).
//
// Everything works on the current base. Every routine that moves a cursor
// puts it back before returning; walks put the service cursor on each
// service before calling back. Reads only, except the general-coefficient
// setter, which goes through the general-coefficient facades.
// Main thread only.

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"
#include "model/tables/decl/RelationsServices.h"
#include "model/tables/decl/Services.h"
#include "platform/rtl/DateTime.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TBaseXiAmb;

// Class methods only.
class TService {
public:
    TService() = delete;

    // The service of the student's class, on the assessment's day, that the
    // assessment counts in; ARelationDevoirService is that link. False when
    // the student had no class that day or no link leads to a service of
    // that class (a group service never matches). Raises
    // EExceptionArticleInexistant for an assessment that does not exist.
    static bool GetServiceDeLElevePourLeDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir,
                                               TypeRelationDevoirService& ARelationDevoirService,
                                               TypeService& AArticle);
    // The services PourChaqueServiceDuProfesseur walks, in its order.
    static void GetListeDesServicesDuProfesseur(uint32_t ANumeroProfesseur, TypeListeCardinal& AListe);
    // The services of the student's classes and groups over the school year.
    static void GetListeDesServicesDeLEleve(uint32_t ANumeroEleve, TypeListeCardinal& AListe);

    // Empty for 0 and for a service that cannot be read.
    // The label of the subject, or of the sub-subject for a sub-service.
    static QString StrLibelleMatiere(uint32_t ANumero);
    // The subject's label; for a sub-service, its parent's subject.
    static QString StrMatiere(uint32_t ANumero);
    // The sub-subject's label of a sub-service; empty for a subject service.
    static QString StrSousMatiere(uint32_t ANumero);
};

// Answers true to stop the walk.
using TRappelService = bool (*)(TBaseXiAmb* ABase, void* AData);

// The services of the teacher under the teacher cursor: his own, the parents
// of his sub-services, and every service of a co-teaching he takes part in,
// ascending. Answers the answer that stopped the walk, else false.
bool PourChaqueServiceDuProfesseur(TRappelService ARappel, void* AData);
// The same for a teacher given by number; false for 0 or an unknown teacher.
bool PourChaqueServiceDuProfesseur(uint32_t ANumeroProfesseur, TRappelService ARappel, void* AData);

// Every service, in key order (kind, subject, class, group, teacher).
bool ParcourirServices(TRappelService ARappel, void* AData);
// The services of the class under the class cursor (its part services included).
bool ParcourirServicesDeLaClasseCourante(TRappelService ARappel, void* AData);
// The services of the group under the group cursor (its part services included).
bool ParcourirServicesDuGroupeCourant(TRappelService ARappel, void* AData);
// The subject services of the subject under the subject cursor.
bool ParcourirServicesDeLaMatiereCourante(TRappelService ARappel, void* AData);
// The services of the student's classes and groups between the two dates.
bool ParcourirServicesDeLEleve(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin, TRappelService ARappel,
                               void* AData);

// The sub-services hanging on a subject service; 0 for a sub-service or an
// unknown number.
uint32_t NombreSousServices(uint32_t ANumeroService);
// From a part service, moves the cursor to its group service; false (cursor
// unmoved) for any other service.
bool AllerAuServiceDuGroupe();
// Moves the cursor to the service the current one is attached to; false
// (cursor unmoved) when it is attached to none that exists.
bool AllerAuServiceDeRattachement();

// The teachers of the current service: its own, and for a co-taught subject
// service the teachers of its sub-services. Empty without current service.
TypeEnsembleCardinal ProfesseursDuServiceCourant();
uint32_t NombreProfesseursDuServiceCourant();
bool ServiceCourantAPlusieursProfesseurs();

uint32_t OrdreDansReleveDuServiceCourant();
bool ServiceCourantVisibleDansReleve();
bool ServiceVisibleDansReleve(uint32_t ANumeroService);
// Whether assessments are counted in the current service.
bool ServiceCourantADesDevoirs();
bool ServiceCourantSansDevoir();

// Sets the general coefficient of the current service's subject for its
// class and the period: 1.00 removes the class's standard article, another
// value changes or creates it. A group service applies it to each of its
// class parts. False when the service has neither class nor parts, or a
// facade call failed.
bool ModifierCoefficientGeneralDuServiceCourant(uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient);

} // namespace vsm
