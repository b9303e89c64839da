#include "model/queries/Requetes_Contrat.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"

namespace vsm {

TRequetesContrat::TRequetesContrat(TBaseXi* ABase, TXiClasse* AXiClasse, TXiContrat* AXiContrat,
                                   TXiDivisionGEP* AXiDivisionGEP, TXiGroupe* AXiGroupe,
                                   TXiRelationGroupeComposante* AXiRelationGroupeComposante)
    : TRequetesXi(ABase), FXiClasse(AXiClasse), FXiContrat(AXiContrat), FXiDivisionGEP(AXiDivisionGEP),
      FXiGroupe(AXiGroupe), FXiRelationGroupeComposante(AXiRelationGroupeComposante) {}

bool TRequetesContrat::EstContratDeGroupeValide(uint32_t AGroupe, uint32_t& AContrat) const {
    const TypeGroupe* groupe = FXiGroupe->Contenu(AGroupe);
    if (!groupe)
        return false;
    const uint32_t parDefaut = FXiContrat->NumeroContratParDefaut();
    bool valide = groupe->NumeroContrat != parDefaut;
    uint32_t contrat = parDefaut;
    for (uint32_t c : FXiRelationGroupeComposante->GetClassesConcerneesParGroupe(AGroupe).Items()) {
        // A class that cannot be read counts as one without division.
        const TypeClasse* classe = FXiClasse->Contenu(c);
        if (!classe || classe->NumeroDivisionGEP == 0) {
            valide = false;
            contrat = parDefaut;
            break;
        }
        const TypeDivisionGEP* division = FXiDivisionGEP->Contenu(classe->NumeroDivisionGEP);
        if (!division)
            continue;
        if (contrat != parDefaut && contrat != division->NumeroContrat) {
            valide = false;
            contrat = parDefaut;
            break;
        }
        if (contrat == parDefaut)
            contrat = division->NumeroContrat;
    }
    AContrat = contrat;
    if (valide)
        valide = contrat == groupe->NumeroContrat;
    if (!valide && contrat != parDefaut && groupe->NumeroContrat != parDefaut) {
        const uint32_t apprentissage = FXiContrat->GetNumeroParCode(QStringLiteral("3"));
        if (apprentissage != 0)
            valide = apprentissage == contrat;
    }
    return valide;
}

} // namespace vsm
