#include "store/net/InstanciateurBase.h"

#include "store/net/NetBase.h"
#include "store/net/NetXi.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/BaseXi.h"

namespace vsm {

// --- TContexteSerialisationNetBase

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {
    SetObjet(QStringLiteral("NetBase"), TObjetContexte(ANetBase));
    if (ANetBase && ANetBase->BaseXi())
        SetObjet(QStringLiteral("BaseXi"), TObjetContexte(ANetBase->BaseXi()));
}

TContexteSerialisationNetBase::~TContexteSerialisationNetBase() = default;

void TContexteSerialisationNetBase::Detacher() {
    FNetBase = nullptr;
    SetObjet(QStringLiteral("NetBase"), TObjetContexte());
    SetObjet(QStringLiteral("BaseXi"), TObjetContexte());
}

TObjetContexte TContexteSerialisationNetBase::GetObjet(const QString& ANom) {
    if (FNetBase)
        if (TCustomNetDonnee* d = FNetBase->GetNetDonneeParNom(ANom))
            return TObjetContexte(d);
    return TContexteSerialisation::GetObjet(ANom);
}

TXiClientServeur_* TContexteSerialisationNetBase::TableParNomStocke(const QString& ANom) {
    TNetXi* t = FNetBase ? FNetBase->GetNetTableParNom(ANom) : nullptr;
    return t ? t->Xi() : nullptr;
}

INetTableArticlesInvocation* TContexteSerialisationNetBase::NetTableDeNom(const QString& ANom) {
    TNetXi* t = FNetBase ? FNetBase->GetNetTableParNom(ANom) : nullptr;
    if (!t)
        return nullptr;
    // Not counted: the base owns its tables for as long as the context serves it.
    IPtr<INetTableArticlesInvocation> i = Supports<INetTableArticlesInvocation>(t->Interface());
    return i.get();
}

// --- TCustomInstanciateurBase

TCustomInstanciateurBase::TCustomInstanciateurBase(bool AAvecProxies) : FAvecProxies(AAvecProxies) {}

TCustomInstanciateurBase::~TCustomInstanciateurBase() = default;

void TCustomInstanciateurBase::CreerContexteSerialisation(TNetBase* ANetBase, IPtr<IContexteSerialisation>& AContexte) {
    AContexte = IPtr<IContexteSerialisation>(
        static_cast<IContexteSerialisationObjets*>(Creer<TContexteSerialisationNetBase>(ANetBase)));
}

void TCustomInstanciateurBase::GetModesOuverture(TNetBase*, TypeModesOuvertureFichier& AModes) {
    AModes = {GOF_LectureEcritureExclusive};
}

void TCustomInstanciateurBase::CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TNetBase*,
                                                     IControleBase* AControleBase, IPtr<ISessionDeTravail>& ASession) {
    ASession = IPtr<ISessionDeTravail>(Creer<TNetSessionDeTravail>(AInvocateurs, IPtr<IInterface>(AControleBase)));
}

void TCustomInstanciateurBase::GetPatcheurs(TNetBase*, std::vector<IPtr<IPatcheurBase>>& APatcheurs) {
    APatcheurs.clear();
}

void TCustomInstanciateurBase::GetControleFinLecture(IPtr<IControleFinLecture>& AControle) { AControle = nullptr; }

void TCustomInstanciateurBase::InitialiserBase(TNetBase*) {}

void TCustomInstanciateurBase::ApresOuverture(TNetBase* ANetBase) {
    if (ANetBase && ANetBase->GetNumeroBase() == 0)
        PublierBase(ANetBase);
}

void TCustomInstanciateurBase::AvantFermeture(TNetBase* ANetBase) {
    if (ANetBase && ANetBase == FBasePubliee)
        PublierBase(nullptr);
}

void TCustomInstanciateurBase::NotifierLiberation() {}

void TCustomInstanciateurBase::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) { AListe = nullptr; }

void TCustomInstanciateurBase::GetVerifiable(TNetBase*, IPtr<IInterface>& AVerifiable) { AVerifiable = nullptr; }

IPtr<ICiblePublicationBase> TCustomInstanciateurBase::CiblePublication() { return nullptr; }

void TCustomInstanciateurBase::PublierBase(TNetBase* ANetBase) {
    if (ANetBase == FBasePubliee)
        return;
    if (FBasePubliee && ANetBase)
        throw Exception(QStringLiteral("Impossible de publier deux bases"));
    if (IPtr<ICiblePublicationBase> cible = CiblePublication()) {
        if (ANetBase) {
            if (FAvecProxies)
                cible->AjouterListeProxies(ANetBase->ListeProxiesLocale());
            cible->SetContexteSerialisation(ANetBase->Contexte().get());
        } else {
            if (FAvecProxies)
                cible->RetirerListeProxies(FBasePubliee->ListeProxiesLocale());
            cible->SetContexteSerialisation(nullptr);
        }
    }
    FBasePubliee = ANetBase;
}

} // namespace vsm
