#pragma once
// Objects whose state is the set of their published properties. Each class
// declares its published properties as data (name, type, position); every
// instance holds one value box per property, created from a description of
// its class that is built once. The object is written by writing its boxes
// one after the other, and read by reading them back in the same order.
//
//   class TDemande : public TSerializable {
//       VSM_SERIALIZABLE(TDemande)
//   public:
//       QString Libelle() { return GetChaine(0); }
//       void SetLibelle(const QString& A) { SetChaine(0, A); }
//   };
//   inline constexpr TDeclarationProprietePubliee DeclarationsTDemande[] = {{"Libelle", tkUString, "string"}};
//   inline constexpr TInfosProprietesPubliees ProprietesTDemande{&TDemande::Classe, &TSerializable::Proprietes,
//                                                                 DeclarationsTDemande};
//   VSM_DEFINIR_SERIALIZABLE(TDemande, TSerializable, &ProprietesTDemande)

#include "core/journal/Traceur.h"
#include "core/meta/ObjetSerialisable.h"
#include "core/meta/TypeInfo.h"
#include "core/values/Parametre.h"

#include <QtCore/QString>

#include <span>
#include <vector>

namespace vsm {

// One published property as its class declares it.
struct TDeclarationProprietePubliee {
    const char* Nom;
    // tkClass: a class-typed property (Classe); tkInterface: any interface; other
    // kinds are found by NomDuType in the meta-information registry.
    TTypeKind Type;
    const char* NomDuType;
    const TClassInfo* Classe = nullptr;
    // Its position among the properties of the class hierarchy (its name
    // number); -1: right after the previous one.
    int32_t Position = -1;
    bool Stocke = true;
};

// The published properties of one class: those of its parent, then its own.
struct TInfosProprietesPubliees {
    const TClassInfo* Classe;
    const TInfosProprietesPubliees* Parent;
    std::span<const TDeclarationProprietePubliee> Proprietes;
};

class TProprietePubliee;

// The class of the entries of a published-property list (a descendant of TProprietePubliee).
struct TClasseProprietePubliee : TClassInfo {
    TProprietePubliee* (*Create)();
};

// The description of one published property. An empty entry (no name, class
// TObject) stands for a position with no property.
class TProprietePubliee : public TObjetInterfacable, public ITracable {
    VSM_INTERFACES(TObjetInterfacable, ITracable)
public:
    static const TClasseProprietePubliee ClasseInfo;

    TProprietePubliee() : TObjetInterfacable(false) {}

    virtual void Initialiser(const TClassInfo* AOwner, bool AStocke, const TClassInfo* AClasse, TTypeKind AType,
                             const QString& ANomDuType, const QString& ANom);
    // The description of a declared property of AOwner.
    virtual void InitialiserDepuis(const TClassInfo* AOwner, const TDeclarationProprietePubliee& ADeclaration);

    const TClassInfo* Owner() const { return FOwner; }
    const QString& Libelle() const { return FLibelle; }
    const QString& NomDuType() const { return FNomDuType; }
    TTypeKind Type() const { return FType; }
    // The class of a class-typed property, else TObject.
    const TClassInfo* Classe() const { return FClasse; }
    bool Stocke() const { return FStocke; }
    bool EstVide() const { return FLibelle.isEmpty(); }

    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
    // "Libelle", "NomDuType", "Type" and, for a class-typed property, "Classe".
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool, TCustomTraceur*) override { return QString(); }
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override { return Tracer(false, TraceurGlobal()); }
    // The trace of an entry, or "NULL" for a missing one.
    static QString TracerPropriete(TProprietePubliee* AEntree, bool AComplet, TCustomTraceur* ATraceur);

private:
    const TClassInfo* FOwner = nullptr;
    QString FLibelle;
    QString FNomDuType;
    TTypeKind FType = tkUnknown;
    const TClassInfo* FClasse = &ClasseTObject;
    bool FStocke = false;
    bool FTraceActive = true;
};

// The published properties of a class by position, gaps filled with empty entries.
class TListeProprietesPubliees {
public:
    // AClasseElements: the class of the entries; TProprietePubliee when null.
    explicit TListeProprietesPubliees(const TInfosProprietesPubliees* AClasseParente,
                                      const TClasseProprietePubliee* AClasseElements = nullptr);
    ~TListeProprietesPubliees();
    TListeProprietesPubliees(const TListeProprietesPubliees&) = delete;
    TListeProprietesPubliees& operator=(const TListeProprietesPubliees&) = delete;

    const TClassInfo* ClasseParente() const { return FClasseParente; }
    const TClasseProprietePubliee* ClasseElements() const { return FClasseElements; }
    int Count() const { return int(FElements.size()); }
    TProprietePubliee* Items(int AIndice) const { return FElements.at(size_t(AIndice)); }
    void AjouterProprieteVide();

private:
    void Ajouter(const TInfosProprietesPubliees* AInfos);
    TProprietePubliee* NouvelleEntree() const;

    const TClassInfo* FClasseParente = nullptr;
    const TClasseProprietePubliee* FClasseElements;
    std::vector<TProprietePubliee*> FElements;
};

