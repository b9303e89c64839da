#pragma once
// Run-time descriptions of service interfaces: a service, its operations and
// their parameters, each parameter with its place in the argument block, its
// passing modes and its serializer. Calls are packed, replayed, multicast and
// traced from these descriptions.

#include "core/invocation/SerialisateurParametre.h"
#include "core/objects/ConcentrateurDInterface.h"

#include <QtCore/QString>
#include <cstdint>
#include <vector>

namespace vsm {

enum TypeModeParametre : uint8_t { mpEntrant = 0, mpSortant = 1, mpParReference = 2 };

// A set of passing modes, one byte: bit 0 mpEntrant, bit 1 mpSortant, bit 2 mpParReference.
struct TypeModesParametre {
    uint8_t Bits = 0;

    constexpr TypeModesParametre() = default;
    constexpr TypeModesParametre(std::initializer_list<TypeModeParametre> AModes) {
        for (TypeModeParametre m : AModes)
            Bits |= uint8_t(1u << m);
    }
    constexpr bool Contient(TypeModeParametre AMode) const { return Bits & (1u << AMode); }
    friend constexpr bool operator==(TypeModesParametre a, TypeModesParametre b) { return a.Bits == b.Bits; }
};
static_assert(sizeof(TypeModesParametre) == 1);

extern const TTypeInfo TypeInfoTypeModeParametre;
extern const TTypeInfo TypeInfoTypeModesParametre;

// The temporary holder of one parameter's value while a call is packed or unpacked.
class TConteneurParametre {
public:
    TConteneurParametre(const QString& ANom, void* AAdresseValeur) : FNom(ANom), FAdresseValeur(AAdresseValeur) {}
    virtual ~TConteneurParametre();
    TConteneurParametre(const TConteneurParametre&) = delete;
    TConteneurParametre& operator=(const TConteneurParametre&) = delete;

    const QString& Nom() const { return FNom; }
    void* AdresseValeur() const { return FAdresseValeur; }

protected:
    QString FNom;
    void* FAdresseValeur;
};

class TInfoParametreServiceInvocable {
public:
    TInfoParametreServiceInvocable() = default;
    TInfoParametreServiceInvocable(const QString& ANom, int32_t AOffset, TypeModesParametre AModes,
                                   IPtr<ISerialisateurParametre> ASerialisateur);

    const QString& Nom() const { return FNom; }
    void SetNom(const QString& AValeur) { FNom = AValeur; }
    int32_t Offset() const { return FOffset; }
    void SetOffset(int32_t AValeur) { FOffset = AValeur; }
    TypeModesParametre Modes() const { return FModes; }
    void SetModes(TypeModesParametre AValeur) { FModes = AValeur; }
    bool NePasLibererLaValeur() const { return FNePasLibererLaValeur; }
    void SetNePasLibererLaValeur(bool AValeur) { FNePasLibererLaValeur = AValeur; }
    bool PlusieursParametres() const { return FPlusieursParametres; }
    void SetPlusieursParametres(bool AValeur) { FPlusieursParametres = AValeur; }
    ISerialisateurParametre* Serialisateur() const { return FSerialisateur.get(); }
    void SetSerialisateur(IPtr<ISerialisateurParametre> AValeur) { FSerialisateur = std::move(AValeur); }

    TConteneurParametre* CreerConteneurEx();
    void DetruireConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur);
    void CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst);
    void ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur);
    void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace);
    void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace);
    void LireAutresParametresSurPileEx(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur);
    void EcrireAutresParametresSurPileEx(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur);
    int32_t TailleMemoireEx();
    int32_t TailleSurPile();
    // The address of the value in a block (an array of value addresses indexed by
    // place / 4); null when the place lies outside the block.
    void* GetAdresseValeurSurPile(void* APtrPile, int32_t ATaillePile) const;
    void SetAdresseValeurSurPile(void* APtrPile, int32_t ATaillePile, void* AAdresse) const;
    // True exactly when the modes are {mpEntrant, mpSortant}: the value read back
    // is written into the caller's existing value.
    bool RetourSurPlace() const;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

private:
    ISerialisateurParametre* SerialisateurRequis() const;

    QString FNom;
    int32_t FOffset = 0;
    TypeModesParametre FModes;
    IPtr<ISerialisateurParametre> FSerialisateur;
    bool FNePasLibererLaValeur = false;
    bool FPlusieursParametres = false;
};

class TypeListeInfoParametresServiceInvocable {
public:
    explicit TypeListeInfoParametresServiceInvocable(bool AProprietaire = true)
        : FProprietaireInfoParametres(AProprietaire) {}
    ~TypeListeInfoParametresServiceInvocable() { Vider(); }
    TypeListeInfoParametresServiceInvocable(const TypeListeInfoParametresServiceInvocable&) = delete;
    TypeListeInfoParametresServiceInvocable& operator=(const TypeListeInfoParametresServiceInvocable&) = delete;

    // Appends ANombreParametres new descriptions; answers the count before.
    int32_t CreerInfoParametres(int32_t ANombreParametres);
    void AjouterInfoParametre(TInfoParametreServiceInvocable* AInfoParametre);
    void Vider();
    int32_t Nombre() const { return int32_t(FInfoParametres.size()); }
    TInfoParametreServiceInvocable* Element(int32_t AIndice) const;
    bool Proprietaire() const { return FProprietaireInfoParametres; }
    void SetProprietaire(bool AValeur) { FProprietaireInfoParametres = AValeur; }

