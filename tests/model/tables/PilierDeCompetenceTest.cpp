// Competence pillars: the official pillars found by code, what the table
// derives from their codes, the lists it gives and the labels of the kinds.

#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class Piliers : public ::testing::Test {
protected:
    Piliers() : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}) {}
    TXiPilierDeCompetence& T() { return FBase.Xi<TXiPilierDeCompetence>("PilierDeCompetence"); }

    uint32_t Pilier(const QString& ACode, int32_t AOrdre, bool APersonnalise = false) {
        TypePilierDeCompetence p;
        p.Code = ACode;
        p.Ordre = AOrdre;
        p.OrigineCreation = APersonnalise ? OCPIL_Utilisateur : TXiPilierDeCompetence::OrigineCreationDeCode(ACode);
        return T().Creer(p);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
};

TEST_F(Piliers, PiliersOfficielsTrouvesParCodeTolerant) {
    const uint32_t math = Pilier(QStringLiteral("Math"), 3);
    const uint32_t infcom = Pilier(QStringLiteral("INFCOM  "), 4);
    EXPECT_EQ(T().GetNumeroPilierMath(), math);
    EXPECT_EQ(T().GetNumeroPilierInfCom(), infcom);
    EXPECT_EQ(T().GetNumeroParCode(QStringLiteral("math"), false), math);
    EXPECT_EQ(T().GetNumeroParCode(QStringLiteral("INFCOM"), false), 0u);
    EXPECT_EQ(T().GetNumeroPilierCSCT(), 0u);
    // Equality with the lookup: 0 is the CSCT pillar while there is none.
    EXPECT_TRUE(T().EstPilierCSCT(0));
    EXPECT_FALSE(T().EstPilierMath(0));
    EXPECT_TRUE(T().EstPilierMath(math));
    EXPECT_FALSE(T().EstPilierMath(infcom));
    // Exact comparison: the mixed-case code is not an official one.
    EXPECT_EQ(TXiPilierDeCompetence::OrigineCreationDeCode(QStringLiteral("Math")), OCPIL_Utilisateur);
}

TEST_F(Piliers, OrigineDeCode) {
    struct Cas {
        const char* code;
        TypeOrigineCreationPilier origine;
    };
    const Cas cas[] = {
        {"LVE-A2", OCPIL_LVE_A2},
        {"LANGFRANC", OCPIL_LANGFRANC},
        {"MATH", OCPIL_MATH},
        {"INFCOM", OCPIL_INFCOM},
        {"B2I Collège", OCPIL_INFCOM},
        {"B2I Lycée", OCPIL_INFCOM},
        {"HUMAN", OCPIL_HUMAN},
        {"CIVIQ", OCPIL_CIVIQ},
        {"AUTOINI", OCPIL_AUTOINI},
        {"CSCT", OCPIL_CSCT},
        {"b2i collège", OCPIL_Utilisateur},
        {" MATH", OCPIL_Utilisateur},
        {"", OCPIL_Utilisateur},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TXiPilierDeCompetence::OrigineCreationDeCode(QString::fromUtf8(c.code)), c.origine) << c.code;
}

TEST_F(Piliers, ImageLettreEtGenre) {
    const uint32_t csct = Pilier(QStringLiteral("CSCT"), 8);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    const uint32_t civiq = Pilier(QStringLiteral("CIVIQ"), 6, true); // made by the user under an official code
    const uint32_t perso = Pilier(QStringLiteral("Arts"), 9, true);
    // An official origin whose code is none of the official ones.
    TypePilierDeCompetence p;
    p.Code = QStringLiteral("Autre");
    p.Ordre = 10;
    p.OrigineCreation = OCPIL_HUMAN;
    const uint32_t derive = T().Creer(p);
    const uint32_t absent = derive + 1;

    struct Cas {
        uint32_t numero;
        const char* image;
        const char* lettre;
        TypePilierDeCompetenceEnGenre genre;
    };
    const Cas cas[] = {
        {csct, "Competence_3", "T", PC_CompetencesPersonnalisees},
        {math, "Competence_3", "M", PC_Mathematiqueetculturescientique},
        {civiq, "Competence_6", "S", PC_Socialeetcivique},
        {perso, "Competence", "", PC_CompetencesPersonnalisees},
        {derive, "", "", PC_CompetencesPersonnalisees},
        {absent, "", "", PC_CompetencesPersonnalisees},
        {0, "", "", PC_CompetencesPersonnalisees},
    };
    for (const Cas& c : cas) {
        QString image = QStringLiteral("reste"), lettre = QStringLiteral("reste");
        T().GetNomImage(c.numero, image);
        T().GetLettre(c.numero, lettre);
        EXPECT_EQ(image, QString::fromUtf8(c.image)) << c.numero;
        EXPECT_EQ(lettre, QString::fromUtf8(c.lettre)) << c.numero;
        EXPECT_EQ(T().GetTypeEnGenre(c.numero), c.genre) << c.numero;
    }
}

