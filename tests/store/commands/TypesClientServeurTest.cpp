// The small client-server types: the version block of base files, requests
// on a secondary base, the loader of named bases, the server accessor and the
// connected-user operations.

#include "core/containers/Stockage.h"
#include "core/objects/DictionnaireExtensions.h"
#include "store/commands/ChargeurNetBases.h"
#include "store/commands/RequeteReseau.h"
#include "store/commands/Serveur.h"
#include "store/commands/Type_NetVersion.h"
#include "store/commands/UtilisateurConnecte.h"
#include "store/net/I_PersonnalisationNetBase.h"
#include "store/net/ListeNetBases.h"
#include "store/net/NetBase.h"
#include "store/xi/BaseXi.h"

#include <gtest/gtest.h>

#include <map>

using namespace vsm;

namespace {

// --- TypeNetVersion

TEST(TypeNetVersion, ConversionsKeepTheLowByteOfFourNumbers) {
    struct TCas {
        const char* Nom;
        TypeVersion Version;
        QString NomAttendu;
        uint32_t Numeros[4];
    };
    const TCas cas[] = {
        {"no name, three numbers", TypeVersion({1, 2, 3}, QString()), QString(), {1, 2, 3, 0}},
        {"five numbers",
         TypeVersion({7, 2, 0, 1, 9}, QStringLiteral("Vesmarin")),
         QStringLiteral("Vesmarin"),
         {7, 2, 0, 1}},
        {"accented name", TypeVersion({4}, QStringLiteral("Élève")), QStringLiteral("Élève"), {4, 0, 0, 0}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeNetVersion n(c.Version);
        EXPECT_EQ(n.NomApplication.Texte(), c.NomAttendu);
        EXPECT_EQ(n.NoVersion, c.Numeros[0]);
        EXPECT_EQ(n.NoSousVersion, c.Numeros[1]);
        EXPECT_EQ(n.NoRelease, c.Numeros[2]);
        EXPECT_EQ(n.NoSousRelease, c.Numeros[3]);
        const TypeVersion retour(n);
        EXPECT_EQ(retour.NomApplication, c.NomAttendu);
        EXPECT_EQ(retour.Numeros.size(), 4u);
    }
    TypeNetVersion grand;
    grand.NoVersion = 258;
    grand.NoSousRelease = 0x1FF;
    const TypeVersion v(grand);
    EXPECT_EQ(v.Numeros, (std::vector<uint8_t>{2, 0, 0, 0xFF}));
}

// --- Bases for the loader and the requests

class TBaseVide : public TBaseXi {
public:
    explicit TBaseVide(int32_t ANumero) : TBaseXi(ANumero) { Construire(); }
    void CreerTables() override {}
};

class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurBase {
    VSM_INTERFACES(TObjetInterfacable, IInstanciateurBase)
public:
    void CreerBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        ABaseXi = new TBaseVide(ANumeroBase);
        ANetBase = vsm::Creer<TNetBase>(ABaseXi, nullptr, QStringLiteral(".npr"), ANumeroBase);
    }
    TNetBase* GetBasePubliee() override { return nullptr; }
    void PublierBase(TNetBase*) override {}
};

// Registers a list of open bases for the test's duration.
class ListeEnregistree : public ::testing::Test {
protected:
    void SetUp() override {
        Liste = vsm::Creer<TListeNetBases>(IPtr<IInstanciateurBase>(vsm::Creer<TInstanciateurEssai>()));
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste->Interface());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        DefinirBaseCourante(0);
    }
    TListeNetBases* Liste = nullptr;
};

using ChargeurNetBases = ListeEnregistree;

TEST_F(ChargeurNetBases, NumbersAreNeverGivenTwice) {
    DefinirBaseCourante(3);
    {
        TNetChargeurNetBases chargeur(QStringLiteral("reference"));
        EXPECT_EQ(BaseCourante(), 0u);
        EXPECT_EQ(chargeur.NombreNetBases(), 1);
        TNetBase* reference = chargeur.ChoisirNetBase(QStringLiteral("reference"));
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(Liste->NumeroDe(reference), 0);

        TNetBase* a = chargeur.AjouterNetBase(QStringLiteral("a"));
        TNetBase* b = chargeur.AjouterNetBase(QStringLiteral("b"));
        EXPECT_EQ(Liste->NumeroDe(a), 1);
        EXPECT_EQ(Liste->NumeroDe(b), 2);

        chargeur.RetirerNetBase(QStringLiteral("b"));
        EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("b")), nullptr);
        EXPECT_TRUE(Liste->EstOccupe(2)); // left the loader, still open
        TNetBase* c = chargeur.AjouterNetBase(QStringLiteral("c"));
        EXPECT_EQ(Liste->NumeroDe(c), 3);

        // The same name again: the earlier base leaves the loader and stays open.
        TNetBase* c2 = chargeur.AjouterNetBase(QStringLiteral("c"));
        EXPECT_EQ(Liste->NumeroDe(c2), 4);
        EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("c")), c2);
        EXPECT_TRUE(Liste->EstOccupe(3));
    }
    EXPECT_EQ(BaseCourante(), 0u);
}

