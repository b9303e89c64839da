#include "platform/xml/DocumentXml.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <atomic>
#include <unordered_set>
#include <vector>

namespace vsm::xml {

namespace {

std::atomic<qint64> gTailleMax{qint64(64) << 20};

void InitialiserLibXml() {
    static const bool fait = [] {
        xmlInitParser();
        return true;
    }();
    (void)fait;
}

xmlNodePtr N(void* ANoeud) { return static_cast<xmlNodePtr>(ANoeud); }

const xmlChar* X(const QByteArray& AOctets) { return reinterpret_cast<const xmlChar*>(AOctets.constData()); }

QString Q(const xmlChar* ATexte) {
    return ATexte ? QString::fromUtf8(reinterpret_cast<const char*>(ATexte)) : QString();
}

// A text libxml2 allocated, turned into a QString and freed.
QString QLibere(xmlChar* ATexte) {
    QString r = Q(ATexte);
    if (ATexte)
        xmlFree(ATexte);
    return r;
}

bool PeutAvoirDesEnfants(xmlElementType AType) { return AType == XML_ELEMENT_NODE || AType == XML_DOCUMENT_NODE; }

// --- Writing --------------------------------------------------------------

// Characters XML 1.0 cannot carry (controls other than tab, LF and CR) are left out.
bool OctetInterdit(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

void EcrireEchappe(QByteArray& ASortie, const xmlChar* ATexte, bool AAttribut) {
    if (!ATexte)
        return;
    for (const xmlChar* p = ATexte; *p; ++p) {
        const unsigned char c = *p;
        switch (c) {
        case '&':
            ASortie += "&amp;";
            break;
        case '<':
            ASortie += "&lt;";
            break;
        case '>':
            ASortie += "&gt;";
            break;
        case '"':
            ASortie += AAttribut ? "&quot;" : "\"";
            break;
        case '\t':
            ASortie += AAttribut ? "&#9;" : "\t";
            break;
        case '\n':
            // Line ends are written CR LF: a reader gives back LF either way.
            ASortie += AAttribut ? "&#10;" : "\r\n";
            break;
        case '\r':
            if (AAttribut)
                ASortie += "&#13;";
            else if (p[1] == '\n')
                ASortie += "\r\n", ++p;
            else
                ASortie += "&#13;"; // a lone CR would come back as LF
            break;
        default:
            if (!OctetInterdit(c))
                ASortie += char(c);
        }
    }
}

void EcrireBrut(QByteArray& ASortie, const xmlChar* ATexte) {
    if (!ATexte)
        return;
    for (const xmlChar* p = ATexte; *p; ++p)
        if (!OctetInterdit(*p))
            ASortie += char(*p);
}

QByteArray NomQualifie(const xmlChar* ANom, xmlNsPtr ANs) {
    QByteArray r;
    if (ANs && ANs->prefix) {
        r += reinterpret_cast<const char*>(ANs->prefix);
        r += ':';
    }
    if (ANom)
        r += reinterpret_cast<const char*>(ANom);
    return r;
}

QString ValeurAttribut(xmlAttrPtr AAttribut) {
    return QLibere(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(AAttribut)));
}

void Ecrire(QByteArray& ASortie, xmlNodePtr ANoeud);

void EcrireAttribut(QByteArray& ASortie, xmlAttrPtr AAttribut) {
    ASortie += NomQualifie(AAttribut->name, AAttribut->ns);
    ASortie += "=\"";
    xmlChar* valeur = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(AAttribut));
    EcrireEchappe(ASortie, valeur, true);
    if (valeur)
        xmlFree(valeur);
    ASortie += '"';
}

void Ecrire(QByteArray& ASortie, xmlNodePtr ANoeud) {
    switch (ANoeud->type) {
    case XML_ELEMENT_NODE: {
        const QByteArray nom = NomQualifie(ANoeud->name, ANoeud->ns);
        ASortie += '<';
        ASortie += nom;
        for (xmlNsPtr ns = ANoeud->nsDef; ns; ns = ns->next) {
            ASortie += " xmlns";
            if (ns->prefix) {
                ASortie += ':';
                ASortie += reinterpret_cast<const char*>(ns->prefix);
            }
            ASortie += "=\"";
            EcrireEchappe(ASortie, ns->href, true);
            ASortie += '"';
        }
        for (xmlAttrPtr a = ANoeud->properties; a; a = a->next) {
            ASortie += ' ';
            EcrireAttribut(ASortie, a);
        }
        if (!ANoeud->children) {
            ASortie += "/>";
            break;
        }
        ASortie += '>';
        for (xmlNodePtr c = ANoeud->children; c; c = c->next)
            Ecrire(ASortie, c);
        ASortie += "</";
        ASortie += nom;
        ASortie += '>';
        break;
    }
    case XML_ATTRIBUTE_NODE:
        EcrireAttribut(ASortie, reinterpret_cast<xmlAttrPtr>(ANoeud));
        break;
    case XML_TEXT_NODE:
        EcrireEchappe(ASortie, ANoeud->content, false);
        break;
    case XML_CDATA_SECTION_NODE: {
        // "]]>" cannot stand inside a section: it is split over two sections.
        QByteArray texte;
        EcrireBrut(texte, ANoeud->content);
        texte.replace("]]>", "]]]]><![CDATA[>");
        ASortie += "<![CDATA[";
        ASortie += texte;
        ASortie += "]]>";
        break;
    }
    case XML_COMMENT_NODE: {
        QByteArray texte;
        EcrireBrut(texte, ANoeud->content);
        // "--" would end the comment early and a final "-" would make "--->".
        texte.replace("--", "- -");
        if (texte.endsWith('-'))
            texte += ' ';
        ASortie += "<!--";
        ASortie += texte;
        ASortie += "-->";
        break;
    }
    case XML_PI_NODE: {
        QByteArray texte;
        EcrireBrut(texte, ANoeud->content);
        texte.replace("?>", "? >");
        ASortie += "<?";
        ASortie += reinterpret_cast<const char*>(ANoeud->name);
        if (!texte.isEmpty()) {
            ASortie += ' ';
            ASortie += texte;
        }
        ASortie += "?>";
        break;
    }
    case XML_ENTITY_REF_NODE:
        ASortie += '&';
        ASortie += reinterpret_cast<const char*>(ANoeud->name);
        ASortie += ';';
        break;
    case XML_DOCUMENT_NODE:
        for (xmlNodePtr c = ANoeud->children; c; c = c->next) {
            if (c->type == XML_DTD_NODE)
                continue;
            Ecrire(ASortie, c);
            ASortie += "\r\n";
        }
        break;
    default:
        break;
    }
}

// --- Reading --------------------------------------------------------------

struct TEtatLecture {
    bool DTD = false;
};

// Any DOCTYPE stops the reading: no DTD, so no entity of its own and nothing external.
void RefuserDTD(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* contexte = static_cast<xmlParserCtxtPtr>(AContexte);
    static_cast<TEtatLecture*>(contexte->_private)->DTD = true;
    xmlStopParser(contexte);
}

// The text of the XML declaration that opens the bytes ("" when there is none),
// without "<?xml" and "?>". Only the encodings a declaration can open with
// matter here: UTF-8 (with or without a mark), UTF-16 either way.
QString DeclarationDe(const QByteArray& AOctets) {
    const QByteArray debut = AOctets.left(1024);
    QString texte;
    const auto u = [&](int i) { return uint8_t(debut.at(i)); };
    if (debut.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == '<' && u(1) == 0))) {
        const int saut = u(0) == 0xFF ? 2 : 0;
        texte =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(debut.constData() + saut), (debut.size() - saut) / 2);
    } else if (debut.size() >= 2 && ((u(0) == 0xFE && u(1) == 0xFF) || (u(0) == 0 && u(1) == '<'))) {
        const int saut = u(0) == 0xFE ? 2 : 0;
        QByteArray echange(debut.constData() + saut, (debut.size() - saut) & ~1);
        for (qsizetype i = 0; i + 1 < echange.size(); i += 2)
            std::swap(echange[i], echange[i + 1]);
        texte = QString::fromUtf16(reinterpret_cast<const char16_t*>(echange.constData()), echange.size() / 2);
    } else {
        texte = QString::fromUtf8(debut);
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
    }
    if (!texte.startsWith(QLatin1String("<?xml")) || texte.size() < 6 || !texte.at(5).isSpace())
        return QString();
    const qsizetype fin = texte.indexOf(QLatin1String("?>"));
    if (fin < 0)
        return QString();
    return texte.mid(5, fin - 5).trimmed();
}

} // namespace

