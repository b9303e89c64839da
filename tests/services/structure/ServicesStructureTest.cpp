// What every teaching-structure service shares: found on the base's proxy
// list by its interface, arguments bound to their tables for calls by
// operation name, the deletion of a whole table under the default-article
// and referenced-article refusals, and a failure of a called service undoing
// the caller's work.

#include "services/structure/ServicesStructure.h"
#include "core/invocation/ModulesInvocation.h"
#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/invocation/SerialisationAuto.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Resultat.h"
#include "services/structure/ImplServiceAmb_RelationPeriodeNotationClasse.h"
#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"
#include "store/commands/SerialisateurNumeroArticle.h"
#include "store/net/ContexteSerialisation.h"
#include "store/net/ResultatsBase.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;

class ServicesStructure : public ::testing::Test, protected TBaseServicesStructure {
protected:
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    // The serializer the description gives an argument of an operation.
    IPtr<ISerialisateurParametre> Serialisateur(const TGUID& AIID, const char* AOperation, const char* AArgument) {
        IPtr<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(FProxies.GetProxy(AIID));
        TInfoMethodeServiceInvocable* methode =
            avecInfo->GetInfoServiceInvocable()->GetInfoMethodeDeNom(QString::fromLatin1(AOperation));
        if (!methode)
            return nullptr;
        return methode->GetSerialisateurParametre(QString::fromLatin1(AArgument));
    }

    // The class deletion as a service does it: the default-article check, then
    // the store.
    IPtr<IResultat> SupprimerClasses(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) {
        return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &Classes(), ANumeros, AOption,
                                  [this](uint32_t ANumero) {
                                      TServiceBase::VerifierArticleSupprimable(&Classes(), ANumero);
                                      Classes().Supprimer(ANumero);
                                  });
    }
};

TEST_F(ServicesStructure, EachServiceIsFoundByItsInterface) {
    for (const TGUID& iid : {IServiceRelationRessourceEleveAmb::IID, IServiceRelationPeriodeNotationClasse::IID}) {
        ASSERT_TRUE(FProxies.ProxyRecense(iid));
        IPtr<IProxyServiceInvocable> proxy = FProxies.GetProxy(iid);
        EXPECT_EQ(proxy->GetTypeDeClient(), 10);
        EXPECT_FALSE(proxy->GetAsynchronePossible());
    }
    EXPECT_TRUE(dynamic_cast<TServiceRelationRessourceEleveAmb*>(FServiceRelations.get())) << "the very service object";
    EXPECT_TRUE(dynamic_cast<TServiceRelationPeriodeNotationClasse*>(FServicePeriodes.get()));
    EXPECT_EQ(ServiceRequis<IServiceRelationRessourceEleveAmb>(&FProxies).get(), FServiceRelations.get());
    TListeProxiesServicesInvocables vide;
    EXPECT_THROW(ServiceRequis<IServiceRelationRessourceEleveAmb>(&vide), Exception);
}

TEST_F(ServicesStructure, ArticleNumbersTravelAsNumbersOfTheirTable) {
    struct Cas {
        TGUID Service;
        const char* Operation;
        const char* Argument;
        TXiClientServeur_* Table; // null: bound through the kind argument
    };
    const Cas cas[] = {
        {IServiceRelationRessourceEleveAmb::IID, "CreerAvecDates", "ANumeroEleve", &Eleves()},
        {IServiceRelationRessourceEleveAmb::IID, "CreerAvecDates", "ANumeroCree", &Relations()},
        {IServiceRelationRessourceEleveAmb::IID, "CreerAvecDates", "ANumeroRessource", nullptr},
        {IServiceRelationRessourceEleveAmb::IID, "DetruireTableau", "ATableauRelationsRessourceEleve.Elements",
         &Relations()},
        {IServiceRelationPeriodeNotationClasse::IID, "Creer", "ANumeroClasse", &Classes()},
        {IServiceRelationPeriodeNotationClasse::IID, "Creer", "ANumeroPeriodeNotation", &Periodes()},
        {IServiceRelationPeriodeNotationClasse::IID, "ModifierBulletin", "ANumeroBulletin", &Bulletins()},
        {IServiceRelationPeriodeNotationClasse::IID, "ModifierTableauPublierReleve", "ATableauRelations.Elements",
         &RelationsPeriodes()},
        {IServiceRelationPeriodeNotationClasse::IID, "Supprimer", "ANumeroRelationPeriodeNotationClasse",
         &RelationsPeriodes()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Operation) + "." + c.Argument);
        IPtr<ISerialisateurParametre> s = Serialisateur(c.Service, c.Operation, c.Argument);
        ASSERT_TRUE(s);
        if (c.Table) {
            auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(s.get());
            ASSERT_TRUE(numero);
            EXPECT_EQ(numero->Table(), c.Table);
        } else {
            auto* genre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(s.get());
            ASSERT_TRUE(genre);
            EXPECT_EQ(genre->TableDuGenre(uint32_t(G::Classe)), &Classes());
            EXPECT_EQ(genre->TableDuGenre(uint32_t(G::PartieDivision)), &FBase.Xi<TXiPartieDeClasse>());
        }
    }
    EXPECT_FALSE(dynamic_cast<TSerialisateurNumeroArticle*>(
        Serialisateur(IServiceRelationPeriodeNotationClasse::IID, "ModifierCoefficient", "ACoefficient").get()))
        << "a plain value is not bound";
}

