// The stored forms of the questionnaire, subject-MEF, meeting, room and
// sanction relations: the layout each file gets and the widths, the users and
// respondents looked up by kind, the optional subjects of a meeting, and the
// parent a subject-MEF link gives.

#include "model/stored/NetTableAmb_RelationRelationsMatiereMEF.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationQuestionnaireExploitant.h"
#include "model/tables/TableAmb_RelationQuestionnaireRepondant.h"
#include "model/tables/TableAmb_RelationRelationsMatiereMEF.h"
#include "model/tables/TableAmb_RelationRencontreMatiere.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsQuestionnairesEtSalles : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetRelationsQuestionnairesEtSalles() { Instancier(POV_AMBERON, V({23, 0, 0, 0})); }
};

TEST_F(NetRelationsQuestionnairesEtSalles, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_TEV, {21}, u"RELATIONQUESTIONNAIREEXPLOITANT", ""},
        {POV_TEV, {22, 0, 0, 0}, u"RELATIONQUESTIONNAIREEXPLOITANT", "TNetRelationQuestionnaireExploitant"},
        {POV_KORVANE, {22}, u"RELATIONQUESTIONNAIREREPONDANT", ""},
        {POV_KORVANE, {22, 1}, u"RELATIONQUESTIONNAIREREPONDANT", "TNetRelationQuestionnaireRepondant"},
        {POV_TEV, {10}, u"RELATIONRELATIONSMATIEREMEF", "TNetRelationRelationsMatiereMEF"},
        {POV_KORVANE, {19}, u"RELATIONRELATIONSMATIEREMEF", ""},
        {POV_SN, {1}, u"RELATIONREMPLACANTMATIERE", "TNetRelationRemplacantMatiere"},
        {POV_TEV, {19}, u"RELATIONRENCONTREMATIERE", ""},
        {POV_TEV, {20, 0, 0, 0}, u"RELATIONRENCONTREMATIERE", "TNetRelationRencontreMatiere"},
        {POV_TEV, {19}, u"RELATIONRENCONTRERESPONSABLE", "TNetRelationRencontreResponsable"},
        {POV_KORVANE, {11, 9, 9, 9}, u"RELATIONSALLES", ""},
        {POV_KORVANE, {12, 0, 0, 0}, u"RELATIONSALLES", "TNetRelationSalles"},
        {POV_AMBERON, {21}, u"RELATIONSANCTIONSANCTIONSPRECEDENTES", ""},
        {POV_AMBERON,
         {22, 0, 0, 0},
         u"RELATIONSANCTIONSANCTIONSPRECEDENTES",
         "TNetRelationSanctionSanctionsPrecedentes"},
    });
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONQUESTIONNAIREEXPLOITANT"),
                                             TypeNetRelationQuestionnaireExploitant()),
              13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONRENCONTREMATIERE"), TypeNetRelationRencontreMatiere()), 16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSALLES"), TypeNetRelationSalles()), 16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSANCTIONSANCTIONSPRECEDENTES"),
                                             TypeNetRelationSanctionSanctionsPrecedentes()),
              12);
}

TEST_F(NetRelationsQuestionnairesEtSalles, UsersAndRespondentsAreLookedUpInTheTableOfTheirKind) {
    auto* exploitants = Net<TNetRelationQuestionnaireExploitant>(u"RELATIONQUESTIONNAIREEXPLOITANT");
    auto* repondants = Net<TNetRelationQuestionnaireRepondant>(u"RELATIONQUESTIONNAIREREPONDANT");
    ASSERT_NE(exploitants, nullptr);
    ASSERT_NE(repondants, nullptr);
    TypeTravailAFaire t;
    FBase.Xi<TXiTravailAFaire>().InitialiserArticle(t);
    const uint32_t travail = FBase.Xi<TXiTravailAFaire>().Creer(t);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Durand"));
    const uint32_t identTravail = Ident<TXiTravailAFaire>(travail);

    struct CasExploitant {
        uint8_t Genre;
        uint32_t Ident;
        uint32_t Numero;
        QStringList Erreurs;
    };
    const CasExploitant cas[] = {
        {GEQ_TravailAFaire, identTravail, travail, {}},
        // A competence user is an evaluation sub-item relation: the homework's
        // ident names none.
        {GEQ_Competence,
         identTravail,
         0,
         {QStringLiteral("Article inexistant TXiRelationEvaluationSousItem - IDENT = %1").arg(identTravail)}},
        {3, identTravail, 0, {QStringLiteral("ExploitantQuestionnaire inexistant")}},
    };
    for (const CasExploitant& c : cas) {
        TypeNetRelationQuestionnaireExploitant s;
        s.GenreExploitant = TypeGenreExploitantQuestionnaire(c.Genre);
        s.IdentExploitant = c.Ident;
        TypeRelationQuestionnaireExploitant d;
        IPtr<IErreur> e;
        exploitants->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroExploitant, c.Numero) << int(c.Genre);
        // The questionnaire is required: ident 0 is an error too.
        QStringList messages = Messages(e);
        EXPECT_EQ(messages.size(), c.Erreurs.size() + 1) << messages.join(QLatin1Char('|')).toStdString();
        for (const QString& m : c.Erreurs)
            EXPECT_TRUE(messages.contains(m)) << m.toStdString();
        // Writing mirrors it.
        TypeNetRelationQuestionnaireExploitant ecrit;
        exploitants->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
        EXPECT_EQ(ecrit.IdentExploitant, c.Numero ? c.Ident : 0u);
    }

    for (uint8_t genre : {uint8_t(GRQ_Eleve), uint8_t(2)}) {
        TypeNetRelationQuestionnaireRepondant s;
        s.GenreRepondant = TypeGenreRepondantQuestionnaire(genre);
        s.IdentRepondant = Ident<TXiEleve>(eleve);
        s.EtatQuestionnaire = EQR_Termine;
        TypeRelationQuestionnaireRepondant d;
        IPtr<IErreur> e;
        repondants->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroRepondant, genre == GRQ_Eleve ? eleve : 0u);
        EXPECT_EQ(d.EtatQuestionnaire, EQR_Termine);
        EXPECT_EQ(Messages(e).contains(QStringLiteral("RepondantQuestionnaire inexistant")), genre == 2);
    }
}

