#include "core/invocation/GestionnaireInterlocuteurs.h"

#include "core/objects/DictionnaireExtensions.h"
#include "platform/rtl/Exceptions.h"

namespace vsm {

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs() { Vider(); }

void TGestionnaireInterlocuteurs::Ajouter(const std::vector<int32_t>& ANumeros, IInterlocuteur* AInterlocuteur) {
    if (!AInterlocuteur)
        return;
    for (size_t i = 0; i < ANumeros.size(); ++i) {
        bool doublon = FInterlocuteurs.count(ANumeros[i]) != 0;
        for (size_t j = 0; j < i && !doublon; ++j)
            doublon = ANumeros[j] == ANumeros[i];
        if (doublon)
            throw EListError(QStringLiteral("Doublons non autorisés"));
    }
    for (int32_t numero : ANumeros)
        FInterlocuteurs.emplace(numero, IPtr<IInterlocuteur>(AInterlocuteur));
}

IPtr<IInterlocuteur> TGestionnaireInterlocuteurs::Interlocuteur(int32_t ANumero) {
    auto it = FInterlocuteurs.find(ANumero);
    return it == FInterlocuteurs.end() ? nullptr : it->second;
}

void TGestionnaireInterlocuteurs::Vider() {
    // Releasing an interlocutor may reach back here: empty the map first.
    std::unordered_map<int32_t, IPtr<IInterlocuteur>> anciens;
    anciens.swap(FInterlocuteurs);
}

void EnregistrerGestionnaireInterlocuteurs() {
    IPtr<IGestionnaireInterlocuteurs> gestionnaire(Creer<TGestionnaireInterlocuteurs>());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, gestionnaire.get());
}

void RetirerGestionnaireInterlocuteurs() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

} // namespace vsm
