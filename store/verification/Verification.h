#pragma once
// Objects that check, and on request correct, their own consistency (a store
// table, the stored form of a base) answer IVerifiable. A verification runs
// with an options object and answers an error whose text lists what was found
// and corrected, or null when nothing was found; it never raises for what it
// finds. The verifiables service runs every registered verifiable of the
// thread when the program is idle, once something activates it.

#include "core/containers/StockageDonnees.h"
#include "core/invocation/ServiceOrvandel.h"
#include "core/journal/Traceur.h"
#include "core/meta/ObjetSerialisable.h"
#include "core/meta/Resultat.h"
#include "store/net/I_PersonnalisationNetBase.h"

#include <QtCore/QHash>

#include <atomic>

#include <vector>

namespace vsm {

enum TypeOptionVerification : uint8_t {
    OV_AvecCorrection = 0,
    OV_ArretSurErreur = 1,
    OV_AvecMessage = 2,
    OV_InvocationManuelle = 3,
    // Set by the options object itself when reports were given.
    OV_AvecRapports = 4,
};
// A set of TypeOptionVerification, one byte: bit n for value n.
using TypeOptionsVerification = uint8_t;

constexpr TypeOptionsVerification OptionVerification(TypeOptionVerification AOption) {
    return TypeOptionsVerification(1u << AOption);
}
constexpr bool AvecOption(TypeOptionsVerification AOptions, TypeOptionVerification AOption) {
    return (AOptions & OptionVerification(AOption)) != 0;
}

// The sets in use: idle-time verifiables; by hand and end of reading; with correction.
inline constexpr TypeOptionsVerification OptionsVerificationFond = 4;
inline constexpr TypeOptionsVerification OptionsVerificationManuelle = 12;
inline constexpr TypeOptionsVerification OptionsCorrectionManuelle = 13;

// A report that a verification may fill, known by its key. The caller creates
// and frees it; the options object only holds it.
class TRapportVerification : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TRapportVerification)
public:
    TRapportVerification() = default;
    explicit TRapportVerification(const QString& ACle) : FCle(ACle) {}

    const QString& Cle() const { return FCle; }
    void SetCle(const QString& ACle) { FCle = ACle; }
    // Drops what no longer stands; nothing here.
    virtual void Purger() {}

    // The key.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FCle;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TRapportVerification, TObjetSerialisable)

using TRapportsVerification = std::vector<TRapportVerification*>;

struct IOptionsVerification : IInterface {
    static constexpr TGUID IID = "{5B0E8C2D-3F71-4A6E-9D14-7C2B8A9E0F35}"_guid;
    virtual TypeOptionsVerification GetOptions() = 0;
    virtual bool GetArretDemande() = 0;
    virtual void SetArretDemande(bool AValeur) = 0;
    virtual void GetRapports(TRapportsVerification& ARapports) = 0;
    // Null without reports; EListError for a key that no report has.
    virtual TRapportVerification* GetRapport(const QString& ACle) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public IOptionsVerification {
    VSM_INTERFACES(TObjetInterfacable, IOptionsVerification)
public:
    // EListError when two reports share a key.
    TImplOptionsVerification(TypeOptionsVerification AOptions, const TRapportsVerification& ARapports);

    TypeOptionsVerification GetOptions() override { return FOptions; }
    bool GetArretDemande() override { return FArretDemande; }
    void SetArretDemande(bool AValeur) override { FArretDemande = AValeur; }
    void GetRapports(TRapportsVerification& ARapports) override { ARapports = FRapports; }
    TRapportVerification* GetRapport(const QString& ACle) override;

private:
    TypeOptionsVerification FOptions;
    bool FArretDemande = false;
    TRapportsVerification FRapports;
    QHash<QString, TRapportVerification*> FRapportsParCle;
};

IPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions,
                                                    const TRapportsVerification& ARapports = {});

class TChaineVerification {
public:
    TChaineVerification() = delete;
    // "Inconnu" beyond OV_AvecMessage.
    static QString StrOptionVerification(TypeOptionVerification AOption);
    // Runs of consecutive members as "first..last", separated by ",", in brackets.
    static QString StrOptionsVerification(TypeOptionsVerification AOptions);
};

