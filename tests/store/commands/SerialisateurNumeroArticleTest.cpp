// Article numbers packed as identifiers: a call made in one base reaches the
// service of another base, whose articles carry other numbers, and the
// numbers that arrive are the receiving base's numbers of the same articles.

#include "FixturesServices.h"

#include "core/invocation/ModulesInvocation.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

class NumerosArticles : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerClassesInvocation();
        DeclarerClassesSerialisateursNumeroArticle();
        // The same three civilities and two classes in both bases, with the same
        // identifiers but other numbers in the server base, which holds other
        // articles before them.
        Client.Civilites({1, 2, 3});
        Client.Base.Classes->Creer(TClasse{});
        Client.Base.Classes->Creer(TClasse{});
        Serveur.Base.Civilites->DefinirDernierIdent(100);
        Serveur.Civilites({91, 92});
        Serveur.Base.Civilites->DefinirDernierIdent(0);
        Serveur.Civilites({1, 2, 3});
        Serveur.Base.Classes->DefinirDernierIdent(100);
        Serveur.Base.Classes->Creer(TClasse{});
        Serveur.Base.Classes->DefinirDernierIdent(0);
        Serveur.Base.Classes->Creer(TClasse{});
        Serveur.Base.Classes->Creer(TClasse{});

        // The client's proxy has no service: every call is packed and sent.
        IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssaiBase>();
        TServiceEssaiBase::DeclarerSerialisateurs(info.get(), &Client.Base);
        IPtr<IProxyServiceInvocable> proxy(Creer<TProxyGeneriqueServiceInvocable>(info, 10, false));
        Transport = IPtr<TTransportBases>(Creer<TTransportBases>(&Client, &Serveur));
        proxy->SetInvocateur(Transport.get());
        ListeClient.AjouterProxy(proxy.get());
        Distant = ListeClient.Service<IServiceEssaiBase>();
    }

    // The number in ABase of the civility whose Code is ACode.
    static uint32_t Civilite(TBaseAvecService& ABase, int32_t ACode) {
        for (uint32_t n : ABase.Base.Civilites->Numeros())
            if (ABase.Base.Civilites->Contenu(n)->Code == ACode)
                return n;
        return 0;
    }

    TBaseAvecService Client;
    TBaseAvecService Serveur;
    TListeProxiesServicesInvocables ListeClient;
    IPtr<TTransportBases> Transport;
    IPtr<IServiceEssaiBase> Distant;
};

} // namespace

TEST_F(NumerosArticles, TheSameArticleArrivesUnderTheReceivingBasesNumber) {
    ASSERT_TRUE(Distant);
    ASSERT_NE(Distant.get(), static_cast<IServiceEssaiBase*>(Serveur.Service));
    const uint32_t chezClient = Civilite(Client, 2);
    const uint32_t chezServeur = Civilite(Serveur, 2);
    ASSERT_NE(chezClient, chezServeur) << "the fixture gives other numbers";

    Distant->ModifierCode(chezClient, 20);
    EXPECT_EQ(Serveur.Base.Civilites->Contenu(chezServeur)->Code, 20);
    const uint32_t ident = Client.Base.Civilites->IdentDeNumero(chezClient);
    EXPECT_EQ(Transport->Arguments.left(4), QByteArray(reinterpret_cast<const char*>(&ident), 4))
        << "the identifier travels, not the number";

    // Array elements, in both bases' terms.
    Distant->SupprimerTableau({Civilite(Client, 1), Civilite(Client, 3)});
    EXPECT_EQ(Serveur.Codes(), (std::vector<int32_t>{91, 92, 20}));

    // An out-number comes back as the client's number of the article with the
    // same identifier (the client holds its own copy of the new article).
    const uint32_t copie = Client.Base.Civilites->Creer(TCivilite{0, 30});
    uint32_t cree = 0;
    Distant->Creer(30, cree);
    ASSERT_EQ(Serveur.Base.Civilites->IdentDeNumero(Civilite(Serveur, 30)),
              Client.Base.Civilites->IdentDeNumero(copie));
    ASSERT_NE(Civilite(Serveur, 30), copie);
    EXPECT_EQ(cree, copie);
}

