// Next year's teacher entries and their trees, the trees of forecast
// services, the curriculum rows a forecast service covers and the MEFs of a
// forecast class.

#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationClassePrevMEF.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationServicePrevisionnelMatiereMEF.h"
#include "model/tables/TableAmb_RelationServicesPrevisionnels.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace vsm {
namespace {

using Numeros = std::vector<uint32_t>;

Numeros Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
Numeros Vecteur(const TypeEnsembleCardinal& A) { return Vecteur(A.Items()); }

TypeDuree Heures(double AHeures) { return TypeDuree(AHeures / 24.0); }

class ArbresPrevisionnels : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    ArbresPrevisionnels() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {}

    TXiProfesseurPrevisionnel& Entrees() { return FBase.Xi<TXiProfesseurPrevisionnel>(); }
    TXiRelationProfesseurPrevisionnel& LiensEntrees() { return FBase.Xi<TXiRelationProfesseurPrevisionnel>(); }
    TXiServicePrevisionnel& Services() { return FBase.Xi<TXiServicePrevisionnel>(); }
    TXiRelationServicesPrevisionnels& LiensServices() { return FBase.Xi<TXiRelationServicesPrevisionnels>(); }
    TXiRelationMatiereMEF& Lignes() { return FBase.Xi<TXiRelationMatiereMEF>(); }
    TXiRelationServicePrevisionnelMatiereMEF& Couvertures() {
        return FBase.Xi<TXiRelationServicePrevisionnelMatiereMEF>();
    }
    TXiRelationClassePrevMEF& ClassesMEF() { return FBase.Xi<TXiRelationClassePrevMEF>(); }

    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = QString::fromUtf8(ALibelle).left(4);
        return Matieres().Creer(m);
    }
    uint32_t Discipline(const char* ANom) {
        TypeDiscipline d;
        FBase.Xi<TXiDiscipline>().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiDiscipline>().Creer(d);
    }
    uint32_t MEF(const char* ACode) {
        TypeMEF m;
        FBase.Xi<TXiMEF>().InitialiserArticle(m);
        m.Code = QString::fromUtf8(ACode);
        return FBase.Xi<TXiMEF>().Creer(m);
    }
    uint32_t ClassePrev(const char* ANom) {
        TypeClassePrev c;
        FBase.Xi<TXiClassePrev>().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiClassePrev>().Creer(c);
    }
    uint32_t AlignementMatiere(uint32_t AMatiere) {
        TypeAlignementPrevisionnel a;
        FBase.Xi<TXiAlignementPrevisionnel>().InitialiserArticle(a);
        a.NumeroMatiere = AMatiere;
        TypeAlignementMatierePrevisionnel am;
        am.NumeroAlignementPrev = FBase.Xi<TXiAlignementPrevisionnel>().Creer(a);
        am.NumeroMatiere = AMatiere;
        return FBase.Xi<TXiAlignementMatierePrevisionnel>().Creer(am);
    }

    uint32_t Entree(uint32_t ASouhaite, uint32_t APropose, uint32_t AAlignementMatiere = 0,
                    bool ADeLaDiscipline = false, uint32_t ADiscipline = 0) {
        TypeProfesseurPrevisionnel e;
        Entrees().InitialiserArticle(e);
        e.NumeroProfSouhaite = ASouhaite;
        e.NumeroProfPropose = APropose;
        e.NumeroAlignementMatiere = AAlignementMatiere;
        e.ProfDeLaDiscipline = ADeLaDiscipline;
        e.NumeroDiscipline = ADiscipline;
        return Entrees().Creer(e);
    }
    uint32_t LienEntrees(uint32_t APere, uint32_t AFils) {
        TypeRelationProfesseurPrevisionnel l;
        l.NumeroPere = APere;
        l.NumeroFils = AFils;
        return LiensEntrees().Creer(l);
    }

    // A father service of the class and subject; a root when it is its own
    // father.
    uint32_t Service(uint32_t AClasse, uint32_t AMatiere,
                     const std::function<void(TypeServicePrevisionnel&)>& ARegler = {}, bool ARacine = true) {
        TypeServicePrevisionnel s;
        Services().InitialiserArticle(s);
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = AMatiere;
        s.DureeClasse = Heures(2);
        if (ARegler)
            ARegler(s);
        const uint32_t n = Services().Creer(s);
        if (ARacine) {
            Services().LireArticle(n, s);
            s.NumeroServicePere = n;
            Services().Modifier(n, s);
        }
        return n;
    }
    uint32_t LienServices(uint32_t APere, uint32_t AFils) {
        TypeRelationServicesPrevisionnels l;
        l.NumeroServicePere = APere;
        l.NumeroServiceFils = AFils;
        return LiensServices().Creer(l);
    }

    // A curriculum row with two hours for the whole class, the default
    // weighting and no discipline.
    TypeRelationMatiereMEF NouvelleLigne(uint32_t AMEF, uint32_t AMatiere) {
        TypeRelationMatiereMEF r;
        Lignes().InitialiserArticle(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.NumeroPonderation = FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut();
        r.NumeroDiscipline = 0;
        r.ModaliteDElection = TypeModaliteDElection::SansModalite;
        r.DureeClasseEtablissement = Heures(2);
        return r;
    }
    uint32_t Ligne(uint32_t AMEF, uint32_t AMatiere, uint32_t AMere = 0) {
        TypeRelationMatiereMEF r = NouvelleLigne(AMEF, AMatiere);
        r.NumeroRelationMere = AMere;
        return Lignes().Creer(r);
    }
    uint32_t Couverture(uint32_t AService, uint32_t ALigne) {
        TypeRelationServicePrevisionnelMatiereMEF l;
        l.NumeroServicePrev = AService;
        l.NumeroRelationMatiereMEF = ALigne;
        return Couvertures().Creer(l);
    }

    essai::TArticlesMinimaux FArticles;
};

