#include "core/crypto/Certificats.h"

#include "core/crypto/CryptographieMS.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>
#include <vector>

namespace vsm {

namespace {

// A certificate file larger than this is not a certificate.
constexpr qint64 kTailleFichierMax = 1 << 20;
constexpr const char* kOidClient = "1.3.6.1.5.5.7.3.2";
constexpr const char* kOidServeur = "1.3.6.1.5.5.7.3.1";

// The texts of the system errors these routines report.
QString TexteErreurSysteme(int ACode) {
    switch (ACode) {
    case ENOENT:
        return QStringLiteral("Le fichier spécifié est introuvable.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé.");
    case EINVAL:
        return QStringLiteral("Paramètre incorrect.");
    case ENOSPC:
        return QStringLiteral("Espace insuffisant sur le disque.");
    default:
        return QString::fromLocal8Bit(std::strerror(ACode));
    }
}

// "<format with %1 = code, %2 = text>" from the last OpenSSL error.
[[noreturn]] void EchecCrypto(const char* AFormat) {
    const TErreurCrypto erreur = DerniereErreurCrypto();
    throw Exception(QString::fromUtf8(AFormat).arg(CodeEnHexa8(erreur.Code), erreur.Texte));
}

[[noreturn]] void EchecSysteme(const char* AFormat, int ACode) {
    ERR_clear_error();
    throw Exception(QString::fromUtf8(AFormat).arg(CodeEnHexa8(uint32_t(ACode)), TexteErreurSysteme(ACode)));
}

constexpr const char* kMsgSerialisation = "Erreur de sérialisation d'un certificat [0x%1] : %2";
constexpr const char* kMsgDeserialisation = "Erreur de désérialisation d'un certificat [0x%1] : %2";
constexpr const char* kMsgEmpreinte = "Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%1] : %2";
constexpr const char* kMsgAjout = "Échec de l'ajout d'un certificat dans un magasin de certificats [0x%1] : %2";
constexpr const char* kMsgOuvrirPfx = "Impossible d'ouvrir le magasin de certificats [0x%1] : %2";
constexpr const char* kMsgCharger = "Impossible de charger le certificat [0x%1] : %2";

[[noreturn]] void EchecOuvrirSysteme(const QString& ANom, int ACode) {
    throw Exception(QStringLiteral("Impossible d'ouvrir le magasin de certificats \"%1\" [0x%2] : %3")
                        .arg(ANom, CodeEnHexa8(uint32_t(ACode)), TexteErreurSysteme(ACode)));
}

QByteArray EnDer(X509* ACertificat) {
    const int taille = i2d_X509(ACertificat, nullptr);
    if (taille <= 0)
        return QByteArray();
    QByteArray der(taille, Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(der.data());
    if (i2d_X509(ACertificat, &p) != taille)
        return QByteArray();
    return der;
}

X509* DepuisDer(const QByteArray& AOctets) {
    const auto* p = reinterpret_cast<const unsigned char*>(AOctets.constData());
    return AOctets.isEmpty() ? nullptr : d2i_X509(nullptr, &p, long(AOctets.size()));
}

TypeEmpreinteSha1 EmpreinteDe(X509* ACertificat) {
    const QByteArray der = ACertificat ? EnDer(ACertificat) : QByteArray();
    if (der.isEmpty()) {
        if (ERR_peek_last_error() == 0)
            EchecSysteme(kMsgEmpreinte, EINVAL);
        EchecCrypto(kMsgEmpreinte);
    }
    return EmpreinteSha1(der);
}

QString TexteUtf8(const ASN1_STRING* AValeur) {
    unsigned char* utf8 = nullptr;
    const int taille = ASN1_STRING_to_UTF8(&utf8, AValeur);
    if (taille < 0) {
        ERR_clear_error();
        return QString();
    }
    QString texte = QString::fromUtf8(reinterpret_cast<const char*>(utf8), taille);
    OPENSSL_free(utf8);
    return texte;
}

QString CleX500(const ASN1_OBJECT* AObjet) {
    switch (OBJ_obj2nid(AObjet)) {
    case NID_commonName:
        return QStringLiteral("CN");
    case NID_organizationName:
        return QStringLiteral("O");
    case NID_organizationalUnitName:
        return QStringLiteral("OU");
    case NID_countryName:
        return QStringLiteral("C");
    case NID_localityName:
        return QStringLiteral("L");
    case NID_stateOrProvinceName:
        return QStringLiteral("S");
    case NID_streetAddress:
        return QStringLiteral("STREET");
    case NID_pkcs9_emailAddress:
        return QStringLiteral("E");
    case NID_domainComponent:
        return QStringLiteral("DC");
    case NID_title:
        return QStringLiteral("T");
    case NID_surname:
        return QStringLiteral("SN");
    case NID_givenName:
        return QStringLiteral("G");
    case NID_serialNumber:
        return QStringLiteral("SERIALNUMBER");
    default:
        break;
    }
    char oid[128] = {};
    OBJ_obj2txt(oid, sizeof oid, AObjet, 1);
    return QStringLiteral("OID.") + QString::fromLatin1(oid);
}

// Quotes a value that would otherwise read as several.
QString Protege(const QString& AValeur) {
    static const QString speciaux = QStringLiteral(",+=\"\n<>#;");
    bool aProteger = !AValeur.isEmpty() && (AValeur.front() == u' ' || AValeur.back() == u' ');
    for (QChar c : AValeur)
        aProteger = aProteger || speciaux.contains(c);
    if (!aProteger)
        return AValeur;
    QString v = AValeur;
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QString NomEnTexte(const X509_NAME* ANom, uint32_t AType) {
    QString texte;
    int rdnPrecedent = -1;
    const int n = X509_NAME_entry_count(ANom);
    for (int i = 0; i < n; ++i) {
        const X509_NAME_ENTRY* entree = X509_NAME_get_entry(ANom, i);
        const int rdn = X509_NAME_ENTRY_set(entree);
        if (i > 0)
            texte += rdn == rdnPrecedent ? QStringLiteral(" + ") : QStringLiteral(", ");
        rdnPrecedent = rdn;
        const ASN1_OBJECT* objet = X509_NAME_ENTRY_get_object(entree);
        const QString valeur = Protege(TexteUtf8(X509_NAME_ENTRY_get_data(entree)));
        if (AType == CERT_SIMPLE_NAME_STR) {
            texte += valeur;
        } else if (AType == CERT_OID_NAME_STR) {
            char oid[128] = {};
            OBJ_obj2txt(oid, sizeof oid, objet, 1);
            texte += QString::fromLatin1(oid) + QLatin1Char('=') + valeur;
        } else {
            texte += CleX500(objet) + QLatin1Char('=') + valeur;
        }
    }
    return texte;
}

// The day (local time) of a certificate time, as a day number.
double JourLocal(const ASN1_TIME* ATemps) {
    struct tm t {};
    if (!ATemps || ASN1_TIME_to_tm(ATemps, &t) != 1) {
        ERR_clear_error();
        return 0;
    }
    const QDateTime utc(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                        Qt::UTC);
    return double(QDate(1899, 12, 30).daysTo(utc.toLocalTime().date()));
}

// ---------------------------------------------------------------------------

class TCertificat : public TObjetInterfacable, public ICertificat {
    VSM_INTERFACES(TObjetInterfacable, ICertificat)
public:
    ~TCertificat() override {
        X509_free(FContexte);
        EVP_PKEY_free(FCle);
    }

    X509* Contexte() override { return FContexte; }
    void SetContexte(X509* AContexte) override {
        if (AContexte == FContexte)
            return;
        X509_free(FContexte);
        FContexte = AContexte;
        SetClePrivee(nullptr);
    }
    // Takes a reference of its own.
    void SetClePrivee(EVP_PKEY* ACle) {
        if (ACle)
            EVP_PKEY_up_ref(ACle);
        EVP_PKEY_free(FCle);
        FCle = ACle;
    }
    EVP_PKEY* ClePrivee() override { return FCle; }

    QByteArray Serialiser() override {
        const QByteArray der = FContexte ? EnDer(FContexte) : QByteArray();
        if (der.isEmpty()) {
            if (ERR_peek_last_error() == 0)
                EchecSysteme(kMsgSerialisation, EINVAL);
            EchecCrypto(kMsgSerialisation);
        }
        return der;
    }

    void Deserialiser(const QByteArray& AOctets) override {
        X509* c = DepuisDer(AOctets);
        if (!c) {
            if (ERR_peek_last_error() == 0)
                EchecSysteme(kMsgDeserialisation, EINVAL);
            EchecCrypto(kMsgDeserialisation);
        }
        SetContexte(c);
    }

    QString GetNom(uint32_t AType) override {
        return FContexte ? NomEnTexte(X509_get_subject_name(FContexte), AType) : QString();
    }

    TypeRolesCertificat GetRoles() override {
        TypeRolesCertificat roles;
        if (!FContexte)
            return roles;
        int critique = 0;
        auto* usages =
            static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(FContexte, NID_ext_key_usage, &critique, nullptr));
        if (!usages) {
            ERR_clear_error();
            return roles;
        }
        for (int i = 0; i < sk_ASN1_OBJECT_num(usages); ++i) {
            char oid[128] = {};
            OBJ_obj2txt(oid, sizeof oid, sk_ASN1_OBJECT_value(usages, i), 1);
            if (std::strcmp(oid, kOidClient) == 0)
                roles.Inclure(RC_AuthentificationClient);
            else if (std::strcmp(oid, kOidServeur) == 0)
                roles.Inclure(RC_AuthentificationServeur);
        }
        EXTENDED_KEY_USAGE_free(usages);
        return roles;
    }

    double GetDebutValidite() override { return FContexte ? JourLocal(X509_get0_notBefore(FContexte)) : 0; }
    double GetFinValidite() override { return FContexte ? JourLocal(X509_get0_notAfter(FContexte)) : 0; }
    TypeEmpreinteSha1 GetEmpreinteSha1() override { return EmpreinteDe(FContexte); }

private:
    X509* FContexte = nullptr;
    EVP_PKEY* FCle = nullptr;
};

// A certificate object over a new reference to ACertificat (and its key).
IPtr<ICertificat> Envelopper(X509* ACertificat, EVP_PKEY* ACle) {
    TCertificat* c = Creer<TCertificat>();
    IPtr<ICertificat> resultat(c);
    X509_up_ref(ACertificat);
    c->SetContexte(ACertificat);
    c->SetClePrivee(ACle);
    return resultat;
}

} // namespace

// The store behind a handle: a folder of the configuration tree, or entries
// held in memory (a PFX file).
struct TMagasinNatif {
    struct TEntree {
        X509* Certificat = nullptr;
        EVP_PKEY* Cle = nullptr;
    };
    QString Dossier;
    std::vector<TEntree> Entrees;

