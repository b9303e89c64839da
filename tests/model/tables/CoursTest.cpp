// Courses: the defaults of a new course, the place and state of son courses,
// overlapping brothers, roll-call weeks, the compared fields of two records,
// the identifier counter and the lookups through the indexes.

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_Site.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

// Sets bit ASemaine of the stored bytes, beyond weeks 1 to 52 too.
void PoserBit(TypeDomaine& ADomaine, int32_t ASemaine) {
    if (ASemaine < 56)
        ADomaine.FSemaines.Octets[ASemaine / 8] |= uint8_t(1u << (ASemaine % 8));
    else
        ADomaine.FEmpty |= uint8_t(1u << (ASemaine - 56));
}

class Cours : public ::testing::Test {
protected:
    Cours() : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}) {
        // The built-in articles a new course takes, as the initial-articles managers record them.
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        FMatiereParDefaut = Matieres().Creer(m);
        Matieres().SetNumeroMatiereParDefaut(FMatiereParDefaut);
        m.Libelle = QStringLiteral("Histoire");
        FHistoire = Matieres().Creer(m);

        TypePonderation p;
        p.Numerateur = 1;
        p.Denominateur = 1;
        FPonderation = Ponderations().Creer(p);
        Ponderations().SetNumeroPonderationParDefaut(FPonderation);

        TypeAlternance a;
        Alternances().InitialiserArticle(a);
        a.OrigineCreation = OCA_Vide;
        FAlternance = Alternances().Creer(a);
        Alternances().SetNumeroParOrigine(OCA_Vide, FAlternance);

        TypeModalite mo;
        mo.OrigineCreation = OCMod_Pre_CG;
        mo.Code = QStringLiteral("CG");
        FModalite = Modalites().Creer(mo);
        Modalites().SetNumeroModaliteCoursGeneral(FModalite);
    }

    TXiCours& T() { return FBase.Xi<TXiCours>("Cours"); }
    TXiMatiere& Matieres() { return FBase.Xi<TXiMatiere>("Matiere"); }
    TXiPonderation& Ponderations() { return FBase.Xi<TXiPonderation>("Ponderation"); }
    TXiAlternance& Alternances() { return FBase.Xi<TXiAlternance>("Alternance"); }
    TXiModalite& Modalites() { return FBase.Xi<TXiModalite>("Modalite"); }

    TypeCours Nouveau(uint32_t APlace = 0, uint32_t ADuree = 1) {
        TypeCours c;
        T().InitialiserArticle(c);
        c.Place = APlace;
        c.Duree = ADuree;
        return c;
    }
    uint32_t Creer(uint32_t APlace = 0, uint32_t ADuree = 1, TypeEtatCours AEtat = TypeEtatCours::Pose,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
        TypeCours c = Nouveau(APlace, ADuree);
        c.Etat = AEtat;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        return T().Creer(c);
    }
    uint32_t Fils(uint32_t APere, uint32_t APlace, uint32_t ADuree = 1,
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
        TypeCours c = Nouveau(APlace, ADuree);
        c.Parente = TypeParenteCours::CoursFils;
        c.NumeroCoursPere = APere;
        c.Periode = APeriode;
        return T().Creer(c);
    }
    template <class F>
    void Changer(uint32_t ANumero, F AChangement) {
        TypeCours c;
        T().LireArticle(ANumero, c);
        AChangement(c);
        T().Modifier(ANumero, c);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
    uint32_t FMatiereParDefaut = 0, FHistoire = 0, FPonderation = 0, FAlternance = 0, FModalite = 0;
};

