#include "model/tables/Type_AutorisationModePersonnel.h"

namespace vsm {

namespace {

// The absence rights of the 22 and 23 layouts, which differ only in where the
// dispensation consultation comes from.
template <class Absence>
TypeAutorisationAbsencePersonnel AbsenceAvant23(const Absence& A, bool AConsulterDispense) {
    TypeAutorisationAbsencePersonnel r;
    r.AutoriserSaisie_Absence = A.AutoriserSaisie_Absence;
    r.ModifierMotifs_Absence = A.ModifierMotifs_Absence;
    r.AutoriserSaisie_AbsenceRepas = A.AutoriserSaisie_AbsenceRepas;
    r.AutoriserSaisie_AbsenceInternat = A.AutoriserSaisie_AbsenceInternat;
    r.ConsulterAbsence = A.ConsulterAbsence;
    r.AutoriserSaisie_Suivi = A.AutoriserSaisie_Suivi;
    r.AutoriserSaisie_AncienAppel = A.AutoriserSaisie_FeuilleAppel;
    r.SaisieSimplifiee_AncienAppel = A.SaisieSimplifiee_FeuilleAppel;
    r.AutoriserEnvoi_Courrier = A.AutoriserEnvoi_Courrier;
    r.AutoriserEnvoi_SMS = A.AutoriserEnvoi_SMS;
    r.ConsulterDispense = AConsulterDispense;
    r.AutoriserSaisie_Dispense = A.AutoriserSaisie_Dispense;
    r.AutoriserSaisieDecompteRepasAPreparer = A.AutoriserSaisieDecompteRepasAPreparer;
    r.AutoriserSaisieAbsencesDemiPension = A.AutoriserSaisieAbsencesDemiPension;
    return r;
}

template <class Punition>
TypeAutorisationPunitionPersonnel PunitionAvant23(const Punition& A) {
    TypeAutorisationPunitionPersonnel r;
    r.ConsulterRetenuesEtTIG = A.ConsulterRetenuesEtTIG;
    return r;
}

template <class Infos>
TypeAutorisationInfosPersonnel InfosAvant23(const Infos& A) {
    TypeAutorisationInfosPersonnel r;
    r.ModifierFichePersonnel = A.ModifierFichePersonnel;
    r.AccesPageAccueil = true;
    r.EstAutoriseAEnvoyerMailEtablissement = A.EstAutoriseAEnvoyerMailEtablissement;
    r.EstAutoriseATelechargerClient = A.EstAutoriseATelechargerClient;
    return r;
}

// The common part of the 21 and pre-platform layouts.
template <class Rubrique>
TypeRubriqueAutorisation RubriqueAvant21(const Rubrique& A) {
    TypeRubriqueAutorisation r;
    r.SaisieAutorisee = A.SaisieAutorisee;
    r.AutEleve.ConsulterTrombinoscope = true;
    r.AutAbsence.AutoriserSaisie_Absence = A.AutAbsence.AutoriserSaisie_Absence;
    r.AutAbsence.ModifierMotifs_Absence = A.AutAbsence.ModifierMotifs_Absence;
    r.AutAbsence.AutoriserSaisie_AbsenceRepas = A.AutAbsence.AutoriserSaisie_AbsenceRepas;
    r.AutAbsence.AutoriserSaisie_AbsenceInternat = A.AutAbsence.AutoriserSaisie_AbsenceInternat;
    r.AutAbsence.AutoriserSaisie_AncienAppel = A.AutAbsence.AutoriserSaisie_FeuilleAppel;
    r.AutAbsence.SaisieSimplifiee_AncienAppel = A.AutAbsence.SaisieSimplifiee_FeuilleAppel;
    r.AutAbsence.AutoriserEnvoi_Courrier = A.AutAbsence.AutoriserEnvoi_Courrier;
    r.AutAbsence.AutoriserEnvoi_SMS = A.AutAbsence.AutoriserEnvoi_SMS;
    r.AutVieEtablissement.ConsulterActualites = A.AutVieEtablissement.ConsulterActualites;
    r.AutVieEtablissement.ConsulterAgenda = A.AutVieEtablissement.ConsulterAgenda;
    r.AutVieEtablissement.ConsulterMenus = A.AutVieEtablissement.ConsulterMenus;
    return r;
}

} // namespace

TypeRubriqueAutorisation Convert(const TypeNetRubriqueAutorisationAvant23& AAncienne) {
    TypeRubriqueAutorisation r;
    r.SaisieAutorisee = AAncienne.SaisieAutorisee;
    r.AutEleve = AAncienne.AutEleve;
    // This layout's dispensation consultation is not kept: the absence one stands for it.
    r.AutAbsence = AbsenceAvant23(AAncienne.AutAbsence, AAncienne.AutAbsence.ConsulterAbsence);
    r.AutPunition = PunitionAvant23(AAncienne.AutPunition);
    r.AutVieEtablissement = AAncienne.AutVieEtablissement;
    r.AutCompetence = AAncienne.AutCompetence;
    r.AutInfos = InfosAvant23(AAncienne.AutInfos);
    return r;
}

TypeRubriqueAutorisation Convert(const TypeNetRubriqueAutorisationAvant22& AAncienne) {
    TypeRubriqueAutorisation r;
    r.SaisieAutorisee = AAncienne.SaisieAutorisee;
    r.AutEleve.ConsulterTrombinoscope = true;
    r.AutAbsence = AbsenceAvant23(AAncienne.AutAbsence, AAncienne.AutAbsence.ConsulterDispense);
    r.AutPunition = PunitionAvant23(AAncienne.AutPunition);
    r.AutVieEtablissement = AAncienne.AutVieEtablissement;
    r.AutCompetence = AAncienne.AutCompetence;
    r.AutInfos = InfosAvant23(AAncienne.AutInfos);
    return r;
}

TypeRubriqueAutorisation Convert(const TypeNETRubriqueAutorisationAvant21& AAncienne) {
    TypeRubriqueAutorisation r = RubriqueAvant21(AAncienne);
    r.AutCompetence = AAncienne.AutCompetence;
    return r;
}

TypeRubriqueAutorisation Convert(const TypeNetRubriqueAutorisationAvantAmberon& AAncienne) {
    return RubriqueAvant21(AAncienne);
}

} // namespace vsm