qint64 TailleMaxDocument() { return gTailleMax.load(); }
void PoserTailleMaxDocument(qint64 ATaille) { gTailleMax = ATaille; }

// The libxml2 document, the nodes taken out of its tree (freed with it) and
// the documents replaced by a later reading (kept for the handles still on them).
struct TEtatDocument {
    xmlDocPtr Doc = nullptr;
    std::unordered_set<xmlNodePtr> Orphelins;
    std::vector<xmlDocPtr> Anciens;

    TEtatDocument() {
        InitialiserLibXml();
        Doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    }
    ~TEtatDocument() {
        for (xmlNodePtr n : Orphelins)
            xmlFreeNode(n); // an attribute too: xmlFreeNode hands it to xmlFreeProp
        xmlFreeDoc(Doc);
        for (xmlDocPtr d : Anciens)
            xmlFreeDoc(d);
    }
    TEtatDocument(const TEtatDocument&) = delete;
    TEtatDocument& operator=(const TEtatDocument&) = delete;

    xmlNodePtr Racine() const { return reinterpret_cast<xmlNodePtr>(Doc); }

    void Detacher(xmlNodePtr ANoeud) {
        if (ANoeud->parent || ANoeud->prev || ANoeud->next) {
            xmlUnlinkNode(ANoeud);
            Orphelins.insert(ANoeud);
        }
    }
    // Links ANoeud (outside any tree) under AParent before AAvant (null: at the
    // end), by hand: libxml2's own insertions merge neighbouring text nodes.
    void Lier(xmlNodePtr AParent, xmlNodePtr ANoeud, xmlNodePtr AAvant) {
        Orphelins.erase(ANoeud);
        ANoeud->parent = AParent;
        if (AAvant) {
            ANoeud->next = AAvant;
            ANoeud->prev = AAvant->prev;
            if (AAvant->prev)
                AAvant->prev->next = ANoeud;
            else
                AParent->children = ANoeud;
            AAvant->prev = ANoeud;
        } else {
            ANoeud->next = nullptr;
            ANoeud->prev = AParent->last;
            if (AParent->last)
                AParent->last->next = ANoeud;
            else
                AParent->children = ANoeud;
            AParent->last = ANoeud;
        }
    }
    xmlNodePtr Nouveau(xmlNodePtr ANoeud) {
        if (!ANoeud)
            throw EXmlErreur(QStringLiteral("Création d'un nœud XML impossible"));
        Orphelins.insert(ANoeud);
        return ANoeud;
    }
};

