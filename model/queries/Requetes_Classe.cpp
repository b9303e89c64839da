#include "model/queries/Requetes_Classe.h"

#include "core/containers/ListeCardinal.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"

namespace vsm {

namespace {

using P = TypePeriodeNotationOfficielle;

// The official periods and the period kinds share their order.
TypeGenrePeriodeNotation GenreDePeriode(P APeriode) { return TypeGenrePeriodeNotation(uint8_t(APeriode)); }

} // namespace

TRequetesClasse::TRequetesClasse(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiClasse* AXiClasse,
                                 TXiPeriodeNotation* AXiPeriodeNotation,
                                 TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation,
                                 TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                                 TRequetesPlaces* ARequetesPlaces)
    : TRequetesXi(ABase), FParametresAnnee(AParametresAnnee), FXiClasse(AXiClasse),
      FXiPeriodeNotation(AXiPeriodeNotation), FXiRelationNiveauPeriodeNotation(AXiRelationNiveauPeriodeNotation),
      FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse), FRequetesPlaces(ARequetesPlaces) {}

bool TRequetesClasse::EstPeriodeDeClasse(uint32_t APeriodeNotation, uint32_t AClasse) const {
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    if (!classe || !FXiPeriodeNotation->ExisteArticle(APeriodeNotation))
        return false;
    return FXiRelationNiveauPeriodeNotation->GetNumeroRelation(APeriodeNotation, classe->NumeroNiveau) != 0;
}

void TRequetesClasse::GetPeriodesOfficiellesDeClasse(uint32_t AClasse, TCardinalDynArray& APeriodes) const {
    APeriodes = TCardinalDynArray();
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    if (!classe)
        return;
    TypeListeCardinal liste;
    switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        for (const auto k : {pnTrimestre1, pnTrimestre2, pnTrimestre3})
            liste.Append(FXiPeriodeNotation->GetNumeroPeriodeOfficielle(k));
        break;
    case TypeGenreNotation::Semestrielle:
        for (const auto k : {pnSemestre1, pnSemestre2})
            liste.Append(FXiPeriodeNotation->GetNumeroPeriodeOfficielle(k));
        break;
    default:
        liste.Append(FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnAnnuelle));
        break;
    }
    APeriodes = liste.Items();
}

TDateTime TRequetesClasse::FinPeriode(TypePeriodeNotationOfficielle APeriode) const {
    return FParametresAnnee->GetDateFinPeriodeNotation(APeriode);
}

bool TRequetesClasse::DateApresConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode,
                                       TDateTime& ADate) const {
    const uint32_t periode = FXiPeriodeNotation->GetNumeroPeriodeOfficielle(GenreDePeriode(APeriode));
    const TDateTime conseil = FXiRelationPeriodeNotationClasse->GetDateConseilSaisie(AClasse, periode);
    if (conseil == 0)
        return false;
    ADate = conseil + 1;
    RamenerSurJourOuvre(ADate);
    return true;
}

TDateTime TRequetesClasse::GetDateSaisieOrientationParDefaut(uint32_t AClasse,
                                                              TypeDateSaisieOrientation AEtape) const {
    const TDateTime debut = FParametresAnnee->PremiereDate();
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    if (!classe)
        return debut;
    TDateTime d = 0;
    switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        switch (AEtape) {
        case DSO_Debut1iereDemandeFamille:
            return FinPeriode(P::PremierTrimestre);
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille:
            return FinPeriode(P::SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille:
            return FinPeriode(P::TroisiemeTrimestre);
        case DSO_Avis:
            return DateApresConseil(AClasse, P::SecondTrimestre, d) ? d : FinPeriode(P::SecondTrimestre);
        case DSO_Decision:
            return DateApresConseil(AClasse, P::TroisiemeTrimestre, d) ? d : FinPeriode(P::TroisiemeTrimestre);
        }
        break;
    case TypeGenreNotation::Semestrielle:
        switch (AEtape) {
        case DSO_Debut1iereDemandeFamille:
            return debut;
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille:
            return FinPeriode(P::PremierSemestre);
        case DSO_Fin2iemeDemandeFamille:
            return FinPeriode(P::SecondSemestre);
        case DSO_Avis:
            return DateApresConseil(AClasse, P::PremierSemestre, d) ? d : FinPeriode(P::PremierSemestre) - 1;
        case DSO_Decision:
            return DateApresConseil(AClasse, P::SecondSemestre, d) ? d : FinPeriode(P::SecondSemestre);
        }
        break;
    case TypeGenreNotation::Annuelle:
        switch (AEtape) {
        case DSO_Debut2iemeDemandeFamille:
            return debut;
        case DSO_Fin2iemeDemandeFamille:
            return FParametresAnnee->DerniereDate();
        case DSO_Decision:
            return DateApresConseil(AClasse, P::PeriodeContinue, d) ? d : FParametresAnnee->DerniereDate();
        default:
            return 0;
        }
    default:
        break;
    }
    return debut;
}

void TRequetesClasse::RamenerSurJourOuvre(TDateTime& ADate) const {
    const TDateTime apresFin = FParametresAnnee->DerniereDate() + 1;
    if (ADate < FParametresAnnee->PremiereDate() || ADate > FParametresAnnee->DerniereDate()) {
        ADate = apresFin;
        return;
    }
    while (ADate < apresFin && !FRequetesPlaces->EstJourOuvre(true, ADate))
        ADate += 1;
}

} // namespace vsm
