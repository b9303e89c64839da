#include "core/calendar/Type_XMLCompresse.h"

#include <gtest/gtest.h>

#include <zlib.h>

// Texts shown as text in failure messages.
static void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;

namespace {

TEST(XMLCompresse, DocumentSansRacineDonneUnTamponVide) {
    TypeXMLCompresse x;
    x.SetBuffer("ancien");
    xml::TDocument sansRacine;
    sansRacine.Noeud().AjouterEnfant(sansRacine.CreerCommentaire("seul"));
    x.EnregistrerDocumentXML(sansRacine);
    EXPECT_TRUE(x.EstVide());

    xml::TDocument charge;
    x.ChargerDocumentXML(charge);
    ASSERT_EQ(charge.Noeud().Enfants().size(), 1);
    EXPECT_EQ(charge.Noeud().PremierEnfant().Nom(), "xml");
    EXPECT_EQ(charge.Xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
}

TEST(XMLCompresse, AllerRetour) {
    xml::TDocument d;
    ASSERT_TRUE(d.ChargerTexte(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                              "<R a=\"é\">\n\t<E>Noël &amp; 😀</E>\n\t<!--c-->\n</R>")));
    TypeXMLCompresse x;
    x.EnregistrerDocumentXML(d);
    ASSERT_FALSE(x.EstVide());

    // The stored form: zlib (default level) over the text in UTF-16 little-endian.
    const QString texte = d.Xml();
    QByteArray brut(texte.size() * 2 + 16, '\0');
    uLongf taille = uLongf(brut.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(brut.data()), &taille,
                         reinterpret_cast<const Bytef*>(x.Buffer().constData()), uLong(x.Buffer().size())),
              Z_OK);
    brut.truncate(qsizetype(taille));
    EXPECT_EQ(brut, QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2));
    EXPECT_EQ(uint8_t(x.Buffer().at(0)), 0x78);
    EXPECT_EQ(uint8_t(x.Buffer().at(1)), 0x9C);

    xml::TDocument relu;
    x.ChargerDocumentXML(relu);
    EXPECT_EQ(relu.Xml(), d.Xml());
    EXPECT_EQ(relu.ElementRacine().PremierEnfant().Valeur(), "\n\t");
    TypeXMLCompresse y;
    y.EnregistrerDocumentXML(relu);
    EXPECT_EQ(y, x);
}

TEST(XMLCompresse, TamponEndommage) {
    xml::TDocument d;
    ASSERT_TRUE(d.ChargerTexte("<R>du texte assez long pour être compressé</R>"));
    TypeXMLCompresse bon;
    bon.EnregistrerDocumentXML(d);
    const QByteArray tampons[] = {
        bon.Buffer().left(bon.Buffer().size() / 2),             // cut
        QByteArray("pas du zlib"),                              // garbage
        QByteArray(bon.Buffer()).replace(4, 3, "\xFF\xFF\xFF"), // corrupted
    };
    for (const QByteArray& t : tampons) {
        TypeXMLCompresse x;
        x.SetBuffer(t);
        xml::TDocument charge;
        EXPECT_THROW(x.ChargerDocumentXML(charge), EXMLCompresseInvalide);
    }
    // Well compressed, but not a document.
    const QString pasXml = QStringLiteral("<R>");
    QByteArray compresse(64, '\0');
    uLongf taille = uLongf(compresse.size());
    compress(reinterpret_cast<Bytef*>(compresse.data()), &taille, reinterpret_cast<const Bytef*>(pasXml.utf16()),
             uLong(pasXml.size() * 2));
    compresse.truncate(qsizetype(taille));
    TypeXMLCompresse x;
    x.SetBuffer(compresse);
    xml::TDocument charge;
    EXPECT_THROW(x.ChargerDocumentXML(charge), EXMLCompresseInvalide);
}

} // namespace
