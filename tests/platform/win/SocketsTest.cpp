#include "platform/win/Sockets.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cstring>

using namespace vsm::win;

namespace {

QString VersTexte(const SOCKADDR* AAdresse, DWORD ALongueur, INT& AErreur) {
    WCHAR texte[100] = {};
    DWORD longueur = 100;
    AErreur = WSAAddressToStringW(AAdresse, ALongueur, nullptr, texte, &longueur) == 0 ? 0 : WSAGetLastError();
    return AErreur == 0 ? QString::fromUtf16(texte, qsizetype(longueur) - 1) : QString();
}

} // namespace

TEST(Sockets, StartAndCleanupAreCounted) {
    WSADATA donnees;
    EXPECT_EQ(WSAStartup(0x0000, &donnees), WSAVERNOTSUPPORTED);
    ASSERT_EQ(WSAStartup(0xFFFF, &donnees), 0);
    EXPECT_EQ(donnees.wVersion, 0x0202) << "the highest version offered";
    ASSERT_EQ(WSAStartup(0x0202, &donnees), 0);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR) << "one stop per start";
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
}

TEST(Sockets, TextToAddressAndBack) {
    struct Cas {
        const char* Texte;
        INT Famille;
        INT Erreur;       // 0: parsed
        const char* Relu; // the text written back
    };
    const Cas cas[] = {
        {"0.0.0.0:443", AF_INET_WINDOWS, 0, "0.0.0.0:443"},
        {"192.168.1.10", AF_INET_WINDOWS, 0, "192.168.1.10"},
        {"[::]:443", AF_INET6_WINDOWS, 0, "[::]:443"},
        {"::1", AF_INET6_WINDOWS, 0, "::1"},
        {"[FE80::1%3]:8443", AF_INET6_WINDOWS, 0, "[fe80::1%3]:8443"},
        {"[::1]", AF_INET6_WINDOWS, 0, "::1"},
        // Wrong family, bad port, bad address, bad brackets, unknown family.
        {"[::]:443", AF_INET_WINDOWS, WSAEINVAL, ""},
        {"0.0.0.0:443", AF_INET6_WINDOWS, WSAEINVAL, ""},
        {"0.0.0.0:", AF_INET_WINDOWS, WSAEINVAL, ""},
        {"0.0.0.0:65536", AF_INET_WINDOWS, WSAEINVAL, ""},
        {"1.2.3", AF_INET_WINDOWS, WSAEINVAL, ""},
        {"pas une adresse", AF_INET_WINDOWS, WSAEINVAL, ""},
        {"[::1", AF_INET6_WINDOWS, WSAEINVAL, ""},
        {"[::1]443", AF_INET6_WINDOWS, WSAEINVAL, ""},
        {"[::1%x]:443", AF_INET6_WINDOWS, WSAEINVAL, ""},
        {"0.0.0.0:443", 17, WSAEINVAL, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        alignas(8) uint8_t tampon[28];
        std::memset(tampon, 0xAA, sizeof tampon);
        INT longueur = 28;
        const QString texte = QString::fromUtf8(c.Texte);
        const INT r =
            WSAStringToAddressW(ChaineW(texte), c.Famille, nullptr, reinterpret_cast<SOCKADDR*>(tampon), &longueur);
        if (c.Erreur != 0) {
            EXPECT_EQ(r, SOCKET_ERROR);
            EXPECT_EQ(WSAGetLastError(), c.Erreur);
            continue;
        }
        ASSERT_EQ(r, 0);
        EXPECT_EQ(longueur, c.Famille == AF_INET_WINDOWS ? 16 : 28);
        INT erreur = 0;
        EXPECT_EQ(VersTexte(reinterpret_cast<SOCKADDR*>(tampon), DWORD(longueur), erreur), QString::fromUtf8(c.Relu));
        EXPECT_EQ(erreur, 0);
    }
}

TEST(Sockets, AddressesKeepThePlatformLayout) {
    alignas(8) uint8_t tampon[28] = {};
    INT longueur = 28;
    const QString v4 = QStringLiteral("10.0.0.1:443");
    ASSERT_EQ(
        WSAStringToAddressW(ChaineW(v4), AF_INET_WINDOWS, nullptr, reinterpret_cast<SOCKADDR*>(tampon), &longueur), 0);
    const uint8_t attendu4[16] = {2, 0, 0x01, 0xBB, 10, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(tampon, attendu4, 16), 0);

    longueur = 28;
    const QString v6 = QStringLiteral("[::1%7]:8443");
    ASSERT_EQ(
        WSAStringToAddressW(ChaineW(v6), AF_INET6_WINDOWS, nullptr, reinterpret_cast<SOCKADDR*>(tampon), &longueur), 0);
    const uint8_t attendu6[28] = {23, 0, 0x20, 0xFB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0,  0, 0,    0,    0, 0, 0, 0, 0, 1, 7, 0, 0, 0};
    EXPECT_EQ(std::memcmp(tampon, attendu6, 28), 0);
}

TEST(Sockets, ShortBuffersAndBadArguments) {
    alignas(8) uint8_t tampon[28] = {};
    const QString v6 = QStringLiteral("[::]:443");
    INT longueur = 16;
    EXPECT_EQ(
        WSAStringToAddressW(ChaineW(v6), AF_INET6_WINDOWS, nullptr, reinterpret_cast<SOCKADDR*>(tampon), &longueur),
        SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEFAULT);
    EXPECT_EQ(longueur, 28) << "the size needed";
    EXPECT_EQ(WSAStringToAddressW(ChaineW(v6), AF_INET6_WINDOWS, nullptr, reinterpret_cast<SOCKADDR*>(tampon), nullptr),
              SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEFAULT);

    longueur = 28;
    ASSERT_EQ(
        WSAStringToAddressW(ChaineW(v6), AF_INET6_WINDOWS, nullptr, reinterpret_cast<SOCKADDR*>(tampon), &longueur), 0);
    WCHAR texte[4];
    DWORD tailleTexte = 4;
    EXPECT_EQ(WSAAddressToStringW(reinterpret_cast<SOCKADDR*>(tampon), 28, nullptr, texte, &tailleTexte), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEFAULT);
    EXPECT_EQ(tailleTexte, 9u) << "\"[::]:443\" and its terminating null";

    INT erreur = 0;
    VersTexte(reinterpret_cast<SOCKADDR*>(tampon), 16, erreur);
    EXPECT_EQ(erreur, WSAEFAULT) << "an IPv6 address needs 28 bytes";
    tampon[0] = 17;
    VersTexte(reinterpret_cast<SOCKADDR*>(tampon), 28, erreur);
    EXPECT_EQ(erreur, WSAEINVAL);
    VersTexte(nullptr, 28, erreur);
    EXPECT_EQ(erreur, WSAEFAULT);
}