// --- TNoeud ---------------------------------------------------------------

TypeNoeud TNoeud::Type() const {
    if (!FNoeud)
        return TypeNoeud::Aucun;
    switch (N(FNoeud)->type) {
    case XML_ELEMENT_NODE:
        return TypeNoeud::Element;
    case XML_ATTRIBUTE_NODE:
        return TypeNoeud::Attribut;
    case XML_TEXT_NODE:
        return TypeNoeud::Texte;
    case XML_CDATA_SECTION_NODE:
        return TypeNoeud::CData;
    case XML_ENTITY_REF_NODE:
        return TypeNoeud::ReferenceEntite;
    case XML_PI_NODE:
        return TypeNoeud::Instruction;
    case XML_COMMENT_NODE:
        return TypeNoeud::Commentaire;
    case XML_DOCUMENT_NODE:
        return TypeNoeud::Document;
    default:
        return TypeNoeud::Autre;
    }
}

QString TNoeud::Nom() const {
    if (!FNoeud)
        return QString();
    const xmlNodePtr n = N(FNoeud);
    switch (n->type) {
    case XML_ELEMENT_NODE:
        return QString::fromUtf8(NomQualifie(n->name, n->ns));
    case XML_ATTRIBUTE_NODE:
        return QString::fromUtf8(NomQualifie(n->name, reinterpret_cast<xmlAttrPtr>(n)->ns));
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE:
        return QStringLiteral("#document");
    default:
        return Q(n->name);
    }
}

