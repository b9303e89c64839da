#include "core/journal/FormateurTexte.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Guid.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace vsm {

namespace {

const QString kFormatDateHeure = QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss");

QString MessageDebordementEntier() { return QStringLiteral("Débordement d'entier"); }

// The ordinal of an enumeration stored on ATaille bytes, taken unsigned.
// The name of a value within the type's bounds, or false.
bool NomEnumeration(const TTypeInfo* ATypeInfo, uint32_t AOrdinal, QString& ANom) {
    if (int64_t(AOrdinal) < ATypeInfo->MinValue || int64_t(AOrdinal) > ATypeInfo->MaxValue ||
        AOrdinal >= ATypeInfo->NomsValeurs.size())
        return false;
    ANom = QString::fromUtf8(ATypeInfo->NomsValeurs[AOrdinal]);
    return true;
}

// The value of a name within the type's bounds (names compare without case), or false.
bool ValeurEnumeration(const TTypeInfo* ATypeInfo, const QString& ANom, uint32_t& AOrdinal) {
    const int64_t dernier = std::min<int64_t>(ATypeInfo->MaxValue, int64_t(ATypeInfo->NomsValeurs.size()) - 1);
    for (int64_t o = std::max<int64_t>(ATypeInfo->MinValue, 0); o <= dernier; ++o) {
        if (ANom.compare(QString::fromUtf8(ATypeInfo->NomsValeurs[size_t(o)]), Qt::CaseInsensitive) == 0) {
            AOrdinal = uint32_t(o);
            return true;
        }
    }
    return false;
}

// The next number of exactly ADigits digits from APosition, after skipping
// whatever comes before the next digit.
int32_t NombreSuivant(const QString& ATexte, qsizetype& APosition, int ADigits) {
    while (APosition < ATexte.size() && !ATexte[APosition].isDigit())
        ++APosition;
    int32_t valeur = 0;
    for (int i = 0; i < ADigits; ++i, ++APosition) {
        if (APosition >= ATexte.size())
            throw Exception(QStringLiteral("Mauvais format"));
        const QChar c = ATexte[APosition];
        if (c < u'0' || c > u'9')
            throw Exception(QStringLiteral("Mauvais format"));
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return valeur;
}

} // namespace

// --- TCustomFormateurTexte ---

TCustomFormateurTexte::TCustomFormateurTexte(const TEncodageChaines* AEncoding, const QString& AEntete,
                                             bool ALeverErreurs, TFlux* AFlux, bool APossedeFlux)
    : TCustomFormatter(AEncoding, ALeverErreurs, AFlux, APossedeFlux), FEntete(AEntete),
      FFormatSettings(FormatSettings()) {
    FFormatSettings.DecimalSeparator = u'.';
}

int32_t TCustomFormateurTexte::EcrireTexte(const QString& ATexte) {
    if (ATexte.isEmpty())
        return 0;
    const QString texte = Flux()->Position() == 0 ? FEntete + ATexte : ATexte;
    const QByteArray octets = GetEncodage()->GetBytes(texte);
    if (octets.isEmpty())
        return 0;
    const int64_t ecrits = Flux()->Write(octets.constData(), octets.size());
    if (ecrits < octets.size()) {
        if (GetLeverExceptions())
            throw EWriteError(TexteErreurEcriture());
        return -1;
    }
    return int32_t(octets.size());
}

int32_t TCustomFormateurTexte::LireTexte(QString& ATexte) {
    ATexte.clear();
    return 0;
}

int32_t TCustomFormateurTexte::EcrireBooleen(bool AValeur) {
    return EcrireTexte(AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

int32_t TCustomFormateurTexte::LireBooleen(bool& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r < 0)
        return r;
    if (texte == QLatin1String("true"))
        AValeur = true;
    else if (texte == QLatin1String("false"))
        AValeur = false;
    else
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur booléenne").arg(texte));
    return r;
}

int32_t TCustomFormateurTexte::EcrireCaractere(char16_t AValeur) { return EcrireTexte(QString(QChar(AValeur))); }

int32_t TCustomFormateurTexte::LireCaractere(char16_t& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r < 0)
        return r;
    if (texte.size() != 1)
        throw EConvertError(QStringLiteral("L'expression \"%1\" n'a pas le nombre de caractères attendu.").arg(texte));
    AValeur = texte[0].unicode();
    return r;
}

int32_t TCustomFormateurTexte::LireEntierBorne(int64_t& AValeur, int64_t AMin, int64_t AMax) {
    int64_t v = 0;
    const int32_t r = LireInt64(v);
    if (r < 0)
        return r;
    if (v < AMin || v > AMax)
        throw EConvertError(MessageDebordementEntier());
    AValeur = v;
    return r;
}

#define VSM_ENTIER_TEXTE(Nom, T)                                                                                       \
    int32_t TCustomFormateurTexte::Ecrire##Nom(T AValeur) { return EcrireInt64(int64_t(AValeur)); }                    \
    int32_t TCustomFormateurTexte::Lire##Nom(T& AValeur) {                                                             \
        int64_t v = 0;                                                                                                 \
        const int32_t r =                                                                                              \
            LireEntierBorne(v, int64_t(std::numeric_limits<T>::min()), int64_t(std::numeric_limits<T>::max()));        \
        if (r >= 0)                                                                                                    \
            AValeur = T(v);                                                                                            \
        return r;                                                                                                      \
    }
