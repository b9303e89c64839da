#pragma once
// What a group is made of: classes, class parts or other resources, each
// named by its kind and its number in the table of that kind. The empty group
// may not be the group of a relation.

#include "model/tables/Type_Collections_GenreRessource.h"
#include "model/tables/Type_ListesRessources.h"
#include "model/tables/decl/Groupes.h"

#include <span>

namespace vsm {

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
public:
    using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

    void DeclarerReferences() override;
    void DeclarerValeursInterdites() override;

    // 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroGroupe, TypeGenreRessource AGenre, uint32_t ANumeroComposante) const;
    bool ExisteRelation(uint32_t ANumeroGroupe, TypeGenreRessource AGenre, uint32_t ANumeroComposante) const {
        return GetNumeroRelation(ANumeroGroupe, AGenre, ANumeroComposante) != 0;
    }
    // By kind, then component number.
    TCardinalDynArray GetNumerosRelationsDuGroupe(uint32_t ANumeroGroupe) const;
    // By group number.
    TCardinalDynArray GetNumerosRelationsDeComposante(uint32_t ANumeroComposante, TypeGenreRessource AGenre) const;
    bool EstGroupeSansComposante(uint32_t ANumeroGroupe) const;

    // The group's components, by kind then number.
    void GetComposantesDuGroupe(uint32_t ANumeroGroupe, TypeListeGenreRessourceEtNumero& AListe) const;
    void GetEnsembleComposantesDuGroupe(uint32_t ANumeroGroupe, TypeEnsembleGenreRessourceEtNumero& AEnsemble) const;
    // The lists are emptied first.
    void GetListesComposantesDuGroupe(uint32_t ANumeroGroupe, TypeListesRessources& AListes) const;
    // The component numbers of one kind, ascending.
    TCardinalDynArray GetComposantesDeGenre(TypeGenreRessource AGenre, uint32_t ANumeroGroupe) const;
    TCardinalDynArray GetClassesDuGroupe(uint32_t ANumeroGroupe) const {
        return GetComposantesDeGenre(TypeGenreRessource::Classe, ANumeroGroupe);
    }
    TCardinalDynArray GetPartiesDuGroupe(uint32_t ANumeroGroupe) const {
        return GetComposantesDeGenre(TypeGenreRessource::PartieDivision, ANumeroGroupe);
    }
    TCardinalDynArray GetNumerosComposantes(uint32_t ANumeroGroupe) const;
    uint32_t NombreComposantes(uint32_t ANumeroGroupe) const { return uint32_t(GetNumerosComposantes(ANumeroGroupe).size()); }
    // The group's class parts of that class.
    TCardinalDynArray GetPartiesDuGroupeDansClasse(uint32_t ANumeroGroupe, uint32_t ANumeroClasse) const;
    // Its classes and the classes of its class parts.
    TypeEnsembleCardinal GetClassesConcerneesParGroupe(uint32_t ANumeroGroupe) const;

    // The groups that hold a component, ascending.
    TCardinalDynArray GetNumerosGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero) const;
    TCardinalDynArray GetNumerosGroupesDeComposantes(TypeGenreRessource AGenre, std::span<const uint32_t> ANumeros) const;
    // The same groups as (Groupe, number) pairs.
    void GetGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero, TypeListeGenreRessourceEtNumero& AListe) const;
};

} // namespace vsm
