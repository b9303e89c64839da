#include "core/system/XMLFormateur.h"

#include "platform/rtl/Conversions.h"

namespace vsm {

using xml::TypeNoeud;

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Tabulations(int ANombre) { return ANombre > 0 ? QString(ANombre, QLatin1Char('\t')) : QString(); }

bool EstTexte(const TNoeudXml& ANoeud) { return ANoeud.Type() == TypeNoeud::Texte; }
bool EstCommentaire(const TNoeudXml& ANoeud) { return ANoeud.Type() == TypeNoeud::Commentaire; }
bool EstBlanc(const TNoeudXml& ANoeud) { return EstTexte(ANoeud) && ANoeud.Valeur().trimmed().isEmpty(); }

TNoeudXml PrecedentNonBlanc(const TNoeudXml& ANoeud) {
    TNoeudXml n = ANoeud.Precedent();
    while (n && EstBlanc(n))
        n = n.Precedent();
    return n;
}

TNoeudXml SuivantNonBlanc(const TNoeudXml& ANoeud) {
    TNoeudXml n = ANoeud.Suivant();
    while (n && EstBlanc(n))
        n = n.Suivant();
    return n;
}

void Retirer(const TNoeudXml& ANoeud) {
    TNoeudXml parent = ANoeud.Parent();
    if (parent)
        parent.SupprimerEnfant(ANoeud);
}

void RetirerTextesAvant(const TNoeudXml& ANoeud) {
    for (TNoeudXml n = ANoeud.Precedent(); n && EstTexte(n); n = ANoeud.Precedent())
        Retirer(n);
}

void RetirerTextesApres(const TNoeudXml& ANoeud) {
    for (TNoeudXml n = ANoeud.Suivant(); n && EstTexte(n); n = ANoeud.Suivant())
        Retirer(n);
}

// Takes a node out of its place with the layout text that precedes it.
void ExtraireAvecIndentation(const TNoeudXml& ANoeud) {
    const TNoeudXml avant = ANoeud.Precedent();
    if (avant && EstBlanc(avant))
        Retirer(avant);
    Retirer(ANoeud);
}

// The comment just above a node, directly or past one white-space text.
TNoeudXml CommentaireAuDessus(const TNoeudXml& ANoeud) {
    TNoeudXml n = ANoeud.Precedent();
    if (n && EstBlanc(n))
        n = n.Precedent();
    return n && EstCommentaire(n) ? n : TNoeudXml();
}

} // namespace

// --- Routines ---------------------------------------------------------------

QList<TNoeudXml> SelectionnerNoeuds(const TNoeudXml& ANoeud, const QString& AXPath,
                                    const xml::TVariablesXPath& AVariables) {
    return ANoeud.SelectionnerNoeuds(AXPath, AVariables);
}

TNoeudXml SelectionnerNoeud(const TNoeudXml& ANoeud, const QString& AXPath, const xml::TVariablesXPath& AVariables) {
    return ANoeud.SelectionnerNoeud(AXPath, AVariables);
}

bool NoeudExiste(const TNoeudXml& ANoeud, const QString& AXPath, const xml::TVariablesXPath& AVariables) {
    return !ANoeud.SelectionnerNoeud(AXPath, AVariables).EstNul();
}

bool TrouverNoeud(const TNoeudXml& ANoeud, const QString& AXPath, TNoeudXml& ATrouve,
                  const xml::TVariablesXPath& AVariables) {
    ATrouve = ANoeud.SelectionnerNoeud(AXPath, AVariables);
    return !ATrouve.EstNul();
}

QString ValeurNoeud(const TNoeudXml& ANoeud, const QString& AXPath, const xml::TVariablesXPath& AVariables) {
    const TNoeudXml n = ANoeud.SelectionnerNoeud(AXPath, AVariables);
    return n ? n.Valeur() : QString();
}

QString TexteNoeud(const TNoeudXml& ANoeud) { return ValeurNoeud(ANoeud, QStringLiteral("text()")); }

QString LireTexte(const TNoeudXml& ANoeud, const QString& AXPath, const QString& ADefaut,
                  const xml::TVariablesXPath& AVariables) {
    TNoeudXml trouve;
    return TrouverNoeud(ANoeud, AXPath, trouve, AVariables) ? TexteNoeud(trouve) : ADefaut;
}

int LireEntier(const TNoeudXml& ANoeud, const QString& AXPath, int ADefaut, const xml::TVariablesXPath& AVariables) {
    return StrToIntDef(LireTexte(ANoeud, AXPath, QString(), AVariables), ADefaut);
}