TEST_F(ArbresPrevisionnels, TeacherEntriesAndTheirSubject) {
    TypeProfesseurPrevisionnel vide;
    vide.EtatService = TypeEtatServiceRepart::EnEchecRepart;
    vide.NumeroDiscipline = 3;
    Entrees().InitialiserArticle(vide);
    EXPECT_EQ(vide.EtatService, TypeEtatServiceRepart::NonAttribue);
    EXPECT_EQ(vide.NumeroDiscipline, 0u);

    const uint32_t anglais = Matiere("Anglais");
    const uint32_t alAnglais = AlignementMatiere(anglais);
    const uint32_t sansAlignement = Entree(0, 0);
    const uint32_t aligne = Entree(0, 0, alAnglais);

    EXPECT_EQ(Entrees().GetNumeroMatiere(aligne), anglais);
    EXPECT_EQ(Entrees().GetNumeroMatiere(sansAlignement), 0u);
    EXPECT_EQ(Entrees().GetNumeroMatiere(aligne + 10), 0u);
    EXPECT_EQ(Entrees().GetNumeroAlignementMatiere(aligne), alAnglais);
    EXPECT_EQ(Entrees().GetNumeroAlignementMatiere(aligne + 10), 0u);
    EXPECT_EQ(Vecteur(Entrees().GetNumerosParAlignementMatiere(alAnglais)), Numeros{aligne});

    // References are checked: an alignment subject or a teacher that does not
    // exist is refused.
    EXPECT_THROW(Entree(0, 0, alAnglais + 10), EExceptionReferencementInvalide);
    EXPECT_THROW(Entree(999, 0), EExceptionReferencementInvalide);
}

TEST_F(ArbresPrevisionnels, ResettingTheDistributionKeepsTheChoices) {
    TypeProfesseurPrevisionnel e;
    e.NumeroProfSouhaite = 4;
    e.Duree = Heures(3);
    e.EtatService = TypeEtatServiceRepart::VerrouilleRepart;
    e.CauseEchec = ceHSMaxProfAtteint;
    e.EstRattache = true;
    e.Desactive = true;
    TXiProfesseurPrevisionnel::ReinitialiserRepartition(e);
    EXPECT_EQ(e.EtatService, TypeEtatServiceRepart::NonAttribue);
    EXPECT_EQ(e.CauseEchec, ceInconnu);
    EXPECT_FALSE(e.EstRattache);
    EXPECT_EQ(e.NumeroProfSouhaite, 4u);
    EXPECT_EQ(e.Duree, Heures(3));
    EXPECT_TRUE(e.Desactive);

    EXPECT_TRUE(TXiProfesseurPrevisionnel::EstSansAlignementMatiere(e));
    e.NumeroAlignementMatiere = 1;
    EXPECT_FALSE(TXiProfesseurPrevisionnel::EstSansAlignementMatiere(e));
}

