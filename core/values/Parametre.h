#pragma once
// Value boxes: small serialisable objects that carry one named value of a
// known type (Boolean, numbers, date-time, string, week set, object). Order
// objects and parameter commands move loosely typed values with them, and
// typed arrays exchange elements with them.
//
// A box class is linked to its value type in the meta-information registry:
// the box class's entry carries IAvecMetaInfoTypeDonnee (its value type), and
// the value type's entry carries IAvecClasseParametre (the first box class
// declared for it), so that a box can be created from a type name.
//
// On the wire a box is its class name then, under the complete format:
// false (1 byte), the name, LibererValeur (1 byte), Reserve (4 bytes) and the
// value; under the elements format the value alone.

#include "core/journal/Traceur.h"
#include "core/meta/ObjetSerialisable.h"
#include "core/values/Methodes.h"

namespace vsm {

class TCustomParametre;

struct ICustomParametre : IInterface {
    static constexpr TGUID IID = "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}"_guid;
    virtual QString GetNom() = 0;
    // The box itself.
    virtual TCustomParametre* GetObjet() = 0;
};

struct IInstanciateurParametre : IInterface {
    static constexpr TGUID IID = "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}"_guid;
    // A new empty box of the bound class with that name.
    virtual IPtr<ICustomParametre> InstancierParametre(const QString& ANom) = 0;
};

// On a box class's entry: its value type.
struct IAvecMetaInfoTypeDonnee : IInterface {
    static constexpr TGUID IID = "{562E19EB-E9DE-4043-8C4C-C79148289B61}"_guid;
    virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
    virtual void SetMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfo) = 0;
};

// On a value type's entry: its box class (not counted).
struct IAvecClasseParametre : IInterface {
    static constexpr TGUID IID = "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}"_guid;
    virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
    virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfoClasse) = 0;
};

// The class reference of a box class.
struct TClasseParametre : TClasseObjetSerialisable {
    // The value type; null for the abstract base.
    const TDescripteurValeur* Descripteur;
    // The virtual constructor with a name; null for the abstract base.
    TCustomParametre* (*CreateNom)(const QString& ANom, bool ALiberationAutomatique);
};

class TCustomParametre : public TObjetSerialisable, public ICustomParametre, public IFSElements, public ITracable {
    VSM_INTERFACES(TObjetSerialisable, ICustomParametre, IFSElements, ITracable)
public:
    static const TClasseParametre Classe;
    ~TCustomParametre() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return ClasseParametre(); }
    virtual const TClasseParametre* ClasseParametre() const { return &Classe; }
    const TDescripteurValeur& Descripteur() const { return *ClasseParametre()->Descripteur; }

    QString GetNom() override { return FNom; }
    const QString& Nom() const { return FNom; }
    void SetNom(const QString& ANom) { FNom = ANom; }
    TCustomParametre* GetObjet() override { return this; }
    // Passed as ALiberer whenever the value is replaced and when the box is destroyed.
    bool LibererValeur() const { return FLibererValeur; }
    void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
    int32_t Reserve() const { return FReserve; }
    // The value by address, of the type of Descripteur(); the replacement clears
    // the old value (with LibererValeur) first.
    const void* AdresseValeur() { return ValeurBrute(); }
    void AffecterValeur(const void* AValeur) { RemplacerValeur(AValeur); }

    // The complete record.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The value alone.
    void SerialiserDonnee(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void DeserialiserDonnee(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        SerialiserDonnee(AFormateur, AFormat);
    }
    void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        DeserialiserDonnee(AFormateur, AFormat);
    }

    // Copies Nom, LibererValeur and the value of a box of the same class (a box
    // of another class raises EInvalidCast). An object stays owned by the
    // source: the copy does not free it.
    virtual void Assign(TCustomParametre* ASource);

    // The value's trace (while traced), nothing more, and the paragraph
    // "classe" around both.
    virtual QString TracerDonnee(TCustomTraceur* ATraceur);
    virtual QString TracerComplement(bool AComplet, TCustomTraceur* ATraceur);
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TracerDefaut();
    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
    QString TracerAttributs(TCustomTraceur* ATraceur) override { return TracerDonnee(ATraceur); }
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
        return TracerComplement(AComplet, ATraceur);
    }
    QString TraceDebug() override { return TracerDefaut(); }

    IPtr<IMetaInfo> DeclarerMetaInfo() const { return Descripteur().DeclarerMetaInfo(); }
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseParametre()); }

    // The class's entry with its instantiators and its value-type links.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseParametre* AClasse);
    // Attaches a TInstanciateurParametre under IInstanciateur and under IInstanciateurParametre.
    static void DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);
    // Declares the box classes Booleen, Integer, Cardinal, String, Real,
    // DateTime, Int64 and Domaine in that order, then Object, so that their
    // links exist before a type is looked up by name.
    static void DeclarerClassesParametres();

    // A new box for a value type: from its name or alias ("CARDINAL",
    // "LONGWORD", "TypeDomaine"...), from its entry, or for a class (the
    // nearest class of the chain that has a box class). Null when none.
    static IPtr<ICustomParametre> InstancierParNomType(const QString& ANomType, const QString& ANom);
    static IPtr<ICustomParametre> InstancierPourMetaInfo(IMetaInfo* AMetaInfoType, const QString& ANom);
    static IPtr<ICustomParametre> InstancierPourClasse(const TClassInfo* AClasse, const QString& ANom);

