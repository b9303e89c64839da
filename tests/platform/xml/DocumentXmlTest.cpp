#include "platform/xml/DocumentXml.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// Texts shown as text in failure messages.
static void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;
using namespace vsm::xml;

namespace {

TEST(DocumentXml, LectureGardeLesBlancsEtLaDeclaration) {
    TDocument d;
    const QString texte = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                         "<!-- tête -->\r\n<ROOT a=\"1\">\n\t<X>é &amp; &lt;</X>\n</ROOT>\r\n");
    ASSERT_TRUE(d.ChargerTexte(texte));
    const TNoeud premier = d.Noeud().PremierEnfant();
    EXPECT_EQ(premier.Type(), TypeNoeud::Instruction);
    EXPECT_EQ(premier.Nom(), "xml");
    EXPECT_EQ(premier.Valeur(), "version=\"1.0\" encoding=\"UTF-8\"");
    EXPECT_EQ(premier.Suivant().Type(), TypeNoeud::Commentaire);
    const TNoeud racine = d.ElementRacine();
    ASSERT_EQ(racine.Enfants().size(), 3); // blank, X, blank
    EXPECT_EQ(racine.PremierEnfant().Valeur(), "\n\t");
    // Line ends inside the root are read as LF and written back as CR LF.
    EXPECT_EQ(d.Xml(), QString(texte).replace("\n\t<X>", "\r\n\t<X>").replace("</X>\n", "</X>\r\n"));
}

