#include "core/modules/TableModules.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vsm;

namespace {

std::vector<std::string> gJournal;
int gEchecInitialisation = -1; // index of the module whose initialisation fails
int gEchecFinalisation = -1;

// Twelve modules whose steps write "I<n>" / "F<n>" to the journal.
template <int N>
void Init() {
    gJournal.push_back("I" + std::to_string(N));
    if (N == gEchecInitialisation)
        throw EListError(QStringLiteral("échec de l'initialisation"));
}
template <int N>
void Fin() {
    gJournal.push_back("F" + std::to_string(N));
    if (N == gEchecFinalisation)
        throw EListError(QStringLiteral("échec de la finalisation"));
}

template <int... N>
std::array<TModule, sizeof...(N)> FaireModules(std::integer_sequence<int, N...>) {
    return {TModule{"M", &Init<N + 1>, &Fin<N + 1>}...};
}

const auto kModules = FaireModules(std::make_integer_sequence<int, 12>());

std::vector<const TModule*> Table(int n) {
    std::vector<const TModule*> t;
    for (int i = 0; i < n; ++i)
        t.push_back(&kModules[std::size_t(i)]);
    return t;
}

class TableModules : public ::testing::Test {
protected:
    void SetUp() override {
        gJournal.clear();
        gEchecInitialisation = gEchecFinalisation = -1;
    }
};

} // namespace

TEST_F(TableModules, InitialisesInOrderAndFinalisesInReverse) {
    const auto t = Table(3);
    TTableModules modules(t);
    modules.Initialiser();
    EXPECT_EQ(modules.NombreDemarres(), 3);
    modules.Finaliser();
    EXPECT_EQ(modules.NombreDemarres(), 0);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"I1", "I2", "I3", "F3", "F2", "F1"}));
}

TEST_F(TableModules, FailingInitialisationFinalisesTheStartedModulesOnly) {
    gEchecInitialisation = 10;
    const auto t = Table(12);
    TTableModules modules(t);
    EXPECT_THROW(modules.Initialiser(), EListError);
    EXPECT_EQ(modules.NombreDemarres(), 0);
    const std::vector<std::string> attendu{"I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8", "I9", "I10",
                                           "F10", "F9", "F8", "F7", "F6", "F5", "F4", "F3", "F2", "F1"};
    EXPECT_EQ(gJournal, attendu);
}

TEST_F(TableModules, FailingFinalisationStillFinalisesTheOthers) {
    gEchecFinalisation = 2;
    const auto t = Table(3);
    TTableModules modules(t);
    modules.Initialiser();
    EXPECT_THROW(modules.Finaliser(), EListError);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"I1", "I2", "I3", "F3", "F2", "F1"}));
}

TEST_F(TableModules, MissingStepsAreSkipped) {
    const TModule vide{"Vide", nullptr, nullptr};
    const std::vector<const TModule*> t{&kModules[0], &vide, &kModules[1]};
    TTableModules modules(t);
    modules.Initialiser();
    modules.Finaliser();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"I1", "I2", "F2", "F1"}));
}

TEST(CompteurModule, EachBodyRunsOnceWhenStepsAreReachedTwice) {
    TCompteurModule c;
    EXPECT_TRUE(c.Initialiser());
    EXPECT_FALSE(c.Initialiser());
    EXPECT_FALSE(c.Finaliser()) << "the counter has not come back yet";
    EXPECT_TRUE(c.Finaliser());
    EXPECT_EQ(c.Valeur, 0);
}

namespace {
std::vector<std::string> gAnnonces;
void Tracer(const char* t) { gAnnonces.emplace_back(t); }
} // namespace

TEST(TraceModule, AnnouncementsReachTheHookOnlyWhenOneIsInstalled) {
    AnnoncerInitialisation("Times"); // no hook: nothing happens
    PoserTraceModule(&Tracer);
    AnnoncerInitialisation("Times");
    AnnoncerFinalisation("Registre");
    PoserTraceModule(nullptr);
    EXPECT_EQ(gAnnonces,
              (std::vector<std::string>{"Initialisation du module Times.", "Finalisation du module Registre."}));
}
