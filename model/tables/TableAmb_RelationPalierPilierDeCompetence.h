#pragma once
// The pillars a level works on: one relation per level and pillar, in an
// order within the level, with the options of the pillar at that level.

#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"

namespace vsm {

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
public:
    using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;

    // -1 (not 0) for a missing relation.
    int32_t GetOrdreDansPalier(uint32_t ANumero) const;

    // 0 when none; an empty AIdLPC is not looked up.
    uint32_t ChercherParPalierEtPilier(uint32_t APalier, uint32_t APilier);
    uint32_t ChercherParPalierEtOrdre(uint32_t APalier, int32_t AOrdreDansPalier);
    uint32_t ChercherParIdLPC(const QString& AIdLPC);
    // The first relation by number whose code is exactly ACode (case included);
    // an empty ACode finds the first relation without a code.
    uint32_t ChercherParCodeNOTANET(const QString& ACode) const;

    // The relations of a level by their order in it; of a pillar by level number.
    void ListerParPalier(uint32_t APalier, TCardinalDynArray& ANumeros);
    void ListerParPilier(uint32_t APilier, TCardinalDynArray& ANumeros);
    // The pillars of a level by pillar number; by their order in the level
    // (without pillar 0); only the read-only ones, by their order in the level.
    void ListerPiliersDePalier(uint32_t APalier, TCardinalDynArray& ANumeros);
    void ListerPiliersDePalierParOrdre(uint32_t APalier, TCardinalDynArray& ANumeros);
    void ListerPiliersLectureSeuleDePalier(uint32_t APalier, TCardinalDynArray& ANumeros);
    uint32_t NombrePiliersLectureSeuleDePalier(uint32_t APalier);
    // The levels of a pillar by level number; by the levels' order (missing levels left out).
    void ListerPaliersDePilier(uint32_t APilier, TCardinalDynArray& ANumeros);
    void ListerPaliersDePilierParOrdre(uint32_t APilier, TCardinalDynArray& ANumeros);

    // The options of the relation of that level and pillar (False, -1 without one).
    bool EstLectureSeule(uint32_t APalier, uint32_t APilier);
    bool AvecSousItemsDePalierEtPilier(uint32_t APalier, uint32_t APilier);
    int32_t GetOrdreDansPalierDePalierEtPilier(uint32_t APalier, uint32_t APilier);
    // The pillar is validated as a whole domain: the application allows it and
    // the relation asks for it or is read-only.
    bool AvecValidationDomaine(uint32_t ARelation) const;
    bool AvecValidationDomaineDePalierEtPilier(uint32_t APalier, uint32_t APilier);
    // The order a new relation of the level takes: 1, or one after the highest.
    int32_t OrdreSuivantDansPalier(uint32_t APalier);

    // Relation sets (ascending, no repeats) from which the competence queries
    // take the pillars of a class's level: the common-base pillars at level
    // "P3"; the computer-skills pillar at "P4" and the foreign-language pillar
    // at "P4" and "P5"; the official read-only relations.
    void ListerRelationsSocleP3(TCardinalDynArray& ARelations);
    void ListerRelationsP4(TCardinalDynArray& ARelations);
    void ListerRelationsOfficiellesLectureSeule(TCardinalDynArray& ARelations) const;

protected:
    TypeModeIndexation DeclIndexIdLPC(const TypeRelationPalierPilierDeCompetence& AArticle) override;

private:
    // The relations of the level in their order within it.
    TCardinalDynArray RelationsDePalier(uint32_t APalier);
    // The relations of the pillar by level number.
    TCardinalDynArray RelationsDePilier(uint32_t APilier);
};

} // namespace vsm
