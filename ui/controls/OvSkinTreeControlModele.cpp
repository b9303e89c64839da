#include "ui/controls/OvSkinTreeControlModele.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace vsm {

const char16_t* const NomsImagesNoeud[cNombreImagesNoeud] = {
    u"BoutonRadioNonCocheActif", u"BoutonRadioCocheActif",      u"BoutonRadioNonCocheInactif",
    u"BoutonRadioCocheInactif",  u"BoutonRadioNonCocheEnfonce", u"BoutonRadioCocheEnfonce",
    u"BoiteNonCocheeActive",     u"BoiteCocheeActive",          u"BoiteNonCocheeInactive",
    u"BoiteCocheeInactive",      u"BoiteNonCocheeEnfoncee",     u"BoiteCocheeEnfoncee",
    u"DeploiementIcone"};

// ------------------------------------------------------------ order list

TOrdresNodeTreeControl::TOrdresNodeTreeControl(int32_t ALength)
    : FNombreElements(std::max(0, ALength)), FListe(std::size_t(FNombreElements), -1) {}

void TOrdresNodeTreeControl::Vider() { std::fill(FListe.begin(), FListe.begin() + FNombreElements, -1); }

void TOrdresNodeTreeControl::Copie(const TOrdresNodeTreeControl& AOrdres) {
    if (&AOrdres == this)
        return;
    FNombreElements = AOrdres.FNombreElements;
    FListe.assign(AOrdres.FListe.begin(), AOrdres.FListe.begin() + AOrdres.FNombreElements);
}

TIntegerDynArray TOrdresNodeTreeControl::Items() const {
    return TIntegerDynArray(std::span<const int32_t>(FListe.data(), std::size_t(FNombreElements)));
}

int32_t TOrdresNodeTreeControl::GetElement(int32_t AOrdre) const {
    if (AOrdre < 0 || AOrdre >= FNombreElements)
        ErreurVerificationEtendue();
    return FListe[std::size_t(AOrdre)];
}

void TOrdresNodeTreeControl::SetElement(int32_t AOrdre, int32_t AValue) {
    if (AOrdre < 0 || AOrdre >= FNombreElements)
        ErreurVerificationEtendue();
    FListe[std::size_t(AOrdre)] = AValue;
}

int32_t TOrdresNodeTreeControl::GetOrdre(int32_t AElement) const {
    for (int32_t p = 0; p < FNombreElements; ++p)
        if (FListe[std::size_t(p)] == AElement)
            return p;
    return -1;
}

bool TOrdresNodeTreeControl::Inserer(int32_t AEltOrigine, int32_t AEltCible, bool AAvantCible) {
    // -1 marks an empty position: it is no element that could be moved.
    if (AEltOrigine == -1 || AEltCible == -1)
        return false;
    const int32_t o = GetOrdre(AEltOrigine);
    int32_t c = GetOrdre(AEltCible);
    if (o < 0 || c < 0 || o == c)
        return false;
    int32_t* l = FListe.data();
    if (o < c) {
        if (AAvantCible)
            --c;
        if (o == c)
            return false;
        for (int32_t i = o; i < c; ++i)
            l[i] = l[i + 1];
    } else {
        if (!AAvantCible)
            ++c;
        if (o == c)
            return false;
        for (int32_t i = o; i > c; --i)
            l[i] = l[i - 1];
    }
    l[c] = AEltOrigine;
    return true;
}

// ------------------------------------------------------------- node data

TOvSkinDataNoeud::TOvSkinDataNoeud(TypeControlNoeud ATypeControl, int32_t AIdent, TOrdresNodeTreeControl* AOrdresNoeud,
                                   int32_t AElementOrdonne)
    : FOrdresNoeud(AOrdresNoeud), FElementOrdonne(AElementOrdonne), FTypeControl(ATypeControl), FIdent(AIdent) {}

