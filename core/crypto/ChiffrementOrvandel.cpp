#include "core/crypto/ChiffrementOrvandel.h"

#include "platform/rtl/PliageAscii.h"

#include <QtCore/QDateTime>
#include <cstring>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace vsm {

namespace {

std::mutex& VerrouParametres() {
    static std::mutex verrou;
    return verrou;
}

TParametresChiffrementOrvandel& Parametres() {
    static TParametresChiffrementOrvandel parametres;
    return parametres;
}

constexpr int kTailleTableMax = 4096;

// The default seed source: the program's linear congruential generator,
// started from the clock on first use.
struct TGenerateurGraines {
    std::mutex Verrou;
    bool Amorce = false;
    uint32_t Etat = 0;
    TypeSourceGraine Source;

    uint32_t Suivante() {
        std::lock_guard<std::mutex> garde(Verrou);
        if (Source)
            return Source();
        if (!Amorce) {
            Etat = uint32_t(QDateTime::currentMSecsSinceEpoch());
            Amorce = true;
        }
        Etat = Etat * 0x08088405u + 1u;
        return Etat;
    }
};

TGenerateurGraines& Graines() {
    static TGenerateurGraines generateur;
    return generateur;
}

inline uint16_t Echanger(uint16_t AMot) { return uint16_t((AMot << 8) | (AMot >> 8)); }

// A lagged-sum generator: two lagged words and a step counter.
struct TGenerateurDecale {
    uint16_t Ancien = 0;
    uint16_t Recent = 0;
    uint16_t Compteur = 0;

    uint16_t Pas() {
        const uint16_t somme = uint16_t(Ancien + Recent + Compteur);
        ++Compteur;
        Ancien = Recent;
        Recent = Echanger(somme);
        return Recent;
    }
};

// The keystream: the choosing generator picks a slot of the table, whose word
// is the output; the filling generator refills the slot.
class TFluxCle {
public:
    TFluxCle(const TParametresChiffrementOrvandel& AParametres, const unsigned char* AGraine, qsizetype ATailleGraine)
        : FTable(size_t(AParametres.TailleTable)) {
        FRemplissage = {AParametres.ConstantesDepart[0], AParametres.ConstantesDepart[1], 0};
        FChoix = {AParametres.ConstantesDepart[2], AParametres.ConstantesDepart[3], 1};
        for (qsizetype i = 0; i < ATailleGraine; ++i) {
            const uint16_t remplissage = FRemplissage.Pas();
            const uint16_t choix = FChoix.Pas();
            FRemplissage.Recent = uint16_t(remplissage + AGraine[i]);
            FChoix.Recent = uint16_t(choix + AGraine[i]);
        }
        for (uint16_t& mot : FTable)
            mot = FRemplissage.Pas();
    }
    ~TFluxCle() { OPENSSL_cleanse(FTable.data(), FTable.size() * sizeof(uint16_t)); }