// Creates the parameters of an instance: one box per name, in order.
struct IInstanciateurParametres : IInterface {
    static constexpr TGUID IID = "{E23B91A6-1265-4A84-B803-952F82D210D3}"_guid;
    virtual void Ajouter(const QString& ANom, IInstanciateurParametre* AInstanciateur) = 0;
    virtual std::vector<IPtr<ICustomParametre>> CreerParametres() = 0;
};

class TInstanciateurParametres : public TObjetInterfacable, public IInstanciateurParametres {
    VSM_INTERFACES(TObjetInterfacable, IInstanciateurParametres)
public:
    TInstanciateurParametres() : TObjetInterfacable(true) {}
    void Ajouter(const QString& ANom, IInstanciateurParametre* AInstanciateur) override;
    std::vector<IPtr<ICustomParametre>> CreerParametres() override;
    int Count() const { return int(FNoms.size()); }

private:
    std::vector<QString> FNoms;
    std::vector<IPtr<IInstanciateurParametre>> FInstanciateurs;
};

namespace detail {
// The virtual constructor of an abstract class: no instance.
inline TObjetSerialisable* AucuneInstance(bool) { return nullptr; }
} // namespace detail

// The class reference of a serialisable object with published properties.
struct TClasseSerializable : TClasseObjetSerialisable {
    const TInfosProprietesPubliees* Proprietes;
};

#define VSM_SERIALIZABLE(TClasse)                                                                                      \
public:                                                                                                                \
    static const ::vsm::TClasseSerializable Classe;                                                                    \
    const ::vsm::TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }                     \
    const ::vsm::TClasseSerializable* ClasseSerializable() const override { return &Classe; }                          \
                                                                                                                       \
private:

#define VSM_DEFINIR_SERIALIZABLE_AVEC(TClasse, TBase, AProprietes, ACreate, ADeclarerInstanciateurs)                   \
    inline constinit const ::vsm::TClasseSerializable TClasse::Classe = {                                              \
        {{#TClasse, &TBase::Classe}, ACreate, ADeclarerInstanciateurs}, AProprietes};

// AProprietes: the class's published properties (those of TBase when it adds none).
#define VSM_DEFINIR_SERIALIZABLE(TClasse, TBase, AProprietes)                                                          \
    VSM_DEFINIR_SERIALIZABLE_AVEC(TClasse, TBase, AProprietes, &::vsm::detail::CreerObjetSerialisable<TClasse>, nullptr)

class TSerializable : public TObjetSerialisable, public ITracable {
    VSM_INTERFACES(TObjetSerialisable, ITracable)
public:
    static const TClasseSerializable Classe;
    static const TInfosProprietesPubliees Proprietes;

    explicit TSerializable(bool ALiberationAutomatique = true) : TObjetSerialisable(ALiberationAutomatique) {}
    ~TSerializable() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }
    virtual const TClasseSerializable* ClasseSerializable() const { return &Classe; }

    // The inherited content, then each parameter under AFormat.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // The class's entry; the first time, its parameter description is built and
    // attached under IInstanciateurParametres. A property whose type has no
    // box raises Exception "Les méta-informations de nom "%s" sont incomplètes
    // ou manquantes." and leaves no description behind.
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    // The parameters, one per published property in position order (created on first use).
    const std::vector<IPtr<ICustomParametre>>& Parametres();
    int NombreParametres() { return int(Parametres().size()); }
    TCustomParametre* Parametre(int AIndice);
    // The box at AIndice, which must be of class P (else EInvalidCast).
    template <class P>
    P* ParametreDe(int AIndice) {
        return ParametreDeClasse<P>(Parametre(AIndice));
    }

    bool GetBooleen(int AIndice);
    void SetBooleen(int AIndice, bool AValeur);
    QString GetChaine(int AIndice);
    void SetChaine(int AIndice, const QString& AValeur);
    IPtr<IInterface> GetInterface(int AIndice);
    void SetInterface(int AIndice, const IPtr<IInterface>& AValeur);

    // Tracing: nothing as heading, the parameters' traces as elements, within
    // a paragraph "classe" named after the class, while tracing is active.
    bool GetTraceActive() override;
    void SetTraceActive(bool AValeur) override;
    QString TracerAttributs(TCustomTraceur*) override { return QString(); }
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override { return Tracer(false, TraceurGlobal()); }

protected:
    // Declares the box classes the properties may need.
    virtual void DeclarerClassesParametres();
    // One parameter instanciator per published property, in list order.
    virtual void DeclarerParametres(IInstanciateurParametres* AInstanciateur);

private:
    IPtr<ITracable> Tracable();

    IPtr<ITracable> FTracable;
    std::vector<IPtr<ICustomParametre>> FParametres;
    bool FParametresCrees = false;
};

inline constinit const TInfosProprietesPubliees TSerializable::Proprietes = {&TSerializable::Classe, nullptr, {}};
inline constinit const TClasseSerializable TSerializable::Classe = {
    {{"TSerializable", &TObjetSerialisable::Classe}, &detail::CreerObjetSerialisable<TSerializable>, nullptr},
    &TSerializable::Proprietes};

} // namespace vsm
