#include "core/objects/I_MessageSimple.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/PileGestionMessageSimple.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace vsm;

namespace {

// What a handler received.
struct TAppel {
    bool Afficher = false;
    QString Message, Titre;
    int Genre = -1, Boutons = -1, Option = -1;
    void* Controle = nullptr;
    bool AjusterLargeur = false;
    int32_t Delai = -1;

    friend bool operator==(const TAppel&, const TAppel&) = default;
};

// Records every call and answers a fixed result.
class TGestionTemoin : public TObjetInterfacable, public IGestionMessageSimple {
    VSM_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
public:
    explicit TGestionTemoin(int32_t AReponse) : FReponse(AReponse) {}
    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint8_t ABoutons, void* AControle, bool AAjusterLargeur, uint8_t AOption) override {
        FAppels.push_back({AAfficher, AMessage, ATitre, AGenre, ABoutons, AOption, AControle, AAjusterLargeur, -1});
        if (FLever)
            throw EAbort(QStringLiteral("refus"));
        return FReponse;
    }
    void AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai, uint8_t AGenre,
                                  uint8_t ABoutons, uint8_t AOption) override {
        FAppels.push_back({false, AMessage, ATitre, AGenre, ABoutons, AOption, nullptr, false, ADelai});
    }
    bool Indicateur() override { return true; }

    std::vector<TAppel> FAppels;
    bool FLever = false;

private:
    int32_t FReponse;
};

class MessageSimple : public ::testing::Test {
protected:
    void SetUp() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
    void TearDown() override { TSingletonDictionnaireExtensions::ViderExtensions(); }

    // Registers a stack whose only handler is a witness answering AReponse.
    TGestionTemoin* InscrirePile(int32_t AReponse) {
        auto* temoin = Creer<TGestionTemoin>(AReponse);
        FPile = Creer<TPileGestionMessageSimple>(temoin);
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           static_cast<IPileGestionMessageSimple*>(FPile));
        return temoin;
    }

    TPileGestionMessageSimple* FPile = nullptr;
};

} // namespace

TEST_F(MessageSimple, WithoutStackEverythingAnswersYes) {
    EXPECT_EQ(I_MessageSimple::PileGestionMessageSimple(), nullptr);
    EXPECT_EQ(I_MessageSimple::PoserQuestion(QStringLiteral("Continuer ?"), QString()), 6);
    EXPECT_EQ(I_MessageSimple::AfficherAvertissement(QStringLiteral("Attention")), 6);
    EXPECT_EQ(I_MessageSimple::AfficherMessage(true, QStringLiteral("m"), QString(), 0, 0, nullptr, false, 0), 6);
    I_MessageSimple::AfficherMessageAvecDelai(QStringLiteral("m"), QString(), 100, 0, 0, 0);
}

TEST_F(MessageSimple, EntryPointsHandTheirArgumentsToTheTopHandler) {
    TGestionTemoin* temoin = InscrirePile(7);
    int controle = 0;
    EXPECT_EQ(I_MessageSimple::PoserQuestion(QStringLiteral("Q"), QStringLiteral("T")), 7);
    EXPECT_EQ(I_MessageSimple::AfficherAvertissement(QStringLiteral("A")), 7);
    EXPECT_EQ(
        I_MessageSimple::AfficherMessage(false, QStringLiteral("M"), QStringLiteral("C"), 4, 0x81, &controle, true, 9),
        7);
    I_MessageSimple::AfficherMessageAvecDelai(QStringLiteral("D"), QStringLiteral("T"), 1500, 3, 0x05, 2);

    const std::vector<TAppel> attendus = {
        {true, QStringLiteral("Q"), QStringLiteral("T"), 1, 0x03, 1, nullptr, false, -1},
        {true, QStringLiteral("A"), QString(), 1, 0x08, 3, nullptr, false, -1},
        {false, QStringLiteral("M"), QStringLiteral("C"), 4, 0x81, 9, &controle, true, -1},
        {false, QStringLiteral("D"), QStringLiteral("T"), 3, 0x05, 2, nullptr, false, 1500},
    };
    ASSERT_EQ(temoin->FAppels.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i)
        EXPECT_TRUE(temoin->FAppels[i] == attendus[i]) << "call " << i;
}

TEST_F(MessageSimple, WorkerThreadGetsYesAndNothingIsShown) {
    TGestionTemoin* temoin = InscrirePile(7);
    int32_t reponse = 0;
    bool pileVue = true;
    std::thread autre([&] {
        pileVue = bool(I_MessageSimple::PileGestionMessageSimple());
        reponse = I_MessageSimple::AfficherMessage(true, QStringLiteral("m"), QString(), 1, 3, nullptr, false, 1);
        I_MessageSimple::AfficherMessageAvecDelai(QStringLiteral("m"), QString(), 10, 0, 0, 0);
    });
    autre.join();
    EXPECT_FALSE(pileVue);
    EXPECT_EQ(reponse, 6);
    EXPECT_TRUE(temoin->FAppels.empty());
    EXPECT_EQ(FPile->RefCount(), 1) << "only the registry holds the stack";
}

TEST_F(MessageSimple, PushedHandlerAnswersUntilPopped) {
    InscrirePile(2);
    IPtr<IPileGestionMessageSimple> pile = I_MessageSimple::PileGestionMessageSimple();
    ASSERT_TRUE(pile);
    pile->Empiler(Creer<TGestionMessageSimpleCallback>(
        [](const QString&, const QString&, uint8_t) -> int32_t { return 7; }, false));
    EXPECT_EQ(I_MessageSimple::PoserQuestion(QStringLiteral("a"), QString()), 7);
    EXPECT_EQ(I_MessageSimple::PoserQuestion(QStringLiteral("b"), QString()), 7);
    pile->Depiler();
    EXPECT_EQ(I_MessageSimple::PoserQuestion(QStringLiteral("c"), QString()), 2);
}

TEST_F(MessageSimple, HandlerFailureReachesTheCallerAndReleasesTheStack) {
    TGestionTemoin* temoin = InscrirePile(7);
    temoin->FLever = true;
    EXPECT_THROW(I_MessageSimple::PoserQuestion(QStringLiteral("Q"), QString()), EAbort);
    EXPECT_EQ(FPile->RefCount(), 1);
}
