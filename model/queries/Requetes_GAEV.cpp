#include "model/queries/Requetes_GAEV.h"

#include "core/calendar/Domaine.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/Type_ListesRessources.h"

namespace vsm {

using G = TypeGenreRessource;

TRequetesGAEV::TRequetesGAEV(TBaseXi* ABase, TXiCours* AXiCours, TXiPartieDeClasse* AXiPartieDeClasse,
                             TXiRelationCoursRessource* AXiRelationCoursRessource, TRequetesGroupe* ARequetesGroupe)
    : TRequetesXi(ABase), FXiCours(AXiCours), FXiPartieDeClasse(AXiPartieDeClasse),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FRequetesGroupe(ARequetesGroupe) {}

bool TRequetesGAEV::EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case G::Groupe:
        return FRequetesGroupe->EstGroupeGaev(ANumero);
    case G::PartieDivision:
        return FXiPartieDeClasse->EstPartieGaev(ANumero);
    default:
        return false;
    }
}

bool TRequetesGAEV::EstCoursGaev(uint32_t ACours, bool ARessourcesPropresSeulement) const {
    const TypeCours* cours = FXiCours->Contenu(ACours);
    if (!cours)
        return false;
    if (ARessourcesPropresSeulement || cours->Parente != TypeParenteCours::CoursPere)
        return CoursAUneRessourceGaev(ACours);
    TCardinalDynArray fils;
    FXiCours->GetNumerosCoursFils(ACours, fils);
    for (const uint32_t f : fils)
        if (CoursAUneRessourceGaev(f))
            return true;
    return false;
}

bool TRequetesGAEV::CoursAUneRessourceGaev(uint32_t ACours) const {
    TypeEnsemblesRessources ressources;
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(ACours, TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines),
                                                            ressources);
    for (const uint32_t p : ressources[std::size_t(G::PartieDivision)])
        if (FXiPartieDeClasse->EstPartieGaev(p))
            return true;
    for (const uint32_t g : ressources[std::size_t(G::Groupe)])
        if (FRequetesGroupe->EstGroupeGaev(g))
            return true;
    return false;
}

} // namespace vsm
