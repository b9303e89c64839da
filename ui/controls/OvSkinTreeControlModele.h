#pragma once
// The check tree without its drawing: the data attached to each node, the
// order lists that rank sibling nodes, and the rules by which checking one
// node checks, unchecks, enables or greys out others.
//
// Every node is a check box (linked, propagating or plain), a radio button or
// a label. TOvSkinTreeControlFixe holds the nodes (each owns its children and
// its TOvSkinDataNoeud) and applies the rules; the skinned check tree control
// builds its window, painting and mouse handling on top of it and is told of
// repaints and move-button refreshes through the two protected hooks.
// Main thread only.

#include "core/containers/DynArray.h"
#include "platform/rtl/Couleurs.h"
#include "platform/vcl/Graphiques.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vsm {

// The kind of a node.
enum class TypeControlNoeud : uint8_t {
    cCaseCocherLier,     // linked check box: at least one box of its group stays checked
    cCaseCocherPropager, // propagating check box: its state flows to its children and from them
    cCaseCocher,         // plain check box
    cRadioBouton,        // radio button: one checked among its radio siblings
    cLibelle             // label: never checked, shows an icon
};

// The node images, by their place in the image list the tree loads (11 x 11).
enum TypeImageNoeud : int32_t {
    IN_BoutonRadioNonCocheActif,
    IN_BoutonRadioCocheActif,
    IN_BoutonRadioNonCocheInactif,
    IN_BoutonRadioCocheInactif,
    IN_BoutonRadioNonCocheEnfonce,
    IN_BoutonRadioCocheEnfonce,
    IN_BoiteNonCocheeActive,
    IN_BoiteCocheeActive,
    IN_BoiteNonCocheeInactive,
    IN_BoiteCocheeInactive,
    IN_BoiteNonCocheeEnfoncee,
    IN_BoiteCocheeEnfoncee,
    IN_DeploiementIcone
};
inline constexpr int32_t cNombreImagesNoeud = 13;
// The bitmap resource of each node image, in list order.
extern const char16_t* const NomsImagesNoeud[cNombreImagesNoeud];

// An ordering of up to Count elements (small integers chosen by the caller):
// position p holds an element, or -1 when empty. The caller owns it, shares it
// between the sibling nodes it ranks and reads the user's order back from it.
class TOrdresNodeTreeControl {
public:
    // ALength positions, all empty (a negative length gives none).
    explicit TOrdresNodeTreeControl(int32_t ALength);

    int32_t Count() const { return FNombreElements; }
    // Every position empty.
    void Vider();
    // Becomes a copy of AOrdres: its count and every position.
    void Copie(const TOrdresNodeTreeControl& AOrdres);
    TIntegerDynArray Items() const;
    // The element at a position; a position outside 0..Count-1 raises
    // ERangeError.
    int32_t GetElement(int32_t AOrdre) const;
    void SetElement(int32_t AOrdre, int32_t AValue);
    // The first position holding AElement, -1 when absent.
    int32_t GetOrdre(int32_t AElement) const;
    // Moves AEltOrigine to just before (AAvantCible) or just after AEltCible,
    // the elements between shifting by one. False, changing nothing, when
    // either element is absent (or is -1, which stands for no element) or
    // when the origin already stands there.
    bool Inserer(int32_t AEltOrigine, int32_t AEltCible, bool AAvantCible);

private:
    int32_t FNombreElements;
    std::vector<int32_t> FListe;
};

class TOvSkinTreeControlFixe;

// The data of one node, owned by the node.
class TOvSkinDataNoeud {
public:
    // The platform's "grey text" system colour.
    static constexpr TColor cCouleurTexteGrise = TColor(0xFF000011u);

    // AOrdresNoeud is not owned and may be null (the node cannot be
    // reordered); AElementOrdonne is the element standing for the node in
    // it, -1 for none.
    TOvSkinDataNoeud(TypeControlNoeud ATypeControl, int32_t AIdent, TOrdresNodeTreeControl* AOrdresNoeud,
                     int32_t AElementOrdonne);

