#include "model/tables/TableAmb_SessionConseil.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace vsm {

TCardinalDynArray TXiSessionConseil::GetNumerosSessionsDePeriode(uint32_t ANumeroPeriodeNotation) const {
    TypeSessionConseil cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

void TXiSessionConseil::InitialiserArticleVide(TypeSessionConseil& AArticle) {
    TXiSessionConseil_Base::InitialiserArticleVide(AArticle);
    const TDateTime aujourdhui = Date();
    const TDateTime premier = FParametresAnnee ? FParametresAnnee->PremiereDate() : 0;
    const TDateTime dernier = FParametresAnnee ? FParametresAnnee->DerniereDate() : 0;
    AArticle.DateDebut = (aujourdhui >= premier && aujourdhui <= dernier) ? aujourdhui : premier;
    AArticle.DateFin = std::trunc(AArticle.DateDebut) + 7;
    const uint32_t parHeure = FParametresGrille ? FParametresGrille->PlacesParSequence() : 0;
    const uint32_t parJour = FParametresGrille ? FParametresGrille->PlacesParJour() : 0;
    AArticle.PlaceRelativeATev = parJour;
    AArticle.PlacesParSequence = parHeure;
    AArticle.DureeParJour = 2 * parHeure;
    AArticle.PlacesDansSession = 2 * parHeure;
    AArticle.DureeParDefaut = parHeure;
    AArticle.NumeroPeriodeNotation = FXiPeriodeNotation ? FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnAnnuelle) : 0;
    AArticle.ProfsObligatoiresSurAjoutConseil = true;
}

} // namespace vsm
