// Internship tutors and the links of an internship: the defaults of a company
// person, one person per company and name, the name lookups, the extraction,
// the login lookup, and the tutors, teachers and grading periods of an
// internship, each once.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationStageMaitreDeStage.h"
#include "model/tables/TableAmb_RelationStagePeriodeNotation.h"
#include "model/tables/TableAmb_RelationStageProfesseur.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_SujetDeStage.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class MaitresDeStage : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    MaitresDeStage() {
        FGarage = Entreprise(QStringLiteral("Garage"));
        FFerme = Entreprise(QStringLiteral("Ferme"));
        TypeSujetDeStage s;
        s.Libelle = QStringLiteral("Mécanique");
        FSujet = FBase.Xi<TXiSujetDeStage>().Creer(s);
    }

    TXiMaitreDeStage& M() { return FBase.Xi<TXiMaitreDeStage>(); }

    uint32_t Entreprise(const QString& ANom) {
        TypeEntreprise e;
        FBase.Xi<TXiEntreprise>().InitialiserArticle(e);
        e.RaisonSociale = ANom;
        return FBase.Xi<TXiEntreprise>().Creer(e);
    }
    uint32_t Compte(TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        auto& t = FBase.Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_MaitresStages, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return t.Creer(a);
    }
    TypeMaitreDeStage Nouveau(uint32_t AEntreprise, const QString& ANom, const QString& APrenoms) {
        TypeMaitreDeStage m;
        M().InitialiserArticle(m);
        m.NumeroEntreprise = AEntreprise;
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        ++FLogins;
        m.NumeroAuthentifiant = Compte(GAut_Amberon, QStringLiteral("mds%1").arg(FLogins));
        m.NumeroAuthentifiantENT = Compte(GAut_ENT, QStringLiteral("mds%1").arg(FLogins));
        return m;
    }
    uint32_t Personne(uint32_t AEntreprise, const QString& ANom, const QString& APrenoms = QString(),
                      bool ATuteur = true, bool AExtrait = true) {
        TypeMaitreDeStage m = Nouveau(AEntreprise, ANom, APrenoms);
        m.EstMaitreDeStage = ATuteur;
        m.EstExtrait = AExtrait;
        return M().Creer(m);
    }
    uint32_t Stage(uint32_t ASession = 0) {
        if (!FEleve)
            FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        TypeStage s;
        s.NumeroEleve = FEleve;
        s.NumeroEntreprise = FGarage;
        s.NumeroSujetDeStage = FSujet;
        s.NumeroSessionDeStage = ASession;
        return FBase.Xi<TXiStage>().Creer(s);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FGarage = 0, FFerme = 0, FSujet = 0, FEleve = 0;
    int FLogins = 0;
};

TEST_F(MaitresDeStage, ValeursParDefautEtUnicite) {
    TypeMaitreDeStage m;
    M().InitialiserArticle(m);
    EXPECT_TRUE(m.DestinataireBulletin);
    EXPECT_TRUE(m.DestinataireLettre);
    EXPECT_TRUE(m.EstExtrait);
    EXPECT_FALSE(m.EstMaitreDeStage);
    EXPECT_FALSE(m.EstResponsableEntreprise);
    EXPECT_EQ(m.NumeroEntreprise, 0u);

    Personne(FGarage, QStringLiteral("Durand"), QStringLiteral("Paul"));
    EXPECT_THROW(Personne(FGarage, QStringLiteral("DURAND"), QStringLiteral("paul")), EExceptionCreationImpossible);
    EXPECT_NE(Personne(FFerme, QStringLiteral("Durand"), QStringLiteral("Paul")), 0u);

    struct Cas {
        const char* quoi;
        void (*regler)(TypeMaitreDeStage&);
    };
    const Cas refus[] = {
        {"sans entreprise", [](TypeMaitreDeStage& p) { p.NumeroEntreprise = 0; }},
        {"sans compte", [](TypeMaitreDeStage& p) { p.NumeroAuthentifiant = 0; }},
        {"sans compte ENT", [](TypeMaitreDeStage& p) { p.NumeroAuthentifiantENT = 0; }},
        {"fonction inconnue", [](TypeMaitreDeStage& p) { p.NumeroFonctionEntreprise = 999; }},
    };
    for (const Cas& c : refus) {
        TypeMaitreDeStage p = Nouveau(FGarage, QString::fromUtf8(c.quoi), QString());
        c.regler(p);
        EXPECT_THROW(M().Creer(p), EExceptionReferencementInvalide) << c.quoi;
    }

    TypeFonctionEntreprise f;
    f.Nom = QStringLiteral("Gérant");
    const uint32_t gerant = FBase.Xi<TXiFonctionEntreprise>().Creer(f);
    EXPECT_EQ(FBase.Xi<TXiFonctionEntreprise>().ChercherFonction(QStringLiteral("GÉRANT")), gerant);
    EXPECT_EQ(FBase.Xi<TXiFonctionEntreprise>().ChercherFonction(QStringLiteral("Vendeur")), 0u);
    EXPECT_THROW(FBase.Xi<TXiFonctionEntreprise>().Creer(f), EExceptionCreationImpossible);
}

