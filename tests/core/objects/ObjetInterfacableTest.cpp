#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ConcentrateurDInterface.h"
#include "core/objects/Instanciateur.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/ObjetInterfacableExtensible.h"
#include "core/objects/OvFactoryGUID.h"
#include "core/objects/ReferencementMutuelDInterfaces.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

struct IExemple : IInterface {
    static constexpr TGUID IID = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
    virtual int Valeur() = 0;
};

struct IAutre : IInterface {
    static constexpr TGUID IID = "{11111111-2222-3333-4444-555555555555}"_guid;
    virtual int Autre() = 0;
};

// Counts the destructions of every test object.
int gDetruits = 0;

class TExemple : public TObjetInterfacable, public IExemple {
    VSM_INTERFACES(TObjetInterfacable, IExemple)
public:
    explicit TExemple(bool ALiberation = true, int AValeur = 1) : TObjetInterfacable(ALiberation), FValeur(AValeur) {}
    ~TExemple() override { ++gDetruits; }
    int Valeur() override { return FValeur; }

private:
    int FValeur;
};

// A constructor that takes and drops a reference to the object being built.
class TAutoReference : public TExemple {
public:
    TAutoReference() {
        IPtr<IExemple> moiMeme(this);
        FCompteDansConstructeur = RefCount();
    }
    int FCompteDansConstructeur = 0;
};

class TConteneur : public TObjetInterfacable, public IAutre {
    VSM_INTERFACES(TObjetInterfacable, IAutre)
public:
    TConteneur() : TObjetInterfacable(true) {}
    ~TConteneur() override { ++gDetruits; }
    int Autre() override { return 42; }
};

class ObjetInterfacable : public ::testing::Test {
protected:
    void SetUp() override { gDetruits = 0; }
};

} // namespace

TEST_F(ObjetInterfacable, AutomaticFreeingOnLastRelease) {
    {
        IPtr<IExemple> e = Creer<TExemple>(true);
        EXPECT_EQ(ObjetDe(e.get())->RefCount(), 1);
        EXPECT_TRUE(ObjetDe(e.get())->Construit());
    }
    EXPECT_EQ(gDetruits, 1);

    TExemple* possede = Creer<TExemple>(false);
    {
        IPtr<IExemple> e(possede);
    }
    EXPECT_EQ(gDetruits, 1) << "an owned object survives its last Release";
    EXPECT_EQ(possede->RefCount(), 0);
    possede->Liberer();
    EXPECT_EQ(gDetruits, 2);
}

TEST_F(ObjetInterfacable, ConstructorMayDropReferencesToItself) {
    TAutoReference* o = Creer<TAutoReference>();
    EXPECT_EQ(o->FCompteDansConstructeur, 1);
    EXPECT_EQ(gDetruits, 0);
    IPtr<IExemple> e(o);
    e.reset();
    EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, LibererNowOrAtLastRelease) {
    TExemple* libre = Creer<TExemple>(false);
    libre->Liberer();
    EXPECT_EQ(gDetruits, 1);

    TExemple* tenu = Creer<TExemple>(false);
    IPtr<IExemple> e(tenu);
    tenu->Liberer();
    EXPECT_EQ(gDetruits, 1);
    EXPECT_TRUE(tenu->LiberationAutomatique());
    e.reset();
    EXPECT_EQ(gDetruits, 2);

    TExemple* annule = Creer<TExemple>(true);
    annule->AnnulerLiberationAutomatique();
    IPtr<IExemple>(annule).reset();
    EXPECT_EQ(gDetruits, 2);
    annule->Detruire();
    EXPECT_EQ(gDetruits, 3);
}

TEST_F(ObjetInterfacable, QueryInterfaceAnswersDeclaredInterfacesOnly) {
    IPtr<IExemple> e = Creer<TExemple>(true, 7);
    EXPECT_EQ(Supports<IExemple>(e)->Valeur(), 7);
    EXPECT_TRUE(Supports<IInterface>(e));
    EXPECT_TRUE(Supports<IAvecConteneur>(e));
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(e->QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ObjetDe(e.get())->RefCount(), 1) << "failed and released lookups leave the count";
    EXPECT_EQ(ObjetDe(e.get())->ClassName(), QStringLiteral("TExemple"));
}

