#pragma once
// Questions on one course or one course family: its date in a week, its
// duration, how many school weeks it takes, whether a father keeps resources
// of its own, and which weeks it really runs in.

#include "core/calendar/Duree.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesPlaces;
class TXiAlternance;
class TXiAnnulationCours;
class TXiCalendrier;
class TXiClasse;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationCoursRessource;
class TXiSalle;
struct TypeCours;
struct TypeDomaine;

class TRequetesCours : public TRequetesXi {
public:
    TRequetesCours(TBaseXi* ABase, TXiAlternance* AXiAlternance, TXiProfesseur* AXiProfesseur,
                   TXiClasse* AXiClasse, TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                   TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternance,
                   TXiCalendrier* AXiCalendrier, TXiRelationCoursRessource* AXiRelationCoursRessource,
                   TXiCours* AXiCours, TXiMatiere* AXiMatiere, TXiAnnulationCours* AXiAnnulationCours,
                   TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                   TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines,
                   TRequetesPlaces* ARequetesPlaces);

    // 0 for a missing or unplaced course (a son takes its father's state).
    TDateTime GetDateHeureCours(uint32_t ACours, int32_t ASemaine, bool AFin = false, bool AAvecHeure = false);
    // The zero duration for a missing course.
    void GetDureeCours(uint32_t ACours, TypeDuree& ADuree);
    void GetDureeCoursRecord(const TypeCours& ACours, TypeDuree& ADuree);
    // A fortnight course counts half the open weeks, rounded up.
    int32_t NombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine);
    int32_t NombreSemainesDuCoursPlace(const TypeCours& ACours, const TypeDomaine& ADomaine);
    // A father keeps resources of its own (groups aside) that none of its
    // sons takes; a son's class part takes its class with it.
    bool EstPereAvecRessourcesPropres(uint32_t ACours);
    // False for a missing course.
    bool EstCoursDeCalendrierPeriode(uint32_t ACours, uint32_t APeriode);
    // The reasons why the course cannot be taught by several teachers at once:
    // 1 fewer than two teachers over ADomaine, 2 a father, 4 a son, 8 a
    // distribution mode, 16 weeks that vary over ADomaine, 32 a teacher
    // relation with its own rhythm, weighting or subject.
    // EExceptionArticleInexistant for a missing course (as for the tests below).
    uint8_t GetObstaclesCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine);
    bool PeutEtreCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine);
    // The family (a son answers for its father) does not run, or its
    // resources do not take part, in every week of ADomaine it touches.
    bool EstCoursVariableSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles);
    // Every domain of the family is made of whole periods of ACalendrier (the
    // full year for 0).
    bool EstCoursSurPeriodesEntieres(uint32_t ACours, uint32_t ACalendrier);
    // The father's fortnight weeks over ADomaine when one of its A (B) sons
    // finds no A (B) week there; empty otherwise.
    void GetDomaineSansQuinzaineDesFils(uint32_t ACours, const TypeDomaine& ADomaine, TypeDomaine& AResultat);
    // The course's weeks before ADate; a week whose lesson started before
    // ADate counts as past.
    void GetDomaineCoursAvantDate(uint32_t ACours, TypeDomaine& AResultat, TDateTime ADate);
    // A normal course over weeks of ADomaine that also has school weeks outside it.
    bool DepasseDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
    // EExceptionArticleInexistant for a missing course.
    bool EstCoursDeMatiereClasseGroupe(uint32_t ACours, uint32_t AClasse, uint32_t AGroupe, uint32_t AMatiere);
    bool EstClasseGroupeDuCours(uint32_t ACours, uint32_t AClasse, uint32_t AGroupe);
    // The course's weeks, less those a whole-base cancellation takes from a normal course.
    void GetDomaineEffectifDuCours(uint32_t ACours, TypeDomaine& ADomaine);

private:
    // The courses of a family to test: a son's father's family, a father's
    // sons and then the father, any other course alone.
    TCardinalDynArray CoursDeLaFamille(const TypeCours& ACours, uint32_t ANumero);
    bool EstDomaineEntier(const TypeDomaine& ADomaine, uint32_t ACalendrier);

    TXiAlternance* FXiAlternance;
    TXiProfesseur* FXiProfesseur;
    TXiClasse* FXiClasse;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiSalle* FXiSalle;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternance;
    TXiCalendrier* FXiCalendrier;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiCours* FXiCours;
    TXiMatiere* FXiMatiere;
    TXiAnnulationCours* FXiAnnulationCours;
    TParametresGrille* FParametresGrille;
    TParametresAnnee* FParametresAnnee;
    TRequetesAlternance* FRequetesAlternance;
    TRequetesDomaines* FRequetesDomaines;
    TRequetesPlaces* FRequetesPlaces;
};

} // namespace vsm
