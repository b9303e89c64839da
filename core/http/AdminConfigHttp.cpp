#include "core/http/AdminConfigHttp.h"

#include "core/crypto/Certificats.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/win/Securite.h"
#include "platform/win/Sockets.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace vsm {

namespace {

using namespace vsm::win;

constexpr ULONG kTailleReponse = 65536;
constexpr DWORD kTailleNomCompte = 100;
constexpr DWORD kTailleTexteAdresse = 100;
constexpr uint32_t kTailleSha1 = 20;

const QString kMagasinParDefaut = QStringLiteral("MY");

// The output buffer of a query, aligned for the records it receives.
class TReponse {
public:
    TReponse() : FOctets(kTailleReponse / sizeof(uint64_t)) {}
    void* Donnees() { return FOctets.data(); }
    template <class T>
    const T& Enregistrement() const {
        return *reinterpret_cast<const T*>(FOctets.data());
    }

private:
    std::vector<uint64_t> FOctets;
};

[[noreturn]] void EchecCode(const QString& AFormat, DWORD ACode) {
    throw Exception(Format(AFormat, {unsigned(ACode), SysErrorMessage(ACode)}));
}

[[noreturn]] void EchecObjet(const QString& AFormat, const QString& AObjet, DWORD ACode) {
    throw Exception(Format(AFormat, {AObjet, unsigned(ACode), SysErrorMessage(ACode)}));
}

[[noreturn]] void MasqueInvalide() {
    EchecCode(QStringLiteral("Masque réseau invalide (0x%0:.8x) : %1:s"), DWORD(WSAGetLastError()));
}

[[noreturn]] void EchecInterrogation(DWORD ACode) {
    EchecCode(QStringLiteral("L'interrogation du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s"),
              ACode);
}

PWSTR Chaine(const QString& ATexte) { return const_cast<PWSTR>(ChaineW(ATexte)); }

QString TexteOuVide(PCWSTR ATexte) { return ATexte ? QString::fromUtf16(ATexte) : QString(); }

// The simple subject of the certificate in the computer's store, or
// "Certificat introuvable". A store that cannot be opened holds no certificate.
QString ObjetDuCertificat(const QString& AMagasin, const TypeEmpreinteSha1& AEmpreinte) {
    try {
        const IPtr<IMagasinCertificats> magasin = OuvrirMagasinSysteme(AMagasin, true);
        if (magasin) {
            const IPtr<ICertificat> certificat = magasin->ChercherParEmpreinteSha1(AEmpreinte);
            if (certificat)
                return certificat->GetNom(CERT_SIMPLE_NAME_STR);
        }
    } catch (const Exception& e) {
        SortieDebogueur(e.Message());
    }
    return QStringLiteral("Certificat introuvable");
}

// Parses the mask of the binding into AAdresse (28 bytes); false with the
// socket library's last error set when it cannot.
bool LireMasque(const QString& AMasque, uint16_t AFamille, uint8_t* AAdresse) {
    std::memset(AAdresse, 0, 28);
    INT longueur = 28;
    return WSAStringToAddressW(ChaineW(AMasque), AFamille, nullptr, reinterpret_cast<SOCKADDR*>(AAdresse), &longueur) ==
           0;
}

// The message of an entry of the list by its type (0 allowed, 1 denied) and
// access mask; raises "Type inconnu" or "Masque inconnu".
QString MessageDroit(BYTE AType, ACCESS_MASK AMasque) {
    struct TLigne {
        ACCESS_MASK Masque;
        const char* Permis;
        const char* Refuse;
    };
    static constexpr TLigne kLignes[] = {
        {GENERIC_ALL, "%s peut écouter et déléguer", "%s ne peut ni écouter, ni déléguer"},
        {GENERIC_EXECUTE, "%s peut écouter", "%s ne peut pas écouter"},
        {GENERIC_WRITE, "%s peut déléguer", "%s ne peut pas déléguer"},
        {GENERIC_READ, "%s peut lire", "%s ne peut pas lire"},
    };
    if (AType != ACCESS_ALLOWED_ACE_TYPE && AType != ACCESS_DENIED_ACE_TYPE)
        throw Exception(QStringLiteral("Type inconnu"));
    for (const TLigne& l : kLignes)
        if (l.Masque == AMasque)
            return QString::fromUtf8(AType == ACCESS_ALLOWED_ACE_TYPE ? l.Permis : l.Refuse);
    throw Exception(QStringLiteral("Masque inconnu"));
}

[[noreturn]] void EchecSecurite() {
    const DWORD code = GetLastError();
    throw Exception(Format(QStringLiteral("0x%0:.8x : %1:s"), {unsigned(code), SysErrorMessage(code)}));
}

// "domain\name", or the name alone without domain.
QString NomCompte(PSID ASid) {
    WCHAR nom[kTailleNomCompte] = {};
    WCHAR domaine[kTailleNomCompte] = {};
    DWORD tailleNom = kTailleNomCompte;
    DWORD tailleDomaine = kTailleNomCompte;
    SID_NAME_USE usage;
    if (!LookupAccountSidW(nullptr, ASid, nom, &tailleNom, domaine, &tailleDomaine, &usage))
        EchecSecurite();
    const QString n = QString::fromUtf16(nom);
    const QString d = QString::fromUtf16(domaine);
    return d.isEmpty() ? n : d + u'\\' + n;
}

// The rights lines of the descriptor; raises on any failure.
QString CorpsDroits(const QString& ASddl) {
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(ChaineW(ASddl), SDDL_REVISION_1, &descripteur, nullptr))
        EchecSecurite();
    const std::unique_ptr<void, void* (*)(void*)> garde(descripteur, &LocalFree);
    BOOL presente = 0;
    BOOL parDefaut = 0;
    PACL liste = nullptr;
    if (!GetSecurityDescriptorDacl(descripteur, &presente, &liste, &parDefaut))
        EchecSecurite();
    if (!presente)
        return QStringLiteral("Aucun droit");
    if (!liste)
        return QStringLiteral("Droits illimités");
    ACL_SIZE_INFORMATION information{};
    if (!GetAclInformation(liste, &information, sizeof information, AclSizeInformation))
        EchecSecurite();
    QString corps;
    for (DWORD i = 0; i < information.AceCount; ++i) {
        void* entree = nullptr;
        if (!GetAce(liste, i, &entree))
            EchecSecurite();
        auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(entree);
        const QString message = MessageDroit(ace->Header.AceType, ace->Mask);
        corps += Format(message, {NomCompte(&ace->SidStart)}) + QStringLiteral("\r\n");
    }
    return corps;
}

