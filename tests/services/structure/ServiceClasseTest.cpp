// The class service: what a new class is wired into (constraints record,
// level from its name, national-exam publication date, year and period
// settings), and deletion with what hangs on the class, undone whole when the
// store still finds a reference, the built-in class refused.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_Niveau.h"
#include "services/structure/IServiceClasse.h"
#include "store/net/ResultatOperationTableau.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;
using PO = TypePeriodeNotationOfficielle;

class ServiceClasse : public ::testing::Test, protected TBaseServicesStructure {
protected:
    ServiceClasse() {
        FService = FProxies.Service<IServiceClasse>();
        FBase.ParametresAnnee().SetDateFinPeriodeNotation(PO::SecondTrimestre, J(3, 16));
        for (const char* libelle : {"Trimestre 1", "Trimestre 2"}) {
            TypePeriodeNotation p;
            Periodes().InitialiserArticle(p);
            p.Libelle = QString::fromUtf8(libelle);
            FPeriodes.push_back(Periodes().Creer(p));
        }
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    TXiNiveau& Niveaux() { return FBase.Xi<TXiNiveau>(); }
    TXiContraintesClasse& Contraintes() { return FBase.Xi<TXiContraintesClasse>(); }
    uint32_t Niveau(const char* ALibelle, uint32_t ARangStandard = 0) {
        TypeNiveau n;
        Niveaux().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        const uint32_t numero = Niveaux().Creer(n);
        if (ARangStandard)
            Niveaux().SetNiveauStandard(ARangStandard, numero);
        return numero;
    }
    uint32_t Creer(const QString& ANom, bool AParDefaut = false) {
        uint32_t n = 0;
        FService->Creer(ANom, AParDefaut, n);
        return n;
    }
    const TypeClasse& C(uint32_t ANumero) { return *Classes().Contenu(ANumero); }
    // The class's year and period settings, by period number.
    std::vector<uint32_t> PeriodesDe(uint32_t AClasse) {
        std::vector<uint32_t> r;
        for (const uint32_t n : RelationsPeriodes().Numeros())
            if (RelationsPeriodes().Contenu(n)->NumeroClasse == AClasse)
                r.push_back(RelationsPeriodes().Contenu(n)->NumeroPeriodeNotation);
        std::sort(r.begin(), r.end());
        return r;
    }

    IPtr<IServiceClasse> FService;
    std::vector<uint32_t> FPeriodes;
};

TEST_F(ServiceClasse, ANewClassWithoutLevelTakesTheOneItsNameDesignates) {
    const uint32_t sixieme = Niveau("6ème", 1);
    const uint32_t seconde = Niveau("Seconde", 5);
    const uint32_t z = Niveau("Z");
    struct Cas {
        const char* Nom;
        uint32_t Niveau;
    };
    const Cas cas[] = {
        {"6C", sixieme},   {"sec 3", seconde}, {"SECONDE B", seconde}, {"2nde A", seconde},
        {"Zèbre", z},      {"Y1", 0},          {"", 0},
    };
    for (const Cas& c : cas) {
        const uint32_t n = Creer(QString::fromUtf8(c.Nom));
        EXPECT_EQ(C(n).NumeroNiveau, c.Niveau) << c.Nom;
    }
}

TEST_F(ServiceClasse, ANewClassIsWiredIntoItsConstraintsAndPeriods) {
    const uint32_t n = Creer(QStringLiteral("5A"));
    ASSERT_TRUE(Classes().ExisteArticle(n));
    EXPECT_EQ(C(n).Nom, QStringLiteral("5A"));
    EXPECT_TRUE(Contraintes().ExisteArticle(C(n).NumeroContraintes));
    EXPECT_EQ(C(n).Couleur, CouleurClasseParDefaut);
    std::vector<uint32_t> attendues{0};
    attendues.insert(attendues.end(), FPeriodes.begin(), FPeriodes.end());
    EXPECT_EQ(PeriodesDe(n), attendues) << "one for the whole year, then one per period";
    // A class made as the default one still gets its settings.
    EXPECT_EQ(PeriodesDe(Creer(QStringLiteral("5B"), true)), attendues);
}

TEST_F(ServiceClasse, TheFullCreationKeepsWhatItIsGiven) {
    const uint32_t niveau = Niveau("Quatrième");
    TypeContraintesClasse k;
    Contraintes().InitialiserArticle(k);
    k.MaxHeuresParJour = 7;
    k.TravailEnDemiJournee = true;
    uint32_t n = 0;
    FService->CreerInfosCompletAvecContraintes(QStringLiteral("4B"), QStringLiteral("bilingue"), 28, 0, niveau, 0, 0,
                                               0, QStringLiteral("4EME B"), C(FClasse).NumeroEtablissementBase,
                                               0x00112233, k, TypeGenreNotation::Trimestrielle, n);
    const TypeClasse& c = C(n);
    EXPECT_EQ(c.Infos, QStringLiteral("bilingue"));
    EXPECT_EQ(c.Effectif, 28u);
    EXPECT_EQ(c.NumeroNiveau, niveau) << "a level given is kept whatever the name";
    EXPECT_EQ(c.NomDivisionGEP, QStringLiteral("4EME B"));
    EXPECT_EQ(c.Couleur, 0x00112233);
    EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Trimestrielle);
    EXPECT_EQ(c.DatePublierBrevet, J(3, 17)) << "the day after the second trimester";
    EXPECT_EQ(Contraintes().Contenu(c.NumeroContraintes)->MaxHeuresParJour, 7u);
    EXPECT_TRUE(Contraintes().Contenu(c.NumeroContraintes)->TravailEnDemiJournee);
}

TEST_F(ServiceClasse, DeletionTakesTheClassSettingsAndConstraintsAlong) {
    const uint32_t n = Creer(QStringLiteral("3A"));
    const uint32_t contraintes = C(n).NumeroContraintes;
    const uint32_t autres = RelationsPeriodes().NombreArticles() - uint32_t(PeriodesDe(n).size());
    FService->Supprimer(n);
    EXPECT_FALSE(Classes().ExisteArticle(n));
    EXPECT_FALSE(Contraintes().ExisteArticle(contraintes));
    EXPECT_EQ(RelationsPeriodes().NombreArticles(), autres);
}

TEST_F(ServiceClasse, ARefusedDeletionLeavesTheBaseUnchanged) {
    // A student's stay still refers to the class when the store deletes it.
    const uint32_t n = Creer(QStringLiteral("3B"));
    Sejour(FEleve, G::Classe, n, J(9, 1), J(6, 30));
    const size_t reglages = PeriodesDe(n).size();
    EXPECT_THROW(FService->Supprimer(n), Exception);
    EXPECT_TRUE(Classes().ExisteArticle(n));
    EXPECT_TRUE(Contraintes().ExisteArticle(C(n).NumeroContraintes));
    EXPECT_EQ(PeriodesDe(n).size(), reglages) << "the settings deleted first come back";

    try {
        FService->Supprimer(FClasseVide);
        ADD_FAILURE() << "the built-in class was deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    }
    EXPECT_TRUE(Classes().ExisteArticle(FClasseVide));
}

TEST_F(ServiceClasse, DeletingEveryClassKeepsTheBuiltInOne) {
    Creer(QStringLiteral("3C"));
    IPtr<IResultat> r = FService->SupprimerToutes(OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(V(partiel->ArticlesEnErreur()), (std::vector<uint32_t>{FClasseVide}))
        << "the first class goes with its class part";
    EXPECT_EQ(V(Classes().Numeros()), (std::vector<uint32_t>{FClasseVide}));
}

} // namespace
} // namespace vsm
