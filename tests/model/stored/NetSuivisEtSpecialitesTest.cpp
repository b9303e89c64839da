// The stored forms of the follow-up of internships, the host structures, the
// head offices and the specialities: the layout of each file and the fixed
// widths of the oldest ones, the free-letter marker before and from 22, the
// person involved by its kind, and the deletion of a speciality.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_SuiviStage.h"
#include "model/tables/TableAmb_Orientation.h"
#include "model/tables/TableAmb_Specialite.h"
#include "model/tables/TableAmb_SuiviStage.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetSuivisEtSpecialites : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiSuiviStage& Suivis() { return FBase.Xi<TXiSuiviStage>(); }
};

TEST_F(NetSuivisEtSpecialites, TheLayoutOfEachFile) {
    VerifierDispositions({{POV_KORVANE, {11}, u"SUIVISTAGE", "TNetSuiviStageKORAvant12_0_0"},
                          {POV_KORVANE, {12}, u"SUIVISTAGE", "TNetSuiviStageAmbAvant22_0_0"},
                          {POV_AMBERON, {21, 9}, u"SUIVISTAGE", "TNetSuiviStageAmbAvant22_0_0"},
                          {POV_TEV, {22}, u"SUIVISTAGE", "TNetSuiviStageAmbAvant23_0_0"},
                          {POV_AMBERON, {23}, u"SUIVISTAGE", "TNetSuiviStage"},
                          {POV_TEV, {19}, u"SUIVISTAGE", ""},
                          {POV_SN, {21}, u"STRUCTUREACCUEIL", ""},
                          {POV_SN, {22, 0, 0, 0}, u"STRUCTUREACCUEIL", "TNetStructureAccueil"},
                          {POV_KORVANE, {19}, u"SIEGESOCIAL", ""},
                          {POV_KORVANE, {20}, u"SIEGESOCIAL", ""},
                          {POV_KORVANE, {20, 0, 0, 0}, u"SIEGESOCIAL", "TNetSiegeSocial"},
                          {POV_KORVANE, {19}, u"SPECIALITE", "TNetSpecialiteKORAvantAmberon"},
                          {POV_SN, {19}, u"SPECIALITE", "TNetSpecialite"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"SPECIALITE", "TNetSpecialite"}});
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SUIVISTAGE"), TypeNetSuiviStageKORAvant12_0_0()), 44);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SPECIALITE"), TypeNetSpecialiteKORAvantAmberon()), 106);
}

TEST_F(NetSuivisEtSpecialites, TheFreeLetterMarkerIsKeptFrom22AndMeansAFreeLetterBefore) {
    Instancier(POV_KORVANE, V({23}));
    auto* net = Net<TNetSuiviStage>(u"SUIVISTAGE");
    ASSERT_NE(net, nullptr);
    TypeNetSuiviStage s;
    s.Ident = 3;
    s.Commentaire = QStringLiteral("Envoyé");
    s.IdentLettreType = IdentLettreTypeLibre;
    TypeSuiviStage d;
    Suivis().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroLettreType, IdentLettreTypeLibre);
    EXPECT_EQ(d.Commentaire, QStringLiteral("Envoyé"));
    TypeNetSuiviStage ecrit;
    net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(ecrit.IdentLettreType, IdentLettreTypeLibre);

    Instancier(POV_AMBERON, V({21}));
    auto* avant22 = Net<TNetSuiviStageAmbAvant22_0_0>(u"SUIVISTAGE");
    ASSERT_NE(avant22, nullptr);
    TypeNetSuiviStageAmbAvant22_0_0 a;
    a.Ident = 4;
    a.Commentaire = QStringLiteral("Envoyé");
    a.IdentLettreType = IdentLettreTypeLibre;
    Suivis().InitialiserArticle(d);
    avant22->ConvertirNetEnType(a, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroLettreType, 0u);
    EXPECT_EQ(d.Commentaire, QStringLiteral("Courrier libre envoyé au(x) maître(s) de stage"));
    // A model that is not there is an error; the comment stays.
    a.IdentLettreType = 1234;
    Suivis().InitialiserArticle(d);
    avant22->ConvertirNetEnType(a, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroLettreType, 0u);
    EXPECT_EQ(d.Commentaire, QStringLiteral("Envoyé"));
    EXPECT_TRUE(Messages(e).filter(QStringLiteral("IDENT = 1234")).size() == 1) << Messages(e).join(u'|').toStdString();
}

TEST_F(NetSuivisEtSpecialites, ThePersonInvolvedIsTranslatedByItsKind) {
    Instancier(POV_KORVANE, V({23}));
    auto* net = Net<TNetSuiviStage>(u"SUIVISTAGE");
    ASSERT_NE(net, nullptr);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Durand"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Petit"));
    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Ident, Numero;
        const char* Erreur;
    };
    const Cas cas[] = {{tGI_Administratif, 77, 0, nullptr},
                       {tGI_Professeur, Ident<TXiProfesseur>(professeur), professeur, nullptr},
                       {tGI_Personnel, Ident<TXiPersonnel>(personnel), personnel, nullptr},
                       {tGI_Personnel, 0, 0, "Personnel"},
                       {tGI_Inspecteur, 5, 0, "Individu inexistant"},
                       {tGI_ProfesseurHistorique, 5, 0, "Individu inexistant"}};
    for (const Cas& c : cas) {
        TypeNetSuiviStage s;
        s.Ident = 3;
        s.GenreIndividu = c.Genre;
        s.IdentIndividu = c.Ident;
        TypeSuiviStage d;
        Suivis().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroIndividu, c.Numero) << int(c.Genre);
        EXPECT_EQ(d.GenreIndividu, c.Genre);
        // The internship and the file object are required and missing here:
        // only the errors about the person are looked at.
        const QStringList m = Messages(e);
        if (c.Erreur) {
            EXPECT_EQ(m.filter(QString::fromLatin1(c.Erreur)).size(), 1) << int(c.Genre);
        } else {
            for (const char* mot : {"Individu", "Professeur", "Personnel"})
                EXPECT_TRUE(m.filter(QString::fromLatin1(mot)).isEmpty()) << int(c.Genre) << " " << mot;
        }
        // Written back the same way.
        TypeNetSuiviStage ecrit;
        IPtr<IErreur> ee;
        net->ConvertirTypeEnNet(d, ecrit, ee, 0, GenreConversionModification);
        EXPECT_EQ(ecrit.IdentIndividu, c.Numero ? c.Ident : 0u) << int(c.Genre);
    }
}

TEST_F(NetSuivisEtSpecialites, ASpecialityDeletionConvertsNothing) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetSpecialite>(u"SPECIALITE");
    ASSERT_NE(net, nullptr);
    TypeSpecialite m;
    FBase.Xi<TXiSpecialite>().InitialiserArticle(m);
    m.Ident = 6;
    m.Libelle = QStringLiteral("Vente");
    m.NumeroOrientation = 55;
    TypeNetSpecialite s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, s, e, 0, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.Libelle, QString());
    EXPECT_EQ(s.IdentOrientation, 0u);
    s.Libelle = QStringLiteral("Vente");
    s.IdentOrientation = 55;
    TypeSpecialite d;
    FBase.Xi<TXiSpecialite>().InitialiserArticle(d);
    net->ConvertirNetEnType(s, d, e, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.Libelle, QString());
    // Otherwise the orientation is required.
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e).size(), 1);
    EXPECT_EQ(d.Libelle, QStringLiteral("Vente"));
}

} // namespace
} // namespace vsm
