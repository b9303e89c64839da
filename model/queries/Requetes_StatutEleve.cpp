#include "model/queries/Requetes_StatutEleve.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_StatutEleve.h"

namespace vsm {

namespace {

uint32_t NombreActifs(TXiEleve* AXiEleve, uint32_t AStatut) {
    TypeEleve cle{};
    cle.ScolariteActive.NumeroStatutEleve = AStatut;
    return AXiEleve->IndexScolariteActiveNumeroStatutEleve()->CompterEgaux(cle, 1);
}

} // namespace

TRequetesStatutEleve::TRequetesStatutEleve(TBaseXi* ABase, TXiEleve* AXiEleve, TXiStatutEleve* AXiStatutEleve)
    : TRequetesXi(ABase), FXiEleve(AXiEleve), FXiStatutEleve(AXiStatutEleve) {}

bool TRequetesStatutEleve::ExisteElevesSansStatut() const { return NombreActifs(FXiEleve, 0) != 0; }

bool TRequetesStatutEleve::StatutAEleves(uint32_t AStatut) const {
    return AStatut != 0 && NombreActifs(FXiEleve, AStatut) != 0;
}

bool TRequetesStatutEleve::StatutAElevesPrecedents(uint32_t AStatut) const {
    if (AStatut == 0)
        return false;
    TypeEleve cle{};
    cle.ScolaritePrecedente.NumeroStatutEleve = AStatut;
    return FXiEleve->IndexScolaritePrecedenteNumeroStatutEleve()->CompterEgaux(cle, 1) != 0;
}

bool TRequetesStatutEleve::StatutEstUtilise(uint32_t AStatut) const {
    return StatutAEleves(AStatut) || StatutAElevesPrecedents(AStatut);
}

void TRequetesStatutEleve::GetStatutsUtilises(bool AAvecAucun, TCardinalDynArray& AStatuts) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t statut : FXiStatutEleve->Numeros())
        if (StatutAEleves(statut))
            resultat.Add(statut);
    if (AAvecAucun && ExisteElevesSansStatut())
        resultat.Add(0);
    AStatuts = resultat.GetItems();
}

uint32_t TRequetesStatutEleve::NombreStatutsUtilises(bool AAvecAucun) const {
    TCardinalDynArray statuts;
    GetStatutsUtilises(AAvecAucun, statuts);
    return uint32_t(statuts.size());
}

bool TRequetesStatutEleve::StatutEstSupprimable(uint32_t AStatut) const {
    return AStatut != 0 && FXiStatutEleve->ExisteArticle(AStatut) && FXiStatutEleve->EstSupprimable(AStatut) &&
           !StatutEstUtilise(AStatut);
}

} // namespace vsm
