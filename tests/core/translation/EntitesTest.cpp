#include "core/translation/EntitesSgml.h"
#include "core/translation/FluxTexte.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// The message of the conversion error the call raises, or "" when it raises none.
template <class F>
QString Erreur(F AAppel) {
    try {
        AAppel();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(Entites, NamedAndNumeric) {
    const TEntitesSgml sgml;
    const TEntitesXml xml;
    EXPECT_EQ(sgml.RemplacerNomsEntitesParCodes("a &lt; b"), "a &#60; b");
    EXPECT_EQ(sgml.RemplacerNomsEntitesParCodes("&quot;x&quot; &#233;"), "&#34;x&#34; &#233;");
    EXPECT_EQ(sgml.RemplacerCodesEntitesParNoms("&#60;&#233;&amp;&#34;"), "&lt;&#233;&amp;&quot;");
    EXPECT_EQ(sgml.EntiteDuCaractere(u'\''), "&#39;");
    EXPECT_EQ(xml.EntiteDuCaractere(u'\''), "&apos;");
    EXPECT_EQ(xml.EntiteDuCaractere(u'é'), "&#233;");
    EXPECT_EQ(xml.RemplacerNomsEntitesParCodes("l&apos;eau"), "l&#39;eau");
}

TEST(Entites, ErrorsNameTextAndPosition) {
    const TEntitesXml xml;
    struct Cas {
        const char* texte;
        const char* message;
    };
    const Cas cas[] = {
        {"R&D", "Une entité n'est pas terminée dans la chaîne 'R&D' à la position 2"},
        {"x &#70000; y", "L'entité '&#70000;' est invalide, chaîne 'x &#70000; y', position 3"},
        {"&#;", "L'entité '&#;' est invalide, chaîne '&#;', position 1"},
        {"&#x41;", "L'entité '&#x41;' est invalide, chaîne '&#x41;', position 1"},
        {"&#99999999999999999999;", "L'entité '&#99999999999999999999;' est invalide, chaîne "
                                    "'&#99999999999999999999;', position 1"},
        {"&eacute;", "L'entité '&eacute;' est inconnue"},
        {"a & b; c", "L'entité '& b;' est inconnue"},
        {"&AMP;", "L'entité '&AMP;' est inconnue"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Erreur([&] { xml.RemplacerNomsEntitesParCodes(QString::fromUtf8(c.texte)); }),
                  QString::fromUtf8(c.message))
            << c.texte;
    }
    EXPECT_EQ(Erreur([&] { xml.RemplacerCodesEntitesParNoms("ok &#65 fin"); }),
              "Une entité n'est pas terminée dans la chaîne 'ok &#65 fin' à la position 4");
    EXPECT_EQ(Erreur([&] { xml.RemplacerCodesEntitesParNoms("&eacute; &#65536;"); }),
              "L'entité '&#65536;' est invalide, chaîne '&eacute; &#65536;', position 10")
        << "named entities are left alone, numeric ones checked";
}

TEST(Entites, EscapingAndDecoding) {
    const TEntitesXml xml;
    EXPECT_EQ(RemplacerCaracteresParEntites("a&b <c> \"d\" 'e'", true), "a&amp;b &lt;c&gt; &quot;d&quot; 'e'");
    EXPECT_EQ(RemplacerCaracteresParEntites("\"&\"", false), "\"&amp;\"");

    struct Cas {
        const char* texte;
        bool garderAscii;
        const char* attendu;
    };
    const Cas cas[] = {
        {"a &lt; b", false, "a < b"},
        {"a &lt; b", true, "a &lt; b"},
        {"&#233;t&#233; &amp; hiver", true, "été &amp; hiver"},
        {"&#233;t&#233; &amp; hiver", false, "été & hiver"},
        {"&#65;&#66;", true, "&#65;&#66;"}, // kept, and without a name they stay numeric
        {"&amp;lt;", false, "&lt;"},        // decoded once only
        {"", false, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RemplacerEntitesParCaracteres(QString::fromUtf8(c.texte), xml, c.garderAscii),
                  QString::fromUtf8(c.attendu))
            << c.texte;
    EXPECT_THROW(RemplacerEntitesParCaracteres("&eacute;", xml, false), EConvertError);
}

TEST(Entites, CharactersAnEncodingCannotHold) {
    TEntitesSgml table;
    table.SetVal(0x03B1, "&alpha;");
    const QString texte = QString::fromUtf8("été, α et Ж, encore α");
    EXPECT_EQ(RemplacerCaracteresNonEncodables(texte, TEncoding::Default(), table),
              QString::fromUtf8("été, &alpha; et &#1046;, encore &alpha;"));
    EXPECT_EQ(RemplacerCaracteresNonEncodables("déjà", TEncoding::Default(), table), QString::fromUtf8("déjà"));
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("déjà"), TEncoding::ASCII(), table), "d&#233;j&#224;");
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("€ œ"), TEncoding::Default(), table),
              QString::fromUtf8("€ œ"))
        << "the euro sign and oe exist in Windows-1252";
}