TEST_F(Piliers, PersonnalisesEtOfficiels) {
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    const uint32_t perso = Pilier(QStringLiteral("Arts"), 1, true);
    const uint32_t b2i = Pilier(QString::fromUtf8("B2I Collège"), 5);
    EXPECT_TRUE(T().EstPersonnalise(perso));
    EXPECT_FALSE(T().EstPersonnalise(math));
    EXPECT_FALSE(T().EstPersonnalise(b2i + 1));
    EXPECT_TRUE(T().EstOfficiel(b2i + 1));
    EXPECT_TRUE(T().EstCodePersonnalise(perso));
    EXPECT_FALSE(T().EstCodePersonnalise(math));
    EXPECT_FALSE(T().EstCodePersonnalise(b2i));
    EXPECT_THROW(T().EstCodePersonnalise(b2i + 1), EExceptionArticleInexistant);
    EXPECT_EQ(T().GetOrdre(math), 3);
    EXPECT_EQ(T().GetOrdre(0), 0);
    EXPECT_EQ(T().GetNumeroParOrdre(5), b2i);
    EXPECT_EQ(T().GetNumeroParOrdre(2), 0u);
    EXPECT_TRUE(T().EstModifiable(math));
    EXPECT_TRUE(T().EstSupprimable(math));
}

TEST_F(Piliers, ListesDePiliers) {
    const uint32_t perso = Pilier(QStringLiteral("Arts"), 1, true);
    const uint32_t csct = Pilier(QStringLiteral("CSCT"), 9);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 4);
    const uint32_t langfranc = Pilier(QStringLiteral("LANGFRANC"), 6);
    TCardinalDynArray numeros;

    T().GetNumerosParOrdre(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{perso, math, langfranc, csct}));
    T().GetNumerosOfficiels(false, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{math, langfranc}));
    T().GetNumerosOfficiels(true, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{math, langfranc, csct}));
    T().GetNumerosPersonnalises(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{perso}));
    // The fixed order of the common base, whatever the display order.
    T().GetNumerosSocleCommun(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{langfranc, math}));
    T().GetNumerosB2I(numeros);
    EXPECT_TRUE(numeros.empty());
    const uint32_t infcom = Pilier(QStringLiteral("INFCOM"), 7);
    T().GetNumerosB2I(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{infcom}));

    // Without a CSCT pillar, the official list still holds the others.
    T().Supprimer(csct);
    T().GetNumerosOfficiels(false, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{math, langfranc, infcom}));
}

TEST_F(Piliers, SeuilsDeValidation) {
    const uint32_t infcom = Pilier(QStringLiteral("INFCOM"), 4);
    const uint32_t math = Pilier(QStringLiteral("MATH"), 3);
    EXPECT_EQ(T().GetPourcentageValidationPilier(infcom), 80);
    EXPECT_EQ(T().GetPourcentageValidationElement(infcom), 50);
    EXPECT_EQ(T().GetPourcentageValidationPilier(math), 50);
    EXPECT_EQ(T().GetPourcentageValidationElement(math), 0);
    T().Supprimer(infcom);
    // A missing pillar, 0 included, is not the missing INFCOM pillar.
    EXPECT_EQ(T().GetPourcentageValidationPilier(0), 50);
    EXPECT_EQ(T().GetPourcentageValidationElement(0), 0);
    EXPECT_EQ(T().GetPourcentageValidationPilier(infcom), 50);
}

TEST_F(Piliers, CodeParDefautEtUnicite) {
    for (int i = 0; i < 11; ++i)
        Pilier(QStringLiteral("P%1").arg(i), i, true);
    QString code;
    T().GetCodeParDefaut(code);
    EXPECT_EQ(code, QStringLiteral("Pilier12"));
    EXPECT_THROW(Pilier(QStringLiteral("p3"), 50, true), EExceptionCreationImpossible);
    EXPECT_THROW(Pilier(QStringLiteral("Nouveau"), 3, true), EExceptionCreationImpossible);
    QString nom;
    TXiPilierDeCompetence::GetNomImageCompetence(nom);
    EXPECT_EQ(nom, QStringLiteral("Competence"));
}

TEST(PilierDeCompetenceTypeEnGenre, LibellesDesGenres) {
    EXPECT_EQ(TPilierDeCompetenceTypeEnGenre::StrPilierDeCompetenceSelonTypeCompetence(PC_Languefrancaise),
              QString::fromUtf8("La maîtrise de la langue française"));
    EXPECT_EQ(
        TPilierDeCompetenceTypeEnGenre::StrPilierDeCompetenceSelonTypeCompetence(PC_Mathematiqueetculturescientique),
        QString::fromUtf8("Les principaux éléments de mathématiques et la culture scientifique et technologique"));
    EXPECT_EQ(TPilierDeCompetenceTypeEnGenre::StrPilierDeCompetenceSelonTypeCompetence(PC_CompetencesPersonnalisees),
              QString::fromUtf8("Compétences personnalisées"));
    EXPECT_TRUE(
        TPilierDeCompetenceTypeEnGenre::StrPilierDeCompetenceSelonTypeCompetence(TypePilierDeCompetenceEnGenre(8))
            .isEmpty());
}

} // namespace
} // namespace vsm
