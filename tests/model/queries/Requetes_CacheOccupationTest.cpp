// The occupation cache and its snapshot: a cancelled transaction puts the
// dictionaries back as they were and marks everything for recomputation; a
// validated one leaves the cache alone.

#include "model/queries/Requetes_CacheOccupation.h"
#include "model/settings/ParametresGrille.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace vsm {
namespace {

using G = TypeGenreRessource;
using Contenu = std::map<std::pair<G, uint32_t>, uint64_t>;

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

Contenu Lire(const TDomaineParRessource& ADictionnaire) {
    Contenu c;
    for (const auto& [cle, domaine] : ADictionnaire)
        c[{cle.Genre(), cle.Numero()}] = domaine.MotMasque();
    return c;
}

class RequetesCacheOccupation : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesCacheOccupation() { FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false}); }
    TRequetesCacheOccupation& C() { return FBase.Requetes<TRequetesCacheOccupation>(); }
    TDomaineParRessource& NouveauDictionnaire() {
        C().Occupation().push_back(std::make_unique<TDomaineParRessource>());
        return *C().Occupation().back();
    }
};

TEST_F(RequetesCacheOccupation, EtatInitial) {
    EXPECT_TRUE(C().EstInitial());
    EXPECT_TRUE(C().DomaineAJour().EstVide());
    EXPECT_TRUE(C().Occupation().empty());
    EXPECT_FALSE(C().ARecalculer());
    C().MarquerToutARecalculer();
    EXPECT_TRUE(C().ARecalculer());
    EXPECT_EQ(C().SemainesARecalculer(), Semaines(1, 52));
    ASSERT_EQ(C().NombreJoursOuvres(), 5);
    EXPECT_TRUE(C().JoursARecalculer().IsEqual({0, 1, 2, 3, 4}));
}

TEST_F(RequetesCacheOccupation, AnnulationSurCacheVide) {
    std::unique_ptr<TInfosRollbackCacheOccupation> infos(C().CreerInfosRollback());
    NouveauDictionnaire().Ajouter(G::Salle, 3, Semaines(1, 4));
    C().DomaineAJour() = Semaines(1, 10);
    infos->Rollback(false);
    EXPECT_TRUE(C().Occupation().empty());
    EXPECT_TRUE(C().DomaineAJour().EstVide());
}

TEST_F(RequetesCacheOccupation, AnnulationRemetLesDictionnaires) {
    TDomaineParRessource& d0 = NouveauDictionnaire();
    TDomaineParRessource& d1 = NouveauDictionnaire();
    d0.Ajouter(G::Professeur, 1, Semaines(1, 4));
    d0.Ajouter(G::Salle, 2, Semaines(10, 12));
    d1.Ajouter(G::Classe, 7, Semaines(3, 3));
    C().DomaineAJour() = Semaines(1, 20);
    const Contenu avant0 = Lire(d0);
    const Contenu avant1 = Lire(d1);

    std::unique_ptr<TInfosRollbackCacheOccupation> infos(C().CreerInfosRollback());
    d0.Ajouter(G::Professeur, 1, Semaines(30, 31));
    d0.Enlever(G::Salle, 2, Semaines(10, 12));
    d1.clear();
    d1.Ajouter(G::Groupe, 9, Semaines(5, 6));
    NouveauDictionnaire().Ajouter(G::Salle, 4, Semaines(1, 1));
    C().DomaineAJour() = Semaines(1, 52);
    infos->Rollback(true);

    ASSERT_EQ(C().Occupation().size(), 3u);
    // The same dictionary objects, with their old pairs.
    EXPECT_EQ(C().Occupation()[0].get(), &d0);
    EXPECT_EQ(C().Occupation()[1].get(), &d1);
    EXPECT_EQ(Lire(d0), avant0);
    EXPECT_EQ(Lire(d1), avant1);
    // The one made during the transaction is left empty.
    EXPECT_TRUE(C().Occupation()[2]->empty());
    EXPECT_EQ(C().DomaineAJour(), Semaines(1, 20));
    EXPECT_TRUE(C().ARecalculer());
    EXPECT_EQ(C().SemainesARecalculer(), Semaines(1, 52));
    EXPECT_EQ(C().JoursARecalculer().Count(), C().NombreJoursOuvres());
}

TEST_F(RequetesCacheOccupation, AnnulationRefaitLesDictionnairesLiberes) {
    NouveauDictionnaire().Ajouter(G::Salle, 2, Semaines(10, 12));
    NouveauDictionnaire().Ajouter(G::Classe, 7, Semaines(3, 3));
    const Contenu avant1 = Lire(*C().Occupation()[1]);
    std::unique_ptr<TInfosRollbackCacheOccupation> infos(C().CreerInfosRollback());
    C().Occupation().pop_back();
    infos->Rollback(false);
    ASSERT_EQ(C().Occupation().size(), 2u);
    EXPECT_EQ(Lire(*C().Occupation()[1]), avant1);
}

TEST_F(RequetesCacheOccupation, ValidationLaisseLeCache) {
    NouveauDictionnaire().Ajouter(G::Salle, 2, Semaines(10, 12));
    std::unique_ptr<TInfosRollbackCacheOccupation> infos(C().CreerInfosRollback());
    C().Occupation()[0]->Ajouter(G::Salle, 5, Semaines(1, 2));
    C().DomaineAJour() = Semaines(1, 5);
    infos->Commit(false);
    EXPECT_EQ(C().Occupation()[0]->size(), 2u);
    EXPECT_EQ(C().DomaineAJour(), Semaines(1, 5));
    EXPECT_FALSE(C().ARecalculer());
}

// Keeps what the base hands a new transaction.
class TTransactionRecueillante : public TObjetInterfacable, public ITransactionBase {
    VSM_INTERFACES(TObjetInterfacable, ITransactionBase)
public:
    TTransactionRecueillante() : TObjetInterfacable(false) {}
    int32_t GetNiveau() override { return 0; }
    void Annuler() override {}
    void Valider() override {}
    IPtr<ITransactionBase> DebuterSousTransaction() override { return nullptr; }
    void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) override { Infos.emplace_back(AInfos); }
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString&) override { return nullptr; }
    IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
    bool EstSimulation() override { return false; }

    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
};

TEST_F(RequetesCacheOccupation, LaBaseDonneUnInstantaneAChaqueTransaction) {
    NouveauDictionnaire().Ajouter(G::Salle, 2, Semaines(10, 12));
    TTransactionRecueillante t;
    ASSERT_NE(FBase.ObjetAttache<ICompletionTransaction>(), nullptr);
    FBase.ObjetAttache<ICompletionTransaction>()->CompleterTransaction(t);
    ASSERT_EQ(t.Infos.size(), 1u);
    EXPECT_EQ(t.Infos[0]->Nom(), QString::fromLatin1(TInfosRollbackCacheOccupation::NomInfos));
    C().Occupation()[0]->Ajouter(G::Salle, 5, Semaines(1, 2));
    t.Infos[0]->Rollback(false);
    EXPECT_EQ(C().Occupation()[0]->size(), 1u);
}

} // namespace
} // namespace vsm
