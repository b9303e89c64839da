// Acquisition levels: the built-in scale as the base creates it, what counts
// as acquired, the lists by kind of validation, the icons, the protection of
// the fixed levels and the uniqueness of orders, captions and origins.

#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class NiveauxDAcquisition : public ::testing::Test {
protected:
    NiveauxDAcquisition() : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}) {}
    TXiNiveauDAcquisition& N() { return FBase.Xi<TXiNiveauDAcquisition>("NiveauDAcquisition"); }

    // The built-in scale, as the base makes it when the levels are missing.
    void CreerEchelle() {
        for (int o = OCNDA_Expert; o <= OCNDA_NonEvalue; ++o) {
            TypeNiveauDAcquisition n;
            TXiNiveauDAcquisition::NiveauInitial(TypeOrigineCreationNiveauDAcquisition(o), n);
            FNiveaux[o] = N().Creer(n);
        }
    }
    uint32_t NiveauUtilisateur(const QString& ALibelle, int32_t AOrdre, TypeChoixValidationCompetence AActifPour) {
        TypeNiveauDAcquisition n;
        N().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.Ordre = AOrdre;
        n.ActifPour = AActifPour;
        return N().Creer(n);
    }
    std::vector<uint32_t> Niveaux(std::initializer_list<TypeOrigineCreationNiveauDAcquisition> AOrigines) {
        std::vector<uint32_t> r;
        for (auto o : AOrigines)
            r.push_back(FNiveaux[o]);
        return r;
    }
    template <class Liste>
    std::vector<uint32_t> Lister(Liste AListe) {
        TCardinalDynArray n;
        (N().*AListe)(n);
        return Vecteur(n);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
    uint32_t FNiveaux[OCNDA_NonEvalue + 1] = {};
};

TEST_F(NiveauxDAcquisition, NouveauNiveauUtilisateur) {
    TypeNiveauDAcquisition n;
    n.Ordre = 5;
    n.ActifPour = 7;
    N().InitialiserArticle(n);
    EXPECT_EQ(n.OrigineCreation, OCNDA_Utilisateur);
    EXPECT_EQ(n.Ordre, 0);
    EXPECT_EQ(n.ActifPour, 0);
    EXPECT_TRUE(n.Modifiable);
    // The empty article does not carry the defaults.
    EXPECT_FALSE(N().LireArticleSiExiste(0, n));
    EXPECT_FALSE(n.Modifiable);
}

TEST_F(NiveauxDAcquisition, EchelleIntegree) {
    CreerEchelle();
    TCardinalDynArray tous;
    N().ListerParOrdre(tous);
    EXPECT_EQ(Vecteur(tous), std::vector<uint32_t>(FNiveaux + 1, FNiveaux + 9));
    for (int o = OCNDA_Expert; o <= OCNDA_NonEvalue; ++o) {
        EXPECT_EQ(N().GetOrdre(FNiveaux[o]), o);
        EXPECT_EQ(N().ChercherParOrigine(TypeOrigineCreationNiveauDAcquisition(o)), FNiveaux[o]);
    }
    EXPECT_EQ(N().DernierOrdre(), 8);
    EXPECT_EQ(N().ChercherParLibelle(QStringLiteral("non évalué")), FNiveaux[OCNDA_NonEvalue]);
    EXPECT_EQ(N().ChercherParLibelle(QStringLiteral("En cours d'acquisition")), FNiveaux[OCNDA_EnCoursAcquisition]);
    EXPECT_EQ(N().GetAbreviation(FNiveaux[OCNDA_Expert]), QStringLiteral("A+"));
    EXPECT_EQ(N().NumeroNiveauAcquis(), FNiveaux[OCNDA_Acquis]);
    EXPECT_EQ(N().NumeroNiveauNonAcquis(), FNiveaux[OCNDA_NonAcquis]);
    EXPECT_EQ(N().NumeroNiveauPresqueAcquis(), FNiveaux[OCNDA_PresqueAcquis]);
    EXPECT_EQ(N().NumeroNiveauEnCoursAcquisition(), FNiveaux[OCNDA_EnCoursAcquisition]);
    EXPECT_EQ(N().NumeroNiveauAbsent(), FNiveaux[OCNDA_Absent]);
    EXPECT_EQ(N().NumeroNiveauNonEvalue(), FNiveaux[OCNDA_NonEvalue]);

    const uint32_t perso = NiveauUtilisateur(QStringLiteral("Remarquable"), 12, ChoixValidation(tGVC_Item));
    EXPECT_EQ(N().DernierOrdre(), 12);
    EXPECT_EQ(N().ChercherParOrigine(OCNDA_Utilisateur), 0u);
    EXPECT_EQ(N().GetOrigineCreation(perso), OCNDA_Utilisateur);
}

