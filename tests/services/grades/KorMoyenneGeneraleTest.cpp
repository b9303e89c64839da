// General, class, physical-education and yearly averages and the exam
// points, on the grading services' test base made current with the six
// official periods and the year split into trimesters and semesters.

#include "services/grades/KorMoyenne.h"

#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "tests/services/grades/BaseMoyennes.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

class MoyennesGenerales : public ::testing::Test, public TBaseMoyennes {
protected:
    void SetUp() override { Installer(); }
    void TearDown() override {
        Desinstaller();
        EXPECT_EQ(FProprietaire.Ouvertes, 0);
    }
};

TEST_F(MoyennesGenerales, GeneralAverageWeighsSubjectsByTheirGeneralCoefficient) {
    Devoir(FService, "T1", J(10, 6), {{FEleves[0], N(10)}});
    Devoir(FServiceFrancais, "T1", J(10, 7), {{FEleves[0], N(16)}});
    struct Cas {
        uint16_t Maths, Francais, Nette;
    } cas[] = {
        {N(1), N(1), N(13)},
        {N(2), N(1), N(12)}, // (2 x 10 + 16) / 3
        {0, 0, N(13)},       // every coefficient 0: each subject weighs 1.00
        {0, N(1), N(16)},
    };
    for (const Cas& c : cas) {
        for (uint32_t n : FBase.Xi<TXiCoefficientGeneral>().Numeros())
            FBase.Xi<TXiCoefficientGeneral>().Supprimer(n);
        CoefficientGeneral(FMatiere, c.Maths);
        CoefficientGeneral(FFrancais, c.Francais);
        TypeTripleMoyennes m;
        MoyenneGeneraleEleveSurServices(Ensemble({FService, FServiceFrancais}), 0, 0, m);
        EXPECT_EQ(m.MoyenneNette, c.Nette) << c.Maths << " " << c.Francais;
        EXPECT_EQ(m.MoyenneBrute, N(13));
        EXPECT_EQ(m.ZentilMoyenne, UCN::NotePasDeMoyenne);
    }
    // An empty set leaves no grade at all.
    TypeTripleMoyennes vide;
    MoyenneGeneraleEleveSurServices(TypeEnsembleCardinal(), 0, 0, vide);
    EXPECT_EQ(vide.MoyenneNette, UCN::NotePasDeNote);
    // The general average over his services and the subject-group one.
    TypeTripleMoyennes m;
    MoyenneGeneraleEleve(0, FClasse, m);
    EXPECT_EQ(m.MoyenneBrute, N(13));
    MoyenneEleveMetaMatiere(FLettres, 0, FClasse, m);
    EXPECT_EQ(m.MoyenneNette, N(16));
    EXPECT_EQ(FBase.Xi<TXiEleve>().GestionCourant()->Numero(), FEleves[0]);
}

TEST_F(MoyennesGenerales, EqualAveragesShareTheirRank) {
    Devoir(FService, "T1", J(10, 6), {{FEleves[0], N(12)}, {FEleves[1], N(9)}, {FEleves[2], N(12)}});
    SurClasse(FClasse);
    TTableauSansFuite notes;
    const struct { uint32_t Eleve, Rang; } cas[] = {{FEleves[0], 1}, {FEleves[2], 1}, {FEleves[1], 3}, {0, 0}};
    for (const auto& c : cas) {
        uint32_t rang = 99;
        TypeTripleMoyennes m;
        MoyenneClasseServiceAvecRang(FService, c.Eleve, true, nullptr, rang, m, 0, true);
        EXPECT_EQ(rang, c.Rang) << c.Eleve;
        EXPECT_EQ(m.MoyenneNette, N(11));
        EXPECT_EQ(m.MoyenneBrute, N(11));
    }
    uint32_t rang = 0;
    TypeTripleMoyennes m;
    MoyenneClasseServiceAvecRang(FService, 0, true, &notes.T, rang, m, 0, true);
    EXPECT_EQ(notes.T.NombreTotalNotes, 3);
    // The general average of the class, and the same for a period of its own.
    MoyenneGeneraleClasse(FClasse, 0, FEleves[1], nullptr, rang, m, 2);
    EXPECT_EQ(rang, 3u);
    EnPeriode("T2");
    MoyenneGeneraleClassePourPeriode(FClasse, FP.at("T1"), FEleves[1], rang, m);
    EXPECT_EQ(rang, 3u);
    EXPECT_EQ(m.MoyenneNette, N(11));
    EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, FP.at("T2"));
}

