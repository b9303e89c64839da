#include "core/invocation/InvocateurMultiple.h"

namespace vsm {

// Presents the described interface: 0 to 2 on the concentrator itself (whose
// references live in its owner), every other operation to the owner's multicast.
class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
public:
    explicit TConcentrateurInvocateurMultiple(TInvocateurMultipleInterface* AProprietaire)
        : TConcentrateurDInterface(false), FProprietaire(AProprietaire) {}
    void Invoquer(int ANumero, const TTrameAppel& ATrame) override {
        if (ANumero < 3)
            TConcentrateurDInterface::Invoquer(ANumero, ATrame);
        else
            FProprietaire->Diffuser(ANumero, ATrame);
    }

private:
    TInvocateurMultipleInterface* FProprietaire;
};

TInvocateurMultipleInterface::TInvocateurMultipleInterface(IPtr<IInfoServiceInvocable> AInfo)
    : FInfo(std::move(AInfo)) {
    TInfoServiceInvocable* info = ObjetInfoService(FInfo.get());
    if (info && info->Dispatch()) {
        FConcentrateur = new TConcentrateurInvocateurMultiple(this);
        FConcentrateur->AttacherConteneur(Interface(), false);
        FConcentrateur->Initialiser(info->Dispatch());
    }
}

// The last release of the presented interface may be what frees this owner:
// the concentrator then goes once that release has returned.
TInvocateurMultipleInterface::~TInvocateurMultipleInterface() {
    if (FConcentrateur)
        FConcentrateur->Detruire();
}

IPtr<IInterface> TInvocateurMultipleInterface::InvocateurInterface() {
    return FConcentrateur ? FConcentrateur->GetInterfacePresentee() : nullptr;
}

void TInvocateurMultipleInterface::AjouterAbonne(IInterface* AAbonne) {
    if (AAbonne)
        FAbonnes.emplace_back(AAbonne);
}

void TInvocateurMultipleInterface::EnleverAbonne(IInterface* AAbonne) {
    for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it)
        if (it->get() == AAbonne) {
            IPtr<IInterface> ancien = std::move(*it);
            FAbonnes.erase(it);
            return;
        }
}

bool TInvocateurMultipleInterface::EstAbonne(IInterface* AAbonne) const {
    for (const IPtr<IInterface>& abonne : FAbonnes)
        if (abonne.get() == AAbonne)
            return true;
    return false;
}

void TInvocateurMultipleInterface::Diffuser(int ANumero, const TTrameAppel& ATrame) {
    if (FSuspension.Suspendu() || !FConcentrateur)
        return;
    IPtr<IInterface> garde(Interface());
    const std::vector<IPtr<IInterface>> copie = FAbonnes;
    for (const IPtr<IInterface>& abonne : copie)
        FConcentrateur->TransmettreAppel(abonne.get(), ANumero, ATrame);
}

TGestionnaireInvocateursMultiples::~TGestionnaireInvocateursMultiples() {
    std::unordered_map<const void*, IPtr<IInterface>> parType;
    std::unordered_map<TGUID, IPtr<IInterface>, TGUIDHash> parGuid;
    parType.swap(FDictParTypeInfo);
    parGuid.swap(FDictParGuid);
}

TObjetInterfacable* TGestionnaireInvocateursMultiples::Chercher(const void* ACle, const TGUID& AGuid,
                                                                TObjetInterfacable* (*ACreer)(),
                                                                TObjetInterfacable* (*AAdapter)(TObjetInterfacable*)) {
    if (auto it = FDictParTypeInfo.find(ACle); it != FDictParTypeInfo.end())
        return ObjetDe(it->second.get());
    IPtr<IInterface> invocateur;
    if (!AGuid.EstNul()) {
        if (auto it = FDictParGuid.find(AGuid); it != FDictParGuid.end()) {
            // Made for another type of that GUID, or from a description: the
            // type's own face over the shared invoker.
            TObjetInterfacable* face = AAdapter(ObjetDe(it->second.get()));
            if (face)
                invocateur = IPtr<IInterface>(face->Interface());
            FDictParTypeInfo.emplace(ACle, invocateur);
            return ObjetDe(invocateur.get());
        }
    }
    if (!invocateur) {
        TObjetInterfacable* o = ACreer();
        if (o)
            invocateur = IPtr<IInterface>(o->Interface());
        if (!AGuid.EstNul() && invocateur)
            FDictParGuid.emplace(AGuid, invocateur);
    }
    FDictParTypeInfo.emplace(ACle, invocateur);
    return ObjetDe(invocateur.get());
}

TInvocateurMultipleInterface* TGestionnaireInvocateursMultiples::InvocateurDeDescription(IInfoServiceInvocable* AInfo) {
    if (!AInfo)
        return nullptr;
    TGUID guid;
    AInfo->GuidService(guid);
    if (guid.EstNul())
        return nullptr;
    if (auto it = FDictParGuid.find(guid); it != FDictParGuid.end())
        return dynamic_cast<TInvocateurMultipleInterface*>(ObjetDe(it->second.get()));
    auto* invocateur = Creer<TInvocateurMultipleInterface>(IPtr<IInfoServiceInvocable>(AInfo));
    FDictParGuid.emplace(guid, IPtr<IInterface>(invocateur->Interface()));
    return invocateur;
}

} // namespace vsm