TEST_F(Cours, NouveauCoursSurLesArticlesParDefaut) {
    TypeCours c;
    c.NumeroSite = 9;
    c.ValeurTri1 = -4;
    c.CoEnseignement = true;
    c.ImpressionMonoBloc = 0x07;
    c.StatusExportationKorvane = SKv_NonExporte;
    T().InitialiserArticle(c);
    EXPECT_EQ(c.NumeroMatiere, FMatiereParDefaut);
    EXPECT_EQ(c.NumeroPonderation, FPonderation);
    EXPECT_EQ(c.NumeroAlternance, FAlternance);
    EXPECT_EQ(c.NumeroModalite, FModalite);
    EXPECT_EQ(c.NumeroSite, 0u);
    EXPECT_EQ(c.NumeroLibelle, 0u);
    EXPECT_EQ(c.NumeroCalendrier, 0u);
    EXPECT_EQ(c.ValeurTri1, 0);
    EXPECT_FALSE(c.CoEnseignement);
    EXPECT_EQ(c.ImpressionMonoBloc, 0);
    EXPECT_EQ(c.StatusExportationKorvane, SKv_ExporterNotation);
    EXPECT_EQ(c.StatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori);
    EXPECT_EQ(c.ImpressionSeancesProfs, TISP_Aucun);
    EXPECT_EQ(c.StatutCours, TypeStatutCours::EnseignementNormal);
    EXPECT_EQ(c.Parente, TypeParenteCours::CoursSimple);
    EXPECT_EQ(c.Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineA);
    EXPECT_TRUE(c.DomaineCours.EstVide());
    // Such a record is accepted as it stands.
    EXPECT_NE(T().Creer(c), 0u);
}

