#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace vsm;

namespace {

constexpr TGUID G1 = "{10000000-0000-0000-0000-000000000001}"_guid;
constexpr TGUID G2 = "{10000000-0000-0000-0000-000000000002}"_guid;
constexpr TGUID G3 = "{10000000-0000-0000-0000-000000000003}"_guid;

struct IServiceA : IInterface {
    static constexpr TGUID IID = "{20000000-0000-0000-0000-00000000000A}"_guid;
    virtual int Valeur() = 0;
};

struct IServiceB : IInterface {
    static constexpr TGUID IID = "{20000000-0000-0000-0000-00000000000B}"_guid;
};

int gDetruits = 0;

class TServiceA : public TObjetInterfacable, public IServiceA {
    VSM_INTERFACES(TObjetInterfacable, IServiceA)
public:
    explicit TServiceA(int AValeur = 1, std::function<void()> AALaDestruction = nullptr)
        : FValeur(AValeur), FALaDestruction(std::move(AALaDestruction)) {}
    ~TServiceA() override {
        ++gDetruits;
        if (FALaDestruction)
            FALaDestruction();
    }
    int Valeur() override { return FValeur; }

private:
    int FValeur;
    std::function<void()> FALaDestruction;
};

class TServiceB : public TObjetInterfacable, public IServiceB {
    VSM_INTERFACES(TObjetInterfacable, IServiceB)
};

// An interface that is not one of our objects, counting its AddRef calls.
class TCompteur : public IInterface {
public:
    HRESULT QueryInterface(const TGUID&, void** AObjet) override {
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    int32_t AddRef() override {
        ++FAddRefs;
        return ++FCompte;
    }
    int32_t Release() override { return --FCompte; }
    int FAddRefs = 0;
    int32_t FCompte = 0;
};

class DictionnaireExtensions : public ::testing::Test {
protected:
    void SetUp() override {
        gDetruits = 0;
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::ViderExtensions();
        TDictionnaireExtensions::PoserVerifierComptageReference(false);
    }
};

} // namespace

TEST_F(DictionnaireExtensions, AddLookUpRemove) {
    TDictionnaireExtensions d;
    IPtr<IServiceA> a = Creer<TServiceA>(7);
    IPtr<IServiceA> b = Creer<TServiceA>(8);
    d.AjouterExtension(G1, a.get());
    d.AjouterExtension(G2, b.get());
    EXPECT_EQ(ObjetDe(a.get())->RefCount(), 2);

    EXPECT_EQ(d.GetExtension(G1).get(), a.get());
    EXPECT_EQ(d.GetExtension(G2).get(), b.get());
    EXPECT_EQ(d.GetExtension(G3), nullptr);

    d.SupprimerExtension(G3); // absent: nothing happens
    EXPECT_EQ(d.NbExtensions(), 2);
    d.SupprimerExtension(G1);
    EXPECT_EQ(d.GetExtension(G1), nullptr);
    EXPECT_EQ(d.GetExtension(G2).get(), b.get()) << "other interfaces stay";
    EXPECT_EQ(ObjetDe(a.get())->RefCount(), 1);

    a.reset();
    EXPECT_EQ(gDetruits, 1);
}

TEST_F(DictionnaireExtensions, DuplicateIsRefusedAndChangesNothing) {
    TDictionnaireExtensions d;
    IPtr<IServiceA> a = Creer<TServiceA>(1);
    IPtr<IServiceA> autre = Creer<TServiceA>(2);
    d.AjouterExtension(G1, a.get());
    try {
        d.AjouterExtension(G1, autre.get());
        FAIL() << "a duplicate must raise";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
    }
    EXPECT_EQ(d.GetExtension(G1).get(), a.get());
    EXPECT_EQ(ObjetDe(autre.get())->RefCount(), 1);
    EXPECT_EQ(d.NbExtensions(), 1);
}

TEST_F(DictionnaireExtensions, ArrayFormStopsAtTheFirstDuplicate) {
    TDictionnaireExtensions d;
    IPtr<IServiceA> deja = Creer<TServiceA>();
    IPtr<IServiceA> a = Creer<TServiceA>();
    d.AjouterExtension(G2, deja.get());
    EXPECT_THROW(d.AjouterExtension({G1, G2, G3}, a.get()), EListError);
    EXPECT_EQ(d.GetExtension(G1).get(), a.get()) << "GUIDs before the duplicate stay registered";
    EXPECT_EQ(d.GetExtension(G2).get(), deja.get());
    EXPECT_EQ(d.GetExtension(G3), nullptr);
}

TEST_F(DictionnaireExtensions, RemovingOneGuidRemovesTheInterfaceUnderAllItsGuids) {
    TDictionnaireExtensions d;
    IPtr<IServiceA> a = Creer<TServiceA>();
    IPtr<IServiceA> b = Creer<TServiceA>();
    d.AjouterExtension({G1, G2}, a.get());
    d.AjouterExtension(G3, b.get());
    EXPECT_EQ(ObjetDe(a.get())->RefCount(), 3);

    d.SupprimerExtension(G2);
    EXPECT_EQ(d.GetExtension(G1), nullptr);
    EXPECT_EQ(d.GetExtension(G2), nullptr);
    EXPECT_EQ(d.GetExtension(G3).get(), b.get());
    EXPECT_EQ(ObjetDe(a.get())->RefCount(), 1) << "both of the registry's references are released";
}

TEST_F(DictionnaireExtensions, RemovalOfTheLastReferenceDestroysTheExtension) {
    TDictionnaireExtensions d;
    d.AjouterExtension({G1, G2}, static_cast<IServiceA*>(Creer<TServiceA>()));
    d.SupprimerExtension(G1);
    EXPECT_EQ(gDetruits, 1);
    EXPECT_EQ(d.NbExtensions(), 0);
}

TEST_F(DictionnaireExtensions, ReferenceProbeLeavesTheRemovalUnchanged) {
    struct Cas {
        bool Argument;
        bool Option;
        int AddRefsAttendus;
    };
    // The probe is the only AddRef a removal makes.
    for (const Cas& c : {Cas{false, false, 0}, Cas{true, false, 1}, Cas{false, true, 1}}) {
        TDictionnaireExtensions::PoserVerifierComptageReference(c.Option);
        TCompteur compteur;
        TDictionnaireExtensions d;
        d.AjouterExtension({G1, G2}, &compteur);
        compteur.FAddRefs = 0;
        d.SupprimerExtension(G1, c.Argument);
        EXPECT_EQ(compteur.FAddRefs, c.AddRefsAttendus) << c.Argument << c.Option;
        EXPECT_EQ(compteur.FCompte, 0);
        EXPECT_EQ(d.NbExtensions(), 0);
    }
}

TEST_F(DictionnaireExtensions, FormatterListsImplementingClassesInRegistrationOrder) {
    TDictionnaireExtensions d;
    EXPECT_EQ(d.FormatterExtensions(), QString());
    IPtr<IServiceB> b = Creer<TServiceB>();
    d.AjouterExtension(G2, b.get());
    EXPECT_EQ(d.FormatterExtensions(), QStringLiteral("\"TServiceB\""));
    IPtr<IServiceA> a = Creer<TServiceA>();
    d.AjouterExtension(G1, a.get());
    TCompteur etranger;
    d.AjouterExtension(G3, &etranger);
    EXPECT_EQ(d.FormatterExtensions(), QStringLiteral("\"TServiceB\", \"TServiceA\", \"TCompteur\""));
    d.ViderExtensions();
}

TEST_F(DictionnaireExtensions, EmptyingReleasesEverythingLatestFirst) {
    TDictionnaireExtensions d;
    IPtr<IInterface> vuParB;
    d.AjouterExtension(G1, static_cast<IServiceA*>(Creer<TServiceA>(1)));
    // B looks A up while it is being released: A is still registered then.
    d.AjouterExtension(G2, static_cast<IServiceA*>(Creer<TServiceA>(2, [&] { vuParB = d.GetExtension(G1); })));
    d.ViderExtensions();
    EXPECT_EQ(gDetruits, 1) << "A is still held by what B saw";
    EXPECT_NE(vuParB, nullptr);
    vuParB.reset();
    EXPECT_EQ(gDetruits, 2);
    for (const TGUID& g : {G1, G2})
        EXPECT_EQ(d.GetExtension(g), nullptr);

    IPtr<IServiceA> a = Creer<TServiceA>();
    d.AjouterExtension({G1, G2}, a.get());
    EXPECT_EQ(d.GetExtension(G2).get(), a.get()) << "the same GUIDs can be registered again";
    d.ViderExtensions();
}

TEST_F(DictionnaireExtensions, DestructorReleasesStoredInterfaces) {
    {
        TDictionnaireExtensions d;
        d.AjouterExtension(G1, static_cast<IServiceA*>(Creer<TServiceA>()));
    }
    EXPECT_EQ(gDetruits, 1);
}

TEST_F(DictionnaireExtensions, LookupOffTheMainThreadAnswersNull) {
    IPtr<IServiceA> a = Creer<TServiceA>();
    TSingletonDictionnaireExtensions::AjouterExtension(G1, a.get());
    const int32_t avant = ObjetDe(a.get())->RefCount();

    bool trouveAilleurs = true;
    std::thread autre([&] { trouveAilleurs = bool(TSingletonDictionnaireExtensions::GetExtension(G1)); });
    autre.join();
    EXPECT_FALSE(trouveAilleurs);
    EXPECT_EQ(ObjetDe(a.get())->RefCount(), avant) << "a worker thread never counts a main-thread service";

    EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G1).get(), a.get());
}

