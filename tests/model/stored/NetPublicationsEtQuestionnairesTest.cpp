// The stored forms of the timetable publications, of the web-publishing
// settings and of the questionnaires: the layout each file gets, the widths,
// the resource kinds of old timetable files, the kind of a settings node
// taken from its low byte, and the owners of a questionnaire.

#include "model/stored/NetTableAmb_Publication.h"
#include "model/stored/NetTableAmb_PublicationSurInternet.h"
#include "model/tables/TableAmb_Publication.h"
#include "model/tables/TableAmb_PublicationSurInternet.h"
#include "model/tables/TableAmb_Questionnaire.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetPublicationsEtQuestionnaires : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetPublicationsEtQuestionnaires, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_TEV, {19, 0, 0, 0}, u"PUBLICATION", "TNetPublicationTEVAvantAmberon"},
        {POV_TEV, {20}, u"PUBLICATION", "TNetPublication"},
        {POV_AMBERON, {19}, u"PUBLICATION", ""},
        {POV_KORVANE, {20, 0, 0, 0}, u"PUBLICATION", "TNetPublication"},
        {POV_KORVANE, {10}, u"PUBLICATIONSURINTERNET", "TNetPublicationSurInternet"},
        {POV_TEV, {19}, u"PUBLICATIONSURINTERNET", ""},
        // [22] is below [22,0,0]; [22,0,0,0] is not.
        {POV_KORVANE, {22}, u"QUESTIONNAIRE", ""},
        {POV_KORVANE, {22, 0, 0, 0}, u"QUESTIONNAIRE", "TNetQuestionnaire"},
        {POV_SN, {22, 0, 0}, u"QUESTIONNAIRE", "TNetQuestionnaire"},
        {POV_AMBERON, {21, 9}, u"QUESTIONNAIRE", ""},
    });
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PUBLICATION"), TypeNetPublicationTEVAvantAmberon()), 430);
    Reinitialiser();
    Instancier(POV_TEV, V({20}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PUBLICATION"), TypeNetPublication()), 430);
}

TEST_F(NetPublicationsEtQuestionnaires, OldTimetableResourceKindsKeepTheirOrdinalUpToGuardians) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetPublicationTEVAvantAmberon>(u"PUBLICATION");
    ASSERT_NE(net, nullptr);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        TypeGenreRessourceEx Attendu;
        uint32_t Numero;
        bool Erreur;
    };
    const Cas cas[] = {{0, Ident<TXiProfesseur>(professeur), ProfesseurEx, professeur, false},
                       {7, Ident<TXiProfesseur>(professeur), InvalideEx, 0, true},
                       {200, 5, InvalideEx, 0, true}};
    for (const Cas& c : cas) {
        TypeNetPublicationTEVAvantAmberon s;
        s.Ident = 10;
        s.GenreRessource = c.Genre;
        s.IdentRessource = c.Ident;
        s.DatesPublication[51] = 45000.5;
        TypePublication d;
        FBase.Xi<TXiPublication>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.GenreRessourceEx, c.Attendu) << int(c.Genre);
        EXPECT_EQ(d.NumeroRessource, c.Numero) << int(c.Genre);
        EXPECT_EQ(d.DatesPublication[51], 45000.5);
        EXPECT_EQ(Messages(e).contains(QStringLiteral("Ressource inexistante")), c.Erreur) << int(c.Genre);
    }
}

TEST_F(NetPublicationsEtQuestionnaires, ASettingsNodeKindIsTheLowByteOfItsStoredValue) {
    Instancier(POV_KORVANE, V({22}));
    auto* net = Net<TNetPublicationSurInternet>(u"PUBLICATIONSURINTERNET");
    ASSERT_NE(net, nullptr);
    TypeNetPublicationSurInternet s;
    s.Ident = 3;
    s.IdentPere = 77; // an ident, kept as such
    s.Nom = QStringLiteral("PublierNotes");
    s.TypeVariable = 258;
    s.Valeur = QStringLiteral("1");
    s.PublieModifie = true;
    TypePublicationSurInternet d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.TypeVariable, TypeHttpBoolean);
    EXPECT_EQ(d.IdentPere, 77u);
    EXPECT_EQ(d.Nom, s.Nom);
    EXPECT_TRUE(d.PublieModifie);

    TypeNetPublicationSurInternet ecrit;
    net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(ecrit.TypeVariable, uint32_t(TypeHttpBoolean));
    EXPECT_EQ(ecrit.IdentPere, 77u);
    // A byte outside the kinds is refused, the default kind kept.
    s.TypeVariable = 0x117;
    TypePublicationSurInternet horsLimites;
    FBase.Xi<TXiPublicationSurInternet>().InitialiserArticle(horsLimites);
    const TypeHttpVariable parDefaut = horsLimites.TypeVariable;
    net->ConvertirNetEnType(s, horsLimites, e, GenreConversionCreation);
    EXPECT_EQ(horsLimites.TypeVariable, parDefaut);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Valeur hors limites")});
    e = nullptr;
    // A deletion carries nothing.
    TypeNetPublicationSurInternet supprime;
    net->ConvertirTypeEnNet(d, supprime, e, 0, GenreConversionSuppression);
    EXPECT_EQ(supprime.Ident, 0u);
    EXPECT_TRUE(supprime.Nom.isEmpty());
    EXPECT_EQ(supprime.TypeVariable, 0u);
}

TEST_F(NetPublicationsEtQuestionnaires, AQuestionnaireOwnerIsLookedUpInTheTableOfItsKind) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    auto* net = Net<TNetQuestionnaire>(u"QUESTIONNAIRE");
    ASSERT_NE(net, nullptr);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Martin"));
    struct Cas {
        TypeGenreProprietaireQuestionnaire Genre;
        uint32_t Ident;
        uint32_t Numero;
    };
    const Cas cas[] = {{GPQ_Professeur, Ident<TXiProfesseur>(professeur), professeur},
                       {GPQ_Personnel, Ident<TXiPersonnel>(personnel), personnel},
                       {TypeGenreProprietaireQuestionnaire(2), Ident<TXiProfesseur>(professeur), 0}};
    for (const Cas& c : cas) {
        TypeNetQuestionnaire s;
        s.Ident = 9;
        s.Libelle = QStringLiteral("Quiz");
        s.GenreProprietaire = c.Genre;
        s.IdentProprietaire = c.Ident;
        s.NombreDeQuestions = 12;
        s.Solutions.SetBuffer(QByteArray("abc"));
        TypeQuestionnaire d;
        FBase.Xi<TXiQuestionnaire>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroProprietaire, c.Numero) << int(c.Genre);
        EXPECT_EQ(Messages(e).contains(QStringLiteral("ProprietaireQuestionnaire inexistant")), c.Numero == 0)
            << int(c.Genre);
        // The external file is required: ident 0 is an error.
        EXPECT_EQ(Messages(e).filter(QStringLiteral("IDENT = 0")).size(), 1) << int(c.Genre);
        EXPECT_EQ(d.NombreDeQuestions, 12);
        EXPECT_EQ(d.Solutions.Buffer(), QByteArray("abc"));
    }
}

} // namespace
} // namespace vsm