struct IVerifiable : IInterface {
    static constexpr TGUID IID = "{C3A4E1F0-8B27-4D5C-A6E9-1F0B2D3C4E58}"_guid;
    virtual void Desactiver() = 0;
    virtual bool GetVerificationActive() = 0;
    virtual void SetVerificationActive(bool AValeur) = 0;
    // Null options are allowed. AErreur is null when nothing was found.
    virtual void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) = 0;
};

using TypeProcVerificationActiveChange = TEvenement<void(IVerifiable*)>;

// The base of verifiables. As the verifier of a stored base it also runs the
// end-of-read verification, when its VerifierApresLecture flag is on.
class TCustomVerifiable : public TObjetInterfacable,
                          public IVerifiable,
                          public ITracable,
                          public IVerificationFinLecture {
    VSM_INTERFACES(TObjetInterfacable, IVerifiable, ITracable, IVerificationFinLecture)
public:
    // ALiberationAutomatique false for a verifiable embedded in its owner.
    TCustomVerifiable(TypeOptionsVerification AOptions, bool ALiberationAutomatique);
    ~TCustomVerifiable() override;

    void Desactiver() override { SetVerificationActive(false); }
    bool GetVerificationActive() override { return FVerificationActive; }
    void SetVerificationActive(bool AValeur) override;
    // Finds nothing here.
    void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

    bool GetTraceActive() override;
    void SetTraceActive(bool AValeur) override;
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;

    void VerifierEnFinDeLecture(IPtr<IErreur>& AErreur) override;

    TypeOptionsVerification Options() const { return FOptions; }
    const TypeProcVerificationActiveChange& OnVerificationActiveChange() const { return FOnVerificationActiveChange; }
    void SetOnVerificationActiveChange(const TypeProcVerificationActiveChange& AEvenement) {
        FOnVerificationActiveChange = AEvenement;
    }
    bool VerifierApresLecture() const { return FVerifierApresLecture; }
    void SetVerifierApresLecture(bool AValeur) { FVerifierApresLecture = AValeur; }

private:
    TCustomTracable& Tracable();

    IPtr<TCustomTracable> FTracable;
    bool FVerificationActive = true;
    bool FVerifierApresLecture = false;
    TypeProcVerificationActiveChange FOnVerificationActiveChange;
    TypeOptionsVerification FOptions;
};

// Per-thread lists of verifiables. A thread's list is looked up once and then
// kept by that thread, until the store starts its destruction.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
public:
    explicit TStockageVerifiablesParThread(const void* AProprietaire);
    ~TStockageVerifiablesParThread() override;
    TDonneesThread& GetDonnees() override;

private:
    const uint64_t FGeneration;
    std::atomic<bool> FEnDestruction{false};
};

// Runs every verifiable of the calling thread, in registration order, without options.
class TServiceVerifiables : public TServiceInterfaces {
public:
    TServiceVerifiables(const QString& ANom, TStockageDonnees* AStockage) : TServiceInterfaces(ANom, AStockage) {}
    // Only interfaces that answer IVerifiable.
    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;

protected:
    IPtr<IErreur> Executer() override;
};

// The single verifiables service, registered with the application services
// under the default kind and the first priority, inactive until something
// activates it. Its errors also reach the database level of the application.
class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
public:
    // Creates and registers the service when it does not exist yet.
    static void CreerService();
    // Null when there is none and ACreer is false.
    static IServiceOrvandel* GetService(bool ACreer) { return Service(ACreer); }
    // The service's error event, creating the service first.
    static IInvocateurMultiple<TypeProcSurErreurService>* GetSurErreurService();

    // What the service framework needs.
    static TServiceOrvandel* NouveauService();
    static constexpr auto Genre = TServicesApplication::S_Defaut;
    static constexpr auto Priorite = TServicesApplication::PS_1;
    static constexpr bool ActifAuDepart = false;
    static const TInfoClasseFinalisable Classe;
};

// The end-of-read verification of a stored base's verifier: nothing when its
// VerifierApresLecture flag is off; otherwise a verification by hand (with
// correction while the Control key is held down), whose error comes back
// under the title "ERREURS VERIFICATIONS FIN LECTURE".
void VerifierEnFinDeLecture(TCustomVerifiable* AVerificateur, IPtr<IErreur>& AErreur);

// Puts the verifiables register in the extension registry (for the stored
// bases) and the report classes in the class registry.
extern const TModule ModuleVerification;

} // namespace vsm
