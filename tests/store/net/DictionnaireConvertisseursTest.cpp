#include "store/net/DictionnaireConvertisseurs.h"

#include "core/options/OptionsLibrairies.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A converter of both kinds that records its calls and fails on request.
class TConvertisseurTest : public TObjetInterfacable, public IConvertisseurPostLecture, public IConvertisseurPostTable {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture, IConvertisseurPostTable)
public:
    TConvertisseurTest(QStringList* AJournal, QString ANom, QString AErreur = {}, bool ALever = false)
        : FJournal(AJournal), FNom(std::move(ANom)), FErreur(std::move(AErreur)), FLever(ALever) {}

    void Traiter(IPtr<IErreur>& AErreur) override {
        FJournal->append(FNom);
        if (FLever)
            throw Exception(FErreur);
        if (!FErreur.isEmpty()) {
            IErreur* e = Creer<TErreur>(FErreur);
            AErreur = IPtr<IErreur>(e);
        }
    }
    void Traiter(const TClassInfo* AXiClass) override {
        FJournal->append(FNom + QLatin1Char('@') + QString::fromLatin1(AXiClass->Nom));
        if (FLever)
            throw Exception(FErreur);
    }

private:
    QStringList* FJournal;
    QString FNom, FErreur;
    bool FLever;
};

IPtr<IInterface> Convertisseur(QStringList* AJournal, const char* ANom, const char* AErreur = "", bool ALever = false) {
    return IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
        Creer<TConvertisseurTest>(AJournal, QString::fromLatin1(ANom), QString::fromUtf8(AErreur), ALever)));
}

const TClassInfo ClasseEleves{"TXiEleves", nullptr};
const TClassInfo ClasseNotes{"TXiNotes", nullptr};

} // namespace

TEST(DictionnaireConvertisseurs, TranslatorsMapOldNumbersAndUnknownNamesGiveZero) {
    TDictionnaireConvertisseurs d;
    d.AjouterTranslateurCardinal(QStringLiteral("ELEVES"));
    d.AjouterTranslation(QStringLiteral("ELEVES"), 0, 5);
    d.AjouterTranslation(QStringLiteral("ELEVES"), 12, 3);
    d.AjouterTranslation(QStringLiteral("ELEVES"), 13, 0xFFFFFFFF);
    EXPECT_EQ(d.Translater(QStringLiteral("ELEVES"), 0), 0u) << "0 stays 0 even with 0 -> 5";
    EXPECT_EQ(d.Translater(QStringLiteral("ELEVES"), 12), 3u);
    EXPECT_EQ(d.Translater(QStringLiteral("ELEVES"), 13), 0xFFFFFFFFu);
    EXPECT_EQ(d.Translater(QStringLiteral("ELEVES"), 99), 0u);
    EXPECT_EQ(d.Translater(QStringLiteral("INCONNU"), 12), 0u);
    d.AjouterTranslation(QStringLiteral("INCONNU"), 1, 2); // nothing happens
    EXPECT_FALSE(d.ContainsKey(QStringLiteral("INCONNU")));
    EXPECT_THROW(d.AjouterTranslation(QStringLiteral("ELEVES"), 12, 4), EListError);

    IPtr<TTranslateurCardinal> t(Creer<TTranslateurCardinal>());
    t->AjouterTranslation(7, 1);
    t->ModifierTranslation(7, 2);
    t->ModifierTranslation(8, 3);
    EXPECT_EQ(t->Translater(7), 2u);
    EXPECT_EQ(t->Translater(8), 3u);
}

TEST(DictionnaireConvertisseurs, PostReadingRunsInOrderAndGathersEveryError) {
    QStringList journal;
    TDictionnaireConvertisseurs d;
    EXPECT_FALSE(d.TraiterPostLecture()) << "no converter, no error";

    d.AjouterConvertisseur(QStringLiteral("A"), Convertisseur(&journal, "a", "a échoue"));
    d.AjouterConvertisseur(QStringLiteral("B"), Convertisseur(&journal, "b", "b lève", true));
    d.AjouterConvertisseur(QStringLiteral("A"), Convertisseur(&journal, "a bis"));
    d.AjouterConvertisseur(QStringLiteral("C"), Convertisseur(&journal, "c"));

    IPtr<IErreur> erreur = d.TraiterPostLecture();
    EXPECT_EQ(journal, (QStringList{"a", "b", "a", "c"})) << "the first of a name is kept and listed twice";
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(),
              QStringLiteral("---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture"));
    QStringList messages;
    for (const IPtr<IResultat>& r : erreur->Resultats())
        messages << r->Message();
    EXPECT_EQ(messages, (QStringList{"a échoue", "b lève", "a échoue"}));
}

TEST(DictionnaireConvertisseurs, PostTableRunsPerClassAndReportsFailures) {
    QStringList journal;
    TDictionnaireConvertisseurs d;
    d.AjouterConvertisseurPostTable(QStringLiteral("P"), Convertisseur(&journal, "p"), {&ClasseEleves, &ClasseNotes});
    d.AjouterConvertisseurPostTable(QStringLiteral("Q"), Convertisseur(&journal, "q", "q échoue", true),
                                    {&ClasseNotes});
    d.AjouterConvertisseurPostTable(QStringLiteral("R"), Convertisseur(&journal, "r"), {&ClasseNotes});

    EXPECT_FALSE(d.TraiterPostTable(&ClasseEleves));
    IPtr<IErreur> erreur = d.TraiterPostTable(&ClasseNotes);
    EXPECT_EQ(journal, (QStringList{"p@TXiEleves", "p@TXiNotes", "q@TXiNotes", "r@TXiNotes"}))
        << "a failure does not stop the others";
    ASSERT_TRUE(erreur) << "a failure is reported, not swallowed";
    EXPECT_EQ(erreur->Message(), QStringLiteral("CONVERTISSEURS TraiterPostTable TXiNotes"));
    ASSERT_EQ(erreur->NombreResultats(), 1);
    EXPECT_EQ(erreur->Resultats()[0]->Message(), QStringLiteral("q échoue"));

    const bool debug = OptionsLibrairies().debug;
    OptionsLibrairies().debug = true;
    EXPECT_THROW(d.TraiterPostTable(&ClasseNotes), Exception);
    OptionsLibrairies().debug = debug;
}