VSM_ENTIER_TEXTE(ShortInt, int8_t)
VSM_ENTIER_TEXTE(SmallInt, int16_t)
VSM_ENTIER_TEXTE(Integer, int32_t)
VSM_ENTIER_TEXTE(Byte, uint8_t)
VSM_ENTIER_TEXTE(Word, uint16_t)
VSM_ENTIER_TEXTE(Cardinal, uint32_t)
#undef VSM_ENTIER_TEXTE

int32_t TCustomFormateurTexte::EcrireInt64(int64_t AValeur) { return EcrireTexte(IntToStr(AValeur)); }

int32_t TCustomFormateurTexte::LireInt64(int64_t& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r < 0)
        return r;
    AValeur = StrToInt64(texte);
    return r;
}

int32_t TCustomFormateurTexte::EcrireSingle(float AValeur) { return EcrireExtended(AValeur); }

int32_t TCustomFormateurTexte::LireSingle(float& AValeur) {
    long double v = 0;
    const int32_t r = LireExtended(v);
    if (r < 0)
        return r;
    // A finite text beyond the range of a single is refused rather than read as infinite.
    if (std::isfinite(double(v)) && std::fabs(double(v)) > double(std::numeric_limits<float>::max()))
        throw EConvertError(
            MessageReelInvalide(FloatToStrF(double(v), TFloatFormat::ffGeneral, 15, 0, FFormatSettings)));
    AValeur = float(v);
    return r;
}

int32_t TCustomFormateurTexte::EcrireDouble(double AValeur) { return EcrireExtended(AValeur); }

int32_t TCustomFormateurTexte::LireDouble(double& AValeur) {
    long double v = 0;
    const int32_t r = LireExtended(v);
    if (r >= 0)
        AValeur = double(v);
    return r;
}

int32_t TCustomFormateurTexte::EcrireExtended(long double AValeur) {
    return EcrireTexte(FloatToStrF(double(AValeur), TFloatFormat::ffGeneral, 15, 0, FFormatSettings));
}

int32_t TCustomFormateurTexte::LireExtended(long double& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r < 0)
        return r;
    AValeur = StrToFloat(texte, FFormatSettings);
    return r;
}

int32_t TCustomFormateurTexte::EcrireDateHeure(TDateTime AValeur) {
    return EcrireTexte(FormatDateTime(kFormatDateHeure, AValeur, FFormatSettings));
}

