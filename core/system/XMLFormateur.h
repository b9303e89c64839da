#pragma once
// Reading and writing XML documents node by node, and keeping them laid out
// by hand: one element per line, CR LF line breaks, one tab per level, and
// comment blocks kept with the element that follows them.
//
// The routines find nodes by XPath from a given node. An expression is always
// a constant of the program: a text that comes from a file or a user goes in
// AVariables and is named "$name" in the expression.

#include "core/objects/ClasseFinalisable.h"
#include "platform/xml/DocumentXml.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace vsm {

using TNoeudXml = xml::TNoeud;
using TDocumentXml = xml::TDocument;

QList<TNoeudXml> SelectionnerNoeuds(const TNoeudXml& ANoeud, const QString& AXPath,
                                    const xml::TVariablesXPath& AVariables = {});
// The first match, or a null node.
TNoeudXml SelectionnerNoeud(const TNoeudXml& ANoeud, const QString& AXPath,
                            const xml::TVariablesXPath& AVariables = {});
bool NoeudExiste(const TNoeudXml& ANoeud, const QString& AXPath, const xml::TVariablesXPath& AVariables = {});
bool TrouverNoeud(const TNoeudXml& ANoeud, const QString& AXPath, TNoeudXml& ATrouve,
                  const xml::TVariablesXPath& AVariables = {});
// The value of the first match (an attribute's value, a text node's text); "" when none.
QString ValeurNoeud(const TNoeudXml& ANoeud, const QString& AXPath, const xml::TVariablesXPath& AVariables = {});
// The node's own text: ValeurNoeud of "text()".
QString TexteNoeud(const TNoeudXml& ANoeud);
// The own text of the first match, or ADefaut when nothing matches.
QString LireTexte(const TNoeudXml& ANoeud, const QString& AXPath, const QString& ADefaut,
                  const xml::TVariablesXPath& AVariables = {});
// LireTexte as an integer; ADefaut when nothing matches or the text is not an integer.
int LireEntier(const TNoeudXml& ANoeud, const QString& AXPath, int ADefaut,
               const xml::TVariablesXPath& AVariables = {});
// Sets the attribute to the value's text; a null value removes it. Nodes
// without attributes are left alone.
void EcrireAttribut(const TNoeudXml& ANoeud, const QString& ANom, const QVariant& AValeur);
// A new element ANom, with a text node when ATexte is not empty, appended as
// the last child of AParent (no layout white space).
void AjouterNoeudTexte(const TNoeudXml& AParent, const QString& ANom, const QString& ATexte, TNoeudXml& ANoeud);
void AjouterNoeudEntier(const TNoeudXml& AParent, const QString& ANom, int AValeur, TNoeudXml& ANoeud);

// The layout lives in white-space text nodes: before each child element, CR LF
// and one tab per level of the child; after the last child, CR LF and the
// parent's own number of tabs.
class TXMLFormateur : public TClasseNonInstanciable {
public:
    // The number of ancestors below the document node: 0 for the root element,
    // -1 for the document node itself.
    static int Indentation(const TNoeudXml& ANoeud);

    // Inserts ANodeSource under ANodePere before ANodeBefore (at the end when
    // null), keeping the layout; AResultat is the inserted node.
    static void AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, TNoeudXml& AResultat,
                               const TNoeudXml& ANodeBefore);
    // Before the child at APosition (text nodes count); at the end when
    // APosition is -1 or not below the number of children.
    static void AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, TNoeudXml& AResultat,
                               int APosition);
    // A new element ATag of the parent's document, inserted as above.
    static void AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, TNoeudXml& AResultat, int APosition);
    static void AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, TNoeudXml& AResultat,
                               const TNoeudXml& ANodeBefore);
    // The same, then a text node AValeur in the new element.
    static void AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, TNoeudXml& AResultat, int APosition,
                               const QString& AValeur);

    // A comment inserted as an element is. "*" gives a line of 69 - 4 x level
    // asterisks; in any other text every "--" becomes "==".
    static void AjouterCommentaire(const TNoeudXml& ANodePere, const QString& Commentaire, TNoeudXml& AResultat,
                                   const TNoeudXml& ANodeBefore);
    // Three comments: a line of asterisks, the title padded with blanks, a line of asterisks.
    static void AjouterCommentaireTitre(const TNoeudXml& ANodePere, const QString& Commentaire,
                                        const TNoeudXml& ANodeBefore);
    // Reads AContenu as the content of an element and appends a copy of each
    // of its nodes at the end of ANodePere, with the layout. Raises
    // xml::EXmlErreur when the content is not well formed.
    static void AjouterXML(const TNoeudXml& ANodePere, const QString& AContenu);

    // Removes the node with the layout white space or the comment block that belongs to it.
    static void SupprimerElement(const TNoeudXml& ANode);
    // Move ANode before (Monter) or after (Descendre) its sibling ADest, with
    // the comment that precedes ANode.
    static void MonterElement(const TNoeudXml& ANode, const TNoeudXml& ADest);
    static void DescendreElement(const TNoeudXml& ANode, const TNoeudXml& ADest);
    // Sorts the child elements by their attribute AAttribut, letter case
    // ignored; true when at least one moved (false for a null parent).
    static bool TrierNoeudsFils(const TNoeudXml& ANodePere, const QString& AAttribut);
};

} // namespace vsm
