// The teachers of an inspector's disciplines, and the comparison of the
// precise rights two courses carry.

#include "model/queries/Requetes_Inspecteur.h"
#include "model/queries/Requetes_PrecisionDroit.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_PrecisionDroit.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationInspecteurDiscipline.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using V = std::vector<uint32_t>;

V Vecteur(const TCardinalDynArray& A) { return V(A.begin(), A.end()); }

class RequetesInspecteur : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    // Inspectors need logins of their own.
    uint32_t Login(TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant a;
        FBase.Xi<TXiAuthentifiant>().InitialiserAuthentifiant(GConnex_Academie, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("inspecteur%1").arg(++FLogins));
        return FBase.Xi<TXiAuthentifiant>().Creer(a);
    }
    uint32_t Discipline(const char* ANom) {
        TypeDiscipline d;
        FBase.Xi<TXiDiscipline>().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiDiscipline>().Creer(d);
    }
    uint32_t Professeur(const char* ANom, uint32_t ADiscipline) {
        const uint32_t n = FArticles.Professeur(QString::fromUtf8(ANom));
        TypeProfesseur p;
        FBase.Xi<TXiProfesseur>().LireArticle(n, p);
        p.NumeroDiscipline = ADiscipline;
        FBase.Xi<TXiProfesseur>().Modifier(n, p);
        return n;
    }
    uint32_t Inspecteur(const char* ANom, std::initializer_list<uint32_t> ADisciplines) {
        TypeInspecteurPedagogique i;
        FBase.Xi<TXiInspecteurPedagogique>().InitialiserArticle(i);
        i.Nom = QString::fromUtf8(ANom);
        i.NumeroAuthentifiant = Login(GAut_Amberon);
        i.NumeroAuthentifiantENT = Login(GAut_ENT);
        const uint32_t n = FBase.Xi<TXiInspecteurPedagogique>().Creer(i);
        for (uint32_t d : ADisciplines) {
            TypeRelationInspecteurDiscipline r;
            FBase.Xi<TXiRelationInspecteurDiscipline>().InitialiserArticle(r);
            r.NumeroInspecteur = n;
            r.NumeroDiscipline = d;
            FBase.Xi<TXiRelationInspecteurDiscipline>().Creer(r);
        }
        return n;
    }
    void Droit(uint32_t ACours, uint32_t AProfesseur, TypeGenrePrecisionDroit AGenre = GPD_SuppressionCours) {
        TypePrecisionDroit d;
        FBase.Xi<TXiPrecisionDroit>().InitialiserArticle(d);
        d.Genre = AGenre;
        d.Pour.Genre = GPDP_Professeur;
        d.Pour.NumeroPour = AProfesseur;
        d.Sur.Genre = GPDS_Cours;
        d.Sur.NumeroSur = ACours;
        FBase.Xi<TXiPrecisionDroit>().Creer(d);
    }
    uint32_t NouveauCoursCree() { return Cours().Creer(NouveauCours()); }

    int FLogins = 0;
    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesInspecteur, TeachersOfTheInspectorsDisciplines) {
    const uint32_t maths = Discipline("MATHS");
    const uint32_t lettres = Discipline("LETTRES");
    const uint32_t histoire = Discipline("HISTOIRE");
    const uint32_t p1 = Professeur("P1", lettres);
    const uint32_t p2 = Professeur("P2", maths);
    const uint32_t p3 = Professeur("P3", lettres);
    Professeur("P4", histoire);
    Professeur("P5", 0);
    const uint32_t deux = Inspecteur("DEUX", {maths, lettres});
    const uint32_t aucune = Inspecteur("AUCUNE", {});

    auto& r = FBase.Requetes<TRequetesInspecteur>();
    TCardinalDynArray profs{999};
    r.GetProfesseursDInspecteur(deux, profs);
    EXPECT_EQ(Vecteur(profs), (V{p1, p2, p3}));
    r.GetProfesseursDInspecteur(aucune, profs);
    EXPECT_TRUE(profs.empty());
    profs = TCardinalDynArray{999};
    r.GetProfesseursDInspecteur(0, profs);
    EXPECT_TRUE(profs.empty());
}

TEST_F(RequetesInspecteur, SamePrecisionRights) {
    const uint32_t p1 = Professeur("P1", 0);
    const uint32_t p2 = Professeur("P2", 0);
    const uint32_t sansA = NouveauCoursCree(), sansB = NouveauCoursCree();
    const uint32_t un = NouveauCoursCree(), deux = NouveauCoursCree();
    const uint32_t memeA = NouveauCoursCree(), memeB = NouveauCoursCree();
    const uint32_t autreDetenteur = NouveauCoursCree(), autreGenre = NouveauCoursCree();
    Droit(un, p1);
    Droit(deux, p1);
    Droit(deux, p2);
    Droit(memeA, p1);
    Droit(memeB, p1);
    Droit(autreDetenteur, p2);
    Droit(autreGenre, p1, GPD_ReservationSalleHebdo);

    struct Cas {
        const char* Cas;
        uint32_t A, B;
        bool Attendu;
    } cas[] = {
        {"no rights on either", sansA, sansB, true},    {"one right against two", un, deux, false},
        {"two against one", deux, un, false},           {"same holder and kind", memeA, memeB, true},
        {"other holder", memeA, autreDetenteur, false}, {"other kind", memeA, autreGenre, false},
        {"rights against none", memeA, sansA, false},
    };
    auto& r = FBase.Requetes<TRequetesPrecisionDroit>();
    for (const Cas& k : cas)
        EXPECT_EQ(r.PrecisionsDroitIdentiques(k.A, k.B), k.Attendu) << k.Cas;
}

} // namespace
} // namespace vsm