TEST_F(ChargeurNetBases, ChoosingAndClosingMoveTheCurrentBase) {
    TNetChargeurNetBases chargeur(QStringLiteral("m"));
    chargeur.AjouterNetBase(QStringLiteral("z"));
    chargeur.AjouterNetBase(QStringLiteral("a"));
    EXPECT_NE(chargeur.ChoisirNetBase(QStringLiteral("z")), nullptr);
    EXPECT_EQ(BaseCourante(), 1u);
    EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("inconnue")), nullptr);
    EXPECT_EQ(BaseCourante(), 1u);

    // In name order: "a" (2), "m" (0), "z" (1); the bases stay.
    chargeur.FermerNetBases();
    EXPECT_EQ(BaseCourante(), 1u);
    EXPECT_EQ(chargeur.NombreNetBases(), 3);
}

TEST(ChargeurNetBasesSansListe, RefusedClearly) {
    EXPECT_THROW(TNetChargeurNetBases chargeur(QStringLiteral("x")), EListError);
}

// --- Requests

// A request on a given base, executed with a peer context whose default behaviour is synchronous.
class TRequeteEssai : public TRequeteReseau {
public:
    TRequeteEssai(IInterface* AContexte, TNetBase* ABase) : TRequeteReseau(AContexte, false), FBase(ABase) {}
    void GetBaseDeDonnees(IPtr<IBaseDeDonnees>& ABase) override {
        ABase = FBase ? IPtr<IBaseDeDonnees>(static_cast<IBaseDeDonnees*>(FBase)) : nullptr;
    }
    IPtr<IResultat> Traiter() override {
        ++Traitements;
        return nullptr;
    }
    int Traitements = 0;

private:
    TNetBase* FBase;
};

class TContexteDistant : public TObjetInterfacable, public IComportementSynchrone, public IContexteOrdres {
    VSM_INTERFACES(TObjetInterfacable, IComportementSynchrone, IContexteOrdres)
public:
    TContexteDistant() : TObjetInterfacable(false) {}
    IPtr<IResultat> EnvoyerEtAttendre(TOrdreReseau*, void*) override {
        ++Envois;
        return nullptr;
    }
    TypeClasseComportement ComportementParDefaut() override { return &TComportementSynchrone; }
    int Envois = 0;
};

using RequeteReseau = ListeEnregistree;

TEST_F(RequeteReseau, OnASecondaryBaseARequestRunsLocally) {
    TNetBase* principale = Liste->CreerBase(0, nullptr);
    TNetBase* secondaire = Liste->CreerBase(1, nullptr);
    struct TCas {
        const char* Nom;
        TNetBase* Base;
        TypeClasseComportement Comportement;
        int Traitements;
        int Envois;
    };
    const TCas cas[] = {
        {"secondary base, no behaviour", secondaire, nullptr, 1, 0},
        {"base 0, no behaviour: the context's default", principale, nullptr, 0, 1},
        {"no base: the context's default", nullptr, nullptr, 0, 1},
        {"secondary base, behaviour given", secondaire, &TComportementSynchrone, 0, 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TContexteDistant contexte;
        TRequeteEssai requete(contexte.Interface(), c.Base);
        requete.Executer(c.Comportement);
        EXPECT_EQ(requete.Traitements, c.Traitements);
        EXPECT_EQ(contexte.Envois, c.Envois);
    }
}

// --- Server

class TServeurEssai : public TObjetInterfacable, public IServeur {
    VSM_INTERFACES(TObjetInterfacable, IServeur)
};

TEST(Serveur, NoneUnlessRegistered) {
    IPtr<IServeur> serveur;
    GetServeur(serveur);
    EXPECT_FALSE(serveur);
    auto* s = vsm::Creer<TServeurEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, s->Interface());
    GetServeur(serveur);
    EXPECT_EQ(serveur.get(), static_cast<IServeur*>(s));
    serveur = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
}

