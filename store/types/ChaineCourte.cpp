#include "store/types/ChaineCourte.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/I_Formatter.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

#include <cstring>

namespace vsm {

namespace detail {

QString VersTexteChaineCourte(uint32_t ALongueur, const char16_t* ACaracteres, int ALargeur) {
    if (ALongueur > uint32_t(ALargeur))
        throw Exception(Format(QStringLiteral("Une chaîne courte de taille %0:d ne peut être traitée en tant que "
                                              "TypeChaineCourte%1:d"),
                               {ALongueur, ALargeur}));
    return QString::fromUtf16(ACaracteres, qsizetype(ALongueur));
}

void DepuisTexteChaineCourte(const QString& ATexte, uint16_t& ALongueur, char16_t* ACaracteres, int ALargeur) {
    const qsizetype n = std::min<qsizetype>(ATexte.size(), ALargeur);
    ALongueur = uint16_t(n);
    std::memcpy(ACaracteres, ATexte.utf16(), size_t(n) * 2);
    std::memset(ACaracteres + n, 0, size_t(ALargeur - n) * 2);
}

QString DepuisAnsiCourte(const TShortString& AShortString) {
    return DepuisAnsi(AShortString.Caracteres, AShortString.Longueur);
}

namespace {
// The text of a record whatever its stored length: never beyond the width.
QString TexteBorne(const void* AContenu, int ALargeur) {
    const auto* p = static_cast<const uint8_t*>(AContenu);
    uint16_t longueur = 0;
    std::memcpy(&longueur, p, 2);
    const int n = std::min<int>(longueur, ALargeur);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(p + 2), n);
}
} // namespace

int32_t ComparerChaineCourte(const void* A, const void* B, int ALargeur) {
    return AnsiCompareText(TexteBorne(A, ALargeur), TexteBorne(B, ALargeur));
}

int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                               int ALargeur) {
    auto* p = static_cast<uint8_t*>(AContenu);
    if (AMode == mSerialise)
        return AFormatter->EcrireChaine(
            VersTexteChaineCourte(*reinterpret_cast<uint16_t*>(p), reinterpret_cast<char16_t*>(p + 2), ALargeur));
    QString texte;
    const int32_t r = AFormatter->LireChaine(texte);
    DepuisTexteChaineCourte(texte, *reinterpret_cast<uint16_t*>(p), reinterpret_cast<char16_t*>(p + 2), ALargeur);
    return r;
}

QString ReprChaineCourte(const void* AContenu, int ALargeur) { return TexteBorne(AContenu, ALargeur); }

bool DepuisReprChaineCourte(void* AContenu, const QString& ARepr, int ALargeur) {
    auto* p = static_cast<uint8_t*>(AContenu);
    DepuisTexteChaineCourte(ARepr, *reinterpret_cast<uint16_t*>(p), reinterpret_cast<char16_t*>(p + 2), ALargeur);
    return true;
}

} // namespace detail

TypeChaineCourte255Ansi::TypeChaineCourte255Ansi(const QString& AChaine) {
    const QByteArray octets = VersAnsi(AChaine);
    FLongueur = uint8_t(std::min<qsizetype>(octets.size(), 255));
    std::memcpy(FCaracteres, octets.constData(), FLongueur);
}

QString TypeChaineCourte255Ansi::Texte() const { return DepuisAnsi(FCaracteres, FLongueur); }

QByteArray TypeChaineCourte255Ansi::Octets() const { return QByteArray(FCaracteres, FLongueur); }

void TypeChaineCourte255Ansi::DepuisChaineFixeAnsi(const TShortString& AShortString) {
    *this = TypeChaineCourte255Ansi();
    FLongueur = AShortString.Longueur;
    std::memcpy(FCaracteres, AShortString.Caracteres, FLongueur);
}

int32_t TypeChaineCourte255Ansi::ComparerChaineCourteAnsi(const void* A, const void* B) {
    return AnsiCompareText(static_cast<const TypeChaineCourte255Ansi*>(A)->Texte(),
                           static_cast<const TypeChaineCourte255Ansi*>(B)->Texte());
}

int32_t TypeChaineCourte255Ansi::SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu,
                                                            IFormatterTypesSimples* AFormatter) {
    auto* c = static_cast<TypeChaineCourte255Ansi*>(AContenu);
    if (AMode == mSerialise)
        return AFormatter->EcrireChaine(c->Texte());
    QString texte;
    const int32_t r = AFormatter->LireChaine(texte);
    *c = TypeChaineCourte255Ansi(texte);
    return r;
}

QString TypeChaineCourte255Ansi::ToStringRepr(const void* AContenu) {
    return static_cast<const TypeChaineCourte255Ansi*>(AContenu)->Texte();
}

bool TypeChaineCourte255Ansi::FromStrinRepr(void* AContenu, const QString& ARepr) {
    *static_cast<TypeChaineCourte255Ansi*>(AContenu) = TypeChaineCourte255Ansi(ARepr);
    return true;
}

namespace {
constexpr TDimensionType kDimensionsAnsi[] = {{&TypeInfoInteger, 0, 254}};
constexpr TTypeInfo kCaracteresAnsi{.Kind = tkArray,
                                    .Nom = "TypeCaracteresChaineCourte255Ansi",
                                    .Taille = 255,
                                    .Dimensions = kDimensionsAnsi,
                                    .TypeElement = &TypeInfoAnsiChar,
                                    .TailleElement = 1};
constexpr TChampType kChampsAnsi[] = {{"FLongueur", 0, &TypeInfoByte}, {"FCaracteres", 1, &kCaracteresAnsi}};
constexpr TStringReprDecl kReprAnsi{"TypeChaineCourte255Ansi", &TypeChaineCourte255Ansi::ToStringRepr,
                                    &TypeChaineCourte255Ansi::FromStrinRepr};
} // namespace

const TTypeInfo TypeInfoChaineCourte255Ansi{.Kind = tkRecord,
                                            .Nom = "TypeChaineCourte255Ansi",
                                            .Taille = 256,
                                            .Champs = kChampsAnsi,
                                            .DefaultComparer = &TypeChaineCourte255Ansi::ComparerChaineCourteAnsi,
                                            .DefaultSerializer = &TypeChaineCourte255Ansi::SerialiserChaineCourteAnsi,
                                            .DefaultStringRepr = &kReprAnsi};

} // namespace vsm
