#pragma once
// Operations on the values that boxes and typed arrays carry: clear, test,
// compare, trace, write, read and describe one value of a known type.
//
// Each value type has one descriptor (TDescripteurValeur), a table of
// functions over untyped addresses; boxes and arrays are one engine driven by
// these descriptors. TMethodes<T> is the typed face of a descriptor, with the
// names the rest of the program uses (TMethodesCardinal, TMethodesString ...).
// The operations of the week-set type are TMethodes<TValeurDomaine>: the name
// TMethodesDomaine belongs to the calendar's week-set routines.

#include "core/calendar/Domaine.h"
#include "core/meta/FormatSerialisation.h"
#include "core/meta/MetaInfo.h"
#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"
#include "core/objects/Comparaisons_TypesCommuns.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace vsm {

class TCustomTraceur;
struct IFormatter;

// "Transtypage de classe incorrect"
QString TexteTranstypageIncorrect();
[[noreturn]] void ErreurTranstypage();

// The functions of one value type, over values given by address.
struct TDescripteurValeur {
    // The type word of traces ("BOOLEAN", "TOBJECT" ...).
    const char* MotType;
    // The type's descriptor of the meta library.
    const TTypeInfo* TypeInfo;
    int32_t Taille;
    int32_t Alignement;
    // Object references: traced, compared and destroyed as objects.
    bool EstObjet;
    void (*Construire)(void* AValeur);
    void (*Detruire)(void* AValeur);
    void (*Affecter)(void* ADestination, const void* ASource);
    void (*Echanger)(void* A, void* B);
    // The type's cleared value; an object is destroyed first when ALiberer.
    void (*Vider)(void* AValeur, bool ALiberer);
    bool (*EstValeurNulle)(const void* AValeur);
    // -1, 0 or 1; AMode 1 is the descending order.
    TypeResultatComparaison (*Comparer)(const void* A, const void* B, int32_t AMode, TObjetInterfacable* AParam);
    // The "Valeur" text of the value's trace.
    QString (*Texte)(const void* AValeur);
    void (*Serialiser)(const void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void (*Deserialiser)(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // The value type's meta-information, registered on first request.
    IPtr<IMetaInfo> (*DeclarerMetaInfo)();
};

extern const TDescripteurValeur DescripteurValeurBooleen;
extern const TDescripteurValeur DescripteurValeurCardinal;
extern const TDescripteurValeur DescripteurValeurInteger;
extern const TDescripteurValeur DescripteurValeurInt64;
extern const TDescripteurValeur DescripteurValeurReal;
extern const TDescripteurValeur DescripteurValeurDateTime;
extern const TDescripteurValeur DescripteurValeurString;
extern const TDescripteurValeur DescripteurValeurDomaine;
extern const TDescripteurValeur DescripteurValeurObject;

// The trace of one value: a "Donnee" paragraph titled with the type word and
// holding its "Valeur" attribute; an object adds "NIL", its own full trace, or
// "Objet non traçable". Nothing without a tracer.
QString TracerValeur(const TDescripteurValeur& ADescripteur, const void* AValeur, TCustomTraceur* ATraceur);

// The tracer used when none is given: the process's global tracer unless
// another provider was installed (tests).
using TypeFournisseurTraceur = TCustomTraceur* (*)();
void PoserFournisseurTraceurParDefaut(TypeFournisseurTraceur AFournisseur);
TCustomTraceur* TraceurParDefautValeurs();

// One value of a descriptor's type, held in local storage while it exists.
class TValeurLocale {
public:
    explicit TValeurLocale(const TDescripteurValeur& ADescripteur);
    ~TValeurLocale() { FDescripteur.Detruire(FStockage); }
    TValeurLocale(const TValeurLocale&) = delete;
    TValeurLocale& operator=(const TValeurLocale&) = delete;
    void* Adresse() { return FStockage; }

private:
    const TDescripteurValeur& FDescripteur;
    alignas(std::max_align_t) unsigned char FStockage[32];
};

// The value types: the C++ type of a value and its descriptor.
struct TValeurBooleen {
    using Valeur = bool;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurBooleen; }
};
struct TValeurCardinal {
    using Valeur = uint32_t;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurCardinal; }
};
struct TValeurInteger {
    using Valeur = int32_t;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurInteger; }
};
struct TValeurInt64 {
    using Valeur = int64_t;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurInt64; }
};
struct TValeurReal {
    using Valeur = double;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurReal; }
};
struct TValeurDateTime {
    using Valeur = TDateTime;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurDateTime; }
};
struct TValeurString {
    using Valeur = QString;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurString; }
};
struct TValeurDomaine {
    using Valeur = TypeDomaine;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurDomaine; }
};
// An object reference, not counted. Objects held this way should be owned
// (not freed by their last release): writing one queries its interfaces.
struct TValeurObject {
    using Valeur = TObjetInterfacable*;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurObject; }
};

// The base of the operations classes: class-level operations only.
class TCustomMethodes : public TClasseNonInstanciable {};

template <class T>
class TMethodes : public TCustomMethodes {
public:
    using Valeur = typename T::Valeur;

    static constexpr const TDescripteurValeur& Descripteur() { return T::Descripteur(); }
    static IPtr<IMetaInfo> DeclarerMetaInfo() { return T::Descripteur().DeclarerMetaInfo(); }
    static void Vider(Valeur& AValeur, bool ALiberer) { T::Descripteur().Vider(&AValeur, ALiberer); }
    static bool EstValeurNulle(const Valeur& AValeur) { return T::Descripteur().EstValeurNulle(&AValeur); }
    static TypeResultatComparaison Comparer(const Valeur& AValeur1, const Valeur& AValeur2, int32_t AMode = 0,
                                            TObjetInterfacable* AParam = nullptr) {
        return T::Descripteur().Comparer(&AValeur1, &AValeur2, AMode, AParam);
    }
    // AComplet is passed on by callers; a value's trace is the same either way.
    static QString Tracer(const Valeur& AValeur, bool /*AComplet*/, TCustomTraceur* ATraceur) {
        return TracerValeur(T::Descripteur(), &AValeur, ATraceur);
    }
    static void Serialiser(const Valeur& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
        T::Descripteur().Serialiser(&AValeur, AFormateur, AFormat);
    }
    // An object read this way belongs to the caller.
    static Valeur Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
        Valeur v{};
        T::Descripteur().Deserialiser(&v, AFormateur, AFormat);
        return v;
    }
};

using TMethodesBooleen = TMethodes<TValeurBooleen>;
using TMethodesCardinal = TMethodes<TValeurCardinal>;
using TMethodesInteger = TMethodes<TValeurInteger>;
using TMethodesInt64 = TMethodes<TValeurInt64>;
using TMethodesReal = TMethodes<TValeurReal>;
using TMethodesDateTime = TMethodes<TValeurDateTime>;
using TMethodesString = TMethodes<TValeurString>;
using TMethodesObject = TMethodes<TValeurObject>;

} // namespace vsm
