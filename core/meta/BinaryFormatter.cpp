#include "core/meta/BinaryFormatter.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Extended.h"

#include <bit>
#include <cstring>
#include <limits>

namespace vsm {

static_assert(std::endian::native == std::endian::little, "the wire format is written from little-endian memory");

namespace {

// Reads a fixed-width value into a temporary; the variable changes only when the read worked.
template <class T, class F>
int32_t LireFixe(T& AValeur, F ALireTampon) {
    T v;
    int32_t r = ALireTampon(&v, int32_t(sizeof v));
    if (r >= 0)
        AValeur = v;
    return r;
}

} // namespace

TBinaryFormatter::TBinaryFormatter(const TEncodageChaines* AEncodage, bool ALeverExceptions, TFlux* AFlux,
                                   bool APossedeFlux)
    : TCustomFormatter(AEncodage, ALeverExceptions, AFlux, APossedeFlux) {}

int32_t TBinaryFormatter::EcrireOctets(const void* ATampon, int32_t ATaille) {
    if (ATaille <= 0)
        return 0;
    if (Flux()->Write(ATampon, ATaille) != ATaille) {
        if (GetLeverExceptions())
            throw EWriteError(TexteErreurEcriture());
        return -1;
    }
    return ATaille;
}

int32_t TBinaryFormatter::LireOctets(void* ATampon, int32_t ATaille) {
    if (ATaille <= 0)
        return 0;
    if (Flux()->Read(ATampon, ATaille) != ATaille) {
        if (GetLeverExceptions())
            throw EReadError(TexteErreurLecture());
        return -1;
    }
    return ATaille;
}

void TBinaryFormatter::VerifierRestant(int64_t ACompte) {
    if (ACompte > Flux()->Restant())
        throw EReadError(TexteErreurLecture());
}

int32_t TBinaryFormatter::EcrireTampon(const void* ATampon, int32_t ATaille) { return EcrireOctets(ATampon, ATaille); }
int32_t TBinaryFormatter::LireTampon(void* ATampon, int32_t ATaille) { return LireOctets(ATampon, ATaille); }

#define VSM_FIXE(Nom, T)                                                                                               \
    int32_t TBinaryFormatter::Ecrire##Nom(T AValeur) { return EcrireTampon(&AValeur, int32_t(sizeof AValeur)); }       \
    int32_t TBinaryFormatter::Lire##Nom(T& AValeur) {                                                                  \
        return LireFixe(AValeur, [this](void* p, int32_t n) { return LireTampon(p, n); });                             \
    }
VSM_FIXE(Caractere, char16_t)
VSM_FIXE(ShortInt, int8_t)
VSM_FIXE(SmallInt, int16_t)
VSM_FIXE(Integer, int32_t)
VSM_FIXE(Int64, int64_t)
VSM_FIXE(Byte, uint8_t)
VSM_FIXE(Word, uint16_t)
VSM_FIXE(Cardinal, uint32_t)
VSM_FIXE(Single, float)
VSM_FIXE(Double, double)
VSM_FIXE(DateHeure, TDateTime)
#undef VSM_FIXE

int32_t TBinaryFormatter::EcrireBooleen(bool AValeur) {
    uint8_t b = AValeur ? 1 : 0;
    return EcrireTampon(&b, 1);
}

int32_t TBinaryFormatter::LireBooleen(bool& AValeur) {
    uint8_t b = 0;
    int32_t r = LireTampon(&b, 1);
    if (r >= 0)
        AValeur = b != 0;
    return r;
}

int32_t TBinaryFormatter::EcrireExtended(long double AValeur) {
    uint8_t octets[10];
    EncoderExtended(AValeur, octets);
    return EcrireTampon(octets, 10);
}

int32_t TBinaryFormatter::LireExtended(long double& AValeur) {
    uint8_t octets[10];
    int32_t r = LireTampon(octets, 10);
    if (r >= 0)
        AValeur = DecoderExtended(octets);
    return r;
}

int32_t TBinaryFormatter::EcrireGuid(const TGUID& AValeur) { return EcrireTampon(&AValeur, 16); }

