#include "core/meta/ChampsRTTI.h"

#include "core/meta/Comparateurs.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/InfosGlobales.h"

#include <cstring>

namespace vsm {

namespace {

// Records nested deeper than this are described down to this level only.
constexpr int ProfondeurMaxChamps = 32;

template <class T>
T Valeur(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

int64_t OrdinalDe(const void* p, int32_t ATaille, TOrdType AOrd) {
    switch (ATaille) {
    case 1:
        return AOrd == TOrdType::otSByte ? int64_t(Valeur<int8_t>(p)) : int64_t(Valeur<uint8_t>(p));
    case 2:
        return AOrd == TOrdType::otSWord ? int64_t(Valeur<int16_t>(p)) : int64_t(Valeur<uint16_t>(p));
    case 4:
        return AOrd == TOrdType::otSLong ? int64_t(Valeur<int32_t>(p)) : int64_t(Valeur<uint32_t>(p));
    default:
        return 0;
    }
}

QString NomOrdinal(const TTypeInfo* AType, int64_t AOrdinal) {
    if (AType && AType->Kind == tkEnumeration && AOrdinal >= 0 && AOrdinal < int64_t(AType->NomsValeurs.size()))
        return QString::fromUtf8(AType->NomsValeurs[size_t(AOrdinal)]);
    return QString::number(AOrdinal);
}

// The text of a value of a type that has no string representation of its own.
QString TexteGenerique(const TTypeInfo* AType, const void* p) {
    if (!AType)
        return QString();
    switch (AType->Kind) {
    case tkInteger:
        return QString::number(OrdinalDe(p, AType->Taille, AType->OrdType));
    case tkChar:
        return DepuisAnsi(static_cast<const char*>(p), 1);
    case tkWChar:
        return QString(QChar(Valeur<char16_t>(p)));
    case tkEnumeration:
        return NomOrdinal(AType, OrdinalDe(p, AType->Taille, TOrdType::otULong));
    case tkFloat:
        switch (AType->FloatType) {
        case TFloatType::ftSingle:
            return QString::number(Valeur<float>(p), 'g', 7);
        case TFloatType::ftDouble:
            return QString::number(Valeur<double>(p), 'g', 15);
        case TFloatType::ftExtended:
            return QString::number(double(Valeur<long double>(p)), 'g', 17);
        case TFloatType::ftCurr:
            return QString::number(double(Valeur<int64_t>(p)) / 10000.0, 'f', 4);
        case TFloatType::ftComp:
            return QString::number(Valeur<int64_t>(p));
        }
        break;
    case tkString: {
        const uint8_t* s = static_cast<const uint8_t*>(p);
        int32_t n = std::min<int32_t>(s[0], AType->Taille - 1);
        return DepuisAnsi(reinterpret_cast<const char*>(s + 1), n);
    }
    case tkUString:
        return *static_cast<const QString*>(p);
    case tkInt64:
        return QString::number(Valeur<int64_t>(p));
    case tkClass: {
        const TClassInfo* c = Valeur<const TClassInfo*>(p);
        return c ? QString::fromUtf8(c->Nom) : QStringLiteral("nil");
    }
    case tkSet: {
        QStringList membres;
        const uint8_t* octets = static_cast<const uint8_t*>(p);
        int64_t base = AType->MinValue - AType->MinValue % 8;
        for (int64_t m = AType->MinValue; m <= AType->MaxValue && m - base < int64_t(AType->Taille) * 8; ++m)
            if (octets[(m - base) / 8] & (1u << ((m - base) % 8)))
                membres << NomOrdinal(AType->TypeElement, m);
        return QLatin1Char('[') + membres.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case tkDynArray:
        if (AType->TableauDynamique)
            return QStringLiteral("(%1)").arg(AType->TableauDynamique->Longueur(p));
        break;
    default:
        break;
    }
    return QLatin1Char('(') + QLatin1String(NomTypeKind(AType->Kind)) + QLatin1Char(')');
}

} // namespace

TInfoChamp::TInfoChamp(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, int32_t ASize,
                       const TTypeInfo* ATypeInfo)
    : FNomChamp(ANom), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown), FComparateur(ComparateurDuType(ATypeInfo, ASize)),
      FSerialiseur(SerialiseurDuType(ATypeInfo, ASize)), FStringRepr(StringReprDuType(ATypeInfo, ASize)) {}

bool TInfoChamp::Parent_Has_Repr() const {
    for (const TInfoChamp* p = FParent; p; p = p->FParent)
        if (p->FStringRepr)
            return true;
    return false;
}

QString TInfoChamp::StrContenuChamp(const void* AData) const {
    try {
        const void* valeur = static_cast<const uint8_t*>(AData) + FOffset;
        if (FStringRepr && FStringRepr->ToStringRepr)
            return FStringRepr->ToStringRepr(valeur);
        return TexteGenerique(FTypeInfo, valeur);
    } catch (...) {
        return QStringLiteral("<Invalide, exception dans TInfoChamp.StrContenuChamp>");
    }
}

QString TInfoChamp::ToString() const {
    return FNomChamp + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ") +
           QLatin1String(NomTypeKind(FTypeKind));
}

void TDebugStream::AjouterChaine(const QString& AChaine) {
    QByteArray utf8 = AChaine.toUtf8();
    int32_t n = int32_t(utf8.size());
    char compte[4];
    std::memcpy(compte, &n, 4);
    FDonnees.append(compte, 4);
    FDonnees.append(utf8);
}

QStringList TDebugStream::Decoder(const char* ADonnees, int32_t ATaille) {
    QStringList resultat;
    int64_t position = 0;
    while (position < int64_t(ATaille) - 1) {
        if (position + 4 > ATaille)
            break;
        int32_t n;
        std::memcpy(&n, ADonnees + position, 4);
        if (n < 0 || n > ATaille - position - 4)
            break;
        resultat << QString::fromUtf8(ADonnees + position + 4, n);
        position += int64_t(n) + 4;
    }
    return resultat;
}

std::unique_ptr<TInfosChamps> TInfosChamps::CreerInfosChamps(const TTypeInfo* ATypeInfo) {
    auto infos = std::make_unique<TInfosChamps>();
    infos->AjouterChampsDuType(nullptr, ATypeInfo, 0, QString(), 0);
    return infos;
}

TInfoChamp* TInfosChamps::AjouterChamp(std::unique_ptr<TInfoChamp> AChamp) {
    TInfoChamp* champ = AChamp.get();
    FChampsParNom[champ->FNomChamp.toLower()] = champ;
    FChamps.push_back(std::move(AChamp));
    return champ;
}

void TInfosChamps::AjouterChampsDuType(TInfoChamp* AParent, const TTypeInfo* ATypeInfo, int32_t AOffset,
                                       const QString& APrefixe, int AProfondeur) {
    if (!ATypeInfo || ATypeInfo->Kind != tkRecord || AProfondeur >= ProfondeurMaxChamps)
        return;
    for (const TChampType& c : ATypeInfo->Champs) {
        const TTypeInfo* type = c.Type;
        int32_t taille = type ? type->Taille : -1;
        QString nom = APrefixe + QString::fromUtf8(c.Nom);
        TInfoChamp* champ = AjouterChamp(std::make_unique<TInfoChamp>(AParent, nom, AOffset + c.Offset, taille, type));
        if (!type)
            continue;
        if (type->Kind == tkRecord) {
            AjouterChampsDuType(champ, type, champ->FOffset, nom + QLatin1Char('.'), AProfondeur + 1);
        } else if (type->Kind == tkArray && type->Dimensions.size() == 1) {
            const TDimensionType& d = type->Dimensions[0];
            const TTypeInfo* index = d.TypeIndex;
            if (index && index->Kind == tkEnumeration) {
                for (int64_t v = d.Min; v <= d.Max; ++v)
                    champ->FValeursEnum << NomOrdinal(index, v);
            } else if (index && (index->Kind == tkInteger || index->Kind == tkChar || index->Kind == tkWChar ||
                                 index->Kind == tkInt64)) {
                for (int64_t v = d.Min; v <= d.Max; ++v)
                    champ->FValeursEnum << QString::number(v - d.Min);
            }
            for (int i = 0; i < champ->FValeursEnum.size(); ++i) {
                QString nomElement = nom + QLatin1Char('[') + champ->FValeursEnum[i] + QLatin1Char(']');
                TInfoChamp* element = AjouterChamp(
                    std::make_unique<TInfoChamp>(champ, nomElement, champ->FOffset + i * type->TailleElement,
                                                 type->TailleElement, type->TypeElement));
                AjouterChampsDuType(element, type->TypeElement, element->FOffset, nomElement + QLatin1Char('.'),
                                    AProfondeur + 1);
            }
        } else if (type->Kind == tkDynArray && !champ->FComparateur && type->TypeElement &&
                   type->TypeElement->Kind == tkInteger && type->TypeElement->Taille == 1) {
            champ->FComparateur = &TBaseComparer::ComparerBlob;
        }
    }
}

TInfoChamp* TInfosChamps::GetInfoChamp(const QString& ANomChamp) const {
    auto it = FChampsParNom.find(ANomChamp.toLower());
    return it == FChampsParNom.end() ? nullptr : it->second;
}

TListeInfoChamps TInfosChamps::GetChamps(const QString& ANomChamp) const {
    const QString etoile = QStringLiteral("[*]");
    int p = ANomChamp.indexOf(etoile);
    if (p < 0)
        return {GetInfoChamp(ANomChamp)};
    TListeInfoChamps resultat;
    TInfoChamp* tableau = GetInfoChamp(ANomChamp.left(p));
    if (!tableau)
        return resultat;
    for (const QString& indice : tableau->FValeursEnum) {
        QString nom = ANomChamp;
        nom.replace(p, etoile.size(), QLatin1Char('[') + indice + QLatin1Char(']'));
        resultat.push_back(GetInfoChamp(nom));
    }
    return resultat;
}

TListeInfoChamps TInfosChamps::GetListeChamps() const {
    TListeInfoChamps r;
    r.reserve(FChamps.size());
    for (const auto& c : FChamps)
        r.push_back(c.get());
    return r;
}

TListeInfoChamps TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
    TListeInfoChamps r;
    const uint8_t* a = static_cast<const uint8_t*>(AContenu1);
    const uint8_t* b = static_cast<const uint8_t*>(AContenu2);
    for (const auto& c : FChamps)
        if (c->FSize > 0 && std::memcmp(a + c->FOffset, b + c->FOffset, size_t(c->FSize)) != 0)
            r.push_back(c.get());
    return r;
}

QStringList TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
    QStringList r;
    for (const auto& c : FChamps) {
        QString texte = c->StrContenuChamp(AData);
        r << (AAvecNomChamp ? c->FNomChamp + QLatin1Char(':') + texte : texte);
    }
    return r;
}

