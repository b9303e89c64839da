// A student's subjects for the current and previous year: uniqueness per year
// by subject and by rank, the built-in subject refused, and the lookups by
// student, subject and rank.

#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationMatiereEleve.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class MatieresEleves : public ::testing::Test {
protected:
    MatieresEleves() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}), FArticles(FBase) {
        FMatiereParDefaut = Matiere(QString());
        FBase.Xi<TXiMatiere>("Matiere").SetNumeroMatiereParDefaut(FMatiereParDefaut);
        R().DeclarerValeursInterdites();
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
        FAnglais = Matiere(QStringLiteral("Anglais"));
        FLatin = Matiere(QStringLiteral("Latin"));
        FGrec = Matiere(QStringLiteral("Grec"));
    }

    TXiRelationMatiereEleve& R() { return FBase.Xi<TXiRelationMatiereEleve>("RelationMatiereEleve"); }

    // Subjects as they stand in their table.
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        m.Ident = ++FIdents;
        m.Libelle = ALibelle;
        return FBase.Table("Matiere")->AjouterArticle(&m);
    }
    uint32_t Relation(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre, TypeGenreAnnee AAnnee = IA_EnCours) {
        TypeRelationMatiereEleve r;
        R().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroMatiere = AMatiere;
        r.Ordre = AOrdre;
        r.GenreAnnee = AAnnee;
        return R().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FIdents = 1000;
    uint32_t FMatiereParDefaut = 0, FMartin = 0, FDurand = 0, FAnglais = 0, FLatin = 0, FGrec = 0;
};

TEST_F(MatieresEleves, DefautsUniciteEtReferences) {
    TypeRelationMatiereEleve r;
    R().InitialiserArticle(r);
    EXPECT_EQ(r.GenreAnnee, IA_EnCours);
    EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::SansModalite);
    EXPECT_EQ(r.Ordre, 0u);

    Relation(FMartin, FAnglais, 1);
    // Once per year for a subject, and once per year for a rank.
    EXPECT_THROW(Relation(FMartin, FAnglais, 2), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(FMartin, FLatin, 1), EExceptionCreationImpossible);
    EXPECT_NE(Relation(FMartin, FAnglais, 1, IA_Precedente), 0u);
    EXPECT_NE(Relation(FDurand, FAnglais, 1), 0u);
    EXPECT_THROW(Relation(FMartin, FMatiereParDefaut, 5), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(FMartin, 0, 5), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(0, FLatin, 5), EExceptionReferencementInvalide);
}

TEST_F(MatieresEleves, RangsEtListes) {
    const uint32_t r1 = Relation(FMartin, FLatin, 1);
    const uint32_t r2 = Relation(FMartin, FAnglais, 2);
    const uint32_t r4 = Relation(FMartin, FGrec, 4);
    const uint32_t ancien = Relation(FMartin, FLatin, 1, IA_Precedente);
    const uint32_t durand = Relation(FDurand, FLatin, 3);

    EXPECT_EQ(Vecteur(R().ListerMatieresEleve(FMartin, IA_EnCours, 2)), (std::vector<uint32_t>{r2, r4}));
    EXPECT_EQ(Vecteur(R().ListerNumerosMatieresEleve(FMartin, IA_EnCours, 0)),
              (std::vector<uint32_t>{FLatin, FAnglais, FGrec}));
    EXPECT_TRUE(R().ListerMatieresEleve(FMartin, IA_EnCours, 5).empty());
    EXPECT_EQ(R().NombreMatieresEleve(FMartin, IA_EnCours), 3u);
    EXPECT_EQ(R().NombreMatieresEleve(FMartin, IA_Precedente), 1u);
    EXPECT_EQ(R().NombreMatieresEleve(999, IA_EnCours), 0u);

    EXPECT_EQ(R().GetNumero(IA_EnCours, FMartin, FGrec), r4);
    EXPECT_EQ(R().GetNumero(IA_Precedente, FMartin, FGrec), 0u);
    EXPECT_EQ(R().GetNumeroParOrdre(IA_EnCours, FMartin, 2), r2);
    EXPECT_EQ(R().GetNumeroParOrdre(IA_EnCours, FMartin, 3), 0u);
    EXPECT_EQ(R().GetNumeroParOrdreAnneeEnCours(FMartin, 4), r4);
    EXPECT_EQ(R().GetNumeroParMatiereEtOrdre(IA_Precedente, FMartin, FLatin, 1), ancien);
    EXPECT_EQ(R().GetNumeroParMatiereEtOrdre(IA_EnCours, FMartin, FLatin, 2), 0u);

    EXPECT_EQ(Vecteur(R().ListerParEleve(FMartin)), (std::vector<uint32_t>{r1, r2, r4, ancien}));
    // By year, then student, then rank.
    EXPECT_EQ(Vecteur(R().ListerParMatiere(FLatin)), (FMartin < FDurand ? std::vector<uint32_t>{r1, durand, ancien}
                                                                         : std::vector<uint32_t>{durand, r1, ancien}));
    EXPECT_EQ(R().NombreParMatiereEtAnnee(FLatin, IA_EnCours), 2u);
    EXPECT_EQ(Vecteur(R().ListerParMatiereEtAnnee(FLatin, IA_Precedente)), (std::vector<uint32_t>{ancien}));
    EXPECT_EQ(R().GetNumeroMatiere(r4), FGrec);
    EXPECT_EQ(R().GetOrdre(r4), 4u);
    EXPECT_EQ(R().GetOrdre(999), 0u);
}

} // namespace
} // namespace vsm
