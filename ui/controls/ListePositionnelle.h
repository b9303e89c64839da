#pragma once
// A small doubly linked list whose nodes are addressed by their position,
// from 1. The list control keeps the order of its columns in one: moving a
// column is removing its node and inserting it at another place. Nodes are
// made and owned by the caller (the list only links them), except that
// destroying a list frees the nodes still in it; their data never is.
// Every positional operation walks the links from the first node.

#include <cstdint>

namespace vsm::ListePositionnelle {

struct TNoeud {
    void* Donnee = nullptr; // the caller's element
    TNoeud* Suivant = nullptr;
    TNoeud* Precedent = nullptr;
};

struct TListe {
    TNoeud* Premier = nullptr;
    TNoeud* Dernier = nullptr;
};

TListe* CreerListe();
// Frees every node still in the list, then the list; clears the variable.
// Nothing when it is already null.
void DetruireListe(TListe*& AListe);

TNoeud* CreerNoeud();
// Unlinks the node from the list when it is in it, then frees it.
void DetruireNoeud(TNoeud* ANoeud, TListe* AListe);

bool ContientNoeud(const TNoeud* ANoeud, const TListe* AListe);
// Unlinks the node when it is in the list; nothing otherwise.
void RetirerNoeud(TNoeud* ANoeud, TListe* AListe);
// Inserts a node that is in no list at the position: first for 1 or less,
// appended beyond the last node. A node that still has links, or is the first
// node of this list, is refused (EInvalidOperation) and nothing changes.
void InsererNoeud(TNoeud* ANoeud, int32_t APosition, TListe* AListe);
// Unlinks and answers the node at the position (1 or less: the first); null
// for an empty list or beyond the last node.
TNoeud* RetirerNoeudA(int32_t APosition, TListe* AListe);
// The node's position, 0 when it is not in the list.
int32_t PositionNoeud(const TNoeud* ANoeud, const TListe* AListe);
// The node at the position (1 or less: the first); null beyond the last node.
TNoeud* NoeudA(int32_t APosition, const TListe* AListe);
int32_t NombreNoeuds(const TListe* AListe);

} // namespace vsm::ListePositionnelle
