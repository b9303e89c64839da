// Internships: the references an internship must hold, archived internships,
// the lookups by session and student, the ranges by latest end, the classes
// and groups a session is open to, and the years of the archived sessions.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_DatesStage.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationSessionDeStageRessource.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_SessionDeStageHistorique.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_SujetDeStage.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

template <class T>
std::vector<T> Vecteur(const TDynArray<T>& A) {
    return {A.begin(), A.end()};
}
std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& A) {
    std::vector<uint32_t> v;
    for (uint32_t n : A)
        v.push_back(n);
    return v;
}

class Stages : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    Stages() {
        FEleve1 = FArticles.Eleve(QStringLiteral("Martin"));
        FEleve2 = FArticles.Eleve(QStringLiteral("Bernard"));
        TypeEntreprise e;
        FBase.Xi<TXiEntreprise>().InitialiserArticle(e);
        e.RaisonSociale = QStringLiteral("Garage Brun");
        FGarage = FBase.Xi<TXiEntreprise>().Creer(e);
        e.RaisonSociale = QStringLiteral("Boulangerie");
        FBoulangerie = FBase.Xi<TXiEntreprise>().Creer(e);
        TypeSujetDeStage s;
        s.Libelle = QStringLiteral("Mécanique");
        FSujet = FBase.Xi<TXiSujetDeStage>().Creer(s);
        TypeTypeDeStage t;
        t.Libelle = QStringLiteral("En entreprise");
        FType = FBase.Xi<TXiTypeDeStage>().Creer(t);
        FSession = Session(FType, QStringLiteral("Printemps"));
    }

    TXiStage& T() { return FBase.Xi<TXiStage>(); }

    uint32_t Session(uint32_t AType, const QString& ALibelle) {
        TypeSessionDeStage s;
        FBase.Xi<TXiSessionDeStage>().InitialiserArticle(s);
        s.NumeroTypeDeStage = AType;
        s.Libelle = ALibelle;
        return FBase.Xi<TXiSessionDeStage>().Creer(s);
    }
    uint32_t Historique(int32_t AAnnee, const QString& ALibelle, uint32_t AType = 0) {
        TypeSessionDeStageHistorique h;
        h.Annee = AAnnee;
        h.Libelle = ALibelle;
        h.NumeroTypeDeStage = AType ? AType : FType;
        return FBase.Xi<TXiSessionDeStageHistorique>().Creer(h);
    }
    TypeStage NouveauStage(uint32_t AEleve, uint32_t ASession) {
        TypeStage s;
        T().InitialiserArticle(s);
        s.NumeroEleve = AEleve;
        s.NumeroSessionDeStage = ASession;
        s.NumeroEntreprise = FGarage;
        s.NumeroSujetDeStage = FSujet;
        return s;
    }
    uint32_t Stage(uint32_t AEleve, uint32_t ASession) { return T().Creer(NouveauStage(AEleve, ASession)); }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FEleve1 = 0, FEleve2 = 0, FGarage = 0, FBoulangerie = 0, FSujet = 0, FType = 0, FSession = 0;
};

TEST_F(Stages, ReferencesObligatoires) {
    struct Cas {
        const char* quoi;
        void (*regler)(TypeStage&);
    };
    const Cas cas[] = {
        {"sans élève", [](TypeStage& s) { s.NumeroEleve = 0; }},
        {"sans entreprise", [](TypeStage& s) { s.NumeroEntreprise = 0; }},
        {"sans sujet", [](TypeStage& s) { s.NumeroSujetDeStage = 0; }},
        {"session inconnue", [](TypeStage& s) { s.NumeroSessionDeStage = 999; }},
        {"offre inconnue", [](TypeStage& s) { s.NumeroOffreDeStage = 999; }},
    };
    for (const Cas& c : cas) {
        TypeStage s = NouveauStage(FEleve1, FSession);
        c.regler(s);
        EXPECT_THROW(T().Creer(s), EExceptionReferencementInvalide) << c.quoi;
    }
    // Session, offer and archived session may be left empty.
    EXPECT_NE(Stage(FEleve1, 0), 0u);

    // An internship with date ranges stays.
    const uint32_t stage = Stage(FEleve2, FSession);
    TypeDatesStage d;
    d.NumeroStage = stage;
    d.DateDebut = 46000;
    d.DateFin = 46010;
    FBase.Xi<TXiDatesStage>().Creer(d);
    EXPECT_THROW(T().Supprimer(stage), EExceptionReferencementArticleSurSuppression);
    d.NumeroStage = 0;
    EXPECT_THROW(FBase.Xi<TXiDatesStage>().Creer(d), EExceptionReferencementInvalide);
}

