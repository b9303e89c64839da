#include "model/queries/Requetes_JourFerie.h"

#include "core/calendar/AssociationCardinalDomaine.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_JourFerie.h"

#include <algorithm>
#include <cmath>

namespace vsm {

TRequetesJourFerie::TRequetesJourFerie(TBaseXi* ABase, TXiJourFerie* AXiJourFerie, TParametresAnnee& AParametresAnnee,
                                       TParametresGrille& AParametresGrille, TRequetesPlaces& ARequetesPlaces)
    : TRequetesXi(ABase), FXiJourFerie(AXiJourFerie), FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille), FRequetesPlaces(ARequetesPlaces) {}

bool TRequetesJourFerie::GetJoursFeriesDeLEmplacement(const TypePlaceEtDuree& AEmplacement,
                                                      TAssociationCardinalDomaine* AAssociation,
                                                      bool AHorsAnneeCompte) {
    const double p = double(std::max<uint32_t>(FParametresGrille.PlacesParJour(), 1));
    const TDateTime debutCalendrier = std::trunc(FParametresAnnee.DebutCalendrier());
    bool resultat = false;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!AEmplacement.Domaine.Contient(w))
            continue;
        const TDateTime jour =
            debutCalendrier + std::floor(double(FRequetesPlaces.GetPlaceAnnee(AEmplacement.Place, w)) / p);
        const uint32_t ferie = FXiJourFerie->GetJourFerieDeDate(jour);
        if (ferie != 0) {
            if (!AAssociation)
                return true;
            AAssociation->AjouterSemaine(ferie, w);
            resultat = true;
        }
        if (AHorsAnneeCompte && !resultat && !FParametresAnnee.EstDansAnneeScolaire(jour))
            resultat = true;
    }
    return resultat;
}

} // namespace vsm