TEST_F(NumerosArticles, NumberZeroPassesAsZero) {
    uint32_t designe = Civilite(Client, 1);
    Distant->Designer(0, 0, designe);
    EXPECT_EQ(Serveur.Service->NumeroRecu, 0u);
    EXPECT_EQ(Serveur.Service->DesigneRecu, Civilite(Serveur, 1));
    EXPECT_EQ(designe, 0u) << "and back";

    // The serializer alone: 0 is written as 0 and read as 0.
    IPtr<TSerialisateurNumeroArticle> s(Creer<TSerialisateurNumeroArticle>(Client.Base.Civilites));
    TConteneurParametre* conteneur = s->CreerConteneur(QStringLiteral("ANumero"));
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    s->ConteneurVersFormateur(conteneur, f.get(), false);
    EXPECT_EQ(flux.Octets(), QByteArray(4, '\0'));
    flux.SetPosition(0);
    static_cast<TConteneurParametreCardinal*>(conteneur)->SetValeur(5);
    s->FormateurVersConteneur(conteneur, f.get(), false);
    EXPECT_EQ(static_cast<TConteneurParametreCardinal*>(conteneur)->Valeur(), 0u);
    s->DetruireConteneur(conteneur, true);
}

// A number whose genre was neither taken from the caller nor read is never
// sent through a guessed table.
TEST_F(NumerosArticles, ANumberWithoutItsGenreIsNotWritten) {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssaiBase>();
    TServiceEssaiBase::DeclarerSerialisateurs(info.get(), &Client.Base);
    IPtr<ISerialisateurParametre> s =
        info->GetInfoMethodeDeNom(QStringLiteral("Designer"))->GetSerialisateurParametre(QStringLiteral("ADesigne"));
    TConteneurParametre* conteneur = s->CreerConteneur(QStringLiteral("ADesigne"));
    static_cast<TConteneurParametreCardinal*>(conteneur)->SetValeur(Civilite(Client, 2));
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    EXPECT_THROW(s->ConteneurVersFormateur(conteneur, f.get(), false), EInvalidOperation);
    EXPECT_EQ(flux.Size(), 0);
    s->DetruireConteneur(conteneur, true);
}

TEST_F(NumerosArticles, TheGenreChoosesTheTable) {
    struct TCas {
        const char* Nom;
        uint8_t Genre;
        uint32_t NumeroClient;
        uint32_t NumeroServeur;
    } const cas[] = {
        {"a civility", 0, Civilite(Client, 3), Civilite(Serveur, 3)},
        {"a class", 1, 2, Serveur.Base.Classes->NumeroDIdent(Client.Base.Classes->IdentDeNumero(2))},
        {"a genre with no table: the number itself", 2, 12345, 12345},
        {"a genre beyond the tables: the number itself", 7, 54321, 54321},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Genre == 1) {
            ASSERT_NE(c.NumeroServeur, 0u);
            ASSERT_NE(c.NumeroServeur, c.NumeroClient);
        }
        uint32_t designe = 0;
        Distant->Designer(c.Genre, c.NumeroClient, designe);
        EXPECT_EQ(Serveur.Service->GenreRecu, c.Genre);
        EXPECT_EQ(Serveur.Service->NumeroRecu, c.NumeroServeur);
        EXPECT_EQ(designe, c.NumeroClient) << "the same article comes back under the client's number";
        EXPECT_EQ(uint8_t(Transport->Arguments.at(1)), c.Genre) << "the genre byte leads the number";
    }
}

