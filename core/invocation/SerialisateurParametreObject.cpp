#include "core/invocation/SerialisateurParametreObject.h"

namespace vsm {

// ---- objects --------------------------------------------------------------

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(const QString& ANom) {
    return new TConteneurParametreObjet(ANom);
}

void TSerialisateurParametreObject::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    auto* src = static_cast<TObjetInterfacable* const*>(APtrSrc);
    auto* dst = static_cast<TObjetInterfacable**>(APtrDst);
    if (*src == *dst)
        return;
    if (ALibererDst && *dst)
        (*dst)->Liberer();
    *dst = *src;
}

void TSerialisateurParametreObject::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    auto* p = static_cast<TObjetInterfacable**>(APtrValeur);
    if (ALibererValeur && *p)
        (*p)->Liberer();
    *p = nullptr;
}

void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    TObjetInterfacable* objet = *static_cast<TObjetInterfacable**>(AConteneur->AdresseValeur());
    if (!ASurPlace)
        AFormateur->EcrireObjet(objet ? objet->Interface() : nullptr, &TFSComplet);
    else if (objet)
        vsm::Serialiser(&TFSComplet, objet->Interface(), AFormateur);
}

void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    auto* place = static_cast<TObjetInterfacable**>(AConteneur->AdresseValeur());
    if (ASurPlace) {
        if (*place)
            vsm::Deserialiser(&TFSComplet, (*place)->Interface(), AFormateur);
        return;
    }
    IInterface* lu = AFormateur->LireObjet(&TFSComplet);
    TObjetInterfacable* objet = ObjetDe(lu);
    if (lu && !objet) {
        // Not an object of ours (a stream): it cannot sit in an object place.
        IPtr<IInterface> garde(lu);
        LibererObjetLu(garde);
    }
    *place = objet;
}

// ---- interfaces -----------------------------------------------------------

TConteneurParametre* TSerialisateurParametreInterface::CreerConteneur(const QString& ANom) {
    return new TConteneurParametreInterface(ANom);
}

namespace {
void Affecter(IInterface** ADst, IInterface* AValeur) {
    if (AValeur)
        AValeur->AddRef();
    IInterface* ancien = *ADst;
    *ADst = AValeur;
    if (ancien)
        ancien->Release();
}
} // namespace

// Counted values are always assigned and released properly.
void TSerialisateurParametreInterface::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    Affecter(static_cast<IInterface**>(APtrDst), *static_cast<IInterface* const*>(APtrSrc));
}

void TSerialisateurParametreInterface::ReinitialiserMemoire(void* APtrValeur, bool) {
    Affecter(static_cast<IInterface**>(APtrValeur), nullptr);
}

void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
    IInterface* valeur = *static_cast<IInterface**>(AConteneur->AdresseValeur());
    if (!ASurPlace)
        AFormateur->EcrireInterface(valeur, &TFSComplet);
    else if (valeur)
        vsm::Serialiser(&TFSComplet, valeur, AFormateur);
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
    auto* place = static_cast<IInterface**>(AConteneur->AdresseValeur());
    if (ASurPlace) {
        if (*place)
            vsm::Deserialiser(&TFSComplet, *place, AFormateur);
        return;
    }
    IPtr<IInterface> lu = AFormateur->LireInterface(&TFSComplet);
    if (!lu) {
        Affecter(place, nullptr);
        return;
    }
    void* voulu = nullptr;
    if (lu->QueryInterface(FGuid, &voulu) == S_OK && voulu) {
        IInterface* i = static_cast<IInterface*>(voulu);
        Affecter(place, i);
        i->Release();
    } else {
        LibererObjetLu(lu);
    }
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireGuid(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
    AFormatter->LireGuid(FGuid);
}

void TSerialisateurParametreInterface::TracerInfoInvocation(IFormatter* AFormatter,
                                                            TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "Guid", [&] { AFormatter->EcrireGuid(FGuid); });
}

} // namespace vsm