    TOrdresNodeTreeControl* OrdresNoeud() const { return FOrdresNoeud; }
    int32_t ElementOrdonne() const { return FElementOrdonne; }
    TypeControlNoeud NodeTypeControl() const { return FTypeControl; }
    int32_t Ident() const { return FIdent; }

    bool ReductionPossible() const { return FReductionPossible; }
    void SetReductionPossible(bool AValeur) { FReductionPossible = AValeur; }
    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& AValeur) { FFontName = AValeur; }
    vcl::TFontStyles FontStyles() const { return FFontStyles; }
    void SetFontStyles(vcl::TFontStyles AValeur) { FFontStyles = AValeur; }
    bool AvecHint() const { return FAvecHint; }
    void SetAvecHint(bool AValeur) { FAvecHint = AValeur; }
    const QString& TexteHint() const { return FTexteHint; }
    void SetTexteHint(const QString& AValeur) { FTexteHint = AValeur; }

    // Changed only by the tree's rules.
    bool Check() const { return FCheck; }
    bool Valide() const { return FValide; }
    TColor FontColorValide() const { return FFontColorValide; }
    TColor FontColorNonValide() const { return FFontColorNonValide; }

    // The node's position in its order list; -1 without a list, without an
    // element or when the element is not in the list.
    int32_t GetOrdre() const;
    // The image to show, AEtatClicke telling whether the pointer or the key
    // is pressed on the node.
    int32_t ImageIndex(bool AEtatClicke) const;

private:
    friend class TOvSkinTreeControlFixe;

    TOrdresNodeTreeControl* FOrdresNoeud;
    int32_t FElementOrdonne;
    TypeControlNoeud FTypeControl;
    int32_t FIdent;
    bool FReductionPossible = true;
    QString FFontName = QStringLiteral("Arial");
    vcl::TFontStyles FFontStyles;
    bool FAvecHint = false;
    QString FTexteHint;
    bool FCheck = false;
    bool FValide = true;
    TColor FFontColorValide = clBlack;
    TColor FFontColorNonValide = cCouleurTexteGrise;
};

// A node of the tree: its parent, its ordered children and its data.
class TNoeudArbre {
public:
    TNoeudArbre(const TNoeudArbre&) = delete;
    TNoeudArbre& operator=(const TNoeudArbre&) = delete;

    TNoeudArbre* Parent() const { return FParent; }
    int32_t Count() const { return int32_t(FEnfants.size()); }
    bool HasChildren() const { return !FEnfants.empty(); }
    TNoeudArbre* Item(int32_t AIndex) const { return FEnfants.at(std::size_t(AIndex)).get(); }
    // The position among its siblings.
    int32_t Index() const;
    // 0 for a top node, one more per ancestor.
    int32_t Level() const;
    TNoeudArbre* GetPrevSibling() const;
    TNoeudArbre* GetNextSibling() const;
    // Whether ANoeud is one of this node's descendants.
    bool AEnDescendant(const TNoeudArbre* ANoeud) const;

    TOvSkinDataNoeud* Data() const { return FData.get(); }
    const QString& Text() const { return FTexte; }
    void SetText(const QString& AValeur) { FTexte = AValeur; }
    int32_t ImageIndex() const { return FImageIndex; }
    int32_t SelectedIndex() const { return FSelectedIndex; }

    bool Expanded() const { return FDeploye; }
    // Expands or collapses the node, and its descendants with ARecursif.
    void Expand(bool ARecursif);
    void Collapse(bool ARecursif);

private:
    friend class TOvSkinTreeControlFixe;
    TNoeudArbre(TNoeudArbre* AParent, const QString& ATexte, std::unique_ptr<TOvSkinDataNoeud> AData);

    TNoeudArbre* FParent;
    std::vector<std::unique_ptr<TNoeudArbre>> FEnfants;
    std::unique_ptr<TOvSkinDataNoeud> FData;
    QString FTexte;
    int32_t FImageIndex = -1;
    int32_t FSelectedIndex = -1;
    bool FDeploye = false;
};

