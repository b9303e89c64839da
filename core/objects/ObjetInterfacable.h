#pragma once
// The system's own reference-counted object. It answers QueryInterface, AddRef
// and Release itself, frees itself when its count falls to zero (unless told
// otherwise) and can be aggregated into a container that then holds its
// references and, optionally, answers its interface lookups.

#include "platform/rtl/Interface.h"

#include <utility>

namespace vsm {

struct IAvecConteneur : IInterface {
    static constexpr TGUID IID = "{9F05F894-1D75-4419-9290-49726A62FAA8}"_guid;
    // The container (counted copy), or null.
    virtual IPtr<IInterface> GetConteneur() = 0;
    virtual bool AttacherConteneur(IInterface* AConteneur, bool ADelegationInterfaces) = 0;
};

class TObjetInterfacable;

namespace detail {
// Looks AIID up among the interfaces I... that AObjet declares.
template <class... I, class T>
bool ChercherParmi(T* AObjet, const TGUID& AIID, void** AResultat) {
    void* trouve = nullptr;
    ((void)(trouve == nullptr && AIID == I::IID ? (trouve = static_cast<I*>(AObjet), true) : false), ...);
    if (!trouve)
        return false;
    *AResultat = trouve;
    AObjet->AddRef();
    return true;
}
} // namespace detail

// Placed first in every class that implements interfaces of its own:
//   class TExemple : public TObjetInterfacable, public IExemple {
//       VSM_INTERFACES(TObjetInterfacable, IExemple)
// It routes the basic operations of every interface to the object and adds
// the listed interfaces to its lookup, before those of Base.
#define VSM_INTERFACES(Base, ...)                                                                                \
public:                                                                                                          \
    ::vsm::HRESULT QueryInterface(const ::vsm::TGUID& AIID, void** AObjet) override {                           \
        return Base::QueryInterface(AIID, AObjet);                                                               \
    }                                                                                                            \
    int32_t AddRef() override { return Base::AddRef(); }                                                         \
    int32_t Release() override { return Base::Release(); }                                                       \
                                                                                                                 \
protected:                                                                                                       \
    bool ChercherInterfaceDeclaree(const ::vsm::TGUID& AIID, void** AObjet) override {                          \
        return ::vsm::detail::ChercherParmi<__VA_ARGS__>(this, AIID, AObjet) ||                                  \
               Base::ChercherInterfaceDeclaree(AIID, AObjet);                                                    \
    }                                                                                                            \
                                                                                                                 \
private:

class TObjetInterfacable : public IAvecConteneur {
public:
    explicit TObjetInterfacable(bool ALiberationAutomatique = true) : FLiberationAutomatique(ALiberationAutomatique) {}
    virtual ~TObjetInterfacable();
    TObjetInterfacable(const TObjetInterfacable&) = delete;
    TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t AddRef() override;
    int32_t Release() override;
    IPtr<IInterface> GetConteneur() override;
    bool AttacherConteneur(IInterface* AConteneur, bool ADelegationInterfaces) override;

    // Destroys the object now when nothing holds it; otherwise the last Release will.
    void Liberer();
    void AnnulerLiberationAutomatique() { FLiberationAutomatique = false; }
    // Destruction by an owner (or a container): immediate when nothing holds the
    // object, otherwise as soon as the last reference or forwarded Release ends.
    void Detruire();

    // The basic interface of this object.
    IInterface* Interface() { return static_cast<IAvecConteneur*>(this); }
    QString ClassName() const;

    int32_t RefCount() const { return FRefCount; }
    IInterface* Conteneur() const { return FConteneur; }
    bool DelegationInterfaces() const { return FDelegationInterfaces; }
    bool LiberationAutomatique() const { return FLiberationAutomatique; }
    bool Construit() const { return FConstruit; }
    bool EnDestruction() const { return FEnDestruction; }

    // Called once the constructor has returned (see Creer).
    void MarquerConstruit() { FConstruit = true; }

protected:
    // The object's own lookup; extensible objects and concentrators add theirs.
    virtual bool ChercherInterface(const TGUID& AIID, void** AObjet) { return ChercherInterfaceDeclaree(AIID, AObjet); }
    // The interfaces the class declares (VSM_INTERFACES) and those of its ancestors.
    virtual bool ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet);
    // Marks the start of destruction so that releases made while it runs never destroy again.
    void CommencerDestruction() {
        FEnDestruction = true;
        FLiberationAutomatique = false;
    }

private:
    void DetruireMaintenant();

    int32_t FRefCount = 0;
    IInterface* FConteneur = nullptr;
    bool FDelegationInterfaces = false;
    bool FLiberationAutomatique;
    bool FConstruit = false;
    bool FEnDestruction = false;
    bool FDestructionDifferee = false;
    int32_t FReleasesConteneurEnCours = 0;
};

// Creates an object and marks it constructed: the only way to get objects that
// free themselves. A constructor may take and drop references to itself safely.
template <class T, class... A>
T* Creer(A&&... AArgs) {
    T* objet = new T(std::forward<A>(AArgs)...);
    objet->MarquerConstruit();
    return objet;
}

// The object behind an interface pointer, or null when it is not one of ours.
TObjetInterfacable* ObjetDe(IInterface* AInterface);

} // namespace vsm