    uint16_t Suivant() {
        const size_t place = FChoix.Pas() % FTable.size();
        const uint16_t mot = FTable[place];
        FTable[place] = FRemplissage.Pas();
        return mot;
    }

private:
    TGenerateurDecale FRemplissage;
    TGenerateurDecale FChoix;
    std::vector<uint16_t> FTable;
};

[[noreturn]] void ErreurDechiffrement() { throw Exception(QStringLiteral("Erreur de déchiffrement.")); }

// Collators are costly to open: one per thread and strength.
icu::Collator* Collateur(icu::Collator::ECollationStrength AForce) {
    thread_local std::unique_ptr<icu::Collator> collateurs[3];
    const int rang = AForce == icu::Collator::PRIMARY ? 0 : (AForce == icu::Collator::SECONDARY ? 1 : 2);
    std::unique_ptr<icu::Collator>& c = collateurs[rang];
    if (!c) {
        UErrorCode statut = U_ZERO_ERROR;
        c.reset(icu::Collator::createInstance(icu::Locale::getFrench(), statut));
        if (U_FAILURE(statut) || !c) {
            c.reset();
            return nullptr;
        }
        c->setStrength(AForce);
    }
    return c.get();
}

int Signe(int AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

} // namespace

const TParametresChiffrementOrvandel& ParametresChiffrementOrvandel() { return Parametres(); }

void PoserParametresChiffrementOrvandel(const TParametresChiffrementOrvandel& AParametres) {
    if (AParametres.TailleTable < 1 || AParametres.TailleTable > kTailleTableMax)
        throw EArgumentException(
            QStringLiteral("Taille de table de chiffrement incorrecte : %1").arg(AParametres.TailleTable));
    std::lock_guard<std::mutex> garde(VerrouParametres());
    Parametres() = AParametres;
}

TPorteeParametresChiffrementOrvandel::TPorteeParametresChiffrementOrvandel(
    const TParametresChiffrementOrvandel& AParametres)
    : FPrecedents(ParametresChiffrementOrvandel()) {
    PoserParametresChiffrementOrvandel(AParametres);
}

TPorteeParametresChiffrementOrvandel::~TPorteeParametresChiffrementOrvandel() {
    std::lock_guard<std::mutex> garde(VerrouParametres());
    Parametres() = FPrecedents;
}

TypeSourceGraine PoserSourceGraine(TypeSourceGraine ASource) {
    TGenerateurGraines& g = Graines();
    std::lock_guard<std::mutex> garde(g.Verrou);
    return std::exchange(g.Source, std::move(ASource));
}

namespace ChiffrementOrvandel {

void ChiffrerTampon(const void* ASource, void* ADestination, qsizetype ATaille, qsizetype ATailleGraine,
                    const void* AGraine) {
    if (ATaille % 2 != 0)
        throw ERangeError(QStringLiteral("La mémoire tampon de chiffrement doit être de taille paire"));
    if (ATaille <= 0)
        return;
    TParametresChiffrementOrvandel parametres;
    {
        std::lock_guard<std::mutex> garde(VerrouParametres());
        parametres = Parametres();
    }
    TFluxCle flux(parametres, static_cast<const unsigned char*>(AGraine), ATailleGraine);
    const auto* source = static_cast<const unsigned char*>(ASource);
    auto* destination = static_cast<unsigned char*>(ADestination);
    for (qsizetype i = 0; i < ATaille; i += 2) {
        const uint16_t mot = uint16_t(source[i] | (source[i + 1] << 8)) ^ flux.Suivant();
        destination[i] = uint8_t(mot & 0xFF);
        destination[i + 1] = uint8_t(mot >> 8);
    }
}

QByteArray Chiffrer(const QByteArray& AClair) {
    const qsizetype longueur = AClair.size();
    const qsizetype taille = (longueur | 15) + 1;
    const char bourrage = char(taille - longueur);
    QByteArray chiffre(4 + taille, bourrage);
    const uint32_t graine = Graines().Suivante();
    std::memcpy(chiffre.data(), &graine, 4);
    if (longueur > 0)
        std::memcpy(chiffre.data() + 4, AClair.constData(), size_t(longueur));
    ChiffrerTampon(chiffre.constData() + 4, chiffre.data() + 4, taille, 4, chiffre.constData());
    return chiffre;
}

QByteArray Chiffrer(const QString& AClair) {
    QByteArray clair = AClair.toUtf8();
    QByteArray chiffre = Chiffrer(clair);
    OPENSSL_cleanse(clair.data(), size_t(clair.size()));
    return chiffre;
}

bool TryDechiffrer(const QByteArray& AChiffre, QByteArray& AClair) {
    AClair.clear();
    const qsizetype taille = AChiffre.size() - 4;
    if (taille <= 0 || taille % 16 != 0)
        return false;
    QByteArray clair(taille, Qt::Uninitialized);
    ChiffrerTampon(AChiffre.constData() + 4, clair.data(), taille, 4, AChiffre.constData());
    const int bourrage = static_cast<unsigned char>(clair.at(taille - 1));
    bool valide = bourrage != 0 && bourrage <= 16 && bourrage <= taille;
    for (qsizetype i = taille - bourrage; valide && i < taille; ++i)
        valide = static_cast<unsigned char>(clair.at(i)) == bourrage;
    if (!valide) {
        OPENSSL_cleanse(clair.data(), size_t(clair.size()));
        return false;
    }
    clair.truncate(taille - bourrage);
    AClair = std::move(clair);
    return true;
}

bool TryDechiffrer(const QByteArray& AChiffre, QString& AClair) {
    AClair.clear();
    QByteArray octets;
    if (!TryDechiffrer(AChiffre, octets))
        return false;
    AClair = QString::fromUtf8(octets);
    OPENSSL_cleanse(octets.data(), size_t(octets.size()));
    return true;
}

QByteArray Dechiffrer(const QByteArray& AChiffre) {
    QByteArray clair;
    if (!TryDechiffrer(AChiffre, clair))
        ErreurDechiffrement();
    return clair;
}

QString DechiffrerChaine(const QByteArray& AChiffre) {
    QString clair;
    if (!TryDechiffrer(AChiffre, clair))
        ErreurDechiffrement();
    return clair;
}

int ComparerTextes(const QString& AGauche, const QString& ADroite, uint32_t AModeComparaison) {
    const bool sansAccents = (AModeComparaison & NORM_IGNORENONSPACE) != 0;
    const bool sansCasse = sansAccents || (AModeComparaison & NORM_IGNORECASE) != 0;
    const icu::Collator::ECollationStrength force =
        sansAccents ? icu::Collator::PRIMARY : (sansCasse ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    int resultat = 0;
    if (icu::Collator* c = Collateur(force)) {
        UErrorCode statut = U_ZERO_ERROR;
        const icu::UnicodeString gauche(reinterpret_cast<const UChar*>(AGauche.utf16()), int32_t(AGauche.size()));
        const icu::UnicodeString droite(reinterpret_cast<const UChar*>(ADroite.utf16()), int32_t(ADroite.size()));
        resultat = c->compare(gauche, droite, statut);
        if (U_FAILURE(statut))
            resultat = QString::compare(AGauche, ADroite, sansCasse ? Qt::CaseInsensitive : Qt::CaseSensitive);
    } else {
        resultat = QString::compare(AGauche, ADroite, sansCasse ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
    // An exact comparison never takes two different texts for the same one
    // (the collation ignores some characters, such as the soft hyphen).
    if (resultat == 0 && !sansCasse)
        resultat = QString::compare(AGauche, ADroite);
    return Signe(resultat);
}

QString NormaliserSelonMode(const QString& ATexte, uint32_t AModeComparaison) {
    switch (AModeComparaison) {
    case NORM_IGNORECASE:
        return ATexte.toLower();
    case NORM_IGNORECASE | NORM_IGNORENONSPACE:
        return ReplierEnAscii(ATexte.toLower());
    default:
        return ATexte;
    }
}

int ComparerChiffres(const QByteArray& AGauche, const QByteArray& ADroite, uint32_t AModeComparaison) {
    if (AGauche.isSharedWith(ADroite) || AGauche == ADroite)
        return 0;
    QString gauche;
    QString droite;
    if (!TryDechiffrer(AGauche, gauche) || !TryDechiffrer(ADroite, droite))
        ErreurDechiffrement();
    return ComparerTextes(gauche, droite, AModeComparaison);
}

QString DechiffrerChaineV1(const void* ABuffer, qsizetype ATaille) {
    if (ATaille <= 4)
        return QString();
    const qsizetype taille = (ATaille - 4) & ~qsizetype(1);
    const auto* octets = static_cast<const unsigned char*>(ABuffer);
    std::vector<unsigned char> clair(static_cast<size_t>(taille));
    ChiffrerTampon(octets + 4, clair.data(), taille, 4, octets);
    QString texte;
    for (qsizetype i = 0; i + 1 < taille; i += 2) {
        const char16_t c = char16_t(clair[size_t(i)] | (clair[size_t(i + 1)] << 8));
        if (c == 0)
            break;
        texte.append(QChar(c));
    }
    OPENSSL_cleanse(clair.data(), clair.size());
    return texte;
}

} // namespace ChiffrementOrvandel

} // namespace vsm