int32_t TOvSkinDataNoeud::GetOrdre() const {
    // Element -1 is "no element": it would otherwise find the first empty place.
    if (!FOrdresNoeud || FElementOrdonne == -1)
        return -1;
    return FOrdresNoeud->GetOrdre(FElementOrdonne);
}

int32_t TOvSkinDataNoeud::ImageIndex(bool AEtatClicke) const {
    switch (FTypeControl) {
    case TypeControlNoeud::cCaseCocherLier:
    case TypeControlNoeud::cCaseCocherPropager:
    case TypeControlNoeud::cCaseCocher:
        if (!FValide)
            return FCheck ? IN_BoiteCocheeInactive : IN_BoiteNonCocheeInactive;
        if (AEtatClicke)
            return FCheck ? IN_BoiteCocheeEnfoncee : IN_BoiteNonCocheeEnfoncee;
        return FCheck ? IN_BoiteCocheeActive : IN_BoiteNonCocheeActive;
    case TypeControlNoeud::cRadioBouton:
        if (!FValide)
            return FCheck ? IN_BoutonRadioCocheInactif : IN_BoutonRadioNonCocheInactif;
        if (AEtatClicke)
            return FCheck ? IN_BoutonRadioCocheEnfonce : IN_BoutonRadioNonCocheEnfonce;
        return FCheck ? IN_BoutonRadioCocheActif : IN_BoutonRadioNonCocheActif;
    case TypeControlNoeud::cLibelle:
        break;
    }
    return IN_DeploiementIcone;
}

// ------------------------------------------------------------------ node

TNoeudArbre::TNoeudArbre(TNoeudArbre* AParent, const QString& ATexte, std::unique_ptr<TOvSkinDataNoeud> AData)
    : FParent(AParent), FData(std::move(AData)), FTexte(ATexte) {}

int32_t TNoeudArbre::Index() const {
    // Top nodes have no parent here: the tree asks its own list for them.
    if (!FParent)
        return -1;
    for (std::size_t i = 0; i < FParent->FEnfants.size(); ++i)
        if (FParent->FEnfants[i].get() == this)
            return int32_t(i);
    return -1;
}

int32_t TNoeudArbre::Level() const {
    int32_t n = 0;
    for (const TNoeudArbre* p = FParent; p; p = p->FParent)
        ++n;
    return n;
}

TNoeudArbre* TNoeudArbre::GetPrevSibling() const {
    if (!FParent)
        return nullptr;
    const int32_t i = Index();
    return i > 0 ? FParent->FEnfants[std::size_t(i - 1)].get() : nullptr;
}

TNoeudArbre* TNoeudArbre::GetNextSibling() const {
    if (!FParent)
        return nullptr;
    const int32_t i = Index();
    return i >= 0 && i + 1 < FParent->Count() ? FParent->FEnfants[std::size_t(i + 1)].get() : nullptr;
}

bool TNoeudArbre::AEnDescendant(const TNoeudArbre* ANoeud) const {
    for (const TNoeudArbre* p = ANoeud ? ANoeud->FParent : nullptr; p; p = p->FParent)
        if (p == this)
            return true;
    return false;
}

void TNoeudArbre::Expand(bool ARecursif) {
    FDeploye = true;
    if (ARecursif)
        for (auto& e : FEnfants)
            e->Expand(true);
}

void TNoeudArbre::Collapse(bool ARecursif) {
    FDeploye = false;
    if (ARecursif)
        for (auto& e : FEnfants)
            e->Collapse(true);
}

// ------------------------------------------------------------------ tree

TOvSkinTreeControlFixe::TOvSkinTreeControlFixe() = default;

TOvSkinTreeControlFixe::~TOvSkinTreeControlFixe() = default;

TNoeudArbre* TOvSkinTreeControlFixe::Ajouter(TNoeudArbre* AParent, const QString& ATexte,
                                             std::unique_ptr<TOvSkinDataNoeud> AData) {
    if (!AData)
        throw Exception(QStringLiteral("Un nœud de l'arbre doit avoir ses données."));
    std::unique_ptr<TNoeudArbre> noeud(new TNoeudArbre(AParent, ATexte, std::move(AData)));
    TNoeudArbre* n = noeud.get();
    (AParent ? AParent->FEnfants : FRacines).push_back(std::move(noeud));
    return n;
}

