// Streams: the national codes and their labels, the lookups, the kinds of
// stream the report cards ask about, and which streams the user may change.

#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/Type_GenreFiliere.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

TEST(GenreFiliere, Libelles) {
    const std::pair<int, const char*> cas[] = {
        {College, "Collège"}, {Lycee, "Lycée"}, {Professionnel, "Lycée professionnel"}, {3, ""}, {255, ""}};
    for (const auto& [valeur, libelle] : cas) {
        QString texte = QStringLiteral("avant");
        TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere(valeur), texte);
        EXPECT_EQ(texte, QString::fromUtf8(libelle)) << valeur;
    }
}

TEST(FilieresNationales, LibellesEtGenresParCode) {
    EXPECT_EQ(TXiFiliere::LibelleFiliereDOrigine(OCF_Pre_College_6eme), QStringLiteral("6ème"));
    EXPECT_EQ(TXiFiliere::LibelleFiliereDOrigine(OCF_Pre_Lycee_TerST2DA), QStringLiteral("Terminale STD2A"));
    EXPECT_EQ(TXiFiliere::LibelleFiliereDOrigine(OCF_Pre_Pro_AutresPro),
              QStringLiteral("Autres niveaux de second cycle professionnel"));
    EXPECT_EQ(TXiFiliere::LibelleFiliereDOrigine(OCF_Utilisateur), QString());
    EXPECT_EQ(TXiFiliere::LibelleFiliereDOrigine(TypeOrigineCreationFiliere(41)), QString());
    for (int code = 1; code <= 40; ++code) {
        const auto c = TypeOrigineCreationFiliere(code);
        const TypeGenreFiliere attendu = code <= 6 ? College : code <= 25 ? Lycee : Professionnel;
        EXPECT_EQ(TXiFiliere::GenreFiliereDOrigine(c), attendu) << code;
        EXPECT_FALSE(TXiFiliere::LibelleFiliereDOrigine(c).isEmpty()) << code;
    }
}

TEST(FilieresNationales, CodeDeLibelleNational) {
    const std::pair<const char*, int> cas[] = {
        {"  1ère sms \t", OCF_Pre_Lycee_1ereST2S},
        {"1ère ST2S", 0}, // today's label is not one the older formats used
        {"Terminale SMS", OCF_Pre_Lycee_TerST2S},
        {"1ère STT", OCF_Pre_Lycee_1ereSTD2A},
        {"6ÈME", OCF_Pre_College_6eme},
        {"6eme", 0}, // accents count
        {"Terminale professionnelle (BAC PRO en 3 ans) services", 0},
        {"Terminale professionnelle (BAC PRO en 2 ans) services", OCF_Pre_Pro_TerProBacServices},
        {"", 0},
        {"Seconde", 0},
    };
    for (const auto& [libelle, code] : cas)
        EXPECT_EQ(TXiFiliere::CodeDeLibelleNational(QString::fromUtf8(libelle)), code) << libelle;

    // Every built-in label that kept its older form leads back to its own code,
    // the renamed ones to none.
    const std::vector<int> renommes = {12, 14, 15, 21, 23, 24, 34, 35, 36, 37};
    for (int code = 1; code <= 40; ++code) {
        const bool renomme = std::find(renommes.begin(), renommes.end(), code) != renommes.end();
        const QString libelle = TXiFiliere::LibelleFiliereDOrigine(TypeOrigineCreationFiliere(code));
        EXPECT_EQ(TXiFiliere::CodeDeLibelleNational(libelle), renomme ? 0 : code) << code;
    }
}

