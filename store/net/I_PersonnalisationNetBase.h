#pragma once
// What an edition supplies to its stored bases: the base instanciator creates
// a base with its store and gives each base its file object, serialisation
// context, opening modes, work session, patchers and checks; it publishes the
// current base. Besides, the controllers a stored base runs around its reads
// and writes.

#include "core/meta/Resultat.h"
#include "core/options/Version.h"
#include "platform/rtl/Interface.h"
#include "store/net/VerrouFichierBase.h"

#include <vector>

namespace vsm {

class TNetBase;
class TBaseXi;
class TGestionnaireInvocateursMultiples;
class TListeProxiesServicesInvocables;
struct IContexteSerialisation;
struct IControleBase;
struct IFichierNetBase;
struct IListeNetFormatterClass;
struct ISessionDeTravail;

using TypeModesOuvertureFichier = std::vector<TypeModeOuvertureFichier>;

// A correction applied to a base after every reading.
struct IPatcheurBase : IInterface {
    static constexpr TGUID IID = "{5B8943E7-156B-4E7A-9F77-CC010340A8AA}"_guid;
    virtual void Appliquer(TNetBase* ANetBase, const TypeVersion& AVersionFichier, bool AConversionNecessaire,
                           IPtr<IErreur>& AErreur) = 0;
};

// Run once a base is loaded; may abandon the reading by raising EExceptionAbandonLecture.
struct IControleurPostLecture : IInterface {
    static constexpr TGUID IID = "{91410757-61D8-45DF-B60D-83C5A04E3787}"_guid;
    virtual void Controler(TNetBase* ANetBase) = 0;
};

// Run before every write of a base; may refuse it by raising (EExceptionControlePreEcriture).
struct IControleurPreEcriture : IInterface {
    static constexpr TGUID IID = "{7E7A1A42-452D-4599-81E1-02709FB3CBBA}"_guid;
    virtual void Controler(TNetBase* ANetBase) = 0;
};

// Run after a write to the base's own file while direct writing is on, and when it is turned on.
struct IControleurPostEcriture : IInterface {
    static constexpr TGUID IID = "{9E39FDC9-91B6-4CB1-BE2D-F16E2BB1ACF0}"_guid;
    virtual void Controler(TNetBase* ANetBase) = 0;
};

// The check an instanciator gives for the end of every reading: an error result or null.
struct IControleFinLecture : IInterface {
    static constexpr TGUID IID = "{CF964234-7B88-4202-85F1-FCAC1CD3F1EB}"_guid;
    virtual void Controler(TNetBase* ANetBase, IPtr<IErreur>& AErreur) = 0;
};

// The verifier of a loaded base, as the stored base uses it: its end-of-read
// verification. The verification framework's verifiable implements it.
struct IVerificationFinLecture : IInterface {
    static constexpr TGUID IID = "{2FBAE8F8-FCC1-47B9-8240-ECF4005266B0}"_guid;
    virtual void VerifierEnFinDeLecture(IPtr<IErreur>& AErreur) = 0;
};

// The register of the verifiables run at idle time, found in the extension
// registry under its IID (the verification framework registers it).
struct IRegistreVerifiables : IInterface {
    static constexpr TGUID IID = "{E2F1B4C0-57DC-4560-A176-B6ABBD6B87F7}"_guid;
    virtual bool Ajouter(IInterface* AVerifiable) = 0;
    virtual bool Enlever(IInterface* AVerifiable) = 0;
};

// Where the published base's serialisation context and service proxies go.
struct ICiblePublicationBase : IInterface {
    static constexpr TGUID IID = "{4D5C2EEA-5C00-46E7-8B08-1F8910EA51EB}"_guid;
    // Null clears it.
    virtual void SetContexteSerialisation(IContexteSerialisation* AContexte) = 0;
    virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
    virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
};

struct IPersonnalisationNetBase : IInterface {
    static constexpr TGUID IID = "{4563F121-CE73-4E27-9F22-8897CD750A47}"_guid;
    virtual void CreerContexteSerialisation(TNetBase* ANetBase, IPtr<IContexteSerialisation>& AContexte) = 0;
    // The base file object of ANetBase (its owner).
    virtual void CreerFichierNetBase(TNetBase* ANetBase, IPtr<IFichierNetBase>& AFichier) = 0;
    virtual void GetModesOuverture(TNetBase* ANetBase, TypeModesOuvertureFichier& AModes) = 0;
    virtual void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TNetBase* ANetBase,
                                       IControleBase* AControleBase, IPtr<ISessionDeTravail>& ASession) = 0;
    virtual void GetPatcheurs(TNetBase* ANetBase, std::vector<IPtr<IPatcheurBase>>& APatcheurs) = 0;
    virtual void GetControleFinLecture(IPtr<IControleFinLecture>& AControle) = 0;
    virtual void InitialiserBase(TNetBase* ANetBase) = 0;
    virtual void ApresOuverture(TNetBase* ANetBase) = 0;
    virtual void AvantFermeture(TNetBase* ANetBase) = 0;
    // Told when a base releases its content, before AvantFermeture.
    virtual void NotifierLiberation() = 0;
    virtual void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) = 0;
    // Two settings of an edition that nothing in the store reads a meaning from.
    virtual int32_t GetParametreEntier() = 0;
    virtual bool GetParametreBooleen() = 0;
    // The verifier of a loaded base (none by default); it may answer IVerificationFinLecture.
    virtual void GetVerifiable(TNetBase* ANetBase, IPtr<IInterface>& AVerifiable) = 0;
};

struct IInstanciateurBase : IInterface {
    static constexpr TGUID IID = "{F3A6C1D2-8B47-4E95-A0C3-6D12E7B94F58}"_guid;
    // A new store and its stored base numbered ANumeroBase; the caller owns both.
    virtual void CreerBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) = 0;
    virtual TNetBase* GetBasePubliee() = 0;
    // Null unpublishes. "Impossible de publier deux bases" when another is published.
    virtual void PublierBase(TNetBase* ANetBase) = 0;
};

} // namespace vsm
