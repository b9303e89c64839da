// Insurers, mutual insurers, reasons for not contributing, and contracts with
// their default contract.

#include "model/tables/TableAmb_CompagnieAssurance.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_Mutuelle.h"
#include "model/tables/TableAmb_RaisonNonCotisationMutuelle.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

#include <functional>

namespace vsm {
namespace {

class Base : public essai::TBaseDeclaree {
public:
    Base() : TBaseDeclaree(TablesAmb()) {}
    TXiContrat& Contrats() { return Xi<TXiContrat>("Contrat"); }
};

// The three tables of labels, seen through the same operations.
struct TableDeLibelles {
    const char* nom;
    std::function<uint32_t(const QString&)> creer;
    std::function<uint32_t(const QString&)> exact;
    std::function<uint32_t(const QString&, bool)> chercher;
    std::function<QString(uint32_t)> libelle;
};

std::vector<TableDeLibelles> TablesDeLibelles(Base& ABase) {
    auto& compagnies = ABase.Xi<TXiCompagnieAssurance>("CompagnieAssurance");
    auto& mutuelles = ABase.Xi<TXiMutuelle>("Mutuelle");
    auto& raisons = ABase.Xi<TXiRaisonNonCotisationMutuelle>("RaisonNonCotisationMutuelle");
    return {
        {"CompagnieAssurance",
         [&](const QString& s) {
             TypeCompagnieAssurance a;
             a.Nom = s;
             return compagnies.Creer(a);
         },
         [&](const QString& s) { return compagnies.GetNumeroParNom(s); },
         [&](const QString& s, bool t) { return compagnies.ChercherParNom(s, t); },
         [&](uint32_t n) { return compagnies.GetNom(n); }},
        {"Mutuelle",
         [&](const QString& s) {
             TypeMutuelle a;
             a.Nom = s;
             return mutuelles.Creer(a);
         },
         [&](const QString& s) { return mutuelles.GetNumeroParNom(s); },
         [&](const QString& s, bool t) { return mutuelles.ChercherParNom(s, t); },
         [&](uint32_t n) { return mutuelles.GetNom(n); }},
        {"RaisonNonCotisationMutuelle",
         [&](const QString& s) {
             TypeRaisonNonCotisationMutuelle a;
             a.Libelle = s;
             return raisons.Creer(a);
         },
         [&](const QString& s) { return raisons.GetNumeroParLibelle(s); },
         [&](const QString& s, bool t) { return raisons.ChercherParLibelle(s, t); },
         [&](uint32_t n) { return raisons.GetLibelle(n); }},
    };
}

TEST(AssurancesEtContrats, RechercheDesLibelles) {
    Base base;
    for (const TableDeLibelles& t : TablesDeLibelles(base)) {
        const uint32_t n = t.creer(QStringLiteral("Mutuelle Générale de l'Éducation"));
        const uint32_t vide = t.creer(QString());
        EXPECT_THROW(t.creer(QStringLiteral("MUTUELLE GÉNÉRALE DE L'ÉDUCATION")), EExceptionCreationImpossible)
            << t.nom;
        EXPECT_THROW(t.creer(QString()), EExceptionCreationImpossible) << t.nom;
        struct Cas {
            const char* texte;
            uint32_t exact, tolerant;
        };
        const Cas cas[] = {
            {"mutuelle générale de l'éducation", n, n},
            {"Mutuelle Generale de l'Education", 0, n},
            {"Mutuelle", 0, 0},
            {"", vide, vide},
        };
        for (const Cas& c : cas) {
            const QString texte = QString::fromUtf8(c.texte);
            EXPECT_EQ(t.exact(texte), c.exact) << t.nom << " " << c.texte;
            EXPECT_EQ(t.chercher(texte, false), c.exact) << t.nom << " " << c.texte;
            EXPECT_EQ(t.chercher(texte, true), c.tolerant) << t.nom << " " << c.texte;
        }
        EXPECT_EQ(t.libelle(n), QStringLiteral("Mutuelle Générale de l'Éducation")) << t.nom;
        EXPECT_EQ(t.libelle(n + 5), QString()) << t.nom;
    }
}

class Contrats : public testing::Test {
protected:
    uint32_t Creer(const char* ACode) {
        TypeContrat c;
        c.Code = QString::fromUtf8(ACode);
        return t.Creer(c);
    }
    Base base;
    TXiContrat& t = base.Contrats();
};

TEST_F(Contrats, LeContratParDefautNePeutEtreSupprime) {
    const uint32_t parDefaut = Creer("");
    const uint32_t autre = Creer("CA");
    EXPECT_THROW(Creer(""), EExceptionCreationImpossible);
    EXPECT_EQ(t.GetNumeroParCode(QStringLiteral("ca")), autre);
    EXPECT_EQ(t.GetNumeroParCode(QString()), parDefaut);
    EXPECT_EQ(t.GetNumeroParCode(QStringLiteral("C")), 0u);

    EXPECT_TRUE(t.EstSupprimable(parDefaut));
    t.SetNumeroContratParDefaut(parDefaut);
    EXPECT_FALSE(t.EstSupprimable(parDefaut));
    EXPECT_TRUE(t.EstModifiable(parDefaut));
    EXPECT_TRUE(t.EstSupprimable(autre));

    t.Vider();
    EXPECT_EQ(t.NumeroContratParDefaut(), 0u);
    EXPECT_TRUE(t.EstSupprimable(parDefaut));
}

TEST_F(Contrats, UneTransactionAnnuleeRendLAncienContratParDefaut) {
    const uint32_t ancien = Creer("");
    t.SetNumeroContratParDefaut(ancien);
    const uint32_t nouveau = Creer("X");

    t.DebuterTransaction();
    t.SetNumeroContratParDefaut(nouveau);
    t.Annuler();
    EXPECT_EQ(t.NumeroContratParDefaut(), ancien);

    // Nested levels: the inner cancel gives back the value of its own start.
    t.DebuterTransaction();
    t.SetNumeroContratParDefaut(nouveau);
    t.DebuterTransaction();
    t.SetNumeroContratParDefaut(0);
    t.Annuler();
    EXPECT_EQ(t.NumeroContratParDefaut(), nouveau);
    t.Valider();
    EXPECT_EQ(t.NumeroContratParDefaut(), nouveau);
    EXPECT_FALSE(t.EstSupprimable(nouveau));
}

} // namespace
} // namespace vsm