TEST_F(NiveauxDAcquisition, TableVide) {
    EXPECT_EQ(N().DernierOrdre(), 0);
    EXPECT_EQ(N().NumeroNiveauAcquis(), 0u);
    EXPECT_TRUE(Lister(&TXiNiveauDAcquisition::ListerActifsPourItem).empty());
}

TEST_F(NiveauxDAcquisition, AcquisEtListesParGenreDeValidation) {
    CreerEchelle();
    const uint32_t perso = NiveauUtilisateur(QStringLiteral("Remarquable"), 9,
                                             ChoixValidation(tGVC_Item) | ChoixValidation(tGVC_Competence));
    for (int o = OCNDA_Expert; o <= OCNDA_NonEvalue; ++o) {
        EXPECT_EQ(N().EstAcquis(FNiveaux[o]), o == OCNDA_Expert || o == OCNDA_Acquis) << o;
        EXPECT_EQ(N().EstNonAcquis(FNiveaux[o]), o == OCNDA_NonAcquis) << o;
    }
    EXPECT_FALSE(N().EstAcquis(perso));
    EXPECT_FALSE(N().EstNonAcquis(perso));
    EXPECT_FALSE(N().EstAcquis(99));

    EXPECT_EQ(Lister(&TXiNiveauDAcquisition::ListerAcquis), Niveaux({OCNDA_Expert, OCNDA_Acquis}));
    auto avec = [&](std::vector<uint32_t> AListe) {
        AListe.push_back(perso);
        return AListe;
    };
    EXPECT_EQ(Lister(&TXiNiveauDAcquisition::ListerActifsPourItem),
              avec(Niveaux({OCNDA_Acquis, OCNDA_NonAcquis, OCNDA_Absent})));
    EXPECT_EQ(Lister(&TXiNiveauDAcquisition::ListerActifsPourCompetence),
              avec(Niveaux({OCNDA_Acquis, OCNDA_NonAcquis, OCNDA_Absent, OCNDA_NonEvalue})));
    EXPECT_EQ(Lister(&TXiNiveauDAcquisition::ListerActifsPourEvaluation),
              Niveaux({OCNDA_Expert, OCNDA_Acquis, OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition,
                       OCNDA_DebutAcquisition, OCNDA_NonAcquis, OCNDA_Absent}));
    EXPECT_EQ(Lister(&TXiNiveauDAcquisition::ListerActifsPourEvaluationOuItem),
              avec(Niveaux({OCNDA_Expert, OCNDA_Acquis, OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition,
                            OCNDA_DebutAcquisition, OCNDA_NonAcquis, OCNDA_Absent})));
    EXPECT_EQ(Lister(&TXiNiveauDAcquisition::ListerNiveauxDeValidation),
              Niveaux({OCNDA_Acquis, OCNDA_NonAcquis, OCNDA_Absent}));

    EXPECT_TRUE(N().EstActifPourItem(perso));
    EXPECT_FALSE(N().EstActifPourEvaluation(perso));
    EXPECT_TRUE(N().EstActifPourCompetence(FNiveaux[OCNDA_NonEvalue]));
    EXPECT_FALSE(N().EstActifPourItem(FNiveaux[OCNDA_NonEvalue]));
    EXPECT_FALSE(N().EstActifPourCompetence(99));
}

TEST_F(NiveauxDAcquisition, SeulsLesNiveauxModifiablesLeSont) {
    CreerEchelle();
    const uint32_t perso = NiveauUtilisateur(QStringLiteral("Remarquable"), 9, 0);
    for (auto o : {OCNDA_Acquis, OCNDA_NonAcquis, OCNDA_Absent, OCNDA_NonEvalue})
        EXPECT_FALSE(N().EstModifiable(FNiveaux[o])) << o;
    for (auto o : {OCNDA_Expert, OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition, OCNDA_DebutAcquisition})
        EXPECT_TRUE(N().EstModifiable(FNiveaux[o])) << o;
    EXPECT_TRUE(N().EstModifiable(perso));
    EXPECT_FALSE(N().EstModifiable(0));
    EXPECT_FALSE(N().EstModifiable(99));
    // Deletion is left to the references of the evaluations.
    EXPECT_TRUE(N().EstSupprimable(FNiveaux[OCNDA_Acquis]));
}

