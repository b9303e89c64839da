#pragma once
// The folder tree of the progressions: a folder placed inside a parent folder
// at a rank; a folder has at most one parent.

#include "model/tables/decl/Progressions.h"

namespace vsm {

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
public:
    using TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base;

    // The link between the two folders; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroPere, uint32_t ANumeroFils);
    // The link placing the folder under its parent; 0 for a root folder.
    uint32_t GetNumeroRelationDuFils(uint32_t ANumeroFils);
    // The same as a list (empty or one link).
    void GetNumerosDuFils(uint32_t ANumeroFils, TCardinalDynArray& ANumeros);
    bool EstRacine(uint32_t ANumeroDossier);
    // 0 for a root folder.
    uint32_t GetPere(uint32_t ANumeroDossier);
    // The parent's links, by rank.
    void GetNumerosDuPere(uint32_t ANumeroPere, TCardinalDynArray& ANumeros);
    // The child folders, by rank.
    void GetFilsOrdonnes(uint32_t ANumeroPere, TCardinalDynArray& ANumeros);
    // The child folders, by folder number.
    void GetFils(uint32_t ANumeroPere, TCardinalDynArray& ANumeros);
    // The rank of the last link of the parent; 0 when it has no child.
    int32_t GetDernierOrdre(uint32_t ANumeroPere);
    void GetNumerosDuPereAPartirDe(uint32_t ANumeroPere, int32_t AOrdre, TCardinalDynArray& ANumeros);
    // ANumeroAncetre is the parent, grandparent or a further ancestor of
    // ANumeroDossier. A cycle in the tree ends the walk (False).
    bool EstDescendant(uint32_t ANumeroDossier, uint32_t ANumeroAncetre);
};

} // namespace vsm
