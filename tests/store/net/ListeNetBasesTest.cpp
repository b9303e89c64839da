// The numbered list of open bases: slots made on demand and reused, the
// instanciator that fills them, the subscribers and the global-table updater
// told of every addition and removal, and the global access functions.

#include "store/net/ListeNetBases.h"
#include "core/containers/Stockage.h"
#include "core/objects/DictionnaireExtensions.h"
#include "store/net/I_PersonnalisationNetBase.h"
#include "store/net/NetBase.h"
#include "store/net/NetFormatter.h"
#include "store/xi/BaseXi.h"
#include "store/xi/MajGlobalesTablesXi.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class TBaseVide : public TBaseXi {
public:
    explicit TBaseVide(int32_t ANumero) : TBaseXi(ANumero) { Construire(); }
    void CreerTables() override {}
};

// Makes an empty store and its stored base, and counts them.
class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurBase {
    VSM_INTERFACES(TObjetInterfacable, IInstanciateurBase)
public:
    void CreerBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        ++Creations;
        ABaseXi = new TBaseVide(ANumeroBase);
        ANetBase = vsm::Creer<TNetBase>(ABaseXi, nullptr, QStringLiteral(".npr"), ANumeroBase);
    }
    TNetBase* GetBasePubliee() override { return Publiee; }
    void PublierBase(TNetBase* ANetBase) override { Publiee = ANetBase; }

    int Creations = 0;
    TNetBase* Publiee = nullptr;
};

class TMajEssai : public TMajGlobalesTablesXi {
public:
    TBaseXi* Tables[4] = {};

protected:
    void DeclarerGlobales() override { DeclarerTableau(Tables); }
};

// Keeps the events a list publishes, with the pair each came with.
struct TAbonne {
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        Evenements << AEvenement.join(u'/');
        Couples.push_back(*static_cast<TypeCoupleBaseXiNetBase*>(AArg));
    }
    QStringList Evenements;
    std::vector<TypeCoupleBaseXiNetBase> Couples;
};

class ListeNetBases : public ::testing::Test {
protected:
    void SetUp() override {
        Instanciateur = vsm::Creer<TInstanciateurEssai>();
        FGardeInstanciateur = IPtr<IInstanciateurBase>(Instanciateur);
        Maj = vsm::Creer<TMajEssai>();
        Liste = vsm::Creer<TListeNetBases>(FGardeInstanciateur, IPtr<IMajGlobalesTablesXi>(Maj));
        FGardeListe = IPtr<IListeNetBases>(Liste);
        Liste->GetPublisher()->AbonnerATout(TypeCallbackNotification(&Abonne, &TAbonne::Recevoir));
    }
    void TearDown() override { DefinirBaseCourante(0); }

    TInstanciateurEssai* Instanciateur = nullptr;
    TMajEssai* Maj = nullptr;
    TListeNetBases* Liste = nullptr;
    TAbonne Abonne;

private:
    IPtr<IInstanciateurBase> FGardeInstanciateur;
    IPtr<IListeNetBases> FGardeListe;
};

TEST_F(ListeNetBases, LookupsBeyondTheSlotsAnswerNothingAndGrowNothing) {
    EXPECT_EQ(Liste->GetNetBase(5), nullptr);
    EXPECT_EQ(Liste->GetBaseXi(5), nullptr);
    EXPECT_EQ(Liste->GetNetBase(-1), nullptr);
    EXPECT_FALSE(Liste->EstOccupe(5));
    EXPECT_FALSE(Liste->EstBaseChargee(5));
    EXPECT_FALSE(Liste->EstBaseModifiee(5));
    EXPECT_EQ(Liste->NombreEmplacements(), 0);
    EXPECT_EQ(Liste->PremierNumeroLibre(), 0);
    EXPECT_EQ(Liste->NumeroDe(nullptr), -1);
}

TEST_F(ListeNetBases, CreatingBaseThreeMakesFourSlotsAndTellsEveryone) {
    TNetBase* base = Liste->CreerBase(3, nullptr);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Liste->NombreEmplacements(), 4);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Liste->EstOccupe(i)) << i;
    EXPECT_TRUE(Liste->EstOccupe(3));
    EXPECT_EQ(Liste->PremierNumeroLibre(), 0);
    EXPECT_EQ(Liste->NumeroDe(base), 3);
    EXPECT_EQ(base->GetNumeroBase(), 3);
    // The stored base is attached to its store.
    EXPECT_EQ(base->BaseXi(), Liste->GetBaseXi(3));
    EXPECT_EQ(Maj->Tables[3], Liste->GetBaseXi(3));
    ASSERT_EQ(Abonne.Evenements, QStringList{QStringLiteral("ELB_AjoutCreation")});
    EXPECT_EQ(Abonne.Couples[0].NetBase, base);
    EXPECT_EQ(Abonne.Couples[0].BaseXi, Liste->GetBaseXi(3));
}

TEST_F(ListeNetBases, AnOccupiedNumberIsNeverReplaced) {
    TNetBase* base = Liste->CreerBase(0, nullptr);
    EXPECT_THROW(Liste->CreerBase(0, nullptr), EListError);
    EXPECT_EQ(Liste->GetNetBase(0), base);
    EXPECT_EQ(Instanciateur->Creations, 1);
    EXPECT_THROW(Liste->CreerBase(-1, nullptr), EListError);
}

