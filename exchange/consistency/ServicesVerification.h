#pragma once
// What the verifiers of the grading tables share: the business services of the
// base they correct through, and the membership tests of graded students.

#include "core/containers/DynArray.h"
#include "model/base/BaseXiAmb.h"
#include "services/grades/ServiceRequis.h"
#include "store/net/NetBase.h"
#include "store/verification/VerificateurTable.h"

namespace vsm {

// The service I on the proxy list the base gives its store; raises "Service
// non recensé %s" when the base has no list or the list has no such service.
template <class I>
IPtr<I> ServiceDeBase(TBaseXi& ABase) {
    IPtr<IAccesListeProxies> acces = Supports<IAccesListeProxies>(ABase.ListeProxies());
    TListeProxiesServicesInvocables* liste = acces ? acces->ListeProxies() : nullptr;
    if (!liste)
        ErreurServiceNonRecense(I::IID);
    return ServiceRequis<I>(liste);
}

// Every student graded in the assessment belongs, at the assessment's date, to
// the service's group when it has one, else to its class. True when nobody is
// graded; false for a service that does not exist.
bool ElevesNotesDansRessourceDuService(TBaseXiAmb& ABase, uint32_t ADevoir, uint32_t AService);

// The service at the top of the parent chain of AService; 0 when a link of
// the chain names no live service (or the chain loops).
uint32_t ServiceRacineExistant(TBaseXiAmb& ABase, uint32_t AService);

// Runs one check over every article of ATable through the verifier V; what
// escapes the run is reported under AErreurMere like a finding, never raised.
template <class V>
void CorrigerUnitaireSansException(TBaseXiAmb* ABase, TXiClientServeur_* ATable, IPtr<IErreur>& AErreurMere,
                                   TVerificationsUnitaires AVerifications);
void SignalerExceptionVerification(const std::exception& AException, IPtr<IErreur>& AErreurMere);

template <class V>
void CorrigerUnitaireSansException(TBaseXiAmb* ABase, TXiClientServeur_* ATable, IPtr<IErreur>& AErreurMere,
                                   TVerificationsUnitaires AVerifications) {
    if (!ABase || !ATable)
        return;
    try {
        TVerificateurTable::CorrigerUnitaire<V>(ABase, ATable, AErreurMere, std::move(AVerifications));
    } catch (const std::exception& e) {
        SignalerExceptionVerification(e, AErreurMere);
    }
}

} // namespace vsm