TEST_F(ObjetInterfacable, AggregationMovesReferencesToTheContainer) {
    IPtr<IAutre> conteneur = Creer<TConteneur>();
    TConteneur* c = static_cast<TConteneur*>(ObjetDe(conteneur.get()));
    TExemple* partie = Creer<TExemple>(false);
    IPtr<IExemple> r1(partie), r2(partie), r3(partie);
    ASSERT_EQ(partie->RefCount(), 3);

    EXPECT_TRUE(partie->AttacherConteneur(c->Interface(), true));
    EXPECT_EQ(partie->RefCount(), 0);
    EXPECT_EQ(c->RefCount(), 4);
    EXPECT_EQ(partie->AddRef(), 5);
    EXPECT_EQ(partie->Release(), 4);
    EXPECT_FALSE(partie->AttacherConteneur(c->Interface(), false)) << "a second attachment is refused";
    EXPECT_EQ(partie->GetConteneur().get(), c->Interface());

    // Delegation on: the container answers the aggregated object's lookups.
    EXPECT_EQ(Supports<IAutre>(r1)->Autre(), 42);
    r1.reset();
    r2.reset();
    r3.reset();
    EXPECT_EQ(c->RefCount(), 1);
    conteneur.reset();
    EXPECT_EQ(gDetruits, 1);
    partie->Detruire();
    EXPECT_EQ(gDetruits, 2);
}

TEST_F(ObjetInterfacable, WithoutDelegationThePartAnswersItself) {
    IPtr<IAutre> conteneur = Creer<TConteneur>();
    TExemple* partie = Creer<TExemple>(false);
    partie->AttacherConteneur(ObjetDe(conteneur.get())->Interface(), false);
    void* p = nullptr;
    EXPECT_EQ(partie->QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
    EXPECT_TRUE(Supports<IExemple>(partie));
    partie->Detruire();
}

namespace {
// A container that owns a part and destroys it with itself, the case where the
// part's forwarded Release ends the container.
class TProprietaire : public TObjetInterfacable, public IAutre {
    VSM_INTERFACES(TObjetInterfacable, IAutre)
public:
    TProprietaire() : TObjetInterfacable(true) {
        FPartie = Creer<TExemple>(false);
        FPartie->AttacherConteneur(Interface(), true);
    }
    ~TProprietaire() override {
        ++gDetruits;
        FPartie->Detruire();
    }
    int Autre() override { return 1; }
    TExemple* FPartie;
};
} // namespace

TEST_F(ObjetInterfacable, PartReleasingItsContainerToZeroIsFreedAfterTheForward) {
    TProprietaire* p = Creer<TProprietaire>();
    IPtr<IExemple> viaLaPartie(static_cast<IExemple*>(p->FPartie));
    EXPECT_EQ(p->RefCount(), 1);
    viaLaPartie.reset(); // container and aggregated object both go, the latter once its Release returns
    EXPECT_EQ(gDetruits, 2);
}

namespace {
class TExtension : public TObjetInterfacable, public IAutre {
    VSM_INTERFACES(TObjetInterfacable, IAutre)
public:
    TExtension() : TObjetInterfacable(true) {}
    ~TExtension() override { ++gDetruits; }
    int Autre() override { return 99; }
};
class THote : public TObjetInterfacableExtensible, public IExemple {
    VSM_INTERFACES(TObjetInterfacableExtensible, IExemple)
public:
    THote() : TObjetInterfacableExtensible(true) {}
    ~THote() override { ++gDetruits; }
    int Valeur() override { return 3; }
};
} // namespace

TEST_F(ObjetInterfacable, ExtensionsJoinTheirHostAndDieWithIt) {
    IPtr<IExemple> hote = Creer<THote>();
    auto* h = static_cast<THote*>(ObjetDe(hote.get()));
    IPtr<IAutre> ext = Creer<TExtension>();
    EXPECT_FALSE(h->AjouterExtension(IExemple::IID, static_cast<TExtension*>(ext.get()))) << "lacks the interface";
    EXPECT_TRUE(h->AjouterExtension(IAutre::IID, static_cast<TExtension*>(ext.get())));
    EXPECT_EQ(h->RefCount(), 2) << "the extension's reference passed to the host";
    EXPECT_FALSE(h->AjouterExtension(IAutre::IID, static_cast<TExtension*>(ext.get()))) << "GUID already extended";

    IPtr<IAutre> parHote = Supports<IAutre>(hote);
    ASSERT_TRUE(parHote);
    EXPECT_EQ(parHote->Autre(), 99);
    EXPECT_EQ(Supports<IExemple>(parHote)->Valeur(), 3) << "the extension's lookups go to the host";

    // An extension aggregated elsewhere refuses a second host.
    IPtr<IExemple> autreHote = Creer<THote>();
    EXPECT_FALSE(static_cast<THote*>(ObjetDe(autreHote.get()))->AjouterExtension(IAutre::IID, static_cast<TExtension*>(ext.get())));

    ext.reset();
    parHote.reset();
    autreHote.reset();
    EXPECT_EQ(gDetruits, 1);
    hote.reset();
    EXPECT_EQ(gDetruits, 3) << "host and its extension";
}

namespace {
std::vector<std::string> gFinalises;
int gInscriptionsSupplementaires = 0;
void FinaliserA() { gFinalises.push_back("A"); }
void FinaliserEchec() {
    gFinalises.push_back("Echec");
    throw EListError(QStringLiteral("échec"));
}
const TInfoClasseFinalisable kA{"A", &FinaliserA};
const TInfoClasseFinalisable kEchec{"Echec", &FinaliserEchec};
void FinaliserNouvelle() { gFinalises.push_back("Nouvelle"); }
const TInfoClasseFinalisable kNouvelle{"Nouvelle", &FinaliserNouvelle};
void FinaliserQuiInscrit() {
    gFinalises.push_back("QuiInscrit");
    TClasseFinalisable::InscrireFinalisation(&kNouvelle);
}
const TInfoClasseFinalisable kQuiInscrit{"QuiInscrit", &FinaliserQuiInscrit};
void FinaliserSansFin();
const TInfoClasseFinalisable kSansFin{"SansFin", &FinaliserSansFin};
void FinaliserSansFin() {
    ++gInscriptionsSupplementaires;
    TClasseFinalisable::InscrireFinalisation(&kSansFin);
}
} // namespace

TEST(ClasseFinalisable, ReverseOrderFailuresSwallowedNewClassesNext) {
    gFinalises.clear();
    TClasseFinalisable::InscrireFinalisation(&kA);
    TClasseFinalisable::InscrireFinalisation(&kQuiInscrit);
    TClasseFinalisable::InscrireFinalisation(&kEchec);
    TClasseFinalisable::FinaliserClasses();
    EXPECT_EQ(gFinalises, (std::vector<std::string>{"Echec", "QuiInscrit", "Nouvelle", "A"}));
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 0);
}

