// Internship queries: the state of an internship by calendar day whatever
// the order its periods were entered in, the periods of the school year, the
// internships of a student up to an interruption, the bounds of the time on
// internship, free offers, the walks over all periods, session periods, and
// whether a group's contract agrees with its classes' divisions.

#include "model/queries/Requetes_Contrat.h"
#include "model/queries/Requetes_SessionDeStage.h"
#include "model/queries/Requetes_Stage.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_DatesStage.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_OffreDeStage.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_SujetDeStage.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }

std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

std::vector<std::pair<TDateTime, TDateTime>> Paires(const TIntervalDatetimeDynArray& A) {
    std::vector<std::pair<TDateTime, TDateTime>> v;
    for (const TypeIntervalDateTime& i : A)
        v.emplace_back(i.DateDebut, i.DateFin);
    return v;
}

class RequetesStage : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesStage() {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        TypeEntreprise e;
        FBase.Xi<TXiEntreprise>().InitialiserArticle(e);
        e.RaisonSociale = QStringLiteral("Garage Brun");
        FEntreprise = FBase.Xi<TXiEntreprise>().Creer(e);
        TypeSujetDeStage s;
        s.Libelle = QStringLiteral("Mécanique");
        FSujet = FBase.Xi<TXiSujetDeStage>().Creer(s);
        s.Libelle = QStringLiteral("Carrosserie");
        FAutreSujet = FBase.Xi<TXiSujetDeStage>().Creer(s);
        TypeTypeDeStage t;
        t.Libelle = QStringLiteral("En entreprise");
        FType = FBase.Xi<TXiTypeDeStage>().Creer(t);
        FSession = Session(QStringLiteral("Printemps"));
    }

    uint32_t Session(const QString& ALibelle) {
        TypeSessionDeStage s;
        FBase.Xi<TXiSessionDeStage>().InitialiserArticle(s);
        s.NumeroTypeDeStage = FType;
        s.Libelle = ALibelle;
        return FBase.Xi<TXiSessionDeStage>().Creer(s);
    }
    uint32_t Stage(TDateTime AInterruption = 0, uint32_t AOffre = 0) {
        TypeStage s;
        FBase.Xi<TXiStage>().InitialiserArticle(s);
        s.NumeroEleve = FEleve;
        s.NumeroSessionDeStage = FSession;
        s.NumeroEntreprise = FEntreprise;
        s.NumeroSujetDeStage = FSujet;
        s.NumeroOffreDeStage = AOffre;
        s.DateInterruption = AInterruption;
        return FBase.Xi<TXiStage>().Creer(s);
    }
    void Periode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
        TypeDatesStage d;
        d.NumeroStage = AStage;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        FBase.Xi<TXiDatesStage>().Creer(d);
    }
    TRequetesStage& R() { return FBase.Requetes<TRequetesStage>(); }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FEleve = 0, FEntreprise = 0, FSujet = 0, FAutreSujet = 0, FType = 0, FSession = 0;
};

