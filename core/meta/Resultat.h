#pragma once
// Result objects: what went wrong, or what a partial operation achieved, with
// sub-results that detail it. A failing service builds a result and raises it
// (Lever) as EResultat, or EResultatAnnulation for a cancellation; the caller
// reads the result back from the exception. Results and these exceptions are
// serialisable, so a failure crosses a service boundary with its class and content.

#include "core/meta/ExceptionSerialisable.h"
#include "core/meta/ObjetSerialisable.h"

#include <vector>

namespace vsm {

struct IResultat;
using IResultats = std::vector<IPtr<IResultat>>;

struct IResultat : IInterface {
    static constexpr TGUID IID = "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}"_guid;
    virtual QString Message() = 0;
    virtual bool EstErreur() = 0;
    virtual bool EstAnnulation() = 0;
    virtual int32_t NombreResultats() = 0;
    // The direct sub-results, in insertion order.
    virtual IResultats Resultats() = 0;
    // Every descendant, depth first.
    virtual IResultats TousLesResultats() = 0;
    [[noreturn]] virtual void Lever() = 0;
    // A null argument is ignored; a result that would contain itself is refused.
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    virtual void AjouterA(IResultat* AParent) = 0;
};

struct IResultatAvecTitre : IInterface {
    static constexpr TGUID IID = "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}"_guid;
    virtual QString Titre() = 0;
};

struct IErreur : IResultat {
    static constexpr TGUID IID = "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}"_guid;
    // Gathers this error under AErreur, which becomes a new TErreur(ATexte) when null.
    virtual void AjouterDansErreur(IPtr<IErreur>& AErreur, const QString& ATexte) = 0;
};

struct IExceptionAvecResultat : IInterface {
    static constexpr TGUID IID = "{C275F90D-68F5-418E-82DF-A3280560C496}"_guid;
    virtual IPtr<IResultat> GetResultat() = 0;
};

// Marks the insufficient-rights result.
struct IResultatDroitsInsuffisant : IInterface {
    static constexpr TGUID IID = "{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}"_guid;
};

class TResultat : public TObjetSerialisable, public IResultat {
    VSM_INTERFACES(TObjetSerialisable, IResultat)
    VSM_OBJET_SERIALISABLE(TResultat)
public:
    TResultat() = default;
    ~TResultat() override;

    // This object as a result (derived classes reach IResultat more than once).
    IResultat* InterfaceResultat() { return this; }

    QString Message() override { return QString(); }
    bool EstErreur() override { return false; }
    bool EstAnnulation() override { return false; }
    int32_t NombreResultats() override { return int32_t(FResultats.size()); }
    IResultats Resultats() override { return FResultats; }
    IResultats TousLesResultats() override;
    [[noreturn]] void Lever() override;
    void AjouterResultat(IResultat* AResultat) override;
    void AjouterA(IResultat* AParent) override;

    // The number of sub-results, then each with its class name.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    IResultats FResultats;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultat, TObjetSerialisable)

// Forwards IResultat's operations (but EstErreur) of a class that reaches IResultat twice (through
// its base and through an interface extending it).
#define VSM_RESULTAT_TRANSMIS(Base)                                                                                    \
public:                                                                                                                \
    QString Message() override { return Base::Message(); }                                                             \
    bool EstAnnulation() override { return Base::EstAnnulation(); }                                                    \
    int32_t NombreResultats() override { return Base::NombreResultats(); }                                             \
    ::vsm::IResultats Resultats() override { return Base::Resultats(); }                                               \
    ::vsm::IResultats TousLesResultats() override { return Base::TousLesResultats(); }                                 \
    [[noreturn]] void Lever() override { Base::Lever(); }                                                              \
    void AjouterResultat(::vsm::IResultat* AResultat) override { Base::AjouterResultat(AResultat); }                   \
    void AjouterA(::vsm::IResultat* AParent) override { Base::AjouterA(AParent); }                                     \
                                                                                                                       \
private:

class TResultatAvecTitre : public TResultat, public IResultatAvecTitre {
    VSM_INTERFACES(TResultat, IResultatAvecTitre)
    VSM_OBJET_SERIALISABLE(TResultatAvecTitre)
public:
    virtual QString Titre() override { return QString(); }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatAvecTitre, TResultat)

class TErreur_ : public TResultat, public IErreur {
    VSM_INTERFACES(TResultat, IErreur)
    VSM_OBJET_SERIALISABLE(TErreur_)
    VSM_RESULTAT_TRANSMIS(TResultat)
public:
    bool EstErreur() override { return true; }
    void AjouterDansErreur(IPtr<IErreur>& AErreur, const QString& ATexte) override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TErreur_, TResultat)

class TErreur : public TErreur_ {
    VSM_OBJET_SERIALISABLE(TErreur)
public:
    TErreur() = default;
    explicit TErreur(const QString& AMessage) : FMessage(AMessage) {}
    QString Message() override { return FMessage; }
    // The sub-results, then the message.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FMessage;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TErreur, TErreur_)

class TErreurAnnulation : public TErreur {
    VSM_OBJET_SERIALISABLE(TErreurAnnulation)
public:
    using TErreur::TErreur;
    bool EstAnnulation() override { return true; }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TErreurAnnulation, TErreur)

// An exception carrying a result.
class EResultat : public EExceptionSerialisable, public IExceptionAvecResultat {
    VSM_INTERFACES(EExceptionSerialisable, IExceptionAvecResultat)
    VSM_EXCEPTION_SERIALISABLE(EResultat)
public:
    // The message is the result's.
    explicit EResultat(IPtr<IResultat> AResultat = nullptr);

    // AResultat takes the current result as a sub-result and becomes the result.
    void AjouterResultatParent(IPtr<IResultat> AResultat);
    IPtr<IResultat> GetResultat() override { return FResultat; }
    const IPtr<IResultat>& Resultat() const { return FResultat; }
    void SetResultat(IPtr<IResultat> AResultat) { FResultat = std::move(AResultat); }

    // The message, then the result with its class name.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    IPtr<IResultat> FResultat;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)

// Its class alone says that the operation was cancelled.
class EResultatAnnulation : public EResultat {
    VSM_EXCEPTION_SERIALISABLE(EResultatAnnulation)
public:
    using EResultat::EResultat;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)

} // namespace vsm
