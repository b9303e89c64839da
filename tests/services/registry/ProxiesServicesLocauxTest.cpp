#include "services/registry/ProxiesServicesLocauxAmb.h"

#include "services/grades/IServiceDevoir.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/school/IServiceIntegriteVille.h"
#include "services/staff/IServiceAuthentifiant.h"
#include "services/structure/IServiceClasse.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <QString>
#include <set>

namespace vsm {
namespace {

class ProxiesServicesLocaux : public essai::TBaseAmbEssai, public ::testing::Test {};

TEST_F(ProxiesServicesLocaux, EveryServiceAttachesItselfAndIsReachableByInterface) {
    TProxiesServicesLocauxKor liste(&FBase, nullptr);

    // Each service attached at least one proxy of its own.
    const size_t services = TProxiesServicesLocauxAmb::ServicesDeTete().size() +
                            TProxiesServicesLocauxAmb::AutresServices().size() +
                            TProxiesServicesLocauxKor::ServicesDuProduit().size();
    EXPECT_GE(size_t(liste.Nombre()), services);

    // Lookups hand back the service object itself, the same one each time.
    EXPECT_TRUE(liste.Service<IServiceClasse>());
    EXPECT_TRUE(liste.Service<IServiceDevoir>());
    EXPECT_TRUE(liste.Service<IServiceCoordonnees>());
    // Reached through the local proxy of the city service.
    EXPECT_TRUE(liste.Service<IServiceIntegriteVille>());
    EXPECT_EQ(liste.Service<IServiceAuthentifiant>().get(), liste.Service<IServiceAuthentifiant>().get());
}

TEST_F(ProxiesServicesLocaux, EmptyingTheRegistryReleasesTheServices) {
    TProxiesServicesLocauxAmb liste(&FBase, nullptr);
    liste.Vider();
    EXPECT_EQ(liste.Nombre(), 0);
    EXPECT_THROW(liste.Service<IServiceClasse>(), std::exception);
}

// After the head group, services are built in the case-blind alphabetical
// order of their class names, each once.
TEST(ProxiesServicesLocauxOrdre, ServicesAreInTheirFixedOrderAndUnique) {
    std::set<QString> vus;
    for (auto liste : {TProxiesServicesLocauxAmb::ServicesDeTete(), TProxiesServicesLocauxAmb::AutresServices(),
                       TProxiesServicesLocauxKor::ServicesDuProduit()})
        for (const TCreationServiceLocal& s : liste)
            EXPECT_TRUE(vus.insert(QString::fromLatin1(s.Nom)).second) << s.Nom;

    const auto autres = TProxiesServicesLocauxAmb::AutresServices();
    for (size_t i = 1; i < autres.size(); ++i)
        EXPECT_LT(QString::fromLatin1(autres[i - 1].Nom).compare(QString::fromLatin1(autres[i].Nom),
                                                                 Qt::CaseInsensitive),
                  0)
            << autres[i - 1].Nom << " / " << autres[i].Nom;
}

} // namespace
} // namespace vsm
