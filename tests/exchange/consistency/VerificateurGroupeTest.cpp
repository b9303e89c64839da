// The verifiers of groups and class parts: names with blanks, the grading
// kind of a group, the generation settings of a class part, and the class parts
// generated for the timetable exchange that have no student.

#include "exchange/consistency/VerificateurGroupe.h"
#include "exchange/consistency/VerificateurPartieDeClasse.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

struct CasNom {
    const char* Nom;
    std::vector<const char*> Autres;
    const char* Attendu;
    const char* Constat;
};

class NomsDeGroupes : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomsDeGroupes, NomSansBlancsEtUnique) {
    const CasNom& c = GetParam();
    BaseNotes b;
    for (const char* autre : c.Autres)
        b.Groupe(autre, {});
    const uint32_t groupe = b.Groupe(" Latin ", {});

    IPtr<IErreur> erreur;
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurClesUniquesNomTEVSansTrimDeGroupe>());
    TVerificateurTable::CorrigerUnitaire<TVerificateurGroupe>(&b.B(), &b.B().Xi<TXiGroupe>(), erreur,
                                                              std::move(verifications));

    ASSERT_TRUE(b.B().Xi<TXiGroupe>().ExisteArticle(groupe));
    EXPECT_EQ(b.B().Xi<TXiGroupe>().Contenu(groupe)->NomTEV, QString::fromUtf8(c.Attendu));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Le NomTEV du groupe numéro %1%2").arg(groupe).arg(QString::fromUtf8(c.Constat))))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Correction NomTEV pour groupe numéro %1").arg(groupe)))
        << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomsDeGroupes,
    ::testing::Values(CasNom{"NomLibre", {}, "Latin", " contient des espaces"},
                      CasNom{"NomPris", {"Latin"}, "Latin_1", " existe déjà sans espace"},
                      CasNom{"SuffixePris", {"Latin", "Latin_1"}, "Latin_2", " existe déjà sans espace"}),
    [](const ::testing::TestParamInfo<CasNom>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(Groupes, GenreNotationDesClasses) {
    BaseNotes b;
    TXiClasse& classes = b.B().Xi<TXiClasse>();
    for (uint32_t classe : {b.FClasse, b.FAutreClasse}) {
        TypeClasse c = *classes.Contenu(classe);
        c.GenreNotation = TypeGenreNotation::Semestrielle;
        classes.Modifier(classe, c);
    }
    const uint32_t groupe = b.Groupe("G1", {b.FClasse, b.FAutreClasse});
    // Without class, a group keeps its kind.
    const uint32_t sansClasse = b.Groupe("G2", {});
    const TypeGenreNotation avant = b.B().Xi<TXiGroupe>().Contenu(sansClasse)->GenreNotation;

    IPtr<IErreur> erreur;
    TVerificateurGroupe::VerifierGenreNotationCalculee(&b.B(), erreur);

    EXPECT_EQ(b.B().Xi<TXiGroupe>().Contenu(groupe)->GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(b.B().Xi<TXiGroupe>().Contenu(sansClasse)->GenreNotation, avant);
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("GenreNotationCalculee incorrect du groupe numéro %1").arg(groupe)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("GenreNotationCalculee affectée au groupe numéro %1").arg(groupe)))
        << texte.toStdString();
}

class Parties : public ::testing::Test {
protected:
    uint32_t Partie(const char* ANom, TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t AValeur) {
        TXiPartieDeClasse& parties = b.B().Xi<TXiPartieDeClasse>();
        TypePartieDeClasse p;
        parties.InitialiserArticle(p);
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroClasse = b.FClasse;
        p.GenerationAutomatique = AGeneration;
        p.ValeurGeneration = AValeur;
        return parties.Creer(p);
    }
    TXiPartieDeClasse& Xi() { return b.B().Xi<TXiPartieDeClasse>(); }

    BaseNotes b;
};

TEST_F(Parties, PartieKvSansEleveSupprimee) {
    const uint32_t kv = Partie("Kv", GAPKorvaneNonGAEV, 0);
    const uint32_t autre = Partie("Autre", GAPAutre, 0);

    IPtr<IErreur> erreur;
    TVerificateurPartieDeClasse::VerifierPartiesGenereesPourKv(&b.B(), erreur);

    EXPECT_FALSE(Xi().ExisteArticle(kv));
    EXPECT_TRUE(Xi().ExisteArticle(autre));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Partie générée pour Kv sans élève : Kv"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Suppression de la PartieDeClasse numéro %1").arg(kv)))
        << texte.toStdString();
}

TEST_F(Parties, GenerationIncoherenteRemiseAZero) {
    const uint32_t dedoublement = Partie("Dédoublement", GAPDedoublement, 3);
    const uint32_t correcte = Partie("Moitié", GAPDedoublement, 2);

    IPtr<IErreur> erreur;
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurGenerationAutomatiqueDePartieDeClasse>());
    TVerificateurTable::CorrigerUnitaire<TVerificateurPartieDeClasse>(&b.B(), &Xi(), erreur, std::move(verifications));

    EXPECT_EQ(Xi().Contenu(dedoublement)->GenerationAutomatique, GAPAucun);
    EXPECT_EQ(Xi().Contenu(dedoublement)->ValeurGeneration, 0u);
    EXPECT_EQ(Xi().Contenu(correcte)->ValeurGeneration, 2u);
    EXPECT_TRUE(
        Texte(erreur.get())
            .contains(
                QStringLiteral("GenerationAutomatique incorrect pour la PartieDeClasse numéro %1").arg(dedoublement)));
}

} // namespace
