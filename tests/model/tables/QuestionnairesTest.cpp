// Questionnaires: the defaults of a new questionnaire and of a respondent,
// an owner's names unique and owners, users and respondents checked in the
// table of their kind, the owner's folder named after the owner's ident, and
// the answers document, where rewriting a question replaces its former answer.

#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Questionnaire.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_RelationQuestionnaireExploitant.h"
#include "model/tables/TableAmb_RelationQuestionnaireRepondant.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "platform/rtl/DateTime.h"
#include "platform/xml/DocumentXml.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// The tables the school base associates with owners, users and respondents.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreProprietaireQuestionnaire, {ABase.Table("Professeur"), ABase.Table("Personnel")});
    AAssoc.Declarer(&TypeInfoTypeGenreExploitantQuestionnaire,
                    {ABase.Table("TravailAFaire"), ABase.Table("Devoir"), ABase.Table("RelationEvaluationSousItem")});
    AAssoc.Declarer(&TypeInfoTypeGenreRepondantQuestionnaire, {ABase.Table("Eleve"), ABase.Table("Responsable")});
}

// The root of an answers document as text, empty when there is no document.
QString Racine(const TypeXMLCompresse& AReponses) {
    xml::TDocument d;
    AReponses.ChargerDocumentXML(d);
    return d.ElementRacine() ? d.ElementRacine().Xml() : QString();
}

class Questionnaires : public ::testing::Test {
protected:
    Questionnaires()
        : FAnnee(&FGrille), FBase(TablesAmb(),
                                  {{"TParametresAnnee", &FAnnee},
                                   {"TParametresGrille", &FGrille},
                                   {"TParametresNotation", &FNotation},
                                   {"TParametresRessources", &FRessources},
                                   {"TParametresPrevisionnel", &FPrevisionnel},
                                   {"TParametresContact", nullptr}},
                                  DeclarerGenres) {
        FMartin = Brut<TypeProfesseur>("Professeur", 42);
        FDupont = Brut<TypePersonnel>("Personnel", 7);
        FFichier = Fichier(QStringLiteral("prof42\\Quiz.xml"));
    }

    TXiQuestionnaire& Table() { return FBase.Xi<TXiQuestionnaire>("Questionnaire"); }
    TXiRelationQuestionnaireExploitant& Exploitants() {
        return FBase.Xi<TXiRelationQuestionnaireExploitant>("RelationQuestionnaireExploitant");
    }
    TXiRelationQuestionnaireRepondant& Repondants() {
        return FBase.Xi<TXiRelationQuestionnaireRepondant>("RelationQuestionnaireRepondant");
    }