    TMagasinNatif() = default;
    TMagasinNatif(const TMagasinNatif&) = delete;
    TMagasinNatif& operator=(const TMagasinNatif&) = delete;
    ~TMagasinNatif() {
        for (TEntree& e : Entrees) {
            X509_free(e.Certificat);
            EVP_PKEY_free(e.Cle);
        }
    }

    // Takes new references.
    void Ajouter(X509* ACertificat, EVP_PKEY* ACle) {
        X509_up_ref(ACertificat);
        if (ACle)
            EVP_PKEY_up_ref(ACle);
        Entrees.push_back({ACertificat, ACle});
    }
};

namespace {

QString NomFichier(const TypeEmpreinteSha1& AEmpreinte) { return EmpreinteEnHexa(AEmpreinte) + QStringLiteral(".cer"); }

// Writes a file completely beside its final name, flushes it and renames it
// over the old one, then flushes the folder; 0 or the errno of the failure.
int EcrireFichierSur(const QString& ADossier, const QString& ANom, const QByteArray& AOctets) {
    const QByteArray dossier = QFile::encodeName(ADossier);
    QByteArray modele = dossier + "/." + QFile::encodeName(ANom) + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return errno;
    int erreur = 0;
    qsizetype ecrits = 0;
    while (erreur == 0 && ecrits < AOctets.size()) {
        const ssize_t n = ::write(fd, AOctets.constData() + ecrits, size_t(AOctets.size() - ecrits));
        if (n < 0 && errno != EINTR)
            erreur = errno;
        else if (n > 0)
            ecrits += n;
    }
    if (erreur == 0 && ::fsync(fd) != 0)
        erreur = errno;
    if (::close(fd) != 0 && erreur == 0)
        erreur = errno;
    if (erreur == 0 &&
        ::rename(modele.constData(), QByteArray(dossier + '/' + QFile::encodeName(ANom)).constData()) != 0)
        erreur = errno;
    if (erreur != 0) {
        ::unlink(modele.constData());
        return erreur;
    }
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY);
    if (fdDossier < 0)
        return errno;
    if (::fsync(fdDossier) != 0)
        erreur = errno;
    ::close(fdDossier);
    return erreur;
}

// The certificates of a folder, by file name; unreadable or damaged files are passed over.
std::vector<X509*> LireDossier(const QString& ADossier) {
    std::vector<X509*> certificats;
    const QStringList fichiers = QDir(ADossier).entryList({QStringLiteral("*.cer")}, QDir::Files, QDir::Name);
    for (const QString& nom : fichiers) {
        QFile f(ADossier + QLatin1Char('/') + nom);
        if (!f.open(QIODevice::ReadOnly) || f.size() > kTailleFichierMax)
            continue;
        if (X509* c = DepuisDer(f.read(kTailleFichierMax)))
            certificats.push_back(c);
        else
            ERR_clear_error();
    }
    return certificats;
}

class TMagasinCertificats : public TObjetInterfacable, public IMagasinCertificats {
    VSM_INTERFACES(TObjetInterfacable, IMagasinCertificats)
public:
    ~TMagasinCertificats() override { delete FMagasin; }