QString TNoeud::Valeur() const {
    if (!FNoeud)
        return QString();
    const xmlNodePtr n = N(FNoeud);
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return Q(n->content);
    case XML_ATTRIBUTE_NODE:
        return ValeurAttribut(reinterpret_cast<xmlAttrPtr>(n));
    default:
        return QString();
    }
}

void TNoeud::SetValeur(const QString& AValeur) {
    if (!FNoeud)
        return;
    const xmlNodePtr n = N(FNoeud);
    const QByteArray v = AValeur.toUtf8();
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        // Set directly: the value is text, never markup to interpret.
        if (n->content && n->content != reinterpret_cast<xmlChar*>(&n->properties))
            xmlFree(n->content);
        n->content = xmlStrdup(X(v));
        break;
    case XML_ATTRIBUTE_NODE: {
        xmlFreeNodeList(n->children);
        n->children = n->last = nullptr;
        xmlNodePtr texte = xmlNewDocText(n->doc, X(v));
        texte->parent = n;
        n->children = n->last = texte;
        break;
    }
    case XML_ELEMENT_NODE:
        SetTexte(AValeur);
        break;
    default:
        break;
    }
}

QString TNoeud::Texte() const {
    if (!FNoeud)
        return QString();
    return QLibere(xmlNodeGetContent(N(FNoeud)));
}

void TNoeud::SetTexte(const QString& ATexte) {
    if (!FNoeud)
        return;
    const xmlNodePtr n = N(FNoeud);
    if (n->type != XML_ELEMENT_NODE) {
        SetValeur(ATexte);
        return;
    }
    while (n->children)
        FEtat->Detacher(n->children);
    if (!ATexte.isEmpty()) {
        const QByteArray v = ATexte.toUtf8();
        FEtat->Lier(n, FEtat->Nouveau(xmlNewDocText(n->doc, X(v))), nullptr);
    }
}

QString TNoeud::Xml() const {
    if (!FNoeud)
        return QString();
    QByteArray sortie;
    Ecrire(sortie, N(FNoeud));
    return QString::fromUtf8(sortie);
}

TDocument TNoeud::Document() const { return TDocument(FEtat ? FEtat : std::make_shared<TEtatDocument>()); }

TNoeud TNoeud::Parent() const {
    if (!FNoeud || N(FNoeud)->type == XML_DOCUMENT_NODE)
        return TNoeud();
    return N(FNoeud)->parent ? TNoeud(FEtat, N(FNoeud)->parent) : TNoeud();
}

TNoeud TNoeud::PremierEnfant() const {
    if (!FNoeud || !PeutAvoirDesEnfants(N(FNoeud)->type) || !N(FNoeud)->children)
        return TNoeud();
    return TNoeud(FEtat, N(FNoeud)->children);
}

TNoeud TNoeud::DernierEnfant() const {
    if (!FNoeud || !PeutAvoirDesEnfants(N(FNoeud)->type) || !N(FNoeud)->last)
        return TNoeud();
    return TNoeud(FEtat, N(FNoeud)->last);
}

TNoeud TNoeud::Precedent() const {
    if (!FNoeud || N(FNoeud)->type == XML_DOCUMENT_NODE || !N(FNoeud)->prev)
        return TNoeud();
    return TNoeud(FEtat, N(FNoeud)->prev);
}

TNoeud TNoeud::Suivant() const {
    if (!FNoeud || N(FNoeud)->type == XML_DOCUMENT_NODE || !N(FNoeud)->next)
        return TNoeud();
    return TNoeud(FEtat, N(FNoeud)->next);
}

