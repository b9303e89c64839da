#include "core/application/CmdLine.h"
#include "platform/win/Arguments.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// Records a command line for the duration of a test and restores an empty one.
class CmdLine : public ::testing::Test {
protected:
    void Arguments(const QStringList& AArguments) {
        win::EnregistrerArguments(QStringList{"/usr/bin/vesmarin"} + AArguments);
    }
    void TearDown() override { win::EnregistrerArguments(QStringList()); }
};

} // namespace

TEST_F(CmdLine, OwnArgumentsEndAtTheMarker) {
    Arguments({"-Identifiant", "abc", "--", "-Titre", "xyz"});
    EXPECT_EQ(TCmdLine::ParamCount(), 2);
    EXPECT_EQ(TCmdLine::ParamStr(0), "/usr/bin/vesmarin");
    EXPECT_EQ(TCmdLine::ParamStr(2), "abc");
    EXPECT_EQ(TCmdLine::ParamStr(3), "") << "the marker and what follows are hidden";

    QString valeur = "inchangée";
    EXPECT_FALSE(TCmdLine::ValeurParam("Titre", valeur));
    EXPECT_EQ(valeur, "inchangée");
    EXPECT_TRUE(TCmdLine::ValeurParam("Identifiant", valeur));
    EXPECT_EQ(valeur, "abc");
    EXPECT_EQ(TCmdLine::ParamsDbg(), (QStringList{"-Titre", "xyz"}));
}

TEST_F(CmdLine, MarkerEdges) {
    struct Cas {
        QStringList arguments;
        int attendu;
        QStringList dbg;
    };
    const Cas cas[] = {
        {{}, 0, {}},
        {{"--"}, 0, {}},
        {{"a", "--"}, 1, {}},
        {{"a", "b"}, 2, {}},
        {{"--", "--", "x"}, 0, {"--", "x"}},
        {{"---", "a"}, 2, {}}, // only the exact marker counts
    };
    for (const Cas& c : cas) {
        Arguments(c.arguments);
        EXPECT_EQ(TCmdLine::ParamCount(), c.attendu) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(TCmdLine::ParamsDbg(), c.dbg) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CmdLine, SwitchForms) {
    Arguments({"/Identifiant", "x", "-svc", "-Groupe", "g1", "-Groupe", "g2", "-Critere=1", "--Titre", "t", "-Fin"});
    struct Cas {
        const char* commutateur;
        bool trouve;
        const char* valeur;
    };
    const Cas cas[] = {
        {"Identifiant", true, "x"},
        {"identifiant", false, ""}, // case counts
        {"svc", true, "-Groupe"},   // a flag takes the next switch as its value
        {"Groupe", true, "g1"},     // the first occurrence wins
        {"Critere", false, ""},     // no joined value
        {"Critere=1", true, "--Titre"},
        {"Titre", false, ""}, // two dashes are not a switch prefix
        {"Fin", true, ""},    // last own argument: empty value
    };
    for (const Cas& c : cas) {
        QString valeur;
        EXPECT_EQ(TCmdLine::ValeurParam(c.commutateur, valeur), c.trouve) << c.commutateur;
        EXPECT_EQ(valeur, c.valeur) << c.commutateur;
    }
    EXPECT_TRUE(TCmdLine::IemeParametreEst(1, "Identifiant"));
    EXPECT_TRUE(TCmdLine::IemeParametreEst(3, "svc"));
    EXPECT_FALSE(TCmdLine::IemeParametreEst(2, "x"));
}

TEST_F(CmdLine, NoArgumentAtAll) {
    win::EnregistrerArguments(QStringList());
    EXPECT_EQ(TCmdLine::ParamCount(), 0);
    EXPECT_EQ(TCmdLine::ParamStr(0), "");
    QString valeur;
    EXPECT_FALSE(TCmdLine::ValeurParam("UnitTests", valeur));
    EXPECT_TRUE(TCmdLine::ParamsDbg().isEmpty());
}

TEST_F(CmdLine, RecordingFromMain) {
    char prog[] = "prog";
    char a[] = "-DllConvBase";
    char b[] = "conv\xC3\xA9.so";
    char* argv[] = {prog, a, b, nullptr};
    win::EnregistrerArguments(3, argv);
    QString valeur;
    EXPECT_TRUE(TCmdLine::ValeurParam("DllConvBase", valeur));
    EXPECT_EQ(valeur, QString::fromUtf8("convé.so"));
}
