// The student reference tables: lookups by label, board regimes and their
// meals, the default exit regime.

#include "model/tables/TableAmb_MotifDeSortie.h"
#include "model/tables/TableAmb_Provenance.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_StatutEleve.h"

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
    TXiRegimeEleve& Regimes() { return Xi<TXiRegimeEleve>("RegimeEleve"); }
    TXiRegimeSortie& RegimesSortie() { return Xi<TXiRegimeSortie>("RegimeSortie"); }
};

// The four tables whose articles are found by their long label.
template <class X>
class LibellesLongs : public testing::Test {
protected:
    X& Table() { return FBase.Xi<X>(Nom()); }
    uint32_t Creer(const char* ALibelle) {
        typename X::TypeContenu a;
        Table().InitialiserArticle(a);
        a.LibelleLong = QString::fromUtf8(ALibelle);
        return Table().Creer(a);
    }
    static const char* Nom();
    Base FBase;
};
template <>
const char* LibellesLongs<TXiMotifDeSortie>::Nom() {
    return "MotifDeSortie";
}
template <>
const char* LibellesLongs<TXiProvenance>::Nom() {
    return "Provenance";
}
template <>
const char* LibellesLongs<TXiStatutEleve>::Nom() {
    return "StatutEleve";
}
template <>
const char* LibellesLongs<TXiRegimeEleve>::Nom() {
    return "RegimeEleve";
}

using TablesAvecLibelleLong = testing::Types<TXiMotifDeSortie, TXiProvenance, TXiStatutEleve, TXiRegimeEleve>;
TYPED_TEST_SUITE(LibellesLongs, TablesAvecLibelleLong);

TYPED_TEST(LibellesLongs, RechercheExacteEtApprochee) {
    auto& t = this->Table();
    const uint32_t demiPension = this->Creer("Demi-pension");
    const uint32_t demiPension2 = this->Creer("Demi pension");
    const uint32_t depart = this->Creer("Départ ");
    EXPECT_THROW(this->Creer("DEMI-PENSION"), EExceptionCreationImpossible);
    struct Cas {
        const char* texte;
        uint32_t exact, approche;
    };
    const Cas cas[] = {
        {"demi-pension", demiPension, demiPension},
        {"Demi pension", demiPension2, demiPension2},
        {"depart", 0, depart},
        {"DÉPART", 0, depart},
        {"départ ", depart, depart},
        {"Demi pension ", 0, 0}, // the blank typed at the end leads past the label
        {"dép", 0, 0},
        {"", 0, 0},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(t.GetNumeroParLibelleLong(texte), c.exact) << c.texte;
        EXPECT_EQ(t.GetNumeroParLibelleLongApproche(texte, false), c.exact) << c.texte;
        EXPECT_EQ(t.GetNumeroParLibelleLongApproche(texte, true), c.approche) << c.texte;
    }
}

TEST(RegimesEleve, RepasEtListesDansLOrdreDesLibelles) {
    Base base;
    TXiRegimeEleve& t = base.Regimes();
    auto creer = [&](const char* ALibelle, uint8_t ARepas, bool AInternat) {
        TypeRegimeEleve r;
        r.LibelleLong = QString::fromUtf8(ALibelle);
        r.GenreRegime = ARepas;
        r.Internat = AInternat;
        return t.Creer(r);
    };
    const uint8_t midi = 1u << RepasMidi, soir = 1u << RepasSoir;
    const uint32_t interne = creer("INTERNE", midi | soir, true);
    const uint32_t externe = creer("EXTERNE", 0, false);
    const uint32_t demi = creer("DEMI-PENSIONNAIRE", midi, false);
    const uint32_t soirSeul = creer("dîner seul", soir, false);
    const uint32_t absent = soirSeul + 1;

    struct Cas {
        uint32_t numero;
        bool midi, soir;
    };
    const Cas cas[] = {{interne, true, true},   {externe, false, false}, {demi, true, false},
                       {soirSeul, false, true}, {absent, false, false},  {0, false, false}};
    for (const Cas& c : cas) {
        EXPECT_EQ(t.AvecRepasMidi(c.numero), c.midi) << c.numero;
        EXPECT_EQ(t.AvecRepasSoir(c.numero), c.soir) << c.numero;
        EXPECT_EQ(t.AvecRepasMidiOuSoir(c.numero), c.midi || c.soir) << c.numero;
        EXPECT_EQ(t.AvecRepas(c.numero, RepasMidi), c.midi) << c.numero;
    }
    // A meal value beyond the byte of the set is never included.
    TypeRegimeEleve tout;
    tout.LibelleLong = QStringLiteral("tout");
    tout.GenreRegime = 0xFF;
    const uint32_t n = t.Creer(tout);
    EXPECT_TRUE(t.AvecRepas(n, TypeGenreRepasEleve(7)));
    EXPECT_FALSE(t.AvecRepas(n, TypeGenreRepasEleve(8)));
    EXPECT_FALSE(t.AvecRepas(n, TypeGenreRepasEleve(255)));
    t.Supprimer(n);

    EXPECT_EQ(Vecteur(t.GetNumerosParLibelle()), (std::vector<uint32_t>{demi, soirSeul, externe, interne}));
    EXPECT_EQ(Vecteur(t.GetNumerosInternat()), (std::vector<uint32_t>{interne}));
    EXPECT_EQ(Vecteur(t.GetNumerosAvecRepasMidi()), (std::vector<uint32_t>{demi, interne}));
    EXPECT_EQ(Vecteur(t.GetNumerosAvecRepasSoir()), (std::vector<uint32_t>{soirSeul, interne}));
    EXPECT_FALSE(t.GetInternat(absent));
}

