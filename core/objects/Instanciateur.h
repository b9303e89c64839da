#pragma once
// Objects that create instances of a given class on request.

#include "core/objects/ObjetInterfacable.h"

namespace vsm {

// A class reference: its name and its parent. Class descriptors built later
// (meta-information) extend this with factories and class-level operations.
struct TClassInfo {
    const char* Nom;
    const TClassInfo* Parent;

    // True when this class is AClasse or descends from it.
    bool HeriteDe(const TClassInfo* AClasse) const {
        for (const TClassInfo* c = this; c; c = c->Parent)
            if (c == AClasse)
                return true;
        return false;
    }
};

struct IInstanciateur : IInterface {
    static constexpr TGUID IID = "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}"_guid;
    virtual TObjetInterfacable* Instancier() = 0;
    virtual IPtr<IInterface> InstancierInterface() = 0;
};

class TCustomInstanciateur : public TObjetInterfacable, public IInstanciateur {
    VSM_INTERFACES(TObjetInterfacable, IInstanciateur)
public:
    explicit TCustomInstanciateur(const TClassInfo* AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}

    const TClassInfo* Classe() const { return FClasse; }
    // The basic interface of a new instance, or null when Instancier gave none.
    IPtr<IInterface> InstancierInterface() override {
        TObjetInterfacable* objet = Instancier();
        return objet ? IPtr<IInterface>(objet->Interface()) : IPtr<IInterface>();
    }

private:
    const TClassInfo* FClasse;
};

} // namespace vsm
