// Next year's forecast structure: forecast classes with their built-in class,
// alignments and their subjects, forecast services with their durations,
// father links and alignment lookups.

#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& A) { return Vecteur(A.Items()); }

TypeDuree Heures(double AHeures) { return TypeDuree(AHeures / 24.0); }

class Previsionnel : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiClassePrev& Classes() { return FBase.Xi<TXiClassePrev>(); }
    TXiAlignementPrevisionnel& Alignements() { return FBase.Xi<TXiAlignementPrevisionnel>(); }
    TXiAlignementMatierePrevisionnel& AlignementsMatieres() { return FBase.Xi<TXiAlignementMatierePrevisionnel>(); }
    TXiServicePrevisionnel& Services() { return FBase.Xi<TXiServicePrevisionnel>(); }

    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = QString::fromUtf8(ALibelle).left(3);
        return Matieres().Creer(m);
    }
    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t Classe(const char* ANom, uint32_t ANiveau = 0) {
        TypeClassePrev c;
        Classes().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        c.NumeroNiveau = ANiveau;
        return Classes().Creer(c);
    }
    uint32_t Alignement(uint32_t AMatiere) {
        TypeAlignementPrevisionnel a;
        Alignements().InitialiserArticle(a);
        a.NumeroMatiere = AMatiere;
        a.Couleur = TXiAlignementPrevisionnel::CouleurParDefaut();
        return Alignements().Creer(a);
    }
    uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere) {
        TypeAlignementMatierePrevisionnel am;
        am.NumeroAlignementPrev = AAlignement;
        am.NumeroMatiere = AMatiere;
        return AlignementsMatieres().Creer(am);
    }
    TypeServicePrevisionnel NouveauService(uint32_t AClasse, uint32_t AMatiere) {
        TypeServicePrevisionnel s;
        Services().InitialiserArticle(s);
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = AMatiere;
        s.DureeClasse = Heures(2);
        return s;
    }
    uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t AAlignementMatiere = 0) {
        TypeServicePrevisionnel s = NouveauService(AClasse, AMatiere);
        s.NumeroAlignementMatiere = AAlignementMatiere;
        return Services().Creer(s);
    }
    // A root service: created, then made its own father.
    uint32_t Racine(uint32_t AClasse, uint32_t AMatiere) {
        const uint32_t n = Service(AClasse, AMatiere);
        SetPere(n, n);
        return n;
    }
    void SetPere(uint32_t AService, uint32_t APere) {
        TypeServicePrevisionnel s;
        Services().LireArticle(AService, s);
        s.NumeroServicePere = APere;
        Services().Modifier(AService, s);
    }
};

TEST_F(Previsionnel, NewArticlesStartFromTheirDefaults) {
    TypeServicePrevisionnel s;
    s.NumeroDiscipline = 7;
    s.Effectif = 30;
    s.CreationManuelle = true;
    s.DureeReduite = Heures(1);
    Services().InitialiserArticle(s);
    EXPECT_TRUE(s.EstPere);
    EXPECT_EQ(s.ModaliteDElection, TypeModaliteDElection::SansModalite);
    EXPECT_EQ(s.NumeroPonderation, FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut());
    EXPECT_NE(s.NumeroPonderation, 0u);
    EXPECT_FALSE(s.CreationManuelle);
    EXPECT_EQ(s.NumeroDiscipline, 0u);
    EXPECT_EQ(s.Effectif, 0u);
    EXPECT_EQ(s.DureeReduite, 0.0);

    TypeClassePrev c;
    c.NumeroNiveau = 4;
    Classes().InitialiserArticle(c);
    EXPECT_EQ(c.NumeroNiveau, 0u);
    EXPECT_EQ(TXiAlignementPrevisionnel::CouleurParDefaut(), TColor(0x1FFFFFFF));
}

