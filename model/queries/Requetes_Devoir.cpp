#include "model/queries/Requetes_Devoir.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"

#include <algorithm>

namespace vsm {

TRequetesDevoir::TRequetesDevoir(TBaseXi* ABase, TXiDevoir* AXiDevoir, TXiService* AXiService,
                                 TXiRelationDevoirService* AXiRelationDevoirService,
                                 TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                                 TXiNoteDEleve* AXiNoteDEleve)
    : TRequetesXi(ABase), FXiDevoir(AXiDevoir), FXiService(AXiService),
      FXiRelationDevoirService(AXiRelationDevoirService),
      FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse), FXiNoteDEleve(AXiNoteDEleve) {}

void TRequetesDevoir::AjouterDevoirs(uint32_t AService, uint8_t AOptions, std::span<const uint32_t> AProfesseurs,
                                     bool ADevoirs, TypeEnsembleCardinal& AResultat,
                                     TypeEnsembleCardinal& AVus) const {
    TypeService service;
    FXiService->LireArticle(AService, service);
    // The service links may loop (a part attached to a service of which it is
    // also a child): each service is followed once.
    if (!AVus.Add(AService))
        return;
    if (service.NumeroClasse != 0) {
        bool avecProfesseur = AProfesseurs.empty();
        if (!avecProfesseur) {
            TCardinalDynArray profs;
            FXiService->GetNumerosProfesseurs(AService, profs);
            avecProfesseur = std::any_of(profs.begin(), profs.end(), [&AProfesseurs](uint32_t p) {
                return std::find(AProfesseurs.begin(), AProfesseurs.end(), p) != AProfesseurs.end();
            });
        }
        if (avecProfesseur) {
            TCardinalDynArray relations;
            FXiRelationDevoirService->ListerRelationsDeService(AService, relations);
            for (const uint32_t r : relations) {
                const TypeRelationDevoirService* rel = FXiRelationDevoirService->Contenu(r);
                if ((AOptions & cSansPeriodesCloturees) != 0 &&
                    (FXiRelationPeriodeNotationClasse->EstNoteCloturee(rel->NumeroPeriodeNotationPrincipale,
                                                                       service.NumeroClasse) ||
                     FXiRelationPeriodeNotationClasse->EstNoteCloturee(rel->NumeroPeriodeNotationSecondaire,
                                                                       service.NumeroClasse)))
                    continue;
                AResultat.Add(ADevoirs ? rel->NumeroDevoir : r);
            }
        }
        if (service.GenreService == GS_Matiere) {
            if ((AOptions & cAvecSousServices) != 0) {
                TCardinalDynArray sousServices;
                FXiService->GetNumerosSousServices(AService, sousServices);
                for (const uint32_t s : sousServices)
                    AjouterDevoirs(s, AOptions, AProfesseurs, ADevoirs, AResultat, AVus);
            }
            if ((AOptions & cAvecServicesFils) != 0) {
                TCardinalDynArray fils;
                FXiService->GetNumerosServicesParties(AService, fils);
                for (const uint32_t s : fils)
                    AjouterDevoirs(s, AOptions, AProfesseurs, ADevoirs, AResultat, AVus);
            }
        }
    } else {
        TCardinalDynArray parties;
        FXiService->GetNumerosServicesParties(AService, parties);
        for (const uint32_t s : parties)
            AjouterDevoirs(s, AOptions, AProfesseurs, ADevoirs, AResultat, AVus);
    }
}

void TRequetesDevoir::GetDevoirsSelonOptions(uint32_t AService, uint8_t AOptions,
                                             std::span<const uint32_t> AProfesseurs, bool ADevoirs,
                                             TCardinalDynArray& AResultat) const {
    TypeEnsembleCardinal resultat, vus;
    AjouterDevoirs(AService, AOptions, AProfesseurs, ADevoirs, resultat, vus);
    AResultat = resultat.Items();
}

