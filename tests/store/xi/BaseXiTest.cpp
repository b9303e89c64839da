#include "FixturesClientServeur.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

// Records every notification it receives as one line "path|arg".
class TAbonne {
public:
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        FRecus << AEvenement.join(QLatin1Char('/')) + QStringLiteral("|%1").arg(AArg ? *static_cast<int*>(AArg) : 0);
    }
    TypeCallbackNotification Methode() { return TypeCallbackNotification(this, &TAbonne::Recevoir); }
    QStringList FRecus;
};

// The stored base's share as far as the base sees it: the simulation flag.
class TProprietaireTest : public TObjetInterfacable, public IBaseTrans {
    VSM_INTERFACES(TObjetInterfacable, IBaseTrans)
public:
    TProprietaireTest() : TObjetInterfacable(false) {}
    IPtr<ITransactionBase> CreerTransaction(bool) override { return nullptr; }
    IPtr<ITransactionBase> GetTransactionCourante() override { return nullptr; }
    void SetTransactionCourante(ITransactionBase*) override {}
    bool EstEnSimulation() override { return FSimulation; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return nullptr; }
    bool FSimulation = false;
};

TEST(PublisherBaseXi, CheminsDesEvenements) {
    TBaseTest base;
    struct TCas {
        const TXi_* Table;
        TypeOperation Genre;
        uint32_t Numero;
        QStringList Attendu;
    } const cas[] = {
        {base.Eleves, cNotifGenerique, 0, {"XICS", "TXiEleve"}},
        {base.Eleves, cNotifGenerique, 5, {"XICS", "TXiEleve", "NotifGenerique", "5"}},
        {base.Eleves, cNotifApresModification, 12, {"XICS", "TXiEleve", "ApresModification", "12"}},
        {base.Civilites, cNotifAvantSuppression, 0, {"XICS", "TXiCivilite", "AvantSuppression"}},
        {nullptr, cNotifGenerique, 0, {"XICS"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TPublisherBaseXi::CheminEvenement(c.Table, c.Genre, c.Numero), c.Attendu);
}

TEST(PublisherBaseXi, PublieSeulementPourLesTablesObservees) {
    TBaseTest base;
    TPublisherBaseXi& pub = base.Publisher();
    TAbonne abonne;
    int valeur = 7;
    pub.Notifier(base.Eleves, cNotifApresCreation, &valeur, 1);
    EXPECT_TRUE(abonne.FRecus.isEmpty());

    ASSERT_TRUE(pub.Abonner(base.Eleves, cNotifGenerique, 0, abonne.Methode()));
    pub.Notifier(base.Eleves, cNotifAvantCreation, &valeur, 1);
    pub.Notifier(base.Eleves, cNotifApresCreation, &valeur, 1);
    pub.Notifier(base.Civilites, cNotifApresCreation, &valeur, 2); // nobody observes civilities
    EXPECT_EQ(abonne.FRecus, (QStringList{"AvantCreation/1|7", "ApresCreation/1|7"}));

    // Every table once someone subscribes to all of them.
    TAbonne tout;
    ASSERT_TRUE(pub.Abonner(nullptr, cNotifGenerique, 0, tout.Methode()));
    EXPECT_EQ(pub.NombreAbonnements(nullptr), 1);
    pub.Notifier(base.Civilites, cNotifApresSuppression, nullptr, 2);
    EXPECT_EQ(tout.FRecus, (QStringList{"TXiCivilite/ApresSuppression/2|0"}));
    ASSERT_TRUE(pub.Desabonner(nullptr, cNotifGenerique, 0, tout.Methode()));
    EXPECT_EQ(pub.NombreAbonnements(nullptr), 0);
}

TEST(PublisherBaseXi, LesAbonnementsSontComptes) {
    TBaseTest base;
    TPublisherBaseXi& pub = base.Publisher();
    TAbonne a, b;
    ASSERT_TRUE(pub.Abonner(base.Eleves, cNotifGenerique, 0, a.Methode()));
    ASSERT_TRUE(pub.Abonner(base.Eleves, cNotifApresModification, 0, b.Methode()));
    EXPECT_FALSE(pub.Abonner(base.Eleves, cNotifGenerique, 0, a.Methode())) << "already subscribed: not counted";
    EXPECT_EQ(pub.NombreAbonnements(base.Eleves), 2);
    ASSERT_TRUE(pub.Desabonner(base.Eleves, cNotifApresModification, 0, b.Methode()));
    EXPECT_FALSE(pub.Desabonner(base.Eleves, cNotifApresModification, 0, b.Methode()));
    pub.Notifier(base.Eleves, cNotifApresModification, nullptr, 3);
    EXPECT_EQ(a.FRecus, (QStringList{"ApresModification/3|0"}));
    ASSERT_TRUE(pub.Desabonner(base.Eleves, cNotifGenerique, 0, a.Methode()));
    EXPECT_EQ(pub.NombreAbonnements(base.Eleves), 0);
}

TEST(PublisherBaseXi, RienEnSimulationNiSousInhibition) {
    TBaseTest base;
    TProprietaireTest proprietaire;
    TSetupBaseXi::DefinirProprietaireTransactions(&base, &proprietaire);
    TAbonne abonne;
    base.Publisher().Abonner(nullptr, cNotifGenerique, 0, abonne.Methode());

    proprietaire.FSimulation = true;
    EXPECT_TRUE(base.EstEnSimulation());
    base.Publisher().Notifier(base.Eleves, cNotifApresCreation, nullptr, 1);
    EXPECT_TRUE(abonne.FRecus.isEmpty());

    proprietaire.FSimulation = false;
    base.Publisher().InhiberEvenementsBase();
    base.Publisher().Notifier(base.Eleves, cNotifApresCreation, nullptr, 1);
    EXPECT_TRUE(abonne.FRecus.isEmpty());
    base.Publisher().DesinhiberEvenementsBase();
    base.Publisher().Notifier(base.Eleves, cNotifApresCreation, nullptr, 1);
    EXPECT_EQ(abonne.FRecus.size(), 1);
    TSetupBaseXi::DefinirProprietaireTransactions(&base, nullptr);
    EXPECT_FALSE(base.EstEnSimulation());
}

class TXiCiviliteDerivee : public TXiCivilite {};

class TBaseAvecDerivee : public TBaseTest {
public:
    TBaseAvecDerivee() : TBaseTest(0, false) { Construire(); }
    void CreerTables() override {
        TBaseTest::CreerTables();
        Derivee = new TXiCiviliteDerivee;
        AjouterTable(Derivee);
    }
    TXiCiviliteDerivee* Derivee = nullptr;
};

TEST(BaseXi, RechercheDesTablesParClasse) {
    TBaseAvecDerivee base;
    base.Construire(); // a second call builds nothing more
    EXPECT_EQ(base.NombreTables(), 4);
    EXPECT_EQ(base.GetTableFromIndex(2), base.Eleves);
    EXPECT_THROW(base.GetTableFromIndex(4), std::out_of_range);
    EXPECT_EQ(base.GetTableFromType<TXiEleve>(), base.Eleves);
    EXPECT_EQ(base.GetTableFromType<TXiClientServeur<TClasse>>(), nullptr) << "an ancestor class is not filed";
    EXPECT_EQ(base.GetTableDeClasse<TXiClientServeur<TClasse>>(), base.Classes);
    EXPECT_EQ(base.GetTableDeClasse<TXiClientServeur_>(), base.Civilites) << "the first in table order";
    EXPECT_EQ(base.GetTableDeClasse<TXiCiviliteDerivee>(), base.Derivee);
}

class TRequetesUn : public TRequetesXi {
public:
    using TRequetesXi::TRequetesXi;
};
class TRequetesDeux : public TRequetesUn {
public:
    using TRequetesUn::TRequetesUn;
};

TEST(BaseXi, RequetesParClasse) {
    TBaseTest base;
    auto* un = new TRequetesUn(&base);
    base.AjouterRequetes(un);
    EXPECT_EQ(&base.Requetes<TRequetesUn>(), un);
    EXPECT_THROW(base.Requetes<TRequetesDeux>(), Exception) << "only the exact class is filed";
    auto* deux = new TRequetesDeux(&base);
    base.AjouterRequetes(deux);
    EXPECT_EQ(&base.Requetes<TRequetesDeux>(), deux);
    // A second object of a class is refused and freed; the first stays.
    EXPECT_THROW(base.AjouterRequetes(new TRequetesUn(&base)), Exception);
    EXPECT_EQ(&base.Requetes<TRequetesUn>(), un);
}

TEST(BaseXi, ConstructionEtTransactions) {
    TBaseTest base;
    EXPECT_EQ(base.Eleves->AssociationGenres(), &base.AssociationGenres());
    EXPECT_EQ(base.AssociationGenres().TableDuGenre(&TypeInfoGenreTest, 1), base.Classes);
    EXPECT_EQ(base.AssociationGenres().TableDuGenre(&TypeInfoGenreTest, 2), nullptr);
    EXPECT_EQ(base.Civilites->ReferencementsEntrants().size(), 2u) << "NumeroCivilite and the kind reference";

    base.Classes->Creer(TClasse{});
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransaction(&base, transaction);
    EXPECT_EQ(transaction.FTables.size(), 3u);
    base.Civilites->Creer(TCivilite{0, 1});
    base.Eleves->Creer(Eleve(1));
    transaction.Annuler();
    EXPECT_EQ(base.Civilites->NombreArticles(), 0u);
    EXPECT_EQ(base.Eleves->NombreArticles(), 0u);
    EXPECT_TRUE(transaction.FTables.empty());

    TSetupBaseXi::DebuterTransaction(&base, transaction);
    base.Eleves->Creer(Eleve(1));
    transaction.Valider();
    EXPECT_EQ(base.Eleves->NombreArticles(), 1u);
    EXPECT_FALSE(base.Eleves->EnTransaction());

    base.Vider();
    EXPECT_EQ(base.Eleves->NombreArticles(), 0u);
    EXPECT_EQ(base.Classes->NombreArticles(), 0u);
}

TEST(BaseXi, PurgeDesArticlesOrphelins) {
    TBaseTest base;
    base.Classes->Creer(TClasse{});
    for (int32_t code : {1, 2, 3})
        base.Civilites->Creer(TCivilite{0, code});
    base.Eleves->Creer(Eleve(1, 2));
    base.PurgerArticlesOrphelins();
    EXPECT_EQ(Vecteur(base.Civilites->Numeros()), (std::vector<uint32_t>{2}));
}

// Records the calls of the manager of initial articles; fails on request.
class TGestionnaireTest : public TGestionnaireArticlesInitiaux {
public:
    void Initialiser(bool AOption) override { FAppels << QStringLiteral("I%1").arg(AOption); }
    void DeclarerArticlesParDefaut(bool AOption) override {
        FAppels << QStringLiteral("D%1").arg(AOption);
        if (FEchec)
            throw Exception(QStringLiteral("échec"));
    }
    void CreerArticlesInitiaux(uint32_t ANombre) override { FAppels << QStringLiteral("C%1").arg(ANombre); }
    QStringList FAppels;
    bool FEchec = false;
};

TEST(BaseXi, ArticlesInitiaux) {
    TBaseTest base;
    base.Civilites->Creer(TCivilite{0, 1});
    IPtr<TGestionnaireTest> gestionnaire(Creer<TGestionnaireTest>());
    base.DeclarerGestionnaireArticlesInitiaux(typeid(TXiCivilite),
                                              IPtr<IGestionnaireArticlesInitiaux>(gestionnaire.get()));
    base.CreerArticlesInitiaux(std::nullopt, false);
    base.CreerArticlesInitiaux(typeid(TXiCivilite), true);
    EXPECT_EQ(gestionnaire->FAppels, (QStringList{"I0", "D0", "C1", "I1", "D1"}));
    gestionnaire->FAppels.clear();
    gestionnaire->FEchec = true;
    EXPECT_NO_THROW(base.CreerArticlesInitiaux(typeid(TXiCivilite), false));
    EXPECT_EQ(gestionnaire->FAppels, (QStringList{"I0", "D0"}));
}

TEST(BaseXi, ObjetsAttaches) {
    struct TObjet {
        explicit TObjet(int* ADetruits) : FDetruits(ADetruits) {}
        ~TObjet() { ++*FDetruits; }
        int* FDetruits;
    };
    int detruits = 0;
    TObjet libre(&detruits);
    {
        TBaseTest base;
        EXPECT_EQ(base.ObjetAttache<TObjet>(), nullptr);
        base.AttacherObjet(new TObjet(&detruits), true);
        base.AttacherObjet(&libre, false); // replaces the filed one; the owned one stays owned
        EXPECT_EQ(base.ObjetAttache<TObjet>(), &libre);
    }
    EXPECT_EQ(detruits, 1);
}

} // namespace