    HMagasinCertificats Magasin() override { return FMagasin; }
    void SetMagasin(HMagasinCertificats AMagasin) override {
        if (AMagasin == FMagasin)
            return;
        delete FMagasin;
        FMagasin = AMagasin;
    }

    QList<IPtr<ICertificat>> ListerCertificats() override {
        QList<IPtr<ICertificat>> liste;
        if (!FMagasin)
            return liste;
        if (FMagasin->Dossier.isEmpty()) {
            for (const TMagasinNatif::TEntree& e : FMagasin->Entrees)
                liste.append(Envelopper(e.Certificat, e.Cle));
        } else {
            for (X509* c : LireDossier(FMagasin->Dossier)) {
                liste.append(Envelopper(c, nullptr));
                X509_free(c);
            }
        }
        return liste;
    }

    IPtr<ICertificat> AjouterCertificat(ICertificat* ACertificat) override {
        if (!FMagasin || !ACertificat || !ACertificat->Contexte())
            EchecSysteme(kMsgAjout, EINVAL);
        X509* certificat = ACertificat->Contexte();
        const TypeEmpreinteSha1 empreinte = ACertificat->GetEmpreinteSha1();
        if (!FMagasin->Dossier.isEmpty()) {
            // The private key is not written: the folder holds certificates only.
            const int erreur = EcrireFichierSur(FMagasin->Dossier, NomFichier(empreinte), EnDer(certificat));
            if (erreur != 0)
                EchecSysteme(kMsgAjout, erreur);
            return ChercherParEmpreinteSha1(empreinte);
        }
        auto& entrees = FMagasin->Entrees;
        const auto existante = std::find_if(entrees.begin(), entrees.end(), [&](const TMagasinNatif::TEntree& e) {
            return EmpreinteDe(e.Certificat) == empreinte;
        });
        X509_up_ref(certificat);
        EVP_PKEY* cle = ACertificat->ClePrivee();
        if (cle)
            EVP_PKEY_up_ref(cle);
        if (existante != entrees.end()) {
            X509_free(existante->Certificat);
            EVP_PKEY_free(existante->Cle);
            *existante = {certificat, cle};
            return Envelopper(existante->Certificat, existante->Cle);
        }
        entrees.push_back({certificat, cle});
        return Envelopper(certificat, cle);
    }

