#include "model/queries/Requetes_AnnulationsCours.h"

#include "model/queries/Requetes_AbsenceRessource.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/Type_ListesRessources.h"

namespace vsm {

TRequetesAnnulationsCours::TRequetesAnnulationsCours(
    TBaseXi* ABase, TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
    TXiRelationCoursSubstitut* AXiRelationCoursSubstitut, TXiRelationCoursRessource* AXiRelationCoursRessource,
    TXiAbsenceRessource* AXiAbsenceRessource, TRequetesCoursDeRessource* ARequetesCoursDeRessource,
    TRequetesPlaces* ARequetesPlaces, TRequetesAbsenceRessource* ARequetesAbsenceRessource,
    TParametresGrille* AParametresGrille, TRequetesSubstituts* ARequetesSubstituts)
    : TRequetesXi(ABase), FXiAnnulationCours(AXiAnnulationCours), FXiCours(AXiCours),
      FXiRelationCoursSubstitut(AXiRelationCoursSubstitut), FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiAbsenceRessource(AXiAbsenceRessource), FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesPlaces(ARequetesPlaces), FRequetesAbsenceRessource(ARequetesAbsenceRessource),
      FParametresGrille(AParametresGrille), FRequetesSubstituts(ARequetesSubstituts) {}

void TRequetesAnnulationsCours::GetDomaineAnnulation(uint32_t ANumeroAnnulation, TypeDomaine& ADomaine) const {
    TypeAnnulationCours annulation;
    FXiAnnulationCours->LireArticle(ANumeroAnnulation, annulation);
    TypeDomaine cours;
    FXiCours->GetDomaineCours(annulation.NumeroCours, cours);
    ADomaine = annulation.DomaineAnnulation * cours;
    if (annulation.GenreCauseAnnulation == cacAbsence) {
        TypeDomaine absence;
        FRequetesAbsenceRessource->GetDomaineAbsence(annulation.NumeroCauseAnnulation, absence);
        ADomaine = ADomaine * absence;
    }
}

bool TRequetesAnnulationsCours::EstCoursAnnuleParAbsence(uint32_t ANumeroCours, uint32_t ANumeroAbsenceRessource,
                                                         const TypeDomaine& ADomaine) const {
    using G = TypeGenreRessource;
    const TypeAbsenceRessource* absence = FXiAbsenceRessource->Contenu(ANumeroAbsenceRessource);
    if (!absence || !FXiCours->ExisteArticle(ANumeroCours))
        return false;
    const G genre = absence->GenreRessource;
    TypeEnsemblesRessources duCours, absentes;
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(ANumeroCours, ADomaine, duCours);
    FRequetesAbsenceRessource->GetRessourcesDeLAbsence(ANumeroAbsenceRessource, absentes);
    TypeEnsemblesRessources restantes = duCours;
    RetirerEnsembles(restantes, absentes);
    const auto nombre = [](const TypeEnsemblesRessources& AEnsembles, G AGenre) {
        return AEnsembles[size_t(AGenre)].Count();
    };
    if (genre == G::Classe || genre == G::PartieDivision)
        return nombre(duCours, G::Classe) + nombre(duCours, G::PartieDivision) > 0 &&
               nombre(restantes, G::Classe) == 0 && nombre(restantes, G::PartieDivision) == 0;
    return nombre(duCours, genre) > 0 && nombre(restantes, genre) == 0;
}

} // namespace vsm