TOvSkinTreeControlFixe::TEnfants& TOvSkinTreeControlFixe::Freres(TNoeudArbre* ANoeud) {
    return ANoeud->FParent ? ANoeud->FParent->FEnfants : FRacines;
}

void TOvSkinTreeControlFixe::Supprimer(TNoeudArbre* ANoeud) {
    if (!ANoeud)
        return;
    if (FSelection && (FSelection == ANoeud || ANoeud->AEnDescendant(FSelection)))
        FSelection = nullptr;
    TEnfants& freres = Freres(ANoeud);
    const auto it = std::find_if(freres.begin(), freres.end(), [ANoeud](const auto& n) { return n.get() == ANoeud; });
    if (it == freres.end())
        return;
    // Out of the tree first, so that nothing reaches it while it is freed.
    std::unique_ptr<TNoeudArbre> libere = std::move(*it);
    freres.erase(it);
}

void TOvSkinTreeControlFixe::Vider() {
    FSelection = nullptr;
    FRacines.clear();
}

TNoeudArbre* TOvSkinTreeControlFixe::PremierNoeud() const { return FRacines.empty() ? nullptr : FRacines[0].get(); }

TNoeudArbre* TOvSkinTreeControlFixe::Suivant(const TNoeudArbre* ANoeud) const {
    if (!ANoeud)
        return nullptr;
    if (ANoeud->HasChildren())
        return ANoeud->FEnfants[0].get();
    for (const TNoeudArbre* n = ANoeud; n; n = n->FParent) {
        const TEnfants& freres = n->FParent ? n->FParent->FEnfants : FRacines;
        for (std::size_t i = 0; i < freres.size(); ++i)
            if (freres[i].get() == n) {
                if (i + 1 < freres.size())
                    return freres[i + 1].get();
                break;
            }
    }
    return nullptr;
}

void TOvSkinTreeControlFixe::ToutDeployer() {
    for (auto& r : FRacines)
        r->Expand(true);
}

void TOvSkinTreeControlFixe::ToutReduire() {
    for (auto& r : FRacines)
        r->Collapse(true);
}

// ------------------------------------------------------------ check rules

void TOvSkinTreeControlFixe::SetCoche(TNoeudArbre* Node, bool AValeur, int AMode) {
    if (!Node || !Node->Data())
        return;
    switch (Node->Data()->FTypeControl) {
    case TypeControlNoeud::cCaseCocherLier:
        CocherLie(Node, AValeur);
        break;
    case TypeControlNoeud::cCaseCocherPropager:
        CocherPropage(Node, AValeur, AMode);
        break;
    case TypeControlNoeud::cCaseCocher:
        Node->Data()->FCheck = AValeur;
        MettreAJourImagesNoeud(Node);
        break;
    case TypeControlNoeud::cRadioBouton:
        CocherRadio(Node, AValeur);
        break;
    case TypeControlNoeud::cLibelle:
        break;
    }
}

void TOvSkinTreeControlFixe::CocherLie(TNoeudArbre* Node, bool AValeur) {
    // The group is the linked boxes among the siblings: a plain box or a
    // label beside them neither keeps the group's check nor receives it.
    std::vector<TNoeudArbre*> groupe;
    for (auto& f : Freres(Node))
        if (f->Data() && f->Data()->FTypeControl == TypeControlNoeud::cCaseCocherLier)
            groupe.push_back(f.get());
    TOvSkinDataNoeud* d = Node->Data();
    if (AValeur || groupe.size() < 2) {
        d->FCheck = true;
        MettreAJourImagesNoeud(Node);
        return;
    }
    const bool autreCoche =
        std::any_of(groupe.begin(), groupe.end(), [Node](TNoeudArbre* f) { return f != Node && f->Data()->FCheck; });
    d->FCheck = false;
    if (!autreCoche) {
        // The group never loses its last check: it moves to the first other box.
        TNoeudArbre* premier =
            *std::find_if(groupe.begin(), groupe.end(), [Node](TNoeudArbre* f) { return f != Node; });
        premier->Data()->FCheck = true;
        MettreAJourValidite(premier);
        MettreAJourImagesNoeud(premier);
    }
    MettreAJourImagesNoeud(Node);
}

