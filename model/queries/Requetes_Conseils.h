#pragma once
// Who takes part in which class council, who presides it, which classes a
// council or a session covers, and which ordinary courses collide with
// councils. A council is a course of status ConseilDeClasse whose place
// counts session places from the start of its session.

#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/ListeCardinal.h"
#include "model/tables/decl/ConseilsDeClasse.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TAssociationCardinalDomaine;
class TParametresGrille;
class TRequetesSessionsConseil;
class TXiClasse;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCours;
class TXiHoraireSession;
class TXiPersonnel;
class TXiRelationCoursRessource;
class TXiSessionConseil;

// A set of TypeGenreConvocationConseil: bit g for the role g.
using TypeEnsembleGenresConvocationConseil = uint8_t;

class TRequetesConseils : public TRequetesXi {
public:
    TRequetesConseils(TBaseXi* ABase, TXiConseilDeClasse* AXiConseilDeClasse, TXiSessionConseil* AXiSessionConseil,
                      TXiHoraireSession* AXiHoraireSession, TXiCours* AXiCours, TXiClasse* AXiClasse,
                      TXiRelationCoursRessource* AXiRelationCoursRessource,
                      TXiConvocationConseil* AXiConvocationConseil, TXiPersonnel* AXiPersonnel,
                      TParametresGrille* AParametresGrille, TRequetesSessionsConseil* ARequetesSessionsConseil);

    // --- Councils of a resource or a person
    // The session's councils of the resource, with the relation through which
    // it takes part (only obligatory ones with AObligatoires), in relation order.
    void GetConseilsDeRessource(uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ASession,
                                TCardinalDynArray& AConseils, TCardinalDynArray& ARelations, bool AObligatoires) const;
    void GetTableauConseilsDeRessource(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                       TCardinalDynArray& AConseils) const;
    void GetTableauConseilsDeRessourceObligatoire(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                                  bool AObligatoires, TCardinalDynArray& AConseils) const;
    // The list is emptied first.
    void GetListeConseilsDeRessource(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                     bool AObligatoires, TypeListeCardinal& AConseils) const;
    // The session's councils to which the person is convened in one of the
    // roles of the set, role after role (only obligatorily with AObligatoires).
    void GetConseilsDeConvoque(uint32_t ASession, TypeEnsembleGenresConvocationConseil AGenres,
                               uint32_t ANumeroConvoque, bool AObligatoires, TypeListeCardinal& AConseils) const;
    void GetTableauConseilsDeConvoque(uint32_t ASession, TypeEnsembleGenresConvocationConseil AGenres,
                                      uint32_t ANumeroConvoque, bool AObligatoires, TCardinalDynArray& AConseils) const;
    // The councils of the class's courses, ascending.
    void GetConseilsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& AConseils) const;
    // The person's convocations to councils of sessions that end on or after ADate, ascending.
    void GetConvocationsDesSessionsEnCours(TypeGenreConvocationConseil AGenre, uint32_t ANumero, TDateTime ADate,
                                           TCardinalDynArray& AConvocations) const;

    // --- Collisions with councils
    // The session's weeks meet the placement's, and the session's day starts
    // before the course ends in its day. False for a missing session.
    bool EstCoursDansPlageSession(const TypePlaceEtDuree& APlacement, uint32_t ASession) const;
    // The council's course is placed and the span of session places meets it.
    bool ChevaucheConseil(const TypePlaceEtDuree& ASpan, uint32_t AConseil) const;
    // One session place of the placement meets one of the resource's councils of the session.
    bool EstCoursEnConflitAvecConseils(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                       const TypePlaceEtDuree& APlacement, bool AObligatoires) const;
    // An ordinary course one of whose teachers or rooms has an obligatory
    // council of the session at a time the course falls in.
    bool EstCoursGenantPourSession(uint32_t ANumeroCours, uint32_t ASession) const;
    // The weeks of ADomaine in which the course collides with councils.
    void GetDomaineGeneParConseils(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeDomaine& AResultat) const;
    // The same, with the weeks of each council it collides with.
    void GetDomaineGeneParConseilsEtConseils(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             TAssociationCardinalDomaine& AConseils, TypeDomaine& AResultat) const;

    // --- Principal teachers and presidents
    // A principal teacher (first or second) of one of the course's classes.
    bool EstProfPrincipalDuCours(uint32_t ANumeroProfesseur, uint32_t ANumeroCours) const;
    bool EstProfPrincipalDuConseil(uint32_t ANumeroProfesseur, uint32_t AConseil) const;
    // AConvocation: the person's convocation as president (0 when none). True
    // when it is obligatory and the person is a staff member who may preside.
    bool EstPresidentDuConseil(uint32_t ANumeroPersonnel, uint32_t AConseil, uint32_t& AConvocation) const;
    bool EstPresidentOuPersonnelConvoque(uint32_t ANumeroPersonnel, uint32_t AConseil) const;
    // The staff member of the first president convocation that holds; 0 when none.
    uint32_t GetPresidentDuConseil(uint32_t AConseil, uint32_t& AConvocation) const;

    // --- Classes
    void GetClassesDuConseil(uint32_t AConseil, TCardinalDynArray& AClasses) const;
    // The union over the session's councils, ascending.
    void GetClassesDeSession(uint32_t ASession, TCardinalDynArray& AClasses) const;

private:
    void DomaineGeneParConseils(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TAssociationCardinalDomaine& AConseils, TypeDomaine& AResultat) const;

    TXiConseilDeClasse* FXiConseilDeClasse;
    TXiSessionConseil* FXiSessionConseil;
    [[maybe_unused]] TXiHoraireSession* FXiHoraireSession;
    TXiCours* FXiCours;
    TXiClasse* FXiClasse;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiConvocationConseil* FXiConvocationConseil;
    TXiPersonnel* FXiPersonnel;
    TParametresGrille* FParametresGrille;
    TRequetesSessionsConseil* FRequetesSessionsConseil;
};

} // namespace vsm