TEST_F(ListeNetBases, RemovalFreesTheSlotWhichIsGivenAgain) {
    Liste->CreerBase(0, nullptr);
    Liste->CreerBase(1, nullptr);
    Abonne.Evenements.clear();
    Liste->SupprimerBase(2); // beyond the slots
    Liste->SupprimerBase(-1);
    EXPECT_TRUE(Abonne.Evenements.isEmpty());

    TBaseXi* store = Liste->GetBaseXi(0);
    Liste->SupprimerBase(0);
    EXPECT_EQ(Abonne.Evenements, QStringList{QStringLiteral("ELB_Suppression")});
    EXPECT_EQ(Abonne.Couples.back().BaseXi, store);
    EXPECT_EQ(Maj->Tables[0], nullptr);
    EXPECT_FALSE(Liste->EstOccupe(0));
    EXPECT_EQ(Liste->NombreEmplacements(), 2);
    EXPECT_EQ(Liste->PremierNumeroLibre(), 0);

    Liste->SupprimerBase(0); // already free: nobody told
    EXPECT_EQ(Abonne.Evenements.size(), 1);
    EXPECT_NE(Liste->CreerBase(Liste->PremierNumeroLibre(), nullptr), nullptr);
    EXPECT_EQ(Liste->PremierNumeroLibre(), 2);

    Liste->Vider();
    EXPECT_EQ(Liste->NombreEmplacements(), 0);
}

TEST_F(ListeNetBases, AGivenInstanciatorIsUsedInsteadOfTheListsOwn) {
    TInstanciateurEssai autre;
    autre.AnnulerLiberationAutomatique();
    Liste->CreerBase(0, &autre);
    EXPECT_EQ(autre.Creations, 1);
    EXPECT_EQ(Instanciateur->Creations, 0);
    IPtr<IInstanciateurBase> propre;
    Liste->GetInstanciateur(propre);
    EXPECT_EQ(propre.get(), static_cast<IInstanciateurBase*>(Instanciateur));
    Instanciateur->Publiee = Liste->GetNetBase(0);
    EXPECT_EQ(Liste->GetBasePubliee(), Liste->GetNetBase(0));
}

TEST_F(ListeNetBases, NamesOnlyForALoadedBase) {
    TNetBase* base = Liste->CreerBase(0, nullptr);
    base->SetNomFichier(QStringLiteral("/dossier/sous/Base.npr"));
    QString nom, affichage, dossier;
    Liste->NomFichierBase(0, nom);
    Liste->NomAffichageBase(0, affichage);
    Liste->DossierBase(0, dossier);
    EXPECT_TRUE(nom.isEmpty());
    EXPECT_TRUE(affichage.isEmpty());
    EXPECT_TRUE(dossier.isEmpty());
    EXPECT_FALSE(Liste->EstBaseChargee(0));

    base->AjouterEtat(ENB_BaseChargee);
    EXPECT_TRUE(Liste->EstBaseChargee(0));
    Liste->NomFichierBase(0, nom);
    Liste->NomAffichageBase(0, affichage);
    Liste->DossierBase(0, dossier);
    EXPECT_EQ(nom, QStringLiteral("Base.npr"));
    EXPECT_EQ(affichage, QStringLiteral("Base.npr"));
    EXPECT_EQ(dossier, QStringLiteral("/dossier/sous/"));
    base->SetNomAffichage(QStringLiteral("Notes 2024"));
    Liste->NomAffichageBase(0, affichage);
    EXPECT_EQ(affichage, QStringLiteral("Notes 2024"));
}

TEST_F(ListeNetBases, EventNamesRoundTrip) {
    for (TypeEvenementListeBase e : {ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression}) {
        const QStringList chemin = TPublisherListeBases::EvenementListeBases(e);
        ASSERT_EQ(chemin.size(), 1);
        TypeEvenementListeBase lu = ELB_Suppression;
        EXPECT_TRUE(TPublisherListeBases::QuelEvenementListeBases(chemin[0], lu));
        EXPECT_EQ(lu, e);
    }
    TypeEvenementListeBase lu = ELB_AjoutManuel;
    EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_Inconnu"), lu));
    EXPECT_EQ(lu, ELB_AjoutManuel);
}

TEST_F(ListeNetBases, GlobalAccessGoesThroughTheRegisteredList) {
    QString texte = QStringLiteral("x");
    // Nothing registered: nothing answered.
    EXPECT_EQ(GetNetBase(0), nullptr);
    EXPECT_EQ(GetBaseXiCourante(), nullptr);
    EXPECT_FALSE(EstBaseChargee(0));
    EXPECT_FALSE(EstBaseOccupee(0));
    EXPECT_EQ(PremierNumeroLibre(), 0);
    NomFichierBase(0, texte);
    EXPECT_TRUE(texte.isEmpty());

    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste->Interface());
    TNetBase* zero = Liste->CreerBase(0, nullptr);
    TNetBase* un = Liste->CreerBase(1, nullptr);
    DefinirBaseCourante(1);
    EXPECT_EQ(GetNetBaseCourante(), un);
    EXPECT_EQ(GetBaseXiCourante(), Liste->GetBaseXi(1));
    DefinirBaseCourante(0);
    EXPECT_EQ(GetNetBaseCourante(), zero);
    EXPECT_TRUE(EstBaseOccupee(1));
    EXPECT_EQ(PremierNumeroLibre(), 2);
    SupprimerBase(1);
    EXPECT_FALSE(EstBaseOccupee(1));
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

} // namespace
