#include "ui/controls/ListePositionnelle.h"

#include "platform/rtl/Exceptions.h"

namespace vsm::ListePositionnelle {

TListe* CreerListe() { return new TListe(); }

void DetruireListe(TListe*& AListe) {
    if (!AListe)
        return;
    while (TNoeud* n = AListe->Premier) {
        RetirerNoeud(n, AListe);
        delete n;
    }
    delete AListe;
    AListe = nullptr;
}

TNoeud* CreerNoeud() { return new TNoeud(); }

void DetruireNoeud(TNoeud* ANoeud, TListe* AListe) {
    if (!ANoeud)
        return;
    RetirerNoeud(ANoeud, AListe);
    delete ANoeud;
}

bool ContientNoeud(const TNoeud* ANoeud, const TListe* AListe) {
    if (!ANoeud || !AListe)
        return false;
    for (const TNoeud* n = AListe->Premier; n; n = n->Suivant)
        if (n == ANoeud)
            return true;
    return false;
}

void RetirerNoeud(TNoeud* ANoeud, TListe* AListe) {
    if (!ContientNoeud(ANoeud, AListe))
        return;
    if (ANoeud->Precedent)
        ANoeud->Precedent->Suivant = ANoeud->Suivant;
    else
        AListe->Premier = ANoeud->Suivant;
    if (ANoeud->Suivant)
        ANoeud->Suivant->Precedent = ANoeud->Precedent;
    else
        AListe->Dernier = ANoeud->Precedent;
    ANoeud->Suivant = nullptr;
    ANoeud->Precedent = nullptr;
}

void InsererNoeud(TNoeud* ANoeud, int32_t APosition, TListe* AListe) {
    if (!ANoeud || !AListe)
        return;
    // Linking a node twice would make a cycle or cut another list.
    if (ANoeud->Suivant || ANoeud->Precedent || AListe->Premier == ANoeud)
        throw EInvalidOperation(QStringLiteral("Le noeud appartient déjà à une liste"));
    if (APosition <= 1 || !AListe->Premier) {
        ANoeud->Suivant = AListe->Premier;
        if (AListe->Premier)
            AListe->Premier->Precedent = ANoeud;
        AListe->Premier = ANoeud;
        if (!AListe->Dernier)
            AListe->Dernier = ANoeud;
        return;
    }
    TNoeud* n = AListe->Premier;
    for (int32_t i = 1; i < APosition && n; ++i)
        n = n->Suivant;
    if (n) {
        ANoeud->Suivant = n;
        ANoeud->Precedent = n->Precedent;
        n->Precedent->Suivant = ANoeud;
        n->Precedent = ANoeud;
    } else {
        ANoeud->Precedent = AListe->Dernier;
        AListe->Dernier->Suivant = ANoeud;
        AListe->Dernier = ANoeud;
    }
}

TNoeud* RetirerNoeudA(int32_t APosition, TListe* AListe) {
    TNoeud* n = NoeudA(APosition, AListe);
    if (n)
        RetirerNoeud(n, AListe);
    return n;
}

int32_t PositionNoeud(const TNoeud* ANoeud, const TListe* AListe) {
    if (!ANoeud || !AListe)
        return 0;
    int32_t p = 1;
    for (const TNoeud* n = AListe->Premier; n; n = n->Suivant, ++p)
        if (n == ANoeud)
            return p;
    return 0;
}

TNoeud* NoeudA(int32_t APosition, const TListe* AListe) {
    if (!AListe)
        return nullptr;
    TNoeud* n = AListe->Premier;
    for (int32_t i = 1; i < APosition && n; ++i)
        n = n->Suivant;
    return n;
}

int32_t NombreNoeuds(const TListe* AListe) {
    int32_t c = 0;
    if (AListe)
        for (const TNoeud* n = AListe->Premier; n; n = n->Suivant)
            ++c;
    return c;
}

} // namespace vsm::ListePositionnelle
