#include "exchange/consistency/ServicesVerification.h"

#include "core/meta/SousErreur.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_Service.h"

#include <unordered_set>

namespace vsm {

bool ElevesNotesDansRessourceDuService(TBaseXiAmb& ABase, uint32_t ADevoir, uint32_t AService) {
    const TypeService* service = ABase.Xi<TXiService>().Contenu(AService);
    const TypeDevoir* devoir = ABase.Xi<TXiDevoir>().Contenu(ADevoir);
    if (!service || !devoir)
        return false;
    const uint32_t groupe = service->NumeroGroupe;
    const uint32_t classe = service->NumeroClasse;
    const TDateTime date = devoir->DateDevoir;
    TCardinalDynArray eleves;
    ABase.Xi<TXiNoteDEleve>().ListerElevesDeDevoir(ADevoir, eleves);
    const TRequetesEleve& requetes = ABase.Requetes<TRequetesEleve>();
    for (uint32_t eleve : eleves) {
        const bool dedans = groupe != 0 ? requetes.EstEleveDeGroupeALaDate(eleve, groupe, date)
                                        : requetes.EstEleveDeClasseALaDate(eleve, classe, date);
        if (!dedans)
            return false;
    }
    return true;
}

uint32_t ServiceRacineExistant(TBaseXiAmb& ABase, uint32_t AService) {
    const TXiService& services = ABase.Xi<TXiService>();
    std::unordered_set<uint32_t> vus;
    uint32_t numero = AService;
    while (const TypeService* service = services.Contenu(numero)) {
        if (!vus.insert(numero).second)
            return 0;
        if (service->IdentServicePere == service->Ident)
            return numero;
        numero = service->IdentServicePere == 0 ? 0 : services.NumeroDIdent(service->IdentServicePere);
    }
    return 0;
}

void SignalerExceptionVerification(const std::exception& AException, IPtr<IErreur>& AErreurMere) {
    const Exception* x = dynamic_cast<const Exception*>(&AException);
    AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(x ? x->Message() : QString::fromUtf8(AException.what()))).get(),
                      AErreurMere, QStringLiteral("RÉSUMÉ CORRECTIONS"));
}

} // namespace vsm
