#pragma once
// Father-son links between next year's teacher entries: an entry has at most
// one father. The walks below a father end even when the links turn in a
// circle: each entry is visited once.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/ArbresPrevisionnels.h"

namespace vsm {

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
public:
    using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

    // The link whose son is the entry; 0 when none.
    uint32_t GetNumeroParFils(uint32_t ANumeroFils) const;
    bool EstFils(uint32_t ANumero) const { return GetNumeroParFils(ANumero) != 0; }
    // The entry's father; the entry itself when it has none.
    uint32_t GetPere(uint32_t ANumero) const;
    // Every existing entry below the entry, at any depth; the walk stops at a
    // son that no longer exists.
    TypeEnsembleCardinal GetDescendants(uint32_t ANumero) const;
    // The links of the whole tree below the entry.
    void GetRelationsDescendantes(uint32_t ANumero, TypeEnsembleCardinal& AEnsemble) const;

    // The entries of a teacher, in the order of the teacher's index; sons are
    // left out unless AAvecFils.
    TCardinalDynArray GetNumerosParProfSouhaite(uint32_t ANumeroProfesseur, bool AAvecFils) const;
    TCardinalDynArray GetNumerosParProfPropose(uint32_t ANumeroProfesseur, bool AAvecFils) const;
    // GetNumerosParProfPropose, only the entries asking for a teacher of the
    // discipline.
    TCardinalDynArray GetNumerosProfDeLaDisciplineParProfPropose(uint32_t ANumeroProfesseur, bool AAvecFils) const;

private:
    TCardinalDynArray LiensDuPere(uint32_t ANumeroPere) const;
    TCardinalDynArray Filtrer(const TCardinalDynArray& AEntrees, bool AAvecFils, bool ADeLaDisciplineSeulement) const;
};

} // namespace vsm