TEST_F(NetRelationsQuestionnairesEtSalles, TheSubjectsOfAMeetingAreOptionalItsMeetingIsNot) {
    auto* net = Net<TNetRelationRencontreMatiere>(u"RELATIONRENCONTREMATIERE");
    ASSERT_NE(net, nullptr);
    TypeNetRelationRencontreMatiere s;
    s.Ident = 1;
    s.IdentRencontre = 0;
    TypeRelationRencontreMatiere d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiRencontre - IDENT = 0")});
}

TEST_F(NetRelationsQuestionnairesEtSalles, ASubjectMEFLinkMakesItsParentTheParentOfItsChild) {
    auto* net = Net<TNetRelationRelationsMatiereMEF>(u"RELATIONRELATIONSMATIEREMEF");
    ASSERT_NE(net, nullptr);
    FBase.CreerArticlesInitiaux(FBase.Xi<TXiPonderation>().ClasseTable(), false);
    TypeMatiere m;
    FBase.Xi<TXiMatiere>().InitialiserArticle(m);
    m.Libelle = QStringLiteral("MATHS");
    m.Code = QStringLiteral("MATH");
    const uint32_t matiere = FBase.Xi<TXiMatiere>().Creer(m);
    TypeMEF f;
    FBase.Xi<TXiMEF>().InitialiserArticle(f);
    f.Code = QStringLiteral("1001");
    f.LibelleLong = QStringLiteral("6EME");
    const uint32_t mef = FBase.Xi<TXiMEF>().Creer(f);
    auto& relations = FBase.Xi<TXiRelationMatiereMEF>();
    auto relation = [&]() {
        TypeRelationMatiereMEF r;
        relations.InitialiserArticle(r);
        r.NumeroMatiere = matiere;
        r.NumeroMEF = mef;
        r.NumeroPonderation = FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut();
        return relations.Creer(r);
    };
    const uint32_t ancienneMere = relation();
    const uint32_t mere = relation();
    const uint32_t fille = relation();
    TypeRelationMatiereMEF r;
    relations.LireArticle(fille, r);
    r.NumeroRelationMere = ancienneMere;
    relations.Modifier(fille, r);

    auto& liens = FBase.Xi<TXiRelationRelationsMatiereMEF>();
    IPtr<IPersistanceXi> persistance = liens.GetPersistance();
    liens.SetPersistance(nullptr);
    TypeRelationRelationsMatiereMEF l;
    liens.InitialiserArticle(l);
    l.NumeroRelationMere = mere;
    l.NumeroRelationFille = fille;
    const uint32_t lien = liens.Creer(l);
    liens.SetPersistance(persistance);

    IPtr<IErreur> e;
    net->ApresInsertionLecture(nullptr, lien, e, nullptr);
    EXPECT_FALSE(e);
    EXPECT_EQ(relations.Contenu(fille)->NumeroRelationMere, mere);
    // A link that cannot be read changes nothing.
    net->ApresInsertionLecture(nullptr, 9999, e, nullptr);
    EXPECT_FALSE(e);
    EXPECT_EQ(relations.Contenu(mere)->NumeroRelationMere, 0u);
}

} // namespace
} // namespace vsm
