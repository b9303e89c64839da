#include "core/journal/DebugLogger.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/PileGestionMessageSimple.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class TMemo : public IMemoJournal {
public:
    void AjouterLigne(const QString& ALigne) override { Lignes.append(ALigne); }
    void DefilerALaFin() override { ++Defilements; }
    QStringList Lignes;
    int Defilements = 0;
};

QString Texte(const TBaseDbgLogger& ALogger) { return QString::fromUtf8(ALogger.Contenu()); }

} // namespace

TEST(DebugLogger, PrefixesStartEveryLine) {
    TLogger logger(new TStringStorage());
    auto* s = static_cast<TStringStorage*>(logger.Storage());
    logger.PushPrefixe("a");
    EXPECT_EQ(s->AsString(), "a") << "a push at the start of a line writes the stack at once";
    logger.PushPrefixe("b").adln();
    EXPECT_EQ(s->AsString(), "a\r\n") << "once the prefixes are out, a change shows from the next line on";
    logger.adln();
    EXPECT_EQ(s->AsString(), "a\r\nab\r\n") << "adln alone writes the prefixes and the line end";
    logger.Clear();
    logger.PopPrefixe().PopPrefixe().PopPrefixe();
    EXPECT_EQ(s->AsString(), "a") << "popping an empty stack removes nothing";
    logger.adln().adln();
    EXPECT_EQ(s->AsString(), "a\r\n\r\n");
    logger.Clear();
    logger.ad(uint16_t(7)).ad_().ad(int32_t(-3)).ad_().ad_(uint32_t(4000000000u)).ad(true).ad_().adln(2.5);
    EXPECT_EQ(s->AsString(), "7 -3 4000000000 true 2,5\r\n");
    logger.Clear();
    logger.adfln("%s=%d", {"n", 3});
    EXPECT_EQ(s->AsString(), "n=3\r\n");
}

TEST(DebugLogger, IndentStyles) {
    struct Cas {
        TDbgIndenter::TypeIndentStyle style;
        const char* attendu;
    };
    const Cas cas[] = {
        {TDbgIndenter::indArrow, "--> bloc\r\n  *** dans\r\n<-- bloc\r\n*** hors\r\n"},
        {TDbgIndenter::indXML, "<node name=\"bloc\">\r\n  <log val=\"dans\"/>\r\n</node> <!-- bloc -->\r\n"
                               "<log val=\"hors\"/>\r\n"},
        {TDbgIndenter::indYAML, "bloc\r\n  log : dans\r\nlog : hors\r\n"},
    };
    for (const Cas& c : cas) {
        TDbgIndenter logger;
        if (c.style == TDbgIndenter::indXML)
            logger.IndentXML();
        else if (c.style == TDbgIndenter::indYAML)
            logger.IndentYAML();
        {
            IPtr<IIndentInterface> bloc = logger.push("bloc");
            EXPECT_EQ(logger.NombreBlocs(), 1);
            logger.logln("dans");
        }
        logger.logln("hors");
        EXPECT_EQ(Texte(logger), QString(c.attendu)) << int(c.style);
        logger.FermerBloc();
        EXPECT_EQ(Texte(logger), QString(c.attendu)) << "closing with no block open writes nothing";
    }
}

TEST(DebugLogger, TagsAndTheNilLogger) {
    TDebugLogger logger;
    logger.IndentArrow();
    int objet = 0, autre = 0;
    logger.Tag(&objet);
    logger.Tag(&objet);
    TLogger& rien = logger.log(&autre, "non");
    EXPECT_EQ(&rien, &TNilLogger::Instance());
    rien.ad("x").adln();
    EXPECT_FALSE(logger.push(&autre, "bloc"));
    logger.logln(&objet, "oui");
    EXPECT_EQ(Texte(logger), "*** oui\r\n");
    logger.Untag(&objet);
    EXPECT_TRUE(logger.isNotTagged(&objet));
    logger.log_(&objet, "non");
    EXPECT_EQ(Texte(logger), "*** oui\r\n");
}

TEST(DebugLogger, SecondTargets) {
    TDebugLogger logger;
    logger.IndentYAML();
    TMemo memo;
    logger.ToMemo(&memo);
    logger.ad("une").adln().ad("partielle");
    EXPECT_EQ(memo.Lignes, QStringList{"une"});
    logger.Silent();
    EXPECT_EQ(memo.Lignes, (QStringList{"une", "partielle"})) << "a replaced target gets its partial line";
    EXPECT_EQ(memo.Defilements, 2);
    EXPECT_EQ(Texte(logger), "une\r\npartielle") << "memory keeps everything";

    // Each line in a message box, through the message entry point.
    QStringList boites;
    IPtr<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
        [&boites](const QString& AMessage, const QString& ATitre, uint8_t) {
            boites.append(ATitre + ":" + AMessage);
            return 1;
        },
        false));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    {
        TDebugLogger dialogue;
        dialogue.ToDialog();
        dialogue.ad("a").adln().ad("b");
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_EQ(boites, (QStringList{"Debug log:a", "Debug log:b"})) << "the partial line goes when the logger does";
}

TEST(DebugLogger, DumpAndStreams) {
    QTemporaryDir d;
    TDebugLogger logger;
    logger.ad("é").adln();
    logger.Dump(d.path() + "/dump.txt");
    QFile f(d.path() + "/dump.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xC3\xA9\r\n"));
    logger.Dump(d.path() + "/absent/dump.txt"); // reported to the debugger, never raised

    TFluxMemoire flux;
    TUTF8StreamStorage s(&flux);
    s.ad("");
    EXPECT_EQ(flux.Size(), 0);
    s.ad_();
    s.adln();
    EXPECT_EQ(flux.Octets(), QByteArray(" \r\n"));
    s.clear();
    EXPECT_EQ(flux.Size(), 0);
}