TEST(ClasseFinalisable, EndlessRegistrationStopsAfterTheHundredAndFirstGrowth) {
    gInscriptionsSupplementaires = 0;
    TClasseFinalisable::InscrireFinalisation(&kSansFin);
    TClasseFinalisable::FinaliserClasses();
    EXPECT_EQ(gInscriptionsSupplementaires, 101);
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 0);
}

TEST(OvFactoryGUID, TextForms) {
    const QString g = TOvFactoryGUID::CreateGUID();
    ASSERT_EQ(g.size(), 38);
    EXPECT_TRUE(g.startsWith(u'{') && g.endsWith(u'}'));
    EXPECT_EQ(g, g.toUpper());
    EXPECT_EQ(TGUID::FromString(g).ToString(), g);
    const QString h = TOvFactoryGUID::CreateGUIDHexa();
    EXPECT_EQ(h.size(), 32);
    EXPECT_EQ(h, h.toUpper());
    EXPECT_NE(TOvFactoryGUID::CreateTGUID(), TOvFactoryGUID::CreateTGUID());
}

TEST_F(ObjetInterfacable, MutualReferencingHoldsNoReferenceAndFreesWithLastLink) {
    auto* registre = new TReferencementMutuelDInterfaces;
    IPtr<ILienInterfaces> lienA = registre->GetLienInterfaces(IExemple::IID);
    IPtr<IExemple> a = Creer<TExemple>(true, 5);
    lienA->SetInterface(a.get());
    EXPECT_EQ(ObjetDe(a.get())->RefCount(), 1) << "links hold no reference";
    EXPECT_EQ(registre->NombreLiens(), 1);

    EXPECT_FALSE(lienA->GetInterfaceLiee(IAutre::IID)) << "nobody registered";
    EXPECT_EQ(registre->NombreLiens(), 1) << "the link made for the lookup is gone";

    IPtr<ILienInterfaces> lienB = registre->GetLienInterfaces(IAutre::IID);
    IPtr<IInterface> vuDeB = lienB->GetInterfaceLiee(IExemple::IID);
    EXPECT_EQ(Supports<IExemple>(vuDeB)->Valeur(), 5);
    EXPECT_THROW(registre->SetLienInterfaces(IAutre::IID, lienB.get()), EListError);
    lienA.reset();
    lienB.reset(); // the last link frees the registry (checked by the sanitizer build)
}

