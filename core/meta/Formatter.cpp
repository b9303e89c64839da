#include "core/meta/Formatter.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "core/meta/ListeMetaInfo.h"

#include <cstring>
#include <limits>

namespace vsm {

namespace {

template <class T>
T Lire(const void* AValeur) {
    T v;
    std::memcpy(&v, AValeur, sizeof v);
    return v;
}

template <class T>
void Ranger(void* AValeur, T v) {
    std::memcpy(AValeur, &v, sizeof v);
}

// Reads through AOperation into a temporary and stores it only when the read worked.
template <class T, class F>
int32_t LireVers(void* AValeur, F AOperation) {
    T v{};
    int32_t r = AOperation(v);
    if (r >= 0)
        Ranger(AValeur, v);
    return r;
}

class TGardeProfondeur {
public:
    explicit TGardeProfondeur(int32_t& AProfondeur) : FProfondeur(AProfondeur) {
        if (++FProfondeur > TCustomFormatter::ProfondeurMaxObjets) {
            --FProfondeur;
            throw EReadError(TexteErreurLecture());
        }
    }
    ~TGardeProfondeur() { --FProfondeur; }

private:
    int32_t& FProfondeur;
};

} // namespace

QString TexteErreurLecture() { return QStringLiteral("Erreur de lecture du flux"); }
QString TexteErreurEcriture() { return QStringLiteral("Erreur d'écriture dans le flux"); }

TCustomFormatter::TCustomFormatter(const TEncodageChaines* AEncodage, bool ALeverExceptions, TFlux* AFlux,
                                   bool APossedeFlux)
    : TObjetInterfacable(true), FPossedeFlux(APossedeFlux), FLeverExceptions(ALeverExceptions), FFlux(AFlux),
      FEncodage(AEncodage ? AEncodage : EncodageUTF8()) {
    if (!FFlux) {
        FFlux = new TFluxMemoire;
        FPossedeFlux = true;
    }
}

TCustomFormatter::~TCustomFormatter() {
    if (FPossedeFlux)
        delete FFlux;
}

void TCustomFormatter::SetEncodage(const TEncodageChaines* AEncodage) {
    FEncodage = AEncodage ? AEncodage : EncodageUTF8();
}

int32_t TCustomFormatter::Cumuler(int32_t ATotal, int32_t APartie) {
    if (ATotal < 0 || APartie < 0)
        return -1;
    int64_t s = int64_t(ATotal) + APartie;
    return s > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(s);
}

int32_t TCustomFormatter::LireEntier(int32_t& AValeur) {
    return LireVers<int32_t>(&AValeur, [this](int32_t& v) { return LireInteger(v); });
}

int32_t TCustomFormatter::LireEntierNonSigne(uint32_t& AValeur) {
    return LireVers<uint32_t>(&AValeur, [this](uint32_t& v) { return LireCardinal(v); });
}

int32_t TCustomFormatter::LireReel(double& AValeur) {
    return LireVers<double>(&AValeur, [this](double& v) { return LireDouble(v); });
}

int32_t TCustomFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
    return EcrireChaine(AMetaInfo ? AMetaInfo->GetNom() : QStringLiteral("NIL"));
}

int32_t TCustomFormatter::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
    AMetaInfo.reset();
    QString nom;
    int32_t r = LireChaine(nom);
    if (nom == QLatin1String("NIL"))
        return r;
    AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    if (!AMetaInfo)
        throw EMetaInfoManquante(
            QStringLiteral("Les méta-informations de nom \"%1\" sont incomplètes ou manquantes.").arg(nom));
    return r;
}

int32_t TCustomFormatter::EcrireClasse(const TClassInfo* AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    return EcrireMetaInfo(mi.get());
}

int32_t TCustomFormatter::LireClasse(const TClassInfo*& AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfo> mi;
    int32_t r = LireMetaInfo(mi);
    IPtr<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(mi);
    AClasse = mc ? mc->GetClasse() : nullptr;
    return r;
}

void TCustomFormatter::TypeNonGere(bool AEcriture, const TTypeInfo* ATypeInfo) {
    QString genre = QString::fromLatin1(NomTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown));
    if (AEcriture)
        throw EFormatterTypeNonGere(
            QStringLiteral("%1.Write () ne sait pas écrire une donnée de type %2").arg(ClassName(), genre));
    throw EFormatterTypeNonGere(
        QStringLiteral("%1.Read () ne sait pas lire une donnée de type %2").arg(ClassName(), genre));
}

int32_t TCustomFormatter::EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        TypeNonGere(true, ATypeInfo);
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ATypeInfo->OrdType) {
        case TOrdType::otSByte:
            return EcrireShortInt(Lire<int8_t>(AValeur));
        case TOrdType::otUByte:
            return EcrireByte(Lire<uint8_t>(AValeur));
        case TOrdType::otSWord:
            return EcrireSmallInt(Lire<int16_t>(AValeur));
        case TOrdType::otUWord:
            return EcrireWord(Lire<uint16_t>(AValeur));
        case TOrdType::otSLong:
            return EcrireEntier(Lire<int32_t>(AValeur));
        case TOrdType::otULong:
            return EcrireEntierNonSigne(Lire<uint32_t>(AValeur));
        }
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case TFloatType::ftSingle:
            return EcrireSingle(Lire<float>(AValeur));
        case TFloatType::ftDouble:
            return EcrireDouble(Lire<double>(AValeur));
        case TFloatType::ftExtended:
            return EcrireExtended(Lire<long double>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr:
            return 0;
        }
        break;
    case tkClass:
        return EcrireClasse(Lire<const TClassInfo*>(AValeur));
    case tkInt64:
        return EcrireInt64(Lire<int64_t>(AValeur));
    case tkUString:
        return EcrireChaine(*static_cast<const QString*>(AValeur));
    default:
        break;
    }
    TypeNonGere(true, ATypeInfo);
}