class Filieres : public ::testing::Test {
protected:
    TXiFiliere& Table() { return FBase.Xi<TXiFiliere>("Filiere"); }
    uint32_t Filiere(TypeGenreFiliere AGenre, const QString& ALibelle,
                     TypeOrigineCreationFiliere AOrigine = OCF_Utilisateur) {
        TypeFiliere f;
        Table().InitialiserArticle(f);
        f.Genre = AGenre;
        f.LibelleCourt = ALibelle;
        f.OrigineCreation = AOrigine;
        return Table().Creer(f);
    }
    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST_F(Filieres, NouvelleFiliereDeLUtilisateurNonVisible) {
    TypeFiliere f;
    f.OrigineCreation = OCF_Pre_Lycee_TerS;
    f.Visible = true;
    Table().InitialiserArticle(f);
    EXPECT_EQ(f.OrigineCreation, OCF_Utilisateur);
    EXPECT_FALSE(f.Visible);
}

TEST_F(Filieres, UneFiliereParCodeNational) {
    const uint32_t sixieme = Filiere(College, QStringLiteral("6ème"), OCF_Pre_College_6eme);
    const uint32_t autresPro = Filiere(Professionnel, QStringLiteral("Autres"), OCF_Pre_Pro_AutresPro);
    Filiere(College, QStringLiteral("Atelier"));
    Filiere(College, QStringLiteral("Classe relais"));

    EXPECT_EQ(Table().GetNumeroFiliereDOrigine(OCF_Pre_College_6eme), sixieme);
    EXPECT_EQ(Table().GetNumeroFiliereDOrigine(OCF_Pre_Pro_AutresPro), autresPro);
    EXPECT_EQ(Table().GetNumeroFiliereDOrigine(OCF_Pre_College_5eme), 0u);
    EXPECT_EQ(Table().GetNumeroFiliereDOrigine(OCF_Utilisateur), 0u);
    EXPECT_EQ(Table().GetNumeroFiliereDOrigine(TypeOrigineCreationFiliere(41)), 0u);

    EXPECT_THROW(Filiere(College, QStringLiteral("Sixième bis"), OCF_Pre_College_6eme), EExceptionCreationImpossible);
}

TEST_F(Filieres, LibelleCourtUniqueParGenreSansEgardALaCasse) {
    Filiere(College, QStringLiteral("Atelier"));
    EXPECT_THROW(Filiere(College, QStringLiteral("ATELIER")), EExceptionCreationImpossible);
    EXPECT_NE(Filiere(Lycee, QStringLiteral("Atelier")), 0u);
}

TEST_F(Filieres, RecherchesParLibelleEtParGenre) {
    const uint32_t accent = Filiere(College, QStringLiteral("6ème"));
    const uint32_t sansAccent = Filiere(College, QStringLiteral("6eme"));
    const uint32_t b = Filiere(College, QStringLiteral("b"));
    const uint32_t a = Filiere(College, QStringLiteral("A"));
    const uint32_t lycee = Filiere(Lycee, QStringLiteral("6ème"));

    // The first by number, exactly.
    EXPECT_EQ(Table().GetNumeroParLibelleCourt(QStringLiteral("6ème")), accent);
    EXPECT_NE(lycee, accent);
    EXPECT_EQ(Table().GetNumeroParLibelleCourt(QStringLiteral("6eme")), sansAccent);
    EXPECT_EQ(Table().GetNumeroParLibelleCourt(QStringLiteral("6ÈME")), 0u);
    EXPECT_EQ(Table().GetNumeroParLibelleCourt(QStringLiteral("a")), 0u);

    TCardinalDynArray numeros;
    Table().GetNumerosDuGenre(College, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{sansAccent, accent, a, b}));
    Table().GetNumerosDuGenre(Professionnel, numeros);
    EXPECT_TRUE(numeros.empty());
}

TEST_F(Filieres, FilieresDuBacEtST2SOuSTMG) {
    struct Cas {
        int code;
        bool bac;
        bool st2s;
    };
    const Cas cas[] = {
        {OCF_Pre_Lycee_Autres2nd, false, false},
        {OCF_Pre_Lycee_1ereS, true, false},
        {OCF_Pre_Lycee_1ereST2S, true, true},
        {OCF_Pre_Lycee_1ereSTD2A, true, false},
        {OCF_Pre_Lycee_Autres1ereTechno, false, false},
        {OCF_Pre_Lycee_1ereAdaptation, false, false},
        {OCF_Pre_Lycee_TerS, true, false},
        {OCF_Pre_Lycee_TerST2S, true, true},
        {OCF_Pre_Lycee_TerST2DA, true, false},
        {OCF_Pre_Lycee_AutresTerTechno, false, false},
        {OCF_Pre_Pro_CAP1Production, false, false},
    };
    for (const Cas& c : cas) {
        const auto code = TypeOrigineCreationFiliere(c.code);
        const uint32_t n =
            Filiere(TXiFiliere::GenreFiliereDOrigine(code), TXiFiliere::LibelleFiliereDOrigine(code), code);
        EXPECT_EQ(Table().EstFiliereBacGeneralOuTechnologique(n), c.bac) << c.code;
        EXPECT_EQ(Table().EstFiliereST2SOuSTMG(n), c.st2s) << c.code;
    }
    const uint32_t stmg = Filiere(Lycee, QStringLiteral("Terminale STMG"));
    const uint32_t stmgMinuscules = Filiere(Professionnel, QStringLiteral("terminale stmg"));
    EXPECT_TRUE(Table().EstFiliereST2SOuSTMG(stmg));
    EXPECT_FALSE(Table().EstFiliereST2SOuSTMG(stmgMinuscules));
    EXPECT_FALSE(Table().EstFiliereBacGeneralOuTechnologique(stmg));
    EXPECT_FALSE(Table().EstFiliereST2SOuSTMG(999));
    EXPECT_FALSE(Table().EstFiliereBacGeneralOuTechnologique(999));
}

TEST_F(Filieres, ProtectionDesFilieresIntegreesEtSTMG) {
    struct Cas {
        const char* quoi;
        uint32_t numero;
        bool permis;
    };
    const Cas cas[] = {
        {"inexistante", 999, false},
        {"intégrée", Filiere(College, QStringLiteral("4ème"), OCF_Pre_College_4eme), false},
        {"1ère STMG", Filiere(Lycee, QStringLiteral("1ère STMG")), false},
        {"Terminale STMG", Filiere(Lycee, QStringLiteral("Terminale STMG")), false},
        {"terminale stmg", Filiere(Professionnel, QStringLiteral("terminale stmg")), true},
        {"utilisateur", Filiere(Lycee, QStringLiteral("Seconde")), true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Table().EstModifiable(c.numero), c.permis) << c.quoi;
        EXPECT_EQ(Table().EstSupprimable(c.numero), c.permis) << c.quoi;
    }
}

} // namespace
} // namespace vsm