TEST_F(Cours, ReferencesRefuseesParLeStore) {
    TypeCours c = Nouveau();
    c.NumeroMatiere = 0;
    EXPECT_THROW(T().Creer(c), EExceptionReferencementInvalide);
    c = Nouveau();
    c.NumeroModalite = 0;
    EXPECT_THROW(T().Creer(c), EExceptionReferencementInvalide);
    c = Nouveau();
    c.NumeroCoursPere = 50;
    EXPECT_THROW(T().Creer(c), EExceptionReferencementInvalide);
    c = Nouveau();
    c.NumeroSite = 3;
    EXPECT_THROW(T().Creer(c), EExceptionReferencementInvalide);

    const uint32_t n = Creer();
    Changer(n, [&](TypeCours& x) { x.NumeroMatiere = FHistoire; });
    EXPECT_THROW(Matieres().Supprimer(FHistoire), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Cours, PlaceReelleDUnFils) {
    struct Cas {
        TypeEtatCours EtatPere;
        uint32_t Attendue;
    } cas[] = {{TypeEtatCours::Pose, 102},
               {TypeEtatCours::Impose, 102},
               {TypeEtatCours::APoser, 100},
               {TypeEtatCours::EnEchec, 100}};
    for (const Cas& k : cas) {
        const uint32_t pere = Creer(100, 4, k.EtatPere, TypeParenteCours::CoursPere);
        const uint32_t fils = Fils(pere, 2);
        EXPECT_EQ(T().PlaceReelle(fils), k.Attendue) << int(k.EtatPere);
        TypePlaceEtDuree p;
        T().GetPlaceEtDuree(fils, p);
        EXPECT_EQ(p.Place, k.Attendue);
        EXPECT_EQ(p.Periode, TypeGenrePeriode::SemaineAB);
    }
    // A simple course keeps its own place, whatever father it names.
    const uint32_t pere = Creer(100, 4, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    const uint32_t simple = Creer(7, 1, TypeEtatCours::Pose, TypeParenteCours::CoursSimple, pere);
    EXPECT_EQ(T().PlaceReelle(simple), 7u);
    EXPECT_EQ(T().PlaceReelle(9999), 0u);
}

TEST_F(Cours, PereLuOuAbsent) {
    const uint32_t pere = Creer(100, 4, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    const uint32_t fils = Fils(pere, 2);
    TypeCours lu;
    T().LireCoursPere(fils, lu);
    EXPECT_EQ(lu.Place, 100u);
    EXPECT_EQ(T().GetNumeroCoursPere(fils), pere);
    EXPECT_EQ(T().GetNumeroCoursPere(fils + 1), 0u);
    EXPECT_THROW(T().LireCoursPere(pere, lu), EExceptionArticleInexistant);     // no father
    EXPECT_THROW(T().LireCoursPere(fils + 1, lu), EExceptionArticleInexistant); // no course
}

TEST_F(Cours, EtatHeriteDesPeres) {
    const uint32_t racine = Creer(10, 4, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    const uint32_t fils = Fils(racine, 0);
    const uint32_t petitFils = Fils(fils, 1);
    EXPECT_EQ(T().GetEtat(petitFils), TypeEtatCours::Pose);
    EXPECT_EQ(T().GetEtat(fils), TypeEtatCours::Pose);
    const uint32_t impose = Creer(0, 1, TypeEtatCours::Impose);
    EXPECT_EQ(T().GetEtat(impose), TypeEtatCours::Impose);
    EXPECT_EQ(T().GetEtat(impose + 1), TypeEtatCours::EnEchec);
}

TEST_F(Cours, BoucleDePeresSansEtat) {
    // Fathers that lead back to a son give no state, and the walk ends.
    const uint32_t a = Creer(10, 4, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    const uint32_t b = Fils(a, 0);
    const uint32_t c = Fils(b, 0);
    Changer(a, [&](TypeCours& x) {
        x.Parente = TypeParenteCours::CoursFils;
        x.NumeroCoursPere = c;
    });
    EXPECT_EQ(T().GetEtat(a), TypeEtatCours::EnEchec);
    EXPECT_EQ(T().GetEtat(c), TypeEtatCours::EnEchec);

    const uint32_t seul = Creer(0, 1, TypeEtatCours::Pose);
    Changer(seul, [&](TypeCours& x) {
        x.Parente = TypeParenteCours::CoursFils;
        x.NumeroCoursPere = seul;
    });
    EXPECT_EQ(T().GetEtat(seul), TypeEtatCours::EnEchec);
}

TEST_F(Cours, FilsEtFreres) {
    const uint32_t pere = Creer(10, 4, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    const uint32_t f1 = Fils(pere, 0);
    const uint32_t f2 = Fils(pere, 1);
    const uint32_t f3 = Fils(pere, 2);
    Creer(0);
    Creer(1);
    // A son of another status is not a son of the table's lookups.
    const uint32_t annule = Fils(pere, 3);
    Changer(annule, [](TypeCours& x) { x.StatutCours = TypeStatutCours::EnseignementAnnule; });

    TCardinalDynArray n;
    T().GetNumerosCoursFils(pere, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{f1, f2, f3}));
    T().GetNumerosCoursFreres(f2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{f1, f2, f3}));
    T().GetNumerosCoursFreres(annule, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{f1, f2, f3, annule}));
    T().GetNumerosCoursFreres(pere, n);
    EXPECT_TRUE(n.empty());

    EXPECT_EQ(T().NombreCoursHorsFils(TypeStatutCours::EnseignementNormal), 3);
    EXPECT_EQ(T().NombreCoursHorsFils(TypeStatutCours::EnseignementAnnule), 0);
    EXPECT_TRUE(T().EstCoursPere(pere));
    EXPECT_TRUE(T().EstCoursFils(f1));
    EXPECT_FALSE(T().EstCoursFils(pere));
    EXPECT_FALSE(T().EstCoursPere(9999));
}

TEST_F(Cours, FreresSuperposes) {
    using P = TypeGenrePeriode;
    struct Cas {
        uint32_t Place, Duree;
        P Periode;
        uint32_t PlaceFrere, DureeFrere;
        P PeriodeFrere;
        bool Superposes;
    } cas[] = {
        {10, 2, P::SemaineA, 10, 2, P::SemaineB, false}, // weeks that never meet
        {10, 2, P::SemaineA, 11, 2, P::SemaineAB, true},
        {10, 2, P::SemaineAB, 11, 2, P::SemaineQ, true},
        {10, 2, P::SemaineQ, 11, 2, P::SemaineQ, true},
        {10, 2, P::SemaineAB, 12, 2, P::SemaineAB, false}, // 10..11 and 12..13
        {10, 3, P::SemaineAB, 12, 2, P::SemaineAB, true},  // 10..12 and 12..13
        {12, 2, P::SemaineAB, 10, 2, P::SemaineAB, false},
        {12, 2, P::SemaineAB, 10, 3, P::SemaineAB, true},
        // A course of no duration shares no place, even at place 0.
        {0, 0, P::SemaineAB, 5, 2, P::SemaineAB, false},
        {5, 2, P::SemaineAB, 0, 0, P::SemaineAB, false},
        {6, 0, P::SemaineAB, 5, 2, P::SemaineAB, false},
        {0xFFFFFFFFu, 2, P::SemaineAB, 0, 1, P::SemaineAB, false},
    };
    for (const Cas& k : cas) {
        const uint32_t pere = Creer(100, 10, TypeEtatCours::Pose, TypeParenteCours::CoursPere);
        const uint32_t a = Fils(pere, k.Place, k.Duree, k.Periode);
        const uint32_t b = Fils(pere, k.PlaceFrere, k.DureeFrere, k.PeriodeFrere);
        TCardinalDynArray n;
        T().GetNumerosFreresSuperposes(a, n);
        EXPECT_EQ(Vecteur(n), k.Superposes ? std::vector<uint32_t>{b} : std::vector<uint32_t>{})
            << k.Place << "+" << k.Duree << " / " << k.PlaceFrere << "+" << k.DureeFrere;
        T().GetNumerosFreresSuperposes(b, n);
        EXPECT_EQ(Vecteur(n), k.Superposes ? std::vector<uint32_t>{a} : std::vector<uint32_t>{});
    }
    TCardinalDynArray n;
    T().GetNumerosFreresSuperposes(Creer(0, 5), n);
    EXPECT_TRUE(n.empty());
}

TEST_F(Cours, SemainesDAppel) {
    const uint32_t n = Creer();
    Changer(n, [](TypeCours& x) {
        x.DomaineAppel = Semaines({3, 52});
        PoserBit(x.DomaineAppel, 55);
        PoserBit(x.DomaineAppel, 56);
    });
    EXPECT_TRUE(T().EstAppelFait(n, 3));
    EXPECT_TRUE(T().EstAppelFait(n, 52));
    EXPECT_TRUE(T().EstAppelFait(n, 55));
    EXPECT_FALSE(T().EstAppelFait(n, 56));
    EXPECT_FALSE(T().EstAppelFait(n, 4));
    EXPECT_FALSE(T().EstAppelFait(n, -1));
    EXPECT_FALSE(T().EstAppelFait(n + 1, 3));
    TypeDomaine d = Semaines({1});
    T().GetDomaineAppel(n + 1, d);
    EXPECT_TRUE(d.EstVide());
    T().GetDomaineAppel(n, d);
    EXPECT_TRUE(d.Contient(3));
}

TEST_F(Cours, CoursDUnStatutEtDUneSemaine) {
    const uint32_t a = Creer(5);
    const uint32_t b = Creer(6);
    const uint32_t conseil = Creer(7);
    Changer(a, [](TypeCours& x) { x.DomaineCours = Semaines({1, 2}); });
    Changer(b, [](TypeCours& x) {
        x.DomaineCours = Semaines({2});
        PoserBit(x.DomaineCours, 56);
    });
    Changer(conseil, [](TypeCours& x) {
        x.StatutCours = TypeStatutCours::ConseilDeClasse;
        x.DomaineCours = Semaines({2});
    });
    TCardinalDynArray n;
    T().GetNumerosParStatutEtSemaine(TypeStatutCours::EnseignementNormal, 2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b}));
    T().GetNumerosParStatutEtSemaine(TypeStatutCours::EnseignementNormal, 1, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a}));
    T().GetNumerosParStatutEtSemaine(TypeStatutCours::EnseignementNormal, 56, n);
    EXPECT_TRUE(n.empty());

    T().GetNumerosParStatutCours(TypeStatutCours::ConseilDeClasse, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{conseil}));
    const TypeEnsembleStatut statuts =
        1u << uint8_t(TypeStatutCours::EnseignementNormal) | 1u << uint8_t(TypeStatutCours::ConseilDeClasse);
    T().GetNumerosParStatutsCours(statuts, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b, conseil}));
    T().GetNumerosCoursNormaux(n);
    EXPECT_EQ(Vecteur(n).size(), 2u);
    EXPECT_EQ(T().GetStatutCours(conseil), TypeStatutCours::ConseilDeClasse);
    EXPECT_EQ(T().GetStatutCours(conseil + 1), TypeStatutCours::EnseignementNormal);
}