TEST_F(MaitresDeStage, RecherchesParNom) {
    const uint32_t durand = Personne(FGarage, QStringLiteral("Durand"), QStringLiteral("Élise"));
    const uint32_t autre = Personne(FFerme, QStringLiteral("Durand"), QStringLiteral("Élise"));
    const uint32_t aubert = Personne(FGarage, QStringLiteral("Aubert"), QStringLiteral("Luc"));
    struct Cas {
        const char16_t* nom;
        const char16_t* prenoms;
        bool approche;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {u"durand", u"élise", false, durand},    {u" Durand ", u" Élise", false, durand},
        {u"Durand", u"Elise", false, 0},         {u"  DURAND", u"elise ", true, durand},
        {u"Aubert", u"Luc", true, aubert},        {u"Aubert", u"", true, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(M().ChercherMaitreDeStageParNom(FGarage, QString::fromUtf16(c.nom), QString::fromUtf16(c.prenoms),
                                                 c.approche),
                  c.attendu)
            << QString::fromUtf16(c.nom).toStdString() << " " << c.approche;
    EXPECT_EQ(M().ChercherMaitreDeStage(FFerme, QStringLiteral("DURAND"), QStringLiteral("ÉLISE")), autre);
    EXPECT_EQ(Vecteur(M().GetNumerosDEntreprise(FGarage)), (std::vector<uint32_t>{aubert, durand}));
}

TEST_F(MaitresDeStage, TuteursExtraitsEtResponsable) {
    const uint32_t tuteur = Personne(FGarage, QStringLiteral("Leroy"));
    const uint32_t horsExtraction = Personne(FGarage, QStringLiteral("Blanc"), QString(), true, false);
    const uint32_t contact = Personne(FGarage, QStringLiteral("Colin"), QString(), false);
    const uint32_t ailleurs = Personne(FFerme, QStringLiteral("Petit"));
    EXPECT_EQ(Vecteur(M().GetNumerosMaitresDeStage(false)), (std::vector<uint32_t>{tuteur, horsExtraction, ailleurs}));
    EXPECT_EQ(Vecteur(M().GetNumerosMaitresDeStage(true)), (std::vector<uint32_t>{tuteur, ailleurs}));
    EXPECT_EQ(Vecteur(M().GetNumerosMaitresDeStageDEntreprise(FGarage, false)),
              (std::vector<uint32_t>{horsExtraction, tuteur})); // by name
    EXPECT_EQ(Vecteur(M().GetNumerosExtraits()), (std::vector<uint32_t>{tuteur, contact, ailleurs}));

    M().FixerEstExtraitPourTous(false);
    EXPECT_EQ(M().GetNombreExtraits(), 0u);
    M().FixerEstExtraitPourTous(true);
    EXPECT_EQ(M().GetNombreExtraits(), 4u);

    TypeMaitreDeStage trouve;
    EXPECT_FALSE(M().ChercherResponsableEntreprise(FGarage, trouve));
    for (uint32_t n : {tuteur, contact}) {
        TypeMaitreDeStage m;
        M().LireArticle(n, m);
        m.EstResponsableEntreprise = true;
        M().Modifier(n, m);
    }
    ASSERT_TRUE(M().ChercherResponsableEntreprise(FGarage, trouve));
    EXPECT_EQ(trouve.Nom, QStringLiteral("Colin")); // the first by name
}

TEST_F(MaitresDeStage, CoordonneesEtCompte) {
    TypeMaitreDeStage m = Nouveau(FGarage, QStringLiteral("Roux"), QString());
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    c.Email = QStringLiteral(" roux@exemple.fr ");
    c.EmailAutorise = true;
    m.NumeroCoordonnees = FBase.Xi<TXiCoordonnees>().Creer(c);
    const uint32_t avec = M().Creer(m);
    const uint32_t sans = Personne(FGarage, QStringLiteral("Vidal"));

    for (uint32_t n : {sans, 999u}) {
        M().LireCoordonnees(n, c);
        EXPECT_TRUE(c.CourrierPapierAutorise) << n;
        EXPECT_FALSE(M().GetEmailAutorise(n)) << n;
        EXPECT_FALSE(M().AUnEmail(n)) << n;
    }
    EXPECT_TRUE(M().GetEmailAutorise(avec));
    EXPECT_TRUE(M().AUnEmail(avec));

    TypeAuthentifiant compte;
    FBase.Xi<TXiAuthentifiant>().LireArticle(m.NumeroAuthentifiant, compte);
    EXPECT_EQ(M().GetNumeroMaitreDeStageDeLogin(compte.Login), avec);
    EXPECT_EQ(Vecteur(M().GetNumerosDAuthentifiantENT(m.NumeroAuthentifiantENT)), (std::vector<uint32_t>{avec}));
    // Only the system's own logins count.
    TypeAuthentifiant ent;
    FBase.Xi<TXiAuthentifiant>().InitialiserAuthentifiant(GConnex_MaitresStages, GAut_ENT, ent);
    ent.Login.SetEnClair(QStringLiteral("roux.ent"));
    m.NumeroAuthentifiantENT = FBase.Xi<TXiAuthentifiant>().Creer(ent);
    M().Modifier(avec, m);
    EXPECT_EQ(M().GetNumeroMaitreDeStageDeLogin(ent.Login), 0u);
    // An account in use stays.
    EXPECT_THROW(FBase.Xi<TXiAuthentifiant>().Supprimer(m.NumeroAuthentifiant),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(MaitresDeStage, TuteursDUnStage) {
    auto& R = FBase.Xi<TXiRelationStageMaitreDeStage>();
    const uint32_t stage = Stage();
    const uint32_t autreStage = Stage();
    const uint32_t p1 = Personne(FGarage, QStringLiteral("Leroy"));
    const uint32_t p2 = Personne(FGarage, QStringLiteral("Morel"));
    auto lier = [&](uint32_t AStage, uint32_t APersonne, int32_t AOrdre) {
        TypeRelationStageMaitreDeStage r;
        r.NumeroStage = AStage;
        r.NumeroMaitreDeStage = APersonne;
        r.OrdreHierarchique = AOrdre;
        return R.Creer(r);
    };
    const uint32_t r1 = lier(stage, p1, 2);
    const uint32_t r2 = lier(stage, p2, 1);
    const uint32_t r3 = lier(autreStage, p1, 1);
    EXPECT_THROW(lier(stage, p1, 3), EExceptionCreationImpossible);
    EXPECT_THROW(lier(stage, 0, 3), EExceptionReferencementInvalide);

    EXPECT_EQ(R.ChercherRelation(stage, p2), r2);
    EXPECT_EQ(R.ChercherRelation(autreStage, p2), 0u);
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDuStage(stage)), (std::vector<uint32_t>{r2, r1}));
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDuMaitreDeStage(p1)), (std::vector<uint32_t>{r1, r3}));
    EXPECT_EQ(Vecteur(R.GetNumerosMaitresDeStageDuStage(stage)), (std::vector<uint32_t>{p1, p2}));
    EXPECT_EQ(Vecteur(R.GetNumerosMaitresDeStageDuStageParOrdre(stage)), (std::vector<uint32_t>{p2, p1}));
    EXPECT_EQ(Vecteur(R.GetNumerosStagesDuMaitreDeStage(p1)), (std::vector<uint32_t>{stage, autreStage}));
    EXPECT_THROW(M().Supprimer(p2), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiStage>().Supprimer(autreStage), EExceptionReferencementArticleSurSuppression);
}