TEST_F(ArbresPrevisionnels, EntriesOfADisciplineGoByWishedThenProposedTeacher) {
    const uint32_t lettres = Discipline("Lettres");
    const uint32_t autre = Discipline("Histoire");
    const uint32_t martin = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t durand = FArticles.Professeur(QStringLiteral("Durand"));
    const uint32_t e1 = Entree(durand, 0, 0, false, lettres);
    const uint32_t e2 = Entree(martin, durand, 0, false, lettres);
    const uint32_t e3 = Entree(martin, 0, 0, false, lettres);
    Entree(martin, 0, 0, false, autre);
    const uint32_t e5 = Entree(0, martin, 0, false, lettres);

    ASSERT_LT(martin, durand);
    // No wished teacher first, then by wished teacher, then by proposed one.
    const Numeros attendu = {e5, e3, e2, e1};
    EXPECT_EQ(Vecteur(Entrees().GetNumerosParDiscipline(lettres)), attendu);
}

TEST_F(ArbresPrevisionnels, TeacherTreesAndTheirWalks) {
    const uint32_t martin = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t racine = Entree(martin, 0);
    const uint32_t a = Entree(martin, martin, 0, true);
    const uint32_t b = Entree(0, martin);
    const uint32_t a1 = Entree(martin, 0);
    const uint32_t seule = Entree(0, martin, 0, true);
    const uint32_t lRacineA = LienEntrees(racine, a);
    const uint32_t lRacineB = LienEntrees(racine, b);
    const uint32_t lAA1 = LienEntrees(a, a1);

    struct Cas {
        const char* Nom;
        uint32_t Entree;
        uint32_t Pere;
        bool EstFils;
        Numeros Descendants;
        Numeros Liens;
    };
    const Cas cas[] = {
        {"root", racine, racine, false, {a, b, a1}, {lRacineA, lRacineB, lAA1}},
        {"inner", a, racine, true, {a1}, {lAA1}},
        {"leaf", a1, a, true, {}, {}},
        {"alone", seule, seule, false, {}, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LiensEntrees().GetPere(c.Entree), c.Pere) << c.Nom;
        EXPECT_EQ(LiensEntrees().EstFils(c.Entree), c.EstFils) << c.Nom;
        Numeros descendants = c.Descendants;
        std::sort(descendants.begin(), descendants.end());
        EXPECT_EQ(Vecteur(LiensEntrees().GetDescendants(c.Entree)), descendants) << c.Nom;
        TypeEnsembleCardinal liens{999};
        LiensEntrees().GetRelationsDescendantes(c.Entree, liens);
        EXPECT_EQ(Vecteur(liens), c.Liens) << c.Nom;
    }

    // An entry has one father at most.
    EXPECT_THROW(LienEntrees(b, a1), EExceptionCreationImpossible);
    EXPECT_THROW(LienEntrees(racine, 0), EExceptionReferencementInvalide);

    // Sons are left out unless asked for; the discipline filter keeps the
    // entries asking for a teacher of the discipline.
    EXPECT_EQ(Vecteur(LiensEntrees().GetNumerosParProfSouhaite(martin, false)), Numeros{racine});
    EXPECT_EQ(Vecteur(LiensEntrees().GetNumerosParProfSouhaite(martin, true)), (Numeros{racine, a1, a}));
    EXPECT_EQ(Vecteur(LiensEntrees().GetNumerosParProfPropose(martin, false)), Numeros{seule});
    EXPECT_EQ(Vecteur(LiensEntrees().GetNumerosParProfPropose(martin, true)), (Numeros{b, seule, a}));
    EXPECT_EQ(Vecteur(LiensEntrees().GetNumerosProfDeLaDisciplineParProfPropose(martin, true)), (Numeros{seule, a}));
    EXPECT_EQ(Vecteur(LiensEntrees().GetNumerosProfDeLaDisciplineParProfPropose(martin, false)), Numeros{seule});
}

