#include "model/tables/TableAmb_PeriodeNotation.h"

#include "core/containers/TypesUtiles.h"
#include "model/settings/ParametresAnnee.h"

#include <algorithm>
#include <vector>

namespace vsm {

void TXiPeriodeNotation::Vider() {
    TXiAvecNumerosConserves::Vider();
    FPredefinies.Clear();
}

void TXiPeriodeNotation::InitialiserArticleVide(TypePeriodeNotation& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCPN_Utilisateur;
}

TypeModeIndexation TXiPeriodeNotation::DeclIndexOrigineCreation(const TypePeriodeNotation& AArticle) {
    return AArticle.OrigineCreation == OCPN_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiPeriodeNotation::SetNumeroPeriodeOfficielle(uint32_t ANumero, TypeGenrePeriodeNotationStd AGenre) {
    if (unsigned(AGenre) < unsigned(cNbGenresPeriodeNotationStd))
        SetNumeroConserve(AGenre, ANumero);
}

uint32_t TXiPeriodeNotation::GetNumeroParLibelle(const QString& ALibelle) const {
    TypePeriodeNotation cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle, 1);
}

uint32_t TXiPeriodeNotation::GetNumeroPeriodeOfficielle(TypeGenrePeriodeNotationStd AGenre) const {
    return unsigned(AGenre) < unsigned(cNbGenresPeriodeNotationStd) ? NumeroConserve(AGenre) : 0;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GetGenrePeriodeOfficielle(uint32_t ANumero) const {
    if (ANumero == 0 || !Contenu(ANumero))
        return pnUtilisateur;
    for (int g = pnTrimestre1; g <= pnAnnuelle; ++g)
        if (NumeroConserve(std::size_t(g)) == ANumero)
            return TypeGenrePeriodeNotation(g);
    return pnUtilisateur;
}

bool TXiPeriodeNotation::EstPeriodeOfficielle(uint32_t ANumero) const {
    return GetGenrePeriodeOfficielle(ANumero) != pnUtilisateur;
}

bool TXiPeriodeNotation::EstPeriodeUtilisateur(uint32_t ANumero) const {
    return Contenu(ANumero) && !EstPeriodeOfficielle(ANumero);
}

TypeGenrePeriodeNotationStd TXiPeriodeNotation::GetGenrePeriode(uint32_t ANumero) const {
    const TypePeriodeNotation* a = ANumero ? Contenu(ANumero) : nullptr;
    if (!a || !EstPeriodePredefinie(ANumero))
        return pnAnnuelle;
    const TypePeriodeDeNotation& infos = a->InfosPeriodeNotation;
    switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        if (infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre1)
            return pnTrimestre1;
        if (infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2)
            return pnTrimestre2;
        return pnTrimestre3;
    case TypeGenreNotation::Semestrielle:
        return infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1 ? pnSemestre1 : pnSemestre2;
    default:
        return pnAnnuelle;
    }
}

TypeGenreNotation TXiPeriodeNotation::GetGenreNotation(uint32_t ANumero) const {
    const TypePeriodeNotation* a = Contenu(ANumero);
    return a ? a->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

uint32_t TXiPeriodeNotation::GetPremierePeriodeOfficielle(TypeGenreNotation AGenreNotation) const {
    switch (AGenreNotation) {
    case TypeGenreNotation::Semestrielle:
        return NumeroConserve(pnSemestre1);
    case TypeGenreNotation::Annuelle:
        return NumeroConserve(pnAnnuelle);
    default:
        return NumeroConserve(pnTrimestre1);
    }
}

void TXiPeriodeNotation::NormaliserNumeroPeriode(uint32_t& ANumero) const {
    if (ANumero == 0 || EstPeriodeOfficielle(ANumero))
        ANumero = NumeroConserve(pnTrimestre1);
}

TCardinalDynArray TXiPeriodeNotation::GetNumerosPeriodesOfficiellesDuGenre(TypeGenreNotation AGenreNotation) const {
    std::vector<uint32_t> r;
    for (int g = pnTrimestre1; g <= pnAnnuelle; ++g) {
        uint32_t n = NumeroConserve(std::size_t(g));
        const TypePeriodeNotation* a = n ? Contenu(n) : nullptr;
        if (a && a->InfosPeriodeNotation.GenreNotation == AGenreNotation)
            r.push_back(n);
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return VersCardinalDynArray(r);
}

TCardinalDynArray TXiPeriodeNotation::GetNumerosPeriodesNonOfficielles() const {
    std::vector<uint32_t> r;
    for (uint32_t n : Numeros()) {
        switch (Contenu(n)->OrigineCreation) {
        case OCPN_Utilisateur:
        case OCPN_Expl_BacBlanc:
        case OCPN_Expl_BrevetBlanc:
        case OCPN_Expl_HorsPeriode:
            r.push_back(n);
            break;
        default:
            break;
        }
    }
    return VersCardinalDynArray(r);
}

TDateTime TXiPeriodeNotation::FinOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    return FParametresAnnee ? FParametresAnnee->GetDateFinPeriodeNotation(APeriode) : 0;
}

// The stored ends of the first two trimesters and of the first semester are
// the first day of the following period: their own last day is one day earlier.
TDateTime TXiPeriodeNotation::GetDateDebut(uint32_t ANumero) const {
    const TypePeriodeNotation* a = Contenu(ANumero);
    if (!a)
        return 0;
    const TDateTime debutAnnee = FParametresAnnee ? FParametresAnnee->PremiereDate() : 0;
    switch (a->OrigineCreation) {
    case OCPN_Pre_Trimestre1:
    case OCPN_Pre_Semestre1:
    case OCPN_Pre_Annuelle:
        return debutAnnee;
    case OCPN_Pre_Trimestre2:
        return FinOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre);
    case OCPN_Pre_Trimestre3:
        return FinOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre);
    case OCPN_Pre_Semestre2:
        return FinOfficielle(TypePeriodeNotationOfficielle::PremierSemestre);
    default:
        return a->DateDebut;
    }
}