TEST_F(MoyennesGenerales, PhysicalEducationWithoutGradesKeepsAbsentOrExempt) {
    const uint32_t eps = MetaMatiereEPS();
    const uint32_t service = Service(Matiere("EPS", eps), FClasse, 0);
    const uint16_t A = UCN::NoteAbsent, D = UCN::NoteDispense;
    struct Cas {
        std::vector<uint16_t> Notes;
        uint16_t Nette;
    } cas[] = {
        {{A}, A}, {{A, D}, D}, {{A, A, D}, A}, {{D, N(14)}, N(14)}, {{}, UCN::NotePasDeMoyenne},
    };
    for (const Cas& c : cas) {
        for (uint32_t d : FBase.Xi<TXiDevoir>().Numeros())
            FDevoirs->Supprimer(d);
        int jour = 1;
        for (uint16_t note : c.Notes)
            Devoir(service, "T1", J(10, jour++), {{FEleves[0], note}});
        TypeTripleMoyennes m;
        MoyenneAnnuelleEPSEleve(FEleves[0], m);
        EXPECT_EQ(m.MoyenneNette, c.Nette) << c.Notes.size();
    }
    // The students' average takes the net values on 20.
    Devoir(service, "T1", J(11, 1), {{FEleves[0], N(14)}});
    TypeTripleMoyennes m;
    MoyenneElevesServiceEPS(service, m);
    EXPECT_EQ(m.MoyenneNette, N(14));
}

TEST_F(MoyennesGenerales, YearlyAverageWeighsPeriodsByTheClassCoefficient) {
    const uint32_t eleve = FEleveAutreClasse;
    Devoir(FServiceAutreClasse, "S1", J(10, 6), {{eleve, N(10)}});
    Devoir(FServiceAutreClasse, "S2", J(3, 6), {{eleve, N(16)}});
    RelationClasse(FAutreClasse, FP.at("S1"), N(1));
    RelationClasse(FAutreClasse, FP.at("S2"), N(2));
    SurEleve(eleve);
    const TypePeriodeNotationCalcul avant = PeriodeNotationCalcul();
    const TypeChoixParGenreNotation choixAvant = ChoixParGenreNotation();
    for (bool ordre : {true, false}) {
        uint16_t z = 0, n = 0, r = 0;
        TTableauSansFuite notes;
        TypeDescriptionsMoyenne description;
        CalculerMoyennesAnnuelles(FServiceAutreClasse, 0, FAutreClasse, ordre, &description, &notes.T, z, n, r);
        EXPECT_EQ(n, N(14)); // (10 + 2 x 16) / 3
        EXPECT_EQ(r, N(13)); // the raw average leaves coefficients out
        EXPECT_EQ(notes.T.NombreTotalNotes, 2);
        EXPECT_FALSE(description.Nette.ChaineResultat.isEmpty());
    }
    // The general yearly average runs the same loop over general averages.
    uint16_t r = 0, z = 0, n = 0;
    MoyennesGeneralesAnnuelles(0, FAutreClasse, r, nullptr, z, n);
    EXPECT_EQ(n, N(14));
    // Over the whole year, the averages of a service are the yearly ones.
    SurClasse(FAutreClasse);
    uint32_t rang = 0;
    TypeTripleMoyennes m;
    MoyenneClasseServiceAnnuelle(FAutreClasse, FServiceAutreClasse, eleve, rang, m);
    EXPECT_EQ(m.MoyenneNette, N(14));
    EXPECT_EQ(rang, 1u);
    // The calculation period is as it was.
    EXPECT_EQ(ComparerPeriodeNotationCalcul(PeriodeNotationCalcul(), avant), 0);
    EXPECT_EQ(ChoixParGenreNotation(), choixAvant);
    EXPECT_EQ(NumeroPeriodeNotationCourante(), FP.at("T1"));
}