TEST_F(ArbresPrevisionnels, WalksEndOnLinksInACircle) {
    const uint32_t a = Entree(0, 0);
    const uint32_t b = Entree(0, 0);
    const uint32_t c = Entree(0, 0);
    const uint32_t lAB = LienEntrees(a, b);
    const uint32_t lBC = LienEntrees(b, c);
    const uint32_t lCA = LienEntrees(c, a);
    EXPECT_EQ(Vecteur(LiensEntrees().GetDescendants(b)), (Numeros{a, b, c}));
    TypeEnsembleCardinal liens;
    LiensEntrees().GetRelationsDescendantes(a, liens);
    EXPECT_EQ(Vecteur(liens), (Numeros{lAB, lBC, lCA}));

    const uint32_t classe = ClassePrev("2A");
    const uint32_t maths = Matiere("Maths");
    const uint32_t s1 = Service(classe, maths);
    const uint32_t s2 = Service(classe, maths);
    LienServices(s1, s2);
    LienServices(s2, s1);
    TypeEnsembleCardinal fils;
    LiensServices().GetServicesFils(s1, true, fils);
    EXPECT_EQ(Vecteur(fils), (Numeros{s1, s2}));
}

TEST_F(ArbresPrevisionnels, ServiceTrees) {
    const uint32_t classe = ClassePrev("2A");
    const uint32_t maths = Matiere("Maths");
    const uint32_t pere = Service(classe, maths);
    const uint32_t f1 = Service(
        classe, maths, [](TypeServicePrevisionnel& s) { s.EstPere = false; }, false);
    const uint32_t f2 = Service(
        classe, maths, [](TypeServicePrevisionnel& s) { s.EstPere = false; }, false);
    const uint32_t f21 = Service(
        classe, maths, [](TypeServicePrevisionnel& s) { s.EstPere = false; }, false);
    const uint32_t seul = Service(classe, maths);
    LienServices(pere, f2);
    LienServices(pere, f1);
    const uint32_t lF2 = LienServices(f2, f21);

    EXPECT_EQ(LiensServices().GetNumeroParServiceFils(f21), lF2);
    EXPECT_EQ(LiensServices().GetServicePere(f21), f2);
    EXPECT_EQ(LiensServices().GetServicePere(pere), 0u);
    EXPECT_EQ(LiensServices().GetServicePere(seul), 0u);

    TypeEnsembleCardinal fils{999};
    LiensServices().GetServicesFils(pere, false, fils);
    EXPECT_EQ(Vecteur(fils), (Numeros{f1, f2}));
    LiensServices().GetServicesFils(pere, true, fils);
    EXPECT_EQ(Vecteur(fils), (Numeros{f1, f2, f21}));
    LiensServices().GetServicesFils(seul, true, fils);
    EXPECT_TRUE(fils.IsEmpty());

    EXPECT_THROW(LienServices(seul, f1), EExceptionCreationImpossible);
    EXPECT_THROW(LienServices(0, seul), EExceptionReferencementInvalide);
}

