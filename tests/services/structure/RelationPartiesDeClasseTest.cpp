// The stored links between class parts: one direction per record with no
// rule, the array forms undone whole when an element fails; and the refusals
// of part links, their messages and their crossing to another reader by
// stable identity.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "services/structure/IServiceRelationPartiesDeClasse.h"
#include "services/structure/ServiceAmb_GestionParties.h"
#include "store/net/ResultatOperationTableau.h"
#include "store/xi/XiClientServeur.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

#include <map>

namespace vsm {
namespace {

using namespace essai;

class RelationPartiesDeClasse : public ::testing::Test, protected TBaseServicesStructure {
protected:
    RelationPartiesDeClasse() {
        FService = FProxies.Service<IServiceRelationPartiesDeClasse>();
        FAutrePartie = Partie(FClasse, "Filles");
        FPartieAutreClasse = Partie(FAutreClasse, "Groupe 1");
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    TXiRelationPartiesDeClasse& Liens() { return FBase.Xi<TXiRelationPartiesDeClasse>(); }
    const TypeRelationPartiesDeClasse& L(uint32_t ANumero) { return *Liens().Contenu(ANumero); }
    uint32_t Lier(uint32_t A, uint32_t B, bool AObligatoire = false) {
        uint32_t n = 0;
        FService->Creer(A, B, AObligatoire, n);
        return n;
    }

    IPtr<IServiceRelationPartiesDeClasse> FService;
    uint32_t FAutrePartie = 0, FPartieAutreClasse = 0;
};

TEST_F(RelationPartiesDeClasse, StoresOneDirectionAsItIsTold) {
    const uint32_t n = Lier(FPartie, FAutrePartie, true);
    EXPECT_EQ(L(n).NumeroPartie1, FPartie);
    EXPECT_EQ(L(n).NumeroPartie2, FAutrePartie);
    EXPECT_TRUE(L(n).Obligatoire);
    EXPECT_FALSE(L(n).CreationManuelle);
    EXPECT_FALSE(Liens().EstLiee(FAutrePartie, FPartie)) << "the other direction is not made";

    // No rule here: the same part twice, two classes.
    EXPECT_NE(Lier(FPartie, FPartie), 0u);
    EXPECT_NE(Lier(FPartie, FPartieAutreClasse), 0u);
    // Only the store's reference check.
    EXPECT_THROW(Lier(FPartie, 999), Exception);

    FService->ModifierObligatoire(n, false);
    FService->ModifierCreationManuelle(n, true);
    EXPECT_FALSE(L(n).Obligatoire);
    EXPECT_TRUE(L(n).CreationManuelle);
    FService->Supprimer(n);
    EXPECT_FALSE(Liens().ExisteArticle(n));
    EXPECT_THROW(FService->Supprimer(n), Exception);
}

TEST_F(RelationPartiesDeClasse, AFailedArrayIsUndoneWhole) {
    const uint32_t a = Lier(FPartie, FAutrePartie);
    const uint32_t b = Lier(FAutrePartie, FPartie);
    EXPECT_THROW(FService->SupprimerTableau({a, 999, b}, OOT_AnnulerSiErreur), Exception);
    EXPECT_TRUE(Liens().ExisteArticle(a)) << "the element deleted before the failure comes back";
    EXPECT_TRUE(Liens().ExisteArticle(b));

    EXPECT_THROW(FService->ModifierObligatoireTableau({a, 999}, true, OOT_AnnulerSiErreur), Exception);
    EXPECT_FALSE(L(a).Obligatoire);

    // Going on past a failure keeps the others' changes.
    IPtr<IResultatOperationTableau> r =
        Supports<IResultatOperationTableau>(FService->SupprimerTableau({a, 999, b}, OOT_ContinuerSiErreur));
    ASSERT_TRUE(r);
    EXPECT_EQ(V(r->ArticlesEnErreur()), (std::vector<uint32_t>{999}));
    EXPECT_EQ(Liens().NombreArticles(), 0u);
}

// Gives a table its stored name; writes go straight to the table.
class TPersistanceNommee : public TObjetInterfacable, public IPersistanceXi {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
    TPersistanceNommee(TXiClientServeur_* ATable, QString ANom) : FTable(ATable), FNom(std::move(ANom)) {}
    uint32_t CreerArticle(void* AContenu) override {
        FTable->DefinirIdentContenu(AContenu, FTable->ProchainIdent());
        return FTable->AjouterArticle(AContenu);
    }
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override { FTable->ModifierArticle(ANumero, AContenu); }
    void SupprimerArticle(uint32_t ANumero) override { FTable->SupprimerArticle(ANumero); }
    QString NomTable() override { return FNom; }

private:
    TXiClientServeur_* FTable;
    QString FNom;
};

// The reader's base: its tables by stored name.
class TContexteTables : public TObjetInterfacable, public IContexteSerialisation, public IContexteTablesStockees {
    VSM_INTERFACES(TObjetInterfacable, IContexteSerialisation, IContexteTablesStockees)
public:
    explicit TContexteTables(std::map<QString, TXiClientServeur_*> ATables) : FTables(std::move(ATables)) {}
    TXiClientServeur_* TableParNomStocke(const QString& ANom) override {
        auto it = FTables.find(ANom);
        return it == FTables.end() ? nullptr : it->second;
    }

private:
    std::map<QString, TXiClientServeur_*> FTables;
};

class ErreurLienParties : public RelationPartiesDeClasse {
protected:
    static void SetUpTestSuite() { DeclarerExceptionsGestionParties(); }