// Every record of one kind, asking for token 0, 1, 2 ... until there are no more.
template <class TRequete, class TEnregistrement, class TResultat>
QList<TResultat> ListerConfiguration(HTTP_SERVICE_CONFIG_ID AGenre) {
    QList<TResultat> liste;
    TReponse reponse;
    for (DWORD jeton = 0;; ++jeton) {
        TRequete q{};
        q.QueryDesc = HttpServiceConfigQueryNext;
        q.dwToken = jeton;
        ULONG retour = 0;
        const ULONG r =
            HttpQueryServiceConfiguration(nullptr, AGenre, &q, sizeof q, reponse.Donnees(), kTailleReponse, &retour, nullptr);
        if (r == ULONG(ERROR_NO_MORE_ITEMS))
            break;
        if (r != ERROR_SUCCESS)
            EchecInterrogation(r);
        liste.append(TResultat(reponse.Enregistrement<TEnregistrement>()));
    }
    return liste;
}

} // namespace

// ---------------------------------------------------------------- TypeReservationUrl

TypeReservationUrl::TypeReservationUrl(const HTTP_SERVICE_CONFIG_URLACL_SET& AUrlAcl)
    : PrefixeUrl(TexteOuVide(AUrlAcl.KeyDesc.pUrlPrefix)),
      Sddl(TexteOuVide(AUrlAcl.ParamDesc.pStringSecurityDescriptor)) {
    if (!PrefixeUrlDecompose.TrySetUrlComplete(PrefixeUrl))
        PrefixeUrlDecompose = TypeUrlDecomposee();
}

