#include "core/translation/FluxTexte.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;

namespace {
QString U(const char* ATexte) { return QString::fromUtf8(ATexte); }
QByteArray Octets(TFluxMemoire& AFlux) { return AFlux.Octets(); }
} // namespace

TEST(FluxTexte, ReadingDetectsTheMark) {
    struct Cas {
        QByteArray octets;
        TEncoding* defaut;
        QString attendu;
        TEncoding* effectif;
    };
    const Cas cas[] = {
        {QByteArray("\xFF\xFE\xE9\x00t\x00", 6), TEncoding::Default(), U("ét"), TEncoding::Unicode()},
        {QByteArray("\xFE\xFF\x00\xE9", 4), TEncoding::Default(), U("é"), TEncoding::BigEndianUnicode()},
        {QByteArray("\xEF\xBB\xBF\xC3\xA9"), TEncoding::Default(), U("é"), TEncoding::UTF8()},
        {QByteArray("\xC3\xA9"), TEncoding::Default(), U("Ã©"), TEncoding::Default()}, // no mark: the default
        {QByteArray("\xC3\xA9"), TEncoding::UTF8(), U("é"), TEncoding::UTF8()},
        {QByteArray("\xE9t\xE9"), nullptr, U("été"), TEncoding::Default()},
    };
    for (const Cas& c : cas) {
        TFluxMemoireTexte flux(c.octets);
        flux.SetPosition(flux.Size());
        QString texte = "ancien";
        TEncoding* effectif = nullptr;
        EXPECT_EQ(flux.LireContenu(texte, c.defaut, effectif), c.octets.size());
        EXPECT_EQ(texte, c.attendu);
        EXPECT_EQ(effectif, c.effectif);
    }

    TFluxMemoireTexte vide;
    QString texte = "ancien";
    TEncoding* effectif = TEncoding::UTF8();
    EXPECT_EQ(vide.LireContenu(texte, TEncoding::Default(), effectif), 0);
    EXPECT_EQ(texte, "");
    EXPECT_EQ(effectif, TEncoding::UTF8()) << "an empty stream leaves the effective encoding alone";
}

TEST(FluxTexte, OwnDefaultEncodingIsNotFreedUnderTheCaller) {
    TEncoding* cp850 = TEncoding::GetEncoding(850);
    TEncoding* effectif = nullptr;
    TFluxMemoireTexte flux(QByteArray("\x82t\x82"));
    QString texte;
    flux.LireContenu(texte, cp850, effectif);
    EXPECT_EQ(effectif, cp850);
    // A second read with the same variables must not free the caller's encoding.
    flux.LireContenu(texte, cp850, effectif);
    EXPECT_EQ(texte, U("été"));
    EXPECT_EQ(flux.LireContenu(texte, cp850), 3);
    TEncoding::FreeEncoding(cp850);
}

TEST(FluxTexte, WritingReplacesTheWholeContent) {
    TFluxMemoireTexte flux;
    EXPECT_EQ(flux.EcrireContenu("", TEncoding::UTF8()), 0);
    EXPECT_EQ(flux.Size(), 0) << "no mark for an empty text";
    EXPECT_EQ(flux.EcrireContenu(U("é"), TEncoding::UTF8()), 5);
    EXPECT_EQ(Octets(flux), QByteArray("\xEF\xBB\xBF\xC3\xA9"));
    EXPECT_EQ(flux.EcrireContenu(U("é"), TEncoding::Default()), 1);
    EXPECT_EQ(Octets(flux), QByteArray("\xE9"));
    EXPECT_EQ(flux.EcrireContenu("a", TEncoding::Unicode()), 4);
    EXPECT_EQ(Octets(flux), QByteArray("\xFF\xFE"
                                       "a\x00",
                                       4));

    QTemporaryDir d;
    const QString chemin = d.path() + "/texte.txt";
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'x'));
    }
    {
        TFichierTexte fichier(chemin, win::fmOpenReadWrite | win::fmShareDenyWrite);
        EXPECT_EQ(fichier.EcrireContenu(U("court"), TEncoding::UTF8()), 8);
        QString relu;
        EXPECT_EQ(fichier.LireContenu(relu, TEncoding::Default()), 8);
        EXPECT_EQ(relu, "court");
    }
    EXPECT_EQ(QFile(chemin).size(), 8);
    EXPECT_THROW(TRessourceTexte(nullptr, "ABSENTE", "CHAINES"), EResNotFound);
}

TEST(FluxTexte, LineBreaks) {
    EXPECT_EQ(AjusterRetoursLigne("a\nb\rc", RL_CRLF), "a\r\nb\r\nc");
    EXPECT_EQ(AjusterRetoursLigne("a\r\nb\r\n", RL_LF), "a\nb\n");
    EXPECT_EQ(AjusterRetoursLigne("a\n\rb", RL_LF), "a\n\nb") << "LF then CR: two breaks";
    EXPECT_EQ(AjusterRetoursLigne("a\r\r\nb"), "a\r\n\r\nb");
    EXPECT_EQ(RemplacerRetoursLigneParBr("a\r\nb\nc\rd"), "a<br>\r\nb\nc\rd");
}

TEST(FluxTexte, Wrapping) {
    struct Cas {
        const char* texte;
        int largeur;
        const char* separateur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"aaaaa bbbbb ccccc ddddd eeeee", 12, "\r\n", "aaaaa bbbbb \r\nccccc ddddd \r\neeeee"},
        {"abcdefghij", 4, "\r\n", "abcd\r\nefgh\r\nij"},
        {"court", 12, "\r\n", "court"},
        {"ab\r\ncd", 3, "\r\n", "ab\r\ncd"}, // existing separators stay
        {"abc de\r\nfghijk", 5, "\r\n", "abc \r\nde\r\nfghij\r\nk"},
        {"ab\r\ncdefgh", 20, "\r\n", "ab\r\ncdefgh"}, // short enough as a whole
        {" abcdef", 3, "|", " |abc|def"},
        {"abc", 0, "|", "abc"}, // no width: unchanged
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CouperEnLignes(c.texte, c.largeur, QString(c.separateur)), c.attendu) << c.texte;
    EXPECT_EQ(CouperEnLignes("aa bb", 3), "aa \r\nbb");
    EXPECT_EQ(CouperEnLignes("aa bb", 3, RL_LF), "aa \nbb");
    // A long text wraps without exhausting the stack.
    const QString long_(2'000'000, u'x');
    EXPECT_EQ(CouperEnLignes(long_, 1, "\n").size(), 2 * long_.size() - 1);
}
