#pragma once
// Groups seen from their components: the classes and levels behind a group,
// the groups built on a class, the grading kind of a group, the GAEV groups
// (those whose membership follows the timetable product), and a few tests the
// screens and services ask about groups.
//
// A group's classes are its class components and the classes of its
// class-part components; "DesEleves" forms look instead at the classes its
// students have while they are in the group. Sets come out ascending without
// repeats and replace the content of the out array.

#include "core/containers/EnsembleCardinal.h"
#include "model/settings/Type_GenreNotation.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TParametresAnnee;
class TParametresConfiguration;
class TRequetesEleve;
class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationPersonnelRessource;

class TRequetesGroupe : public TRequetesXi {
public:
    TRequetesGroupe(TBaseXi* ABase, TParametresAnnee* AParametresAnnee,
                    TParametresConfiguration* AParametresConfiguration, TXiClasse* AXiClasse, TXiGroupe* AXiGroupe,
                    TXiNiveau* AXiNiveau, TXiPartieDeClasse* AXiPartieDeClasse,
                    TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                    TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse,
                    TXiRelationPersonnelRessource* AXiRelationPersonnelRessource, TRequetesEleve* ARequetesEleve);

    // --- Classes and groups
    // Its class components and the classes of its class-part components.
    virtual void GetClassesDeGroupe(uint32_t AGroupe, TCardinalDynArray& AClasses) const;
    // The groups having the class, or one of its class parts, as a component.
    virtual void GetGroupesDeClasse(uint32_t AClasse, TCardinalDynArray& AGroupes) const;
    bool EstGroupeDeClasse(uint32_t AGroupe, uint32_t AClasse) const;
    // The classes its students have while they are in the group.
    void GetClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                     TCardinalDynArray& AClasses) const;
    void GetClassesDesElevesDuGroupeSurAnnee(uint32_t AGroupe, TCardinalDynArray& AClasses) const;
    // The groups the class's students have while they are in the class.
    void GetGroupesDeClasseEntreLesDates(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                         TCardinalDynArray& AGroupes) const;

    // --- Levels and streams (classes that do not exist are skipped)
    // 0 is among them when one of its classes has no level.
    void GetNiveauxDeGroupe(uint32_t AGroupe, TCardinalDynArray& ANiveaux) const;
    void GetNiveauxDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                     TCardinalDynArray& ANiveaux) const;
    // The one level of its students; 0 when they have none or several.
    uint32_t GetNiveauUniqueDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) const;
    // Its highest standard level (the smallest number among equal ranks);
    // its smallest level when none is standard; 0 without a level.
    uint32_t GetNiveauPrincipalDeGroupe(uint32_t AGroupe) const;
    void GetFilieresDesElevesDuGroupe(uint32_t AGroupe, TCardinalDynArray& AFilieres) const;

    // --- Grading kinds
    TypeEnsembleGenreNotation GetGenresNotationDeGroupe(uint32_t AGroupe) const;
    TypeEnsembleGenreNotation GetGenresNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                                 TDateTime AFin) const;
    // Aucun for no kind, the kind when there is one, Multiple for several
    // (Aucun counting as a kind) or when Multiple is among them.
    static TypeGenreNotation GenreNotationDeGenres(TypeEnsembleGenreNotation AGenres);
    TypeGenreNotation GetGenreNotationDeGroupe(uint32_t AGroupe) const;
    TypeGenreNotation GetGenreNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) const;

    // --- Tests
    // The staff member is linked to one of the group's classes.
    bool EstPersonnelDeGroupe(uint32_t APersonnel, uint32_t AGroupe) const;
    // One of the groups' students is in a troisième class while in the group
    // (the built-in empty class not counted).
    bool GroupesOntElevesDeTroisieme(std::span<const uint32_t> AGroupes, TDateTime ADebut, TDateTime AFin) const;
    // One of the classes of the groups' students shows appreciations on its transcript.
    bool GroupesAvecAppreciationsSurReleve(std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                           TDateTime AFin) const;
    // With classes behind it: one of its class parts is a GAEV part; without
    // any: its MAJAutoDepuisTEV flag.
    bool EstGroupeGaev(uint32_t AGroupe) const;
    // GAEV management is on, the group has components and is GAEV.
    bool EstGroupeGaevGere(uint32_t AGroupe) const;
    // There is at least one GAEV group and every one has components.
    bool GroupesGaevTousComposes() const;
    // The groups built on the other class parts of the partitions of its own
    // class parts (its own parts left out).
    void GetGroupesDesPartiesSoeurs(uint32_t AGroupe, TCardinalDynArray& AGroupes) const;

private:
    TypeEnsembleCardinal ClassesDeGroupe(uint32_t AGroupe) const;
    TypeEnsembleCardinal ClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleCardinal NiveauxDeClasses(const TypeEnsembleCardinal& AClasses) const;
    TypeEnsembleGenreNotation GenresDeClasses(const TypeEnsembleCardinal& AClasses) const;

    TParametresAnnee* FParametresAnnee;
    TParametresConfiguration* FParametresConfiguration;
    TXiClasse* FXiClasse;
    TXiGroupe* FXiGroupe;
    TXiNiveau* FXiNiveau;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
    // Held for the callers that reach it through this object; not read here.
    TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse;
    TXiRelationPersonnelRessource* FXiRelationPersonnelRessource;
    TRequetesEleve* FRequetesEleve;
};

} // namespace vsm
