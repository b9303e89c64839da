// The grade of a set of answers: the chosen responses' fractions averaged on
// 20, unanswered questions not handed in, free texts and responses that are
// not there left out.

#include "core/calendar/Type_XMLCompresse.h"
#include "model/queries/Requetes_Questionnaire.h"
#include "model/queries/RequetesVisu_Questionnaire.h"
#include "model/queries/Requetes_SaisiePrecision.h"
#include "model/tables/TableAmb_Questionnaire.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/xml/DocumentXml.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace UtilitairesCalculNote;

constexpr uint16_t N(int AEntier, int ACentiemes = 0) { return uint16_t(AEntier * 256 + ACentiemes); }

TypeXMLCompresse Xml(const char* ATexte) {
    xml::TDocument document;
    EXPECT_TRUE(document.ChargerTexte(QString::fromUtf8(ATexte)));
    TypeXMLCompresse x;
    x.EnregistrerDocumentXML(document);
    return x;
}

// Question 1: the second response is worth 20 (5120), the third 10 (2560).
// Question 2: its only response has no readable fraction. Question 3: one
// response worth 15 (3840).
constexpr const char* Solutions = R"(<solutions>
  <question id="1"><reponse fraction="0"/><reponse fraction="5120"/><reponse fraction="2560"/></question>
  <question id="2"><reponse fraction="beaucoup"/></question>
  <question id="3"><reponse fraction="3840"/></question>
</solutions>)";

class RequetesQuestionnaire : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesQuestionnaire() {
        auto& table = FBase.Xi<TXiQuestionnaire>();
        // The owner and the questions' file are not what is tested here.
        table.SuspendreVerificationReferences(true);
        TypeQuestionnaire q;
        table.InitialiserArticle(q);
        q.Libelle = QStringLiteral("Quiz");
        q.Solutions = Xml(Solutions);
        FQuiz = table.Creer(q);
    }
    uint16_t Note(const char* AReponses) {
        return FBase.Requetes<TRequetesQuestionnaire>().CalculerNoteReponses(FQuiz, Xml(AReponses));
    }
    uint32_t FQuiz = 0;
};

TEST_F(RequetesQuestionnaire, GradeOfTheAnswers) {
    struct Cas {
        const char* Nom;
        const char* Reponses;
        uint16_t Attendue;
    };
    const Cas cas[] = {
        {"aucune réponse: seulement des non-rendus", "<reponses/>", NoteNonRendu},
        {"les trois questions", R"(<reponses><question id="1">2</question><question id="2">1</question>)"
                                R"(<question id="3">1</question></reponses>)",
         N(11, 67)}, // (20 + 0 + 15) / 3
        {"réponse libre ignorée, question 3 non rendue",
         R"(<reponses><question id="1">3</question><question id="2"><reponse>oui</reponse>)"
         R"(<reponse>non</reponse></question></reponses>)",
         N(10)},
        {"position au-delà de la dernière réponse",
         R"(<reponses><question id="1">4</question><question id="3">1</question></reponses>)", N(15)},
        {"position qui n'est pas un nombre ou nulle: reste le non-rendu de la question 2",
         R"(<reponses><question id="1">deux</question><question id="3">0</question></reponses>)", NoteNonRendu},
        {"fraction illisible: 0", R"(<reponses><question id="2">1</question></reponses>)", 0},
        {"identifiant inconnu ignoré",
         R"(<reponses><question id="9">1</question><question id="3">1</question></reponses>)", N(15)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Note(c.Reponses), c.Attendue) << c.Nom;
}

TEST_F(RequetesQuestionnaire, MissingQuestionnaireOrUnreadableAnswers) {
    auto& r = FBase.Requetes<TRequetesQuestionnaire>();
    EXPECT_EQ(r.CalculerNoteReponses(0, Xml("<reponses/>")), NotePasDeNote);
    EXPECT_EQ(r.CalculerNoteReponses(FQuiz + 100, Xml("<reponses/>")), NotePasDeNote);
    TypeXMLCompresse abime;
    abime.SetBuffer(QByteArray("pas du zlib"));
    EXPECT_THROW(r.CalculerNoteReponses(FQuiz, abime), EXMLCompresseInvalide);
}

TEST_F(RequetesQuestionnaire, TheBaseCreatesTheQueriesWithoutOperations) {
    FBase.Requetes<TRequetesVisuQuestionnaire>();
    FBase.Requetes<TRequetesSaisiePrecision>();
}

} // namespace
} // namespace vsm