void TOvSkinTreeControlFixe::CocherPropage(TNoeudArbre* Node, bool AValeur, int AMode) {
    TOvSkinDataNoeud* d = Node->Data();
    if (!d->FValide)
        return;
    if (AValeur && FAvecChoixReduction)
        Node->Expand(false);
    if ((AMode == cModeDirect || AMode == cModeDepuisParent) && Node->HasChildren())
        for (int32_t i = 0; i < Node->Count(); ++i)
            SetCoche(Node->Item(i), AValeur, cModeDepuisParent);
    d->FCheck = AValeur;
    MettreAJourImagesNoeud(Node);
    TNoeudArbre* parent = Node->Parent();
    if (parent && AMode != cModeDepuisParent) {
        bool valeurParent = AValeur;
        for (int32_t i = 0; !valeurParent && i < parent->Count(); ++i)
            valeurParent = parent->Item(i)->Data() && parent->Item(i)->Data()->FCheck;
        if (parent->Data() && valeurParent != parent->Data()->FCheck) {
            SetCoche(parent, valeurParent, cModeDepuisEnfant);
            MettreAJourValidite(parent);
        }
    } else if (!parent && AMode == cModeDepuisEnfant) {
        MettreAJourValidite(Node);
        Redessiner();
    }
}

void TOvSkinTreeControlFixe::CocherRadio(TNoeudArbre* Node, bool AValeur) {
    // A radio button is never unchecked directly: another one is checked.
    if (!AValeur || Node->Data()->FCheck)
        return;
    for (auto& f : Freres(Node)) {
        TOvSkinDataNoeud* d = f->Data();
        if (!d || d->FTypeControl != TypeControlNoeud::cRadioBouton)
            continue;
        d->FCheck = false;
        MettreAJourImagesNoeud(f.get());
        MettreAJourValidite(f.get());
    }
    Node->Data()->FCheck = true;
    MettreAJourImagesNoeud(Node);
}

void TOvSkinTreeControlFixe::InverserCoche(TNoeudArbre* Node) {
    if (!Node || !Node->Data())
        return;
    const TOvSkinDataNoeud* d = Node->Data();
    if (!d->FValide || d->FTypeControl == TypeControlNoeud::cLibelle)
        return;
    SetCoche(Node, !d->FCheck, cModeDirect);
    MettreAJourValidite(Node);
    Redessiner();
}

// --------------------------------------------------------------- validity

void TOvSkinTreeControlFixe::ValiditeDepuisParent(TNoeudArbre* Node) {
    if (!Node || !Node->Data())
        return;
    const TNoeudArbre* parent = Node->Parent();
    if (parent && parent->Data()) {
        const TOvSkinDataNoeud* p = parent->Data();
        Node->Data()->FValide = (p->FCheck || Node->Data()->FTypeControl == TypeControlNoeud::cCaseCocherPropager ||
                                 p->FTypeControl == TypeControlNoeud::cLibelle) &&
                                p->FValide;
    }
    MettreAJourImagesNoeud(Node);
}