QList<TNoeud> TNoeud::Enfants() const {
    QList<TNoeud> r;
    for (TNoeud e = PremierEnfant(); e; e = e.Suivant())
        r.append(e);
    return r;
}

TNoeud TNoeud::InsererAvant(const TNoeud& ANouveau, const TNoeud& AReference) {
    if (!FNoeud || !ANouveau.FNoeud)
        throw EXmlErreur(QStringLiteral("Insertion d'un nœud XML nul"));
    const xmlNodePtr parent = N(FNoeud);
    if (!PeutAvoirDesEnfants(parent->type))
        throw EXmlErreur(QStringLiteral("Ce nœud XML ne peut pas avoir d'enfants"));
    const xmlNodePtr reference = AReference ? N(AReference.FNoeud) : nullptr;
    if (reference && reference->parent != parent)
        throw EXmlErreur(QStringLiteral("Le nœud de référence n'est pas un enfant de ce nœud"));

    xmlNodePtr nouveau = N(ANouveau.FNoeud);
    if (nouveau->type == XML_ATTRIBUTE_NODE || nouveau->type == XML_DOCUMENT_NODE || nouveau->type == XML_DTD_NODE)
        throw EXmlErreur(QStringLiteral("Ce nœud XML ne peut pas être inséré comme enfant"));
    if (nouveau->doc != parent->doc && parent->type != XML_DOCUMENT_NODE)
        nouveau = FEtat->Nouveau(xmlDocCopyNode(nouveau, parent->doc, 1));
    else if (parent->type == XML_DOCUMENT_NODE && nouveau->doc != reinterpret_cast<xmlDocPtr>(parent))
        nouveau = FEtat->Nouveau(xmlDocCopyNode(nouveau, reinterpret_cast<xmlDocPtr>(parent), 1));
    if (nouveau == reference)
        return TNoeud(FEtat, nouveau);
    for (xmlNodePtr a = parent; a; a = a->type == XML_DOCUMENT_NODE ? nullptr : a->parent)
        if (a == nouveau)
            throw EXmlErreur(QStringLiteral("Un nœud XML ne peut pas être inséré sous lui-même"));
    if (parent->type == XML_DOCUMENT_NODE) {
        if (nouveau->type == XML_TEXT_NODE || nouveau->type == XML_CDATA_SECTION_NODE ||
            nouveau->type == XML_ENTITY_REF_NODE)
            throw EXmlErreur(QStringLiteral("Un document XML ne contient pas de texte hors de son élément racine"));
        if (nouveau->type == XML_ELEMENT_NODE)
            for (xmlNodePtr c = parent->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && c != nouveau)
                    throw EXmlErreur(QStringLiteral("Un document XML n'a qu'un élément racine"));
    }
    FEtat->Detacher(nouveau);
    FEtat->Lier(parent, nouveau, reference);
    return TNoeud(FEtat, nouveau);
}

TNoeud TNoeud::SupprimerEnfant(const TNoeud& AEnfant) {
    if (!FNoeud || !AEnfant.FNoeud || N(AEnfant.FNoeud)->parent != N(FNoeud) ||
        N(AEnfant.FNoeud)->type == XML_ATTRIBUTE_NODE)
        throw EXmlErreur(QStringLiteral("Le nœud à supprimer n'est pas un enfant de ce nœud"));
    FEtat->Detacher(N(AEnfant.FNoeud));
    return AEnfant;
}

TNoeud TNoeud::Cloner(bool AProfond) const {
    if (!FNoeud)
        return TNoeud();
    const xmlNodePtr n = N(FNoeud);
    if (n->type == XML_DOCUMENT_NODE)
        throw EXmlErreur(QStringLiteral("Copie d'un document XML comme nœud impossible"));
    return TNoeud(FEtat, FEtat->Nouveau(xmlDocCopyNode(n, n->doc, AProfond ? 1 : 2)));
}

bool TNoeud::AAttribut(const QString& ANom) const {
    if (Type() != TypeNoeud::Element)
        return false;
    const QByteArray nom = ANom.toUtf8();
    return xmlHasProp(N(FNoeud), X(nom)) != nullptr;
}

