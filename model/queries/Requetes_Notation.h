#pragma once
// When a student has grades: the latest (or earliest) date of his grades in
// the services of a class, a group or a class part over a period, the grades
// he has in or outside given resources, and the assessments behind them.
// The services that move a student between resources ask it so that no
// membership ends before, or starts after, a grade that depends on it.
//
// A counted grade is any grade but absent and not graded. "The student's
// service" for an assessment is the assessment's service of his single class
// at its date. Periods are two dates, both included. Latest dates are 0 when
// nothing qualifies; earliest dates are then the open end of time (the
// latest date there is, MaxDateTime, so that a date computed from it stays a
// date).

#include "core/calendar/Domaine.h"
#include "core/calendar/EnsembleDateTime.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TParametresAnnee;
class TRequetesEleve;
class TRequetesServiceNotation;
class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationGroupeComposante;
class TXiService;

class TRequetesNotation : public TRequetesXi {
public:
    static constexpr TDateTime cDateVide = 0;
    static const TDateTime cDateOuverte;

    TRequetesNotation(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiDevoir* AXiDevoir,
                      TXiNoteDEleve* AXiNoteDEleve, TXiService* AXiService,
                      TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                      TRequetesServiceNotation* ARequetesServiceNotation, TRequetesEleve* ARequetesEleve);

    // --- Through the services of resources (group services without class)
    TDateTime DerniereDateNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                          TDateTime AFin) const;
    TDateTime DerniereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin) const;
    TDateTime DerniereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    TDateTime DerniereDateNoteDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                            TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremiereDateNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                          TDateTime AFin) const;
    TDateTime PremiereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremiereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremiereDateNoteDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                            TDateTime ADebut, TDateTime AFin) const;

    // --- Through the student's service of each assessment (any grade)
    TDateTime DerniereDateNoteServiceHorsGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                 TDateTime ADebut, TDateTime AFin) const;
    TDateTime DerniereDateNoteServiceDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                 TDateTime ADebut, TDateTime AFin) const;
    void GetDatesNotesServiceDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                         TDateTime AFin, TypeEnsembleDateTime& ADates) const;
    // Counted grades whose student's service is neither of a listed group nor
    // (without group) of the class; each hit raises the lower bound.
    TDateTime DerniereDateNoteHorsClasseEtGroupes(uint32_t AEleve, uint32_t AClasse,
                                                  std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                                  TDateTime AFin) const;
    TDateTime DerniereDateNoteDeGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe, const TypeDomaine& ADomaine) const;
    TDateTime DerniereDateNoteDePartieSurDomaine(uint32_t AEleve, uint32_t APartie, const TypeDomaine& ADomaine) const;

    // --- Grades selected by resource (ascending grade numbers)
    // The resource of a grade is that of the student's service, or with
    // Classe and not AParServiceDeLEleve the class of the assessment's own
    // service. For PartieDivision, the listed parts stand for the groups
    // built on them and grades are compared by group.
    void GetNotesSelonRessources(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                 TDateTime ADebut, TDateTime AFin, bool AHors, bool AParServiceDeLEleve,
                                 TCardinalDynArray& ANotes) const;
    void GetNotesDansRessources(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                TDateTime ADebut, TDateTime AFin, bool AParServiceDeLEleve,
                                TCardinalDynArray& ANotes) const {
        GetNotesSelonRessources(AEleve, AGenre, ARessources, ADebut, AFin, false, AParServiceDeLEleve, ANotes);
    }
    void GetNotesHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                TDateTime ADebut, TDateTime AFin, bool AParServiceDeLEleve,
                                TCardinalDynArray& ANotes) const {
        GetNotesSelonRessources(AEleve, AGenre, ARessources, ADebut, AFin, true, AParServiceDeLEleve, ANotes);
    }
    void GetNotesSansAbsenceDansRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                           std::span<const uint32_t> ARessources, TDateTime ADebut, TDateTime AFin,
                                           bool AParServiceDeLEleve, TCardinalDynArray& ANotes) const;
    void GetNotesSansAbsenceHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                           std::span<const uint32_t> ARessources, TDateTime ADebut, TDateTime AFin,
                                           bool AParServiceDeLEleve, TCardinalDynArray& ANotes) const;
    void GetNotesHorsRessourcesSurAnnee(uint32_t AEleve, TypeGenreRessource AGenre,
                                        std::span<const uint32_t> ARessources, TCardinalDynArray& ANotes) const;
    TDateTime DerniereDateNoteHorsRessources(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                             TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremiereDateNoteHorsClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    void GetDatesNotesDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                  TDateTime AFin, TypeEnsembleDateTime& ADates) const;
    void GetDatesNotesDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                 TypeEnsembleDateTime& ADates) const;
    // One entry per counted grade, in ascending grade order.
    void GetDevoirsNotesDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                    TDateTime AFin, TypeListeCardinal& ADevoirs) const;
    void GetDevoirsNotesHorsClasseEtGroupes(uint32_t AEleve, uint32_t AClasse, std::span<const uint32_t> AGroupes,
                                            TDateTime ADebut, TDateTime AFin, TypeListeCardinal& ADevoirs) const;

private:
    // The student's grades in the assessments of the listed groups' services without class.
    TCardinalDynArray NotesDansServicesDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes) const;
    TCardinalDynArray GroupesDePartie(uint32_t APartie) const;
    // The student's grades whose assessment is dated within the period, with
    // the student's service; calls AVisiter(grade, assessment date, service).
    template <class F>
    void PourNotesParServiceDeLEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin, F AVisiter) const;
    bool EstNoteComptee(uint32_t ANote) const;
    TCardinalDynArray SansAbsence(const TCardinalDynArray& ANotes) const;

    TParametresAnnee* FParametresAnnee;
    TXiDevoir* FXiDevoir;
    TXiNoteDEleve* FXiNoteDEleve;
    TXiService* FXiService;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
    TRequetesServiceNotation* FRequetesServiceNotation;
    TRequetesEleve* FRequetesEleve;
};

} // namespace vsm