// The nodes of the check tree and the rules that tie their states together.
class TOvSkinTreeControlFixe {
public:
    // SetCoche's modes: where the change comes from.
    static constexpr int cModeDepuisEnfant = 0; // up from a child
    static constexpr int cModeDirect = 1;       // the user or the owner
    static constexpr int cModeDepuisParent = 2; // down from the parent

    TOvSkinTreeControlFixe();
    virtual ~TOvSkinTreeControlFixe();
    TOvSkinTreeControlFixe(const TOvSkinTreeControlFixe&) = delete;
    TOvSkinTreeControlFixe& operator=(const TOvSkinTreeControlFixe&) = delete;

    // Nodes. A node is added as the last child of AParent (a top node when
    // null) and takes AData over; AData may not be null. Deleting a node
    // frees it, its data and its descendants.
    TNoeudArbre* Ajouter(TNoeudArbre* AParent, const QString& ATexte, std::unique_ptr<TOvSkinDataNoeud> AData);
    void Supprimer(TNoeudArbre* ANoeud);
    void Vider();
    int32_t NombreRacines() const { return int32_t(FRacines.size()); }
    TNoeudArbre* Racine(int32_t AIndex) const { return FRacines.at(std::size_t(AIndex)).get(); }
    // The first node, and the node after ANoeud in tree order (parents
    // before their children, siblings in order); null at the end.
    TNoeudArbre* PremierNoeud() const;
    TNoeudArbre* Suivant(const TNoeudArbre* ANoeud) const;
    void ToutDeployer();
    void ToutReduire();

    TNoeudArbre* Selected() const { return FSelection; }
    void SetSelected(TNoeudArbre* ANoeud) { FSelection = ANoeud; }
    // The pointer or the key is pressed on a node (the pressed node images).
    bool EtatClicke() const { return FEtatClicke; }
    void SetEtatClicke(bool AValeur) { FEtatClicke = AValeur; }
    // The tree shows expand buttons (the owner's choice).
    bool AvecChoixReduction() const { return FAvecChoixReduction; }
    void SetAvecChoixReduction(bool AValeur) { FAvecChoixReduction = AValeur; }

    // Sets a node's check by its kind and propagates (modes above).
    void SetCoche(TNoeudArbre* Node, bool AValeur, int AMode);
    // The user's toggle: nothing for an invalid node or a label.
    void InverserCoche(TNoeudArbre* Node);

    void ValiditeDepuisParent(TNoeudArbre* Node);
    void ValiditeDepuisEnfants(TNoeudArbre* Node);
    void MettreAJourValidite(TNoeudArbre* Node);

    void MettreAJourImagesNoeud(TNoeudArbre* Node);
    void MettreAJourImages();

    // Sibling order: -1, 0 or 1 by the nodes' positions in their order
    // lists; 0 when either has none.
    static int32_t ComparerOrdres(const TNoeudArbre* Node1, const TNoeudArbre* Node2);
    // Sorts the children of ANoeud (every top node when null), all levels.
    // Nodes without a position keep their places; the others are put in
    // order in the places the ranked nodes held.
    void Trier(TNoeudArbre* ANoeud = nullptr);
    // Moves ANoeud before or after ACible in their shared order list and
    // sorts again; ANoeud becomes the selected node. False when the nodes do
    // not share an order list or the order does not change.
    bool DeplacerNoeud(TNoeudArbre* ANoeud, TNoeudArbre* ACible, bool AAvantCible);

protected:
    // The tree must be drawn again.
    virtual void Redessiner() {}
    // The owner refreshes its move buttons.
    virtual void MettreAJourBoutonsProprietaire() {}

private:
    using TEnfants = std::vector<std::unique_ptr<TNoeudArbre>>;
    TEnfants& Freres(TNoeudArbre* ANoeud);
    void TrierEnfants(TEnfants& AEnfants);
    void CocherLie(TNoeudArbre* Node, bool AValeur);
    void CocherPropage(TNoeudArbre* Node, bool AValeur, int AMode);
    void CocherRadio(TNoeudArbre* Node, bool AValeur);

    TEnfants FRacines;
    TNoeudArbre* FSelection = nullptr;
    bool FEtatClicke = false;
    bool FAvecChoixReduction = false;
};

} // namespace vsm
