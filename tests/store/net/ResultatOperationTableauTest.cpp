#include "store/net/ResultatOperationTableau.h"
#include "../xi/FixturesClientServeur.h"
#include "core/meta/BinaryFormatter.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

// A cancellation that is not an error.
class TAnnulationSeule : public TResultat {
public:
    bool EstAnnulation() override { return true; }
};

IPtr<TResultatOperationTableau> Nouveau() {
    return IPtr<TResultatOperationTableau>(Creer<TResultatOperationTableau>());
}

// Runs an array operation as the services do: one step per article, an
// Exception handed to the result, the result asked for at the end.
IPtr<IResultat> Operation(IEditionResultatOperationTableau* AResultat, const std::vector<uint32_t>& AArticles,
                          const std::function<void(uint32_t)>& AEtape, TypeOptionOperationTableau AOption) {
    for (const uint32_t a : AArticles) {
        try {
            AEtape(a);
            AResultat->AjouterSucces();
        } catch (const Exception& e) {
            AResultat->IntegrerException(e, a, AOption);
        }
    }
    IPtr<IResultat> r;
    AResultat->GetResultat(AOption, r);
    return r;
}

TEST(ResultatOperationTableau, SansArticle) {
    for (const auto option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        auto r = Nouveau();
        EXPECT_FALSE(r->EstErreur());
        EXPECT_FALSE(r->EstAnnulation());
        IPtr<IResultat> final;
        EXPECT_EQ(r->GetResultat(option, final), option == OOT_ContinuerSiErreurRetourSucces);
        EXPECT_EQ(final.get() != nullptr, option == OOT_ContinuerSiErreurRetourSucces);
    }
}

TEST(ResultatOperationTableau, UneErreurAuMilieu) {
    auto r = Nouveau();
    IPtr<IResultat> final = Operation(
        r.get(), {1, 2, 3},
        [](uint32_t a) {
            if (a == 2)
                throw Exception(QStringLiteral("refus de l'article 2"));
        },
        OOT_ContinuerSiErreur);
    ASSERT_NE(final.get(), nullptr);
    EXPECT_EQ(r->NombreSucces(), 2);
    EXPECT_EQ(Vecteur(r->ArticlesEnErreur()), (std::vector<uint32_t>{2}));
    EXPECT_EQ(r->NombreArticlesEnErreur(), 1);
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_TRUE(r->Resultats()[0]->EstErreur());
    EXPECT_EQ(r->Resultats()[0]->Message(), QStringLiteral("refus de l'article 2"));
    EXPECT_TRUE(final->EstErreur());
    EXPECT_FALSE(final->EstAnnulation());
    EXPECT_EQ(Vecteur(ArticlesEnErreurDeResultat(final.get())), (std::vector<uint32_t>{2}));
    EXPECT_EQ(ArticlesEnErreurDeResultat(nullptr).Length(), 0);
}

