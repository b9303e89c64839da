// Dispensations and school-life convocations: the references and the
// uniqueness the store enforces, the period lookups (overlap against bounds in
// the period), the day and period walks over the convocations' date and time,
// and the convoking person checked against the table of its kind.

#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_ConvocationVieScolaire.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/decl/DispensesEtConvocations.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using Numeros = std::vector<uint32_t>;

Numeros Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

// Days of March 2026.
TDateTime Le(int32_t AJour) { return EncodeDate(2026, 3, AJour); }
TDateTime A(int32_t AJour, int32_t AHeure, int32_t AMinute) {
    return Le(AJour) + EncodeTime(AHeure, AMinute, 0, 0);
}

// Staff members and teachers are the two kinds with a table here.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    std::vector<TXiClientServeur_*> tables(tGI_PersonnelHistorique + 1, nullptr);
    tables[tGI_Personnel] = ABase.Table("Personnel");
    tables[tGI_Professeur] = ABase.Table("Professeur");
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu, tables);
}

class VieScolaire : public ::testing::Test {
protected:
    VieScolaire()
        : FBase(TablesAmb(),
                {{"TParametresRessources", &FRessources},
                 {"TParametresGrille", &FGrille},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresContact", nullptr}},
                DeclarerGenres),
          FArticles(FBase) {
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
        FSport = Matiere(QStringLiteral("EPS"));
        FMusique = Matiere(QStringLiteral("Musique"));
    }

    TXiDispense& D() { return FBase.Xi<TXiDispense>("Dispense"); }
    TXiConvocationVieScolaire& C() { return FBase.Xi<TXiConvocationVieScolaire>("ConvocationVieScolaire"); }

    uint32_t Matiere(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiMatiere>("Matiere");
        TypeMatiere m;
        t.InitialiserArticle(m);
        m.Libelle = ALibelle;
        return t.Creer(m);
    }
    uint32_t Motif(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiObjetDossier>("ObjetDossier");
        TypeObjetDossier o;
        t.InitialiserArticle(o);
        o.GenreCategorieDossier = CD_Comportement;
        o.Libelle = ALibelle;
        return t.Creer(o);
    }
    static TypeDispense NouvelleDispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
        TypeDispense d;
        d.NumeroEleve = AEleve;
        d.NumeroMatiere = AMatiere;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        return d;
    }
    uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
        return D().Creer(NouvelleDispense(AEleve, AMatiere, ADebut, AFin));
    }
    static TypeConvocationVieScolaire NouvelleConvocation(uint32_t AEleve, TDateTime AQuand, bool AReglee = false) {
        TypeConvocationVieScolaire c;
        c.NumeroEleve = AEleve;
        c.DTConvocation = AQuand;
        c.EstReglee = AReglee;
        return c;
    }
    uint32_t Convocation(uint32_t AEleve, TDateTime AQuand, bool AReglee = false) {
        return C().Creer(NouvelleConvocation(AEleve, AQuand, AReglee));
    }
    uint32_t ConvocationPar(TypeGenreIndividu AGenre, uint32_t AIndividu) {
        TypeConvocationVieScolaire c = NouvelleConvocation(FMartin, Le(2));
        c.GenreIndividu = AGenre;
        c.NumeroIndividu = AIndividu;
        return C().Creer(c);
    }

    uint32_t Professeur(const QString& ANom) { return FArticles.Professeur(ANom); }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FMartin = 0;
    uint32_t FDurand = 0;
    uint32_t FSport = 0;
    uint32_t FMusique = 0;
};

// --- Dispensations

