#pragma once
// The member rooms of the groups of rooms. A room counts as a group when its
// number of occurrences in the room table is above 1, otherwise as a plain
// room. A room belongs to at most one group in practice; the lookups take the
// first group the member index gives.

#include "model/tables/decl/GroupesDeSalles.h"

namespace vsm {

// What GetRelationsDuGroupe and GetSallesDuGroupe take (bits of a one-byte set).
inline constexpr uint8_t OptionSallesSimples = 1u << 0;        // members that are plain rooms
inline constexpr uint8_t OptionGroupes = 1u << 1;              // members that are groups
inline constexpr uint8_t OptionSallesDesSousGroupes = 1u << 2; // after a member group, its plain rooms

// What GetSituationSalle answers (bits of a one-byte set).
inline constexpr uint8_t SituationSalleSimple = 1u << 0;
inline constexpr uint8_t SituationGroupe = 1u << 1;
inline constexpr uint8_t SituationDansGroupe = 1u << 2;
inline constexpr uint8_t SituationDansGroupeDeGroupe = 1u << 3;

class TXiRelationSalles : public TXiRelationSalles_Base {
public:
    using TXiRelationSalles_Base::TXiRelationSalles_Base;

    // The built-in room may be neither a group nor a member.
    void DeclarerValeursInterdites() override;

    // The relations in which the room is a member.
    TCardinalDynArray GetNumerosRelationsDeSalle(uint32_t ANumeroSalle);
    // The group the room belongs to; 0 when none.
    uint32_t GetGroupeDeSalle(uint32_t ANumeroSalle);
    // The outermost group above the room; the room itself when it belongs to
    // no group. A loop of groups ends the climb at the last group before the
    // loop comes back.
    uint32_t GetGroupeRacine(uint32_t ANumeroSalle);
    // The same, but 0 when the room belongs to no group.
    uint32_t GetGroupeRacineOuZero(uint32_t ANumeroSalle);
    // The relations of the group's members by member number, as AOptions selects.
    TCardinalDynArray GetRelationsDuGroupe(uint32_t ANumeroGroupe, uint8_t AOptions);
    // The members of those relations, in the same order.
    TCardinalDynArray GetSallesDuGroupe(uint32_t ANumeroGroupe, uint8_t AOptions);
    // The Situation* bits of the room; 0 when it does not exist.
    uint8_t GetSituationSalle(uint32_t ANumeroSalle);
    // The sum of the occurrences of the rooms of GetSallesDuGroupe.
    int32_t NombreDOccurencesDuGroupe(uint32_t ANumeroGroupe, uint8_t AOptions);
    // The highest priority among the group's plain and group members; 0 when none.
    uint32_t GetPrioriteMaxDuGroupe(uint32_t ANumeroGroupe);

private:
    bool EstGroupe(uint32_t ANumeroSalle) const;
    uint32_t Racine(uint32_t ANumeroSalle);
};

} // namespace vsm
