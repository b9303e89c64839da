#include "core/invocation/I_GestionnaireInterlocuteurs.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs() { return Extension<IGestionnaireInterlocuteurs>(); }

TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t ANumero) {
    IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
    if (!gestionnaire)
        return nullptr;
    IPtr<IInterlocuteur> interlocuteur = gestionnaire->Interlocuteur(ANumero);
    return interlocuteur ? interlocuteur->ListeProxies() : nullptr;
}

} // namespace vsm
