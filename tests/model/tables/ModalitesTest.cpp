// Assignment and service modalities, support natures, teaching modalities and
// weightings: predefined articles, kept numbers and weighted durations.

#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_ModaliteAffectation.h"
#include "model/tables/TableAmb_ModaliteGEP.h"
#include "model/tables/TableAmb_ModaliteService.h"
#include "model/tables/TableAmb_NatureSupport.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Base : public essai::TBaseDeclaree {
public:
    Base() : TBaseDeclaree(TablesAmb()) {}
};

// The three tables of labels with predefined origins.
template <class X>
struct Traits;
template <>
struct Traits<TXiModaliteAffectation> {
    static constexpr const char* Nom = "ModaliteAffectation";
    static constexpr uint32_t Derniere = OCMA_Pre_Remplacement;
};
template <>
struct Traits<TXiModaliteService> {
    static constexpr const char* Nom = "ModaliteService";
    static constexpr uint32_t Derniere = OCMS_Pre_MiTemps;
};
template <>
struct Traits<TXiNatureSupport> {
    static constexpr const char* Nom = "NatureSupport";
    static constexpr uint32_t Derniere = OCNS_Pre_SNB;
};

template <class X>
class OriginesPredefinies : public testing::Test {
protected:
    X& Table() { return FBase.Xi<X>(Traits<X>::Nom); }
    uint32_t Creer(const char* ALibelle, uint32_t AOrigine) {
        typename X::TypeContenu a;
        Table().InitialiserArticle(a);
        a.Libelle = QString::fromUtf8(ALibelle);
        a.OrigineCreation = decltype(a.OrigineCreation)(AOrigine);
        return Table().Creer(a);
    }
    Base FBase;
};
using TablesAOrigines = testing::Types<TXiModaliteAffectation, TXiModaliteService, TXiNatureSupport>;
TYPED_TEST_SUITE(OriginesPredefinies, TablesAOrigines);

TYPED_TEST(OriginesPredefinies, PredefiniesUniquesEtFigees) {
    auto& t = this->Table();
    typename TypeParam::TypeContenu neuf;
    t.InitialiserArticle(neuf);
    EXPECT_EQ(uint32_t(neuf.OrigineCreation), 0u);

    const uint32_t derniere = this->Creer("DERNIERE", Traits<TypeParam>::Derniere);
    const uint32_t premiere = this->Creer("PREMIERE", 1);
    const uint32_t u1 = this->Creer("Mienne", 0);
    const uint32_t u2 = this->Creer("Autre", 0);
    EXPECT_THROW(this->Creer("Encore", 1), EExceptionCreationImpossible);
    EXPECT_THROW(this->Creer("mienne", 0), EExceptionCreationImpossible);

    for (uint32_t n : {derniere, premiere}) {
        EXPECT_TRUE(t.EstPredefinie(n));
        EXPECT_FALSE(t.EstModifiable(n));
        EXPECT_FALSE(t.EstSupprimable(n));
    }
    for (uint32_t n : {u1, u2, 0u, u2 + 1}) {
        EXPECT_FALSE(t.EstPredefinie(n));
        EXPECT_TRUE(t.EstModifiable(n));
        EXPECT_TRUE(t.EstSupprimable(n));
    }
}

TEST(ModalitesAffectationEtService, ParLibelle) {
    Base base;
    auto& affectations = base.Xi<TXiModaliteAffectation>("ModaliteAffectation");
    auto& services = base.Xi<TXiModaliteService>("ModaliteService");
    TypeModaliteAffectation a;
    a.Libelle = QStringLiteral("POSTE DEF");
    a.OrigineCreation = OCMA_Pre_PosteDefinitif;
    const uint32_t poste = affectations.Creer(a);
    TypeModaliteService s;
    s.Libelle = QStringLiteral("MI-TMPS");
    const uint32_t mi = services.Creer(s);
    EXPECT_EQ(affectations.GetNumeroParLibelle(QStringLiteral("poste def")), poste);
    EXPECT_EQ(affectations.GetNumeroParLibelle(QStringLiteral("POSTE")), 0u);
    EXPECT_EQ(services.GetNumeroParLibelle(QStringLiteral("Mi-Tmps")), mi);
}

