// The tables of the ministry import: defaults of new records, the links the
// store requires, unique keys and the lookups by name or by linked article.

#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_EleveGEP.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MEFGEP.h"
#include "model/tables/TableAmb_ModaliteGEP.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class ImportMinistere : public testing::Test {
protected:
    ImportMinistere() : FBase(TablesAmb()) {}

    template <class X>
    X& T(const char* ANom) {
        return FBase.Xi<X>(ANom);
    }
    TXiProfesseurGEP& Professeurs() { return T<TXiProfesseurGEP>("ProfesseurGEP"); }
    TXiDivisionGEP& Divisions() { return T<TXiDivisionGEP>("DivisionGEP"); }
    TXiEleveGEP& Eleves() { return T<TXiEleveGEP>("EleveGEP"); }

    // An establishment of the base, with what it needs.
    uint32_t EtablissementBase(TypeRangEtablissement ARang, const QString& ANom) {
        if (FEntete == 0) {
            TypeEnteteCP e;
            T<TXiEnteteCP>("EnteteCP").InitialiserArticle(e);
            e.Libelle = QStringLiteral("Principal");
            FEntete = T<TXiEnteteCP>("EnteteCP").Creer(e);
        }
        TypeEtablissement et;
        et.Nom = ANom;
        TypeEtablissementBase b;
        T<TXiEtablissementBase>("EtablissementBase").InitialiserArticle(b);
        b.Rang = ARang;
        b.NumeroEtablissement = T<TXiEtablissement>("Etablissement").Creer(et);
        b.NumeroEnteteParDefaut = FEntete;
        return T<TXiEtablissementBase>("EtablissementBase").Creer(b);
    }
    // The principal establishment, the default contract and the default exit
    // regime, as the loading of a base records them.
    void Defauts() {
        if (FPrincipal == 0)
            FPrincipal = EtablissementBase(Et_Principal, QStringLiteral("Collège"));
        TypeContrat c;
        c.Code = QStringLiteral("");
        FContrat = T<TXiContrat>("Contrat").Creer(c);
        T<TXiContrat>("Contrat").SetNumeroContratParDefaut(FContrat);
        TypeRegimeSortie r;
        FRegimeSortie = T<TXiRegimeSortie>("RegimeSortie").Creer(r);
        T<TXiRegimeSortie>("RegimeSortie").SetNumeroRegimeSortieParDefaut(FRegimeSortie);
    }

    uint32_t Professeur(const char* ANom, const char* ANumeroIndividu, uint32_t AEtablissement = 0,
                        uint32_t ADiscipline = 0) {
        TypeProfesseurGEP p;
        Professeurs().InitialiserArticle(p);
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroIndividu = QString::fromUtf8(ANumeroIndividu);
        if (AEtablissement)
            p.NumeroEtablissementBase = AEtablissement;
        p.NumeroDiscipline = ADiscipline;
        return Professeurs().Creer(p);
    }
    uint32_t Division(const char* ANom, bool APartie, uint32_t AEtablissement = 0) {
        TypeDivisionGEP d;
        Divisions().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        d.Partie = APartie;
        if (AEtablissement)
            d.NumeroEtablissementBase = AEtablissement;
        return Divisions().Creer(d);
    }
    uint32_t Eleve(const char* ANom, double ADateNaissance, const std::function<void(TypeEleveGEP&)>& AReglage = {}) {
        TypeEleveGEP e;
        Eleves().InitialiserArticle(e);
        e.Nom = QString::fromUtf8(ANom);
        e.Prenom = QStringLiteral("Léa");
        e.InfoNaissance.Date = ADateNaissance;
        if (AReglage)
            AReglage(e);
        return Eleves().Creer(e);
    }
    uint32_t Pays(const char* ANom) {
        TypePays p;
        p.Nom = QString::fromUtf8(ANom);
        p.Nationalite = p.Nom + QStringLiteral("-nat");
        return T<TXiPays>("Pays").Creer(p);
    }
    uint32_t MEFGEP(const char* ACode) {
        TypeMEFGEP m;
        m.Code = QString::fromUtf8(ACode);
        return T<TXiMEFGEP>("MEFGEP").Creer(m);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FEntete = 0, FPrincipal = 0, FContrat = 0, FRegimeSortie = 0;
};

TEST_F(ImportMinistere, NouveauxArticlesPrennentLesDefautsDeLaBase) {
    Defauts();
    TypeProfesseurGEP p;
    Professeurs().InitialiserArticle(p);
    EXPECT_EQ(p.NumeroEtablissementBase, FPrincipal);
    EXPECT_EQ(p.NumeroDiscipline, 0u);
    EXPECT_EQ(p.TypeRessourceProf, RP_Epp);

    TypeDivisionGEP d;
    Divisions().InitialiserArticle(d);
    EXPECT_EQ(d.NumeroEtablissementBase, FPrincipal);
    EXPECT_EQ(d.NumeroContrat, FContrat);

    TypeEleveGEP e;
    Eleves().InitialiserArticle(e);
    EXPECT_EQ(e.NumeroEtablissementBase, FPrincipal);
    EXPECT_EQ(e.InfoAnneeEnCours.NumeroRegimeSortie, FRegimeSortie);
    EXPECT_NE(Eleve("Martin", 40000), 0u);
}