TEST_F(MaitresDeStage, ProfesseursDesStages) {
    auto& R = FBase.Xi<TXiRelationStageProfesseur>();
    auto& profs = FBase.Xi<TXiProfesseur>();
    TypeTypeDeStage t;
    t.Libelle = QStringLiteral("En entreprise");
    const uint32_t type = FBase.Xi<TXiTypeDeStage>().Creer(t);
    TypeSessionDeStage s;
    s.NumeroTypeDeStage = type;
    s.Libelle = QStringLiteral("Mai");
    const uint32_t mai = FBase.Xi<TXiSessionDeStage>().Creer(s);
    s.Libelle = QStringLiteral("Juin");
    const uint32_t juin = FBase.Xi<TXiSessionDeStage>().Creer(s);
    const uint32_t stageMai = Stage(mai);
    const uint32_t stageJuin = Stage(juin);
    const uint32_t dupont = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t lenoir = FArticles.Professeur(QStringLiteral("Lenoir"));
    const uint32_t sansStage = FArticles.Professeur(QStringLiteral("Faure"));
    auto lier = [&](uint32_t AStage, uint32_t AProf, int32_t AOrdre, const QString& AAppreciation = QString()) {
        TypeRelationStageProfesseur r;
        r.NumeroStage = AStage;
        r.NumeroProfesseur = AProf;
        r.OrdreHierarchique = AOrdre;
        r.Appreciation = AAppreciation;
        return R.Creer(r);
    };
    const uint32_t r1 = lier(stageMai, lenoir, 2, QStringLiteral("Sérieux"));
    const uint32_t r2 = lier(stageMai, dupont, 1);
    lier(stageJuin, lenoir, 1);
    EXPECT_THROW(lier(stageMai, dupont, 5), EExceptionCreationImpossible);

    EXPECT_TRUE(R.EstProfesseurDuStage(stageMai, dupont));
    EXPECT_FALSE(R.EstProfesseurDuStage(stageJuin, dupont));
    QString appreciation = QStringLiteral("reste");
    R.GetAppreciation(stageMai, lenoir, appreciation);
    EXPECT_EQ(appreciation, QStringLiteral("Sérieux"));
    R.GetAppreciation(stageJuin, dupont, appreciation);
    EXPECT_TRUE(appreciation.isEmpty());
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDuStage(stageMai)), (std::vector<uint32_t>{r2, r1}));
    EXPECT_EQ(Vecteur(R.GetNumerosProfesseursDuStage(stageMai)), (std::vector<uint32_t>{dupont, lenoir}));
    EXPECT_EQ(Vecteur(R.GetNumerosProfesseursDuStageParProfesseur(stageMai)), (std::vector<uint32_t>{dupont, lenoir}));
    EXPECT_EQ(Vecteur(R.GetNumerosStagesDuProfesseur(lenoir)), (std::vector<uint32_t>{stageMai, stageJuin}));

    // Lenoir leaves the extraction, Faure alone stays in it with Dupont.
    for (uint32_t p : {dupont, sansStage})
        profs.SetEstExtrait(p, true);
    profs.SetEstExtrait(lenoir, false);
    TypeEnsembleCardinal numeros;
    R.GetNumerosProfesseursAvecStage(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupont, lenoir}));
    EXPECT_EQ(R.GetNombreProfesseursAvecStage(), 2u);
    R.GetNumerosProfesseursExtraitsAvecStage(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupont}));
    R.GetNumerosProfesseursDeSession(juin, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lenoir}));
    R.GetNumerosProfesseursExtraitsDeSession(juin, numeros);
    EXPECT_TRUE(Vecteur(numeros).empty());
    // Session 0: every real teacher with an internship, extracted or not.
    R.GetNumerosProfesseursExtraitsDeSession(0, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupont, lenoir}));
    EXPECT_EQ(R.GetNombreProfesseursExtraitsDeSession(mai), 1u);
}