TEST(ResultatOperationTableau, ArretAuPremierArticleEnErreur) {
    auto r = Nouveau();
    std::vector<uint32_t> faits;
    EXPECT_THROW(Operation(
                     r.get(), {1, 2, 3},
                     [&](uint32_t a) {
                         if (a == 2)
                             throw Exception(QStringLiteral("non"));
                         faits.push_back(a);
                     },
                     OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_EQ(faits, (std::vector<uint32_t>{1}));

    // Every article cancelled, none done: the raise is a cancellation.
    auto annule = Nouveau();
    IPtr<IResultat> annulation(Creer<TErreurAnnulation>(QStringLiteral("annulé"))->InterfaceResultat());
    try {
        annule->IntegrerResultat(annulation.get(), 4, OOT_AnnulerSiErreur);
        FAIL();
    } catch (const EResultatAnnulation& e) {
        EXPECT_EQ(ObjetDe(e.Resultat().get()), static_cast<TObjetInterfacable*>(annule.get())) << "carries itself";
    }
    EXPECT_TRUE(annule->EstAnnulation());
    EXPECT_EQ(Vecteur(annule->ArticlesAnnules()), (std::vector<uint32_t>{4}));
}

TEST(ResultatOperationTableau, IntegrationDesResultats) {
    auto r = Nouveau();
    EXPECT_TRUE(r->IntegrerResultat(nullptr, 1, OOT_ContinuerSiErreur));
    IPtr<IResultat> simple(Creer<TResultat>()->InterfaceResultat());
    EXPECT_TRUE(r->IntegrerResultat(simple.get(), 2, OOT_ContinuerSiErreur)) << "neither error nor cancellation";
    IPtr<IResultat> sansErreur(Creer<TAnnulationSeule>()->InterfaceResultat());
    EXPECT_FALSE(r->IntegrerResultat(sansErreur.get(), 3, OOT_AnnulerSiErreur));
    EXPECT_EQ(r->NombreSucces(), 2);
    EXPECT_EQ(r->NombreResultats(), 2);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(r->EstAnnulation()) << "some articles succeeded";

    // An exception that carries a result hands that result over.
    IPtr<IResultat> porte(Creer<TErreur>(QStringLiteral("porté"))->InterfaceResultat());
    EXPECT_TRUE(r->IntegrerException(EResultat(porte), 5, OOT_ContinuerSiErreur));
    EXPECT_EQ(r->Resultats().back().get(), porte.get());
}

TEST(ResultatOperationTableau, TitresDesResultatsPartiels) {
    struct {
        IPtr<IEditionResultatOperationTableau> R;
        const char* Message;
        bool Tolerance;
    } const cas[] = {
        {CreerResultatSuppressionTableauPartielle(), "Erreur(s) lors de la suppression d'un tableau d'articles", true},
        {CreerResultatModificationTableauPartielle(), "Erreur(s) lors de la modification d'un tableau d'articles",
         false},
        {CreerResultatCreationTableauPartielle(), "Erreur(s) lors de la création d'un tableau d'articles", false},
    };
    for (const auto& c : cas) {
        IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(c.R);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Message(), QString::fromUtf8(c.Message));
        EXPECT_EQ(dynamic_cast<TResultatOperationTableau*>(ObjetDe(r.get()))->ToleranceArticlesAbsents(), c.Tolerance);
    }
}

// The base being read, as a reader's context gives its tables by stored name.
class TContexteTest : public TObjetInterfacable, public IContexteSerialisation, public IContexteTablesStockees {
    VSM_INTERFACES(TObjetInterfacable, IContexteSerialisation, IContexteTablesStockees)
public:
    explicit TContexteTest(TXiClientServeur_* ATable) : FTable(ATable) {}
    TXiClientServeur_* TableParNomStocke(const QString& ANom) override {
        return ANom == QStringLiteral("Eleves") ? FTable : nullptr;
    }

private:
    TXiClientServeur_* FTable;
};

// Gives the table its stored name and performs its writes.
class TPersistanceNom : public TObjetInterfacable, public IPersistanceXi {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
    explicit TPersistanceNom(TXiClientServeur_* ATable) : FTable(ATable) {}
    uint32_t CreerArticle(void* AContenu) override {
        FTable->DefinirIdentContenu(AContenu, FTable->ProchainIdent());
        return FTable->AjouterArticle(AContenu);
    }
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override {
        FTable->ModifierArticle(ANumero, AContenu);
    }
    void SupprimerArticle(uint32_t ANumero) override { FTable->SupprimerArticle(ANumero); }
    QString NomTable() override { return QStringLiteral("Eleves"); }

private:
    TXiClientServeur_* FTable;
};

class ResultatSurLeFil : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerClassesResultatsTableau();
        Base.Classes->Creer(TClasse{});
        for (int i = 0; i < 4; ++i)
            Base.Eleves->Creer(Eleve(1)); // numbers 1..4, idents 1..4
        Base.Eleves->Supprimer(1);
        Base.Eleves->Creer(Eleve(1)); // number 1 again, ident 5
        Base.Eleves->SetPersistance(IPtr<IPersistanceXi>(Creer<TPersistanceNom>(Base.Eleves)));
    }
    void TearDown() override { Base.Eleves->SetPersistance(nullptr); }

    QByteArray Ecrire(IResultat* AResultat) {
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        f->EcrireInterface(AResultat, &TFSComplet);
        return flux.Octets();
    }
    IPtr<IResultatOperationTableau> Lire(const QByteArray& AOctets) {
        TFluxMemoire flux(AOctets);
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        f->SetContexte(IPtr<IContexteSerialisation>(Creer<TContexteTest>(Base.Eleves)));
        return Supports<IResultatOperationTableau>(f->LireInterface(&TFSComplet));
    }

    TBaseTest Base;
};