TypeReservationUrl::operator HTTP_SERVICE_CONFIG_URLACL_SET() const {
    HTTP_SERVICE_CONFIG_URLACL_SET e{};
    e.KeyDesc.pUrlPrefix = Chaine(PrefixeUrl);
    e.ParamDesc.pStringSecurityDescriptor = Chaine(Sddl);
    return e;
}

// ---------------------------------------------------------------- TypeLiaisonCertificat

TypeLiaisonCertificat::TypeLiaisonCertificat(const HTTP_SERVICE_CONFIG_SSL_SET& ASsl) {
    const SOCKADDR* adresse = ASsl.KeyDesc.pIpPort;
    if (!adresse) {
        SetLastError(DWORD(WSAEFAULT));
        MasqueInvalide();
    }
    ADDRESS_FAMILY famille;
    std::memcpy(&famille, adresse, sizeof famille);
    const DWORD longueurAdresse = famille == AF_INET6_WINDOWS ? sizeof(SOCKADDR_IN6) : sizeof(SOCKADDR_IN);
    WCHAR texte[kTailleTexteAdresse] = {};
    DWORD longueur = kTailleTexteAdresse;
    if (WSAAddressToStringW(adresse, longueurAdresse, nullptr, texte, &longueur) != 0)
        MasqueInvalide();
    MasqueReseau = QString::fromUtf16(texte, qsizetype(longueur) - 1);
    TypeAdresse = famille;
    std::memcpy(Buffer.data(), adresse, longueurAdresse);

    if (ASsl.ParamDesc.SslHashLength == kTailleSha1 && ASsl.ParamDesc.pSslHash)
        std::memcpy(Sha1Certificat.Valeur.data(), ASsl.ParamDesc.pSslHash, kTailleSha1);
    AppId = ASsl.ParamDesc.AppId;
    NomMagasin = TexteOuVide(ASsl.ParamDesc.pSslCertStoreName);
    if (NomMagasin.isEmpty())
        NomMagasin = kMagasinParDefaut;
    ObjetCertificat = ObjetDuCertificat(NomMagasin, Sha1Certificat);
}

TypeLiaisonCertificat::operator HTTP_SERVICE_CONFIG_SSL_SET() {
    if (!LireMasque(MasqueReseau, TypeAdresse, Buffer.data()))
        MasqueInvalide();
    HTTP_SERVICE_CONFIG_SSL_SET e{};
    e.KeyDesc.pIpPort = reinterpret_cast<SOCKADDR*>(Buffer.data());
    e.ParamDesc.SslHashLength = kTailleSha1;
    e.ParamDesc.pSslHash = Sha1Certificat.Valeur.data();
    e.ParamDesc.AppId = AppId;
    // The platform's default store is named by giving none.
    const bool parDefaut = NomMagasin.isEmpty() || NomMagasin.compare(kMagasinParDefaut, Qt::CaseInsensitive) == 0;
    e.ParamDesc.pSslCertStoreName = parDefaut ? nullptr : Chaine(NomMagasin);
    return e;
}

// ---------------------------------------------------------------- TComparateurReservationsUrl

int TComparateurReservationsUrl::Compare(const TypeReservationUrl& A, const TypeReservationUrl& B) {
    const TypeUrlDecomposee& a = A.PrefixeUrlDecompose;
    const TypeUrlDecomposee& b = B.PrefixeUrlDecompose;
    if (a.Https != b.Https)
        return a.Https ? -1 : 1;
    const auto rang = [](const QString& AHote) {
        if (AHote == QLatin1String("+"))
            return 0;
        return AHote == QLatin1String("*") ? 2 : 1;
    };
    const int rangA = rang(a.NomServeur);
    const int rangB = rang(b.NomServeur);
    if (rangA != rangB)
        return rangA < rangB ? -1 : 1;
    if (rangA == 1) {
        if (const int c = AnsiCompareStr(a.NomServeur, b.NomServeur); c != 0)
            return c;
    }
    if (a.PortIp != b.PortIp)
        return a.PortIp < b.PortIp ? -1 : 1;
    if (const int c = AnsiCompareStr(a.ParamUrl, b.ParamUrl); c != 0)
        return c;
    return AnsiCompareStr(a.ExtraInfo, b.ExtraInfo);
}