// What the store refuses: an establishment, a contract or an exit regime left at 0.
TEST_F(ImportMinistere, LiensObligatoiresRefusesAZero) {
    FPrincipal = EtablissementBase(Et_Principal, QStringLiteral("Collège"));
    // No default contract nor exit regime recorded yet: the new records carry 0.
    EXPECT_THROW(Division("3A", false), EExceptionReferencementInvalide);
    EXPECT_THROW(Eleve("Martin", 40000), EExceptionReferencementInvalide);

    Defauts();
    struct Cas {
        const char* nom;
        std::function<void()> creer;
    };
    const Cas cas[] = {
        {"teacher without establishment",
         [&] {
             TypeProfesseurGEP p;
             Professeurs().InitialiserArticle(p);
             p.NumeroEtablissementBase = 0;
             Professeurs().Creer(p);
         }},
        {"class without establishment",
         [&] {
             TypeDivisionGEP d;
             Divisions().InitialiserArticle(d);
             d.NumeroEtablissementBase = 0;
             Divisions().Creer(d);
         }},
        {"class without contract",
         [&] {
             TypeDivisionGEP d;
             Divisions().InitialiserArticle(d);
             d.NumeroContrat = 0;
             Divisions().Creer(d);
         }},
        {"student without establishment",
         [&] { Eleve("A", 1, [](TypeEleveGEP& e) { e.NumeroEtablissementBase = 0; }); }},
        {"student without exit regime",
         [&] { Eleve("B", 1, [](TypeEleveGEP& e) { e.InfoAnneeEnCours.NumeroRegimeSortie = 0; }); }},
        {"student of a missing formation",
         [&] { Eleve("C", 1, [](TypeEleveGEP& e) { e.InfoAnneePrecedente.NumeroMEFGEP = 99; }); }},
    };
    for (const Cas& c : cas)
        EXPECT_THROW(c.creer(), EExceptionReferencementInvalide) << c.nom;
    EXPECT_EQ(Eleves().NombreArticles(), 0u);
}

TEST_F(ImportMinistere, DivisionsParNomEtPartie) {
    Defauts();
    const uint32_t secondaire = EtablissementBase(Et_Secondaire, QStringLiteral("Annexe"));
    const uint32_t partieAnnexe = Division("3A", true, secondaire);
    const uint32_t classe = Division("3A", false);
    const uint32_t partie = Division("3A", true);
    const uint32_t classeAnnexe = Division("3A", false, secondaire);
    // The same name and kind twice in one establishment is refused, whatever the case.
    EXPECT_THROW(Division("3a", false), EExceptionCreationImpossible);

    TXiDivisionGEP& t = Divisions();
    EXPECT_EQ(t.GetNumeroParNomEtPartie(QStringLiteral("3a"), false), classe);
    EXPECT_EQ(t.GetNumeroParNomEtPartie(QStringLiteral("3A"), true), partieAnnexe);
    EXPECT_EQ(t.GetNumeroParNomEtPartie(QStringLiteral("3B"), false), 0u);
    EXPECT_EQ(Vecteur(t.GetNumerosParContrat(FContrat)),
              (std::vector<uint32_t>{partieAnnexe, classe, partie, classeAnnexe}));
    EXPECT_EQ(Vecteur(t.GetNumerosParContrat(FContrat + 1)), std::vector<uint32_t>{});

    // A main teacher can be set and found; 0 lists the classes without one.
    const uint32_t prof = Professeur("Durand", "P1");
    TypeDivisionGEP d;
    t.LireArticle(partie, d);
    d.NumeroProfPrincipal = prof;
    t.Modifier(partie, d);
    EXPECT_EQ(Vecteur(t.GetNumerosParProfPrincipal(prof)), std::vector<uint32_t>{partie});
    EXPECT_EQ(Vecteur(t.GetNumerosParProfPrincipal(0)), (std::vector<uint32_t>{partieAnnexe, classe, classeAnnexe}));
}

TEST_F(ImportMinistere, ProfesseursUniquesParNumeroDansUnEtablissement) {
    Defauts();
    const uint32_t secondaire = EtablissementBase(Et_Secondaire, QStringLiteral("Annexe"));
    TypeDisciplineGEP disc;
    disc.Nom = QStringLiteral("L1300");
    const uint32_t maths = T<TXiDisciplineGEP>("DisciplineGEP").Creer(disc);
    disc.Nom = QStringLiteral("l1300");
    EXPECT_THROW(T<TXiDisciplineGEP>("DisciplineGEP").Creer(disc), EExceptionCreationImpossible);

    const uint32_t p1 = Professeur("Durand", "123", 0, maths);
    const uint32_t p2 = Professeur("Durand", "456");
    const uint32_t p3 = Professeur("Petit", "123", secondaire, maths);
    EXPECT_THROW(Professeur("Petit", "123"), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(Professeurs().GetNumerosParDiscipline(maths)), (std::vector<uint32_t>{p1, p3}));
    EXPECT_EQ(Vecteur(Professeurs().GetNumerosParDiscipline(0)), std::vector<uint32_t>{p2});
}

