#include "model/queries/Requetes_Brevet.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "model/tables/TableAmb_Service.h"

namespace vsm {

TRequetesBrevet::TRequetesBrevet(TBaseXi* ABase, TXiRelationMetaMatiereEleve* AXiRelationMetaMatiereEleve,
                                 TXiService* AXiService, TXiMatiere* AXiMatiere, TParametresAnnee* AParametresAnnee,
                                 TRequetesServiceNotation* ARequetesServiceNotation)
    : TRequetesXi(ABase), FXiRelationMetaMatiereEleve(AXiRelationMetaMatiereEleve), FXiService(AXiService),
      FXiMatiere(AXiMatiere), FParametresAnnee(AParametresAnnee), FRequetesServiceNotation(ARequetesServiceNotation) {}

void TRequetesBrevet::GetMatieresDEleveSousMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve, bool AVerifier,
                                                       TCardinalDynArray& AMatieres) const {
    TypeEnsembleCardinal matieres;
    TCardinalDynArray relations;
    FXiRelationMetaMatiereEleve->ListerRelationsDeMetaMatiereEtEleve(AMetaMatiere, AEleve, relations);
    for (const uint32_t r : relations) {
        TypeRelationMetaMatiereEleve relation;
        FXiRelationMetaMatiereEleve->LireArticleSiExiste(r, relation);
        if (relation.NumeroMatiere == 0 || matieres.Contains(relation.NumeroMatiere))
            continue;
        if (!AVerifier || EstMatiereSuivieParEleve(relation.NumeroMatiere, AEleve))
            matieres.Add(relation.NumeroMatiere);
    }
    AMatieres = matieres.Items();
}

bool TRequetesBrevet::EstMatiereSuivieParEleve(uint32_t AMatiere, uint32_t AEleve) const {
    TCardinalDynArray services;
    FRequetesServiceNotation->GetServicesDEleve(AEleve, false, FParametresAnnee->PremiereDate(),
                                                FParametresAnnee->DerniereDate(), services);
    for (const uint32_t s : services) {
        TypeService service;
        FXiService->LireArticleSiExiste(s, service);
        if (service.GenreService == GS_Matiere && service.NumeroMatiere == AMatiere)
            return true;
    }
    return false;
}

void TRequetesBrevet::GetLibelleMatieresDEleveSousMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve, bool AVerifier,
                                                              QString& AText) const {
    AText.clear();
    TCardinalDynArray matieres;
    GetMatieresDEleveSousMetaMatiere(AMetaMatiere, AEleve, AVerifier, matieres);
    for (const uint32_t m : matieres) {
        TypeMatiere matiere;
        FXiMatiere->LireArticleSiExiste(m, matiere);
        if (AText.isEmpty()) {
            AText = matiere.Libelle;
            if (!AText.isEmpty())
                AText[0] = AText[0].toUpper();
        } else
            AText += QStringLiteral(", ") + matiere.Libelle;
    }
}

} // namespace vsm
