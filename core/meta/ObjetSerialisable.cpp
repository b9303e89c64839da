#include "core/meta/ObjetSerialisable.h"

#include "core/meta/Formatter.h"
#include "core/meta/ListeMetaInfo.h"

namespace vsm {

constinit const TClasseObjetSerialisable TObjetSerialisable::Classe = {
    {"TObjetSerialisable", &ClasseTObjetInterfacable},
    &detail::CreerObjetSerialisable<TObjetSerialisable>,
    &TObjetSerialisable::DeclarerInstanciateurs};

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}
void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

IPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(const TClasseObjetSerialisable* AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    if (mi && !Supports<IInstanciateur>(mi)) {
        const TClasseObjetSerialisable* c = AClasse;
        while (c && !c->DeclarerInstanciateurs)
            c = static_cast<const TClasseObjetSerialisable*>(c->Parent);
        if (c)
            c->DeclarerInstanciateurs(AClasse, mi.get());
    }
    return mi;
}

void TObjetSerialisable::DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse,
                                                IMetaInfoClasse* AMetaInfoClasse) {
    // A refused attachment frees the instantiator when its reference is dropped.
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurObjetSerialisable>(AClasse)));
    AMetaInfoClasse->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurObjetSerialisable>(AClasse)));
}

void TObjetSerialisable::EcrireMarqueur(IFormatter* AFormatter) { AFormatter->EcrireBooleen(false); }

void TObjetSerialisable::LireMarqueur(IFormatter* AFormatter) {
    bool ignore = false;
    AFormatter->LireBooleen(ignore);
}

TObjetInterfacable* TInstanciateurObjetSerialisable::Instancier() { return InstancierObjet(false); }

TObjetSerialisable* TInstanciateurObjetSerialisable::InstancierObjet(bool ALiberationAutomatique) {
    // A class without constructor (an abstract one) gives no object.
    const auto* classe = static_cast<const TClasseObjetSerialisable*>(Classe());
    return classe->Create ? classe->Create(ALiberationAutomatique) : nullptr;
}

constinit const TClasseFluxSerialisable TFluxSerialisable::Classe = {
    {"TFluxSerialisable", &ClasseTFluxMemoire},
    []() -> TFluxSerialisable* { return new TFluxSerialisable; },
    &TFluxSerialisable::DeclarerInstanciateurs};

HRESULT TFluxSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == IInterface::IID || AIID == IFSComplet::IID)
        *AObjet = static_cast<IFSComplet*>(this);
    else if (AIID == IAvecMetaInfoClasse::IID)
        *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
    else if (AIID == IObjetPossede::IID)
        *AObjet = static_cast<IObjetPossede*>(this);
    return *AObjet ? S_OK : E_NOINTERFACE;
}

void TFluxSerialisable::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    int64_t position = Position();
    IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
    if (!binaire)
        throw EFormatterTypeNonGere(
            QStringLiteral("%1 ne sait écrire un flux que dans un format binaire").arg(QLatin1String(Classe.Nom)));
    try {
        binaire->EcrireFlux(this);
    } catch (...) {
        SetPosition(position);
        throw;
    }
    SetPosition(position);
    AFormatter->EcrireInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
    if (!binaire)
        throw EFormatterTypeNonGere(
            QStringLiteral("%1 ne sait lire un flux que dans un format binaire").arg(QLatin1String(Classe.Nom)));
    binaire->LireFlux(this);
    int64_t position = 0;
    if (AFormatter->LireInt64(position) >= 0)
        // A position read from the stream stays within the content.
        SetPosition(position < 0 ? 0 : position > Size() ? Size() : position);
}

IPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse(const TClasseFluxSerialisable* AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    if (mi && !Supports<IInstanciateur>(mi)) {
        const TClasseFluxSerialisable* c = AClasse;
        while (c && !c->DeclarerInstanciateurs)
            c = static_cast<const TClasseFluxSerialisable*>(c->Parent);
        if (c)
            c->DeclarerInstanciateurs(AClasse, mi.get());
    }
    return mi;
}

void TFluxSerialisable::DeclarerInstanciateurs(const TClasseFluxSerialisable* AClasse,
                                               IMetaInfoClasse* AMetaInfoClasse) {
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurFluxSerialisable>(AClasse)));
}

IPtr<IInterface> TInstanciateurFluxSerialisable::InstancierInterface() {
    TFluxSerialisable* flux = static_cast<const TClasseFluxSerialisable*>(Classe())->Create();
    return IPtr<IInterface>(flux->Interface());
}

} // namespace vsm
