#include "core/invocation/ProxyGeneriqueServiceInvocable.h"

#include "core/invocation/AppelEmballe.h"
#include "core/meta/Formatter.h"
#include "core/objects/ConcentrateurDInterface.h"

namespace vsm {

void TProxyServiceLocal::InvoquerMethode(int32_t, IContexteSerialisation*, const QByteArray&, QByteArray&) {
    throw Exception(QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
}

// Presents the described interface for a proxy without service: every call
// from number 3 on is packed and sent through the proxy's transport.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
public:
    explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy)
        : TConcentrateurDInterface(false), FProxy(AProxy) {}
    void Invoquer(int ANumero, const TTrameAppel& ATrame) override {
        if (ANumero < 3)
            TConcentrateurDInterface::Invoquer(ANumero, ATrame);
        else
            FProxy->EnvoyerAppel(ANumero, ATrame);
    }

private:
    TProxyGeneriqueServiceInvocable* FProxy;
};

namespace {
// The last release of the presented interface may be what frees the proxy: the
// concentrator then goes once that release has returned.
void DetruireConcentrateur(TConcentrateurServiceInvocable* AConcentrateur) { AConcentrateur->Detruire(); }
} // namespace

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable() : FConcentrateur(nullptr, &DetruireConcentrateur) {}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(IPtr<IInfoServiceInvocable> AInfo,
                                                                 int32_t ATypeDeClient, bool AAsynchronePossible)
    : TProxyServiceInvocable(TGUID{}, ATypeDeClient, AAsynchronePossible), FInfo(std::move(AInfo)),
      FConcentrateur(nullptr, &DetruireConcentrateur) {
    if (FInfo)
        FInfo->GuidService(FGuidService);
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

bool TProxyGeneriqueServiceInvocable::InvocationAsynchronePossible() {
    return FInfo && FInfo->AsynchronePossible(true);
}

void TProxyGeneriqueServiceInvocable::InvoquerMethode(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                                      const QByteArray& AArguments, QByteArray& AResultat) {
    TInfoServiceInvocable* info = ObjetInfoService(FInfo.get());
    TInfoMethodeServiceInvocable* methode = info ? info->GetInfoMethodeDIndice(AIndiceMethode) : nullptr;
    if (!methode || AIndiceMethode < 3)
        throw EArgumentException(QStringLiteral("Erreur interne : le service %1 n'a pas d'opération numéro %2")
                                     .arg(FGuidService.ToString())
                                     .arg(AIndiceMethode));
    void* brut = nullptr;
    if (!FService || FService->QueryInterface(FGuidService, &brut) != S_OK || !brut)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : aucun service n'est attaché au proxy %1").arg(FGuidService.ToString()));
    IPtr<IInterface> service = IPtr<IInterface>::Adopter(static_cast<IInterface*>(brut));
    TAppelEmballe appel(methode, true);
    AResultat = appel.Executer(info->Dispatch(), service.get(), AIndiceMethode, AArguments, AContexte);
}

void TProxyGeneriqueServiceInvocable::EnvoyerAppel(int32_t ANumero, const TTrameAppel& ATrame) {
    TInfoServiceInvocable* info = ObjetInfoService(FInfo.get());
    TInfoMethodeServiceInvocable* methode = info ? info->GetInfoMethodeDIndice(ANumero) : nullptr;
    // A proxy without transport is never asked to pack a call.
    if (!methode || !FInvocateur)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : le proxy %1 n'a pas de transport").arg(FGuidService.ToString()));
    std::vector<void*> pile = PileDeTrame(methode, ATrame);
    const int32_t taille = int32_t(pile.size() * 4);
    IPtr<IContexteSerialisation> contexte = FInvocateur->GetContexte();
    TAppelEmballe appel(methode, false);
    QByteArray arguments = appel.EmballerEntrees(pile.data(), taille, contexte.get());
    QByteArray resultat;
    FInvocateur->InvoquerService(FGuidService, ANumero, arguments, methode->AutorisationsSpeciales(),
                                 FAsynchronePossible, resultat);
    appel.DeballerSorties(resultat, pile.data(), taille, contexte.get());
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObjet) {
    if (TProxyServiceInvocable::ChercherInterface(AIID, AObjet))
        return true;
    TInfoServiceInvocable* info = ObjetInfoService(FInfo.get());
    if (!info || !info->Dispatch() || AIID != FGuidService || AIID.EstNul())
        return false;
    if (!FConcentrateur) {
        FConcentrateur.reset(new TConcentrateurServiceInvocable(this));
        FConcentrateur->AttacherConteneur(Interface(), false);
        FConcentrateur->Initialiser(info->Dispatch());
    }
    IPtr<IInterface> presentee = FConcentrateur->GetInterfacePresentee();
    *AObjet = presentee.Detacher();
    return *AObjet != nullptr;
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Serialiser(AFormatter, AFormat);
    if (!FInfo)
        throw EInvalidOperation(QStringLiteral("Erreur interne : le proxy n'a pas de description"));
    FInfo->Serialiser(AFormatter, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Deserialiser(AFormatter, AFormat);
    IPtr<IInfoServiceInvocable> info(Creer<TInfoServiceInvocable>());
    info->Deserialiser(AFormatter, AFormat);
    FInfo = info;
    FConcentrateur.reset();
}

void TProxyGeneriqueServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::TracerInfoInvocation(AFormatter, AFormat);
    if (FInfo)
        FInfo->TracerInfoInvocation(AFormatter, AFormat);
}

} // namespace vsm