TEST_F(RequetesStage, EtatParJourCalendaire) {
    const uint32_t sansPeriode = Stage();
    const uint32_t une = Stage();
    Periode(une, J(2025, 3, 10), J(2025, 3, 20));
    // Entered latest first: the answer must not depend on it.
    const uint32_t deux = Stage();
    Periode(deux, J(2025, 4, 1), J(2025, 4, 10));
    Periode(deux, J(2025, 3, 10), J(2025, 3, 20));
    const uint32_t interrompu = Stage(J(2025, 6, 1));
    Periode(interrompu, J(2025, 3, 10), J(2025, 3, 20));

    struct Cas {
        uint32_t stage;
        TDateTime date;
        TypeEtatStage attendu;
    } cas[] = {
        {sansPeriode, J(2025, 3, 15), ST_AVenir},
        {une, J(2025, 3, 9) + 0.99, ST_AVenir},
        {une, J(2025, 3, 10), ST_EnCours},
        {une, J(2025, 3, 15) + 0.5, ST_EnCours},
        {une, J(2025, 3, 20) + 0.99, ST_EnCours},
        {une, J(2025, 3, 21), ST_Termine},
        {deux, J(2025, 3, 5), ST_AVenir},
        {deux, J(2025, 3, 15), ST_EnCours},
        {deux, J(2025, 3, 25), ST_EnCours}, // between the two periods
        {deux, J(2025, 4, 10), ST_EnCours},
        {deux, J(2025, 4, 11), ST_Termine},
        // An interruption date, even a future one, wins over the periods.
        {interrompu, J(2025, 3, 1), ST_Interrompu},
        {999, J(2025, 3, 15), ST_AVenir},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(R().EtatStage(c.stage, c.date), c.attendu) << c.stage << " " << DateToStr(c.date).toStdString();
}

TEST_F(RequetesStage, PeriodesDeValiditeEtDeFin) {
    const uint32_t s = Stage();
    Periode(s, J(2025, 5, 1), J(2025, 5, 10));
    Periode(s, J(2024, 9, 1), J(2024, 9, 20)); // one day before the year
    Periode(s, J(2025, 1, 6), J(2025, 1, 31));

    EXPECT_EQ(Paires(R().PeriodeValiditeStage(s, false)),
              (std::vector<std::pair<TDateTime, TDateTime>>{{J(2024, 9, 1), J(2024, 9, 20)},
                                                            {J(2025, 1, 6), J(2025, 1, 31)},
                                                            {J(2025, 5, 1), J(2025, 5, 10)}}));
    EXPECT_EQ(Paires(R().PeriodeValiditeStage(s, true)),
              (std::vector<std::pair<TDateTime, TDateTime>>{{J(2025, 1, 6), J(2025, 1, 31)},
                                                            {J(2025, 5, 1), J(2025, 5, 10)}}));
    EXPECT_TRUE(R().PeriodeValiditeStage(0, false).empty());
    EXPECT_EQ(R().DateFinDeStage(s), J(2025, 5, 10));
    EXPECT_EQ(R().DateFinDeStage(Stage()), 0);
    EXPECT_TRUE(R().EstEnStage(FEleve, J(2025, 1, 10)));
    EXPECT_FALSE(R().EstEnStage(FEleve, J(2025, 2, 10)));
}

TEST_F(RequetesStage, StagesDEleveJusquALInterruption) {
    const uint32_t suivi = Stage();
    Periode(suivi, J(2025, 3, 1), J(2025, 3, 5));
    const uint32_t interrompu = Stage(J(2025, 3, 12));
    Periode(interrompu, J(2025, 3, 10), J(2025, 3, 20));

    TCardinalDynArray stages{42};
    R().StagesDEleveSurPeriode(FEleve, false, J(2025, 3, 15), J(2025, 3, 18), stages);
    EXPECT_EQ(Vecteur(stages), (std::vector<uint32_t>{interrompu}));
    // Overlapping the asked period only after its interruption.
    R().StagesDEleveSurPeriode(FEleve, true, J(2025, 3, 15), J(2025, 3, 18), stages);
    EXPECT_TRUE(stages.empty());
    R().StagesDEleveSurPeriode(FEleve, true, J(2025, 3, 1), J(2025, 3, 31), stages);
    EXPECT_EQ(Vecteur(stages), (std::vector<uint32_t>{suivi, interrompu}));
    EXPECT_FALSE(R().ADesStagesSurPeriode(FEleve, false, J(2025, 4, 1), J(2025, 4, 30)));

    R().StagesNonInterrompusDEleve(FEleve, stages);
    EXPECT_EQ(Vecteur(stages), (std::vector<uint32_t>{suivi}));
}

TEST_F(RequetesStage, BornesDuTempsEnStage) {
    const uint32_t a = Stage();
    Periode(a, J(2025, 1, 6), J(2025, 1, 17));
    Periode(a, J(2025, 3, 3), J(2025, 3, 14));
    const uint32_t b = Stage();
    Periode(b, J(2025, 2, 3), J(2025, 2, 14));
    const std::vector<uint32_t> stages{a, b, 999};

    // Nothing within the asked period: the far future for the first start, 0
    // for the last end.
    EXPECT_EQ(R().PremierDebutDeStages(stages, J(2025, 4, 1), J(2025, 4, 30)), MaxDateTime);
    EXPECT_EQ(R().DerniereFinDeStages(stages, J(2024, 9, 1), J(2024, 12, 31)), 0);
    EXPECT_EQ(R().PremierDebutDeStages({}, J(2024, 9, 1), J(2025, 6, 30)), MaxDateTime);

    EXPECT_EQ(R().PremierDebutDeStages(stages, J(2025, 1, 10), J(2025, 6, 30)), J(2025, 2, 3));
    EXPECT_EQ(R().DerniereFinDeStages(stages, J(2024, 9, 1), J(2025, 3, 10)), J(2025, 2, 14));
    EXPECT_EQ(R().DerniereFinDeStages(stages, J(2024, 9, 1), J(2025, 6, 30)), J(2025, 3, 14));
    EXPECT_EQ(R().PremierDebutDeStageDEleve(FEleve, 0, TypeGenreRessource::Classe, J(2024, 9, 1), J(2025, 6, 30)),
              J(2025, 1, 6));
    EXPECT_EQ(R().DerniereFinDeStageDEleve(0, 0, TypeGenreRessource::Classe, J(2024, 9, 1), J(2025, 6, 30)), 0);
    // No session is attached to a class here.
    EXPECT_EQ(R().PremierDebutDeStageDansRessource(FEleve, 7, TypeGenreRessource::Classe, J(2024, 9, 1),
                                                   J(2025, 6, 30)),
              MaxDateTime);
}

TEST_F(RequetesStage, OffresDisponibles) {
    auto offre = [&](int32_t ANombre, uint32_t ASujet) {
        TypeOffreDeStage o;
        FBase.Xi<TXiOffreDeStage>().InitialiserArticle(o);
        o.NumeroEntreprise = FEntreprise;
        o.NumeroTypeDeStage = FType;
        o.NumeroSujetDeStage = ASujet;
        o.Nombre = ANombre;
        return FBase.Xi<TXiOffreDeStage>().Creer(o);
    };
    const uint32_t deuxPlaces = offre(2, FSujet);
    const uint32_t pleine = offre(1, FSujet);
    offre(0, FSujet);
    const uint32_t autreSujet = offre(3, FAutreSujet);
    Stage(0, deuxPlaces);
    Stage(0, pleine);

    TCardinalDynArray offres;
    R().OffresDeStageDisponibles(FEntreprise, FType, 0, offres);
    EXPECT_EQ(Vecteur(offres), (std::vector<uint32_t>{deuxPlaces, autreSujet}));
    R().OffresDeStageDisponibles(FEntreprise, FType, FAutreSujet, offres);
    EXPECT_EQ(Vecteur(offres), (std::vector<uint32_t>{autreSujet}));
    R().OffresDeStageDisponibles(FEntreprise, 999, 0, offres);
    EXPECT_TRUE(offres.empty());
}

TEST_F(RequetesStage, StagesSelonLesDates) {
    const uint32_t avant = Stage();
    Periode(avant, J(2024, 6, 1), J(2024, 6, 30)); // before the year
    const uint32_t janvier = Stage();
    Periode(janvier, J(2025, 1, 6), J(2025, 1, 17));
    const uint32_t mars = Stage();
    Periode(mars, J(2025, 3, 3), J(2025, 3, 14));

    TCardinalDynArray stages;
    R().StagesEnCoursALaDate(J(2025, 1, 17) + 0.7, stages);
    EXPECT_EQ(Vecteur(stages), (std::vector<uint32_t>{janvier}));
    R().StagesEnCoursALaDate(J(2025, 2, 1), stages);
    EXPECT_TRUE(stages.empty());
    R().StagesCommencesAvant(J(2025, 3, 3), stages);
    EXPECT_EQ(Vecteur(stages), (std::vector<uint32_t>{janvier}));
    R().StagesFinissantApres(J(2025, 1, 17), stages);
    EXPECT_EQ(Vecteur(stages), (std::vector<uint32_t>{mars}));

    TCardinalDynArray sessions;
    R().SessionsDeStageDeProfesseur(0, sessions);
    EXPECT_TRUE(sessions.empty());
}

TEST_F(RequetesStage, PeriodesDeSessions) {
    auto periode = [&](uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
        TypeDatesSession d;
        d.NumeroSession = ASession;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        FBase.Xi<TXiDatesSession>().Creer(d);
    };
    periode(FSession, J(2025, 3, 3), J(2025, 3, 14));
    periode(FSession, J(2024, 6, 3), J(2024, 6, 14)); // last year's
    const uint32_t automne = Session(QStringLiteral("Automne"));
    periode(automne, J(2024, 10, 7), J(2024, 10, 18));
    Session(QStringLiteral("Sans dates"));

    auto& S = FBase.Requetes<TRequetesSessionDeStage>();
    EXPECT_EQ(Paires(S.PeriodesDeSession(FSession)),
              (std::vector<std::pair<TDateTime, TDateTime>>{{J(2024, 6, 3), J(2024, 6, 14)},
                                                            {J(2025, 3, 3), J(2025, 3, 14)}}));
    EXPECT_EQ(Paires(S.PeriodesDeSessionDeLAnnee(FSession)),
              (std::vector<std::pair<TDateTime, TDateTime>>{{J(2025, 3, 3), J(2025, 3, 14)}}));
    TCardinalDynArray sessions;
    S.SessionsCommenceesAvant(J(2025, 1, 1), sessions);
    EXPECT_EQ(Vecteur(sessions), (std::vector<uint32_t>{automne}));
    S.SessionsFinissantApres(J(2025, 1, 1), sessions);
    EXPECT_EQ(Vecteur(sessions), (std::vector<uint32_t>{FSession}));
    EXPECT_EQ(R().NombreElevesDeSession(FSession), 0u);
}

// Contracts, divisions, classes and groups are written raw, as a loading does.
class RequetesContrat : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    template <class T, class R>
    uint32_t Ajouter(R& ARecord) {
        ARecord.Ident = ++FIdent;
        return FBase.Xi<T>().AjouterArticle(&ARecord);
    }
    uint32_t Contrat(const char* ACode) {
        TypeContrat c;
        c.Code = QString::fromUtf8(ACode);
        return Ajouter<TXiContrat>(c);
    }
    // ADivision 0: a class without division.
    uint32_t Classe(uint32_t AContrat) {
        uint32_t division = 0;
        if (AContrat) {
            TypeDivisionGEP d;
            d.Nom = QStringLiteral("D%1").arg(FIdent);
            d.NumeroContrat = AContrat;
            division = Ajouter<TXiDivisionGEP>(d);
        }
        TypeClasse c;
        c.Nom = QStringLiteral("C%1").arg(FIdent);
        c.NumeroDivisionGEP = division;
        const uint32_t classe = Ajouter<TXiClasse>(c);
        EXPECT_NE(classe, 0u);
        return classe;
    }
    uint32_t Groupe(uint32_t AContrat, std::initializer_list<uint32_t> AClasses) {
        TypeGroupe g;
        g.NomTEV = g.NomKORVANE = QStringLiteral("G%1").arg(FIdent);
        g.NumeroContrat = AContrat;
        const uint32_t groupe = Ajouter<TXiGroupe>(g);
        EXPECT_NE(groupe, 0u);
        for (uint32_t c : AClasses) {
            TypeRelationGroupeComposante r;
            r.NumeroGroupe = groupe;
            r.GenreComposante = TypeGenreRessource::Classe;
            r.NumeroComposante = c;
            Ajouter<TXiRelationGroupeComposante>(r);
        }
        return groupe;
    }

    uint32_t FIdent = 5000;
};