// ---------------------------------------------------------------- TAdminConfigHttp

TAdminConfigHttp::TAdminConfigHttp() {
    const QString message =
        QStringLiteral("La connexion au service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
    WSADATA donnees;
    if (const INT r = WSAStartup(0xFFFF, &donnees); r != 0)
        EchecCode(message, DWORD(r));
    if (const ULONG r = HttpInitialize(HTTPAPI_VERSION_1, HTTP_INITIALIZE_CONFIG, nullptr); r != ERROR_SUCCESS) {
        WSACleanup();
        EchecCode(message, r);
    }
    FConnecte = true;
}

TAdminConfigHttp::~TAdminConfigHttp() {
    try {
        Deconnecter();
    } catch (const Exception& e) {
        SortieDebogueur(e.Message());
    }
}

void TAdminConfigHttp::Deconnecter() {
    if (!FConnecte)
        return;
    FConnecte = false;
    // Both are stopped whatever the first answers; the first failure is raised.
    DWORD code = HttpTerminate(HTTP_INITIALIZE_CONFIG, nullptr);
    if (WSACleanup() != 0 && code == ERROR_SUCCESS)
        code = DWORD(WSAGetLastError());
    if (code != ERROR_SUCCESS)
        EchecCode(
            QStringLiteral("La déconnexion du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s"),
            code);
}

void TAdminConfigHttp::CreerReservation(const TypeReservationUrl& AReservation) {
    HTTP_SERVICE_CONFIG_URLACL_SET e = static_cast<HTTP_SERVICE_CONFIG_URLACL_SET>(AReservation);
    const ULONG r = HttpSetServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &e, sizeof e, nullptr);
    if (r == ERROR_SUCCESS)
        return;
    if (r == ULONG(ERROR_ALREADY_EXISTS)) {
        QString prefixe = AReservation.PrefixeUrl;
        if (!prefixe.endsWith(u'/'))
            prefixe += u'/';
        if (PrefixeUrlDejaReserve(prefixe))
            throw Exception(Format(QStringLiteral("Le préfixe d'URL %s est déjà réservé."), {prefixe}));
        // The same prefix with the other scheme.
        const std::pair<QString, QString> essais[] = {{QStringLiteral("http:"), QStringLiteral("https:")},
                                                      {QStringLiteral("https:"), QStringLiteral("http:")}};
        for (const auto& [avant, apres] : essais) {
            QString jumeau = prefixe;
            const qsizetype position = jumeau.indexOf(avant, 0, Qt::CaseInsensitive);
            if (position >= 0)
                jumeau.replace(position, avant.size(), apres);
            if (jumeau != prefixe && PrefixeUrlDejaReserve(jumeau))
                throw Exception(Format(QStringLiteral("Le prefixe d'URL %0:s ne peut pas être réservé car le préfixe "
                                                      "%1:s est déjà réservé."),
                                       {prefixe, jumeau}));
        }
    }
    EchecObjet(QStringLiteral("La réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s"),
               AReservation.PrefixeUrl, r);
}

void TAdminConfigHttp::SupprimerReservation(const TypeReservationUrl& AReservation) {
    HTTP_SERVICE_CONFIG_URLACL_SET e = static_cast<HTTP_SERVICE_CONFIG_URLACL_SET>(AReservation);
    const ULONG r = HttpDeleteServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &e, sizeof e, nullptr);
    if (r != ERROR_SUCCESS)
        EchecObjet(QStringLiteral("La suppression de la réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s"),
                   AReservation.PrefixeUrl, r);
}

QList<TypeReservationUrl> TAdminConfigHttp::ListerReservationsUrl() {
    return ListerConfiguration<HTTP_SERVICE_CONFIG_URLACL_QUERY, HTTP_SERVICE_CONFIG_URLACL_SET, TypeReservationUrl>(
        HttpServiceConfigUrlAclInfo);
}

void TAdminConfigHttp::TrierListeReservationsUrl(QList<TypeReservationUrl>& AReservations) {
    std::stable_sort(AReservations.begin(), AReservations.end(), TComparateurReservationsUrl());
}