TEST_F(MaitresDeStage, PeriodesDesStages) {
    auto& R = FBase.Xi<TXiRelationStagePeriodeNotation>();
    auto& P = FBase.Xi<TXiPeriodeNotation>();
    auto periode = [&](const QString& ALibelle) {
        TypePeriodeNotation p;
        P.InitialiserArticle(p);
        p.Libelle = ALibelle;
        return P.Creer(p);
    };
    const uint32_t stage = Stage();
    const uint32_t p1 = periode(QStringLiteral("Période A"));
    const uint32_t p2 = periode(QStringLiteral("Période B"));
    auto lier = [&](uint32_t AStage, uint32_t APeriode) {
        TypeRelationStagePeriodeNotation r;
        r.NumeroStage = AStage;
        r.NumeroPeriodeNotation = APeriode;
        return R.Creer(r);
    };
    const uint32_t r2 = lier(stage, p2);
    const uint32_t r1 = lier(stage, p1);
    EXPECT_THROW(lier(stage, p1), EExceptionCreationImpossible);
    EXPECT_THROW(lier(stage, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(R.ChercherRelation(stage, p2), r2);
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDuStage(stage)), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(Vecteur(R.GetNumerosPeriodesDuStage(stage)), (std::vector<uint32_t>{p1, p2}));
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDePeriode(p2)), (std::vector<uint32_t>{r2}));
    EXPECT_THROW(P.Supprimer(p1), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
