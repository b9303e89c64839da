#include "platform/win/Sockets.h"

#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <arpa/inet.h>

#include <atomic>
#include <cstring>

namespace vsm::win {

namespace {

std::atomic<int> gDemarrages{0};

INT Echec(LONG ACode) {
    SetLastError(DWORD(ACode));
    return SOCKET_ERROR;
}

// A decimal port of one to five digits, at most 65535.
bool LirePort(const QString& ATexte, uint16_t& APort) {
    if (ATexte.isEmpty() || ATexte.size() > 5)
        return false;
    uint32_t v = 0;
    for (QChar c : ATexte) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + uint32_t(c.unicode() - u'0');
    }
    if (v > 65535)
        return false;
    APort = uint16_t(v);
    return true;
}

bool LireScope(const QString& ATexte, uint32_t& AScope) {
    if (ATexte.isEmpty() || ATexte.size() > 10)
        return false;
    uint64_t v = 0;
    for (QChar c : ATexte) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + uint64_t(c.unicode() - u'0');
    }
    if (v > 0xFFFFFFFFu)
        return false;
    AScope = uint32_t(v);
    return true;
}

// The system parser reads ASCII only; anything else is not an address.
bool EnAscii(const QString& ATexte, QByteArray& AOctets) {
    for (QChar c : ATexte)
        if (c.unicode() == 0 || c.unicode() > 0x7E)
            return false;
    AOctets = ATexte.toLatin1();
    return true;
}

bool LireIPv4(const QString& ATexte, SOCKADDR_IN& AAdresse) {
    QString adresse = ATexte;
    uint16_t port = 0;
    const qsizetype deuxPoints = ATexte.indexOf(u':');
    if (deuxPoints >= 0) {
        adresse = ATexte.left(deuxPoints);
        if (!LirePort(ATexte.mid(deuxPoints + 1), port))
            return false;
    }
    QByteArray octets;
    in_addr a{};
    if (!EnAscii(adresse, octets) || ::inet_pton(AF_INET, octets.constData(), &a) != 1)
        return false;
    std::memset(&AAdresse, 0, sizeof AAdresse);
    AAdresse.sin_family = AF_INET_WINDOWS;
    AAdresse.sin_port = qToBigEndian(port);
    std::memcpy(AAdresse.sin_addr, &a, 4);
    return true;
}

bool LireIPv6(const QString& ATexte, SOCKADDR_IN6& AAdresse) {
    QString adresse = ATexte;
    uint16_t port = 0;
    if (ATexte.startsWith(u'[')) {
        const qsizetype fin = ATexte.indexOf(u']');
        if (fin < 0)
            return false;
        adresse = ATexte.mid(1, fin - 1);
        const QString reste = ATexte.mid(fin + 1);
        if (!reste.isEmpty() && (!reste.startsWith(u':') || !LirePort(reste.mid(1), port)))
            return false;
    }
    uint32_t scope = 0;
    const qsizetype pourcent = adresse.indexOf(u'%');
    if (pourcent >= 0) {
        if (!LireScope(adresse.mid(pourcent + 1), scope))
            return false;
        adresse.truncate(pourcent);
    }
    QByteArray octets;
    in6_addr a{};
    if (!EnAscii(adresse, octets) || ::inet_pton(AF_INET6, octets.constData(), &a) != 1)
        return false;
    std::memset(&AAdresse, 0, sizeof AAdresse);
    AAdresse.sin6_family = AF_INET6_WINDOWS;
    AAdresse.sin6_port = qToBigEndian(port);
    std::memcpy(AAdresse.sin6_addr, &a, 16);
    AAdresse.sin6_scope_id = scope;
    return true;
}

} // namespace

INT WSAStartup(WORD AVersion, WSADATA* AData) {
    if ((AVersion & 0xFF) == 0)
        return WSAVERNOTSUPPORTED;
    if (!AData)
        return WSAEFAULT;
    AData->wVersion = 0x0202;
    AData->wHighVersion = 0x0202;
    ++gDemarrages;
    return 0;
}