int32_t TCustomFormateurTexte::LireDateHeure(TDateTime& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r < 0)
        return r;
    qsizetype position = 0;
    const int32_t annee = NombreSuivant(texte, position, 4);
    const int32_t mois = NombreSuivant(texte, position, 2);
    const int32_t jour = NombreSuivant(texte, position, 2);
    const int32_t heure = NombreSuivant(texte, position, 2);
    const int32_t minute = NombreSuivant(texte, position, 2);
    const int32_t seconde = NombreSuivant(texte, position, 2);
    AValeur = EncodeDateTime(annee, mois, jour, heure, minute, seconde, 0);
    return r;
}

int32_t TCustomFormateurTexte::EcrireChaine(const QString& AValeur) { return EcrireTexte(AValeur); }

int32_t TCustomFormateurTexte::LireChaine(QString& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r >= 0)
        AValeur = texte;
    return r;
}

int32_t TCustomFormateurTexte::EcrireGuid(const TGUID& AValeur) { return EcrireTexte(AValeur.ToString()); }

int32_t TCustomFormateurTexte::LireGuid(TGUID& AValeur) {
    QString texte;
    const int32_t r = LireTexte(texte);
    if (r < 0)
        return r;
    AValeur = TGUID::FromString(texte);
    return r;
}

int32_t TCustomFormateurTexte::EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo && ATypeInfo->Kind == tkEnumeration) {
        QString nom;
        if (!NomEnumeration(ATypeInfo, OrdinalStocke(AValeur, ATypeInfo->Taille), nom))
            throw ERangeError(TexteErreurEcriture());
        return EcrireTexte(nom);
    }
    return TCustomFormatter::EcrireValeur(AValeur, ATypeInfo);
}

int32_t TCustomFormateurTexte::LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo && ATypeInfo->Kind == tkEnumeration) {
        QString nom;
        const int32_t r = LireTexte(nom);
        if (r < 0)
            return r;
        uint32_t ordinal = 0;
        if (!ValeurEnumeration(ATypeInfo, nom, ordinal))
            throw ERangeError(TexteErreurLecture());
        RangerOrdinalStocke(AValeur, ATypeInfo->Taille, ordinal);
        return r;
    }
    return TCustomFormatter::LireValeur(AValeur, ATypeInfo);
}

int32_t TCustomFormateurTexte::DebutEcritureBloc(const QString&) { return 0; }
int32_t TCustomFormateurTexte::DebutLectureBloc(const QString&) { return 0; }
int32_t TCustomFormateurTexte::FinEcritureBloc() { return 0; }
int32_t TCustomFormateurTexte::FinLectureBloc() { return 0; }

// --- TFormateurTexte ---

TFormateurTexte::TFormateurTexte(const TEncodageChaines* AEncoding, const QString& AUniteIndentation,
                                 const QString& AEntete, bool ALeverErreurs, TFlux* AFlux, bool APossedeFlux)
    : TCustomFormateurTexte(AEncoding, AEntete, ALeverErreurs, AFlux, APossedeFlux),
      FUniteIndentation(AUniteIndentation) {}

int32_t TFormateurTexte::EcrireTexte(const QString& ATexte) {
    return TCustomFormateurTexte::EcrireTexte(FIndentation + ATexte + QStringLiteral("\r\n"));
}

int32_t TFormateurTexte::DebutEcritureBloc(const QString& ANom) {
    // A name the stream refused without raising still opens the section, so
    // that the caller's matching end of section finds its indentation.
    const int32_t r = ANom.isEmpty() ? 0 : EcrireTexte(ANom);
    FIndentation += FUniteIndentation;
    return r;
}

// Reading writes nothing into the stream: it only follows the nesting.
int32_t TFormateurTexte::DebutLectureBloc(const QString&) {
    FIndentation += FUniteIndentation;
    return 0;
}

int32_t TFormateurTexte::FinEcritureBloc() {
    Desindenter();
    return 0;
}

int32_t TFormateurTexte::FinLectureBloc() {
    Desindenter();
    return 0;
}

void TFormateurTexte::Desindenter() { FIndentation.chop(FUniteIndentation.size()); }

} // namespace vsm
