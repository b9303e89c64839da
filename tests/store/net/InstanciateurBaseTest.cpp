// Serialisation contexts (the named directory, the stored base's context that
// answers its data blocks first) and the base instanciator's publication of
// the current base.

#include "BaseEssaiNetBase.h"

#include "core/invocation/ProxyServiceInvocable.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test_netbase;

namespace {

struct TAnimal {
    virtual ~TAnimal() = default;
};
struct TChien : TAnimal {};
struct TChat : TAnimal {};

TEST(ContexteSerialisation, ObjectsAndInterfacesByNameAndTheirClasses) {
    IPtr<IContexteSerialisationObjets> c(Creer<TContexteSerialisation>());
    TChien chien;
    c->SetObjet(QStringLiteral("chien"), &chien);
    EXPECT_EQ(c->GetObjet(QStringLiteral("chien")).Comme<TChien>(), &chien);
    EXPECT_EQ(c->GetObjet(QStringLiteral("chien")).Comme<TAnimal>(), static_cast<TAnimal*>(&chien));
    EXPECT_EQ(c->GetObjet(QStringLiteral("chien")).Comme<TChat>(), nullptr) << "another class";

    try {
        c->GetObjet(QStringLiteral("chat"));
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Elément introuvable : chat"));
    }
    c->SetObjet(QStringLiteral("chien"), TObjetContexte());
    EXPECT_THROW(c->GetObjet(QStringLiteral("chien")), EListError) << "an empty object removes the name";

    IPtr<IInterface> i(Creer<TContexteSerialisation>()->Interface());
    c->SetInterface(QStringLiteral("i"), i.get());
    EXPECT_EQ(c->GetInterface(QStringLiteral("i")), i);
    c->SetInterface(QStringLiteral("i"), nullptr);
    EXPECT_THROW(c->GetInterface(QStringLiteral("i")), EListError);

    EXPECT_EQ(ObjetDuContexte<TChien>(c.get(), QStringLiteral("absent")), nullptr);
}

class InstanciateurBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        Instanciateur = Creer<TInstanciateurEssai>(&Reglages);
    }
    QTemporaryDir FTemp;
    TReglagesEssai Reglages;
    IPtr<TInstanciateurEssai> Instanciateur;
};

TEST_F(InstanciateurBase, TheBaseContextAnswersItsDataBlocksFirst) {
    TCoupleEssai c(Instanciateur);
    IPtr<IErreur> e;
    c.Stockee->InitialiserNouvelleBase(nullptr, true, e);
    IPtr<IContexteSerialisationObjets> contexte = Supports<IContexteSerialisationObjets>(c.Stockee->Contexte());
    ASSERT_TRUE(contexte);
    EXPECT_EQ(contexte->GetObjet(QStringLiteral("NetBase")).Comme<TNetBase>(), c.Stockee);
    EXPECT_EQ(contexte->GetObjet(QStringLiteral("BaseXi")).Comme<TBaseXi>(), c.Base.get());

    TChien chien;
    contexte->SetObjet(QStringLiteral("Matieres"), &chien);
    TNetXi* matieres = c.Stockee->GetNetTableParNom(QStringLiteral("Matieres"));
    ASSERT_NE(matieres, nullptr);
    EXPECT_EQ(contexte->GetObjet(QStringLiteral("Matieres")).Comme<TCustomNetDonnee>(), matieres)
        << "the stored table, not the object registered under its name";
    EXPECT_EQ(ObjetDuContexte<TNetXi>(c.Stockee->Contexte().get(), QStringLiteral("Matieres")), matieres);

    IPtr<IContexteTablesStockees> tables = Supports<IContexteTablesStockees>(c.Stockee->Contexte());
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->TableParNomStocke(QStringLiteral("Notes")), c.Base->Notes);
    EXPECT_EQ(tables->TableParNomStocke(QStringLiteral("Absente")), nullptr);
    EXPECT_THROW(contexte->GetObjet(QStringLiteral("Absente")), EListError);
}

TEST_F(InstanciateurBase, OnlyTheCurrentBaseIsPublished) {
    const QString chemin = FTemp.filePath(QStringLiteral("notes.npr"));
    {
        TCoupleEssai c(Instanciateur);
        c.Creer(chemin);
    }
    TCibleEssai* cible = Instanciateur->Cible.get();
    EXPECT_EQ(Instanciateur->GetBasePubliee(), nullptr);

    // A base received whole in a stream is published when it is the current one (number 0).
    TCoupleEssai courante(Instanciateur);
    courante.Stockee->AjouterEtat(ENB_LectureFlux);
    IPtr<IErreur> e;
    courante.Stockee->Instanciateur()->ApresOuverture(courante.Stockee);
    EXPECT_EQ(Instanciateur->GetBasePubliee(), courante.Stockee);
    EXPECT_EQ(cible->Contexte, courante.Stockee->Contexte().get());
    EXPECT_EQ(cible->Listes, std::vector<TListeProxiesServicesInvocables*>{courante.Stockee->ListeProxiesLocale()});

    TCoupleEssai secondaire(Instanciateur, 1);
    secondaire.Stockee->Instanciateur()->ApresOuverture(secondaire.Stockee);
    EXPECT_EQ(Instanciateur->GetBasePubliee(), courante.Stockee) << "a secondary base is not published";
    secondaire.Stockee->FermerBase();
    EXPECT_EQ(Instanciateur->GetBasePubliee(), courante.Stockee) << "nor does its closing unpublish the current one";

    TCoupleEssai autre(Instanciateur);
    try {
        Instanciateur->PublierBase(autre.Stockee);
        FAIL();
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Impossible de publier deux bases"));
    }
    Instanciateur->PublierBase(courante.Stockee);
    EXPECT_EQ(Instanciateur->GetBasePubliee(), courante.Stockee) << "publishing it again changes nothing";

    courante.Stockee->FermerBase();
    EXPECT_EQ(Instanciateur->GetBasePubliee(), nullptr);
    EXPECT_EQ(cible->Contexte, nullptr);
    EXPECT_TRUE(cible->Listes.empty());
}

TEST_F(InstanciateurBase, DefaultsOfAnEdition) {
    TCoupleEssai c(Instanciateur);
    IPersonnalisationNetBase* p = Instanciateur.get();
    IPtr<IInstanciateurBase> i = Supports<IInstanciateurBase>(Instanciateur->Interface());
    ASSERT_TRUE(i);
    TypeModesOuvertureFichier modes;
    IPtr<TCustomInstanciateurBase> defaut = Instanciateur;
    defaut->TCustomInstanciateurBase::GetModesOuverture(c.Stockee, modes);
    EXPECT_EQ(modes, TypeModesOuvertureFichier{GOF_LectureEcritureExclusive});
    EXPECT_EQ(p->GetParametreEntier(), 0);
    EXPECT_TRUE(p->GetParametreBooleen());
    IPtr<IControleFinLecture> controle;
    p->GetControleFinLecture(controle);
    EXPECT_FALSE(controle);
    IPtr<IInterface> verifiable;
    p->GetVerifiable(c.Stockee, verifiable);
    EXPECT_FALSE(verifiable);
    // The work session the base got holds its control flags.
    ASSERT_NE(c.Stockee->SessionDeTravail(), nullptr);
}

} // namespace