TEST_F(ArbresPrevisionnels, HoursOfTheSonsOfAFather) {
    const uint32_t classe = ClassePrev("2A");
    const uint32_t maths = Matiere("Maths");
    auto fils = [&](double AClasse, double ADedoublee, bool APere, bool AManuel) {
        return Service(
            classe, maths,
            [&](TypeServicePrevisionnel& s) {
                s.EstPere = APere;
                s.DureeClasse = Heures(AClasse);
                s.DureeDedoublee = Heures(ADedoublee);
                s.CreationManuelle = AManuel;
            },
            false);
    };
    const uint32_t pere = Service(classe, maths);
    const uint32_t manuel = fils(1, 0, false, true);
    const uint32_t sansClasse = fils(0, 1.5, false, false);
    const uint32_t sousPere = fils(4, 4, true, false);
    for (uint32_t f : {fils(2, 0.5, false, false), sousPere, sansClasse, manuel})
        LienServices(pere, f);

    const uint32_t regroupement = Service(classe, maths, [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; });
    const uint32_t nonPere = Service(classe, maths, [](TypeServicePrevisionnel& s) { s.EstPere = false; });
    LienServices(regroupement, fils(1, 1, false, false));
    LienServices(nonPere, fils(1, 1, false, false));
    const uint32_t pereSansFilsManuel = Service(classe, maths);
    const uint32_t filsNonManuel = fils(1, 0, false, false);
    LienServices(pereSansFilsManuel, filsNonManuel);

    struct Cas {
        const char* Nom;
        uint32_t Service;
        TypeGenreDureePrev Genre;
        double Heures;        // of the sons that are no fathers
        uint32_t PremierFils; // 0: none
        bool SansFilsManuel;
    };
    const Cas cas[] = {
        // The first son with hours may be a father itself.
        {"whole class", pere, gdpClasse, 1 + 2, sousPere, false},
        {"split", pere, gdpDedoublee, 1.5 + 0.5, sansClasse, false},
        {"reduced", pere, gdpReduite, 0, 0, false},
        {"grouping", regroupement, gdpClasse, 0, 0, false},
        {"no father", nonPere, gdpClasse, 0, 0, false},
        {"missing", 999, gdpClasse, 0, 0, false},
        {"no son by hand", pereSansFilsManuel, gdpClasse, 1, filsNonManuel, true},
    };
    for (const Cas& c : cas) {
        TypeDuree duree = Heures(99);
        LiensServices().GetDureeFils(c.Service, c.Genre, duree);
        EXPECT_EQ(duree, Heures(c.Heures)) << c.Nom;
        uint32_t premier = 999;
        EXPECT_EQ(LiensServices().GetPremierFilsAvecDuree(c.Service, c.Genre, premier), c.PremierFils != 0) << c.Nom;
        EXPECT_EQ(premier, c.PremierFils) << c.Nom;
        EXPECT_EQ(LiensServices().EstSansFilsManuel(c.Service), c.SansFilsManuel) << c.Nom;
    }
}

TEST_F(ArbresPrevisionnels, ServicesInLineWithACurriculumRow) {
    const uint32_t classe = ClassePrev("2A");
    const uint32_t maths = Matiere("Maths");
    const uint32_t physique = Matiere("Physique");
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t seconde = MEF("2GT");
    TypeRelationMatiereMEF r = NouvelleLigne(seconde, maths);
    r.DureeDedoubleeEtablissement = Heures(1);
    r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    const uint32_t ligne = Lignes().Creer(r);

    const auto conforme = [&](TypeServicePrevisionnel& s) {
        s.DureeDedoublee = Heures(1);
        s.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    };
    struct Cas {
        const char* Nom;
        std::function<void(TypeServicePrevisionnel&)> Ecart;
        bool Racine;
        bool DureesEgales;
        bool ToujoursConforme;
        bool Correspondant;
    };
    const double presque = double(Heures(2)) * (1 + 1e-13);
    const Cas cas[] = {
        {"same", [](TypeServicePrevisionnel&) {}, true, true, true, true},
        {"hours within tolerance", [&](TypeServicePrevisionnel& s) { s.DureeClasse = TypeDuree(presque); }, true, true,
         true, true},
        {"other whole-class hours", [](TypeServicePrevisionnel& s) { s.DureeClasse = Heures(3); }, true, false, false,
         false},
        {"other split hours", [](TypeServicePrevisionnel& s) { s.DureeDedoublee = Heures(0); }, true, false, false,
         false},
        {"other reduced hours", [](TypeServicePrevisionnel& s) { s.DureeReduite = Heures(1); }, true, false, false,
         false},
        {"other subject", [&](TypeServicePrevisionnel& s) { s.NumeroMatiere = physique; }, true, true, false, false},
        {"other discipline", [&](TypeServicePrevisionnel& s) { s.NumeroDiscipline = sciences; }, true, true, false,
         false},
        {"other modality", [](TypeServicePrevisionnel& s) { s.ModaliteDElection = TypeModaliteDElection::Facultative; },
         true, true, true, false},
        {"not a root", [](TypeServicePrevisionnel&) {}, false, true, true, false},
        {"grouping", [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; }, true, true, false, true},
        {"no father", [](TypeServicePrevisionnel& s) { s.EstPere = false; }, true, true, false, true},
    };
    Numeros conformes;
    for (const Cas& c : cas) {
        const uint32_t s = Service(
            classe, maths,
            [&](TypeServicePrevisionnel& x) {
                conforme(x);
                c.Ecart(x);
            },
            c.Racine);
        Couverture(s, ligne);
        if (c.ToujoursConforme)
            conformes.push_back(s);
        EXPECT_EQ(Couvertures().EstServiceRacine(s), c.Racine) << c.Nom;
        EXPECT_EQ(Couvertures().ADesDureesEgales(ligne, s), c.DureesEgales) << c.Nom;
        EXPECT_EQ(Couvertures().EstServiceToujoursConforme(s, ligne), c.ToujoursConforme) << c.Nom;
        EXPECT_EQ(Couvertures().EstServiceCorrespondant(s, ligne), c.Correspondant) << c.Nom;
        EXPECT_FALSE(Couvertures().ADesDureesEgales(ligne + 10, s)) << c.Nom;
        EXPECT_FALSE(Couvertures().EstServiceToujoursConforme(s, ligne + 10)) << c.Nom;
        EXPECT_FALSE(Couvertures().EstServiceCorrespondant(s, ligne + 10)) << c.Nom;
    }
    EXPECT_FALSE(Couvertures().ADesDureesEgales(ligne, 999));
    EXPECT_EQ(Vecteur(Couvertures().GetServicesConformes(ligne)), conformes);
}

