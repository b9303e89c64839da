#pragma once
// Serialisable objects: objects that write and read themselves through a
// formatter, and whose class has a meta-information entry with instantiators
// so that a reader finding the class name in a stream can create an empty
// instance and let it read itself.
//
// A serialisable class is default-constructible and names itself:
//   class TExemple : public TObjetSerialisable {
//       VSM_OBJET_SERIALISABLE(TExemple)
//   public:
//       void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
//       ...
//   };
//   VSM_DEFINIR_OBJET_SERIALISABLE(TExemple, TObjetSerialisable)

#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/meta/I_Formatter.h"
#include "core/meta/MetaInfo.h"
#include "core/objects/Instanciateur.h"
#include "core/objects/ObjetInterfacable.h"

namespace vsm {

class TObjetSerialisable;

// The class reference of a serialisable class.
struct TClasseObjetSerialisable : TClassInfo {
    // The virtual constructor.
    TObjetSerialisable* (*Create)(bool ALiberationAutomatique);
    // Attaches the instantiators to the class's entry; null: the nearest ancestor's.
    void (*DeclarerInstanciateurs)(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);
};

namespace detail {
template <class T>
TObjetSerialisable* CreerObjetSerialisable(bool ALiberationAutomatique) {
    T* objet = Creer<T>();
    if (!ALiberationAutomatique)
        objet->AnnulerLiberationAutomatique();
    return objet;
}
} // namespace detail

#define VSM_OBJET_SERIALISABLE(TClasse)                                                                                \
public:                                                                                                                \
    static const ::vsm::TClasseObjetSerialisable Classe;                                                               \
    const ::vsm::TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }                     \
                                                                                                                       \
private:

#define VSM_DEFINIR_OBJET_SERIALISABLE_AVEC(TClasse, TBase, ADeclarerInstanciateurs)                                   \
    inline constinit const ::vsm::TClasseObjetSerialisable TClasse::Classe = {                                         \
        {#TClasse, &TBase::Classe}, &::vsm::detail::CreerObjetSerialisable<TClasse>, ADeclarerInstanciateurs};

#define VSM_DEFINIR_OBJET_SERIALISABLE(TClasse, TBase) VSM_DEFINIR_OBJET_SERIALISABLE_AVEC(TClasse, TBase, nullptr)

struct IInstanciateurObjetSerialisable : IInterface {
    static constexpr TGUID IID = "{A664AAF8-770B-407F-A93F-BDA33DEF5137}"_guid;
    virtual TObjetSerialisable* InstancierObjet(bool ALiberationAutomatique) = 0;
};

class TObjetSerialisable : public TObjetInterfacable, public IFSComplet, public IAvecMetaInfoClasse {
    VSM_INTERFACES(TObjetInterfacable, IFSComplet, IAvecMetaInfoClasse)
public:
    static const TClasseObjetSerialisable Classe;
    explicit TObjetSerialisable(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}

    virtual const TClasseObjetSerialisable* ClasseSerialisable() const { return &Classe; }

    // Writes / reads the object's content; nothing here.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseSerialisable()); }

    // The class's entry, with its instantiators attached on first use.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseObjetSerialisable* AClasse);
    // Attaches two instantiators: under IInstanciateur and IInstanciateurObjetSerialisable.
    static void DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);

protected:
    // A one-byte marker in front of the content: false when writing, any value when reading.
    void EcrireMarqueur(IFormatter* AFormatter);
    void LireMarqueur(IFormatter* AFormatter);
};

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public IInstanciateurObjetSerialisable {
    VSM_INTERFACES(TCustomInstanciateur, IInstanciateurObjetSerialisable)
public:
    explicit TInstanciateurObjetSerialisable(const TClasseObjetSerialisable* AClasse) : TCustomInstanciateur(AClasse) {}
    // A new instance owned by its creator (no automatic freeing).
    TObjetInterfacable* Instancier() override;
    TObjetSerialisable* InstancierObjet(bool ALiberationAutomatique) override;
};

class TFluxSerialisable;

struct TClasseFluxSerialisable : TClassInfo {
    TFluxSerialisable* (*Create)();
    void (*DeclarerInstanciateurs)(const TClasseFluxSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);
};

inline constexpr TClassInfo ClasseTFluxMemoire{"TFluxMemoire", &ClasseTObject};

// An in-memory stream that travels as one serialisable value. Reference counting
// does not free it: its owner destroys it.
class TFluxSerialisable : public TFluxMemoire, public IFSComplet, public IAvecMetaInfoClasse, public IObjetPossede {
public:
    static const TClasseFluxSerialisable Classe;
    TFluxSerialisable() = default;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }
    IInterface* Interface() { return static_cast<IFSComplet*>(this); }

    virtual const TClasseFluxSerialisable* ClasseFlux() const { return &Classe; }
    // The content as an embedded stream, then the position.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseFlux()); }
    void DetruireObjet() override { delete this; }

    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseFluxSerialisable* AClasse);
    static void DeclarerInstanciateurs(const TClasseFluxSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
public:
    explicit TInstanciateurFluxSerialisable(const TClasseFluxSerialisable* AClasse) : TCustomInstanciateur(AClasse) {}
    // Streams are not interfaced objects: only the interface form creates one.
    TObjetInterfacable* Instancier() override { return nullptr; }
    IPtr<IInterface> InstancierInterface() override;
};

} // namespace vsm