// A call by operation name with packed arguments: the resource travels as
// its kind and identifier, the student and the new stay by identifier.
TEST_F(ServicesStructure, ACallByOperationName) {
    DeclarerClassesInvocation();
    DeclarerClassesSerialisateursNumeroArticle();
    auto* contexte = Creer<TContexteSerialisation>();
    IPtr<IContexteSerialisation> garde(contexte);
    for (int32_t i = 0; i < FBase.NombreTables(); ++i)
        contexte->SetObjet(NomTableXi(FBase.GetTableFromIndex(i)), TObjetContexte(FBase.GetTableFromIndex(i)));

    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    const TypeGenreRessource genre = G::PartieDivision;
    const TDateTime debut = J(10, 1), fin = J(10, 31);
    f->EcrireByte(uint8_t(genre));
    f->EcrireCardinal(FBase.Xi<TXiPartieDeClasse>().IdentDeNumero(FPartie));
    f->EcrireByte(uint8_t(genre));
    f->EcrireCardinal(Eleves().IdentDeNumero(FAutreEleve));
    f->EcrireTampon(&debut, sizeof debut);
    f->EcrireTampon(&fin, sizeof fin);

    IPtr<IAvecInfoServiceInvocable> avecInfo =
        Supports<IAvecInfoServiceInvocable>(FProxies.GetProxy(IServiceRelationRessourceEleveAmb::IID));
    const int32_t operation = ObjetInfoService(avecInfo->GetInfoServiceInvocable().get())
                                  ->IndiceMethodeDeNom(QStringLiteral("CreerAvecDates"));
    QByteArray resultat;
    FProxies.InvoquerViaProxy(IServiceRelationRessourceEleveAmb::IID, operation, contexte, flux.Octets(), 0, resultat);
    ASSERT_EQ(resultat.size(), 4);
    uint32_t ident = 0;
    std::memcpy(&ident, resultat.constData(), 4);
    const uint32_t cree = Relations().NumeroDIdent(ident);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Relation(cree).GenreRessource, G::PartieDivision);
    EXPECT_EQ(Relation(cree).NumeroRessource, FPartie);
    EXPECT_EQ(Relation(cree).NumeroEleve, FAutreEleve);
    EXPECT_EQ(Relation(cree).DateDebut, debut);
    EXPECT_EQ(Relation(cree).DateFin, fin);
}

TEST_F(ServicesStructure, DeletingEveryArticleOfATable) {
    // The built-in class is refused, a class a student belongs to is still
    // referenced, the others go.
    Sejour(FEleve, G::Classe, FAutreClasse, J(9, 1), J(6, 30));
    const uint32_t libre = FArticles.Classe(QStringLiteral("6C"));
    IPtr<IResultat> r =
        SupprimerToutes(Classes(), OOT_ContinuerSiErreur,
                        [this](const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) {
                            return SupprimerClasses(ANumeros, AOption);
                        });
    ASSERT_TRUE(r);
    IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(V(partiel->ArticlesEnErreur()), (std::vector<uint32_t>{FClasseVide, FClasse, FAutreClasse}))
        << "in ascending order; the first class still has its class part";
    EXPECT_FALSE(Classes().ExisteArticle(libre));
    const IResultats enfants = r->Resultats();
    ASSERT_EQ(enfants.size(), 3u);
    EXPECT_EQ(enfants[0]->Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    EXPECT_TRUE(Classes().ExisteArticle(FClasseVide));
}

TEST_F(ServicesStructure, AFailingCalledServiceUndoesTheCallersWork) {
    // An operation that creates a stay, then has another service create the
    // class's year settings for a class that does not exist.
    auto* service = dynamic_cast<TServiceRelationRessourceEleveAmb*>(FServiceRelations.get());
    ASSERT_TRUE(service);
    EXPECT_THROW(service->ExecuterEnTransaction([&] {
        uint32_t n = 0;
        FServiceRelations->CreerAvecDates(FClasse, G::Classe, FEleve, J(9, 1), J(6, 30), n);
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(&FProxies)->Creer(0, 999, n);
    }),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Relations().NombreArticles(), 0u);
}

} // namespace
} // namespace vsm
