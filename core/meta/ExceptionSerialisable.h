#pragma once
// The root of the system's own exceptions: they can be written to a stream and
// rebuilt on the other side of a service boundary with their class and
// content, then raised again with that class.
//
// An exception object answers interfaces but is not reference counted: it
// lives as long as the raised exception (or its owner), never as long as
// interface references to it.
//
//   class EExemple : public EExceptionSerialisable {
//       VSM_EXCEPTION_SERIALISABLE(EExemple)
//   public:
//       using EExceptionSerialisable::EExceptionSerialisable;
//   };
//   VSM_DEFINIR_EXCEPTION_SERIALISABLE(EExemple, EExceptionSerialisable)

#include "core/meta/FormatSerialisation.h"
#include "core/meta/I_Formatter.h"
#include "core/meta/MetaInfo.h"
#include "core/objects/Instanciateur.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

#include <memory>

namespace vsm {

class EExceptionSerialisable;

struct TClasseExceptionSerialisable : TClassInfo {
    // The virtual constructor: an instance with an empty message.
    EExceptionSerialisable* (*Create)();
    // Attaches the instantiator to the class's entry; null: the nearest ancestor's.
    void (*DeclarerInstanciateurs)(const TClasseExceptionSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);
};

#define VSM_EXCEPTION_SERIALISABLE(EName)                                                                              \
    VSM_EXCEPTION_MEMBRES(EName)                                                                                       \
public:                                                                                                                \
    static const ::vsm::TClasseExceptionSerialisable Classe;                                                           \
    const ::vsm::TClasseExceptionSerialisable* ClasseException() const override { return &Classe; }                    \
                                                                                                                       \
private:

#define VSM_DEFINIR_EXCEPTION_SERIALISABLE_AVEC(EName, EBase, ADeclarerInstanciateurs)                                 \
    inline constinit const ::vsm::TClasseExceptionSerialisable EName::Classe = {                                       \
        {#EName, &EBase::Classe},                                                                                      \
        []() -> ::vsm::EExceptionSerialisable* { return new EName(); },                                                \
        ADeclarerInstanciateurs};

#define VSM_DEFINIR_EXCEPTION_SERIALISABLE(EName, EBase) VSM_DEFINIR_EXCEPTION_SERIALISABLE_AVEC(EName, EBase, nullptr)

class EExceptionSerialisable : public Exception, public IFSComplet, public IAvecMetaInfoClasse, public IObjetPossede {
public:
    static const TClasseExceptionSerialisable Classe;
    explicit EExceptionSerialisable(const QString& AMessage = QString()) : Exception(AMessage) {}
    EExceptionSerialisable(const EExceptionSerialisable&) = default;
    EExceptionSerialisable& operator=(const EExceptionSerialisable&) = default;
    ~EExceptionSerialisable() override;

    // Answers the interfaces the class declares; never counts.
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }
    IInterface* Interface() { return static_cast<IFSComplet*>(this); }

    virtual const TClasseExceptionSerialisable* ClasseException() const { return &Classe; }
    // The message.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseException()); }
    void DetruireObjet() override { delete this; }

    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseExceptionSerialisable* AClasse);
    static void DeclarerInstanciateurs(const TClasseExceptionSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);

    VSM_EXCEPTION_MEMBRES(EExceptionSerialisable)

protected:
    virtual bool ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet);
};

class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
public:
    explicit TInstanciateurExceptionSerialisable(const TClasseExceptionSerialisable* AClasse)
        : TCustomInstanciateur(AClasse) {}
    // Exceptions are not interfaced objects: only the interface form creates one.
    TObjetInterfacable* Instancier() override { return nullptr; }
    IPtr<IInterface> InstancierInterface() override;
};

// Writes an exception with its class name (the complete way).
void EcrireException(IFormatter* AFormatter, EExceptionSerialisable* AException);
// Reads an exception written by EcrireException; null for "NIL" or an object that
// is not an exception (which is dropped). Raise it with ->Raise(): it goes up with
// its own class.
std::unique_ptr<EExceptionSerialisable> LireException(IFormatter* AFormatter);

} // namespace vsm