int32_t TBinaryFormatter::LireGuid(TGUID& AValeur) {
    return LireFixe(AValeur, [this](void* p, int32_t n) { return LireTampon(p, n); });
}

int32_t TBinaryFormatter::EcrireChaine(const QString& AValeur) {
    QByteArray octets = GetEncodage()->GetBytes(AValeur);
    if (octets.size() > std::numeric_limits<int32_t>::max()) {
        if (GetLeverExceptions())
            throw EWriteError(TexteErreurEcriture());
        return -1;
    }
    int32_t n = int32_t(octets.size());
    int32_t r = EcrireOctets(&n, 4);
    if (r < 0)
        return -1;
    return Cumuler(r, EcrireOctets(octets.constData(), n));
}

int32_t TBinaryFormatter::LireChaine(QString& AValeur) {
    AValeur.clear();
    int32_t n = 0;
    int32_t r = LireOctets(&n, 4);
    if (r < 0)
        return -1;
    if (n <= 0)
        return r;
    VerifierRestant(n);
    QByteArray octets(n, Qt::Uninitialized);
    int32_t r2 = LireOctets(octets.data(), n);
    if (r2 >= 0)
        AValeur = GetEncodage()->GetString(octets.constData(), n);
    return Cumuler(r, r2);
}

int32_t TBinaryFormatter::EcrireFlux(TFlux* AFlux) {
    int64_t taille = AFlux ? AFlux->Size() : 0;
    if (taille > std::numeric_limits<int32_t>::max()) {
        if (GetLeverExceptions())
            throw EWriteError(TexteErreurEcriture());
        return -1;
    }
    int32_t n = int32_t(taille);
    int32_t r = EcrireOctets(&n, 4);
    if (r < 0 || n <= 0)
        return r;
    AFlux->SetPosition(0);
    if (Flux()->CopierDepuis(*AFlux, n) != n) {
        if (GetLeverExceptions())
            throw EWriteError(TexteErreurEcriture());
        return -1;
    }
    return Cumuler(r, n);
}

int32_t TBinaryFormatter::LireFlux(TFlux* AFlux) {
    int32_t n = 0;
    int32_t r = LireOctets(&n, 4);
    if (r < 0 || n <= 0)
        return r;
    VerifierRestant(n);
    if (AFlux->CopierDepuis(*Flux(), n) != n)
        throw EReadError(TexteErreurLecture());
    return Cumuler(r, n);
}

int32_t TBinaryFormatter::DebutEcritureBloc(const QString&) { return 0; }
int32_t TBinaryFormatter::DebutLectureBloc(const QString&) { return 0; }
int32_t TBinaryFormatter::FinEcritureBloc() { return 0; }
int32_t TBinaryFormatter::FinLectureBloc() { return 0; }

namespace {

bool DansIntervalle(uint32_t AOrdinal, const TTypeInfo* ATypeInfo) {
    return AOrdinal >= uint32_t(ATypeInfo->MinValue) && AOrdinal <= uint32_t(ATypeInfo->MaxValue);
}

// The storage bytes of a set that hold its possible members, and the stray bits of the first and last.
struct TGeometrieEnsemble {
    int32_t Octets;
    uint8_t MasqueBas;
    uint8_t MasqueHaut;
};

TGeometrieEnsemble GeometrieEnsemble(const TTypeInfo* ATypeInfo) {
    int64_t mn = ATypeInfo->MinValue, mx = ATypeInfo->MaxValue;
    TGeometrieEnsemble g;
    g.Octets = int32_t(((mx - mx % 8) - (mn - mn % 8)) / 8 + 1);
    g.MasqueBas = uint8_t((1u << (mn % 8)) - 1);
    g.MasqueHaut = mx % 8 == 7 ? 0 : uint8_t(0xFFu << (mx % 8 + 1));
    if (mn < 0 || mx < mn || mx > 255 || g.Octets > ATypeInfo->Taille)
        throw EFormatterTypeNonGere(
            QStringLiteral("Le type ensemble %1 est mal décrit").arg(QString::fromUtf8(ATypeInfo->Nom)));
    return g;
}

} // namespace