TEST_F(ArbresPrevisionnels, RowsAServiceCovers) {
    const uint32_t classe = ClassePrev("2A");
    const uint32_t maths = Matiere("Maths");
    const uint32_t seconde = MEF("2GT");
    const uint32_t premiere = MEF("1G");
    const uint32_t s1 = Service(classe, maths);
    const uint32_t s2 = Service(classe, maths);
    const uint32_t l2de = Ligne(seconde, maths);
    const uint32_t l1re = Ligne(premiere, maths);
    const uint32_t l2deBis = Ligne(seconde, maths);
    const uint32_t c1 = Couverture(s1, l2deBis);
    const uint32_t c2 = Couverture(s1, l1re);
    const uint32_t c3 = Couverture(s1, l2de);
    const uint32_t c4 = Couverture(s2, l2de);

    EXPECT_EQ(Vecteur(Couvertures().GetNumerosParServicePrev(s1)), (Numeros{c3, c2, c1}));
    EXPECT_EQ(Vecteur(Couvertures().GetRelationsMatiereMEFDeServicePrev(s1)), (Numeros{l2de, l1re, l2deBis}));
    EXPECT_EQ(Vecteur(Couvertures().GetServicesPrevDeRelationMatiereMEF(l2de)), (Numeros{s1, s2}));
    EXPECT_EQ(Couvertures().GetNumeroParServicePrevEtRelationMatiereMEF(s2, l2de), c4);
    EXPECT_EQ(Couvertures().GetNumeroParServicePrevEtRelationMatiereMEF(s2, l1re), 0u);
    Numeros mefs = {seconde, premiere};
    std::sort(mefs.begin(), mefs.end());
    EXPECT_EQ(Vecteur(Couvertures().GetMEFsDeServicePrev(s1)), mefs);
    EXPECT_TRUE(Couvertures().GetMEFsDeServicePrev(999).IsEmpty());

    EXPECT_THROW(Couverture(s1, l2de), EExceptionCreationImpossible);
    EXPECT_THROW(Couverture(s2, 0), EExceptionReferencementInvalide);
}

