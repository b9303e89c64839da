#include "store/verification/Verification.h"

#include "core/application/ApplicationDBOrvandel.h"
#include "core/meta/SousErreur.h"
#include "core/objects/DictionnaireExtensions.h"
#include "platform/win/Clavier.h"
#include "store/verification/VerificateurTable.h"

#include <atomic>

namespace vsm {

// ---- Reports and options ------------------------------------------------------

void TRapportVerification::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(FCle);
}

void TRapportVerification::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormatter, AFormat);
    QString cle;
    if (AFormatter->LireChaine(cle) >= 0)
        FCle = cle;
}

TImplOptionsVerification::TImplOptionsVerification(TypeOptionsVerification AOptions,
                                                   const TRapportsVerification& ARapports)
    : FOptions(AOptions) {
    if (ARapports.empty())
        return;
    FRapports = ARapports;
    FOptions |= OptionVerification(OV_AvecRapports);
    for (TRapportVerification* rapport : FRapports) {
        if (FRapportsParCle.contains(rapport->Cle()))
            throw EListError(QStringLiteral("Doublons non autorisés"));
        FRapportsParCle.insert(rapport->Cle(), rapport);
    }
}

TRapportVerification* TImplOptionsVerification::GetRapport(const QString& ACle) {
    if (!AvecOption(FOptions, OV_AvecRapports))
        return nullptr;
    const auto it = FRapportsParCle.constFind(ACle);
    if (it == FRapportsParCle.constEnd())
        throw EListError(QStringLiteral("Elément introuvable : %1").arg(ACle));
    return it.value();
}

IPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions,
                                                    const TRapportsVerification& ARapports) {
    return IPtr<IOptionsVerification>(Creer<TImplOptionsVerification>(AOptions, ARapports));
}

QString TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
    switch (AOption) {
    case OV_AvecCorrection:
        return QStringLiteral("OV_AvecCorrection");
    case OV_ArretSurErreur:
        return QStringLiteral("OV_ArretSurErreur");
    case OV_AvecMessage:
        return QStringLiteral("OV_AvecMessage");
    default:
        return QStringLiteral("Inconnu");
    }
}

QString TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
    QStringList runs;
    int debut = -1;
    auto fermer = [&](int AFin) {
        QString run = StrOptionVerification(TypeOptionVerification(debut));
        if (AFin > debut)
            run += QStringLiteral("..") + StrOptionVerification(TypeOptionVerification(AFin));
        runs << run;
        debut = -1;
    };
    for (int v = OV_AvecCorrection; v <= OV_AvecRapports; ++v) {
        const bool membre = AvecOption(AOptions, TypeOptionVerification(v));
        if (membre && debut < 0)
            debut = v;
        else if (!membre && debut >= 0)
            fermer(v - 1);
    }
    if (debut >= 0)
        fermer(OV_AvecRapports);
    return u'[' + runs.join(u',') + u']';
}

// ---- Verifiables ---------------------------------------------------------------

TCustomVerifiable::TCustomVerifiable(TypeOptionsVerification AOptions, bool ALiberationAutomatique)
    : TObjetInterfacable(ALiberationAutomatique), FOptions(AOptions) {}

TCustomVerifiable::~TCustomVerifiable() = default;

void TCustomVerifiable::SetVerificationActive(bool AValeur) {
    if (AValeur == FVerificationActive)
        return;
    FVerificationActive = AValeur;
    if (FOnVerificationActiveChange)
        FOnVerificationActiveChange(static_cast<IVerifiable*>(this));
}

void TCustomVerifiable::Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

TCustomTracable& TCustomVerifiable::Tracable() {
    if (!FTracable)
        FTracable = IPtr<TCustomTracable>(Creer<TCustomTracable>(true));
    return *FTracable;
}

bool TCustomVerifiable::GetTraceActive() { return Tracable().GetTraceActive(); }

void TCustomVerifiable::SetTraceActive(bool AValeur) { Tracable().SetTraceActive(AValeur); }

QString TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
    if (!GetTraceActive())
        return QString();
    TCustomTraceur* traceur = ATraceur ? ATraceur : TraceurGlobal();
    QString r = traceur->TracerAttribut(QStringLiteral("VerificationActive"),
                                        FVerificationActive ? QStringLiteral("True") : QStringLiteral("False"));
    r += traceur->TracerAttribut(QStringLiteral("Options "), TChaineVerification::StrOptionsVerification(FOptions));
    return r;
}

QString TCustomVerifiable::TracerElements(bool, TCustomTraceur*) { return QString(); }

QString TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    return TCustomTracable::TracerObjet(static_cast<ITracable*>(this), ClassName(), AComplet, ATraceur);
}

QString TCustomVerifiable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : QString(); }

void TCustomVerifiable::VerifierEnFinDeLecture(IPtr<IErreur>& AErreur) { vsm::VerifierEnFinDeLecture(this, AErreur); }