TEST_F(Cours, PlaceSurDomaine) {
    const TypeDomaine semaines = Semaines({1, 2, 3});
    auto cours = [&](TypeEtatCours AEtat, TypeParenteCours AParente, TypeStatutCours AStatut) {
        const uint32_t n = Creer(0, 1, AEtat, AParente);
        Changer(n, [&](TypeCours& x) {
            x.StatutCours = AStatut;
            x.DomaineCours = semaines;
        });
        return n;
    };
    using E = TypeEtatCours;
    using Pa = TypeParenteCours;
    using S = TypeStatutCours;
    const uint32_t pose = cours(E::Pose, Pa::CoursSimple, S::EnseignementNormal);
    const uint32_t impose = cours(E::Impose, Pa::CoursSimple, S::EnseignementNormal);
    EXPECT_TRUE(T().EstPlaceSurDomaine(pose, Semaines({1, 3})));
    EXPECT_TRUE(T().EstPlaceSurDomaine(impose, semaines));
    EXPECT_TRUE(T().EstPlaceSurDomaine(pose, TypeDomaine()));
    EXPECT_FALSE(T().EstPlaceSurDomaine(pose, Semaines({1, 4})));
    // Weeks outside 1 to 52 of the domain asked for are not looked at.
    TypeDomaine horsAnnee = Semaines({2});
    PoserBit(horsAnnee, 0);
    PoserBit(horsAnnee, 53);
    EXPECT_TRUE(T().EstPlaceSurDomaine(pose, horsAnnee));

    EXPECT_FALSE(T().EstPlaceSurDomaine(cours(E::APoser, Pa::CoursSimple, S::EnseignementNormal), TypeDomaine()));
    EXPECT_FALSE(T().EstPlaceSurDomaine(cours(E::EnEchec, Pa::CoursSimple, S::EnseignementNormal), TypeDomaine()));
    EXPECT_FALSE(T().EstPlaceSurDomaine(cours(E::Pose, Pa::CoursPere, S::EnseignementNormal), TypeDomaine()));
    EXPECT_FALSE(T().EstPlaceSurDomaine(cours(E::Pose, Pa::CoursSimple, S::EnseignementPermanence), TypeDomaine()));
    EXPECT_FALSE(T().EstPlaceSurDomaine(9999, TypeDomaine()));
}