TEST_F(VieScolaire, DispenseReferencesEtUnicite) {
    // Student and subject are required and must exist.
    const struct {
        uint32_t Eleve, Matiere;
    } invalides[] = {{0, FSport}, {FMartin, 0}, {999, FSport}, {FMartin, 999}};
    for (const auto& c : invalides)
        EXPECT_THROW(Dispense(c.Eleve, c.Matiere, Le(1), Le(10)), EExceptionReferencementInvalide)
            << c.Eleve << " " << c.Matiere;

    // Overlapping dates are fine; only exactly the same dates are refused.
    const uint32_t courte = Dispense(FMartin, FSport, Le(1), Le(10));
    Dispense(FMartin, FSport, Le(1), Le(20));
    EXPECT_THROW(Dispense(FMartin, FSport, Le(1), Le(10)), EExceptionCreationImpossible);
    Dispense(FMartin, FMusique, Le(1), Le(10));
    Dispense(FDurand, FSport, Le(1), Le(10));

    // Named by a dispensation: neither the student nor the subject can go.
    EXPECT_THROW(FBase.Xi<TXiMatiere>("Matiere").Supprimer(FSport), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiEleve>("Eleve").Supprimer(FMartin), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(D().GetNumeroEleve(courte), FMartin);
    EXPECT_EQ(D().GetNumeroMatiere(courte), FSport);
    EXPECT_EQ(D().GetNumeroEleve(999), 0u);
    EXPECT_EQ(D().GetNumeroMatiere(999), 0u);
}

TEST_F(VieScolaire, DispensesDUnEleveEtDUneMatiere) {
    const uint32_t musique = Dispense(FMartin, FMusique, Le(1), Le(5));
    const uint32_t sportLong = Dispense(FMartin, FSport, Le(3), Le(30));
    const uint32_t sportCourt = Dispense(FMartin, FSport, Le(3), Le(4));
    const uint32_t sportTot = Dispense(FMartin, FSport, Le(1), Le(31));
    const uint32_t autre = Dispense(FDurand, FSport, Le(1), Le(2));

    // By subject, then first date, then last date.
    TCardinalDynArray n;
    D().GetNumerosParNumeroEleve(FMartin, n);
    const Numeros attendus = FSport < FMusique ? Numeros{sportTot, sportCourt, sportLong, musique}
                                               : Numeros{musique, sportTot, sportCourt, sportLong};
    EXPECT_EQ(Vecteur(n), attendus);
    EXPECT_EQ(D().NombreParNumeroEleve(FMartin), 4u);
    EXPECT_EQ(D().NombreParNumeroEleve(999), 0u);
    D().GetNumerosParNumeroMatiere(FMusique, n);
    EXPECT_EQ(Vecteur(n), Numeros{musique});
    D().GetNumerosParNumeroMatiere(FSport, n);
    EXPECT_EQ(n.size(), 4u);
    (void)autre;
}

TEST_F(VieScolaire, DispensesSurUnePeriode) {
    const uint32_t mois = Dispense(FMartin, FSport, Le(1), Le(30));       // spans the period
    const uint32_t finDedans = Dispense(FMartin, FMusique, Le(5), Le(10)); // ends on its first day
    const uint32_t debutDedans = Dispense(FDurand, FSport, Le(12), Le(25)); // starts on its last day
    Dispense(FDurand, FMusique, Le(1), Le(9));                              // before
    Dispense(FMartin, FMusique, Le(13), Le(20));                            // after

    const struct {
        const char* Quoi;
        Numeros Attendus;
        Numeros Obtenus;
    } cas[] = {
        {"toutes", Numeros{mois, finDedans, debutDedans},
         [&] { TCardinalDynArray n; D().GetNumerosSurPeriode(n, Le(10), Le(12)); return Vecteur(n); }()},
        {"bornes", Numeros{finDedans, debutDedans},
         [&] { TCardinalDynArray n; D().GetNumerosAvecBorneSurPeriode(n, Le(10), Le(12)); return Vecteur(n); }()},
        {"Martin", FSport < FMusique ? Numeros{mois, finDedans} : Numeros{finDedans, mois},
         [&] { TCardinalDynArray n; D().GetNumerosEleveSurPeriode(FMartin, n, Le(10), Le(12)); return Vecteur(n); }()},
        {"Durand", Numeros{debutDedans},
         [&] { TCardinalDynArray n; D().GetNumerosEleveSurPeriode(FDurand, n, Le(10), Le(12)); return Vecteur(n); }()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.Obtenus, c.Attendus) << c.Quoi;
    EXPECT_EQ(D().NombreEleveSurPeriode(FMartin, Le(10), Le(12)), 2u);
    EXPECT_EQ(D().NombreEleveSurPeriode(FMartin, Le(31), Le(31)), 0u);
}

TEST_F(VieScolaire, PeriodeDesDatesDeDebut) {
    TypeDatePeriode p;
    D().GetPeriodeDatesDebut(p);
    TypeDatePeriode vide;
    vide.InitMinMax();
    EXPECT_EQ(p.Debut, vide.Debut);
    EXPECT_EQ(p.Fin, vide.Fin);

    Dispense(FMartin, FSport, Le(8), Le(31));
    Dispense(FMartin, FMusique, Le(3), Le(4));
    Dispense(FDurand, FSport, Le(12), Le(13));
    D().GetPeriodeDatesDebut(p);
    // The last dates are not looked at.
    EXPECT_EQ(p.Debut, Le(3));
    EXPECT_EQ(p.Fin, Le(12));
}

// --- Convocations

TEST_F(VieScolaire, ConvocationReferences) {
    const uint32_t insulte = Motif(QStringLiteral("Insulte"));
    const uint32_t surveillant = FArticles.Personnel(QStringLiteral("Surveillant"));

    EXPECT_THROW(Convocation(0, Le(2)), EExceptionReferencementInvalide);
    EXPECT_THROW(Convocation(999, Le(2)), EExceptionReferencementInvalide);
    TypeConvocationVieScolaire motifAbsent = NouvelleConvocation(FMartin, Le(2));
    motifAbsent.NumeroObjetDossier = 999;
    EXPECT_THROW(C().Creer(motifAbsent), EExceptionReferencementInvalide);
    EXPECT_THROW(ConvocationPar(tGI_Personnel, surveillant + 1), EExceptionReferencementInvalide);

    // No motive and no convoking person are allowed.
    const uint32_t seule = Convocation(FMartin, Le(2));
    TypeConvocationVieScolaire complete = NouvelleConvocation(FDurand, Le(3));
    complete.NumeroObjetDossier = insulte;
    complete.GenreIndividu = tGI_Personnel;
    complete.NumeroIndividu = surveillant;
    const uint32_t n = C().Creer(complete);

    EXPECT_THROW(FBase.Xi<TXiObjetDossier>("ObjetDossier").Supprimer(insulte),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiPersonnel>("Personnel").Supprimer(surveillant),
                 EExceptionReferencementArticleSurSuppression);

    TCardinalDynArray numeros;
    C().GetNumerosParNumeroObjetDossier(insulte, numeros);
    EXPECT_EQ(Vecteur(numeros), Numeros{n});
    C().GetNumerosParNumeroEleve(FMartin, numeros);
    EXPECT_EQ(Vecteur(numeros), Numeros{seule});
    EXPECT_EQ(C().GetNumeroEleve(n), FDurand);
    EXPECT_EQ(C().GetNumeroEleve(999), 0u);
}

TEST_F(VieScolaire, ConvocationsDUnMembreDuPersonnel) {
    const uint32_t surveillant = FArticles.Personnel(QStringLiteral("Surveillant"));
    const uint32_t professeur = Professeur(QStringLiteral("Leroy"));
    // The case only shows something when both numbers are the same.
    ASSERT_EQ(surveillant, professeur);

    const uint32_t parSurveillant = ConvocationPar(tGI_Personnel, surveillant);
    ConvocationPar(tGI_Professeur, professeur);
    TCardinalDynArray n;
    C().GetNumerosParNumeroPersonnel(surveillant, n);
    EXPECT_EQ(Vecteur(n), Numeros{parSurveillant});
}

TEST_F(VieScolaire, ConvocationsDuJour) {
    const uint32_t soir = Convocation(FMartin, A(10, 17, 30));
    const uint32_t matin = Convocation(FDurand, A(10, 8, 0));
    const uint32_t minuit = Convocation(FMartin, Le(10));
    Convocation(FMartin, A(9, 23, 59));
    Convocation(FDurand, Le(11));

    TCardinalDynArray n;
    C().GetNumerosDuJour(n, A(10, 12, 0));
    EXPECT_EQ(Vecteur(n), (Numeros{soir, matin, minuit}));
    C().GetNumerosDuJour(n, Le(12));
    EXPECT_TRUE(n.empty());
}

TEST_F(VieScolaire, ConvocationsDUnEleveSurUnePeriode) {
    const uint32_t premierJour = Convocation(FMartin, Le(10));
    const uint32_t reglee = Convocation(FMartin, A(11, 9, 0), true);
    const uint32_t dernierSoir = Convocation(FMartin, A(12, 18, 0));
    Convocation(FMartin, A(9, 18, 0));
    Convocation(FMartin, Le(13));
    Convocation(FDurand, A(11, 9, 0));

    const struct {
        bool SeulementNonReglees;
        TDateTime Debut, Fin;
        Numeros Attendus;
    } cas[] = {
        // The whole day of the last date counts, whatever the time given.
        {false, Le(10), Le(12), {premierJour, reglee, dernierSoir}},
        {false, A(10, 15, 0), A(12, 8, 0), {premierJour, reglee, dernierSoir}},
        {true, Le(10), Le(12), {premierJour, dernierSoir}},
        {false, Le(14), Le(20), {}},
    };
    for (const auto& c : cas) {
        TCardinalDynArray n;
        C().GetNumerosEleveSurPeriode(FMartin, c.SeulementNonReglees, c.Debut, c.Fin, n);
        EXPECT_EQ(Vecteur(n), c.Attendus) << c.SeulementNonReglees << " " << c.Debut << " " << c.Fin;
    }
}

TEST_F(VieScolaire, ConvocationsDUneListeDEleves) {
    const uint32_t a = Convocation(FDurand, Le(3));
    const uint32_t b = Convocation(FMartin, Le(2));
    const uint32_t c = Convocation(FDurand, Le(1));
    TCardinalDynArray n;
    // A student named twice gives its convocations once.
    C().GetNumerosParEleves(TCardinalDynArray{FDurand, FMartin, FDurand}, n);
    EXPECT_EQ(Vecteur(n), (Numeros{a, b, c}));
    C().GetNumerosParEleves(TCardinalDynArray{}, n);
    EXPECT_TRUE(n.empty());
}

} // namespace
} // namespace vsm
