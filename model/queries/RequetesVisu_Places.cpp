#include "model/queries/RequetesVisu_Places.h"

#include "core/journal/ChainesRessources.h"
#include "model/queries/RequetesVisu_Jour.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresLibelle.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace vsm {

inline constexpr TChaineRessource RS_NonPlace{"RS_NonPlace", u"Non placé"};

TRequetesVisuPlaces::TRequetesVisuPlaces(TBaseXi* ABase, TRequetesPlaces& ARequetesPlaces,
                                         TRequetesVisuJour& ARequetesVisuJour, TParametresLibelle& AParametresLibelle,
                                         TParametresGrille& AParametresGrille)
    : TRequetesVisu(ABase), FRequetesPlaces(ARequetesPlaces), FRequetesVisuJour(ARequetesVisuJour),
      FParametresLibelle(AParametresLibelle), FParametresGrille(AParametresGrille) {}

void TRequetesVisuPlaces::GetTexteDateDePlace(uint32_t APlaceOuvree, int32_t ASemaine, const QString& AFormat,
                                              const QString& AJonction, QString& ATexte) {
    ATexte = FormatDateTime(AFormat, FRequetesPlaces.GetDateDePlaceEnSemaine(APlaceOuvree, ASemaine));
    if (AJonction.isEmpty())
        return;
    const uint32_t p = std::max<uint32_t>(FParametresGrille.PlacesParJour(), 1);
    const QString heure = FParametresLibelle.GetStrHeurePlace(APlaceOuvree % p);
    if (!heure.isEmpty())
        ATexte += QLatin1Char(' ') + AJonction + QLatin1Char(' ') + heure;
}

bool TRequetesVisuPlaces::GetLibellesPlace(uint32_t APlaceOuvree, QString& AJour, QString& AHeure) {
    const uint32_t p = std::max<uint32_t>(FParametresGrille.PlacesParJour(), 1);
    AHeure.clear();
    if (uint64_t(APlaceOuvree) >= uint64_t(FParametresGrille.NombreJoursOuvres()) * p) {
        AJour = ChargerChaineRessource(RS_NonPlace);
        return false;
    }
    FRequetesVisuJour.GetLibelleJourOuvre(int32_t(APlaceOuvree / p), AJour);
    AHeure = FParametresLibelle.GetStrHeurePlace(APlaceOuvree % p);
    return true;
}

} // namespace vsm