TDateTime TXiPeriodeNotation::GetDateFin(uint32_t ANumero) const {
    const TypePeriodeNotation* a = Contenu(ANumero);
    if (!a)
        return 0;
    switch (a->OrigineCreation) {
    case OCPN_Pre_Trimestre1:
        return FinOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre) - 1.0;
    case OCPN_Pre_Trimestre2:
        return FinOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre) - 1.0;
    case OCPN_Pre_Trimestre3:
        return FinOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre);
    case OCPN_Pre_Semestre1:
        return FinOfficielle(TypePeriodeNotationOfficielle::PremierSemestre) - 1.0;
    case OCPN_Pre_Semestre2:
        return FinOfficielle(TypePeriodeNotationOfficielle::SecondSemestre);
    case OCPN_Pre_Annuelle:
        return FinOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue);
    default:
        return a->DateFin;
    }
}

TypePeriodeNotationCalcul TXiPeriodeNotation::GetPeriodeNotationCalcul(uint32_t ANumero) const {
    TypePeriodeNotationCalcul r;
    r.ChoixNotation = TypeChoixNotation::AnneeComplete;
    r.DateDebutNotation = FParametresAnnee ? FParametresAnnee->PremiereDate() : 0;
    r.DateFinNotation = FParametresAnnee ? FParametresAnnee->DerniereDate() : 0;
    const TypePeriodeNotation* a = Contenu(ANumero);
    if (!a)
        return r;
    r.InfosPeriodeNotation = a->InfosPeriodeNotation;
    r.NumeroPeriodeNotation = ANumero;
    if (!EstProtege(ANumero)) {
        r.ChoixNotation = TypeChoixNotation::ParPeriode;
        if (a->DateDebut > 0)
            r.DateDebutNotation = a->DateDebut;
        if (a->DateFin > 0)
            r.DateFinNotation = a->DateFin;
        return r;
    }
    // An official period: its span follows its kind, and the last periods of
    // a scheme end on the school year's last day.
    r.ChoixNotation = TypeChoixNotation::NotationParDefaut;
    const TypePeriodeDeNotation& infos = a->InfosPeriodeNotation;
    if (infos.GenreNotation == TypeGenreNotation::Trimestrielle) {
        switch (infos.NotationTrimestrielle) {
        case TypeNotationTrimestrielle::Trimestre1:
            r.DateFinNotation = FinOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre) - 1.0;
            break;
        case TypeNotationTrimestrielle::Trimestre2:
            r.DateDebutNotation = FinOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre);
            r.DateFinNotation = FinOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre) - 1.0;
            break;
        default:
            r.DateDebutNotation = FinOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre);
            r.DateFinNotation = FinOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre);
            break;
        }
    } else if (infos.GenreNotation == TypeGenreNotation::Semestrielle) {
        if (infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1)
            r.DateFinNotation = FinOfficielle(TypePeriodeNotationOfficielle::PremierSemestre) - 1.0;
        else
            r.DateDebutNotation = FinOfficielle(TypePeriodeNotationOfficielle::PremierSemestre);
    }
    return r;
}

TypePeriodeNotationCalcul TXiPeriodeNotation::InitialiserPeriodeNotationCalcul(TypeChoixNotation AChoix,
                                                                               uint32_t ANumero,
                                                                               TDateTime ADateDebut,
                                                                               TDateTime ADateFin) const {
    TypePeriodeNotationCalcul r;
    r.ChoixNotation = AChoix;
    switch (AChoix) {
    case TypeChoixNotation::TousLesDevoirs:
    case TypeChoixNotation::AnneeComplete:
        r.DateDebutNotation = FParametresAnnee ? FParametresAnnee->PremiereDate() : 0;
        r.DateFinNotation = FParametresAnnee ? FParametresAnnee->DerniereDate() : 0;
        break;
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode:
        r = GetPeriodeNotationCalcul(ANumero);
        break;
    case TypeChoixNotation::EntreDates:
        r.DateDebutNotation = ADateDebut;
        r.DateFinNotation = ADateFin;
        break;
    }
    return r;
}

bool TXiPeriodeNotation::EstPeriodeDOrientation(uint32_t ANumero, TypeGenreOrientation AGenreOrientation) const {
    const TypePeriodeNotation* a = Contenu(ANumero);
    if (!a)
        return false;
    const TypePeriodeDeNotation& infos = a->InfosPeriodeNotation;
    const bool trimestrielle = infos.GenreNotation == TypeGenreNotation::Trimestrielle;
    const bool semestrielle = infos.GenreNotation == TypeGenreNotation::Semestrielle;
    switch (AGenreOrientation) {
    case CO_DemandeFamilleT2:
    case CO_AvisConseil:
        return (trimestrielle && infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) ||
               (semestrielle && infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1);
    case CO_DemandeFamilleT3:
    case CO_DecisionConseil:
    case CO_DecisionDefinitive:
    case CO_OrientationEffective:
        return (trimestrielle && infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
               (semestrielle && infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre2) ||
               infos.GenreNotation == TypeGenreNotation::Annuelle;
    default:
        return false;
    }
}

} // namespace vsm