    // The descriptions that a dotted name reaches, innermost level first, the
    // named parameter last; empty when the head names no parameter.
    TypeTableauInfoParametres GetListeInfoParametreDeNom(const QString& ANom) const;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

private:
    std::vector<TInfoParametreServiceInvocable*> FInfoParametres;
    bool FProprietaireInfoParametres;
};

class TInfoMethodeServiceInvocable {
public:
    TInfoMethodeServiceInvocable() = default;
    ~TInfoMethodeServiceInvocable() { FInfoParametres.Vider(); }
    TInfoMethodeServiceInvocable(const TInfoMethodeServiceInvocable&) = delete;
    TInfoMethodeServiceInvocable& operator=(const TInfoMethodeServiceInvocable&) = delete;

    const QString& Nom() const { return FNom; }
    void SetNom(const QString& AValeur) { FNom = AValeur; }
    int32_t TaillePile() const { return FTaillePile; }
    void SetTaillePile(int32_t AValeur) { FTaillePile = AValeur; }
    bool ResultatDansEax() const { return FResultatDansEax; }
    void SetResultatDansEax(bool AValeur) { FResultatDansEax = AValeur; }
    int32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }
    void SetAutorisationsSpeciales(int32_t AValeur) { FAutorisationsSpeciales = AValeur; }
    int32_t OffsetInterface() const { return FOffsetInterface; }
    int32_t NombreParametres() const { return FInfoParametres.Nombre(); }
    TypeListeInfoParametresServiceInvocable& InfoParametres() { return FInfoParametres; }

    int32_t CreerInfoParametres(int32_t ANombreParametres) {
        return FInfoParametres.CreerInfoParametres(ANombreParametres);
    }
    TInfoParametreServiceInvocable* IEmeInfoParametre(int32_t AIndice) const {
        return FInfoParametres.Element(AIndice);
    }
    // The interface pointer takes the next place.
    void NoterParametreInterface();
    TypeTableauInfoParametres GetListeInfoParametreDeNom(const QString& ANom) const {
        return FInfoParametres.GetListeInfoParametreDeNom(ANom);
    }
    // The innermost level a (dotted) name reaches; null when it names nothing.
    TInfoParametreServiceInvocable* InfoParametre(const QString& ANom) const;
    // Raise EArgumentException when the name reaches no parameter.
    IPtr<ISerialisateurParametre> GetSerialisateurParametre(const QString& ANom) const;
    void SetSerialisateurParametre(const QString& ANom, IPtr<ISerialisateurParametre> ASerialisateur);

    // Where description AIndice's value sits in a call of the language: its
    // argument number, -1 for the result, -2 for the safe-call status.
    int32_t IndiceArgument(int32_t AIndice) const;
    // The size of an argument block of this operation, first 8 bytes included.
    int32_t TailleBloc() const { return FTaillePile + 8; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

private:
    QString FNom;
    int32_t FTaillePile = 0;
    bool FResultatDansEax = false;
    int32_t FAutorisationsSpeciales = 0;
    int32_t FOffsetInterface = 0;
    TypeListeInfoParametresServiceInvocable FInfoParametres{true};
};

struct IInfoServiceInvocable : IInterface {
    static constexpr TGUID IID = "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}"_guid;
    virtual void GuidService(TGUID& AGuid) = 0;
    virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) = 0;
    virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const QString& ANom) = 0;
    virtual int32_t NombreMethodes() = 0;
    virtual void NomService(QString& ANom) = 0;
    virtual bool AsynchronePossible(bool AStrict) = 0;
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// Objects that carry the description of the interface they present.
struct IAvecInfoServiceInvocable : IInterface {
    static constexpr TGUID IID = "{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}"_guid;
    virtual IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

inline constexpr TClassInfo ClasseTInfoServiceInvocable{"TInfoServiceInvocable", &ClasseTObjetInterfacable};

class TInfoServiceInvocable : public TObjetInterfacable, public IInfoServiceInvocable {
    VSM_INTERFACES(TObjetInterfacable, IInfoServiceInvocable)
public:
    TInfoServiceInvocable() = default;
    ~TInfoServiceInvocable() override;

    const TGUID& Guid() const { return FGuidService; }
    void SetGuid(const TGUID& AGuid) { FGuidService = AGuid; }
    const QString& Nom() const { return FNomService; }
    void SetNom(const QString& ANom) { FNomService = ANom; }

    void GuidService(TGUID& AGuid) override { AGuid = FGuidService; }
    // Numbers count the three basic operations; null out of range.
    TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) override;
    // The first operation of that name, ignoring case; null when none.
    TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const QString& ANom) override;
    int32_t NombreMethodes() override { return int32_t(FMethodes.size()); }
    void NomService(QString& ANom) override { ANom = FNomService; }
    bool AsynchronePossible(bool AStrict) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The dispatch of the described interface when it was built in this process
    // (null for a description read from a stream).
    const TDispatchInterface* Dispatch() const { return FDispatch; }
    void SetDispatch(const TDispatchInterface* ADispatch) { FDispatch = ADispatch; }

    // The operation number of a name, or -1.
    int32_t IndiceMethodeDeNom(const QString& ANom);
    // Frees the descriptions beyond ANombre, or creates empty ones up to it.
    void SetNombreMethodes(int32_t ANombre);

private:
    TGUID FGuidService;
    std::vector<TInfoMethodeServiceInvocable*> FMethodes;
    QString FNomService;
    const TDispatchInterface* FDispatch = nullptr;
};

// The description object behind an interface (every description is one).
TInfoServiceInvocable* ObjetInfoService(IInfoServiceInvocable* AInfo);

} // namespace vsm