TEST_F(Cours, ChampsModifies) {
    TypeCours ancien = Nouveau(4, 2);
    TypeChampsModifiesCours champs;
    struct Cas {
        int32_t Marque; // -1: no mark
        void (*Changer)(TypeCours&);
    } cas[] = {
        {-1, [](TypeCours& x) { x.ValeurTri1 = 8; }},
        {-1, [](TypeCours& x) { PoserBit(x.DomaineCours, 0); }},
        {-1, [](TypeCours& x) { PoserBit(x.DomainePotentiel, 53); }},
        {-1, [](TypeCours& x) { x.NumeroCoursPere = 3; }},
        {-1, [](TypeCours& x) { x.DomaineAppel.AjouterSemaine(4); }},
        {-1, [](TypeCours& x) { x.StatutExportationSTSWEB = SESTS_ManuelNonExporter; }},
        {0, [](TypeCours& x) { x.Ident = 5; }},
        {3, [](TypeCours& x) { x.DomaineCours.AjouterSemaine(52); }},
        {4, [](TypeCours& x) { x.DomainePotentiel.AjouterSemaine(1); }},
        {5, [](TypeCours& x) { x.Place = 5; }},
        {9, [](TypeCours& x) { x.Periode = TypeGenrePeriode::SemaineB; }},
        {18, [](TypeCours& x) { x.DerniereModif = 1.5; }},
        {20, [](TypeCours& x) { x.NumeroMatiere = 77; }},
        {22, [](TypeCours& x) { x.NumeroSite = 1; }},
        {24, [](TypeCours& x) { x.NumeroAlternance = 77; }},
        {33, [](TypeCours& x) { x.VerrouJaune = true; }},
    };
    for (const Cas& k : cas) {
        TypeCours nouveau = ancien;
        k.Changer(nouveau);
        TXiCours::ChampsModifies(nouveau, ancien, champs);
        TypeChampsModifiesCours attendu;
        attendu.Ajouter(k.Marque);
        EXPECT_EQ(champs, attendu) << k.Marque;
    }
    // Several at once; mark 21 and bits 34 to 39 stay clear.
    TypeCours tout = ancien;
    tout.Duree = 9;
    tout.ImpressionSeancesProfs = TISP_Groupes;
    tout.NumeroPonderation = 0;
    TXiCours::ChampsModifies(tout, ancien, champs);
    EXPECT_TRUE(champs.Contient(6));
    EXPECT_TRUE(champs.Contient(23));
    EXPECT_TRUE(champs.Contient(32));
    EXPECT_FALSE(champs.Contient(21));
    EXPECT_EQ(champs.Octets[4] & 0xFC, 0);
}

