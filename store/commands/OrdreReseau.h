#pragma once
// Network orders: serialisable objects that carry a request from one party to
// another and come back with a result. The published properties form the
// request and the response; the first one, ResultatTraiter, is the result. An
// order is executed with a behaviour: locally (it processes itself at once),
// synchronously or asynchronously (handed to the channel of its context). A
// network command is an order that expects no response unless it is sent
// synchronously. This single-station program processes orders locally; the
// channels are only the interfaces that a peer context would implement.

#include "core/meta/Resultat.h"
#include "store/commands/Serializable.h"

namespace vsm {

class TOrdreReseau;

// Written and read in request form (the orders' request operations).
struct IFSModeRequete : IInterface {
    static constexpr TGUID IID = "{7B29F8FB-8AA6-479A-8FB8-DE2D71589979}"_guid;
    virtual void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// Written and read in response form.
struct IFSModeReponse : IInterface {
    static constexpr TGUID IID = "{07DBB173-931F-429A-958A-903DE319E578}"_guid;
    virtual void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// An object with IFSModeRequete (resp. IFSModeReponse) is written and read
// through it; any other object as the complete way does.
extern const TInfoFormatSerialisation TFSModeRequete;
extern const TInfoFormatSerialisation TFSModeReponse;

// Processing an order at once, in this process. Every order implements it.
struct IComportementLocal : IInterface {
    static constexpr TGUID IID = "{1982CB37-9716-4172-B984-81D6F2D036B6}"_guid;
    virtual IPtr<IResultat> TraiterLocalement() = 0;
};

// The synchronous channel of a context: sends the order and waits for its result.
struct IComportementSynchrone : IInterface {
    static constexpr TGUID IID = "{D442571E-FAD3-46E7-B4CF-2E55DFC1E6E3}"_guid;
    virtual IPtr<IResultat> EnvoyerEtAttendre(TOrdreReseau* AOrdre, void* AArgument) = 0;
};

// The asynchronous channel of a context: sends the order.
struct IComportementAsynchrone : IInterface {
    static constexpr TGUID IID = "{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}"_guid;
    virtual IPtr<IResultat> Envoyer(TOrdreReseau* AOrdre, void* AArgument) = 0;
};

// A behaviour, used as a class: its one operation executes an order given its
// context and an extra argument. Failures come back as error results.
struct TClasseComportement : TClassInfo {
    IPtr<IResultat> (*Executer)(const TClasseComportement* AComportement, TObjetInterfacable* AOrdre,
                                IInterface* AContexte, void* AArgument);
};
using TypeClasseComportement = const TClasseComportement*;

// The abstract base: executing with it raises EAbstractError.
extern const TClasseComportement TComportementCS;
// When the object is an order, TraiterLocalement; otherwise an error "L'objet
// de classe %s n'est pas un TOrdreReseau".
extern const TClasseComportement TComportementLocal;
// Without a context, no result; hands the order to the context's
// IComportementSynchrone; otherwise an error result.
extern const TClasseComportement TComportementSynchrone;
// The same with IComportementAsynchrone.
extern const TClasseComportement TComportementAsynchrone;

// What a context offers its orders: the behaviour used when an order is
// executed without one.
struct IContexteOrdres : IInterface {
    static constexpr TGUID IID = "{33A03279-766D-4324-A937-3284369EB5A1}"_guid;
    virtual TypeClasseComportement ComportementParDefaut() = 0;
};

class TOrdreReseau : public TSerializable, public IComportementLocal, public IFSModeReponse, public IFSModeRequete {
    VSM_INTERFACES(TSerializable, IComportementLocal, IFSModeReponse, IFSModeRequete)
    VSM_SERIALIZABLE(TOrdreReseau)
public:
    // The virtual constructor: no context, a response expected.
    explicit TOrdreReseau(bool ALiberationAutomatique = true);
    // An order for AContexte; the response flag of the current sending is clear.
    explicit TOrdreReseau(IInterface* AContexte, bool ALiberationAutomatique = true);
    ~TOrdreReseau() override;

    // The processing of the order.
    virtual IPtr<IResultat> Traiter() = 0;
    // Every position but 0 belongs to the request, position 0 alone to the
    // response; AFormat is the field selector of that parameter.
    virtual bool EstParametreRequete(int AIndice, TypeClasseFormatSerialisation& AFormat);
    virtual bool EstParametreReponse(int AIndice, TypeClasseFormatSerialisation& AFormat);
    // Request: one byte, the response flag of the current sending, then the
    // request parameters. Response: the response parameters, nothing before.
    void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    virtual void AvantTraitement() {}
    virtual void ApresTraitement() {}

    // Executes with ABehaviour, else the context's default behaviour; with
    // neither, nothing happens and there is no result. For the call, a
    // response is expected when the order expects one or the behaviour is
    // synchronous.
    virtual IPtr<IResultat> Executer(TypeClasseComportement AComportement = nullptr, void* AArgument = nullptr);
    // AvantTraitement, Traiter, the result kept in ResultatTraiter, ApresTraitement.
    IPtr<IResultat> TraiterLocalement() override;
    virtual QString GetNomOrdre() const;

    IPtr<IResultat> ResultatTraiter();
    void SetResultatTraiter(const IPtr<IResultat>& AResultat);

    const IPtr<IInterface>& Contexte() const { return FContexte; }
    bool ReponseAttendue() const { return FReponseCreation; }
    bool ReponseEnvoiCourant() const { return FReponseEnvoi; }

    // Attaches TInstanciateurOrdreReseau to every order class's entry.
    static void DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);

protected:
    void SetReponseAttendue(bool AValeur) { FReponseCreation = AValeur; }

private:
    IPtr<IInterface> FContexte;
    bool FReponseCreation = true;
    bool FReponseEnvoi = false;
};

inline constexpr TDeclarationProprietePubliee DeclarationsTOrdreReseau[] = {
    {"ResultatTraiter", tkInterface, "IResultat"},
};
inline constinit const TInfosProprietesPubliees ProprietesTOrdreReseau{
    &TOrdreReseau::Classe, &TSerializable::Proprietes, DeclarationsTOrdreReseau};
VSM_DEFINIR_SERIALIZABLE_AVEC(TOrdreReseau, TSerializable, &ProprietesTOrdreReseau, &detail::AucuneInstance,
                              &TOrdreReseau::DeclarerInstanciateurs)

// An order that expects no response unless it is sent synchronously.
class TCommandeReseau : public TOrdreReseau {
    VSM_SERIALIZABLE(TCommandeReseau)
public:
    explicit TCommandeReseau(bool ALiberationAutomatique = true) : TOrdreReseau(ALiberationAutomatique) {}
    explicit TCommandeReseau(IInterface* AContexte, bool ALiberationAutomatique = true);
};
VSM_DEFINIR_SERIALIZABLE_AVEC(TCommandeReseau, TOrdreReseau, &ProprietesTOrdreReseau, &detail::AucuneInstance, nullptr)

// Creates an order of its class for a reader: freed at its last release, no context.
class TInstanciateurOrdreReseau : public TInstanciateurObjetSerialisable {
public:
    using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
    TObjetInterfacable* Instancier() override;
};

} // namespace vsm