TEST_F(ImportMinistere, CodesUniquesSansCasse) {
    auto& modalites = T<TXiModaliteGEP>("ModaliteGEP");
    TypeModaliteGEP m;
    m.Code = QStringLiteral("CG");
    const uint32_t cg = modalites.Creer(m);
    m.Code = QStringLiteral("cg");
    EXPECT_THROW(modalites.Creer(m), EExceptionCreationImpossible);
    EXPECT_EQ(modalites.GetNumeroParCode(QStringLiteral("cG")), cg);
    EXPECT_EQ(modalites.GetNumeroParCode(QStringLiteral("CO")), 0u);

    TypeMEFStat4GEP s;
    s.Code = QStringLiteral("2111");
    const uint32_t stat = T<TXiMEFStat4GEP>("MEFStat4GEP").Creer(s);
    EXPECT_THROW(T<TXiMEFStat4GEP>("MEFStat4GEP").Creer(s), EExceptionCreationImpossible);

    // A formation is unique by its two codes together.
    auto& mefs = T<TXiMEFGEP>("MEFGEP");
    TypeMEFGEP f;
    f.Code = QStringLiteral("10310019110");
    f.NumeroMEFStat4 = stat;
    const uint32_t f1 = mefs.Creer(f);
    f.Code2 = QStringLiteral("B");
    const uint32_t f2 = mefs.Creer(f);
    f.Code2 = QStringLiteral("b");
    EXPECT_THROW(mefs.Creer(f), EExceptionCreationImpossible);
    f.NumeroMEFStat4 = stat + 1;
    f.Code2 = QStringLiteral("C");
    EXPECT_THROW(mefs.Creer(f), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(mefs.GetNumerosParMEFStat4(stat)), (std::vector<uint32_t>{f1, f2}));
}

TEST_F(ImportMinistere, ElevesParArticleLie) {
    Defauts();
    const uint32_t france = Pays("France");
    const uint32_t italie = Pays("Italie");
    const uint32_t mef3 = MEFGEP("3EME");
    const uint32_t mef4 = MEFGEP("4EME");
    const uint32_t e1 = Eleve("Martin", 40000, [&](TypeEleveGEP& e) {
        e.InfoNaissance.NumeroPaysNaissance = italie;
        e.InfoNaissance.NumeroPaysNat = france;
        e.InfoAnneeEnCours.NumeroMEFGEP = mef3;
        e.InfoAnneePrecedente.NumeroMEFGEP = mef4;
    });
    const uint32_t e2 = Eleve("Bernard", 40000, [&](TypeEleveGEP& e) {
        e.InfoNaissance.NumeroPaysNaissance = france;
        e.InfoNaissance.NumeroPaysNat = france;
        e.InfoAnneeEnCours.NumeroMEFGEP = mef4;
    });
    // Same name and first name: told apart by the birth date only.
    const uint32_t e3 = Eleve("Martin", 40001);
    EXPECT_THROW(Eleve("MARTIN", 40000), EExceptionCreationImpossible);

    TXiEleveGEP& t = Eleves();
    EXPECT_EQ(Vecteur(t.GetNumerosParPaysNaissance(italie)), std::vector<uint32_t>{e1});
    EXPECT_EQ(Vecteur(t.GetNumerosParPaysNat(france)), (std::vector<uint32_t>{e1, e2}));
    EXPECT_EQ(Vecteur(t.GetNumerosParPaysNaissance(0)), std::vector<uint32_t>{e3});
    EXPECT_EQ(Vecteur(t.GetNumerosParMEFGEP(mef4)), std::vector<uint32_t>{e2});
    EXPECT_EQ(Vecteur(t.GetNumerosParMEFGEPPrecedent(mef4)), std::vector<uint32_t>{e1});
    EXPECT_EQ(Vecteur(t.GetNumerosParMEFGEPPrecedent(0)), (std::vector<uint32_t>{e2, e3}));
    EXPECT_EQ(Vecteur(t.GetNumerosParRegimeSortie(FRegimeSortie)), (std::vector<uint32_t>{e1, e2, e3}));
    EXPECT_EQ(Vecteur(t.GetNumerosParDivision(0)), (std::vector<uint32_t>{e1, e2, e3}));

    // A formation still named by a student cannot go.
    EXPECT_THROW(T<TXiMEFGEP>("MEFGEP").Supprimer(mef4), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