int32_t TBinaryFormatter::EcrireEnsemble(const void* AValeur, const TTypeInfo* ATypeInfo) {
    TGeometrieEnsemble g = GeometrieEnsemble(ATypeInfo);
    const uint8_t* octets = static_cast<const uint8_t*>(AValeur);
    if (GetLeverExceptions() && ((octets[0] & g.MasqueBas) || (octets[g.Octets - 1] & g.MasqueHaut)))
        throw ERangeError(TexteErreurEcriture());
    return EcrireTampon(octets, g.Octets);
}

int32_t TBinaryFormatter::LireEnsemble(void* AValeur, const TTypeInfo* ATypeInfo) {
    TGeometrieEnsemble g = GeometrieEnsemble(ATypeInfo);
    uint8_t lu[32] = {};
    int32_t r = LireTampon(lu, g.Octets);
    if (r > 0 && ((lu[0] & g.MasqueBas) || (lu[g.Octets - 1] & g.MasqueHaut)))
        throw ERangeError(TexteErreurLecture());
    if (r >= 0)
        std::memcpy(AValeur, lu, size_t(g.Octets));
    return r;
}

int32_t TBinaryFormatter::EcrireTableauDynamique(const void* AValeur, const TTypeInfo* ATypeInfo) {
    const TTypeInfo* element = ATypeInfo->TypeElement;
    if (!element || !ATypeInfo->TableauDynamique)
        throw EFormatterTypeNonGere(
            QStringLiteral("Les éléments d'un tableau de type %1 n'ont pas d'informations de type à l'exécution")
                .arg(QString::fromUtf8(ATypeInfo->Nom)));
    const TOperationsTableauDynamique* ops = ATypeInfo->TableauDynamique;
    int64_t n = ops->Longueur(AValeur);
    if (n > std::numeric_limits<int32_t>::max()) {
        if (GetLeverExceptions())
            throw EWriteError(TexteErreurEcriture());
        return -1;
    }
    int32_t total = EcrireEntier(int32_t(n));
    const uint8_t* elements = static_cast<const uint8_t*>(ops->Elements(const_cast<void*>(AValeur)));
    for (int64_t k = 0; k < n; ++k)
        total = Cumuler(total, EcrireValeur(elements + k * ATypeInfo->TailleElement, element));
    return total;
}

int32_t TBinaryFormatter::LireTableauDynamique(void* AValeur, const TTypeInfo* ATypeInfo) {
    const TTypeInfo* element = ATypeInfo->TypeElement;
    if (!element || !ATypeInfo->TableauDynamique)
        throw EFormatterTypeNonGere(
            QStringLiteral("Les éléments d'un tableau de type %1 n'ont pas d'informations de type à l'exécution")
                .arg(QString::fromUtf8(ATypeInfo->Nom)));
    int32_t n = 0;
    int32_t total = LireEntier(n);
    if (total < 0)
        return -1;
    if (n < 0)
        throw ERangeError(TexteErreurLecture());
    // Every element takes at least one byte: a count beyond the bytes left is damage, not data.
    VerifierRestant(n);
    const TOperationsTableauDynamique* ops = ATypeInfo->TableauDynamique;
    ops->Redimensionner(AValeur, n);
    uint8_t* elements = static_cast<uint8_t*>(ops->Elements(AValeur));
    // Every element is read even after a failure, so that a size-prefixed stream stays in step.
    for (int32_t k = 0; k < n; ++k)
        total = Cumuler(total, LireValeur(elements + int64_t(k) * ATypeInfo->TailleElement, element));
    return total;
}

int32_t TBinaryFormatter::EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo) {
        switch (ATypeInfo->Kind) {
        case tkEnumeration: {
            uint32_t ordinal = OrdinalStocke(AValeur, ATypeInfo->Taille);
            if (GetLeverExceptions() && !DansIntervalle(ordinal, ATypeInfo))
                throw ERangeError(TexteErreurEcriture());
            return EcrireEntierNonSigne(ordinal);
        }
        case tkSet:
            return EcrireEnsemble(AValeur, ATypeInfo);
        case tkDynArray:
            return EcrireTableauDynamique(AValeur, ATypeInfo);
        default:
            break;
        }
    }
    return TCustomFormatter::EcrireValeur(AValeur, ATypeInfo);
}