TEST(StatutsEleve, ListeDansLOrdreDesLibellesSansCasse) {
    Base base;
    auto& t = base.Xi<TXiStatutEleve>("StatutEleve");
    auto creer = [&](const char* ALibelle, const char* ACode) {
        TypeStatutEleve s;
        s.LibelleLong = QString::fromUtf8(ALibelle);
        s.CodeSconet = QString::fromUtf8(ACode);
        return t.Creer(s);
    };
    const uint32_t b = creer("b", "2");
    const uint32_t a = creer("A", "1");
    const uint32_t c = creer("C", "1"); // codes need not be unique
    EXPECT_EQ(Vecteur(t.GetNumerosParLibelle()), (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(t.GetCodeSconet(c), QStringLiteral("1"));
    EXPECT_EQ(t.GetLibelleLong(c + 1), QString());
}

class RegimesSortie : public testing::Test {
protected:
    uint32_t Creer(const char* ACode) {
        TypeRegimeSortie r;
        r.Code = QString::fromUtf8(ACode);
        return t.Creer(r);
    }
    Base base;
    TXiRegimeSortie& t = base.RegimesSortie();
};

TEST_F(RegimesSortie, SeulLeRegimeParDefautEstProtege) {
    const uint32_t parDefaut = Creer("");
    const uint32_t libre = Creer("LIBRE");
    EXPECT_THROW(Creer(""), EExceptionCreationImpossible);
    EXPECT_EQ(t.GetNumeroParCode(QString()), parDefaut);
    EXPECT_EQ(t.GetNumeroParCode(QStringLiteral("libre")), libre);

    for (const uint32_t n : {parDefaut, libre}) {
        EXPECT_TRUE(t.EstModifiable(n)) << n;
        EXPECT_TRUE(t.EstSupprimable(n)) << n;
    }
    t.SetNumeroRegimeSortieParDefaut(parDefaut);
    EXPECT_FALSE(t.EstModifiable(parDefaut));
    EXPECT_FALSE(t.EstSupprimable(parDefaut));
    EXPECT_TRUE(t.EstModifiable(libre));
    EXPECT_TRUE(t.EstSupprimable(libre));

    t.Vider();
    EXPECT_EQ(t.NumeroRegimeSortieParDefaut(), 0u);
    EXPECT_TRUE(t.EstModifiable(parDefaut));
    EXPECT_TRUE(t.EstSupprimable(parDefaut));
}

TEST_F(RegimesSortie, LeRegimeParDefautSuitLesTransactions) {
    const uint32_t ancien = Creer("");
    t.SetNumeroRegimeSortieParDefaut(ancien);

    // Only the kept number changes in the cancelled transaction.
    const uint32_t autre = Creer("A");
    t.DebuterTransaction();
    t.SetNumeroRegimeSortieParDefaut(autre);
    EXPECT_EQ(t.NumeroRegimeSortieParDefaut(), autre);
    t.Annuler();
    EXPECT_EQ(t.NumeroRegimeSortieParDefaut(), ancien);

    // Emptied then refilled, and cancelled.
    t.DebuterTransaction();
    t.Vider();
    t.SetNumeroRegimeSortieParDefaut(Creer(""));
    t.Annuler();
    EXPECT_EQ(t.NumeroRegimeSortieParDefaut(), ancien);
    EXPECT_FALSE(t.EstSupprimable(ancien));

    t.DebuterTransaction();
    t.SetNumeroRegimeSortieParDefaut(autre);
    t.Valider();
    EXPECT_EQ(t.NumeroRegimeSortieParDefaut(), autre);
}

} // namespace
} // namespace vsm
