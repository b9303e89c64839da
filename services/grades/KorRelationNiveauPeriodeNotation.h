#pragma once
// Grading periods attached to school levels, as the service screens and
// printouts use them: attaching a period to the level of the class or group
// chosen in a list, detaching a relation, whether a class or group is
// attached, and walking the relations of a period. Changes go through the
// level-period relation service of the current base; these facades answer
// false when anything was raised (traced, never shown).
//
// Classes and groups are given by their rank (from 1) in their list order
// (classes by name, groups by name); a group's levels are those of the
// classes of its students over the calculation period.
// The routines live in a namespace of the unit's name: the walk of a period's
// relations shares its name with the period-class one.
// Main thread only.

#include "services/grades/KorPeriodeNotation.h"

#include <cstdint>

namespace vsm::KorRelationNiveauPeriodeNotation {

// Some of the group's classes are attached and some are not.
inline constexpr uint32_t cAssociationPartielle = 0x7FFF;

bool AssocierPeriodeNiveau(uint32_t APeriode, uint32_t ANiveau);
bool SupprimerRelationNiveauPeriode(uint32_t ARelation);
bool AssocierPeriodeClasseOuGroupe(uint32_t ARangClasse, uint32_t ARangGroupe, uint32_t APeriode);
bool AssocierPeriodeClasse(uint32_t ARangClasse, uint32_t APeriode);
// True when nothing needed creating; else whether every creation went through.
bool AssocierPeriodeGroupe(uint32_t ARangGroupe, uint32_t APeriode);
// The relation cursor on the relation when there is one.
bool ExisteRelationNiveauPeriode(uint32_t APeriode, uint32_t ANiveau);

// 0: attached, or a period that is none or built in; 1: not attached;
// cAssociationPartielle: a group some of whose classes are attached.
uint32_t EtatAssociationClasse(uint32_t APeriode, uint32_t ARangClasse);
uint32_t EtatAssociationClasseNumero(uint32_t APeriode, uint32_t AClasse);
uint32_t EtatAssociationGroupe(uint32_t APeriode, uint32_t ARangGroupe);
// For the calculation period, and for a given one: the class when its rank is
// not 0, else the group.
uint32_t EtatAssociation(uint32_t ARangClasse, uint32_t ARangGroupe);
uint32_t EtatAssociationPourPeriode(uint32_t APeriode, uint32_t ARangClasse, uint32_t ARangGroupe);

// The relations of the period under the period cursor by level, relation
// cursor on each, until ARappel answers true; the cursor is put back.
bool ParcourirRelationsDeLaPeriode(TRappelParcoursBase ARappel, void* AData);
bool PeriodeAssocieeAUnNiveau();

} // namespace vsm::KorRelationNiveauPeriodeNotation