TEST_F(RequetesContrat, ContratDeGroupeSelonSesClasses) {
    const uint32_t defaut = Contrat("0");
    FBase.Xi<TXiContrat>().SetNumeroContratParDefaut(defaut);
    const uint32_t public_ = Contrat("1");
    const uint32_t prive = Contrat("2");
    const uint32_t apprentissage = Contrat("3");

    struct Cas {
        const char* quoi;
        uint32_t groupe;
        bool valide;
        uint32_t contrat;
    } cas[] = {
        {"sans classe", Groupe(public_, {}), false, defaut},
        {"classes d'accord", Groupe(public_, {Classe(public_), Classe(public_)}), true, public_},
        {"groupe d'un autre contrat", Groupe(prive, {Classe(public_)}), false, public_},
        {"classes en désaccord", Groupe(public_, {Classe(public_), Classe(prive)}), false, defaut},
        {"classe sans division", Groupe(public_, {Classe(public_), Classe(0)}), false, defaut},
        {"groupe au contrat par défaut", Groupe(defaut, {Classe(public_)}), false, public_},
        {"classes d'apprentis", Groupe(prive, {Classe(apprentissage)}), true, apprentissage},
        {"apprentis, groupe par défaut", Groupe(defaut, {Classe(apprentissage)}), false, apprentissage},
    };
    auto& R = FBase.Requetes<TRequetesContrat>();
    for (const Cas& c : cas) {
        uint32_t contrat = 12345;
        EXPECT_EQ(R.EstContratDeGroupeValide(c.groupe, contrat), c.valide) << c.quoi;
        EXPECT_EQ(contrat, c.contrat) << c.quoi;
    }
    uint32_t inchange = 12345;
    EXPECT_FALSE(R.EstContratDeGroupeValide(999, inchange));
    EXPECT_EQ(inchange, 12345u);
}

} // namespace
} // namespace vsm