int32_t TBinaryFormatter::LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo) {
        switch (ATypeInfo->Kind) {
        case tkEnumeration: {
            uint32_t ordinal = 0;
            int32_t r = LireEntierNonSigne(ordinal);
            if (r > 0) {
                if (!DansIntervalle(ordinal, ATypeInfo))
                    throw ERangeError(TexteErreurLecture());
                RangerOrdinalStocke(AValeur, ATypeInfo->Taille, ordinal);
            }
            return r;
        }
        case tkSet:
            return LireEnsemble(AValeur, ATypeInfo);
        case tkDynArray:
            return LireTableauDynamique(AValeur, ATypeInfo);
        default:
            break;
        }
    }
    return TCustomFormatter::LireValeur(AValeur, ATypeInfo);
}

TBinaryFormatterWithSize::TBinaryFormatterWithSize(const TEncodageChaines* AEncodage, bool ALeverExceptions,
                                                   TFlux* AFlux, bool APossedeFlux)
    : TBinaryFormatter(AEncodage, ALeverExceptions, AFlux, APossedeFlux) {}

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

TFlux* TBinaryFormatterWithSize::Flux() {
    return FNiveau == 0 ? TBinaryFormatter::Flux() : FFluxImbriques[size_t(FNiveau - 1)].get();
}

TFluxMemoire* TBinaryFormatterWithSize::FluxDuNiveau(int32_t ANiveau) {
    while (int32_t(FFluxImbriques.size()) < ANiveau)
        FFluxImbriques.push_back(std::make_unique<TFluxMemoire>());
    TFluxMemoire* flux = FFluxImbriques[size_t(ANiveau - 1)].get();
    flux->Vider();
    return flux;
}

int32_t TBinaryFormatterWithSize::EcrireTampon(const void* ATampon, int32_t ATaille) {
    int32_t r = EcrireOctets(&ATaille, 4);
    if (r < 0)
        return -1;
    return Cumuler(r, EcrireOctets(ATampon, ATaille));
}

int32_t TBinaryFormatterWithSize::LireTampon(void* ATampon, int32_t ATaille) {
    int32_t stocke = 0;
    int32_t r = LireOctets(&stocke, 4);
    if (r < 0)
        return -1;
    if (stocke == ATaille)
        return Cumuler(r, LireOctets(ATampon, ATaille));
    if (GetLeverExceptions())
        throw EReadError(TexteErreurLecture());
    // Step over the stored value (never past the end of the stream).
    if (stocke > 0) {
        TFlux* flux = Flux();
        int64_t pas = std::min<int64_t>(stocke, flux->Restant());
        flux->Seek(pas, TypeOrigineFlux::soCourant);
    }
    return -1;
}

int32_t TBinaryFormatterWithSize::DebutEcritureBloc(const QString&) {
    FluxDuNiveau(FNiveau + 1);
    ++FNiveau;
    return 0;
}

int32_t TBinaryFormatterWithSize::FinEcritureBloc() {
    if (FNiveau == 0)
        return -1;
    TFluxMemoire* bloc = FFluxImbriques[size_t(FNiveau - 1)].get();
    --FNiveau;
    return EcrireFlux(bloc);
}

int32_t TBinaryFormatterWithSize::DebutLectureBloc(const QString&) {
    if (FNiveau >= NiveauMaxBlocs)
        throw EReadError(TexteErreurLecture());
    TFluxMemoire* bloc = FluxDuNiveau(FNiveau + 1);
    int32_t r = LireFlux(bloc); // from the enclosing level's stream

    if (r != -1) {
        bloc->SetPosition(0);
        ++FNiveau;
    }
    return r;
}

int32_t TBinaryFormatterWithSize::FinLectureBloc() {
    if (FNiveau == 0)
        return -1;
    --FNiveau;
    return 0;
}

} // namespace vsm