INT WSACleanup() {
    int n = gDemarrages.load();
    while (n > 0 && !gDemarrages.compare_exchange_weak(n, n - 1)) {
    }
    if (n <= 0)
        return Echec(WSANOTINITIALISED);
    return 0;
}

INT WSAGetLastError() { return INT(GetLastError()); }

INT WSAStringToAddressW(PCWSTR AAdresse, INT AFamille, void*, SOCKADDR* AAdresseSocket, INT* ALongueur) {
    if (!AAdresse || !ALongueur)
        return Echec(WSAEFAULT);
    const QString texte = QString::fromUtf16(AAdresse);
    if (AFamille == AF_INET_WINDOWS) {
        SOCKADDR_IN a;
        if (!LireIPv4(texte, a))
            return Echec(WSAEINVAL);
        if (!AAdresseSocket || *ALongueur < INT(sizeof a)) {
            *ALongueur = INT(sizeof a);
            return Echec(WSAEFAULT);
        }
        std::memcpy(AAdresseSocket, &a, sizeof a);
        *ALongueur = INT(sizeof a);
        return 0;
    }
    if (AFamille == AF_INET6_WINDOWS) {
        SOCKADDR_IN6 a;
        if (!LireIPv6(texte, a))
            return Echec(WSAEINVAL);
        if (!AAdresseSocket || *ALongueur < INT(sizeof a)) {
            *ALongueur = INT(sizeof a);
            return Echec(WSAEFAULT);
        }
        std::memcpy(AAdresseSocket, &a, sizeof a);
        *ALongueur = INT(sizeof a);
        return 0;
    }
    return Echec(WSAEINVAL);
}

INT WSAAddressToStringW(const SOCKADDR* AAdresseSocket, DWORD ALongueur, void*, PWSTR ATexte, DWORD* ALongueurTexte) {
    if (!AAdresseSocket || !ALongueurTexte || ALongueur < sizeof(ADDRESS_FAMILY))
        return Echec(WSAEFAULT);
    ADDRESS_FAMILY famille;
    std::memcpy(&famille, AAdresseSocket, sizeof famille);
    QString texte;
    if (famille == AF_INET_WINDOWS) {
        SOCKADDR_IN a;
        if (ALongueur < sizeof a)
            return Echec(WSAEFAULT);
        std::memcpy(&a, AAdresseSocket, sizeof a);
        char tampon[INET_ADDRSTRLEN];
        if (!::inet_ntop(AF_INET, a.sin_addr, tampon, sizeof tampon))
            return Echec(WSAEINVAL);
        texte = QString::fromLatin1(tampon);
        const uint16_t port = qFromBigEndian(a.sin_port);
        if (port != 0)
            texte += u':' + QString::number(port);
    } else if (famille == AF_INET6_WINDOWS) {
        SOCKADDR_IN6 a;
        if (ALongueur < sizeof a)
            return Echec(WSAEFAULT);
        std::memcpy(&a, AAdresseSocket, sizeof a);
        char tampon[INET6_ADDRSTRLEN];
        if (!::inet_ntop(AF_INET6, a.sin6_addr, tampon, sizeof tampon))
            return Echec(WSAEINVAL);
        texte = QString::fromLatin1(tampon);
        if (a.sin6_scope_id != 0)
            texte += u'%' + QString::number(a.sin6_scope_id);
        const uint16_t port = qFromBigEndian(a.sin6_port);
        if (port != 0)
            texte = u'[' + texte + QStringLiteral("]:") + QString::number(port);
    } else {
        return Echec(WSAEINVAL);
    }
    const DWORD besoin = DWORD(texte.size() + 1);
    if (!ATexte || *ALongueurTexte < besoin) {
        *ALongueurTexte = besoin;
        return Echec(WSAEFAULT);
    }
    std::memcpy(ATexte, texte.utf16(), size_t(texte.size()) * sizeof(WCHAR));
    ATexte[texte.size()] = 0;
    *ALongueurTexte = besoin;
    return 0;
}

} // namespace vsm::win
