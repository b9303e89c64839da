#include "model/queries/Requetes_StructuresGEP.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationGroupeDivisionGEP.h"

#include <vector>

namespace vsm {

TRequetesStructuresGEP::TRequetesStructuresGEP(TBaseXi* ABase, TXiDivisionGEP* AXiDivisionGEP,
                                               TXiRelationGroupeDivisionGEP* AXiRelationGroupeDivisionGEP,
                                               TXiRelationGroupeEleveGEP* AXiRelationGroupeEleveGEP,
                                               TXiEleveGEP* AXiEleveGEP, TXiProfesseurGEP* AXiProfesseurGEP,
                                               TXiCivilite* AXiCivilite, TXiClasse* AXiClasse,
                                               TXiPartieDeClasse* AXiPartieDeClasse,
                                               TXiRelationGroupeComposante* AXiRelationGroupeComposante)
    : TRequetesXi(ABase), FXiDivisionGEP(AXiDivisionGEP), FXiRelationGroupeDivisionGEP(AXiRelationGroupeDivisionGEP),
      FXiRelationGroupeEleveGEP(AXiRelationGroupeEleveGEP), FXiEleveGEP(AXiEleveGEP),
      FXiProfesseurGEP(AXiProfesseurGEP), FXiCivilite(AXiCivilite), FXiClasse(AXiClasse),
      FXiPartieDeClasse(AXiPartieDeClasse), FXiRelationGroupeComposante(AXiRelationGroupeComposante) {}

TCardinalDynArray TRequetesStructuresGEP::DivisionsDeGroupe(uint32_t AGroupeGEP) const {
    TypeEnsembleCardinal divisions;
    if (AGroupeGEP == 0)
        return {};
    for (const uint32_t n : FXiRelationGroupeDivisionGEP->GetNumerosParGenreEtGroupe(AGroupeGEP, tgr_GroupeComposante))
        if (const TypeRelationGroupeDivisionGEP* r = FXiRelationGroupeDivisionGEP->Contenu(n))
            divisions.Add(r->NumeroDivision);
    return divisions.GetItems();
}

uint32_t TRequetesStructuresGEP::DivisionDeClasse(uint32_t ADivision) const {
    TypeRelationGroupeDivisionGEP cle{};
    cle.GenreRelationRessourceGEP = tgr_ClassePartie;
    cle.NumeroDivision = ADivision;
    const uint32_t n = FXiRelationGroupeDivisionGEP->IndexGenreDivisionGroupe()->ChercherPremier(cle, 2);
    const TypeRelationGroupeDivisionGEP* r = FXiRelationGroupeDivisionGEP->Contenu(n);
    return r ? r->NumeroGroupe : 0;
}

bool TRequetesStructuresGEP::CorrespondanceGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP,
                                                     TMappingCardinalCardinal& AParties) const {
    AParties.Clear();
    const TCardinalDynArray divisions = DivisionsDeGroupe(AGroupeGEP);
    if (int32_t(divisions.size()) != FXiRelationGroupeComposante->GetClassesConcerneesParGroupe(AGroupe).Count())
        return false;
    std::vector<uint32_t> divisionsDeClasse;
    for (const uint32_t d : divisions)
        divisionsDeClasse.push_back(DivisionDeClasse(d));

    TypeListeGenreRessourceEtNumero composantes;
    FXiRelationGroupeComposante->GetComposantesDuGroupe(AGroupe, composantes);
    if (composantes.Count() == 0)
        return false;
    TypeEnsembleCardinal classesAppariees;
    for (int32_t i = 0; i < composantes.Count(); ++i) {
        const TypeGenreRessourceEtNumero composante = composantes[i];
        const bool estPartie = composante.Genre == TypeGenreRessource::PartieDivision;
        const TypePartieDeClasse* partie = estPartie ? FXiPartieDeClasse->Contenu(composante.Numero) : nullptr;
        const uint32_t classe = estPartie ? (partie ? partie->NumeroClasse : 0) : composante.Numero;
        const TypeClasse* c = FXiClasse->Contenu(classe);
        // A class without ministry division matches none (the divisions
        // without class division would otherwise all match it).
        const uint32_t divisionDeClasse = c ? c->NumeroDivisionGEP : 0;
        uint32_t division = 0;
        for (std::size_t k = 0; divisionDeClasse != 0 && k < divisions.size(); ++k)
            if (divisionsDeClasse[k] == divisionDeClasse) {
                division = divisions[int32_t(k)];
                break;
            }
        if (division == 0)
            return false;
        if (!estPartie || !partie || (partie->NumeroDivisionGEP != 0 && partie->NumeroDivisionGEP != division))
            continue;
        if (classesAppariees.Contains(classe)) {
            std::vector<uint32_t> aRetirer;
            for (int32_t j = 0; j < AParties.Count(); ++j) {
                const uint32_t p = AParties.KeyOfIndex(j, false);
                const TypePartieDeClasse* autre = FXiPartieDeClasse->Contenu(p);
                if (autre && autre->NumeroClasse == classe)
                    aRetirer.push_back(p);
            }
            for (const uint32_t p : aRetirer)
                AParties.DelKey(p);
        } else {
            AParties.SetValue(composante.Numero, division);
            classesAppariees.Add(classe);
        }
    }
    return true;
}

bool TRequetesStructuresGEP::GroupeCorrespondAGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) const {
    TMappingCardinalCardinal parties;
    return CorrespondanceGroupeGEP(AGroupe, AGroupeGEP, parties);
}

void TRequetesStructuresGEP::GetClassesDeGroupeGEP(uint32_t AGroupeGEP, bool& ATousTrouves,
                                                   TCardinalDynArray& AClasses) const {
    ATousTrouves = true;
    TypeEnsembleCardinal classes;
    for (const uint32_t d : DivisionsDeGroupe(AGroupeGEP)) {
        const uint32_t divisionDeClasse = DivisionDeClasse(d);
        TCardinalDynArray trouvees;
        if (divisionDeClasse != 0) {
            TypeClasse cle{};
            cle.NumeroDivisionGEP = divisionDeClasse;
            trouvees = FXiClasse->IndexNumeroDivisionGEP()->ChercherNumeros(cle, 1);
        }
        if (trouvees.size() == 1)
            classes.Add(trouvees[0]);
        else
            ATousTrouves = false;
    }
    AClasses = classes.GetItems();
}

} // namespace vsm
