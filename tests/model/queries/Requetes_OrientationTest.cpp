// The orientation lines of a level's students by stage and filled field, the
// decision stages taken together, the wishes beyond a rank, and the students
// without a line for a stage.

#include "model/queries/Requetes_Orientation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_OrientationEleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TDateTime J(int AMois, int AJour) {
    return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

std::vector<uint32_t> V(const TCardinalDynArray& A) {
    return std::vector<uint32_t>(A.begin(), A.end());
}

class RequetesOrientation : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesOrientation() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30), true);
        FTroisieme = Niveau("3EME");
        FQuatrieme = Niveau("4EME");
        const uint32_t c3 = FArticles.Classe(QStringLiteral("3A"), FTroisieme);
        const uint32_t c4 = FArticles.Classe(QStringLiteral("4A"), FQuatrieme);
        FE1 = FArticles.Eleve(QStringLiteral("Un"));
        FE2 = FArticles.Eleve(QStringLiteral("Deux"));
        FE4 = FArticles.Eleve(QStringLiteral("Quatre"));
        DansLaClasse(FE1, c3);
        DansLaClasse(FE2, c3);
        DansLaClasse(FE4, c4);
    }

    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    void DansLaClasse(uint32_t AEleve, uint32_t AClasse) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.NumeroEleve = AEleve;
        r.DateDebut = J(9, 1);
        r.DateFin = J(6, 30);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    // A line written raw: the articles its fields point to are not the point here.
    uint32_t Ligne(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre,
                   void (*ARemplir)(TypeOrientationEleve&) = nullptr) {
        auto& t = FBase.Xi<TXiOrientationEleve>();
        TypeOrientationEleve o;
        t.InitialiserArticle(o);
        o.Ident = t.ProchainIdent();
        o.NumeroEleve = AEleve;
        o.GenreOrientation = AGenre;
        o.Ordre = AOrdre;
        if (ARemplir)
            ARemplir(o);
        return t.AjouterArticle(&o);
    }
    TRequetesOrientation& R() { return FBase.Requetes<TRequetesOrientation>(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FTroisieme = 0, FQuatrieme = 0, FE1 = 0, FE2 = 0, FE4 = 0;
};

TEST_F(RequetesOrientation, EmptyTableGivesEmptyLists) {
    TCardinalDynArray r{99};
    R().GetOrientationsDeNiveauAvecChamp(FTroisieme, CO_AvisConseil, 0, r);
    EXPECT_TRUE(r.empty());
    r = TCardinalDynArray{99};
    R().GetDecisionsDeNiveauAvecChamp(FTroisieme, CO_DecisionConseil, 1, r);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(R().CompterVoeuxDeNiveauAuDelaDuRang(FTroisieme, CO_DemandeFamilleT2, 0), 0);
}

TEST_F(RequetesOrientation, FilledFieldsOfTheLevelsStudents) {
    const uint32_t specialite = Ligne(FE1, CO_AvisConseil, 1, [](TypeOrientationEleve& o) { o.NumeroSpecialite = 5; });
    const uint32_t avis = Ligne(FE2, CO_AvisConseil, 1, [](TypeOrientationEleve& o) { o.AvisConseil = AVO_Reserve; });
    const uint32_t detail =
        Ligne(FE2, CO_AvisConseil, 2, [](TypeOrientationEleve& o) { o.AvisDetaille = QStringLiteral("à revoir"); });
    Ligne(FE4, CO_AvisConseil, 1, [](TypeOrientationEleve& o) { o.NumeroSpecialite = 5; }); // other level
    Ligne(FE1, CO_DemandeFamilleT2, 1, [](TypeOrientationEleve& o) { o.NumeroSpecialite = 5; }); // other stage
    const struct {
        uint8_t Champ;
        std::vector<uint32_t> Attendu;
    } cas[] = {{0, {specialite}}, {1, {}}, {4, {avis}}, {5, {detail}}, {6, {}}};
    for (const auto& c : cas) {
        TCardinalDynArray r{99};
        R().GetOrientationsDeNiveauAvecChamp(FTroisieme, CO_AvisConseil, c.Champ, r);
        EXPECT_EQ(V(r), c.Attendu) << int(c.Champ);
    }
}

TEST_F(RequetesOrientation, CouncilDecisionTakesTheThreeDecisionStages) {
    auto accepte = [](TypeOrientationEleve& o) { o.AcceptationDesParents = TRP_Acceptation; };
    const uint32_t conseil = Ligne(FE1, CO_DecisionConseil, 1, accepte);
    const uint32_t definitive = Ligne(FE1, CO_DecisionDefinitive, 1, accepte);
    const uint32_t effective = Ligne(FE2, CO_OrientationEffective, 1, accepte);
    Ligne(FE2, CO_DecisionConseil, 1); // no answer
    Ligne(FE2, CO_AvisConseil, 1, accepte);
    TCardinalDynArray r;
    R().GetDecisionsDeNiveauAvecChamp(FTroisieme, CO_DecisionConseil, 6, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{conseil, definitive, effective}));
    R().GetDecisionsDeNiveauAvecChamp(FTroisieme, CO_DecisionDefinitive, 6, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{definitive});
    R().GetDecisionsDeNiveauAvecChamp(FTroisieme, CO_DecisionConseil, 0, r);
    EXPECT_TRUE(r.empty()) << "0 is no field for decisions";
}

TEST_F(RequetesOrientation, WishesBeyondARank) {
    std::vector<uint32_t> lignes;
    for (uint32_t rang = 1; rang <= 4; ++rang)
        lignes.push_back(Ligne(FE1, CO_DemandeFamilleT2, rang));
    const uint32_t e2 = Ligne(FE2, CO_DemandeFamilleT2, 2);
    Ligne(FE4, CO_DemandeFamilleT2, 3);
    Ligne(FE2, CO_DemandeFamilleT3, 3);
    TCardinalDynArray r;
    R().GetVoeuxDeNiveauAuDelaDuRang(FTroisieme, CO_DemandeFamilleT2, 0, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{lignes[0], lignes[1], lignes[2], lignes[3], e2}));
    R().GetVoeuxDeNiveauAuDelaDuRang(FTroisieme, CO_DemandeFamilleT2, 2, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{lignes[2], lignes[3]}));
    EXPECT_EQ(R().CompterVoeuxDeNiveauAuDelaDuRang(FTroisieme, CO_DemandeFamilleT2, 1), 4);
    EXPECT_EQ(R().CompterVoeuxDeNiveauAuDelaDuRang(FTroisieme, CO_DemandeFamilleT2, 4), 0);
}

TEST_F(RequetesOrientation, StudentsWithoutALineForTheStage) {
    Ligne(FE1, CO_DemandeFamilleT2, 1);
    Ligne(FE2, CO_DemandeFamilleT3, 1);
    const std::vector<uint32_t> eleves{FE4, FE2, FE1};
    TCardinalDynArray r{99};
    R().GetElevesSansOrientation(eleves, CO_DemandeFamilleT2, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{FE2, FE4}));
}

} // namespace
} // namespace vsm