// --- Connected user

class TBaseUtilisateursEssai : public TObjetInterfacable, public IGestionBaseUtilisateurs {
    VSM_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
public:
    uint32_t IdentUtilisateur(uint32_t ANumero) override {
        if (!Idents.count(ANumero))
            throw EListError(QStringLiteral("Article inexistant"));
        return Idents[ANumero];
    }
    bool GroupeUtilisateur(uint32_t ANumero, uint32_t AContexte, TypeGenreAutorisation& AAutorisations) override {
        ContexteDemande = AContexte;
        if (!Groupes.count(ANumero))
            return false;
        AAutorisations = Groupes[ANumero];
        return true;
    }
    uint32_t NumeroDIdentContexte(uint32_t AIdent) override { return AIdent == 0 ? 5 : 0; }

    std::map<uint32_t, uint32_t> Idents;
    std::map<uint32_t, TypeGenreAutorisation> Groupes;
    uint32_t ContexteDemande = 0;
};

class TUtilisateurConnecteEssai : public TObjetInterfacable, public IGestionUtilisateurConnecte {
    VSM_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
public:
    void DefinirUtilisateurConnecte(uint32_t A1, uint8_t AMode, uint32_t A3, uint32_t AIdent, uint32_t A5) override {
        Appels << QStringLiteral("Definir %1 %2 %3 %4 %5").arg(A1).arg(AMode).arg(A3).arg(AIdent).arg(A5);
    }
    void AucunUtilisateurConnecte() override { Appels << QStringLiteral("Aucun"); }
    QStringList& Appels;
    explicit TUtilisateurConnecteEssai(QStringList& AAppels) : Appels(AAppels) {}
};

class UtilisateurConnecte : public ::testing::Test {
protected:
    void SetUp() override {
        Base = vsm::Creer<TBaseUtilisateursEssai>();
        Base->Idents = {{3, 42}};
        Base->Groupes = {{1, GA_Admin}, {2, GA_Modif}, {3, GA_ModifRestreinte}, {4, GA_Consult}};
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, Base->Interface());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                           vsm::Creer<TUtilisateurConnecteEssai>(Appels)->Interface());
        PoserCrochetsConnexion([this] { Appels << QStringLiteral("avant"); },
                               [this] { Appels << QStringLiteral("apres"); });
    }
    void TearDown() override {
        PoserCrochetsConnexion(nullptr, nullptr);
        SetUtilisateurIdentifie(false);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    }
    TBaseUtilisateursEssai* Base = nullptr;
    QStringList Appels;
};

TEST_F(UtilisateurConnecte, ALoginIsRecordedOnlyOnceAUserIsIdentified) {
    EXPECT_FALSE(UtilisateurIdentifie());
    NotifierConnexionUtilisateur(2, 3);
    EXPECT_EQ(Appels, (QStringList{QStringLiteral("avant"), QStringLiteral("Aucun")}));

    Appels.clear();
    SetUtilisateurIdentifie(true);
    NotifierConnexionUtilisateur(2, 3);
    EXPECT_EQ(Appels,
              (QStringList{QStringLiteral("avant"), QStringLiteral("Definir 0 2 0 42 0"), QStringLiteral("apres")}));

    // A user that does not exist: the table's error, nothing recorded.
    Appels.clear();
    EXPECT_THROW(NotifierConnexionUtilisateur(0, 9), EListError);
    EXPECT_EQ(Appels, QStringList{QStringLiteral("avant")});
}

TEST_F(UtilisateurConnecte, AccessModeFromTheUsersGroupInTheCurrentContext) {
    struct TCas {
        uint32_t Utilisateur;
        bool Trouve;
        uint8_t Mode;
    };
    const TCas cas[] = {{1, true, 0}, {2, true, 0}, {3, true, 0}, {4, true, 2}, {5, false, 99}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Utilisateur);
        uint8_t mode = 99;
        EXPECT_EQ(ModeAccesUtilisateur(c.Utilisateur, mode), c.Trouve);
        EXPECT_EQ(mode, c.Mode);
        EXPECT_EQ(Base->ContexteDemande, 5u);
    }
    EXPECT_EQ(NumeroContexteCourant(), 5u);
}

TEST(UtilisateurConnecteSansBase, NoGroupIsFound) {
    uint8_t mode = 7;
    EXPECT_FALSE(ModeAccesUtilisateur(1, mode));
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(NumeroContexteCourant(), 0u);
}

} // namespace