TEST_F(Cours, ValiditeDesValeurs) {
    struct Cas {
        void (*Changer)(TypeCours&);
        bool Valide;
    } cas[] = {
        {[](TypeCours&) {}, true},
        {[](TypeCours& x) { x.StatutCours = TypeStatutCours(4); }, true},
        {[](TypeCours& x) { x.StatutCours = TypeStatutCours(5); }, false},
        {[](TypeCours& x) { x.ChoixSemaine = 0x03; }, true},
        {[](TypeCours& x) { x.ChoixSemaine = 0x04; }, false},
        {[](TypeCours& x) { x.Etat = TypeEtatCours(4); }, false},
        {[](TypeCours& x) { x.ModeRepartition = TypeModeRepartition::QuinzainesClasses; }, true},
        {[](TypeCours& x) { x.ModeRepartition = TypeModeRepartition(10); }, false},
        {[](TypeCours& x) { x.StatusExportationKorvane = TypeStatusExportationKorvane(4); }, false},
        // Fields the check leaves alone.
        {[](TypeCours& x) { x.RaisonEchec = TypeRaisonEchec(200); }, true},
    };
    for (const Cas& k : cas) {
        TypeCours c = Nouveau();
        k.Changer(c);
        EXPECT_EQ(c.EstValide(), k.Valide);
    }
}

TEST_F(Cours, CoEnseignementEtRessourcesPartielles) {
    TypeCours c = Nouveau();
    EXPECT_TRUE(c.AdmetRessourcesPartielles());
    EXPECT_FALSE(c.EstUnCoursDeCoEnseignement());
    c.CoEnseignement = true;
    EXPECT_FALSE(c.AdmetRessourcesPartielles());
    EXPECT_TRUE(c.EstUnCoursDeCoEnseignement());
    const uint32_t co = T().Creer(c);
    EXPECT_TRUE(T().EstCoursDeCoEnseignement(co));
    c.Parente = TypeParenteCours::CoursPere;
    EXPECT_FALSE(c.EstUnCoursDeCoEnseignement());
    EXPECT_FALSE(c.AdmetRessourcesPartielles());
    c.Parente = TypeParenteCours::CoursSimple;
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    EXPECT_FALSE(c.EstUnCoursDeCoEnseignement());
    EXPECT_FALSE(T().EstCoursDeCoEnseignement(co + 1));
    c.Etat = TypeEtatCours::Impose;
    EXPECT_TRUE(EstCoursImpose(c));
    c.DomaineCours = Semaines({1, 2, 3, 5});
    EXPECT_EQ(c.StrDomaineCours(), QStringLiteral("[1..3,5]"));
    EXPECT_EQ(c.StrDomainePotentielCours(), QStringLiteral("[]"));
}