void TOvSkinTreeControlFixe::ValiditeDepuisEnfants(TNoeudArbre* Node) {
    for (TNoeudArbre* n = Node; n; n = n->Parent()) {
        TOvSkinDataNoeud* d = n->Data();
        if (!d || d->FTypeControl != TypeControlNoeud::cCaseCocherPropager || !n->HasChildren())
            continue;
        // A child greyed only because this box is unchecked still counts:
        // otherwise unchecking a box over plain children would grey the box
        // itself, and nothing could ever check it again.
        bool valide = false;
        for (int32_t i = 0; !valide && i < n->Count(); ++i) {
            const TOvSkinDataNoeud* e = n->Item(i)->Data();
            valide = e && (e->FValide ||
                           (d->FValide && !d->FCheck && e->FTypeControl != TypeControlNoeud::cCaseCocherPropager));
        }
        d->FValide = valide;
        MettreAJourImagesNoeud(n);
    }
}

void TOvSkinTreeControlFixe::MettreAJourValidite(TNoeudArbre* Node) {
    if (!Node)
        return;
    ValiditeDepuisParent(Node);
    for (int32_t i = 0; i < Node->Count(); ++i)
        MettreAJourValidite(Node->Item(i));
    ValiditeDepuisEnfants(Node);
}

// ----------------------------------------------------------------- images

void TOvSkinTreeControlFixe::MettreAJourImagesNoeud(TNoeudArbre* Node) {
    if (!Node || !Node->Data())
        return;
    Node->FImageIndex = Node->FSelectedIndex = Node->Data()->ImageIndex(FEtatClicke);
}

void TOvSkinTreeControlFixe::MettreAJourImages() {
    for (TNoeudArbre* n = PremierNoeud(); n; n = Suivant(n))
        MettreAJourImagesNoeud(n);
}

// ------------------------------------------------------- order and moves

int32_t TOvSkinTreeControlFixe::ComparerOrdres(const TNoeudArbre* Node1, const TNoeudArbre* Node2) {
    const int32_t r1 = Node1 && Node1->Data() ? Node1->Data()->GetOrdre() : -1;
    const int32_t r2 = Node2 && Node2->Data() ? Node2->Data()->GetOrdre() : -1;
    if (r1 == -1 || r2 == -1)
        return 0;
    return r1 < r2 ? -1 : (r1 > r2 ? 1 : 0);
}

void TOvSkinTreeControlFixe::TrierEnfants(TEnfants& AEnfants) {
    // Nodes without a position compare equal to every node, which is no
    // order a general sort may rely on: they keep their places, and the
    // ranked nodes are sorted into the places the ranked nodes held.
    std::vector<std::size_t> places;
    std::vector<std::unique_ptr<TNoeudArbre>> classes;
    for (std::size_t i = 0; i < AEnfants.size(); ++i)
        if (AEnfants[i]->Data() && AEnfants[i]->Data()->GetOrdre() != -1) {
            places.push_back(i);
            classes.push_back(std::move(AEnfants[i]));
        }
    std::stable_sort(classes.begin(), classes.end(),
                     [](const auto& a, const auto& b) { return ComparerOrdres(a.get(), b.get()) < 0; });
    for (std::size_t k = 0; k < places.size(); ++k)
        AEnfants[places[k]] = std::move(classes[k]);
    for (auto& e : AEnfants)
        TrierEnfants(e->FEnfants);
}

void TOvSkinTreeControlFixe::Trier(TNoeudArbre* ANoeud) { TrierEnfants(ANoeud ? ANoeud->FEnfants : FRacines); }

bool TOvSkinTreeControlFixe::DeplacerNoeud(TNoeudArbre* ANoeud, TNoeudArbre* ACible, bool AAvantCible) {
    if (!ANoeud || !ACible || !ANoeud->Data() || !ACible->Data())
        return false;
    TOrdresNodeTreeControl* ordres = ANoeud->Data()->FOrdresNoeud;
    if (!ordres || ACible->Data()->FOrdresNoeud != ordres)
        return false;
    if (!ordres->Inserer(ANoeud->Data()->FElementOrdonne, ACible->Data()->FElementOrdonne, AAvantCible))
        return false;
    Trier(ANoeud->Parent());
    FSelection = ANoeud;
    MettreAJourBoutonsProprietaire();
    return true;
}

} // namespace vsm
