#pragma once
// Typed arrays: serialisable, growable arrays of values of one type, with an
// optional order kept on every insertion, optional refusal of duplicates,
// bisection or linear search, and a debug trace. The element operations are
// those of the value boxes (Methodes.h); elements are exchanged with boxes.
//
// TCustomArray is the whole engine, over untyped slots described by the
// element type's descriptor; TArrayOf<T> is its typed face. An array is not
// freed by its interface references: its holder destroys it (Detruire).
//
// On the wire: capacity, increment (4 bytes each), LibererElements, Trie
// (1 byte each), ModeComparaison (4), ParamComparaison (an object), ToujoursTrie,
// DoublonsAutorises, traced flag (1 byte each), count (4), then the elements.

#include "core/containers/DynArray.h"
#include "core/values/Parametre.h"

#include <iterator>

namespace vsm {

class TCustomArray;

struct IInstanciateurArray : IInterface {
    static constexpr TGUID IID = "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}"_guid;
    // A new array of the bound class, owned by the caller.
    virtual TCustomArray* InstancierTableau(int32_t ATaille, int32_t AIncrementTaille) = 0;
};

// On an array class's entry: its element type.
struct IAvecMetaInfoTypeElements : IInterface {
    static constexpr TGUID IID = "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}"_guid;
    virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
    virtual void SetMetaInfoTypeElements(IPtr<IMetaInfo> AMetaInfo) = 0;
};

// On an element type's entry: the first array class declared for it (not counted).
struct IAvecClasseArray : IInterface {
    static constexpr TGUID IID = "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}"_guid;
    virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
    virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfoClasse) = 0;
};

// The class reference of an array class.
struct TClasseArray : TClasseObjetSerialisable {
    // The element type; null for the abstract base.
    const TDescripteurValeur* Descripteur;
    // The virtual constructor; null for the abstract base.
    TCustomArray* (*CreateTableau)(int32_t ATaille, int32_t AIncrementTaille);
};

class TCustomArray : public TObjetSerialisable, public ITracable {
    VSM_INTERFACES(TObjetSerialisable, ITracable)
public:
    static const TClasseArray Classe;
    ~TCustomArray() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return ClasseArray(); }
    virtual const TClasseArray* ClasseArray() const { return &Classe; }
    const TDescripteurValeur& Descripteur() const { return *FDescripteur; }

    int32_t IncrementTaille() const { return FIncrementTaille; }
    void SetIncrementTaille(int32_t AValeur) { FIncrementTaille = AValeur; }
    // Passed as ALiberer whenever an element is cleared, replaced or removed.
    bool LibererElements() const { return FLibererElements; }
    void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
    // The elements are in order under the current mode and parameter.
    bool Trie() const { return FTrie; }
    int32_t ModeComparaison() const { return FModeComparaison; }
    void SetModeComparaison(int32_t AMode);
    // Given to every comparison; not owned, except one read from a stream.
    TObjetInterfacable* ParamComparaison() const { return FParamComparaison; }
    bool ToujoursTrie() const { return FToujoursTrie; }
    void SetToujoursTrie(bool AValeur);
    bool DoublonsAutorises() const { return FDoublonsAutorises; }
    void SetDoublonsAutorises(bool AValeur);

    // Sorts under that mode and parameter (nothing when already sorted so).
    void Trier(int32_t AMode, TObjetInterfacable* AParam);
    void Retrier() { Trier(FModeComparaison, FParamComparaison); }
    void MarquerNonTrie() { FTrie = false; }
    bool ContientDoublons(int32_t AMode, TObjetInterfacable* AParam);
    bool ContientDoublons() { return ContientDoublons(FModeComparaison, FParamComparaison); }
    // Clears every element; the capacity stays.
    void Vider();

    int32_t NombreElements() const { return FNombreElements; }
    // The count alone; the storage grows when the count would exceed it.
    void SetNombreElements(int32_t ANombre);
    int32_t Taille() const { return FTaille; }
    // Resizes the storage to exactly ATaille slots when that is above the count.
    void SetTaille(int32_t ATaille);

    void ViderElement(int32_t AIndice);
    TypeResultatComparaison ComparerElements(int32_t AIndice1, int32_t AIndice2, int32_t AMode,
                                             TObjetInterfacable* AParam);
    QString TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur);
    void SerialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // Removes the element (cleared with LibererElements); out of range: nothing.
    void Supprimer(int32_t AIndice);
    // True out of range.
    bool EstElementNul(int32_t AIndice);
    // Copies the flags and elements of an array of the same element type
    // (another raises EInvalidCast and leaves this array alone). Objects stay
    // owned by the source: the copy does not free them.
    virtual void Assign(TCustomArray* ASource);
    // A new array of the same class with the same content, owned by the caller.
    TCustomArray* Cloner();
    void AjouterTableau(TCustomArray* ATableau);
    void EnleverTableau(TCustomArray* ATableau);
    // Swaps two elements; indexes outside the array do nothing.
    void Echanger(int32_t AIndice1, int32_t AIndice2);
    // Moves an element to AVers (a position of the array); refused on an array
    // that keeps its order, or out of range.
    void Deplacer(int32_t ADe, int32_t AVers);

    // Exchanges with a box of the element type's box class (another raises EInvalidCast).
    void GetElementParametre(int32_t AIndice, TCustomParametre* AParametre);
    void SetElementParametre(int32_t AIndice, TCustomParametre* AParametre);
    void InsererParametre(TCustomParametre* AParametre, int32_t AIndice);
    int32_t AjouterParametre(TCustomParametre* AParametre);
    int32_t EnleverParametre(TCustomParametre* AParametre, int32_t ANombre);
    bool RechercherParametre(TCustomParametre* AParametre, int32_t AMode, bool AVersLaFin, int32_t ADepart,
                             int32_t& AIndice, TObjetInterfacable* AParam);
    IPtr<IMetaInfo> DeclarerMetaInfoElements() const { return FDescripteur->DeclarerMetaInfo(); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    // The paragraph "Tableau": attributes, comparison parameter, elements.
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override { return Tracer(false, nullptr); }

    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseArray()); }
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseArray* AClasse);
    // Attaches a TInstanciateurArray under IInstanciateur and under IInstanciateurArray.
    static void DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);
    // Declares the array classes String, Cardinal, Numero, Integer and Object.
    static void DeclarerClassesArrays();

    // Largest storage a stream may ask for beyond its element count.
    static constexpr int32_t CapaciteMaxLue = 1 << 20;