bool TInfosChamps::ChampRetenu(const TInfoChamp* AChamp, TypeModeFiltreChamps AFiltre) {
    if (AFiltre == mfRaw)
        return true;
    if (AChamp->Parent_Has_Repr())
        return false;
    return !(AChamp->FTypeKind == tkRecord && !AChamp->FStringRepr);
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& c : FChamps)
        if (ChampRetenu(c.get(), AFiltre))
            AListe.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& c : FChamps)
        if (ChampRetenu(c.get(), AFiltre))
            AListe.AjouterChaine(c->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& c : FChamps)
        if (ChampRetenu(c.get(), AFiltre))
            AListe.AjouterChaine(QStringLiteral("<>"));
}

QString TInfosChamps::ToString() const {
    QString r;
    for (const auto& c : FChamps)
        r += c->ToString() + QStringLiteral("; ");
    return r;
}

int32_t TypeComparateur::AppliquerComparateur(const void* A, const void* B) const {
    if (!FComparateur)
        return 0;
    int32_t r = FComparateur(static_cast<const uint8_t*>(A) + FOffset, static_cast<const uint8_t*>(B) + FOffset);
    return FInverse ? -r : r;
}

QString TypeComparateur::ToString() const {
    if (!FField)
        return QStringLiteral("(nil)");
    return FInverse ? QLatin1Char('!') + FField->FNomChamp : FField->FNomChamp;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(const QStringList& AChamps,
                                                                          const TInfosChamps& AInfosChamps) {
    auto c = std::make_unique<TComparateurChamps>();
    c->FNbChamps = int32_t(AChamps.size());
    c->FComparateurs.resize(size_t(AChamps.size()));
    for (int i = 0; i < AChamps.size(); ++i) {
        TypeComparateur& etape = c->FComparateurs[size_t(i)];
        QString nom = AChamps[i];
        if (nom.startsWith(QLatin1Char('!'))) {
            etape.FInverse = true;
            nom.remove(0, 1);
        }
        TInfoChamp* champ = AInfosChamps.GetInfoChamp(nom);
        if (!champ) {
            c->FNbChamps = 0;
            throw EExceptionErreurCreationIndex(
                QStringLiteral("Erreur lors de la création de l'index : Champ \"%1\" inexistant ou infos RTTI non "
                               "renseignées ! : ")
                    .arg(nom));
        }
        etape.FField = champ;
        etape.FComparateur = champ->FComparateur;
        etape.FOffset = champ->FOffset;
        if (!etape.FComparateur) {
            c->FNbChamps = 0;
            throw EExceptionErreurCreationIndex(
                QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"%1\"")
                    .arg(nom));
        }
    }
    return c;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(const TListeInfoChamps& AInfosChamps) {
    auto c = std::make_unique<TComparateurChamps>();
    c->FNbChamps = int32_t(AInfosChamps.size());
    for (TInfoChamp* champ : AInfosChamps) {
        TypeComparateur etape;
        if (champ) {
            etape.FField = champ;
            etape.FOffset = champ->FOffset;
            etape.FComparateur = champ->FComparateur;
        }
        c->FComparateurs.push_back(etape);
    }
    return c;
}

int32_t TComparateurChamps::ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel) const {
    int32_t n = ALevel <= 0 || ALevel > FNbChamps ? FNbChamps : ALevel;
    for (int32_t i = 0; i < n; ++i) {
        int32_t r = FComparateurs[size_t(i)].AppliquerComparateur(ARecord1, ARecord2);
        if (r != 0)
            return r;
    }
    return 0;
}

