#pragma once
// A small HTTP server on 127.0.0.1 for the client's tests: one thread, one
// request per connection, answers made by the test. With a TLS context it
// speaks HTTPS.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vsm::test {

struct TRequeteRecue {
    QByteArray Methode;
    QByteArray Cible;
    QList<QByteArray> Entetes; // "Name: value"
    QByteArray Corps;

    QByteArray Entete(const QByteArray& ANom) const {
        for (const QByteArray& e : Entetes)
            if (e.left(e.indexOf(':')).trimmed().compare(ANom, Qt::CaseInsensitive) == 0)
                return e.mid(e.indexOf(':') + 1).trimmed();
        return QByteArray();
    }
};

// What the server does with a request.
struct TReponseTest {
    enum TypeAction { RA_Repondre, RA_Fermer, RA_Attendre } Action = RA_Repondre;
    QByteArray Brut; // the whole answer, status line included
};

inline TReponseTest Repondre(int AStatut, const QByteArray& ARaison, const QByteArray& ACorps,
                             const QByteArray& AEntetes = QByteArray()) {
    TReponseTest r;
    r.Brut = "HTTP/1.1 " + QByteArray::number(AStatut) + ' ' + ARaison + "\r\n" + AEntetes +
             "Content-Length: " + QByteArray::number(ACorps.size()) + "\r\nConnection: close\r\n\r\n" + ACorps;
    return r;
}

class TServeurTest {
public:
    using TypeTraitement = std::function<TReponseTest(const TRequeteRecue&, int ANumero)>;

    explicit TServeurTest(TypeTraitement ATraitement, SSL_CTX* ATls = nullptr)
        : FTraitement(std::move(ATraitement)), FTls(ATls) {
        ::signal(SIGPIPE, SIG_IGN); // a client that hangs up must not end the tests
        FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
        ::listen(FEcoute, 16);
        socklen_t taille = sizeof adresse;
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
        FPort = ntohs(adresse.sin_port);
        FThread = std::thread([this] { Boucle(); });
    }
    ~TServeurTest() {
        FArret = true;
        ::shutdown(FEcoute, SHUT_RDWR);
        FThread.join();
        ::close(FEcoute);
    }

    uint16_t Port() const { return FPort; }
    int NombreConnexions() const { return FConnexions.load(); }
    std::vector<TRequeteRecue> Requetes() {
        std::lock_guard<std::mutex> garde(FVerrou);
        return FRequetes;
    }

private:
    void Boucle() {
        while (!FArret) {
            const int client = ::accept(FEcoute, nullptr, nullptr);
            if (client < 0)
                break;
            const int numero = ++FConnexions;
            SSL* ssl = nullptr;
            if (FTls) {
                ssl = SSL_new(FTls);
                SSL_set_fd(ssl, client);
                if (SSL_accept(ssl) != 1) {
                    SSL_free(ssl);
                    ::close(client);
                    continue;
                }
            }
            Servir(client, ssl, numero);
            if (ssl) {
                SSL_shutdown(ssl);
                SSL_free(ssl);
            }
            ::close(client);
        }
    }

    long Lire(int AClient, SSL* ASsl, char* ATampon, int ATaille) {
        return ASsl ? SSL_read(ASsl, ATampon, ATaille) : ::recv(AClient, ATampon, size_t(ATaille), 0);
    }
    void Ecrire(int AClient, SSL* ASsl, const QByteArray& AOctets) {
        if (ASsl)
            SSL_write(ASsl, AOctets.constData(), int(AOctets.size()));
        else
            ::send(AClient, AOctets.constData(), size_t(AOctets.size()), MSG_NOSIGNAL);
    }

    void Servir(int AClient, SSL* ASsl, int ANumero) {
        QByteArray recu;
        char tampon[4096];
        qsizetype finEntetes = -1;
        while ((finEntetes = recu.indexOf("\r\n\r\n")) < 0) {
            const long n = Lire(AClient, ASsl, tampon, sizeof tampon);
            if (n <= 0)
                return;
            recu.append(tampon, n);
        }
        TRequeteRecue requete;
        QList<QByteArray> lignes = recu.left(finEntetes).split('\n');
        const QList<QByteArray> premiere = lignes.takeFirst().trimmed().split(' ');
        requete.Methode = premiere.value(0);
        requete.Cible = premiere.value(1);
        for (const QByteArray& l : lignes)
            requete.Entetes.append(l.trimmed());
        const qsizetype longueur = requete.Entete("Content-Length").toLongLong();
        requete.Corps = recu.mid(finEntetes + 4);
        while (requete.Corps.size() < longueur) {
            const long n = Lire(AClient, ASsl, tampon, sizeof tampon);
            if (n <= 0)
                break;
            requete.Corps.append(tampon, n);
        }
        {
            std::lock_guard<std::mutex> garde(FVerrou);
            FRequetes.push_back(requete);
        }
        const TReponseTest reponse = FTraitement(requete, ANumero);
        if (reponse.Action == TReponseTest::RA_Repondre) {
            Ecrire(AClient, ASsl, reponse.Brut);
        } else if (reponse.Action == TReponseTest::RA_Attendre) {
            while (Lire(AClient, ASsl, tampon, sizeof tampon) > 0) {
            } // until the client gives up
        }
    }

    TypeTraitement FTraitement;
    SSL_CTX* FTls;
    int FEcoute = -1;
    uint16_t FPort = 0;
    std::atomic<bool> FArret{false};
    std::atomic<int> FConnexions{0};
    std::mutex FVerrou;
    std::vector<TRequeteRecue> FRequetes;
    std::thread FThread;
};

} // namespace vsm::test