void EcrireAttribut(const TNoeudXml& ANoeud, const QString& ANom, const QVariant& AValeur) {
    if (!ANoeud.AUneTableAttributs())
        return;
    TNoeudXml noeud = ANoeud;
    if (AValeur.isNull())
        noeud.SupprimerAttribut(ANom);
    else
        noeud.SetAttribut(ANom, AValeur.toString());
}

void AjouterNoeudTexte(const TNoeudXml& AParent, const QString& ANom, const QString& ATexte, TNoeudXml& ANoeud) {
    TDocumentXml document = AParent.Document();
    TNoeudXml element = document.CreerElement(ANom);
    if (!ATexte.isEmpty())
        element.AjouterEnfant(document.CreerTexte(ATexte));
    TNoeudXml parent = AParent;
    ANoeud = parent.AjouterEnfant(element);
}

void AjouterNoeudEntier(const TNoeudXml& AParent, const QString& ANom, int AValeur, TNoeudXml& ANoeud) {
    AjouterNoeudTexte(AParent, ANom, QString::number(AValeur), ANoeud);
}

// --- TXMLFormateur ----------------------------------------------------------

int TXMLFormateur::Indentation(const TNoeudXml& ANoeud) {
    int niveau = -1;
    for (TNoeudXml n = ANoeud; n && n.Type() != TypeNoeud::Document; n = n.Parent())
        ++niveau;
    return niveau;
}

void TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, TNoeudXml& AResultat,
                                   const TNoeudXml& ANodeBefore) {
    TNoeudXml pere = ANodePere;
    TDocumentXml document = pere.Document();
    const int niveau = Indentation(pere);
    if (!pere.AUnEnfant()) {
        pere.AjouterEnfant(document.CreerTexte(CRLF + Tabulations(niveau + 1)));
    } else if (!ANodeBefore && EstTexte(pere.DernierEnfant())) {
        TNoeudXml dernier = pere.DernierEnfant();
        dernier.SetValeur(dernier.Valeur() + QLatin1Char('\t'));
    }
    if (ANodeBefore) {
        AResultat = pere.InsererAvant(ANodeSource, ANodeBefore);
        pere.InsererAvant(document.CreerTexte(CRLF + Tabulations(niveau + 1)), ANodeBefore);
    } else {
        AResultat = pere.AjouterEnfant(ANodeSource);
        pere.AjouterEnfant(document.CreerTexte(CRLF + Tabulations(niveau)));
    }
}

void TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, TNoeudXml& AResultat,
                                   int APosition) {
    const QList<TNoeudXml> enfants = ANodePere.Enfants();
    const TNoeudXml avant = APosition >= 0 && APosition < enfants.size() ? enfants.at(APosition) : TNoeudXml();
    AjouterElement(ANodePere, ANodeSource, AResultat, avant);
}

void TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, TNoeudXml& AResultat,
                                   int APosition) {
    AjouterElement(ANodePere, ANodePere.Document().CreerElement(ATag), AResultat, APosition);
}

void TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, TNoeudXml& AResultat,
                                   const TNoeudXml& ANodeBefore) {
    AjouterElement(ANodePere, ANodePere.Document().CreerElement(ATag), AResultat, ANodeBefore);
}

void TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, TNoeudXml& AResultat, int APosition,
                                   const QString& AValeur) {
    AjouterElement(ANodePere, ATag, AResultat, APosition);
    AResultat.AjouterEnfant(ANodePere.Document().CreerTexte(AValeur));
}

void TXMLFormateur::AjouterCommentaire(const TNoeudXml& ANodePere, const QString& Commentaire, TNoeudXml& AResultat,
                                       const TNoeudXml& ANodeBefore) {
    QString texte;
    if (Commentaire == QLatin1String("*"))
        texte = QString(qMax(0, 69 - 4 * Indentation(ANodePere)), QLatin1Char('*'));
    else
        texte = QString(Commentaire).replace(QLatin1String("--"), QLatin1String("=="));
    AjouterElement(ANodePere, ANodePere.Document().CreerCommentaire(texte), AResultat, ANodeBefore);
}

void TXMLFormateur::AjouterCommentaireTitre(const TNoeudXml& ANodePere, const QString& Commentaire,
                                            const TNoeudXml& ANodeBefore) {
    TNoeudXml resultat;
    AjouterCommentaire(ANodePere, QStringLiteral("*"), resultat, ANodeBefore);
    if (!Commentaire.isEmpty()) {
        const int blancs = 65 - 4 * Indentation(ANodePere) - int(Commentaire.size());
        const QString texte = QStringLiteral("  ") + Commentaire + QStringLiteral("  ") +
                              (blancs > 0 ? QString(blancs, QLatin1Char(' ')) : QString());
        AjouterCommentaire(ANodePere, texte, resultat, ANodeBefore);
    }
    AjouterCommentaire(ANodePere, QStringLiteral("*"), resultat, ANodeBefore);
}