TListeInfoChamps TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2) const {
    TListeInfoChamps r;
    for (int32_t i = 0; i < FNbChamps; ++i) {
        const TypeComparateur& etape = FComparateurs[size_t(i)];
        if (etape.AppliquerComparateur(AContenu1, AContenu2) != 0)
            r.push_back(etape.FField);
    }
    return r;
}

TListeInfoChamps TComparateurChamps::CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const {
    TListeInfoChamps r;
    for (int32_t i = 0; i < FNbChamps; ++i) {
        const TypeComparateur& etape = FComparateurs[size_t(i)];
        if (etape.FComparateur && etape.AppliquerComparateur(AContenu1, AContenu2) != 0)
            r.push_back(etape.FField);
    }
    return r;
}

TListeInfoChamps TComparateurChamps::GetChamps() const {
    TListeInfoChamps r;
    for (int32_t i = 0; i < FNbChamps; ++i)
        r.push_back(FComparateurs[size_t(i)].FField);
    return r;
}

QString TComparateurChamps::ToString() const {
    QStringList etapes;
    for (int32_t i = 0; i < FNbChamps; ++i)
        etapes << FComparateurs[size_t(i)].ToString();
    return QLatin1Char('[') + etapes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

bool ChampDansListe(const TInfoChamp* AChamp, const TListeInfoChamps& AListe) {
    for (const TInfoChamp* c : AListe)
        if (c == AChamp)
            return true;
    return false;
}

bool ChampsCommuns(const TListeInfoChamps& AListe1, const TListeInfoChamps& AListe2) {
    for (const TInfoChamp* c : AListe1)
        if (ChampDansListe(c, AListe2))
            return true;
    return false;
}

} // namespace vsm