TEST_F(ResultatSurLeFil, LesArticlesVoyagentParIdent) {
    IPtr<IEditionResultatOperationTableau> edition = CreerResultatModificationTableauPartielle();
    edition->SetTable(Base.Eleves);
    edition->AjouterSucces();
    edition->AjouterArticleEnErreur(1); // ident 5
    edition->AjouterArticleEnErreur(3); // ident 3
    edition->AjouterArticleAnnule(3);
    IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(edition);
    const QByteArray octets = Ecrire(r.get());

    // After the class name and the (empty) child results: the stored name, the
    // successes, the identifiers in error, the cancelled identifiers.
    QByteArray fin;
    {
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        f->EcrireChaine(QStringLiteral("Eleves"));
        for (const uint32_t v : {1u, 2u, 5u, 3u, 1u, 3u})
            f->EcrireCardinal(v);
        fin = flux.Octets();
    }
    EXPECT_TRUE(octets.endsWith(fin));

    IPtr<IResultatOperationTableau> lu = Lire(octets);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Message(), QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"));
    EXPECT_EQ(lu->NombreSucces(), 1);
    EXPECT_EQ(Vecteur(lu->ArticlesEnErreur()), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Vecteur(lu->ArticlesAnnules()), (std::vector<uint32_t>{3}));
}

TEST_F(ResultatSurLeFil, ArticlesSupprimesEntreTempsIdentifiant0) {
    IPtr<IEditionResultatOperationTableau> suppression = CreerResultatSuppressionTableauPartielle();
    suppression->SetTable(Base.Eleves);
    suppression->AjouterArticleEnErreur(2);
    suppression->AjouterArticleEnErreur(4);
    Base.Eleves->Supprimer(2);
    Base.Eleves->Supprimer(4);
    IPtr<IResultatOperationTableau> lu = Lire(Ecrire(Supports<IResultatOperationTableau>(suppression).get()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(Vecteur(lu->ArticlesEnErreur()), (std::vector<uint32_t>{0, 0}));

    // Without the tolerance a missing article cannot be written.
    IPtr<IEditionResultatOperationTableau> modification = CreerResultatModificationTableauPartielle();
    modification->SetTable(Base.Eleves);
    modification->AjouterArticleEnErreur(2);
    EXPECT_THROW(Ecrire(Supports<IResultatOperationTableau>(modification).get()), EExceptionArticleInexistant);
}

TEST_F(ResultatSurLeFil, UnIdentifiantInconnuALaLectureEstRefuse) {
    IPtr<IEditionResultatOperationTableau> edition = CreerResultatModificationTableauPartielle();
    edition->SetTable(Base.Eleves);
    edition->AjouterArticleEnErreur(3);
    const QByteArray octets = Ecrire(Supports<IResultatOperationTableau>(edition).get());
    Base.Eleves->Supprimer(3); // ident 3 is gone from the base being read
    EXPECT_THROW(Lire(octets), EExceptionArticleInexistant);
}

} // namespace