QString TNoeud::Attribut(const QString& ANom) const {
    if (Type() != TypeNoeud::Element)
        return QString();
    const QByteArray nom = ANom.toUtf8();
    const xmlAttrPtr a = xmlHasProp(N(FNoeud), X(nom));
    return a ? ValeurAttribut(a) : QString();
}

void TNoeud::SetAttribut(const QString& ANom, const QString& AValeur) {
    if (Type() != TypeNoeud::Element)
        throw EXmlErreur(QStringLiteral("Seul un élément XML a des attributs"));
    const QByteArray nom = ANom.toUtf8();
    if (xmlValidateNameValue(X(nom)) != 1)
        throw EXmlErreur(QStringLiteral("Nom d'attribut XML invalide : ") + ANom);
    const xmlAttrPtr existant = xmlHasProp(N(FNoeud), X(nom));
    if (existant) {
        TNoeud(FEtat, existant).SetValeur(AValeur);
        return;
    }
    // xmlSetProp keeps the value as text (no entity is read in it).
    const QByteArray valeur = AValeur.toUtf8();
    if (!xmlSetProp(N(FNoeud), X(nom), X(valeur)))
        throw EXmlErreur(QStringLiteral("Création de l'attribut XML impossible : ") + ANom);
}

void TNoeud::SupprimerAttribut(const QString& ANom) {
    if (Type() != TypeNoeud::Element)
        return;
    const QByteArray nom = ANom.toUtf8();
    if (const xmlAttrPtr a = xmlHasProp(N(FNoeud), X(nom)))
        FEtat->Detacher(reinterpret_cast<xmlNodePtr>(a));
}

QList<TNoeud> TNoeud::Attributs() const {
    QList<TNoeud> r;
    if (Type() == TypeNoeud::Element)
        for (xmlAttrPtr a = N(FNoeud)->properties; a; a = a->next)
            r.append(TNoeud(FEtat, a));
    return r;
}

QList<TNoeud> TNoeud::SelectionnerNoeuds(const QString& AXPath, const TVariablesXPath& AVariables) const {
    QList<TNoeud> r;
    if (!FNoeud)
        return r;
    const xmlNodePtr n = N(FNoeud);
    xmlDocPtr doc = n->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(n) : n->doc;
    xmlXPathContextPtr contexte = xmlXPathNewContext(doc);
    if (!contexte)
        throw EXmlErreur(QStringLiteral("Évaluation XPath impossible"));
    QString message;
    contexte->node = n;
    // The message of the first error, instead of a line on the standard error.
    contexte->error = [](void* AMessage, auto* AErreur) {
        auto* texte = static_cast<QString*>(AMessage);
        if (texte->isEmpty() && AErreur && AErreur->message)
            *texte = QString::fromUtf8(AErreur->message).trimmed();
    };
    contexte->userData = &message;
    for (const auto& [nom, valeur] : AVariables) {
        const QByteArray n8 = nom.toUtf8();
        const QByteArray v8 = valeur.toUtf8();
        xmlXPathRegisterVariable(contexte, X(n8), xmlXPathNewString(X(v8)));
    }
    const QByteArray expression = AXPath.toUtf8();
    xmlXPathObjectPtr resultat = xmlXPathEval(X(expression), contexte);
    if (!resultat) {
        xmlXPathFreeContext(contexte);
        throw EXmlErreur(QStringLiteral("Expression XPath invalide : ") + AXPath +
                         (message.isEmpty() ? QString() : QStringLiteral(" (") + message + QLatin1Char(')')));
    }
    if (resultat->type == XPATH_NODESET && resultat->nodesetval)
        for (int i = 0; i < resultat->nodesetval->nodeNr; ++i) {
            xmlNodePtr trouve = resultat->nodesetval->nodeTab[i];
            if (trouve && trouve->type != XML_NAMESPACE_DECL)
                r.append(TNoeud(FEtat, trouve));
        }
    xmlXPathFreeObject(resultat);
    xmlXPathFreeContext(contexte);
    return r;
}