int32_t TCustomFormatter::LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        TypeNonGere(false, ATypeInfo);
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ATypeInfo->OrdType) {
        case TOrdType::otSByte:
            return LireVers<int8_t>(AValeur, [this](int8_t& v) { return LireShortInt(v); });
        case TOrdType::otUByte:
            return LireVers<uint8_t>(AValeur, [this](uint8_t& v) { return LireByte(v); });
        case TOrdType::otSWord:
            return LireVers<int16_t>(AValeur, [this](int16_t& v) { return LireSmallInt(v); });
        case TOrdType::otUWord:
            return LireVers<uint16_t>(AValeur, [this](uint16_t& v) { return LireWord(v); });
        case TOrdType::otSLong:
            return LireVers<int32_t>(AValeur, [this](int32_t& v) { return LireEntier(v); });
        case TOrdType::otULong:
            return LireVers<uint32_t>(AValeur, [this](uint32_t& v) { return LireEntierNonSigne(v); });
        }
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case TFloatType::ftSingle:
            return LireVers<float>(AValeur, [this](float& v) { return LireSingle(v); });
        case TFloatType::ftDouble:
            return LireVers<double>(AValeur, [this](double& v) { return LireDouble(v); });
        case TFloatType::ftExtended:
            return LireVers<long double>(AValeur, [this](long double& v) { return LireExtended(v); });
        case TFloatType::ftComp:
        case TFloatType::ftCurr:
            return 0;
        }
        break;
    case tkClass:
        return LireVers<const TClassInfo*>(AValeur, [this](const TClassInfo*& v) { return LireClasse(v); });
    case tkInt64:
        return LireVers<int64_t>(AValeur, [this](int64_t& v) { return LireInt64(v); });
    case tkUString: {
        QString& s = *static_cast<QString*>(AValeur);
        s.clear();
        return LireChaine(s);
    }
    default:
        break;
    }
    TypeNonGere(false, ATypeInfo);
}

int32_t TCustomFormatter::EcrireTampon(const void* ATampon, int32_t ATaille) {
    const uint8_t* p = static_cast<const uint8_t*>(ATampon);
    int32_t total = 0;
    for (int32_t i = 0; i < ATaille; ++i)
        total = Cumuler(total, EcrireByte(p[i]));
    return total;
}

int32_t TCustomFormatter::LireTampon(void* ATampon, int32_t ATaille) {
    uint8_t* p = static_cast<uint8_t*>(ATampon);
    int32_t total = 0;
    for (int32_t i = 0; i < ATaille; ++i)
        total = Cumuler(total, LireByte(p[i]));
    return total;
}

int32_t TCustomFormatter::EcrireFlux(TFlux*) { return -1; }
int32_t TCustomFormatter::LireFlux(TFlux*) { return -1; }

void TCustomFormatter::EcrireInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!AObjet) {
        EcrireMetaInfo(nullptr);
        return;
    }
    IPtr<IAvecMetaInfoClasse> avecMetaInfo = Supports<IAvecMetaInfoClasse>(AObjet);
    if (!avecMetaInfo)
        return;
    {
        TVerrouMetaInfo verrou;
        IPtr<IMetaInfoClasse> mi = avecMetaInfo->GetMetaInfoClasse();
        EcrireMetaInfo(mi.get());
    }
    vsm::Serialiser(AFormat, AObjet, this);
}

IPtr<IInterface> TCustomFormatter::LireInstance(TypeClasseFormatSerialisation AFormat) {
    TGardeProfondeur garde(FProfondeurObjets);
    IPtr<IInterface> objet;
    {
        TVerrouMetaInfo verrou;
        IPtr<IMetaInfo> mi;
        LireMetaInfo(mi);
        if (IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(mi))
            objet = instanciateur->InstancierInterface();
    }
    if (!objet)
        return nullptr;
    try {
        vsm::Deserialiser(AFormat, objet.get(), this);
    } catch (...) {
        LibererObjetLu(objet);
        throw;
    }
    return objet;
}

IPtr<IInterface> TCustomFormatter::LireInterface(TypeClasseFormatSerialisation AFormat) {
    IPtr<IInterface> objet = LireInstance(AFormat);
    // An object its instantiator left to its creator now follows its references.
    if (TObjetInterfacable* o = ObjetDe(objet.get()); o && !o->LiberationAutomatique())
        o->Liberer();
    return objet;
}

void TCustomFormatter::EcrireObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!AObjet)
        EcrireMetaInfo(nullptr);
    else
        EcrireInterface(AObjet, AFormat);
}

IInterface* TCustomFormatter::LireObjet(TypeClasseFormatSerialisation AFormat) {
    IPtr<IInterface> objet = LireInstance(AFormat);
    IInterface* brut = objet.get();
    // The caller owns the object: releasing the reading reference must not free it.
    if (TObjetInterfacable* o = ObjetDe(brut))
        o->AnnulerLiberationAutomatique();
    objet.reset();
    return brut;
}

void LibererObjetLu(IPtr<IInterface>& AObjet) {
    if (!AObjet)
        return;
    if (IPtr<IObjetPossede> possede = Supports<IObjetPossede>(AObjet)) {
        IObjetPossede* p = possede.Detacher();
        AObjet.reset();
        p->DetruireObjet();
        return;
    }
    TObjetInterfacable* o = ObjetDe(AObjet.get());
    bool possedeParLecteur = o && !o->LiberationAutomatique();
    AObjet.reset();
    if (possedeParLecteur)
        o->Liberer();
}

} // namespace vsm