    // Articles of other tables as they stand in their table; how they are made is not the point here.
    template <class T>
    uint32_t Brut(const char* ATable, uint32_t AIdent = 0) {
        T x;
        x.Ident = AIdent ? AIdent : 1000 + ++FIdents;
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&x);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Fichier(const QString& AChemin) {
        TypeFichierExterne f;
        f.Ident = 1000 + ++FIdents;
        f.CheminRelatif = AChemin;
        return FBase.Table("FichierExterne")->AjouterArticle(&f);
    }
    uint32_t Questionnaire(const QString& ALibelle, TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                           uint32_t AFichier) {
        TypeQuestionnaire q;
        Table().InitialiserArticle(q);
        q.Libelle = ALibelle;
        q.GenreProprietaire = AGenre;
        q.NumeroProprietaire = AProprietaire;
        q.NumeroFichierExterne = AFichier;
        return Table().Creer(q);
    }
    uint32_t Quiz() { return Questionnaire(QStringLiteral("Quiz"), GPQ_Professeur, FMartin, FFichier); }
    uint32_t Exploitant(uint32_t AQuestionnaire, TypeGenreExploitantQuestionnaire AGenre, uint32_t AExploitant) {
        TypeRelationQuestionnaireExploitant r;
        Exploitants().InitialiserArticle(r);
        r.NumeroQuestionnaire = AQuestionnaire;
        r.GenreExploitant = AGenre;
        r.NumeroExploitant = AExploitant;
        return Exploitants().Creer(r);
    }
    uint32_t Repondant(uint32_t AQuestionnaire, TypeGenreRepondantQuestionnaire AGenre, uint32_t ARepondant) {
        TypeRelationQuestionnaireRepondant r;
        Repondants().InitialiserArticle(r);
        r.NumeroQuestionnaire = AQuestionnaire;
        r.GenreRepondant = AGenre;
        r.NumeroRepondant = ARepondant;
        return Repondants().Creer(r);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
    uint32_t FMartin = 0, FDupont = 0, FFichier = 0;
};

TEST_F(Questionnaires, NouveauQuestionnaire) {
    const TDateTime maintenant = EncodeDateTime(2026, 2, 3, 10, 15, 0, 0);
    TPorteeHorloge horloge(maintenant);
    TypeQuestionnaire q;
    q.Libelle = QStringLiteral("reste");
    q.NombreDeQuestions = 4;
    Table().InitialiserArticle(q);
    EXPECT_TRUE(q.Libelle.isEmpty());
    EXPECT_EQ(q.NombreDeQuestions, 0);
    EXPECT_EQ(q.NombreExosSoumis, 2147483647);
    EXPECT_EQ(q.ModeFonctionnement, MQZ_Sommatif);
    EXPECT_EQ(q.AccesFeedback, FBQ_Immediat);
    EXPECT_EQ(q.Pagination, PQZ_ListeHorizontale);
    EXPECT_EQ(q.FormatIndiceReponse, FIR_IndiceChiffre);
    EXPECT_EQ(q.DateDeCreation, maintenant);
    EXPECT_EQ(q.DateDePublication, 0);
    EXPECT_EQ(double(q.DureeEnLigne), 0);
    EXPECT_EQ(double(q.DureeMaxReponse), 0);
    EXPECT_EQ(q.NumeroFichierExterne, 0u);
    EXPECT_EQ(q.GenreProprietaire, GPQ_Professeur);
    EXPECT_EQ(q.NumeroProprietaire, 0u);
    EXPECT_TRUE(q.Solutions.EstVide());

    TypeRelationQuestionnaireRepondant r;
    r.NumeroRepondant = 9;
    Repondants().InitialiserArticle(r);
    EXPECT_EQ(r.EtatQuestionnaire, EQR_EnCours);
    EXPECT_EQ(r.NumeroRepondant, 0u);
    EXPECT_TRUE(r.Reponses.EstVide());
}

TEST_F(Questionnaires, UnNomParProprietaireEtDesReferencesSelonLeGenre) {
    Quiz();
    EXPECT_THROW(Quiz(), EExceptionCreationImpossible);
    // The same name for another owner is another questionnaire.
    Questionnaire(QStringLiteral("Quiz"), GPQ_Personnel, FDupont, FFichier);
    const struct {
        const char* cas;
        TypeGenreProprietaireQuestionnaire genre;
        uint32_t proprietaire, fichier;
    } refuses[] = {
        {"sans fichier", GPQ_Professeur, FMartin, 0},
        {"fichier absent", GPQ_Professeur, FMartin, FFichier + 1},
        {"sans propriétaire", GPQ_Professeur, 0, FFichier},
        {"professeur absent", GPQ_Professeur, FMartin + 1, FFichier},
        {"personnel absent", GPQ_Personnel, FDupont + 1, FFichier},
    };
    for (const auto& c : refuses)
        EXPECT_THROW(Questionnaire(QStringLiteral("Autre"), c.genre, c.proprietaire, c.fichier),
                     EExceptionReferencementInvalide)
            << c.cas;
}

TEST_F(Questionnaires, RepertoireDuProprietaireSelonSonIdent) {
    // Numbers and idents differ: the folder follows the ident.
    ASSERT_NE(FMartin, 42u);
    EXPECT_EQ(Table().RepertoireProprietaire(GPQ_Professeur, FMartin), QStringLiteral("prof42\\"));
    EXPECT_EQ(Table().RepertoireProprietaire(GPQ_Personnel, FDupont), QStringLiteral("perso7\\"));
    EXPECT_THROW(Table().RepertoireProprietaire(GPQ_Professeur, FMartin + 1), EExceptionArticleInexistant);
    EXPECT_THROW(Table().RepertoireProprietaire(GPQ_Personnel, 0), EExceptionArticleInexistant);
    EXPECT_TRUE(Table().RepertoireProprietaire(TypeGenreProprietaireQuestionnaire(5), FMartin).isEmpty());
}

TEST_F(Questionnaires, ExploitantsUneFoisChacun) {
    const uint32_t quiz = Quiz();
    const uint32_t autre = Questionnaire(QStringLiteral("Autre"), GPQ_Professeur, FMartin, FFichier);
    const uint32_t taf1 = Brut<TypeTravailAFaire>("TravailAFaire");
    const uint32_t taf2 = Brut<TypeTravailAFaire>("TravailAFaire");
    const uint32_t devoir = Brut<TypeDevoir>("Devoir");
    const uint32_t competence = Brut<TypeRelationEvaluationSousItem>("RelationEvaluationSousItem");
    const uint32_t e2 = Exploitant(quiz, GEQ_TravailAFaire, taf2);
    const uint32_t ec = Exploitant(quiz, GEQ_Competence, competence);
    const uint32_t e1 = Exploitant(quiz, GEQ_TravailAFaire, taf1);
    const uint32_t ed = Exploitant(quiz, GEQ_Devoir, devoir);
    Exploitant(autre, GEQ_TravailAFaire, taf1);
    EXPECT_THROW(Exploitant(quiz, GEQ_TravailAFaire, taf1), EExceptionCreationImpossible);
    // The user is checked in the table of its kind.
    EXPECT_THROW(Exploitant(quiz, GEQ_Devoir, competence + 50), EExceptionReferencementInvalide);
    EXPECT_THROW(Exploitant(quiz, GEQ_Competence, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(Exploitants().ExploitantsDeQuestionnaire(quiz, GEQ_TravailAFaire)), (V{taf1, taf2}));
    EXPECT_EQ(Vecteur(Exploitants().ExploitantsDeQuestionnaire(quiz, GEQ_Devoir)), V{devoir});
    EXPECT_EQ(Vecteur(Exploitants().ExploitantsDeQuestionnaire(autre, GEQ_Competence)), V{});
    EXPECT_EQ(Vecteur(Exploitants().ListerParQuestionnaire(quiz)), (V{e1, e2, ed, ec}));
    EXPECT_EQ(Vecteur(Exploitants().ListerParQuestionnaireEtGenre(quiz, GEQ_Competence)), V{ec});
    // A questionnaire in use stays.
    EXPECT_THROW(Table().Supprimer(quiz), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Questionnaires, UnRepondantRepondUneFois) {
    const uint32_t quiz = Quiz();
    const uint32_t eleve = Brut<TypeEleve>("Eleve");
    const uint32_t parent = Brut<TypeResponsable>("Responsable");
    const uint32_t rp = Repondant(quiz, GRQ_Responsable, parent);
    const uint32_t re = Repondant(quiz, GRQ_Eleve, eleve);
    EXPECT_THROW(Repondant(quiz, GRQ_Eleve, eleve), EExceptionCreationImpossible);
    EXPECT_THROW(Repondant(quiz, GRQ_Eleve, parent + eleve), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(Repondants().ListerParQuestionnaire(quiz)), (V{re, rp}));

    // The answers go into the article and come back whole.
    TypeRelationQuestionnaireRepondant r;
    Repondants().LireArticle(re, r);
    TXiRelationQuestionnaireRepondant::EnregistrerReponse(r.Reponses, 1, {QStringLiteral("oui")});
    r.EtatQuestionnaire = EQR_Termine;
    Repondants().Modifier(re, r);
    TypeRelationQuestionnaireRepondant relu;
    Repondants().LireArticle(re, relu);
    EXPECT_EQ(Racine(relu.Reponses), QStringLiteral("<reponses><question id=\"1\">oui</question></reponses>"));
    EXPECT_EQ(relu.EtatQuestionnaire, EQR_Termine);
}

TEST_F(Questionnaires, EnregistrementDesReponses) {
    const struct {
        uint32_t question;
        QStringList valeurs;
        int32_t nombre;
        const char* racine;
    } etapes[] = {
        {3, {QStringLiteral("  Paris ")}, 1, "<reponses><question id=\"3\">Paris</question></reponses>"},
        {5,
         {QStringLiteral("a"), QStringLiteral(" b\t")},
         2,
         "<reponses><question id=\"3\">Paris</question>"
         "<question id=\"5\"><reponse>a</reponse><reponse>b</reponse></question></reponses>"},
        // Rewritten: one element still, the last written, now after the others.
        {3,
         {QStringLiteral("Lyon")},
         2,
         "<reponses><question id=\"5\"><reponse>a</reponse><reponse>b</reponse></question>"
         "<question id=\"3\">Lyon</question></reponses>"},
        {12,
         {},
         3,
         "<reponses><question id=\"5\"><reponse>a</reponse><reponse>b</reponse></question>"
         "<question id=\"3\">Lyon</question><question id=\"12\"/></reponses>"},
        // Question 1 is not question 12 or any other sharing its digits.
        {1,
         {QStringLiteral("x")},
         4,
         "<reponses><question id=\"5\"><reponse>a</reponse><reponse>b</reponse></question>"
         "<question id=\"3\">Lyon</question><question id=\"12\"/><question id=\"1\">x</question></reponses>"},
    };
    TypeXMLCompresse reponses;
    for (const auto& e : etapes) {
        EXPECT_EQ(TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, e.question, e.valeurs), e.nombre)
            << e.question;
        EXPECT_EQ(Racine(reponses), QString::fromUtf8(e.racine)) << e.question;
    }
}

TEST_F(Questionnaires, ReponsesIllisibles) {
    TypeXMLCompresse reponses;
    reponses.SetBuffer(QByteArray("pas du zlib"));
    EXPECT_THROW(TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, 1, {QStringLiteral("a")}),
                 EXMLCompresseInvalide);
    EXPECT_EQ(reponses.Buffer(), QByteArray("pas du zlib"));
}

} // namespace
} // namespace vsm
