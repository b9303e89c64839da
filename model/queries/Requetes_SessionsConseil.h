#pragma once
// The grid of a class-council session against the timetable grid: a session
// has its own days of DureeParJour session places, its day starting at a
// place of the timetable's day, and a session place covers a part of a
// timetable place by the ratio of the two sequence lengths. Also the weeks in
// which council sessions displace ordinary courses.

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/ListeCardinal.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TXiConseilDeClasse;
class TXiCours;
class TXiCoursGenantSession;
class TXiRelationCoursRessource;
class TXiSessionConseil;

// The councils of a session held outside two dates (GetConseilsHorsDates).
struct TypeConseilsHorsDates {
    TDateTime DateDebut = 0;
    TDateTime DateFin = 0;
    TypeListeCardinal Conseils;
    // Those whose course is imposed, when they are kept apart.
    TypeListeCardinal ConseilsImposes;
};

class TRequetesSessionsConseil : public TRequetesXi {
public:
    TRequetesSessionsConseil(TBaseXi* ABase, TXiSessionConseil* AXiSessionConseil,
                             TXiConseilDeClasse* AXiConseilDeClasse, TXiCours* AXiCours,
                             TXiCoursGenantSession* AXiCoursGenantSession,
                             TXiRelationCoursRessource* AXiRelationCoursRessource,
                             TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                             TRequetesPlaces* ARequetesPlaces, TRequetesCoursDeRessource* ARequetesCoursDeRessource);

    // A is at least the grid's places per sequence and a multiple of it.
    bool EstMultipleDesPlacesParSequence(uint32_t A) const;
    // With P the grid's places per sequence: (D div P) x (A - E x P) when D
    // is a positive multiple of P, else D x (A div P - E).
    uint32_t ConvertirPlaceSession(uint32_t A, uint32_t D, uint32_t E) const;
    // The weeks from the session's first to its last day.
    // EExceptionArticleInexistant for a missing session.
    void GetDomaineSession(uint32_t ASession, TypeDomaine& ADomaine) const;
    // Turns a span of the timetable's day (place of the day, duration) into
    // one of the session's day; False when the session is missing or the span
    // falls outside the session's day, the values then unchanged.
    bool ConvertirSpanEnSession(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) const;
    // The session places at which a course placed so falls, one per week of
    // the session that the placement's weeks hold (the array is emptied first).
    void GetPlacesDuCoursDansSession(uint32_t ASession, const TypePlaceEtDuree& APlacement,
                                     TPlaceEtDureeDynArray& APlaces) const;
    // The course's session places (in APlaces), and whether a resource of one
    // of the session's councils has the course in the weeks of one of them.
    bool EstCoursEnConflitAvecSession(uint32_t ANumeroCours, uint32_t ASession, TPlaceEtDureeDynArray& APlaces);
    // The weeks in which the sessions that the course is declared to hinder,
    // and that cancel it, displace it.
    void GetDomaineGeneParSessions(uint32_t ANumeroCours, TypeDomaine& ADomaine);
    // The session's placed councils held outside the holder's dates go to its
    // first list; without ATous, the imposed ones go to the second instead.
    void GetConseilsHorsDates(TypeConseilsHorsDates& AConseils, uint32_t ASession, bool ATous) const;

private:
    TXiSessionConseil* FXiSessionConseil;
    TXiConseilDeClasse* FXiConseilDeClasse;
    TXiCours* FXiCours;
    TXiCoursGenantSession* FXiCoursGenantSession;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TParametresGrille* FParametresGrille;
    TParametresAnnee* FParametresAnnee;
    [[maybe_unused]] TRequetesPlaces* FRequetesPlaces;
    TRequetesCoursDeRessource* FRequetesCoursDeRessource;
};

} // namespace vsm
