#include "store/commands/ParametresComplementaires.h"

#include "core/calendar/FormateurDuree.h"
#include "core/journal/Traceur.h"
#include "core/meta/I_Formatter.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/values/DescripteurValeurImpl.h"
#include "platform/rtl/Conversions.h"

#include <cmath>

namespace vsm {

namespace {

using valeurs::De;
using valeurs::ViderSimple;

// Value types of this unit hold no objects.
template <class V>
constexpr TDescripteurValeur
Descripteur(const char* AMot, const TTypeInfo* ATypeInfo, void (*AVider)(void*, bool), bool (*ANulle)(const void*),
            TypeResultatComparaison (*AComparer)(const void*, const void*, int32_t, TObjetInterfacable*),
            QString (*ATexte)(const void*),
            void (*ASerialiser)(const void*, IFormatter*, TypeClasseFormatSerialisation),
            void (*ADeserialiser)(void*, IFormatter*, TypeClasseFormatSerialisation), IPtr<IMetaInfo> (*AMetaInfo)()) {
    return valeurs::Descripteur<V>(AMot, ATypeInfo, false, AVider, ANulle, AComparer, ATexte, ASerialiser,
                                   ADeserialiser, AMetaInfo);
}

TypeResultatComparaison Ordonner(TypeResultatComparaison AResultat, int32_t AMode) {
    return AMode == 1 ? TypeResultatComparaison(-AResultat) : AResultat;
}

// Exact order of two reals; NaN equals everything, as no order holds.
TypeResultatComparaison ComparerExact(double A, double B, int32_t AMode) {
    return Ordonner(A < B ? -1 : (A > B ? 1 : 0), AMode);
}

// Duree
bool DureeNulle(const void* AValeur) { return std::isnan(De<TypeDuree>(AValeur).FValeur); }
TypeResultatComparaison ComparerDurees(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    return ComparerExact(De<TypeDuree>(A).FValeur, De<TypeDuree>(B).FValeur, AMode);
}
QString TexteDuree(const void* AValeur) { return TFormateurDureePourDebogage().DureeEnChaine(De<TypeDuree>(AValeur)); }
void SerialiserDuree(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireDouble(De<TypeDuree>(AValeur).FValeur);
}
void DeserialiserDuree(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireDouble(static_cast<TypeDuree*>(AValeur)->FValeur);
}
IPtr<IMetaInfo> MetaInfoDuree() {
    return TSingletonMetaInfo::GetMetaInfo("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"_guid, QStringLiteral("TypeDuree"));
}

// Single
bool SingleNul(const void* AValeur) { return std::isnan(De<float>(AValeur)); }
TypeResultatComparaison ComparerSingles(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    return ComparerExact(De<float>(A), De<float>(B), AMode);
}
QString TexteSingle(const void* AValeur) { return FloatToStr(double(De<float>(AValeur))); }
void SerialiserSingle(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireDouble(double(De<float>(AValeur)));
}
void DeserialiserSingle(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    double d = double(De<float>(AValeur));
    AFormateur->LireDouble(d);
    *static_cast<float*>(AValeur) = float(d);
}
IPtr<IMetaInfo> MetaInfoSingle() {
    return TSingletonMetaInfo::GetMetaInfo("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"_guid, QStringLiteral("SINGLE"));
}

// Interface
using TInterface = IPtr<IInterface>;
bool JamaisNulle(const void*) { return false; }
TypeResultatComparaison ComparerInterfaces(const void* A, const void* B, int32_t AMode, TObjetInterfacable*) {
    const auto a = reinterpret_cast<uintptr_t>(De<TInterface>(A).get());
    const auto b = reinterpret_cast<uintptr_t>(De<TInterface>(B).get());
    return Ordonner(a < b ? -1 : (a > b ? 1 : 0), AMode);
}
QString TexteInterface(const void* AValeur) {
    return QStringLiteral("$") + IntToHex(uint64_t(reinterpret_cast<uintptr_t>(De<TInterface>(AValeur).get())), 8);
}
void SerialiserInterface(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireInterface(De<TInterface>(AValeur).get(), AFormat);
}
void DeserialiserInterface(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    *static_cast<TInterface*>(AValeur) = AFormateur->LireInterface(AFormat);
}
IPtr<IMetaInfo> MetaInfoInterface() {
    return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, QStringLiteral("IINTERFACE"));
}

inline constexpr TTypeInfo TypeInfoIInterface{
    .Kind = tkInterface, .Nom = "IInterface", .Taille = int32_t(sizeof(void*))};

template <class P>
TCustomParametre* CreerNomme(const QString& ANom, bool ALiberationAutomatique) {
    P* p = Creer<P>(ANom);
    if (!ALiberationAutomatique)
        p->AnnulerLiberationAutomatique();
    return p;
}

template <class P>
TObjetSerialisable* CreerSansNom(bool ALiberationAutomatique) {
    return CreerNomme<P>(QString(), ALiberationAutomatique);
}

} // namespace