bool TAdminConfigHttp::ChercherReservationParPrefixe(TypeReservationUrl& AReservation) {
    HTTP_SERVICE_CONFIG_URLACL_QUERY q{};
    q.QueryDesc = HttpServiceConfigQueryExact;
    q.KeyDesc.pUrlPrefix = Chaine(AReservation.PrefixeUrl);
    TReponse reponse;
    ULONG retour = 0;
    const ULONG r = HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &q, sizeof q, reponse.Donnees(),
                                                  kTailleReponse, &retour, nullptr);
    if (r != ERROR_SUCCESS)
        return false;
    AReservation = TypeReservationUrl(reponse.Enregistrement<HTTP_SERVICE_CONFIG_URLACL_SET>());
    return true;
}

bool TAdminConfigHttp::PrefixeUrlDejaReserve(const QString& APrefixe) {
    TypeReservationUrl reservation;
    reservation.PrefixeUrl = APrefixe;
    return ChercherReservationParPrefixe(reservation);
}

void TAdminConfigHttp::CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
    TypeLiaisonCertificat liaison = ALiaison;
    HTTP_SERVICE_CONFIG_SSL_SET e = static_cast<HTTP_SERVICE_CONFIG_SSL_SET>(liaison);
    const ULONG r = HttpSetServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &e, sizeof e, nullptr);
    if (r != ERROR_SUCCESS)
        EchecObjet(QStringLiteral("La création de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s"),
                   ALiaison.ObjetCertificat, r);
}

void TAdminConfigHttp::SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
    TypeLiaisonCertificat liaison = ALiaison;
    HTTP_SERVICE_CONFIG_SSL_SET e = static_cast<HTTP_SERVICE_CONFIG_SSL_SET>(liaison);
    const ULONG r = HttpDeleteServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &e, sizeof e, nullptr);
    if (r != ERROR_SUCCESS)
        EchecObjet(QStringLiteral("La suppression de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s"),
                   ALiaison.ObjetCertificat, r);
}

QList<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats() {
    return ListerConfiguration<HTTP_SERVICE_CONFIG_SSL_QUERY, HTTP_SERVICE_CONFIG_SSL_SET, TypeLiaisonCertificat>(
        HttpServiceConfigSSLCertInfo);
}

bool TAdminConfigHttp::ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison) {
    alignas(8) uint8_t adresse[28];
    if (!LireMasque(ALiaison.MasqueReseau, ALiaison.TypeAdresse, adresse))
        return false;
    HTTP_SERVICE_CONFIG_SSL_QUERY q{};
    q.QueryDesc = HttpServiceConfigQueryExact;
    q.KeyDesc.pIpPort = reinterpret_cast<SOCKADDR*>(adresse);
    TReponse reponse;
    ULONG retour = 0;
    const ULONG r = HttpQueryServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &q, sizeof q,
                                                  reponse.Donnees(), kTailleReponse, &retour, nullptr);
    if (r != ERROR_SUCCESS)
        return false;
    try {
        ALiaison = TypeLiaisonCertificat(reponse.Enregistrement<HTTP_SERVICE_CONFIG_SSL_SET>());
    } catch (const Exception& e) {
        SortieDebogueur(e.Message());
        return false;
    }
    return true;
}

QString TAdminConfigHttp::SddlEnClair(const QString& ASddl) {
    QString corps;
    try {
        corps = CorpsDroits(ASddl);
    } catch (const Exception& e) {
        // The rights are only shown: a descriptor that cannot be explained shows none.
        SortieDebogueur(e.Message());
        corps.clear();
    }
    return corps + QStringLiteral("\r\n") + Format(QStringLiteral("SDDL : %s"), {ASddl});
}

QStringList TAdminConfigHttp::DroitsEnClair(const QList<TypeReservationUrl>& AReservations) {
    QStringList droits;
    droits.reserve(AReservations.size());
    for (const TypeReservationUrl& r : AReservations)
        droits.append(SddlEnClair(r.Sddl));
    return droits;
}

} // namespace vsm