    QByteArray Ecrire(EExceptionSerialisable& AException) {
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(vsm::Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        EcrireException(f.get(), &AException);
        return flux.Octets();
    }
    std::unique_ptr<EExceptionSerialisable> Lire(const QByteArray& AOctets,
                                                 std::map<QString, TXiClientServeur_*> ATables) {
        TFluxMemoire flux(AOctets);
        IPtr<TBinaryFormatter> f(vsm::Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        f->SetContexte(IPtr<IContexteSerialisation>(vsm::Creer<TContexteTables>(std::move(ATables))));
        return LireException(f.get());
    }
    uint32_t Groupe(const char* ANom) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QString::fromUtf8(ANom);
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
};

TEST_F(ErreurLienParties, TheMessageNamesBothParts) {
    TXiClientServeur_* parties = &FBase.Xi<TXiPartieDeClasse>();
    EXPECT_EQ(EErreurLienPartiesMemePartie(parties, 12, 12).Message(),
              QStringLiteral("Impossible de lier une partie avec elle-même (12 et 12)"));
    EXPECT_EQ(EErreurLienPartiesTropLiens(parties, 3, 7).Message(),
              QStringLiteral("Trop de liens entre les parties (3 et 7)"));
    EXPECT_EQ(EErreurLienPartiesCoursNormauxSimultannes(parties, 1, 2, nullptr, {}).Message(),
              QStringLiteral("Impossible de lier deux parties ayant des cours en même temps (1 et 2)"));
}

TEST_F(ErreurLienParties, CrossesByIdentity) {
    TXiPartieDeClasse& parties = FBase.Xi<TXiPartieDeClasse>();
    TXiGroupe& groupes = FBase.Xi<TXiGroupe>();
    // Numbers and identities part ways: the first group's number is taken
    // again by a group with a new identity.
    const uint32_t g1 = Groupe("Latin");
    const uint32_t g2 = Groupe("Grec");
    groupes.Supprimer(g1);
    const uint32_t g3 = Groupe("Allemand");
    ASSERT_NE(groupes.IdentDeNumero(g3), g3);

    parties.SetPersistance(IPtr<IPersistanceXi>(vsm::Creer<TPersistanceNommee>(&parties, QStringLiteral("PartiesDeClasse"))));
    groupes.SetPersistance(IPtr<IPersistanceXi>(vsm::Creer<TPersistanceNommee>(&groupes, QStringLiteral("Groupes"))));
    EErreurLienPartiesGroupeCommun erreur(&parties, FPartie, FAutrePartie, &groupes, {g3, g2});
    const QByteArray octets = Ecrire(erreur);
    parties.SetPersistance(nullptr);
    groupes.SetPersistance(nullptr);

    std::unique_ptr<EExceptionSerialisable> lu =
        Lire(octets, {{QStringLiteral("PartiesDeClasse"), &parties}, {QStringLiteral("Groupes"), &groupes}});
    auto* e = dynamic_cast<EErreurLienPartiesGroupeCommun*>(lu.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), erreur.Message());
    EXPECT_EQ(e->FTablePartie, &parties);
    EXPECT_EQ(e->FPartie1, FPartie);
    EXPECT_EQ(e->FPartie2, FAutrePartie);
    EXPECT_EQ(e->FTableGroupe, &groupes);
    EXPECT_EQ(e->GroupesGenants, (std::vector<uint32_t>{g3, g2}));

    // A reader without those tables gets no articles, and no crash.
    lu = Lire(octets, {});
    e = dynamic_cast<EErreurLienPartiesGroupeCommun*>(lu.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->FPartie1, 0u);
    EXPECT_EQ(e->GroupesGenants, (std::vector<uint32_t>{0, 0}));

    // A damaged count is refused before anything is reserved.
    QByteArray coupe = octets.left(octets.size() - 8);
    EXPECT_ANY_THROW(Lire(coupe, {}));
}

} // namespace
} // namespace vsm