TEST_F(MoyennesGenerales, ExamPointsCountOptionalTestsAboveHalfOnly) {
    TypeExamenScolaire examen;
    FBase.Xi<TXiExamenScolaire>().InitialiserArticle(examen);
    examen.Abreviation = QStringLiteral("DNB");
    examen.LibelleLong = QStringLiteral("Brevet");
    const uint32_t numeroExamen = FBase.Xi<TXiExamenScolaire>().Creer(examen);
    TypeEleve eleve;
    FBase.Xi<TXiEleve>().LireArticle(FEleves[0], eleve);
    eleve.NumeroExamenScolaire = numeroExamen;
    FBase.Xi<TXiEleve>().Modifier(FEleves[0], eleve);
    // His choices put maths and french in their subject groups.
    for (auto [meta, matiere] : {std::pair{FMetaMatiere, FMatiere}, std::pair{FLettres, FFrancais}}) {
        TypeRelationMetaMatiereEleve r;
        FBase.Xi<TXiRelationMetaMatiereEleve>().InitialiserArticle(r);
        r.NumeroMetaMatiere = meta;
        r.NumeroMatiere = matiere;
        r.NumeroEleve = FEleves[0];
        FBase.Xi<TXiRelationMetaMatiereEleve>().Creer(r);
    }
    TypeRelationExamenScolaireMetaMatiere epreuve;
    FBase.Xi<TXiRelationExamenScolaireMetaMatiere>().InitialiserArticle(epreuve);
    epreuve.NumeroExamenScolaire = numeroExamen;
    epreuve.NumeroMetaMatiere = FMetaMatiere;
    epreuve.Coefficient = N(1);
    const uint32_t numeroEpreuve = FBase.Xi<TXiRelationExamenScolaireMetaMatiere>().Creer(epreuve);
    const uint32_t eps = MetaMatiereEPS();
    const uint32_t serviceEPS = Service(Matiere("EPS", eps), FClasse, 0);
    const uint32_t note = Note(Devoir(FService, "T1", J(10, 6), {}), FEleves[0], N(14), false);
    const uint32_t noteEPS = Note(Devoir(serviceEPS, "T1", J(10, 7), {}), FEleves[0], N(14), false);
    struct Cas {
        bool EPS, Facultatif, NonCalculee;
        uint16_t Note;
        double Points, Maximum;
    } cas[] = {
        {false, true, false, N(14), 4, 0},
        {false, true, false, N(8), 0, 0},
        {false, false, false, N(14), 14, 20},
        {false, false, true, N(14), 0, 0},
        {false, true, true, N(14), 0, 0},
        // Physical education keeps exempt and absent as its average.
        {true, false, false, N(12), 12, 20},
        {true, false, false, UCN::NoteDispense, 0, 0},
        {true, false, false, UCN::NoteAbsent, 0, 0},
    };
    for (const Cas& c : cas) {
        epreuve.NumeroMetaMatiere = c.EPS ? eps : FMetaMatiere;
        epreuve.Facultatif = c.Facultatif;
        epreuve.NonCalculee = c.NonCalculee;
        FBase.Xi<TXiRelationExamenScolaireMetaMatiere>().Modifier(numeroEpreuve, epreuve);
        FNotes->ModifierValeur(c.EPS ? noteEPS : note, c.Note, false);
        double points = -1, maximum = -1;
        CalculerPointsBrevet(points, maximum);
        EXPECT_DOUBLE_EQ(points, c.Points) << c.EPS << c.Facultatif << c.NonCalculee << " " << c.Note;
        EXPECT_DOUBLE_EQ(maximum, c.Maximum) << c.EPS << c.Facultatif << c.NonCalculee << " " << c.Note;
    }
    EXPECT_EQ(FBase.Xi<TXiEleve>().GestionCourant()->Numero(), FEleves[0]);
}

} // namespace
