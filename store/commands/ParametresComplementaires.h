#pragma once
// The value boxes that the persistence framework adds to the common ones:
// durations, single-precision reals and interface references. Serialisable
// objects whose published properties have these types, parameter blocks and
// service arguments declare them.
//
// - TParametreDuree (TypeDuree, "TypeDuree"): empty value 0.0, null value NaN,
//   exact numeric order, written as one 8-byte real.
// - TParametreSingle (float, "SINGLE"): empty value 0.0, null value NaN, exact
//   numeric order; written as an 8-byte real and read back to single precision.
// - TParametreInterface (IPtr<IInterface>, "IINTERFACE"): a counted reference;
//   replacing the value releases the previous interface first, and the box
//   releases its interface when it goes. Ordered by interface address; travels
//   as the object with its class identification.

#include "core/calendar/Duree.h"
#include "core/values/Parametre.h"

namespace vsm {

extern const TDescripteurValeur DescripteurValeurDuree;

struct TValeurDuree {
    using Valeur = TypeDuree;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurDuree; }
};

using TMethodesDuree = TMethodes<TValeurDuree>;

template <>
const TClasseParametre TParametre<TValeurDuree>::Classe;
using TParametreDuree = TParametre<TValeurDuree>;

extern const TDescripteurValeur DescripteurValeurSingle;

struct TValeurSingle {
    using Valeur = float;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurSingle; }
};

using TMethodesSingle = TMethodes<TValeurSingle>;

template <>
const TClasseParametre TParametre<TValeurSingle>::Classe;
using TParametreSingle = TParametre<TValeurSingle>;

extern const TDescripteurValeur DescripteurValeurInterface;

struct TValeurInterface {
    using Valeur = IPtr<IInterface>;
    static constexpr const TDescripteurValeur& Descripteur() { return DescripteurValeurInterface; }
};

using TMethodesInterface = TMethodes<TValeurInterface>;

class TParametreInterface : public TCustomParametre {
public:
    using Valeur = IPtr<IInterface>;
    static const TClasseParametre Classe;

    explicit TParametreInterface(const QString& ANom = QString()) : TCustomParametre(ANom, true) {}
    TParametreInterface(const QString& ANom, IPtr<IInterface> AValeur)
        : TCustomParametre(ANom, true), FValeur(std::move(AValeur)) {}
    ~TParametreInterface() override;

    const TClasseParametre* ClasseParametre() const override { return &Classe; }
    const IPtr<IInterface>& GetValeur() const { return FValeur; }
    void SetValeur(const IPtr<IInterface>& AValeur) { RemplacerValeur(&AValeur); }

    // "Valeur" with "$" and the interface address, then the object's own trace,
    // "Interface non traçable", or "NIL" when there is no interface.
    QString TracerDonnee(TCustomTraceur* ATraceur) override;

protected:
    void* ValeurBrute() override { return &FValeur; }

private:
    IPtr<IInterface> FValeur;
};

// Declares the three box classes (their links to the value types).
void DeclarerParametresComplementaires();

} // namespace vsm