TEST_F(Stages, StagesDeSessionEtDEleve) {
    const uint32_t automne = Session(FType, QStringLiteral("Automne"));
    const uint32_t a = Stage(FEleve2, FSession);
    const uint32_t b = Stage(FEleve1, FSession);
    TypeStage s = NouveauStage(FEleve1, FSession);
    s.NumeroEntreprise = FBoulangerie;
    const uint32_t c = T().Creer(s);
    const uint32_t d = Stage(FEleve1, automne);

    EXPECT_EQ(Vecteur(T().GetNumerosStagesDeSession(FSession)), (std::vector<uint32_t>{b, c, a})); // by student
    EXPECT_EQ(Vecteur(T().GetNumerosStagesDeSessionEtDEleve(FSession, FEleve1)), (std::vector<uint32_t>{b, c}));
    EXPECT_EQ(Vecteur(T().GetNumerosStagesDeSessionEleveEtEntreprise(FSession, FEleve1, FBoulangerie)),
              (std::vector<uint32_t>{c}));
    EXPECT_EQ(Vecteur(T().GetNumerosStagesDEleve(FEleve1)), (std::vector<uint32_t>{b, c, d}));
    EXPECT_EQ(Vecteur(T().GetNumerosStagesDEntreprise(FGarage)), (std::vector<uint32_t>{a, b, d}));
    EXPECT_EQ(Vecteur(T().GetNumerosStagesDeSujet(FSujet)).size(), 4u);

    // The student first, the session second.
    EXPECT_TRUE(T().EleveAStageDansSession(FEleve2, FSession));
    EXPECT_FALSE(T().EleveAStageDansSession(FEleve2, automne));

    EXPECT_EQ(T().GetNumeroEleve(d), FEleve1);
    EXPECT_EQ(T().GetLibelleSujetDeStage(a), QStringLiteral("Mécanique"));
    EXPECT_TRUE(T().GetLibelleSujetDeStage(999).isEmpty());
    EXPECT_EQ(T().GetNumeroSessionDeStage(999), 0u);
}

TEST_F(Stages, StagesHistoriquesEtInterrompus) {
    const uint32_t ancienne = Historique(2011, QStringLiteral("printemps"));
    const uint32_t courant = Stage(FEleve1, FSession);
    TypeStage s = NouveauStage(FEleve1, 0);
    s.NumeroSessionStageHistorique = ancienne;
    const uint32_t archive = T().Creer(s);
    s.NumeroSessionDeStage = FSession; // both sessions: not archived
    const uint32_t lesDeux = T().Creer(s);
    s = NouveauStage(FEleve1, FSession);
    s.DateInterruption = 46000;
    const uint32_t interrompu = T().Creer(s);

    EXPECT_TRUE(T().EstStageHistorique(archive));
    EXPECT_FALSE(T().EstStageHistorique(lesDeux));
    EXPECT_FALSE(T().EstStageHistorique(courant));
    EXPECT_FALSE(T().EstStageHistorique(999));

    TypeEnsembleCardinal numeros;
    T().GetNumerosStagesNonInterrompusDEleve(FEleve1, false, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{courant, lesDeux}));
    T().GetNumerosStagesNonInterrompusDEleve(FEleve1, true, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{courant, archive, lesDeux}));
    (void)interrompu;
    EXPECT_EQ(Vecteur(T().GetNumerosStagesDeSessionHistorique(ancienne)), (std::vector<uint32_t>{archive, lesDeux}));

    // The current session of the archived one's kind and label, case ignored.
    EXPECT_EQ(T().GetNumeroSessionDeStageDeSessionHistorique(ancienne), FSession);
    TypeTypeDeStage t;
    t.Libelle = QStringLiteral("Ouvrier");
    const uint32_t autreType = FBase.Xi<TXiTypeDeStage>().Creer(t);
    EXPECT_EQ(T().GetNumeroSessionDeStageDeSessionHistorique(Historique(2011, QStringLiteral("Printemps"), autreType)),
              0u);
    EXPECT_EQ(T().GetNumeroSessionDeStageDeSessionHistorique(999), 0u);
}

TEST_F(Stages, PlagesParFinLaPlusTardive) {
    const uint32_t stage = Stage(FEleve1, FSession);
    auto plage = [&](TDateTime ADebut, TDateTime AFin) {
        TypeDatesStage d;
        d.NumeroStage = stage;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        return FBase.Xi<TXiDatesStage>().Creer(d);
    };
    const uint32_t mars = plage(46080, 46090);
    const uint32_t avril = plage(46110, 46120);
    const uint32_t fevrier = plage(46060, 46070);
    EXPECT_EQ(Vecteur(FBase.Xi<TXiDatesStage>().GetNumerosDatesDuStage(stage)),
              (std::vector<uint32_t>{avril, mars, fevrier}));
    EXPECT_TRUE(FBase.Xi<TXiDatesStage>().GetNumerosDatesDuStage(999).empty());
}