TEST_F(DictionnaireExtensions, TypedAccessors) {
    EXPECT_EQ(Extension<IServiceA>(), nullptr);
    try {
        ExtensionRequise<IServiceA>(QStringLiteral("IConsultationEtatModeExclusif"));
        FAIL() << "a missing required extension must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée"));
    }

    IPtr<IServiceA> a = Creer<TServiceA>(5);
    // Registered through its basic interface: the accessor asks for IServiceA.
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceA::IID, ObjetDe(a.get())->Interface());
    EXPECT_EQ(Extension<IServiceA>()->Valeur(), 5) << "converted through QueryInterface";
    EXPECT_EQ(ExtensionRequise<IServiceA>(QStringLiteral("IServiceA")).get(), a.get());

    // Registered under a GUID its object does not implement: no conversion.
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceB::IID, a.get());
    EXPECT_EQ(Extension<IServiceB>(), nullptr);
}

TEST_F(DictionnaireExtensions, FinalisationFreesTheInstanceAndALaterCallRecreatesIt) {
    // No instance and nothing awaiting finalisation (another test may have
    // emptied the list while the instance lived).
    TClasseFinalisable::FinaliserClasses();
    TSingletonDictionnaireExtensions::Finaliser();
    ASSERT_EQ(TClasseFinalisable::NombreClassesInscrites(), 0);

    TSingletonDictionnaireExtensions::AjouterExtension(G1, static_cast<IServiceA*>(Creer<TServiceA>()));
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 1) << "first use registers the class";
    TSingletonDictionnaireExtensions::AjouterExtension(G2, static_cast<IServiceA*>(Creer<TServiceA>()));
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 1);

    TClasseFinalisable::FinaliserClasses();
    EXPECT_EQ(gDetruits, 2);
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 0);

    EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G1), nullptr);
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 1) << "the new instance registers again";
}

TEST_F(DictionnaireExtensions, RegistrationWhileFinalisingGoesToANewInstance) {
    IPtr<IServiceB> tardif = Creer<TServiceB>();
    TSingletonDictionnaireExtensions::AjouterExtension(
        G1, static_cast<IServiceA*>(
                Creer<TServiceA>(1, [&] { TSingletonDictionnaireExtensions::AjouterExtension(G2, tardif.get()); })));

    TSingletonDictionnaireExtensions::Finaliser();
    EXPECT_EQ(gDetruits, 1);
    EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G1), nullptr);
    EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G2).get(), tardif.get());

    TClasseFinalisable::FinaliserClasses();
    EXPECT_EQ(ObjetDe(tardif.get())->RefCount(), 1) << "the new instance is finalised too";
    EXPECT_EQ(TClasseFinalisable::NombreClassesInscrites(), 0);
}