TNoeud TNoeud::SelectionnerNoeud(const QString& AXPath, const TVariablesXPath& AVariables) const {
    const QList<TNoeud> r = SelectionnerNoeuds(AXPath, AVariables);
    return r.isEmpty() ? TNoeud() : r.first();
}

// --- TDocument ------------------------------------------------------------

TDocument::TDocument() : FEtat(std::make_shared<TEtatDocument>()) {}

bool TDocument::ChargerTexte(const QString& ATexte, QString* AErreur) {
    return Charger(ATexte.toUtf8(), true, AErreur);
}

bool TDocument::ChargerOctets(const QByteArray& AOctets, QString* AErreur) { return Charger(AOctets, false, AErreur); }

bool TDocument::ChargerFichier(const QString& AChemin, QString* AErreur) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) {
        Charger(QByteArray(), false, nullptr);
        if (AErreur)
            *AErreur = QStringLiteral("Impossible d'ouvrir le fichier XML ") + AChemin;
        return false;
    }
    if (f.size() > TailleMaxDocument()) {
        Charger(QByteArray(), false, nullptr);
        if (AErreur)
            *AErreur = QStringLiteral("Document XML trop volumineux");
        return false;
    }
    return Charger(f.readAll(), false, AErreur);
}

bool TDocument::Charger(const QByteArray& AOctets, bool ADepuisTexte, QString* AErreur) {
    InitialiserLibXml();
    const auto echec = [&](const QString& AMessage) {
        FEtat->Anciens.push_back(FEtat->Doc);
        FEtat->Doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        if (AErreur)
            *AErreur = AMessage;
        return false;
    };
    if (AOctets.isEmpty())
        return echec(QStringLiteral("Document XML vide"));
    if (AOctets.size() > TailleMaxDocument())
        return echec(QStringLiteral("Document XML trop volumineux"));

    xmlParserCtxtPtr contexte = xmlNewParserCtxt();
    if (!contexte)
        return echec(QStringLiteral("Lecture XML impossible"));
    TEtatLecture etat;
    contexte->_private = &etat;
    contexte->sax->internalSubset = &RefuserDTD;
    // No network, no entity substitution, no DTD loading; blanks kept.
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT;
    // A text is already decoded: the encoding its declaration names no longer applies.
    if (ADepuisTexte)
        options |= XML_PARSE_IGNORE_ENC;
    xmlDocPtr doc = xmlCtxtReadMemory(contexte, AOctets.constData(), int(AOctets.size()), nullptr,
                                      ADepuisTexte ? "UTF-8" : nullptr, options);
    QString message;
    if (doc && etat.DTD) {
        // A stopped reading may still hand back what it read so far.
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    if (!doc) {
        if (etat.DTD) {
            message = QStringLiteral("Les documents XML avec DTD ne sont pas acceptés");
        } else {
            const xmlError* erreur = xmlCtxtGetLastError(contexte);
            message = erreur && erreur->message ? QStringLiteral("Erreur XML ligne %1 : %2")
                                                      .arg(erreur->line)
                                                      .arg(QString::fromUtf8(erreur->message).trimmed())
                                                : QStringLiteral("Document XML invalide");
        }
    }
    xmlFreeParserCtxt(contexte);
    if (!doc)
        return echec(message);

    FEtat->Anciens.push_back(FEtat->Doc);
    FEtat->Doc = doc;
    // The declaration becomes the node the DOM shows for it.
    const QString declaration = DeclarationDe(AOctets);
    if (!declaration.isEmpty()) {
        const QByteArray data = declaration.toUtf8();
        xmlNodePtr pi = FEtat->Nouveau(xmlNewDocPI(doc, reinterpret_cast<const xmlChar*>("xml"), X(data)));
        FEtat->Lier(FEtat->Racine(), pi, FEtat->Racine()->children);
    }
    return true;
}

TNoeud TDocument::Noeud() const { return TNoeud(FEtat, FEtat->Racine()); }

TNoeud TDocument::ElementRacine() const {
    const xmlNodePtr r = xmlDocGetRootElement(FEtat->Doc);
    return r ? TNoeud(FEtat, r) : TNoeud();
}

void TDocument::SetElementRacine(const TNoeud& AElement) {
    if (AElement.Type() != TypeNoeud::Element)
        throw EXmlErreur(QStringLiteral("La racine d'un document XML est un élément"));
    const TNoeud actuelle = ElementRacine();
    if (actuelle == AElement)
        return;
    TNoeud document = Noeud();
    if (actuelle) {
        const TNoeud suivant = actuelle.Suivant();
        document.SupprimerEnfant(actuelle);
        document.InsererAvant(AElement, suivant);
    } else {
        document.AjouterEnfant(AElement);
    }
}

TNoeud TDocument::CreerElement(const QString& ANom) {
    const QByteArray nom = ANom.toUtf8();
    if (xmlValidateNameValue(X(nom)) != 1)
        throw EXmlErreur(QStringLiteral("Nom d'élément XML invalide : ") + ANom);
    return TNoeud(FEtat, FEtat->Nouveau(xmlNewDocNode(FEtat->Doc, nullptr, X(nom), nullptr)));
}

TNoeud TDocument::CreerTexte(const QString& ATexte) {
    const QByteArray t = ATexte.toUtf8();
    return TNoeud(FEtat, FEtat->Nouveau(xmlNewDocText(FEtat->Doc, X(t))));
}

TNoeud TDocument::CreerCData(const QString& ATexte) {
    const QByteArray t = ATexte.toUtf8();
    return TNoeud(FEtat, FEtat->Nouveau(xmlNewCDataBlock(FEtat->Doc, X(t), int(t.size()))));
}

TNoeud TDocument::CreerCommentaire(const QString& ATexte) {
    const QByteArray t = ATexte.toUtf8();
    return TNoeud(FEtat, FEtat->Nouveau(xmlNewDocComment(FEtat->Doc, X(t))));
}

TNoeud TDocument::CreerInstruction(const QString& ACible, const QString& AData) {
    const QByteArray cible = ACible.toUtf8();
    if (xmlValidateNameValue(X(cible)) != 1)
        throw EXmlErreur(QStringLiteral("Nom d'instruction XML invalide : ") + ACible);
    const QByteArray data = AData.toUtf8();
    return TNoeud(FEtat, FEtat->Nouveau(xmlNewDocPI(FEtat->Doc, X(cible), X(data))));
}

TNoeud TDocument::Importer(const TNoeud& ANoeud, bool AProfond) {
    if (!ANoeud || ANoeud.Type() == TypeNoeud::Document)
        return TNoeud();
    return TNoeud(FEtat, FEtat->Nouveau(xmlDocCopyNode(N(ANoeud.FNoeud), FEtat->Doc, AProfond ? 1 : 2)));
}

QString TDocument::Xml() const { return Noeud().Xml(); }

QByteArray TDocument::EnOctets() const {
    QString texte = Xml();
    QString encodage;
    TNoeud premier = Noeud().PremierEnfant();
    if (premier.Type() == TypeNoeud::Instruction && premier.Nom() == QLatin1String("xml")) {
        static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        const QRegularExpressionMatch m = re.match(premier.Valeur());
        if (m.hasMatch())
            encodage = m.captured(1);
    }
    if (encodage.compare(QLatin1String("UTF-16"), Qt::CaseInsensitive) == 0) {
        QByteArray octets("\xFF\xFE", 2);
        for (const QChar c : texte) {
            octets += char(c.unicode() & 0xFF);
            octets += char(c.unicode() >> 8);
        }
        return octets;
    }
    if (!encodage.isEmpty() && encodage.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
        // Written as UTF-8 whatever the declaration named: the declaration says so.
        const qsizetype fin = texte.indexOf(QLatin1String("?>"));
        QString declaration = texte.left(fin);
        static const QRegularExpression re(QStringLiteral("(encoding\\s*=\\s*[\"'])([^\"']*)([\"'])"));
        declaration.replace(re, QStringLiteral("\\1UTF-8\\3"));
        texte = declaration + texte.mid(fin);
    }
    return texte.toUtf8();
}

} // namespace vsm::xml
