#include "store/commands/NetXiTrans.h"

#include "core/options/OptionsLibrairies.h"
#include "core/values/Methodes.h"
#include "store/commands/CommandeModificationArticle.h"
#include "store/commands/NetBaseTrans.h"
#include "store/xi/BaseXi.h"

namespace vsm {

namespace {

void Publier(TNetXi* ATable, TypeOperation AOperation, void* AData, uint32_t ANumero) {
    if (TBaseXi* base = ATable->BaseXi())
        base->Publisher().Notifier(ATable->Xi(), AOperation, AData, ANumero);
}

} // namespace

void TNetXiTrans::AvantChangement(int32_t AGenre, uint32_t ANumero, const void* AEnregistrement) {
    void* donnee = const_cast<void*>(AEnregistrement);
    switch (AGenre) {
    case GenreArticleCreation:
        Publier(this, cNotifAvantCreation, donnee, 0);
        break;
    case GenreArticleModification:
        Publier(this, cNotifAvantModification, donnee, ANumero);
        break;
    case GenreArticleSuppression:
        Publier(this, cNotifAvantSuppression, donnee, ANumero);
        break;
    default:
        break;
    }
    TNetXi::AvantChangement(AGenre, ANumero, AEnregistrement);
}

void TNetXiTrans::ApresChangement(int32_t AGenre, uint32_t ANumero) {
    TNetXi::ApresChangement(AGenre, ANumero);
    int32_t zero = 0;
    switch (AGenre) {
    case GenreArticleCreation:
        Publier(this, cNotifApresCreation, &zero, ANumero);
        break;
    case GenreArticleModification:
        Publier(this, cNotifApresModification, &zero, ANumero);
        break;
    case GenreArticleSuppression:
        Publier(this, cNotifApresSuppression, &zero, 0);
        break;
    default:
        break;
    }
}

void TNetXiTrans::EnregistrerModification(int32_t AGenre, uint32_t ANumero) {
    TNetXi::EnregistrerModification(AGenre, ANumero);
    auto* base = dynamic_cast<TNetBaseTrans*>(NetBase());
    if (!base || !base->Controle1() || !base->EcritureDirecteEtDiffusionActives() || !base->JournalisationActive())
        return;
    // Built now, so that a deletion carries the record being deleted.
    auto* commande = Creer<TCommandeModificationArticle>(this, ANumero, AGenre);
    IPtr<IInterface> garde(commande->Interface());
    base->EnregistrerCommande(commande, false);
}

void TNetXiTrans::AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        auto* base = dynamic_cast<TNetBaseTrans*>(NetBase());
        if (base && base->EstEnTransaction() && OptionsLibrairies().netbase.boitechecktransactionclient)
            AfficherBoiteMessageErreur(QStringLiteral(
                "un traitement sous transaction sur le client ne doit pas laisser passer les messages Windows"));
        auto* commande = dynamic_cast<TCommandeModificationArticle*>(ObjetDe(ACommande));
        if (!commande)
            ErreurTranstypage();
        const void* enregistrement = commande->Enregistrement();
        TraiterCommande(enregistrement, commande->Genre(), AErreur, commande->NumeroArticle());
    } catch (const Exception& e) {
        AErreur = IPtr<IErreur>(Creer<TErreur>(e.Message()));
    }
}

} // namespace vsm
