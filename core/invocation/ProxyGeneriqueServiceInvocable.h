#pragma once
// The two concrete proxies. The local proxy serves services that must only be
// called in this process. The generic proxy carries the description of its
// service interface: it runs packed calls on its service (InvoquerMethode) and,
// when it has no service, presents the interface itself and packs every call
// for its transport.

#include "core/invocation/ProxyServiceInvocable.h"

#include <memory>

namespace vsm {

class TProxyServiceLocal : public TProxyServiceInvocable {
    VSM_OBJET_SERIALISABLE(TProxyServiceLocal)
public:
    TProxyServiceLocal() : TProxyServiceInvocable(TGUID{}, TypeDeClientLocal, false) {}
    explicit TProxyServiceLocal(const TGUID& AGuidService)
        : TProxyServiceInvocable(AGuidService, TypeDeClientLocal, false) {}

    bool InvocationAsynchronePossible() override { return false; }
    // "L'invocation à distance n'est pas autorisée pour ce type de service"
    void InvoquerMethode(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& AArguments,
                         QByteArray& AResultat) override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)

class TConcentrateurServiceInvocable;

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable, public IAvecInfoServiceInvocable {
    VSM_INTERFACES(TProxyServiceInvocable, IAvecInfoServiceInvocable)
    VSM_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable)
public:
    TProxyGeneriqueServiceInvocable();
    TProxyGeneriqueServiceInvocable(IPtr<IInfoServiceInvocable> AInfo, int32_t ATypeDeClient, bool AAsynchronePossible);
    ~TProxyGeneriqueServiceInvocable() override;

    IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
    // The description's strict answer.
    bool InvocationAsynchronePossible() override;
    // Unpacks the call, runs it on the service, packs the out-values in reverse order.
    void InvoquerMethode(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& AArguments,
                         QByteArray& AResultat) override;

    // The proxy's part, then the description.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // Client side of a packed call of operation ANumero (through the transport).
    void EnvoyerAppel(int32_t ANumero, const TTrameAppel& ATrame);

protected:
    bool ChercherInterface(const TGUID& AIID, void** AObjet) override;

private:
    IPtr<IInfoServiceInvocable> FInfo;
    std::unique_ptr<TConcentrateurServiceInvocable, void (*)(TConcentrateurServiceInvocable*)> FConcentrateur;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

} // namespace vsm