class Modalites : public testing::Test {
protected:
    Base FBase;
    TXiModalite& t = FBase.Xi<TXiModalite>("Modalite");
    uint32_t Creer(const char* ACode, TypeOrigineCreationModalite AOrigine = OCMod_Utilisateur, uint32_t AGEP = 0) {
        TypeModalite m;
        t.InitialiserArticle(m);
        m.Code = QString::fromUtf8(ACode);
        m.OrigineCreation = AOrigine;
        m.NumeroModaliteGEP = AGEP;
        return t.Creer(m);
    }
};

TEST_F(Modalites, ParOrigineCodeEtModaliteGEP) {
    const uint32_t vide = Creer("", OCMod_Vide);
    const uint32_t cg = Creer("CG", OCMod_Pre_CG);
    TypeModaliteGEP g;
    g.Code = QStringLiteral("CO");
    const uint32_t gep = FBase.Xi<TXiModaliteGEP>("ModaliteGEP").Creer(g);
    const uint32_t u1 = Creer("AP", OCMod_Utilisateur, gep);
    const uint32_t u2 = Creer("TP", OCMod_Utilisateur, gep);
    EXPECT_THROW(Creer("CG2", OCMod_Pre_CG), EExceptionCreationImpossible);
    EXPECT_THROW(Creer("cg"), EExceptionCreationImpossible);
    EXPECT_THROW(Creer("X", OCMod_Utilisateur, gep + 1), EExceptionReferencementInvalide);

    EXPECT_EQ(t.GetNumeroParOrigineCreation(OCMod_Vide), vide);
    EXPECT_EQ(t.GetNumeroParOrigineCreation(OCMod_Pre_CG), cg);
    EXPECT_EQ(t.GetNumeroParOrigineCreation(OCMod_Utilisateur), 0u);
    EXPECT_EQ(t.GetNumeroParCode(QStringLiteral("ap")), u1);
    EXPECT_EQ(t.GetNumeroParCode(QStringLiteral("XX")), 0u);
    EXPECT_EQ(Vecteur(t.GetNumerosParNumeroModaliteGEP(gep)), (std::vector<uint32_t>{u1, u2}));
    EXPECT_EQ(Vecteur(t.GetNumerosParNumeroModaliteGEP(0)), (std::vector<uint32_t>{vide, cg}));
    EXPECT_THROW(FBase.Xi<TXiModaliteGEP>("ModaliteGEP").Supprimer(gep), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Modalites, ModalitesIntegreesConservees) {
    const uint32_t vide = Creer("", OCMod_Vide);
    const uint32_t cg = Creer("CG", OCMod_Pre_CG);
    const uint32_t autre = Creer("AP");
    // Before the loading records them, nothing is kept from change.
    EXPECT_TRUE(t.EstModifiable(cg));
    t.SetNumeroModaliteVide(vide);
    t.SetNumeroModaliteCoursGeneral(cg);
    for (uint32_t n : {vide, cg}) {
        EXPECT_FALSE(t.EstModifiable(n));
        EXPECT_FALSE(t.EstSupprimable(n));
    }
    EXPECT_TRUE(t.EstSupprimable(autre));
    EXPECT_TRUE(t.EstModifiable(0));

    t.DebuterTransaction();
    t.SetNumeroModaliteCoursGeneral(autre);
    t.Annuler();
    EXPECT_EQ(t.NumeroModaliteCoursGeneral(), cg);
    t.Vider();
    EXPECT_EQ(t.NumeroModaliteVide(), 0u);
    EXPECT_EQ(t.NumeroModaliteCoursGeneral(), 0u);
}

class Ponderations : public testing::Test {
protected:
    Base FBase;
    TXiPonderation& t = FBase.Xi<TXiPonderation>("Ponderation");
    uint32_t Creer(double ANumerateur, double ADenominateur) {
        TypePonderation p;
        t.InitialiserArticle(p);
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
        return t.Creer(p);
    }
    static TypePonderation P(double ANumerateur, double ADenominateur) {
        TypePonderation p;
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
        return p;
    }
};

TEST_F(Ponderations, ValeursEtDureesPonderees) {
    const uint32_t un = Creer(1, 1);
    const uint32_t demi = Creer(1, 2);
    const uint32_t cinqQuarts = Creer(5, 4);
    const uint32_t nulle = Creer(3, 0);
    const uint32_t troisDemis = Creer(3, 2);
    const uint32_t absente = troisDemis + 1;
    const TypeDuree deuxHeures(2.0 / 24);
    struct Cas {
        uint32_t numero;
        double valeur;
        double heures; // weighted duration of two hours
    };
    const Cas cas[] = {{un, 1, 2},      {demi, 0.5, 1}, {cinqQuarts, 1.25, 2.5}, {nulle, 0, 0}, {troisDemis, 1.5, 3},
                       {absente, 1, 2}, {0, 1, 2}};
    for (const Cas& c : cas) {
        EXPECT_DOUBLE_EQ(t.GetValeur(c.numero), c.valeur) << c.numero;
        TypeDuree d;
        t.DureePonderee(deuxHeures, c.numero, d);
        EXPECT_TRUE(d == TypeDuree(c.heures / 24)) << c.numero << " " << double(d) * 24;
    }
}

TEST_F(Ponderations, OrdreParValeur) {
    EXPECT_EQ(t.ComparerValeurs(P(1, 2), P(2, 4), 0), 0);
    EXPECT_EQ(t.ComparerValeurs(P(1, 3), P(1, 2), 0), -1);
    EXPECT_EQ(t.ComparerValeurs(P(1, 2), P(1, 3), 0), 1);
    EXPECT_EQ(t.ComparerValeurs(P(1, 3), P(1e12 + 1, 3e12), 0), 0);
    EXPECT_EQ(t.ComparerValeurs(P(0, 0), P(1e-13, 1), 0), 0);
    EXPECT_EQ(t.ComparerValeurs(P(0, 0), P(1e-11, 1), 0), -1);

    const uint32_t deux = Creer(2, 1);
    const uint32_t demi = Creer(1, 2);
    const uint32_t nulle = Creer(7, 0);
    const uint32_t deuxQuarts = Creer(2, 4);
    EXPECT_THROW(Creer(1, 2), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(t.IndexValeur()->Numeros()), (std::vector<uint32_t>{nulle, demi, deuxQuarts, deux}));
}

TEST_F(Ponderations, ParDefautEtProtegees) {
    const uint32_t defaut = Creer(1, 1);
    const uint32_t protegee = Creer(1, 2);
    const uint32_t libre = Creer(3, 4);
    t.SetNumeroPonderationParDefaut(defaut);
    t.ProtegerArticle(protegee);
    struct Cas {
        uint32_t numero;
        bool modifiable, supprimable;
    };
    const Cas cas[] = {{defaut, false, false}, {protegee, true, false}, {libre, true, true}, {0, true, true}};
    for (const Cas& c : cas) {
        EXPECT_EQ(t.EstModifiable(c.numero), c.modifiable) << c.numero;
        EXPECT_EQ(t.EstSupprimable(c.numero), c.supprimable) << c.numero;
    }

    // Both follow the table's transactions (the protected set once the level
    // holds a change of the table, as when a weighting is created and protected).
    t.DebuterTransaction();
    const uint32_t nouvelle = Creer(9, 8);
    t.ProtegerArticle(nouvelle);
    t.ProtegerArticle(libre);
    t.SetNumeroPonderationParDefaut(libre);
    t.Annuler();
    EXPECT_FALSE(t.ExisteArticle(nouvelle));
    EXPECT_FALSE(t.EstProtegee(nouvelle));
    EXPECT_FALSE(t.EstProtegee(libre));
    EXPECT_EQ(t.NumeroPonderationParDefaut(), defaut);

    // A deleted weighting leaves the protected set; emptying forgets everything.
    t.Supprimer(protegee);
    EXPECT_FALSE(t.EstProtegee(protegee));
    t.ProtegerArticle(libre);
    t.Vider();
    EXPECT_EQ(t.NumeroPonderationParDefaut(), 0u);
    EXPECT_FALSE(t.EstProtegee(libre));
}

} // namespace
} // namespace vsm