TEST_F(Previsionnel, ForecastClassesByNameAndLevel) {
    const uint32_t seconde = Niveau("Seconde");
    const uint32_t premiere = Niveau("Première");
    const uint32_t a = Classe("2A", seconde);
    const uint32_t b = Classe("2B", seconde);
    const uint32_t c = Classe("1C", premiere);
    const uint32_t sansNiveau = Classe("Projet");

    EXPECT_EQ(Classes().GetNumeroParNom(QStringLiteral("2b")), b);
    EXPECT_EQ(Classes().GetNumeroParNom(QStringLiteral("2C")), 0u);
    EXPECT_EQ(Vecteur(Classes().ListerParNiveau(seconde)), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(Vecteur(Classes().ListerParNiveau(premiere)), (std::vector<uint32_t>{c}));
    EXPECT_EQ(Classes().GetNumeroNiveau(c), premiere);
    EXPECT_EQ(Classes().GetNumeroNiveau(sansNiveau), 0u);
    EXPECT_THROW(Classes().GetNumeroNiveau(sansNiveau + 10), EExceptionArticleInexistant);
    // Names are unique regardless of case.
    EXPECT_THROW(Classe("2a"), EExceptionCreationImpossible);
}

TEST_F(Previsionnel, TheBuiltInForecastClassIsKeptFromChange) {
    const uint32_t vide = Classe("");
    const uint32_t autre = Classe("3A");
    Classes().SetNumeroClassePrevParDefaut(vide);
    EXPECT_FALSE(Classes().EstModifiable(vide));
    EXPECT_FALSE(Classes().EstSupprimable(vide));
    EXPECT_TRUE(Classes().EstModifiable(autre));
    EXPECT_TRUE(Classes().EstSupprimable(autre));

    Classes().Vider();
    EXPECT_EQ(Classes().NumeroClassePrevParDefaut(), 0u);
    EXPECT_TRUE(Classes().EstSupprimable(vide));
}

TEST_F(Previsionnel, AlignmentSubjectsArePairsOfRealSubjects) {
    const uint32_t langues = Matiere("Langues");
    const uint32_t anglais = Matiere("Anglais");
    const uint32_t allemand = Matiere("Allemand");
    const uint32_t al1 = Alignement(langues);
    const uint32_t al2 = Alignement(langues);
    const uint32_t al1Allemand = AlignementMatiere(al1, allemand);
    const uint32_t al1Anglais = AlignementMatiere(al1, anglais);
    const uint32_t al2Anglais = AlignementMatiere(al2, anglais);

    EXPECT_EQ(Vecteur(Alignements().ListerParMatiere(langues)), (std::vector<uint32_t>{al1, al2}));
    // By subject within an alignment, by alignment within a subject.
    EXPECT_EQ(Vecteur(AlignementsMatieres().ListerParAlignementPrev(al1)),
              anglais < allemand ? (std::vector<uint32_t>{al1Anglais, al1Allemand})
                                 : (std::vector<uint32_t>{al1Allemand, al1Anglais}));
    EXPECT_EQ(Vecteur(AlignementsMatieres().ListerParMatiere(anglais)), (std::vector<uint32_t>{al1Anglais, al2Anglais}));
    EXPECT_EQ(AlignementsMatieres().GetNumeroParMatiereEtAlignement(anglais, al2), al2Anglais);
    EXPECT_EQ(AlignementsMatieres().GetNumeroParMatiereEtAlignement(allemand, al2), 0u);

    EXPECT_THROW(AlignementMatiere(al1, anglais), EExceptionCreationImpossible);
    EXPECT_THROW(AlignementMatiere(al1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Alignement(0), EExceptionReferencementInvalide);
    // The subjects' placeholder is no subject of an alignment.
    AlignementsMatieres().DeclarerValeursInterdites();
    EXPECT_THROW(AlignementMatiere(al2, Matieres().GetNumeroMatiereParDefaut()), EExceptionReferencementInvalide);
}

TEST_F(Previsionnel, ActivityFollowsKindSwitchAndDuration) {
    struct Cas {
        const char* Nom;
        bool Pere, Regroupement, Desactive;
        double Classe, Dedoublee, Reduite;  // hours
        bool Actif, FilsAvecDuree, FilsActif;
    };
    const Cas cas[] = {
        {"père avec durée", true, false, false, 2, 0, 0, true, false, false},
        {"père sans durée", true, false, false, 0, 0, 0, false, false, false},
        {"père par la seule durée réduite", true, false, false, 0, 0, 0.5, true, false, false},
        {"regroupement", true, true, false, 2, 1, 0, false, false, false},
        {"père désactivé", true, false, true, 2, 0, 0, false, false, false},
        {"fils avec durée", false, false, false, 0, 1, 0, false, true, true},
        {"fils désactivé", false, false, true, 1, 0, 0, false, true, false},
        {"fils sans durée", false, false, false, 0, 0, 0, false, false, false},
    };
    for (const Cas& c : cas) {
        TypeServicePrevisionnel s{};
        s.EstPere = c.Pere;
        s.EstRegroupement = c.Regroupement;
        s.Desactive = c.Desactive;
        s.DureeClasse = Heures(c.Classe);
        s.DureeDedoublee = Heures(c.Dedoublee);
        s.DureeReduite = Heures(c.Reduite);
        EXPECT_EQ(TXiServicePrevisionnel::DureeTotale(s), Heures(c.Classe + c.Dedoublee + c.Reduite)) << c.Nom;
        EXPECT_EQ(TXiServicePrevisionnel::EstActif(s), c.Actif) << c.Nom;
        EXPECT_EQ(TXiServicePrevisionnel::EstFilsAvecDuree(s), c.FilsAvecDuree) << c.Nom;
        EXPECT_EQ(TXiServicePrevisionnel::EstFilsActif(s), c.FilsActif) << c.Nom;
    }
}

TEST_F(Previsionnel, DurationsByNumber) {
    TypeServicePrevisionnel s = NouveauService(Classe("2A"), Matiere("Physique"));
    s.DureeClasse = Heures(3);
    s.DureeDedoublee = Heures(1.5);
    s.DureeReduite = Heures(0.5);
    const uint32_t n = Services().Creer(s);
    const uint32_t absent = n + 5;

    struct Cas {
        TypeGenreDureePrev Genre;
        uint32_t Numero;
        bool Existe;
        TypeDuree Duree;
    };
    const Cas cas[] = {
        {gdpClasse, n, true, Heures(3)},
        {gdpDedoublee, n, true, Heures(1.5)},
        {gdpReduite, n, true, Heures(0.5)},
        {TypeGenreDureePrev(3), n, true, TypeDuree()},
        {gdpClasse, absent, false, TypeDuree()},
    };
    for (const Cas& c : cas) {
        TypeDuree d = Heures(9);
        EXPECT_EQ(Services().GetDuree(c.Genre, c.Numero, d), c.Existe) << int(c.Genre);
        EXPECT_EQ(d, c.Duree) << int(c.Genre);
    }
    EXPECT_EQ(Services().GetDureeTotale(n), Heures(5));
    EXPECT_EQ(Services().GetDureeTotale(absent), TypeDuree());
    EXPECT_TRUE(Services().EstActifParNumero(n));
    EXPECT_FALSE(Services().EstActifParNumero(absent));
}

TEST_F(Previsionnel, RootsFollowFatherLinks) {
    const uint32_t classe = Classe("2A");
    const uint32_t matiere = Matiere("Histoire");
    const uint32_t racine = Racine(classe, matiere);
    const uint32_t fils = Service(classe, matiere);
    SetPere(fils, racine);
    const uint32_t petitFils = Service(classe, matiere);
    SetPere(petitFils, fils);
    const uint32_t orphelin = Service(classe, matiere);

    EXPECT_EQ(Services().GetRacine(racine), racine);
    EXPECT_TRUE(Services().EstRacine(racine));
    EXPECT_EQ(Services().GetRacine(petitFils), racine);
    EXPECT_FALSE(Services().EstRacine(fils));
    // A service whose father is 0 (none) or missing reaches no root.
    EXPECT_EQ(Services().GetRacine(orphelin), 0u);
    EXPECT_EQ(Services().GetRacine(racine + 100), 0u);
    EXPECT_FALSE(Services().EstRacine(0));

    // The father deleted without the store's checks: the chain breaks.
    ASSERT_TRUE(Services().SupprimerArticle(fils));
    EXPECT_EQ(Services().GetRacine(petitFils), 0u);
}

TEST_F(Previsionnel, FatherLinksInACircleReachNoRoot) {
    const uint32_t classe = Classe("2A");
    const uint32_t matiere = Matiere("Histoire");
    const uint32_t a = Service(classe, matiere);
    const uint32_t b = Service(classe, matiere);
    const uint32_t c = Service(classe, matiere);
    SetPere(a, b);
    SetPere(b, c);
    SetPere(c, a);
    for (uint32_t n : {a, b, c}) {
        EXPECT_EQ(Services().GetRacine(n), 0u) << n;
        EXPECT_FALSE(Services().EstRacine(n)) << n;
    }
}

TEST_F(Previsionnel, ServicesOfAnAlignment) {
    const uint32_t langues = Matiere("Langues");
    const uint32_t anglais = Matiere("Anglais");
    const uint32_t espagnol = Matiere("Espagnol");
    const uint32_t seconde = Classe("2A");
    const uint32_t autre = Classe("2B");
    const uint32_t al = Alignement(langues);
    const uint32_t amAnglais = AlignementMatiere(al, anglais);
    const uint32_t amEspagnol = AlignementMatiere(al, espagnol);
    const uint32_t amVide = AlignementMatiere(Alignement(langues), anglais);

    const uint32_t s1 = Service(seconde, espagnol, amEspagnol);
    const uint32_t s2 = Service(seconde, anglais, amAnglais);
    const uint32_t s3 = Service(autre, anglais, amAnglais);
    const uint32_t seul = Service(seconde, langues);

    EXPECT_EQ(Vecteur(Services().ListerParAlignementMatiere(amAnglais)), (std::vector<uint32_t>{s2, s3}));
    EXPECT_EQ(Vecteur(Services().ListerParAlignementPrev(al)), (std::vector<uint32_t>{s1, s2, s3}));
    EXPECT_EQ(Services().NombreParAlignementPrev(al), 3u);
    EXPECT_EQ(Services().NombreParAlignementMatiere(amEspagnol), 1u);
    EXPECT_EQ(Services().NombreParAlignementMatiere(amVide), 0u);
    EXPECT_EQ(Services().GetNumeroAlignementPrev(s3), al);
    EXPECT_EQ(Services().GetNumeroAlignementPrev(seul), 0u);
    EXPECT_EQ(Services().GetNumeroAlignementPrev(seul + 50), 0u);

    TypeEnsembleCardinal e;
    e.Add(999);
    Services().ListerAlignes(s1, e);
    EXPECT_EQ(Vecteur(e), (std::vector<uint32_t>{s1, s2, s3}));
    // Outside any alignment a service is aligned with itself alone.
    Services().ListerAlignes(seul, e);
    EXPECT_EQ(Vecteur(e), (std::vector<uint32_t>{seul}));
    Services().ListerAlignes(seul + 50, e);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(Services().NombreAlignes(s2), 3u);
    EXPECT_EQ(Services().NombreAlignes(seul), 1u);
    EXPECT_EQ(Services().NombreAlignes(seul + 50), 0u);

    // A record naming an alignment subject that does not exist has no aligned services.
    TypeServicePrevisionnel r = NouveauService(seconde, anglais);
    r.NumeroAlignementMatiere = amVide + 40;
    Services().ListerAlignesDeService(r, e);
    EXPECT_TRUE(e.IsEmpty());
}

TEST_F(Previsionnel, ServicesOfAForecastClassBySubject) {
    const uint32_t maths = Matiere("Mathématiques");
    const uint32_t arts = Matiere("Arts");
    const uint32_t classe = Classe("2A");
    const uint32_t autre = Classe("2B");
    const uint32_t rMaths = Racine(classe, maths);
    const uint32_t fMaths = Service(classe, maths);
    SetPere(fMaths, rMaths);
    const uint32_t rArts = Racine(classe, arts);
    TypeServicePrevisionnel s = NouveauService(classe, arts);
    s.EstPere = false;
    const uint32_t fArts = Services().Creer(s);
    SetPere(fArts, fArts);  // its own father but no father service
    Racine(autre, maths);

    // By subject, then by number.
    const std::vector<uint32_t> tous = arts < maths ? std::vector<uint32_t>{rArts, fArts, rMaths, fMaths}
                                                    : std::vector<uint32_t>{rMaths, fMaths, rArts, fArts};
    EXPECT_EQ(Vecteur(Services().ListerDeClassePrev(classe, false)), tous);
    EXPECT_EQ(Vecteur(Services().ListerParClassePrev(classe)), tous);
    const std::vector<uint32_t> racines =
        arts < maths ? std::vector<uint32_t>{rArts, rMaths} : std::vector<uint32_t>{rMaths, rArts};
    EXPECT_EQ(Vecteur(Services().ListerDeClassePrev(classe, true)), racines);
    EXPECT_TRUE(Vecteur(Services().ListerDeClassePrev(Classe("Vide"), true)).empty());
}

TEST_F(Previsionnel, ReferencesOfAServiceAreChecked) {
    const uint32_t classe = Classe("2A");
    const uint32_t matiere = Matiere("SVT");
    struct Cas {
        const char* Nom;
        void (*Changer)(TypeServicePrevisionnel&);
    };
    const Cas cas[] = {
        {"sans classe", [](TypeServicePrevisionnel& s) { s.NumeroClassePrev = 0; }},
        {"sans matière", [](TypeServicePrevisionnel& s) { s.NumeroMatiere = 0; }},
        {"père inexistant", [](TypeServicePrevisionnel& s) { s.NumeroServicePere = 77; }},
        {"discipline inexistante", [](TypeServicePrevisionnel& s) { s.NumeroDiscipline = 77; }},
        {"pondération inexistante", [](TypeServicePrevisionnel& s) { s.NumeroPonderation = 77; }},
        {"alignement inexistant", [](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = 77; }},
    };
    for (const Cas& c : cas) {
        TypeServicePrevisionnel s = NouveauService(classe, matiere);
        c.Changer(s);
        EXPECT_THROW(Services().Creer(s), EExceptionReferencementInvalide) << c.Nom;
    }
    // A root refers only to itself and can go.
    const uint32_t racine = Racine(classe, matiere);
    EXPECT_NO_THROW(Services().Supprimer(racine));
}

} // namespace
} // namespace vsm