constinit const TDescripteurValeur DescripteurValeurDuree =
    Descripteur<TypeDuree>("TypeDuree", &TypeInfoTypeDuree, &ViderSimple<TypeDuree>, &DureeNulle, &ComparerDurees,
                           &TexteDuree, &SerialiserDuree, &DeserialiserDuree, &MetaInfoDuree);
constinit const TDescripteurValeur DescripteurValeurSingle =
    Descripteur<float>("SINGLE", &TypeInfoSingle, &ViderSimple<float>, &SingleNul, &ComparerSingles, &TexteSingle,
                       &SerialiserSingle, &DeserialiserSingle, &MetaInfoSingle);
constinit const TDescripteurValeur DescripteurValeurInterface = Descripteur<TInterface>(
    "IINTERFACE", &TypeInfoIInterface, &ViderSimple<TInterface>, &JamaisNulle, &ComparerInterfaces, &TexteInterface,
    &SerialiserInterface, &DeserialiserInterface, &MetaInfoInterface);

template <>
constinit const TClasseParametre TParametre<TValeurDuree>::Classe = {
    {{"TParametreDuree", &TCustomParametre::Classe}, &CreerSansNom<TParametreDuree>, nullptr},
    &DescripteurValeurDuree,
    &CreerNomme<TParametreDuree>};

template <>
constinit const TClasseParametre TParametre<TValeurSingle>::Classe = {
    {{"TParametreSingle", &TCustomParametre::Classe}, &CreerSansNom<TParametreSingle>, nullptr},
    &DescripteurValeurSingle,
    &CreerNomme<TParametreSingle>};

constinit const TClasseParametre TParametreInterface::Classe = {
    {{"TParametreInterface", &TCustomParametre::Classe}, &CreerSansNom<TParametreInterface>, nullptr},
    &DescripteurValeurInterface,
    &CreerNomme<TParametreInterface>};

TParametreInterface::~TParametreInterface() { ViderValeurFinale(); }

QString TParametreInterface::TracerDonnee(TCustomTraceur* ATraceur) {
    if (!GetTraceActive() || !ATraceur)
        return QString();
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("Donnee"), QStringLiteral("IINTERFACE"));
    r += ATraceur->TracerAttribut(QStringLiteral("Valeur"), TexteInterface(&FValeur));
    if (!FValeur)
        r += ATraceur->TracerChaine(QStringLiteral("NIL"));
    else if (IPtr<ITracable> t = Supports<ITracable>(FValeur.get()))
        r += t->Tracer(true, ATraceur);
    else
        r += ATraceur->TracerChaine(QStringLiteral("Interface non traçable"));
    r += ATraceur->TracerFinParagraphe(QStringLiteral("Donnee"));
    return r;
}

void DeclarerParametresComplementaires() {
    for (const TClasseParametre* c :
         {&TParametreDuree::Classe, &TParametreSingle::Classe, &TParametreInterface::Classe})
        TCustomParametre::DeclarerMetaInfoClasse(c);
}

} // namespace vsm
