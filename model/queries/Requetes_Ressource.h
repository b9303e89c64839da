#pragma once
// Questions on the timetable resources themselves: which resources go with a
// resource (a class with its parts and groups, a group with its components, a
// room with its group of rooms), a resource's preferred calendar, whether it
// is multiple, and the default article of each kind.

#include "core/calendar/Type_GenreRessource.h"
#include "model/tables/Type_Collections_GenreRessource.h"
#include "model/tables/Type_ListesRessources.h"
#include "store/xi/BaseXi.h"

#include <set>

namespace vsm {

class TAssocParGenreValeurEtTable;
class TRequetesDomaines;
class TRequetesGroupe;
class TXiClasse;
class TXiClientServeur_;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TXiSalle;

// The table the association holds for that kind of resource; null when none.
TXiClientServeur_* TableDeGenre(const TAssocParGenreValeurEtTable& AAssoc, TypeGenreRessource AGenre);

class TRequetesRessource : public TRequetesXi {
public:
    TRequetesRessource(TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TXiGroupe* AXiGroupe, TXiClasse* AXiClasse,
                       TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                       TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                       TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse, TXiRelationSalles* AXiRelationSalles,
                       TAssocParGenreValeurEtTable* AAssocGenres, TRequetesDomaines* ARequetesDomaines,
                       TRequetesGroupe* ARequetesGroupe);

    // 0 for a missing resource; a teacher's or a room's occurrences, else 1.
    int32_t GetNombreDOccurences(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // A teacher or a room with more than one occurrence.
    bool EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero) const;
    uint32_t GetNumeroArticleParDefaut(TypeGenreRessource AGenre) const;
    // A class's own, a class part's class's, the calendar most of a group's
    // components prefer (0 when they are split); 0 for teachers and rooms.
    uint32_t GetCalendrierPreferentiel(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // The preferred calendar counted most often among the resources; 0 on a
    // tie for first place. APlusieurs: more than one calendar was counted.
    uint32_t GetCalendrierMajoritaire(const TGenreRessourceEtNumeroDynArray& ARessources, bool& APlusieurs) const;
    // The resource with those that go with it, in a fixed order (the list is
    // emptied first).
    void GetRessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero, TypeListeGenreRessourceEtNumero& AListe,
                            bool AAvecFamilleSalles, bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes) const;
    // The same as an array; for a group with its components, the sorted set
    // of them together with what goes with each component.
    void GetRessourcesLieesEtendues(TypeGenreRessource AGenre, uint32_t ANumero,
                                    TGenreRessourceEtNumeroDynArray& ARessources, bool AAvecFamilleSalles,
                                    bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes) const;
    // One set per kind: a class with its parts and the groups of both.
    void GetRessourcesParGenre(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsemblesRessources& AEnsembles) const;
    // A class part linked to the other, or a room's group (or topmost group);
    // False for the other kinds.
    bool EstRessourceEnglobante(TypeGenreRessource AGenre, uint32_t ARessourceA, uint32_t ARessourceB) const;
    // One of the classes (or a class of the students of one of the groups over
    // the period) prints appreciations on its transcript.
    bool AvecAppreciationsSurReleve(TypeGenreRessource AGenre, const TCardinalDynArray& ANumeros, TDateTime ADebut,
                                    TDateTime AFin) const;

private:
    uint32_t CalendrierPreferentiel(TypeGenreRessource AGenre, uint32_t ANumero, std::set<uint32_t>& AGroupesVus) const;
    uint32_t CalendrierMajoritaire(const TGenreRessourceEtNumeroDynArray& ARessources, bool& APlusieurs,
                                   std::set<uint32_t>& AGroupesVus) const;
    bool ClasseAvecAppreciationsSurReleve(uint32_t AClasse) const;

    TXiProfesseur* FXiProfesseur;
    TXiGroupe* FXiGroupe;
    TXiClasse* FXiClasse;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiSalle* FXiSalle;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
    TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse;
    TXiRelationSalles* FXiRelationSalles;
    TAssocParGenreValeurEtTable* FAssocGenres;
    [[maybe_unused]] TRequetesDomaines* FRequetesDomaines;
    TRequetesGroupe* FRequetesGroupe;
    TXiClientServeur_* FTablesDeGenre[cNbGenresRessource] = {};
};

} // namespace vsm
