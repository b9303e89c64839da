#include "platform/rtl/Evenement.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/NomDeClasse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace vsm;

namespace {
constexpr TGUID kGuid = "{9F05F894-1D75-4419-9290-49726A62FAA8}"_guid;
}

TEST(Guid, LiteralHasPlatformLayout) {
    EXPECT_EQ(kGuid.D1, 0x9F05F894u);
    EXPECT_EQ(kGuid.D2, 0x1D75);
    EXPECT_EQ(kGuid.D3, 0x4419);
    const uint8_t d4[8] = {0x92, 0x90, 0x49, 0x72, 0x6A, 0x62, 0xFA, 0xA8};
    EXPECT_EQ(std::memcmp(kGuid.D4, d4, 8), 0);
    unsigned char octets[16];
    std::memcpy(octets, &kGuid, 16);
    EXPECT_EQ(octets[0], 0x94); // first field little-endian in memory
    EXPECT_EQ(octets[4], 0x75);
    EXPECT_EQ(octets[8], 0x92);
}

TEST(Guid, TextForms) {
    EXPECT_EQ(kGuid.ToString(), QStringLiteral("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
    EXPECT_EQ(kGuid.ToHexa(), QStringLiteral("94F8059F751D19449290" "49726A62FAA8"));
    EXPECT_EQ(TGUID::FromString(QStringLiteral("{9f05f894-1d75-4419-9290-49726a62faa8}")), kGuid);
    EXPECT_EQ(TGUID::FromString(QStringLiteral("9F05F894-1D75-4419-9290-49726A62FAA8")), kGuid);
    for (const char* mauvais : {"", "{9F05F894-1D75-4419-9290-49726A62FAA}", "{9F05F894-1D75-4419-9290-49726A62FAAG}",
                                "{9F05F894+1D75-4419-9290-49726A62FAA8}"}) {
        TGUID g;
        EXPECT_FALSE(TGUID::TryFromString(QString::fromLatin1(mauvais), g)) << mauvais;
    }
    EXPECT_THROW(TGUID::FromString(QStringLiteral("x")), EConvertError);
}

TEST(Exceptions, KeepDynamicTypeWhenClonedAndRaised) {
    std::unique_ptr<Exception> copie;
    try {
        throw EListError(QStringLiteral("Doublons non autorisés"));
    } catch (const Exception& e) {
        copie.reset(e.Clone());
    }
    EXPECT_STREQ(copie->ClassName(), "EListError");
    EXPECT_EQ(copie->Message(), QStringLiteral("Doublons non autorisés"));
    EXPECT_STREQ(copie->what(), "Doublons non autorisés");
    EXPECT_THROW(copie->Raise(), EListError);
    EXPECT_THROW(Abort(), EAbort);
}

namespace {
struct TCible {
    int FTotal = 0;
    int Ajouter(int n) { return FTotal += n; }
    int Retirer(int n) { return FTotal -= n; }
};
struct TCibleDerivee : TCible {};
int Doubler(int n) { return 2 * n; }
} // namespace

TEST(Evenement, CallsAndComparesByObjectAndMethod) {
    TCible a, b;
    TEvenement<int(int)> ajouterA(&a, &TCible::Ajouter), ajouterA2(&a, &TCible::Ajouter);
    TEvenement<int(int)> ajouterB(&b, &TCible::Ajouter), retirerA(&a, &TCible::Retirer);
    EXPECT_EQ(ajouterA(5), 5);
    EXPECT_EQ(ajouterA2(2), 7);
    EXPECT_EQ(a.FTotal, 7);
    EXPECT_TRUE(ajouterA == ajouterA2);
    EXPECT_FALSE(ajouterA == ajouterB);
    EXPECT_FALSE(ajouterA == retirerA);

    TCibleDerivee d;
    TEvenement<int(int)> surDerivee(&d, &TCible::Ajouter);
    EXPECT_EQ(surDerivee(3), 3);

    TEvenement<int(int)> libre(&Doubler), vide;
    EXPECT_EQ(libre(4), 8);
    EXPECT_FALSE(vide);
    EXPECT_EQ(vide(4), 0);
    EXPECT_FALSE(libre == vide);
}

TEST(NomDeClasse, DropsNamespaces) {
    EXPECT_EQ(NomDeClasse(typeid(TCible)), QStringLiteral("TCible"));
    EXPECT_EQ(NomDeClasse(typeid(EListError)), QStringLiteral("EListError"));
}
