#include "core/values/Methodes.h"
#include "core/values/DescripteurValeurImpl.h"

#include "core/calendar/MethodesDomaine.h"
#include "core/journal/Traceur.h"
#include "core/meta/I_Formatter.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/objects/Comparaison.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/DateTime.h"

#include <cmath>
#include <new>
#include <utility>

namespace vsm {

QString TexteTranstypageIncorrect() { return QStringLiteral("Transtypage de classe incorrect"); }

void ErreurTranstypage() { throw EInvalidCast(TexteTranstypageIncorrect()); }

namespace {

TypeFournisseurTraceur gFournisseurTraceur = nullptr;

using valeurs::De;
using valeurs::Descripteur;
using valeurs::ViderSimple;

bool JamaisNulle(const void*) { return false; }

TypeResultatComparaison Signe(int64_t AEcart) { return AEcart < 0 ? -1 : (AEcart > 0 ? 1 : 0); }
TypeResultatComparaison Ordonner(TypeResultatComparaison AResultat, int32_t AMode) {
    return AMode == 1 ? TypeResultatComparaison(-AResultat) : AResultat;
}

template <class V>
TypeResultatComparaison ComparerOrdinal(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    const V& a = De<V>(A);
    const V& b = De<V>(B);
    return Ordonner(a < b ? -1 : (b < a ? 1 : 0), AMode);
}

TypeResultatComparaison ComparerReel(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    TypeResultatComparaison r = 0;
    Comparaisons_TypesCommuns::ComparerReelTolerant(De<double>(A), De<double>(B), r);
    return Ordonner(r, AMode);
}

bool ReelNul(const void* AValeur) { return std::isnan(De<double>(AValeur)); }

IPtr<IMetaInfo> MetaInfoType(const TGUID& AGuid, const char* ANom, const QStringList& AAlias) {
    return TSingletonMetaInfo::GetMetaInfo(AGuid, QString::fromLatin1(ANom), AAlias);
}

// Booleen
QString TexteBooleen(const void* AValeur) {
    return De<bool>(AValeur) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
void SerialiserBooleen(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireBooleen(De<bool>(AValeur));
}
void DeserialiserBooleen(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireBooleen(*static_cast<bool*>(AValeur));
}
IPtr<IMetaInfo> MetaInfoBooleen() { return MetaInfoType("{D5381AE6-CC50-4DE4-A078-91796D74706F}"_guid, "BOOLEAN", {}); }

// Cardinal
QString TexteCardinal(const void* AValeur) { return UIntToStr(De<uint32_t>(AValeur)); }
void SerialiserCardinal(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireEntierNonSigne(De<uint32_t>(AValeur));
}
void DeserialiserCardinal(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireEntierNonSigne(*static_cast<uint32_t*>(AValeur));
}
IPtr<IMetaInfo> MetaInfoCardinal() {
    return MetaInfoType("{D4B4E294-DF27-413D-9616-D75D69765B60}"_guid, "CARDINAL",
                        {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}

// Integer
QString TexteInteger(const void* AValeur) { return IntToStr(De<int32_t>(AValeur)); }
void SerialiserInteger(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireEntier(De<int32_t>(AValeur));
}
void DeserialiserInteger(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireEntier(*static_cast<int32_t*>(AValeur));
}
IPtr<IMetaInfo> MetaInfoInteger() {
    return MetaInfoType("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"_guid, "INTEGER", {QStringLiteral("LONGINT")});
}

// Int64
QString TexteInt64(const void* AValeur) { return IntToStr(De<int64_t>(AValeur)); }
void SerialiserInt64(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireInt64(De<int64_t>(AValeur));
}
void DeserialiserInt64(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireInt64(*static_cast<int64_t*>(AValeur));
}
IPtr<IMetaInfo> MetaInfoInt64() { return MetaInfoType("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"_guid, "INT64", {}); }

// Real
QString TexteReal(const void* AValeur) { return FloatToStr(De<double>(AValeur)); }
void SerialiserReal(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireDouble(De<double>(AValeur));
}
void DeserialiserReal(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireDouble(*static_cast<double*>(AValeur));
}
IPtr<IMetaInfo> MetaInfoReal() {
    return MetaInfoType("{D7216D02-09B3-4B38-9C83-F7435A77B025}"_guid, "REAL", {QStringLiteral("DOUBLE")});
}

// DateTime
QString TexteDateTime(const void* AValeur) { return DateTimeToStr(De<TDateTime>(AValeur)); }
void SerialiserDateTime(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireDateHeure(De<TDateTime>(AValeur));
}
void DeserialiserDateTime(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireDateHeure(*static_cast<TDateTime*>(AValeur));
}
IPtr<IMetaInfo> MetaInfoDateTime() {
    return MetaInfoType("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"_guid, "TDateTime", {});
}

// String
bool ChaineNulle(const void* AValeur) { return De<QString>(AValeur).isEmpty(); }
TypeResultatComparaison ComparerChaines(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    return Ordonner(Signe(ComparerTexteLocale(De<QString>(A), De<QString>(B), CL_IgnorerCasse)), AMode);
}
QString TexteString(const void* AValeur) { return De<QString>(AValeur); }
void SerialiserString(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireChaine(De<QString>(AValeur));
}
void DeserialiserString(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    QString& s = *static_cast<QString*>(AValeur);
    s.clear();
    AFormateur->LireChaine(s);
}
IPtr<IMetaInfo> MetaInfoString() { return MetaInfoType("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"_guid, "STRING", {}); }

// Domaine: the 8 bytes as one signed 64-bit number; the greater pattern orders first.
bool DomaineNul(const void* AValeur) { return De<TypeDomaine>(AValeur) == TypeDomaine(); }
TypeResultatComparaison ComparerDomaines(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    const int64_t a = TMethodesDomaine::DomaineEnInt64(De<TypeDomaine>(A));
    const int64_t b = TMethodesDomaine::DomaineEnInt64(De<TypeDomaine>(B));
    return Ordonner(TypeResultatComparaison(a < b ? 1 : (a > b ? -1 : 0)), AMode);
}
QString TexteDomaine(const void* AValeur) { return De<TypeDomaine>(AValeur).ToString(); }
void SerialiserDomaine(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireInt64(TMethodesDomaine::DomaineEnInt64(De<TypeDomaine>(AValeur)));
}
void DeserialiserDomaine(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int64_t v = TMethodesDomaine::DomaineEnInt64(De<TypeDomaine>(AValeur));
    AFormateur->LireInt64(v);
    *static_cast<TypeDomaine*>(AValeur) = TMethodesDomaine::Int64EnDomaine(v);
}
IPtr<IMetaInfo> MetaInfoDomaine() {
    return MetaInfoType("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"_guid, "TypeDomaine", {});
}

// Object
TObjetInterfacable* Objet(const void* AValeur) { return De<TObjetInterfacable*>(AValeur); }
void ViderObjet(void* AValeur, bool ALiberer) {
    TObjetInterfacable*& o = *static_cast<TObjetInterfacable**>(AValeur);
    TObjetInterfacable* ancien = std::exchange(o, nullptr);
    if (ALiberer && ancien)
        ancien->Detruire();
}
bool ObjetNul(const void* AValeur) { return Objet(AValeur) == nullptr; }
TypeResultatComparaison ComparerObjetsValeurs(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    // The mode goes to the objects' own comparison, which orders by it.
    return TypeResultatComparaison(TCustomComparable::ComparerObjets(Objet(A), Objet(B), AMode));
}
QString TexteObjet(const void* AValeur) {
    return QStringLiteral("$") + IntToHex(uint64_t(reinterpret_cast<uintptr_t>(Objet(AValeur))), 8);
}
void SerialiserObjet(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetInterfacable* o = Objet(AValeur);
    AFormateur->EcrireObjet(o ? o->Interface() : nullptr, AFormat);
}
void DeserialiserObjet(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    IInterface* lu = AFormateur->LireObjet(AFormat);
    TObjetInterfacable* o = ObjetDe(lu);
    if (lu && !o) {
        // Not one of our objects (a stream, an exception): it cannot be held here.
        IPtr<IInterface> p(lu);
        LibererObjetLu(p);
        ErreurTranstypage();
    }
    *static_cast<TObjetInterfacable**>(AValeur) = o;
}
IPtr<IMetaInfo> MetaInfoObjet() { return IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseTObject)); }

inline constexpr TTypeInfo TypeInfoTObject{
    .Kind = tkClass, .Nom = "TObject", .Taille = int32_t(sizeof(void*)), .Classe = &ClasseTObject};

} // namespace

constinit const TDescripteurValeur DescripteurValeurBooleen =
    Descripteur<bool>("BOOLEAN", &TypeInfoBoolean, false, &ViderSimple<bool>, &JamaisNulle, &ComparerOrdinal<bool>,
                      &TexteBooleen, &SerialiserBooleen, &DeserialiserBooleen, &MetaInfoBooleen);
constinit const TDescripteurValeur DescripteurValeurCardinal = Descripteur<uint32_t>(
    "CARDINAL", &TypeInfoCardinal, false, &ViderSimple<uint32_t>, &JamaisNulle, &ComparerOrdinal<uint32_t>,
    &TexteCardinal, &SerialiserCardinal, &DeserialiserCardinal, &MetaInfoCardinal);
constinit const TDescripteurValeur DescripteurValeurInteger = Descripteur<int32_t>(
    "INTEGER", &TypeInfoInteger, false, &ViderSimple<int32_t>, &JamaisNulle, &ComparerOrdinal<int32_t>, &TexteInteger,
    &SerialiserInteger, &DeserialiserInteger, &MetaInfoInteger);
constinit const TDescripteurValeur DescripteurValeurInt64 =
    Descripteur<int64_t>("INT64", &TypeInfoInt64, false, &ViderSimple<int64_t>, &JamaisNulle, &ComparerOrdinal<int64_t>,
                         &TexteInt64, &SerialiserInt64, &DeserialiserInt64, &MetaInfoInt64);
constinit const TDescripteurValeur DescripteurValeurReal =
    Descripteur<double>("REAL", &TypeInfoDouble, false, &ViderSimple<double>, &ReelNul, &ComparerReel, &TexteReal,
                        &SerialiserReal, &DeserialiserReal, &MetaInfoReal);
constinit const TDescripteurValeur DescripteurValeurDateTime =
    Descripteur<TDateTime>("TDateTime", &TypeInfoTDateTime, false, &ViderSimple<TDateTime>, &ReelNul, &ComparerReel,
                           &TexteDateTime, &SerialiserDateTime, &DeserialiserDateTime, &MetaInfoDateTime);
constinit const TDescripteurValeur DescripteurValeurString =
    Descripteur<QString>("STRING", &TypeInfoString, false, &ViderSimple<QString>, &ChaineNulle, &ComparerChaines,
                         &TexteString, &SerialiserString, &DeserialiserString, &MetaInfoString);
constinit const TDescripteurValeur DescripteurValeurDomaine = Descripteur<TypeDomaine>(
    "TypeDomaine", &TypeInfoTypeDomaine, false, &ViderSimple<TypeDomaine>, &DomaineNul, &ComparerDomaines,
    &TexteDomaine, &SerialiserDomaine, &DeserialiserDomaine, &MetaInfoDomaine);
constinit const TDescripteurValeur DescripteurValeurObject =
    Descripteur<TObjetInterfacable*>("TOBJECT", &TypeInfoTObject, true, &ViderObjet, &ObjetNul, &ComparerObjetsValeurs,
                                     &TexteObjet, &SerialiserObjet, &DeserialiserObjet, &MetaInfoObjet);

TValeurLocale::TValeurLocale(const TDescripteurValeur& ADescripteur) : FDescripteur(ADescripteur) {
    static_assert(sizeof(QString) <= sizeof(FStockage) && alignof(QString) <= alignof(std::max_align_t));
    if (ADescripteur.Taille > int32_t(sizeof(FStockage)) ||
        ADescripteur.Alignement > int32_t(alignof(std::max_align_t)))
        throw EInvalidOperation(QStringLiteral("Erreur interne : valeur trop grande pour un stockage local"));
    ADescripteur.Construire(FStockage);
}

void PoserFournisseurTraceurParDefaut(TypeFournisseurTraceur AFournisseur) { gFournisseurTraceur = AFournisseur; }

TCustomTraceur* TraceurParDefautValeurs() { return gFournisseurTraceur ? gFournisseurTraceur() : TraceurGlobal(); }

QString TracerValeur(const TDescripteurValeur& ADescripteur, const void* AValeur, TCustomTraceur* ATraceur) {
    if (!ATraceur)
        return QString();
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("Donnee"), QString::fromLatin1(ADescripteur.MotType));
    r += ATraceur->TracerAttribut(QStringLiteral("Valeur"), ADescripteur.Texte(AValeur));
    if (ADescripteur.EstObjet) {
        TObjetInterfacable* o = Objet(AValeur);
        if (!o)
            r += ATraceur->TracerChaine(QStringLiteral("NIL"));
        // No reference is taken: an object held by nobody must survive its trace.
        else if (ITracable* t = dynamic_cast<ITracable*>(o))
            r += t->Tracer(true, ATraceur);
        else
            r += ATraceur->TracerChaine(QStringLiteral("Objet non traçable"));
    }
    r += ATraceur->TracerFinParagraphe(QStringLiteral("Donnee"));
    return r;
}

} // namespace vsm