TEST_F(Stages, SessionsOuvertesAuxClassesEtGroupes) {
    using G = TypeGenreRessource;
    auto& R = FBase.Xi<TXiRelationSessionDeStageRessource>();
    auto& classes = FBase.Xi<TXiClasse>();
    auto& groupes = FBase.Xi<TXiGroupe>();
    // The placeholders, then the forbidden values, as a base opens.
    // A class needs the base's main establishment and standard template: the
    // classes here are written raw, as a loading does.
    uint32_t ident = 1000;
    auto classe = [&](const QString& ANom) {
        TypeClasse c;
        c.Ident = ++ident;
        c.Nom = ANom;
        return classes.AjouterArticle(&c);
    };
    const uint32_t classeVide = classe(QString());
    classes.SetNumeroClasseVide(classeVide);
    TypeGroupe g;
    groupes.InitialiserArticle(g);
    g.OrigineCreation = OCGr_Vide;
    const uint32_t groupeVide = groupes.Creer(g);
    groupes.SetNumeroGroupeVide(groupeVide);
    R.DeclarerValeursInterdites();

    const uint32_t terminale = classe(QStringLiteral("TBAC"));
    const uint32_t premiere = classe(QStringLiteral("1BAC"));
    groupes.InitialiserArticle(g);
    g.NomTEV = g.NomKORVANE = QStringLiteral("Atelier");
    const uint32_t atelier = groupes.Creer(g);
    const uint32_t automne = Session(FType, QStringLiteral("Automne"));

    auto ouvrir = [&](uint32_t ASession, G AGenre, uint32_t ARessource) {
        TypeRelationSessionDeStageRessource r;
        r.NumeroSessionDeStage = ASession;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        return R.Creer(r);
    };
    const uint32_t r1 = ouvrir(FSession, G::Classe, terminale);
    const uint32_t r2 = ouvrir(FSession, G::Groupe, atelier);
    const uint32_t r3 = ouvrir(FSession, G::Classe, premiere);
    const uint32_t r4 = ouvrir(automne, G::Classe, terminale);

    struct Refus {
        const char* quoi;
        uint32_t session;
        G genre;
        uint32_t ressource;
    };
    const Refus refus[] = {
        {"classe vide", FSession, G::Classe, classeVide},   {"groupe vide", FSession, G::Groupe, groupeVide},
        {"sans ressource", FSession, G::Classe, 0},          {"classe inconnue", FSession, G::Classe, 999},
        {"sans session", 0, G::Classe, terminale},
    };
    for (const Refus& r : refus)
        EXPECT_THROW(ouvrir(r.session, r.genre, r.ressource), EExceptionReferencementInvalide) << r.quoi;
    EXPECT_THROW(ouvrir(FSession, G::Classe, terminale), EExceptionCreationImpossible);

    EXPECT_EQ(R.ChercherRelation(FSession, G::Groupe, atelier), r2);
    EXPECT_EQ(R.ChercherRelation(FSession, G::Groupe, premiere), 0u);
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDeSession(FSession)), (std::vector<uint32_t>{r2, r1, r3})); // groups first
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDeRessource(terminale, G::Classe)), (std::vector<uint32_t>{r1, r4}));
    EXPECT_EQ(Vecteur(R.GetNumerosRessourcesDeSession(FSession, G::Classe)),
              (std::vector<uint32_t>{std::min(terminale, premiere), std::max(terminale, premiere)}));
    EXPECT_EQ(Vecteur(R.GetNumerosSessionsDeRessource(terminale, G::Classe)), (std::vector<uint32_t>{FSession, automne}));
    EXPECT_TRUE(R.GetNumerosSessionsDeRessource(premiere, G::Groupe).empty());
    EXPECT_THROW(FBase.Xi<TXiSessionDeStage>().Supprimer(automne), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Stages, SessionsHistoriquesParAnnee) {
    TypeTypeDeStage t;
    t.Libelle = QStringLiteral("Atelier");
    const uint32_t atelier = FBase.Xi<TXiTypeDeStage>().Creer(t);
    const uint32_t a = Historique(2012, QStringLiteral("Mai"));
    const uint32_t b = Historique(2011, QStringLiteral("Juin"));
    const uint32_t c = Historique(2011, QStringLiteral("Avril"), atelier);
    const uint32_t d = Historique(2011, QStringLiteral("Avril"));
    auto& H = FBase.Xi<TXiSessionDeStageHistorique>();
    EXPECT_EQ(Vecteur(H.GetAnnees()), (std::vector<int32_t>{2011, 2012}));
    // By kind of internship, then label.
    std::vector<uint32_t> attendu = FType < atelier ? std::vector<uint32_t>{d, b, c} : std::vector<uint32_t>{c, d, b};
    EXPECT_EQ(Vecteur(H.GetNumerosDeLAnnee(2011)), attendu);
    EXPECT_EQ(Vecteur(H.GetNumerosDeLAnnee(2012)), (std::vector<uint32_t>{a}));
    EXPECT_THROW(Historique(2011, QStringLiteral("avril")), EExceptionCreationImpossible);
    EXPECT_THROW(Historique(2013, QStringLiteral("Mars"), 999), EExceptionReferencementInvalide);
}

} // namespace
} // namespace vsm