TEST_F(ArbresPrevisionnels, FindingTheServiceOfARow) {
    const uint32_t classe = ClassePrev("2A");
    const uint32_t autreClasse = ClassePrev("2B");
    const uint32_t maths = Matiere("Maths");
    const uint32_t seconde = MEF("2GT");
    const uint32_t premiere = MEF("1G");
    const uint32_t mere = Ligne(seconde, maths);
    const uint32_t fille = Ligne(seconde, maths, mere);
    const uint32_t sansMere = Ligne(seconde, maths);
    const uint32_t autreMEF = Ligne(premiere, maths);

    // Matching services of the class, in number order: the first covers the
    // MEF already, the second covers the mother row, the third nothing yet.
    const uint32_t couvreLeMEF = Service(classe, maths);
    const uint32_t couvreLaMere = Service(classe, maths);
    const uint32_t libre = Service(classe, maths);
    Service(classe, maths, [](TypeServicePrevisionnel& s) { s.DureeClasse = Heures(5); });
    Service(autreClasse, maths);
    Couverture(couvreLeMEF, sansMere);
    Couverture(couvreLaMere, mere);

    struct Cas {
        const char* Nom;
        uint32_t Classe;
        uint32_t Ligne;
        uint32_t Service;
    };
    const Cas cas[] = {
        {"the one linked to the mother row first", classe, fille, couvreLaMere},
        // The mother row's own service covers its MEF already.
        {"else the first one without the row's MEF", classe, sansMere, libre},
        {"a MEF no service covers", classe, autreMEF, couvreLeMEF},
        {"missing row", classe, 999, 0},
        {"class without service", ClassePrev("2C"), fille, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Couvertures().ChercherServicePourRelation(c.Classe, c.Ligne), c.Service) << c.Nom;

    // Every matching service covers the MEF: none.
    Couverture(libre, sansMere);
    EXPECT_EQ(Couvertures().ChercherServicePourRelation(classe, sansMere), 0u);
}

TEST_F(ArbresPrevisionnels, MEFsOfAForecastClass) {
    const uint32_t a = ClassePrev("2A");
    const uint32_t b = ClassePrev("2B");
    const uint32_t vide = ClassePrev("2C");
    const uint32_t seconde = MEF("2GT");
    const uint32_t secondePro = MEF("2PRO");
    auto lien = [&](uint32_t AClasse, uint32_t AMEF, uint32_t AEffectif) {
        TypeRelationClassePrevMEF l;
        l.NumeroClassePrev = AClasse;
        l.NumeroMEF = AMEF;
        l.Effectif = AEffectif;
        return ClassesMEF().Creer(l);
    };
    const uint32_t aPro = lien(a, secondePro, 12);
    const uint32_t aGT = lien(a, seconde, 18);
    const uint32_t bGT = lien(b, seconde, 30);

    EXPECT_EQ(ClassesMEF().GetEffectif(a, seconde), 18u);
    EXPECT_EQ(ClassesMEF().GetEffectif(b, secondePro), 0u);
    EXPECT_EQ(ClassesMEF().GetEffectifTotal(a), 30u);
    EXPECT_EQ(ClassesMEF().GetEffectifTotal(vide), 0u);
    EXPECT_EQ(ClassesMEF().GetNumeroParClassePrevEtMEF(b, seconde), bGT);
    EXPECT_EQ(ClassesMEF().GetNumeroParClassePrevEtMEF(b, secondePro), 0u);
    const bool gtAvant = seconde < secondePro;
    EXPECT_EQ(Vecteur(ClassesMEF().GetNumerosParClassePrev(a)), gtAvant ? (Numeros{aGT, aPro}) : (Numeros{aPro, aGT}));
    EXPECT_EQ(Vecteur(ClassesMEF().GetMEFsDeClassePrev(a)),
              gtAvant ? (Numeros{seconde, secondePro}) : (Numeros{secondePro, seconde}));
    EXPECT_EQ(Vecteur(ClassesMEF().GetNumerosParMEF(seconde)), (Numeros{aGT, bGT}));
    EXPECT_EQ(Vecteur(ClassesMEF().GetClassesPrevDeMEF(seconde)), (Numeros{a, b}));

    EXPECT_THROW(lien(a, seconde, 1), EExceptionCreationImpossible);
    EXPECT_THROW(lien(a, 0, 1), EExceptionReferencementInvalide);
}

} // namespace
} // namespace vsm