protected:
    TCustomArray(const TDescripteurValeur& ADescripteur, int32_t ATaille, int32_t AIncrementTaille);

    // The element, or null out of range.
    const void* ElementBrut(int32_t AIndice) const;
    void SetElementBrut(int32_t AIndice, const void* AValeur);
    void InsererBrut(const void* AValeur, int32_t AIndice);
    int32_t AjouterBrut(const void* AValeur);
    int32_t EnleverBrut(const void* AValeur, int32_t ANombre);
    bool RechercherBrut(const void* AValeur, int32_t AMode, bool AVersLaFin, int32_t ADepart, int32_t& AIndice,
                        TObjetInterfacable* AParam);
    // Storage and count become exactly ANombre values taken from AValeurs.
    void ImporterBrut(const void* AValeurs, int32_t ANombre);

private:
    void* Case(int32_t AIndice) const { return FStockage + std::size_t(AIndice) * std::size_t(FDescripteur->Taille); }
    void Redimensionner(int32_t ATaille);
    void InsererInterne(const void* AValeur, int32_t AIndice);
    void Trier(int32_t ABas, int32_t AHaut);
    void PoserParam(TObjetInterfacable* AParam, bool APossede);
    void VerifierMemeType(const TCustomArray* ATableau) const;
    void VerifierParametre(const TCustomParametre* AParametre) const;

    const TDescripteurValeur* FDescripteur;
    int32_t FIncrementTaille = 0;
    bool FLibererElements = false;
    bool FTrie = true;
    int32_t FModeComparaison = 0;
    TObjetInterfacable* FParamComparaison = nullptr;
    bool FPossedeParam = false;
    bool FToujoursTrie = false;
    bool FDoublonsAutorises = true;
    bool FTraceActive = true;
    unsigned char* FStockage = nullptr;
    int32_t FTaille = 0;
    int32_t FNombreElements = 0;
};

template <class T>
class TArrayOf : public TCustomArray {
public:
    using Valeur = typename T::Valeur;
    static const TClasseArray Classe;

    explicit TArrayOf(int32_t ATaille = 0, int32_t AIncrementTaille = 100)
        : TCustomArray(T::Descripteur(), ATaille, AIncrementTaille) {}

    const TClasseArray* ClasseArray() const override { return &Classe; }

    // The element, or the type's cleared value out of range.
    Valeur GetElement(int32_t AIndice) const {
        const void* p = ElementBrut(AIndice);
        return p ? *static_cast<const Valeur*>(p) : Valeur{};
    }
    // Refused on an array that keeps its order, or out of range.
    void SetElement(int32_t AIndice, const Valeur& AValeur) { SetElementBrut(AIndice, &AValeur); }
    // Refused on an array that keeps its order, or when AIndice is not in 0..count.
    void Inserer(const Valeur& AValeur, int32_t AIndice) { InsererBrut(&AValeur, AIndice); }
    // Appends, or inserts in order (answering the equal element's position
    // when duplicates are refused).
    int32_t Ajouter(const Valeur& AValeur) { return AjouterBrut(&AValeur); }
    // Removes up to ANombre equal elements (all when negative).
    int32_t Enlever(const Valeur& AValeur, int32_t ANombre) { return EnleverBrut(&AValeur, ANombre); }
    bool EnleverTout(const Valeur& AValeur) { return Enlever(AValeur, -1) > 0; }
    bool Rechercher(const Valeur& AValeur, int32_t AMode, bool AVersLaFin, int32_t ADepart, int32_t& AIndice,
                    TObjetInterfacable* AParam = nullptr) {
        return RechercherBrut(&AValeur, AMode, AVersLaFin, ADepart, AIndice, AParam);
    }
    bool RechercherCourant(const Valeur& AValeur, int32_t& AIndice, bool AVersLaFin = true, int32_t ADepart = 0) {
        return RechercherBrut(&AValeur, ModeComparaison(), AVersLaFin, ADepart, AIndice, ParamComparaison());
    }
    TArrayOf* Cloner() { return static_cast<TArrayOf*>(TCustomArray::Cloner()); }

