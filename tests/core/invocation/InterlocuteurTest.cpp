// Interlocutors with their proxy lists, and the manager that finds them by number.

#include "core/invocation/Interlocuteur.h"
#include "core/invocation/GestionnaireInterlocuteurs.h"
#include "core/invocation/ProxyServiceInvocable.h"
#include "core/objects/DictionnaireExtensions.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

const TClassInfo ComportementEssai{"TComportementEssai", nullptr};
const TClassInfo AutreComportement{"TAutreComportement", nullptr};

IPtr<IInterlocuteur> NouvelInterlocuteur(int32_t ANumero,
                                         std::unique_ptr<TListeProxiesServicesInvocables> AListe = nullptr) {
    return IPtr<IInterlocuteur>(Creer<TInterlocuteur>(ANumero, &ComportementEssai, std::move(AListe)));
}

template <class F>
QString MessageDe(F AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(aucune erreur)");
}

} // namespace

TEST(Interlocuteur, WithoutOwnListAnswersNullForTheNullIdentifier) {
    IPtr<IInterlocuteur> i(Creer<TInterlocuteur>(7, &ComportementEssai));
    EXPECT_EQ(i->GetNumero(), 7);
    EXPECT_EQ(i->ListeProxies(), nullptr);
    EXPECT_EQ(i->ListeProxiesDeReseau(TGUID{}), nullptr);
    EXPECT_EQ(i->GetClasseComportement(), &ComportementEssai);
    i->SetClasseComportement(&AutreComportement);
    EXPECT_EQ(i->GetClasseComportement(), &AutreComportement);

    EXPECT_FALSE(i->GetObjetAssocie());
    IPtr<IInterlocuteur> autre = NouvelInterlocuteur(8);
    i->SetObjetAssocie(autre.get());
    EXPECT_EQ(i->GetObjetAssocie().get(), static_cast<IInterface*>(autre.get()));
}

TEST(Interlocuteur, NetworkListsByIdentifier) {
    auto propre = std::make_unique<TListeProxiesServicesInvocables>();
    TListeProxiesServicesInvocables* adressePropre = propre.get();
    IPtr<IInterlocuteur> i = NouvelInterlocuteur(1, std::move(propre));
    EXPECT_EQ(i->ListeProxies(), adressePropre);
    EXPECT_EQ(i->ListeProxiesDeReseau(TGUID{}), adressePropre) << "the null identifier gives the own list";

    const TGUID idA = "{00000000-0000-0000-0000-0000000000A1}"_guid;
    const TGUID idB = "{00000000-0000-0000-0000-0000000000B2}"_guid;
    TListeProxiesServicesInvocables a(idA), b(idB), doublon(idA);
    i->AjouterListeProxies(&a);
    i->AjouterListeProxies(&b);
    i->AjouterListeProxies(nullptr); // ignored
    EXPECT_EQ(i->ListeProxiesDeReseau(idA), &a);
    EXPECT_EQ(i->ListeProxiesDeReseau(idB), &b);

    EXPECT_EQ(MessageDe([&] { i->AjouterListeProxies(&doublon); }), QStringLiteral("Doublons non autorisés"));
    EXPECT_EQ(i->ListeProxiesDeReseau(idA), &a) << "the first list stays";

    i->EnleverListeProxies(nullptr); // ignored
    i->EnleverListeProxies(&a);
    EXPECT_EQ(MessageDe([&] { i->ListeProxiesDeReseau(idA); }),
              QStringLiteral("Liste proxies non recensée {00000000-0000-0000-0000-0000000000A1}"));
    EXPECT_EQ(i->ListeProxiesDeReseau(idB), &b);
    i->EnleverListeProxies(&a); // already gone: nothing happens
}

TEST(GestionnaireInterlocuteurs, FindsByEveryNumberAndRefusesDuplicates) {
    IPtr<TGestionnaireInterlocuteurs> g(Creer<TGestionnaireInterlocuteurs>());
    IPtr<IInterlocuteur> un = NouvelInterlocuteur(1);
    IPtr<IInterlocuteur> deux = NouvelInterlocuteur(2);
    g->Ajouter({1, 3}, un.get());
    EXPECT_EQ(g->Interlocuteur(1).get(), un.get());
    EXPECT_EQ(g->Interlocuteur(3).get(), un.get());
    EXPECT_FALSE(g->Interlocuteur(2));

    struct TCas {
        const char* Nom;
        std::vector<int32_t> Numeros;
    };
    const TCas cas[] = {
        {"a number already present", {4, 3}},
        {"the same number twice", {5, 5}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(MessageDe([&] { g->Ajouter(c.Numeros, deux.get()); }), QStringLiteral("Doublons non autorisés"));
        for (int32_t n : c.Numeros)
            EXPECT_NE(g->Interlocuteur(n).get(), deux.get()) << "nothing of a refused call is added";
    }
    EXPECT_EQ(g->Nombre(), 2);

    g->Ajouter({9}, nullptr);
    EXPECT_FALSE(g->Interlocuteur(9));
    g->Vider();
    EXPECT_FALSE(g->Interlocuteur(1));
}

TEST(GestionnaireInterlocuteurs, RegisteredManagerGivesTheOwnListOfAnInterlocutor) {
    EXPECT_FALSE(GestionnaireInterlocuteurs());
    EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr) << "no manager";

    EnregistrerGestionnaireInterlocuteurs();
    IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs();
    ASSERT_TRUE(g);
    // The in-process interlocutor of the gradebook: number 1, no own list.
    g->Ajouter({1}, NouvelInterlocuteur(1).get());
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    TListeProxiesServicesInvocables* adresse = liste.get();
    g->Ajouter({2}, NouvelInterlocuteur(2, std::move(liste)).get());

    EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr) << "no own list";
    EXPECT_EQ(ListeProxiesInterlocuteur(2), adresse);
    EXPECT_EQ(ListeProxiesInterlocuteur(3), nullptr) << "no such interlocutor";

    g.reset();
    RetirerGestionnaireInterlocuteurs();
    EXPECT_FALSE(GestionnaireInterlocuteurs());
    EXPECT_EQ(ListeProxiesInterlocuteur(2), nullptr);
    RetirerGestionnaireInterlocuteurs(); // nothing registered: harmless
}
