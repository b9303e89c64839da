#pragma once
// The XML document of the program, in the shape of the DOM the rest of the
// code was written against, over libxml2.
//
// - Reading never loads a DTD, never expands an external entity and never
//   touches the network: a document that declares a DTD is refused, and so is
//   a text larger than TailleMaxDocument(). White space is always kept.
// - The XML declaration is a node of its own: a processing instruction "xml"
//   first among the document's children, written back as it is.
// - Nodes are handles: copying a TNoeud copies the handle, not the node. A node
//   taken out of the tree stays valid as long as its document lives (a handle
//   keeps its document alive). Adjacent text nodes are never merged.
// - XPath expressions are XPath 1.0 evaluated from the given node. Texts that
//   come from a file or a user never go into an expression: pass them as
//   variables ("$nom" in the expression, the value in AVariables) or match in code.
// - Saving writes the text: one line break (CR LF) between top-level nodes,
//   and none added inside the root element: the layout is the document's own
//   white space.

#include "platform/rtl/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace vsm::xml {

// A document that cannot be read, an expression that cannot be evaluated, or
// an operation the DOM refuses (a node inserted under its own descendant).
VSM_EXCEPTION(EXmlErreur, Exception)

// Numbered as the DOM numbers them.
enum class TypeNoeud : uint8_t {
    Aucun = 0,
    Element = 1,
    Attribut = 2,
    Texte = 3,
    CData = 4,
    ReferenceEntite = 5,
    Instruction = 7,
    Commentaire = 8,
    Document = 9,
    Autre = 12,
};

// Names bound to string values, for "$name" in an expression.
using TVariablesXPath = QList<QPair<QString, QString>>;

// Bytes of text a document may have when it is read (64 MiB unless changed).
qint64 TailleMaxDocument();
void PoserTailleMaxDocument(qint64 ATaille);

class TDocument;
struct TEtatDocument;

class TNoeud {
public:
    TNoeud() = default;

    bool EstNul() const { return FNoeud == nullptr; }
    explicit operator bool() const { return FNoeud != nullptr; }
    friend bool operator==(const TNoeud& A, const TNoeud& B) { return A.FNoeud == B.FNoeud; }
    friend bool operator!=(const TNoeud& A, const TNoeud& B) { return A.FNoeud != B.FNoeud; }

    TypeNoeud Type() const;
    // The tag of an element, the name of an attribute, the target of an
    // instruction, "#text", "#cdata-section", "#comment", "#document".
    QString Nom() const;
    // The text of a text, CDATA, comment or instruction node, the value of an
    // attribute; empty for an element or a document.
    QString Valeur() const;
    void SetValeur(const QString& AValeur);
    // The text of the node and of all its descendants, in document order.
    QString Texte() const;
    // Replaces the children of an element by one text node (none for an empty
    // text); on other nodes, SetValeur.
    void SetTexte(const QString& ATexte);
    // The node written as text.
    QString Xml() const;

    TDocument Document() const;
    TNoeud Parent() const;
    TNoeud PremierEnfant() const;
    TNoeud DernierEnfant() const;
    TNoeud Precedent() const;
    TNoeud Suivant() const;
    QList<TNoeud> Enfants() const;
    bool AUnEnfant() const { return !PremierEnfant().EstNul(); }

    // Inserts ANouveau before AReference (a child of this node), at the end
    // when AReference is null; ANouveau first leaves its old place. A node of
    // another document is copied (deep) into this one and the copy inserted.
    // Answers the inserted node. Raises EXmlErreur when ANouveau is this node
    // or one of its ancestors, when AReference is not a child, or when the
    // node cannot go there (an attribute, a document).
    TNoeud InsererAvant(const TNoeud& ANouveau, const TNoeud& AReference);
    TNoeud AjouterEnfant(const TNoeud& ANouveau) { return InsererAvant(ANouveau, TNoeud()); }
    // Takes the child out of the tree; answers it.
    TNoeud SupprimerEnfant(const TNoeud& AEnfant);
    // A copy in the same document, outside the tree; with its descendants when AProfond.
    TNoeud Cloner(bool AProfond) const;

    // Attributes of an element (other nodes have none).
    bool AUneTableAttributs() const { return Type() == TypeNoeud::Element; }
    bool AAttribut(const QString& ANom) const;
    // The value, empty when the attribute is absent.
    QString Attribut(const QString& ANom) const;
    void SetAttribut(const QString& ANom, const QString& AValeur);
    void SupprimerAttribut(const QString& ANom);
    QList<TNoeud> Attributs() const;

    // XPath selection from this node.
    QList<TNoeud> SelectionnerNoeuds(const QString& AXPath, const TVariablesXPath& AVariables = {}) const;
    TNoeud SelectionnerNoeud(const QString& AXPath, const TVariablesXPath& AVariables = {}) const;

private:
    friend class TDocument;
    friend struct TEtatDocument;
    TNoeud(std::shared_ptr<TEtatDocument> AEtat, void* ANoeud) : FEtat(std::move(AEtat)), FNoeud(ANoeud) {}

    std::shared_ptr<TEtatDocument> FEtat;
    void* FNoeud = nullptr;
};

class TDocument {
public:
    // A new empty document (no declaration, no root).
    TDocument();
    static TDocument Creer() { return TDocument(); }

    // Replace the content by the document read from the text, the bytes (the
    // encoding read from a byte-order mark or the declaration, UTF-8 by
    // default) or the file. False, with the reason in AErreur, when it cannot
    // be read; the document is then empty.
    bool ChargerTexte(const QString& ATexte, QString* AErreur = nullptr);
    bool ChargerOctets(const QByteArray& AOctets, QString* AErreur = nullptr);
    bool ChargerFichier(const QString& AChemin, QString* AErreur = nullptr);

    // The document node, parent of the declaration, comments and the root.
    TNoeud Noeud() const;
    // The root element, null when there is none.
    TNoeud ElementRacine() const;
    // Makes AElement the root element (replacing the current one in place, else appended).
    void SetElementRacine(const TNoeud& AElement);

    // New nodes of this document, outside the tree.
    TNoeud CreerElement(const QString& ANom);
    TNoeud CreerTexte(const QString& ATexte);
    TNoeud CreerCData(const QString& ATexte);
    TNoeud CreerCommentaire(const QString& ATexte);
    // "xml" as the target gives the declaration.
    TNoeud CreerInstruction(const QString& ACible, const QString& AData);
    // A copy of a node of any document, outside the tree.
    TNoeud Importer(const TNoeud& ANoeud, bool AProfond);

    // The whole document as text: top-level nodes separated by CR LF, the last followed by CR LF.
    QString Xml() const;
    // The text encoded as the declaration says: UTF-16 (little-endian, with a
    // byte-order mark) when its encoding is "UTF-16", else UTF-8 without mark.
    QByteArray EnOctets() const;

    friend bool operator==(const TDocument& A, const TDocument& B) { return A.FEtat == B.FEtat; }

private:
    friend class TNoeud;
    explicit TDocument(std::shared_ptr<TEtatDocument> AEtat) : FEtat(std::move(AEtat)) {}
    bool Charger(const QByteArray& AOctets, bool ADepuisTexte, QString* AErreur);

    std::shared_ptr<TEtatDocument> FEtat;
};

} // namespace vsm::xml