    // The plain array of the elements, in order.
    // (The guards repeat the constraints for compilers that instantiate
    // constrained members in explicit instantiations.)
    TCardinalDynArray ExporterValeurs() const requires std::same_as<Valeur, uint32_t> {
        TCardinalDynArray r;
        if constexpr (std::same_as<Valeur, uint32_t>) {
            r = TCardinalDynArray(NombreElements());
            for (int32_t i = 0; i < NombreElements(); ++i)
                r[i] = GetElement(i);
        }
        return r;
    }
    // Storage and count become exactly the values; the order flag is cleared
    // unless the array keeps its order.
    void ImporterValeurs(const TCardinalDynArray& AValeurs) requires std::same_as<Valeur, uint32_t> {
        if constexpr (std::same_as<Valeur, uint32_t>)
            ImporterBrut(AValeurs.data(), AValeurs.Length());
    }
    void AjouterValeurs(const TCardinalDynArray& AValeurs) requires std::same_as<Valeur, uint32_t> {
        if constexpr (std::same_as<Valeur, uint32_t>)
            for (uint32_t v : AValeurs)
                Ajouter(v);
    }

    // Forward walk: MoveNext, then the current element; also a C++ range.
    struct TIterateur {
        const TArrayOf* FTableau;
        int32_t FIndiceCourant = -1;
        bool MoveNext() { return ++FIndiceCourant < FTableau->NombreElements(); }
        Valeur GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

        Valeur operator*() const { return GetCurrent(); }
        TIterateur& operator++() {
            ++FIndiceCourant;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return FIndiceCourant >= FTableau->NombreElements(); }
    };
    TIterateur GetEnumerator() const { return TIterateur{this, -1}; }
    TIterateur begin() const { return TIterateur{this, 0}; }
    std::default_sentinel_t end() const { return {}; }
};

extern template class TArrayOf<TValeurString>;
extern template class TArrayOf<TValeurCardinal>;
extern template class TArrayOf<TValeurInteger>;
extern template class TArrayOf<TValeurObject>;

using TArrayOfString = TArrayOf<TValeurString>;
using TArrayOfCardinal = TArrayOf<TValeurCardinal>;
using TArrayOfInteger = TArrayOf<TValeurInteger>;
using TArrayOfObject = TArrayOf<TValeurObject>;

// Record numbers.
class TArrayOfNumero : public TArrayOfCardinal {
public:
    static const TClasseArray Classe;
    TArrayOfNumero() = default;
    // Capacity 0 and increment 100, then SetDoublonsAutorises, then SetToujoursTrie.
    TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie);
    const TClasseArray* ClasseArray() const override { return &Classe; }
    TArrayOfNumero* Cloner() { return static_cast<TArrayOfNumero*>(TCustomArray::Cloner()); }
};

inline constexpr TClassInfo ClasseTInstanciateurArray{"TInstanciateurArray", &ClasseTCustomInstanciateur};

class TInstanciateurArray : public TCustomInstanciateur, public IInstanciateurArray {
    VSM_INTERFACES(TCustomInstanciateur, IInstanciateurArray)
public:
    explicit TInstanciateurArray(const TClasseArray* AClasse) : TCustomInstanciateur(AClasse) {}
    // Capacity 0, increment 100.
    TObjetInterfacable* Instancier() override { return InstancierTableau(0, 100); }
    TCustomArray* InstancierTableau(int32_t ATaille, int32_t AIncrementTaille) override;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public IAvecMetaInfoTypeElements {
    VSM_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeElements)
public:
    TAvecMetaInfoTypeElements(IPtr<IMetaInfo> AMetaInfoType, IMetaInfoClasse* AClasseHote);
    ~TAvecMetaInfoTypeElements() override;
    IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoType; }
    void SetMetaInfoTypeElements(IPtr<IMetaInfo> AMetaInfo) override { FMetaInfoType = std::move(AMetaInfo); }

private:
    IPtr<IMetaInfo> FMetaInfoType;
    IMetaInfoClasse* FClasseHote;
};

class TAvecClasseArray : public TObjetInterfacable, public IAvecClasseArray {
    VSM_INTERFACES(TObjetInterfacable, IAvecClasseArray)
public:
    explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfoClasse) : FMetaInfoClasse(AMetaInfoClasse) {}
    ~TAvecClasseArray() override { FMetaInfoClasse = nullptr; }
    IMetaInfoClasse* GetMetaInfoClasseArray() override { return FMetaInfoClasse; }
    void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfoClasse) override { FMetaInfoClasse = AMetaInfoClasse; }

private:
    IMetaInfoClasse* FMetaInfoClasse;
};

} // namespace vsm
