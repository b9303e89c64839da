#pragma once
// A serialisation context: a named directory of the objects and interfaces
// that serialised objects refer to without carrying them (the stored base,
// its store, the data block a command targets). A formatter carries it and
// never looks into it; readers ask it by name.

#include "core/meta/I_Formatter.h"
#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <type_traits>

namespace vsm {

// An object of the directory, of any polymorphic class: its address and a way
// to convert it to any of its public base classes.
class TObjetContexte {
public:
    TObjetContexte() = default;
    template <class T>
    TObjetContexte(T* AObjet) // NOLINT: an object converts implicitly
        : FAdresse(const_cast<void*>(static_cast<const void*>(AObjet))), FLancer(AObjet ? &Lancer<T> : nullptr) {}

    bool EstVide() const { return FAdresse == nullptr; }
    explicit operator bool() const { return FAdresse != nullptr; }
    // The object as a T, null when it is none (or not of that class).
    // An object of the system's own root class (TObjetInterfacable) also
    // converts to a class derived from the class it was registered as.
    template <class U>
    U* Comme() const {
        if (!FLancer)
            return nullptr;
        if constexpr (std::is_base_of_v<U, TObjetInterfacable> || !std::is_polymorphic_v<U>) {
            try {
                FLancer(FAdresse);
            } catch (U* AObjet) {
                return AObjet;
            } catch (...) {
            }
        } else {
            try {
                FLancer(FAdresse);
            } catch (U* AObjet) {
                return AObjet;
            } catch (TObjetInterfacable* AObjet) {
                return dynamic_cast<U*>(AObjet);
            } catch (...) {
            }
        }
        return nullptr;
    }
    template <class U>
    bool Est() const {
        return Comme<U>() != nullptr;
    }
    // Same object.
    friend bool operator==(const TObjetContexte& A, const TObjetContexte& B) { return A.FAdresse == B.FAdresse; }

private:
    // Raising the pointer with its registered type lets a handler for any
    // public base class catch it: the language's own conversion rules decide.
    template <class T>
    [[noreturn]] static void Lancer(void* AAdresse) {
        throw static_cast<T*>(AAdresse);
    }

    void* FAdresse = nullptr;
    void (*FLancer)(void*) = nullptr;
};

struct IContexteSerialisationObjets : IContexteSerialisation {
    static constexpr TGUID IID = "{BF759BBD-C228-427F-85DB-BA0E64652A47}"_guid;
    // EListError "Elément introuvable : %s" when the name is not registered.
    virtual TObjetContexte GetObjet(const QString& ANom) = 0;
    // An empty object removes the name.
    virtual void SetObjet(const QString& ANom, const TObjetContexte& AObjet) = 0;
    // EListError "Elément introuvable : %s" when the name is not registered.
    virtual IPtr<IInterface> GetInterface(const QString& ANom) = 0;
    // Null removes the name.
    virtual void SetInterface(const QString& ANom, IInterface* AInterface) = 0;
};

class TContexteSerialisation : public TObjetInterfacable, public IContexteSerialisationObjets {
    VSM_INTERFACES(TObjetInterfacable, IContexteSerialisationObjets, IContexteSerialisation)
public:
    TContexteSerialisation() = default;
    ~TContexteSerialisation() override;

    TObjetContexte GetObjet(const QString& ANom) override;
    void SetObjet(const QString& ANom, const TObjetContexte& AObjet) override;
    IPtr<IInterface> GetInterface(const QString& ANom) override;
    void SetInterface(const QString& ANom, IInterface* AInterface) override;

    bool ContientObjet(const QString& ANom) const { return FObjets.contains(ANom); }
    bool ContientInterface(const QString& ANom) const { return FInterfaces.contains(ANom); }

    // The dictionaries' error for a missing name.
    [[noreturn]] static void ErreurNomAbsent(const QString& ANom);

private:
    QHash<QString, TObjetContexte> FObjets;
    QHash<QString, IPtr<IInterface>> FInterfaces;
};

// The object of ANom in the context of AContexte as a T: null when the context
// has no directory or no such name, or when the object is of another class.
template <class T>
T* ObjetDuContexte(IContexteSerialisation* AContexte, const QString& ANom) {
    IPtr<IContexteSerialisationObjets> c = Supports<IContexteSerialisationObjets>(AContexte);
    if (!c)
        return nullptr;
    try {
        return c->GetObjet(ANom).template Comme<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

class TXiClientServeur_;

// The name under which a serialised reference names a table: the stored name
// given by its persistence link (its stored table), or its class name when it
// has none; "" for no table.
QString NomTableXi(TXiClientServeur_* ATable);
// The table that the formatter's context gives for a name read from a stream:
// the store table of the stored table of that name, or the store table itself.
// EInvalidOperation when there is none.
TXiClientServeur_* TableXiDuContexte(IFormatter* AFormateur, const QString& ANom);

} // namespace vsm