protected:
    explicit TCustomParametre(const QString& ANom, bool ALiberationAutomatique);

    // The value's storage in the box.
    virtual void* ValeurBrute() = 0;
    // Clears the old value (with LibererValeur) and stores the new one.
    void RemplacerValeur(const void* AValeur);
    // Ends the box's life: clears the value with LibererValeur.
    void ViderValeurFinale();

private:
    QString FNom;
    bool FLibererValeur = false;
    int32_t FReserve = 0;
    bool FTraceActive = true;
};

template <class T>
class TParametre : public TCustomParametre {
public:
    using Valeur = typename T::Valeur;
    static const TClasseParametre Classe;

    explicit TParametre(const QString& ANom = QString()) : TCustomParametre(ANom, true) {}
    // Name and initial value; LibererValeur false.
    TParametre(const QString& ANom, const Valeur& AValeur) : TCustomParametre(ANom, true), FValeur(AValeur) {}
    ~TParametre() override { ViderValeurFinale(); }

    const TClasseParametre* ClasseParametre() const override { return &Classe; }
    Valeur GetValeur() const { return FValeur; }
    void SetValeur(const Valeur& AValeur) { RemplacerValeur(&AValeur); }

protected:
    void* ValeurBrute() override { return &FValeur; }

private:
    Valeur FValeur{};
};

extern template class TParametre<TValeurBooleen>;
extern template class TParametre<TValeurCardinal>;
extern template class TParametre<TValeurInteger>;
extern template class TParametre<TValeurInt64>;
extern template class TParametre<TValeurReal>;
extern template class TParametre<TValeurDateTime>;
extern template class TParametre<TValeurString>;
extern template class TParametre<TValeurDomaine>;
extern template class TParametre<TValeurObject>;

using TParametreBooleen = TParametre<TValeurBooleen>;
using TParametreCardinal = TParametre<TValeurCardinal>;
using TParametreInteger = TParametre<TValeurInteger>;
using TParametreInt64 = TParametre<TValeurInt64>;
using TParametreReal = TParametre<TValeurReal>;
using TParametreDateTime = TParametre<TValeurDateTime>;
using TParametreString = TParametre<TValeurString>;
using TParametreDomaine = TParametre<TValeurDomaine>;
using TParametreObject = TParametre<TValeurObject>;

// The box of class P behind AParametre; EInvalidCast when it is of another class.
template <class P>
P* ParametreDeClasse(TCustomParametre* AParametre) {
    if (!AParametre || AParametre->ClasseParametre() != &P::Classe)
        ErreurTranstypage();
    return static_cast<P*>(AParametre);
}

inline constexpr TClassInfo ClasseTInstanciateurParametre{"TInstanciateurParametre", &ClasseTCustomInstanciateur};

class TInstanciateurParametre : public TCustomInstanciateur, public IInstanciateurParametre {
    VSM_INTERFACES(TCustomInstanciateur, IInstanciateurParametre)
public:
    explicit TInstanciateurParametre(const TClasseParametre* AClasse) : TCustomInstanciateur(AClasse) {}
    // A box with an empty name.
    TObjetInterfacable* Instancier() override;
    IPtr<ICustomParametre> InstancierParametre(const QString& ANom) override;
};

// Counted link from a box class's entry to its value type. When it goes, the
// value type's back-link is cleared if it still names that box class.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public IAvecMetaInfoTypeDonnee {
    VSM_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeDonnee)
public:
    TAvecMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfoType, IMetaInfoClasse* AClasseHote);
    ~TAvecMetaInfoTypeDonnee() override;
    IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoType; }
    void SetMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfo) override { FMetaInfoType = std::move(AMetaInfo); }

private:
    IPtr<IMetaInfo> FMetaInfoType;
    IMetaInfoClasse* FClasseHote;
};

class TAvecClasseParametre : public TObjetInterfacable, public IAvecClasseParametre {
    VSM_INTERFACES(TObjetInterfacable, IAvecClasseParametre)
public:
    explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasse) : FMetaInfoClasse(AMetaInfoClasse) {}
    ~TAvecClasseParametre() override { FMetaInfoClasse = nullptr; }
    IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfoClasse; }
    void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfoClasse) override { FMetaInfoClasse = AMetaInfoClasse; }

private:
    IMetaInfoClasse* FMetaInfoClasse;
};

} // namespace vsm
