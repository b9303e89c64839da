#pragma once
// Levels seen from courses and teachers (the levels a teacher teaches, the
// subjects he teaches at a level), and which levels are in use or may go.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/EnsembleCardinal.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesGroupe;
class TXiClasse;
class TXiGroupe;
class TXiHistorique;
class TXiMEF;
class TXiNiveau;
class TXiRelationCoursRessource;

class TRequetesNiveau : public TRequetesXi {
public:
    TRequetesNiveau(TBaseXi* ABase, TXiClasse* AXiClasse, TXiGroupe* AXiGroupe, TXiMEF* AXiMEF, TXiNiveau* AXiNiveau,
                    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiHistorique* AXiHistorique,
                    TRequetesGroupe* ARequetesGroupe);

    // The levels of its classes (0 left out) and of the classes of its groups.
    void GetNiveauxDeCours(uint32_t ACours, TCardinalDynArray& ANiveaux) const;
    // Over the teacher's courses of those statuses meeting the weeks (any
    // weeks with AAnneeEntiere).
    void GetNiveauxDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts, bool AAnneeEntiere,
                                const TypeDomaine& ADomaine, TCardinalDynArray& ANiveaux) const;
    void GetNiveauxDeProfesseurDansMatiere(uint32_t AProfesseur, uint32_t AMatiere, bool AAnneeEntiere,
                                           const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                           TCardinalDynArray& ANiveaux) const;
    void GetMatieresDeProfesseurAuNiveau(uint32_t AProfesseur, uint32_t ANiveau, bool AAnneeEntiere,
                                         const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                         TCardinalDynArray& AMatieres) const;
    void GetClassesDeNiveau(uint32_t ANiveau, TCardinalDynArray& AClasses) const;
    // By level number.
    void GetNiveauxAvecClasses(TCardinalDynArray& ANiveaux) const;
    // It has a class, or a history article.
    bool NiveauEstUtilise(uint32_t ANiveau) const;
    void GetNiveauxUtilises(TCardinalDynArray& ANiveaux) const;
    uint32_t NombreNiveauxUtilises() const;
    // Not standard and not in use.
    bool NiveauEstSupprimable(uint32_t ANiveau) const;
    void GetNiveauxSupprimables(TCardinalDynArray& ANiveaux) const;

private:
    TypeEnsembleCardinal NiveauxDeCours(uint32_t ACours) const;
    // The teacher's course relations kept by status and weeks.
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts, bool AAnneeEntiere,
                                            const TypeDomaine& ADomaine) const;
    // The relation's own subject, else its course's.
    uint32_t MatiereDeRelation(uint32_t ARelation) const;

    TXiClasse* FXiClasse;
    // Held for the callers that reach them through this object; not read here.
    TXiGroupe* FXiGroupe;
    TXiMEF* FXiMEF;
    TXiNiveau* FXiNiveau;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiHistorique* FXiHistorique;
    TRequetesGroupe* FRequetesGroupe;
};

} // namespace vsm