TEST_F(NiveauxDAcquisition, OrdreLibelleEtOrigineUniques) {
    CreerEchelle();
    // Another level of a built-in origin, under a free caption and order.
    TypeNiveauDAcquisition n;
    TXiNiveauDAcquisition::NiveauInitial(OCNDA_Acquis, n);
    n.Libelle = QStringLiteral("Acquis bis");
    n.Ordre = 20;
    EXPECT_THROW(N().Creer(n), EExceptionCreationImpossible);
    EXPECT_THROW(NiveauUtilisateur(QStringLiteral("ACQUIS"), 21, 0), EExceptionCreationImpossible);
    EXPECT_THROW(NiveauUtilisateur(QStringLiteral("Autre"), 3, 0), EExceptionCreationImpossible);
    // User levels are not kept unique by origin.
    NiveauUtilisateur(QStringLiteral("Autre"), 21, 0);
    NiveauUtilisateur(QStringLiteral("Encore"), 22, 0);
    EXPECT_EQ(N().NombreArticles(), 10u);
}

TEST_F(NiveauxDAcquisition, Images) {
    CreerEchelle();
    const uint32_t perso = NiveauUtilisateur(QStringLiteral("Remarquable"), 9, 0);
    struct Cas {
        uint32_t niveau;
        const char* image;
        const char* couleur;
        const char* noirEtBlanc;
    };
    const Cas cas[] = {
        {FNiveaux[OCNDA_Expert], "CompetenceItemExpert", "CompetenceItemImpExpert", "CompetenceItemImpN&BExpert"},
        {FNiveaux[OCNDA_Acquis], "CompetenceItemAcquis", "CompetenceItemImpAcquis", "CompetenceItemImpN&BAcquis"},
        {FNiveaux[OCNDA_PresqueAcquis], "CompetenceItemPresque", "CompetenceItemImpPresque",
         "CompetenceItemImpN&BPresque"},
        {FNiveaux[OCNDA_EnCoursAcquisition], "CompetenceItemEnCours", "CompetenceItemImpEnCours",
         "CompetenceItemImpN&BEnCours"},
        {FNiveaux[OCNDA_DebutAcquisition], "CompetenceItemDebut", "CompetenceItemImpDebut",
         "CompetenceItemImpN&BDebut"},
        {FNiveaux[OCNDA_NonAcquis], "CompetenceItemNonAcquis", "CompetenceItemImpNonAcquis",
         "CompetenceItemImpN&BNonAcquis"},
        {FNiveaux[OCNDA_Absent], "CompetenceAbsent", "CompetenceAbsent", "CompetenceAbsentImpN&B"},
        {FNiveaux[OCNDA_NonEvalue], "CompetenceItemNonEvalue", "CompetenceItemImpNonEvalue", ""},
        {perso, "ImageVide16x16", "", ""},
        {99, "ImageVide16x16", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(N().NomImage(c.niveau), QString::fromUtf8(c.image)) << c.niveau;
        EXPECT_EQ(N().NomImageImpression(c.niveau, false), QString::fromUtf8(c.couleur)) << c.niveau;
        EXPECT_EQ(N().NomImageImpression(c.niveau, true), QString::fromUtf8(c.noirEtBlanc)) << c.niveau;
    }
}

TEST_F(NiveauxDAcquisition, LecturesDUnNiveauAbsent) {
    EXPECT_EQ(N().GetOrigineCreation(3), OCNDA_Utilisateur);
    EXPECT_EQ(N().GetOrdre(3), 0);
    EXPECT_TRUE(N().GetLibelle(3).isEmpty());
    EXPECT_TRUE(N().GetAbreviation(3).isEmpty());
    EXPECT_EQ(N().GetActifPour(3), 0);
    EXPECT_FALSE(N().EstActifPourEvaluation(3));
    EXPECT_FALSE(N().EstNonAcquis(3));
}

} // namespace
} // namespace vsm
