#include "core/meta/ExceptionSerialisable.h"

#include "core/meta/ListeMetaInfo.h"

namespace vsm {

constinit const TClasseExceptionSerialisable EExceptionSerialisable::Classe = {
    {"EExceptionSerialisable", &::vsm::ClasseException},
    []() -> EExceptionSerialisable* { return new EExceptionSerialisable(); },
    &EExceptionSerialisable::DeclarerInstanciateurs};

EExceptionSerialisable::~EExceptionSerialisable() = default;

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    return ChercherInterfaceDeclaree(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet) {
    if (AIID == IInterface::IID || AIID == IFSComplet::IID)
        *AObjet = static_cast<IFSComplet*>(this);
    else if (AIID == IAvecMetaInfoClasse::IID)
        *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
    else if (AIID == IObjetPossede::IID)
        *AObjet = static_cast<IObjetPossede*>(this);
    return *AObjet != nullptr;
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireChaine(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    QString message;
    if (AFormateur->LireChaine(message) >= 0)
        SetMessage(message);
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(const TClasseExceptionSerialisable* AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    if (mi && !Supports<IInstanciateur>(mi)) {
        const TClasseExceptionSerialisable* c = AClasse;
        while (c && !c->DeclarerInstanciateurs)
            c = static_cast<const TClasseExceptionSerialisable*>(c->Parent);
        if (c)
            c->DeclarerInstanciateurs(AClasse, mi.get());
    }
    return mi;
}

void EExceptionSerialisable::DeclarerInstanciateurs(const TClasseExceptionSerialisable* AClasse,
                                                    IMetaInfoClasse* AMetaInfoClasse) {
    AMetaInfoClasse->AjouterExtension(
        IInstanciateur::IID, static_cast<IAvecConteneur*>(Creer<TInstanciateurExceptionSerialisable>(AClasse)));
}

IPtr<IInterface> TInstanciateurExceptionSerialisable::InstancierInterface() {
    EExceptionSerialisable* e = static_cast<const TClasseExceptionSerialisable*>(Classe())->Create();
    return IPtr<IInterface>(e->Interface());
}

void EcrireException(IFormatter* AFormatter, EExceptionSerialisable* AException) {
    AFormatter->EcrireInterface(AException ? AException->Interface() : nullptr, &TFSComplet);
}

std::unique_ptr<EExceptionSerialisable> LireException(IFormatter* AFormatter) {
    IPtr<IInterface> objet = AFormatter->LireInterface(&TFSComplet);
    auto* e = dynamic_cast<EExceptionSerialisable*>(objet.get());
    if (!e) {
        LibererObjetLu(objet);
        return nullptr;
    }
    objet.reset();
    return std::unique_ptr<EExceptionSerialisable>(e);
}

} // namespace vsm
