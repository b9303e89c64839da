#include "core/system/XMLFormateur.h"

#include <gtest/gtest.h>

// Texts shown as text in failure messages.
static void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;

namespace {

// A document "<R/>" and its root.
struct TDocumentVide {
    TDocumentXml Document;
    TNoeudXml Racine;
    TDocumentVide() {
        Racine = Document.CreerElement("R");
        Document.SetElementRacine(Racine);
    }
    QString Texte() const { return Racine.Xml(); }
};

TEST(XMLFormateur, DeuxElementsDansUneRacineVide) {
    TDocumentVide d;
    TNoeudXml a, b;
    TXMLFormateur::AjouterElement(d.Racine, "A", a, -1);
    TXMLFormateur::AjouterElement(d.Racine, "B", b, -1);
    EXPECT_EQ(d.Texte(), "<R>\r\n\t<A/>\r\n\t<B/>\r\n</R>");
    // A nested element takes one more tab; a position inserts before that child.
    TNoeudXml c, x;
    TXMLFormateur::AjouterElement(a, "C", c, -1, "v");
    TXMLFormateur::AjouterElement(d.Racine, "X", x, 1);
    EXPECT_EQ(d.Texte(), "<R>\r\n\t<X/>\r\n\t<A>\r\n\t\t<C>v</C>\r\n\t</A>\r\n\t<B/>\r\n</R>");
    EXPECT_EQ(TXMLFormateur::Indentation(c), 2);
    EXPECT_EQ(TXMLFormateur::Indentation(d.Racine), 0);
    EXPECT_EQ(TXMLFormateur::Indentation(d.Document.Noeud()), -1);
}

TEST(XMLFormateur, Commentaires) {
    TDocumentVide d;
    TNoeudXml c;
    TXMLFormateur::AjouterCommentaire(d.Racine, "a--b", c, TNoeudXml());
    EXPECT_EQ(c.Valeur(), "a==b");
    TXMLFormateur::AjouterCommentaireTitre(d.Racine, "Titre", TNoeudXml());
    const QList<TNoeudXml> commentaires = d.Racine.SelectionnerNoeuds("comment()");
    ASSERT_EQ(commentaires.size(), 4);
    EXPECT_EQ(commentaires[1].Valeur(), QString(69, '*')); // 69 - 4 x level 0
    EXPECT_EQ(commentaires[2].Valeur(), "  Titre  " + QString(65 - 5, ' '));
    EXPECT_EQ(commentaires[3].Valeur(), QString(69, '*'));
    TNoeudXml a, b;
    TXMLFormateur::AjouterElement(d.Racine, "A", a, -1);
    TXMLFormateur::AjouterCommentaire(a, "*", b, TNoeudXml());
    EXPECT_EQ(b.Valeur(), QString(65, '*'));
}

TEST(XMLFormateur, SuppressionGardeLaMiseEnPage) {
    TDocumentVide d;
    TNoeudXml a, b, c;
    TXMLFormateur::AjouterElement(d.Racine, "A", a, -1);
    TXMLFormateur::AjouterElement(d.Racine, "B", b, -1);
    TXMLFormateur::AjouterElement(d.Racine, "C", c, -1);
    TXMLFormateur::SupprimerElement(c);
    EXPECT_EQ(d.Texte(), "<R>\r\n\t<A/>\r\n\t<B/>\r\n</R>");
    TXMLFormateur::SupprimerElement(a);
    EXPECT_EQ(d.Texte(), "<R>\r\n\t<B/>\r\n</R>");
}

TEST(XMLFormateur, SuppressionAvecBlocDeCommentaires) {
    TDocumentVide d;
    TNoeudXml a, b;
    TXMLFormateur::AjouterElement(d.Racine, "A", a, -1);
    TXMLFormateur::AjouterCommentaireTitre(d.Racine, "B", TNoeudXml());
    TXMLFormateur::AjouterElement(d.Racine, "B", b, -1);
    TXMLFormateur::SupprimerElement(b);
    EXPECT_EQ(d.Texte(), "<R>\r\n\t<A/>\r\n</R>");
}

TEST(XMLFormateur, TriAvecCommentaires) {
    TDocumentXml d;
    ASSERT_TRUE(d.ChargerTexte("<R>\r\n\t<E n=\"c\"/>\r\n\t<!--pour b-->\r\n\t<E n=\"B\"/>\r\n\t<E n=\"a\"/>\r\n</R>"));
    EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(d.ElementRacine(), "n"));
    EXPECT_EQ(d.ElementRacine().Xml(),
              "<R>\r\n\t<E n=\"a\"/>\r\n\t<!--pour b-->\r\n\t<E n=\"B\"/>\r\n\t<E n=\"c\"/>\r\n</R>");
    EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(d.ElementRacine(), "n"));
    EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(TNoeudXml(), "n"));
}