    IPtr<ICertificat> ChercherParEmpreinteSha1(const TypeEmpreinteSha1& AEmpreinte) override {
        for (const IPtr<ICertificat>& c : ListerCertificats())
            if (c->GetEmpreinteSha1() == AEmpreinte)
                return c;
        return nullptr;
    }

    IPtr<ICertificat> ChercherParSujet(const QString& ASujet) override {
        for (const IPtr<ICertificat>& c : ListerCertificats())
            if (c->GetNom(CERT_SIMPLE_NAME_STR).contains(ASujet, Qt::CaseInsensitive))
                return c;
        return nullptr;
    }

private:
    HMagasinCertificats FMagasin = nullptr;
};

// Store names are plain names: never a path.
bool NomMagasinValide(const QString& ANom) {
    static const QRegularExpression motif(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,63}$"));
    return motif.match(ANom).hasMatch();
}

IPtr<IMagasinCertificats> MagasinSurDossier(const QString& ADossier) {
    IPtr<IMagasinCertificats> magasin = CreerMagasinCertificats();
    auto* natif = new TMagasinNatif;
    natif->Dossier = ADossier;
    magasin->SetMagasin(natif);
    return magasin;
}

} // namespace

IPtr<ICertificat> CreerCertificat() { return IPtr<ICertificat>(Creer<TCertificat>()); }

IPtr<IMagasinCertificats> CreerMagasinCertificats() { return IPtr<IMagasinCertificats>(Creer<TMagasinCertificats>()); }

QString DossierMagasinSysteme(const QString& ANom, bool AOrdinateur) {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Orvandel/Certificats/") +
           (AOrdinateur ? QStringLiteral("Ordinateur/") : QStringLiteral("Utilisateur/")) + ANom;
}

IPtr<IMagasinCertificats> OuvrirMagasinSysteme(const QString& ANom, bool AOrdinateur) {
    if (!NomMagasinValide(ANom))
        EchecOuvrirSysteme(ANom, EINVAL);
    const QString dossier = DossierMagasinSysteme(ANom, AOrdinateur);
    if (!QFileInfo(dossier).isDir())
        EchecOuvrirSysteme(ANom, ENOENT);
    if (!QFileInfo(dossier).isReadable())
        EchecOuvrirSysteme(ANom, EACCES);
    return MagasinSurDossier(dossier);
}

IPtr<IMagasinCertificats> CreerMagasinSysteme(const QString& ANom, bool AOrdinateur) {
    if (!NomMagasinValide(ANom))
        EchecOuvrirSysteme(ANom, EINVAL);
    if (!QDir().mkpath(DossierMagasinSysteme(ANom, AOrdinateur)))
        EchecOuvrirSysteme(ANom, EACCES);
    return OuvrirMagasinSysteme(ANom, AOrdinateur);
}

bool EstFichierPfx(const QByteArray& AOctets) {
    const auto* p = reinterpret_cast<const unsigned char*>(AOctets.constData());
    PKCS12* pfx = AOctets.isEmpty() ? nullptr : d2i_PKCS12(nullptr, &p, long(AOctets.size()));
    ERR_clear_error();
    PKCS12_free(pfx);
    return pfx != nullptr;
}

IPtr<IMagasinCertificats> OuvrirFichierPfx(const QByteArray& AOctets, const QString& AMotDePasse) {
    const auto* p = reinterpret_cast<const unsigned char*>(AOctets.constData());
    PKCS12* pfx = AOctets.isEmpty() ? nullptr : d2i_PKCS12(nullptr, &p, long(AOctets.size()));
    if (!pfx) {
        if (ERR_peek_last_error() == 0)
            EchecSysteme(kMsgOuvrirPfx, EINVAL);
        EchecCrypto(kMsgOuvrirPfx);
    }
    QByteArray motDePasse = AMotDePasse.toUtf8();
    EVP_PKEY* cle = nullptr;
    X509* certificat = nullptr;
    STACK_OF(X509)* autres = nullptr;
    int ok = PKCS12_parse(pfx, motDePasse.constData(), &cle, &certificat, &autres);
    if (ok != 1) {
        // Files written by older systems use algorithms of the legacy provider.
        static OSSL_PROVIDER* ancien = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
        if (ancien) {
            ERR_clear_error();
            ok = PKCS12_parse(pfx, motDePasse.constData(), &cle, &certificat, &autres);
        }
    }
    OPENSSL_cleanse(motDePasse.data(), size_t(motDePasse.size()));
    PKCS12_free(pfx);
    if (ok != 1)
        EchecCrypto(kMsgOuvrirPfx);

    auto* natif = new TMagasinNatif;
    if (certificat)
        natif->Ajouter(certificat, cle);
    for (int i = 0; i < sk_X509_num(autres); ++i)
        natif->Ajouter(sk_X509_value(autres, i), nullptr);
    X509_free(certificat);
    EVP_PKEY_free(cle);
    sk_X509_pop_free(autres, X509_free);
    IPtr<IMagasinCertificats> magasin = CreerMagasinCertificats();
    magasin->SetMagasin(natif);
    return magasin;
}

IPtr<ICertificat> ChargerCertificat(const QByteArray& AOctets) {
    X509* c = DepuisDer(AOctets);
    if (!c) {
        if (ERR_peek_last_error() == 0)
            EchecSysteme(kMsgCharger, EINVAL);
        EchecCrypto(kMsgCharger);
    }
    IPtr<ICertificat> certificat = CreerCertificat();
    certificat->SetContexte(c);
    return certificat;
}

QString NomEmetteurCertificat(ICertificat* ACertificat, uint32_t AType) {
    X509* contexte = ACertificat ? ACertificat->Contexte() : nullptr;
    return contexte ? NomEnTexte(X509_get_issuer_name(contexte), AType) : QString();
}

} // namespace vsm