TEST_F(Cours, CompteurDIdentifiants) {
    EXPECT_EQ(T().IdentifiantCoursMax(), 0u);
    T().MajIdentifiantCoursMax(10);
    EXPECT_EQ(T().ProchainIdentifiantCours(), 11u);
    T().MajIdentifiantCoursMax(5);
    EXPECT_EQ(T().IdentifiantCoursMax(), 11u);
    // A cancelled transaction leaves the counter as it was raised.
    T().DebuterTransaction();
    EXPECT_EQ(T().ProchainIdentifiantCours(), 12u);
    T().Annuler();
    EXPECT_EQ(T().ProchainIdentifiantCours(), 13u);
}

TEST_F(Cours, CoursParIdentifiant) {
    auto avecIdentifiant = [&](uint32_t AIdentifiant) {
        const uint32_t n = Creer();
        Changer(n, [&](TypeCours& x) { x.IdentifiantCours = AIdentifiant; });
        return n;
    };
    const uint32_t a = avecIdentifiant(7);
    const uint32_t b = avecIdentifiant(7);
    avecIdentifiant(8);
    TCardinalDynArray n;
    T().GetNumerosParIdentifiantCours(7, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b}));
    EXPECT_TRUE(T().EstPremierDeSonIdentifiant(a));
    EXPECT_TRUE(T().EstPremierDeSonIdentifiant(b));
    EXPECT_THROW(T().EstPremierDeSonIdentifiant(9999), EExceptionArticleInexistant);
}

TEST_F(Cours, CoursParReference) {
    const uint32_t tot = Creer(3);
    const uint32_t tard = Creer(40);
    const uint32_t milieu = Creer(20);
    const uint32_t autre = Creer(30);
    for (uint32_t n : {tot, tard, milieu})
        Changer(n, [&](TypeCours& x) { x.NumeroMatiere = FHistoire; });
    TCardinalDynArray n;
    T().GetNumerosParNumeroMatiere(FHistoire, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{tard, milieu, tot}));
    T().GetNumerosParNumeroMatiere(FMatiereParDefaut, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{autre}));
    EXPECT_EQ(T().GetNumeroMatiere(tot), FHistoire);
    EXPECT_EQ(T().GetNumeroMatiere(9999), 0u);

    T().GetNumerosParNumeroAlternance(FAlternance, n);
    EXPECT_EQ(n.Length(), 4);
    T().GetNumerosParNumeroSite(0, n);
    EXPECT_EQ(n.Length(), 4);
    T().GetNumerosParNumeroModalite(FModalite + 1, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(Cours, ExtractionDeTousLesCours) {
    const uint32_t a = Creer();
    const uint32_t b = Creer();
    Changer(a, [](TypeCours& x) { x.EstExtrait = true; });
    T().SetEstExtraitTous(true);
    TypeCours c;
    for (uint32_t n : {a, b}) {
        T().LireArticle(n, c);
        EXPECT_TRUE(c.EstExtrait);
    }
    T().SetEstExtraitTous(false);
    for (uint32_t n : {a, b}) {
        T().LireArticle(n, c);
        EXPECT_FALSE(c.EstExtrait);
    }
}

TEST_F(Cours, CoursAbsent) {
    TypePlaceEtDuree p = CreerPlaceEtDuree(4, 2, TypeGenrePeriode::SemaineA, Semaines({1}));
    T().GetPlaceEtDuree(1, p);
    EXPECT_EQ(p, TypePlaceEtDuree());
    EXPECT_EQ(p.Periode, TypeGenrePeriode::SemaineAB);
    TypeDomaine d = Semaines({1});
    T().GetDomaineCours(1, d);
    EXPECT_TRUE(d.EstVide());
    EXPECT_EQ(T().GetDuree(1), 0u);
    EXPECT_EQ(T().GetEtat(1), TypeEtatCours::EnEchec);

    const uint32_t n = Creer(8, 3);
    Changer(n, [](TypeCours& x) {
        x.DomaineCours = Semaines({5});
        x.Periode = TypeGenrePeriode::SemaineQ;
    });
    T().GetPlaceEtDuree(n, p);
    EXPECT_EQ(p, CreerPlaceEtDuree(8, 3, TypeGenrePeriode::SemaineQ, Semaines({5})));
    EXPECT_EQ(T().GetDuree(n), 3u);
}

} // namespace
} // namespace vsm