TEST(XMLFormateur, DescendreElement) {
    TDocumentXml d;
    ASSERT_TRUE(d.ChargerTexte("<R>\r\n\t<A/>\r\n\t<B/>\r\n\t<C/>\r\n</R>"));
    const TNoeudXml r = d.ElementRacine();
    TXMLFormateur::DescendreElement(r.SelectionnerNoeud("A"), r.SelectionnerNoeud("C"));
    EXPECT_EQ(r.Xml(), "<R>\r\n\t<B/>\r\n\t<C/>\r\n\t<A/>\r\n</R>");
}

TEST(XMLFormateur, AjouterXML) {
    TDocumentVide d;
    TXMLFormateur::AjouterXML(d.Racine, "<A x=\"1\"/><B>t</B>");
    EXPECT_EQ(d.Texte(), "<R>\r\n\t<A x=\"1\"/>\r\n\t<B>t</B>\r\n</R>");
    EXPECT_THROW(TXMLFormateur::AjouterXML(d.Racine, "<A>"), xml::EXmlErreur);
    EXPECT_THROW(TXMLFormateur::AjouterXML(d.Racine, "</root><!DOCTYPE x []><root>"), xml::EXmlErreur);
}

TEST(NoeudsXml, LectureDeValeurs) {
    TDocumentXml d;
    ASSERT_TRUE(d.ChargerTexte("<R><N>42</N><B> 7</B><M>12a</M><V v=\"x\"/><T>t<i/>u</T></R>"));
    const TNoeudXml r = d.ElementRacine();
    struct Cas {
        const char* xpath;
        int attendu;
    };
    for (const Cas& c : {Cas{"N", 42}, Cas{"B", 7}, Cas{"M", -1}, Cas{"Absent", -1}, Cas{"V", -1}})
        EXPECT_EQ(LireEntier(r, c.xpath, -1), c.attendu) << c.xpath;
    EXPECT_EQ(LireTexte(r, "Absent", "défaut"), "défaut");
    EXPECT_EQ(LireTexte(r, "V", "défaut"), "");
    EXPECT_EQ(ValeurNoeud(r, "V/@v"), "x");
    EXPECT_EQ(TexteNoeud(r.SelectionnerNoeud("T")), "t");
    EXPECT_TRUE(NoeudExiste(r, "*[@v=$v]", {{"v", "x"}}));
    EXPECT_FALSE(NoeudExiste(r, "*[@v=$v]", {{"v", "x' or '1'='1"}}));
    TNoeudXml trouve;
    EXPECT_FALSE(TrouverNoeud(r, "Absent", trouve));
    EXPECT_TRUE(trouve.EstNul());
}

TEST(NoeudsXml, Ecriture) {
    TDocumentVide d;
    TNoeudXml n, e, vide;
    AjouterNoeudTexte(d.Racine, "T", "a<b", n);
    AjouterNoeudEntier(d.Racine, "E", -5, e);
    AjouterNoeudTexte(d.Racine, "V", "", vide);
    EcrireAttribut(n, "a", QVariant(3));
    EcrireAttribut(n, "b", QVariant(QStringLiteral("x")));
    EXPECT_EQ(d.Texte(), "<R><T a=\"3\" b=\"x\">a&lt;b</T><E>-5</E><V/></R>");
    EcrireAttribut(n, "a", QVariant());
    EXPECT_FALSE(n.AAttribut("a"));
    EcrireAttribut(n.PremierEnfant(), "a", QVariant(1)); // a text node has no attributes
    EXPECT_EQ(n.Xml(), "<T b=\"x\">a&lt;b</T>");
}

} // namespace