void TRequetesDevoir::GetDevoirsDeClasse(uint32_t AClasse, TCardinalDynArray& AResultat) const {
    TypeEnsembleCardinal resultat;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeClasse(AClasse, true, services);
    for (const uint32_t s : services) {
        TCardinalDynArray devoirs;
        GetDevoirsDuService(s, 0, {}, devoirs);
        resultat.Add(std::span<const uint32_t>(devoirs.data(), devoirs.size()));
    }
    AResultat = resultat.Items();
}

void TRequetesDevoir::GetDevoirsDeGroupe(uint32_t AGroupe, TCardinalDynArray& AResultat) const {
    TypeEnsembleCardinal resultat;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeGroupe(AGroupe, true, services);
    for (const uint32_t s : services) {
        TCardinalDynArray devoirs;
        GetDevoirsDuService(s, 0, {}, devoirs);
        resultat.Add(std::span<const uint32_t>(devoirs.data(), devoirs.size()));
    }
    AResultat = resultat.Items();
}

bool TRequetesDevoir::EstGroupeSansDevoir(uint32_t AGroupe) const {
    TCardinalDynArray devoirs;
    GetDevoirsDeGroupe(AGroupe, devoirs);
    return devoirs.empty();
}

bool TRequetesDevoir::EstServiceSansDevoir(uint32_t AService) const {
    const uint8_t options = FXiService->GetNombreSousServices(AService) > 0 ? 3 : 0;
    TCardinalDynArray devoirs;
    GetDevoirsDuService(AService, options, {}, devoirs);
    return devoirs.empty();
}

void TRequetesDevoir::GetDevoirsDEleveAvecNote(uint16_t ANote, uint32_t AService, uint32_t AEleve,
                                               TCardinalDynArray& ADevoirs) const {
    const uint32_t service =
        FXiService->EstServiceDeGroupeDansClasse(AService) ? FXiService->GetNumeroServicePere(AService) : AService;
    TCardinalDynArray notes;
    FXiNoteDEleve->GetNotesDEleveDansService(service, AEleve, notes);
    TypeEnsembleCardinal devoirs;
    for (const uint32_t n : notes) {
        const TypeNoteDEleve* note = FXiNoteDEleve->Contenu(n);
        const bool prise = ANote == cNoteNumerique ? UtilitairesCalculNote::EstNoteNumerique(note->Note)
                                                   : note->Note == ANote;
        if (prise)
            devoirs.Add(note->NumeroDevoir);
    }
    ADevoirs = devoirs.Items();
}

void TRequetesDevoir::GetDevoirsAPSADuService(uint32_t AService, TCardinalDynArray& ADevoirs) const {
    TCardinalDynArray devoirs;
    GetDevoirsDuService(AService, 0, {}, devoirs);
    TypeEnsembleCardinal apsa;
    for (const uint32_t d : devoirs)
        if (FXiDevoir->EstDevoirAPSA(d))
            apsa.Add(d);
    ADevoirs = apsa.Items();
}

void TRequetesDevoir::GetDevoirsAvantDate(TDateTime ADate, TypeListeCardinal& ADevoirs) const {
    ADevoirs.Clear();
    for (const uint32_t n : FXiDevoir->IndexDate()->Numeros()) {
        const TypeDevoir* d = FXiDevoir->Contenu(n);
        if (!d || !(d->DateDevoir < ADate))
            break;
        ADevoirs.Append(n);
    }
}

void TRequetesDevoir::GetDevoirsApresDate(TDateTime ADate, TypeListeCardinal& ADevoirs) const {
    ADevoirs.Clear();
    const TCardinalDynArray numeros = FXiDevoir->IndexDate()->Numeros();
    for (int32_t i = int32_t(numeros.size()) - 1; i >= 0; --i) {
        const TypeDevoir* d = FXiDevoir->Contenu(numeros[i]);
        if (!d || !(d->DateDevoir > ADate))
            break;
        ADevoirs.Append(numeros[i]);
    }
}

} // namespace vsm