TEST_F(NumerosArticles, MissingArticlesRaiseTheTablesError) {
    // A number the sending base does not have is refused before anything is sent.
    Transport->Arguments.clear();
    EXPECT_THROW(Distant->Supprimer(99), EExceptionArticleInexistant);
    EXPECT_TRUE(Transport->Arguments.isEmpty());
    uint32_t designe = 0;
    EXPECT_THROW(Distant->Designer(1, 99, designe), EExceptionArticleInexistant);

    // An identifier the receiving base does not have.
    const uint32_t nouvelle = Client.Base.Civilites->Creer(TCivilite{0, 40});
    EXPECT_THROW(Distant->ModifierCode(nouvelle, 41), EExceptionArticleInexistant);
    EXPECT_EQ(Serveur.Codes(), (std::vector<int32_t>{91, 92, 1, 2, 3}));
    EXPECT_EQ(Serveur.Proprietaire.Journal, QStringList{}) << "refused while the call was unpacked";
}

// A description read back binds its serializers to the tables of the base
// whose context the formatter carries.
TEST_F(NumerosArticles, DescriptionsTravelWithTheirTablesNames) {
    IPtr<IProxyServiceInvocable> proxy = Serveur.Proxies.GetProxy(IServiceEssaiBase::IID);
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    f->EcrireInterface(proxy.get(), &TFSComplet);

    auto lire = [&](IContexteSerialisation* AContexte) {
        flux.SetPosition(0);
        f->SetContexte(IPtr<IContexteSerialisation>(AContexte));
        IPtr<IAvecInfoServiceInvocable> lu = Supports<IAvecInfoServiceInvocable>(f->LireInterface(&TFSComplet));
        return lu ? lu->GetInfoServiceInvocable() : nullptr;
    };
    IPtr<IInfoServiceInvocable> info = lire(Client.Contexte.get());
    ASSERT_TRUE(info);
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        ObjetSerialisateur(info->GetInfoMethodeDeNom(QStringLiteral("Supprimer"))
                               ->GetSerialisateurParametre(QStringLiteral("ANumero"))
                               .get()));
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->Table(), Client.Base.Civilites);
    auto* genre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        ObjetSerialisateur(info->GetInfoMethodeDeNom(QStringLiteral("Designer"))
                               ->GetSerialisateurParametre(QStringLiteral("ANumero"))
                               .get()));
    ASSERT_NE(genre, nullptr);
    EXPECT_EQ(genre->Tables(), (std::vector<TXiClientServeur_*>{Client.Base.Civilites, Client.Base.Classes, nullptr}));
    EXPECT_EQ(genre->InfoParametreGenre()->Nom(), QStringLiteral("AGenre"));

    // A base that does not know the tables cannot read the description.
    EXPECT_THROW(lire(IPtr<IContexteSerialisation>(TBaseAvecService::ContexteDesTables(nullptr)).get()), Exception);
    EXPECT_THROW(lire(nullptr), Exception);
}

TEST_F(NumerosArticles, DeclarationsAreChecked) {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssaiBase>();
    TXiClientServeur<TClasse> sansIdent(0);
    using namespace SerialisateurNumeroArticle;
    struct TCas {
        const char* Nom;
        std::function<void()> Declaration;
    } const cas[] = {
        {"unknown operation",
         [&] { AffecterSerialisateurNumeroArticle(info.get(), "Inconnue", "ANumero", Client.Base.Civilites); }},
        {"unknown argument",
         [&] { AffecterSerialisateurNumeroArticle(info.get(), "Supprimer", "AInconnu", Client.Base.Civilites); }},
        {"an argument that is not 32 bits",
         [&] { AffecterSerialisateurNumeroArticle(info.get(), "Designer", "AGenre", Client.Base.Civilites); }},
        {"a table without identifiers",
         [&] { AffecterSerialisateurNumeroArticle(info.get(), "Supprimer", "ANumero", &sansIdent); }},
        {"no table", [&] { AffecterSerialisateurNumeroArticle(info.get(), "Supprimer", "ANumero", nullptr); }},
        {"unknown genre argument",
         [&] {
             AffecterSerialisateurNumeroEtGenreArticle(info.get(), "Designer", "ANumero", Client.Base.TablesParGenre(),
                                                       "AInconnu");
         }},
        {"a genre table without identifiers",
         [&] { AffecterSerialisateurNumeroEtGenreArticle(info.get(), "Designer", "ANumero", {&sansIdent}, "AGenre"); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_THROW(c.Declaration(), Exception);
    }
}