void TXMLFormateur::AjouterXML(const TNoeudXml& ANodePere, const QString& AContenu) {
    TDocumentXml temporaire;
    QString erreur;
    if (!temporaire.ChargerTexte(QStringLiteral("<root>") + AContenu + QStringLiteral("</root>"), &erreur))
        throw xml::EXmlErreur(erreur);
    for (const TNoeudXml& enfant : temporaire.ElementRacine().Enfants()) {
        TNoeudXml resultat;
        AjouterElement(ANodePere, enfant.Cloner(true), resultat, TNoeudXml());
    }
}

void TXMLFormateur::SupprimerElement(const TNoeudXml& ANode) {
    TNoeudXml parent = ANode.Parent();
    if (!parent)
        return;
    const TNoeudXml precedent = ANode.Precedent();
    if (!ANode.Suivant() && precedent && EstTexte(precedent)) {
        TNoeudXml texte = precedent;
        texte.SetValeur(CRLF + Tabulations(Indentation(parent)));
        parent.SupprimerEnfant(ANode);
        return;
    }
    const TNoeudXml avant = PrecedentNonBlanc(ANode);
    const TNoeudXml apres = SuivantNonBlanc(ANode);
    const bool commentaireAvant = avant && EstCommentaire(avant);
    const bool commentaireApres = apres && EstCommentaire(apres);
    if (commentaireAvant && (commentaireApres || !apres)) {
        // The whole block of comments above the node goes with it.
        RetirerTextesAvant(ANode);
        for (TNoeudXml commentaire = ANode.Precedent(); commentaire && EstCommentaire(commentaire);
             commentaire = ANode.Precedent()) {
            RetirerTextesAvant(commentaire);
            Retirer(commentaire);
            RetirerTextesAvant(ANode);
            const TNoeudXml encore = PrecedentNonBlanc(ANode);
            if (!encore || !EstCommentaire(encore))
                break;
        }
        Retirer(ANode);
    } else if (commentaireApres && !avant) {
        RetirerTextesApres(ANode);
        SupprimerElement(apres);
        Retirer(ANode);
    } else {
        const TNoeudXml suivant = ANode.Suivant();
        if (precedent && EstTexte(precedent) && suivant && EstTexte(suivant))
            Retirer(precedent);
        Retirer(ANode);
    }
}

namespace {

// Inserts ANode before AInsertion (null: at the end), with the comment above it.
void DeplacerAvec(const TNoeudXml& ANode, const TNoeudXml& AInsertion) {
    const TNoeudXml parent = ANode.Parent();
    TNoeudXml resultat;
    const TNoeudXml commentaire = CommentaireAuDessus(ANode);
    if (commentaire && commentaire != AInsertion) {
        ExtraireAvecIndentation(commentaire);
        TXMLFormateur::AjouterElement(parent, commentaire, resultat, AInsertion);
    }
    if (ANode == AInsertion)
        return;
    ExtraireAvecIndentation(ANode);
    TXMLFormateur::AjouterElement(parent, ANode, resultat, AInsertion);
}

} // namespace

void TXMLFormateur::MonterElement(const TNoeudXml& ANode, const TNoeudXml& ADest) {
    if (!ANode || !ADest || ANode == ADest)
        return;
    TNoeudXml insertion = ADest;
    if (!EstCommentaire(ADest))
        if (const TNoeudXml commentaire = CommentaireAuDessus(ADest))
            insertion = commentaire;
    DeplacerAvec(ANode, insertion);
}

void TXMLFormateur::DescendreElement(const TNoeudXml& ANode, const TNoeudXml& ADest) {
    if (!ANode || !ADest || ANode == ADest)
        return;
    TNoeudXml insertion = ADest.Suivant();
    while (insertion && EstTexte(insertion))
        insertion = insertion.Suivant();
    DeplacerAvec(ANode, insertion);
}

bool TXMLFormateur::TrierNoeudsFils(const TNoeudXml& ANodePere, const QString& AAttribut) {
    if (!ANodePere)
        return false;
    bool deplace = false;
    bool encore = true;
    while (encore) {
        encore = false;
        QList<TNoeudXml> parcourus;
        for (TNoeudXml n = ANodePere.PremierEnfant(); n; n = n.Suivant()) {
            if (n.Type() != TypeNoeud::Element)
                continue;
            const QString cle = n.Attribut(AAttribut);
            for (const TNoeudXml& p : parcourus) {
                if (p.Attribut(AAttribut).compare(cle, Qt::CaseInsensitive) > 0) {
                    MonterElement(n, p);
                    encore = deplace = true;
                    break;
                }
            }
            if (encore)
                break;
            parcourus.append(n);
        }
    }
    return deplace;
}

} // namespace vsm