namespace {
// What the service generator emits for an interface, written by hand here.
struct ICalcul : IInterface {
    static constexpr TGUID IID = "{22222222-3333-4444-5555-666666666666}"_guid;
    virtual int Somme(int a, int b) = 0;
    virtual void Noter(const QString& s) = 0;
};
class TPresenteeCalcul : public TInterfacePresentee<ICalcul> {
public:
    using TInterfacePresentee::TInterfacePresentee;
    int Somme(int a, int b) override { return Appeler<int>(3, a, b); }
    void Noter(const QString& s) override { Appeler<void>(4, s); }
};
void RejouerCalcul(IInterface* AImpl, int ANumero, const TTrameAppel& t) {
    auto* impl = static_cast<ICalcul*>(AImpl);
    switch (ANumero) {
    case 3:
        t.PoserResultat<int>(impl->Somme(t.Argument<int>(0), t.Argument<int>(1)));
        break;
    case 4:
        impl->Noter(t.Argument<const QString>(0));
        break;
    }
}
const TDispatchInterface kDispatchCalcul{
    ICalcul::IID, 5, [](TConcentrateurDInterface* c) -> IInterface* { return new TPresenteeCalcul(c); },
    [](IInterface* p) { delete static_cast<TPresenteeCalcul*>(p); }, &RejouerCalcul};

class TCalculReel : public TObjetInterfacable, public ICalcul {
    VSM_INTERFACES(TObjetInterfacable, ICalcul)
public:
    int Somme(int a, int b) override { return a + b; }
    void Noter(const QString& s) override { FNotes << s; }
    QStringList FNotes;
};

// Records each call and forwards it to a real implementation.
class TEspion : public TConcentrateurDInterface {
public:
    TEspion() : TConcentrateurDInterface(true) { Initialiser(&kDispatchCalcul); }
    ~TEspion() override { ++gDetruits; }
    void Invoquer(int ANumero, const TTrameAppel& t) override {
        if (ANumero < 3)
            return TConcentrateurDInterface::Invoquer(ANumero, t);
        FNumeros.push_back(ANumero);
        TransmettreAppel(FReel.get(), ANumero, t);
    }
    IPtr<ICalcul> FReel = Creer<TCalculReel>();
    std::vector<int> FNumeros;
};
} // namespace

TEST_F(ObjetInterfacable, ConcentratorRoutesEveryOperationToInvoquer) {
    TEspion* espion = Creer<TEspion>();
    IPtr<ICalcul> calcul = Supports<ICalcul>(espion->Interface());
    ASSERT_TRUE(calcul);
    EXPECT_EQ(espion->RefCount(), 1);
    EXPECT_EQ(calcul->Somme(2, 40), 42);
    calcul->Noter(QStringLiteral("note"));
    EXPECT_EQ(espion->FNumeros, (std::vector<int>{3, 4}));
    EXPECT_EQ(static_cast<TCalculReel*>(ObjetDe(espion->FReel.get()))->FNotes, QStringList{QStringLiteral("note")});

    // QueryInterface through the presented interface reaches the concentrator.
    EXPECT_TRUE(Supports<IAvecConteneur>(calcul));
    IPtr<ICalcul> encore = Supports<ICalcul>(calcul);
    EXPECT_EQ(encore.get(), calcul.get());
    EXPECT_EQ(espion->RefCount(), 2);
    encore.reset();
    calcul.reset(); // Release through the presented interface frees the concentrator
    EXPECT_EQ(gDetruits, 1);
}

namespace {
class TInstanciateurExemple : public TCustomInstanciateur {
public:
    using TCustomInstanciateur::TCustomInstanciateur;
    TObjetInterfacable* Instancier() override { return FVide ? nullptr : Creer<TExemple>(true, 11); }
    bool FVide = false;
};
const TClassInfo kClasseExemple{"TExemple", nullptr};
} // namespace

TEST_F(ObjetInterfacable, InstanciateurCreatesOrAnswersNull) {
    auto* inst = Creer<TInstanciateurExemple>(&kClasseExemple);
    IPtr<IInstanciateur> i(inst);
    EXPECT_EQ(inst->Classe(), &kClasseExemple);
    EXPECT_EQ(Supports<IExemple>(i->InstancierInterface())->Valeur(), 11);
    EXPECT_EQ(gDetruits, 1) << "the new instance was freed with its last reference";
    inst->FVide = true;
    EXPECT_FALSE(i->InstancierInterface());
}