void VerifierEnFinDeLecture(TCustomVerifiable* AVerificateur, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!AVerificateur || !AVerificateur->VerifierApresLecture())
        return;
    const TypeOptionsVerification options =
        win::ToucheControleEnfoncee() ? OptionsCorrectionManuelle : OptionsVerificationManuelle;
    IPtr<IOptionsVerification> opts = CreerOptionsVerification(options);
    IPtr<IErreur> erreur;
    static_cast<IVerifiable*>(AVerificateur)->Verifier(opts.get(), erreur);
    AjouterSousErreur(erreur, AErreur, QString(39, u'-') + QStringLiteral("\r\nERREURS VERIFICATIONS FIN LECTURE"));
}

// ---- Per-thread lists ------------------------------------------------------------

namespace {

// Each store gets its own generation, so a thread never reuses the list it
// kept for a store that has gone.
std::atomic<uint64_t> gGenerationStockages{0};

struct TListeGardee {
    uint64_t Generation = 0;
    TDonneesThread* Donnees = nullptr;
};
thread_local TListeGardee tListeGardee;

} // namespace

TStockageVerifiablesParThread::TStockageVerifiablesParThread(const void* AProprietaire)
    : TStockageInterfacesParThread(AProprietaire), FGeneration(++gGenerationStockages) {}

TStockageVerifiablesParThread::~TStockageVerifiablesParThread() { FEnDestruction = true; }

TDonneesThread& TStockageVerifiablesParThread::GetDonnees() {
    if (FEnDestruction)
        return TStockageInterfacesParThread::GetDonnees();
    TListeGardee& gardee = tListeGardee;
    if (gardee.Generation != FGeneration)
        gardee = {FGeneration, &TStockageInterfacesParThread::GetDonnees()};
    return *gardee.Donnees;
}

// ---- The service -----------------------------------------------------------------

bool TServiceVerifiables::Ajouter(IInterface* AInterface) {
    if (!Supports<IVerifiable>(AInterface))
        return false;
    return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface) {
    if (!Supports<IVerifiable>(AInterface))
        return false;
    return TServiceInterfaces::Enlever(AInterface);
}

IPtr<IErreur> TServiceVerifiables::Executer() {
    IPtr<IErreur> erreurPasse;
    // A copy: a verification may register or remove verifiables.
    std::vector<IPtr<IInterface>> verifiables(Interfaces().begin(), Interfaces().end());
    for (const IPtr<IInterface>& interface : verifiables) {
        IPtr<IVerifiable> verifiable = Supports<IVerifiable>(interface.get());
        if (!verifiable)
            continue;
        IPtr<IErreur> erreur;
        verifiable->Verifier(nullptr, erreur);
        AjouterSousErreur(erreur, erreurPasse, QStringLiteral("TServiceVerifiables.Verifier"));
    }
    return erreurPasse;
}

namespace {

// Hands the service's errors to the database level of the application.
class TRelaisErreursVerification {
public:
    static void Relayer(IErreur* AErreur) { SurErreurServiceVerification().Invoquer(AErreur); }
};

} // namespace

const TInfoClasseFinalisable TSingletonVerifiables::Classe = {"TSingletonVerifiables",
                                                             &TSingletonVerifiables::Finaliser};

TServiceOrvandel* TSingletonVerifiables::NouveauService() {
    auto* stockage = new TStockageVerifiablesParThread(nullptr);
    auto* service = new TServiceVerifiables(QStringLiteral("TSingletonVerifiables"), stockage);
    service->InvocateurErreur()->Ajouter(TypeProcSurErreurService(&TRelaisErreursVerification::Relayer));
    return service;
}

void TSingletonVerifiables::CreerService() { Service(true); }

IInvocateurMultiple<TypeProcSurErreurService>* TSingletonVerifiables::GetSurErreurService() {
    return static_cast<TServiceOrvandel*>(ObjetDe(Service(true)))->InvocateurErreur();
}

// ---- Module ------------------------------------------------------------------------

namespace {

// The register through which the stored bases enrol their verifier.
class TRegistreVerifiables : public TObjetInterfacable, public IRegistreVerifiables {
    VSM_INTERFACES(TObjetInterfacable, IRegistreVerifiables)
public:
    TRegistreVerifiables() : TObjetInterfacable(true) {}
    bool Ajouter(IInterface* AVerifiable) override { return TSingletonVerifiables::Ajouter(AVerifiable); }
    bool Enlever(IInterface* AVerifiable) override { return TSingletonVerifiables::Enlever(AVerifiable); }
};

TCompteurModule gCompteurModule;

void Initialiser() {
    if (!gCompteurModule.Initialiser())
        return;
    AnnoncerInitialisation("Verification");
    TObjetSerialisable::DeclarerMetaInfoClasse(&TRapportVerification::Classe);
    TObjetSerialisable::DeclarerMetaInfoClasse(&TRapportVerificationListeNumeros::Classe);
    IPtr<IInterface> registre(Creer<TRegistreVerifiables>()->Interface());
    TSingletonDictionnaireExtensions::AjouterExtension(IRegistreVerifiables::IID, registre.get());
}

void Finaliser() {
    if (!gCompteurModule.Finaliser())
        return;
    TSingletonDictionnaireExtensions::SupprimerExtension(IRegistreVerifiables::IID);
    AnnoncerFinalisation("Verification");
}

} // namespace

const TModule ModuleVerification = {"Verification", &Initialiser, &Finaliser};

} // namespace vsm