TEST(DocumentXml, DocumentsRefuses) {
    struct Cas {
        const char* nom;
        QByteArray texte;
    };
    const Cas cas[] = {
        {"DTD interne", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"},
        {"DTD externe", "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r/>"},
        {"entité externe", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>"},
        {"entité inconnue", "<r>&e;</r>"},
        {"mal formé", "<r><a></r>"},
        {"vide", ""},
    };
    for (const Cas& c : cas) {
        TDocument d;
        QString erreur;
        EXPECT_FALSE(d.ChargerOctets(c.texte, &erreur)) << c.nom;
        EXPECT_FALSE(erreur.isEmpty()) << c.nom;
        EXPECT_TRUE(d.ElementRacine().EstNul()) << c.nom;
    }
}

TEST(DocumentXml, TailleBornee) {
    const qint64 avant = TailleMaxDocument();
    PoserTailleMaxDocument(100);
    TDocument d;
    QString erreur;
    EXPECT_FALSE(d.ChargerTexte("<r>" + QString(200, 'x') + "</r>", &erreur));
    EXPECT_EQ(erreur, "Document XML trop volumineux");
    EXPECT_TRUE(d.ChargerTexte("<r>court</r>"));
    PoserTailleMaxDocument(avant);
}

TEST(DocumentXml, LesTextesVoisinsNeFusionnentPas) {
    TDocument d;
    TNoeud r = d.CreerElement("R");
    d.SetElementRacine(r);
    r.AjouterEnfant(d.CreerTexte("\r\n\t"));
    r.AjouterEnfant(d.CreerTexte("\r\n"));
    TNoeud e = r.InsererAvant(d.CreerElement("E"), r.DernierEnfant());
    EXPECT_EQ(r.Enfants().size(), 3);
    EXPECT_EQ(e.Precedent().Valeur(), "\r\n\t");
    // Line breaks of text are written as they are, never as character references.
    EXPECT_EQ(d.Xml(), "<R>\r\n\t<E/>\r\n</R>\r\n");
}

TEST(DocumentXml, NoeudRetireResteValable) {
    TDocument d;
    ASSERT_TRUE(d.ChargerTexte("<r><a x=\"1\"><b/></a><c/></r>"));
    TNoeud r = d.ElementRacine();
    TNoeud a = r.PremierEnfant();
    r.SupprimerEnfant(a);
    EXPECT_TRUE(a.Parent().EstNul());
    EXPECT_EQ(a.Xml(), "<a x=\"1\"><b/></a>");
    r.AjouterEnfant(a);
    EXPECT_EQ(r.Xml(), "<r><c/><a x=\"1\"><b/></a></r>");
    // Replacing the whole content leaves older handles readable.
    ASSERT_TRUE(d.ChargerTexte("<autre/>"));
    EXPECT_EQ(a.Nom(), "a");
    EXPECT_EQ(d.ElementRacine().Nom(), "autre");
}

TEST(DocumentXml, InsertionsRefusees) {
    TDocument d;
    ASSERT_TRUE(d.ChargerTexte("<r><a><b/></a></r>"));
    TNoeud a = d.ElementRacine().PremierEnfant();
    TNoeud b = a.PremierEnfant();
    EXPECT_THROW(b.AjouterEnfant(a), EXmlErreur);
    EXPECT_THROW(a.AjouterEnfant(a), EXmlErreur);
    EXPECT_THROW(d.Noeud().AjouterEnfant(d.CreerElement("deux")), EXmlErreur);
    EXPECT_THROW(d.Noeud().AjouterEnfant(d.CreerTexte("x")), EXmlErreur);
    EXPECT_THROW(a.InsererAvant(d.CreerElement("c"), d.ElementRacine()), EXmlErreur);
    EXPECT_THROW(d.CreerElement("a b"), EXmlErreur);
    EXPECT_EQ(d.Xml(), "<r><a><b/></a></r>\r\n");
}

TEST(DocumentXml, NoeudDUnAutreDocumentEstCopie) {
    TDocument source;
    ASSERT_TRUE(source.ChargerTexte("<w><x k=\"v\">t</x></w>"));
    TDocument cible;
    cible.SetElementRacine(cible.CreerElement("r"));
    TNoeud x = source.ElementRacine().PremierEnfant();
    TNoeud copie = cible.ElementRacine().AjouterEnfant(x.Cloner(true));
    EXPECT_NE(copie, x);
    EXPECT_EQ(cible.Xml(), "<r><x k=\"v\">t</x></r>\r\n");
    EXPECT_EQ(source.Xml(), "<w><x k=\"v\">t</x></w>\r\n");
}

TEST(DocumentXml, AttributsEtTextesEchappes) {
    TDocument d;
    TNoeud r = d.CreerElement("r");
    d.SetElementRacine(r);
    const QString valeur = QStringLiteral("a\"b<c>&d\te\nf\r");
    r.SetAttribut("v", valeur);
    r.SetTexte(QStringLiteral("<&>\"\x01\r|\n|\r\n"));
    EXPECT_EQ(d.Xml(), "<r v=\"a&quot;b&lt;c&gt;&amp;d&#9;e&#10;f&#13;\">&lt;&amp;&gt;\"&#13;|\r\n|\r\n</r>\r\n");
    TDocument relu;
    ASSERT_TRUE(relu.ChargerTexte(d.Xml()));
    EXPECT_EQ(relu.ElementRacine().Attribut("v"), valeur);
    EXPECT_EQ(relu.ElementRacine().Texte(), "<&>\"\r|\n|\n");
    r.SupprimerAttribut("v");
    EXPECT_FALSE(r.AAttribut("v"));
}

TEST(DocumentXml, XPath) {
    TDocument d;
    ASSERT_TRUE(d.ChargerTexte("<r><s n=\"a\">1</s><s n=\"b'] | //*[@n='a\">2</s><t/></r>"));
    const TNoeud r = d.ElementRacine();
    EXPECT_EQ(r.SelectionnerNoeuds("s").size(), 2);
    EXPECT_EQ(r.SelectionnerNoeud("s[2]/text()").Valeur(), "2");
    EXPECT_EQ(r.SelectionnerNoeud("s/@n").Valeur(), "a");
    EXPECT_TRUE(r.SelectionnerNoeud("absent").EstNul());
    // A value given as a variable is only ever a value.
    const QString saisie = QStringLiteral("b'] | //*[@n='a");
    const QList<TNoeud> trouves = r.SelectionnerNoeuds("s[@n=$nom]", {{"nom", saisie}});
    ASSERT_EQ(trouves.size(), 1);
    EXPECT_EQ(trouves.first().Texte(), "2");
    EXPECT_THROW(r.SelectionnerNoeuds("s[@n="), EXmlErreur);
}

TEST(DocumentXml, OctetsSelonLaDeclaration) {
    TDocument d;
    d.Noeud().AjouterEnfant(d.CreerInstruction("xml", "version=\"1.0\" encoding=\"UTF-16\""));
    d.SetElementRacine(d.CreerElement("é"));
    const QByteArray octets = d.EnOctets();
    ASSERT_TRUE(octets.startsWith(QByteArray("\xFF\xFE<\0?\0", 6)));
    TDocument relu;
    ASSERT_TRUE(relu.ChargerOctets(octets));
    EXPECT_EQ(relu.ElementRacine().Nom(), "é");
    EXPECT_EQ(relu.Xml(), d.Xml());

    QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/f.xml";
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>"));
    f.close();
    TDocument latin;
    ASSERT_TRUE(latin.ChargerFichier(chemin));
    EXPECT_EQ(latin.ElementRacine().Texte(), QStringLiteral("é"));
    // Written back as UTF-8, and the declaration says so.
    EXPECT_EQ(latin.EnOctets(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r>\xC3\xA9</r>\r\n"));
}

} // namespace
