#include "model/queries/Requetes_RegimeEleve.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/Type_RegimeHebdomadaire.h"

#include <cmath>

namespace vsm {

TRequetesRegimeEleve::TRequetesRegimeEleve(TBaseXi* ABase, TXiClasse* AXiClasse, TXiEleve* AXiEleve,
                                           TXiRegimeEleve* AXiRegimeEleve, TParametresGrille* AParametresGrille,
                                           TRequetesEleve* ARequetesEleve, TRequetesPlaces* ARequetesPlaces)
    : TRequetesXi(ABase), FXiClasse(AXiClasse), FXiEleve(AXiEleve), FXiRegimeEleve(AXiRegimeEleve),
      FParametresGrille(AParametresGrille), FRequetesEleve(ARequetesEleve), FRequetesPlaces(ARequetesPlaces) {}

TCardinalDynArray TRequetesRegimeEleve::ElevesDuRegime(uint32_t ARegime) const {
    TypeEleve cle{};
    cle.ScolariteActive.NumeroRegimeEleve = ARegime;
    return FXiEleve->IndexScolariteActiveNumeroRegimeEleve()->ChercherNumeros(cle, 1);
}

bool TRequetesRegimeEleve::RepasDuJour(const TypeEleve& AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) const {
    const int32_t jour = FParametresGrille->IndiceJourDeDate(ADate);
    if (jour < 0 || jour >= int32_t(std::size(AEleve.RegimeHebdomadaire)))
        return false;
    return ContientRepas(AEleve.RegimeHebdomadaire[jour], ARepas);
}

void TRequetesRegimeEleve::GetElevesMangeantALaDate(uint32_t AClasse, TypeGenreRepasEleve ARepas,
                                                    bool AVisiblesSeulement, TDateTime ADate,
                                                    TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t regime : FXiRegimeEleve->Numeros()) {
        if (!FXiRegimeEleve->AvecRepas(regime, ARepas))
            continue;
        for (const uint32_t e : ElevesDuRegime(regime)) {
            const TypeEleve* eleve = FXiEleve->Contenu(e);
            if (!eleve)
                continue;
            if (eleve->DateSortieEtablissement != 0 && std::trunc(eleve->DateSortieEtablissement) < std::trunc(ADate))
                continue;
            if (!RepasDuJour(*eleve, ARepas, ADate))
                continue;
            const uint32_t classe = FRequetesEleve->GetClasseDEleveALaDate(e, ADate);
            if (classe == 0 || (AClasse != 0 && classe != AClasse))
                continue;
            if (AVisiblesSeulement) {
                const TypeClasse* c = FXiClasse->Contenu(classe);
                if (!c || !c->Visible)
                    continue;
            }
            resultat.Add(e);
        }
    }
    AEleves = resultat.GetItems();
}

bool TRequetesRegimeEleve::MangeALaDate(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) const {
    const TypeEleve* eleve = FXiEleve->Contenu(AEleve);
    if (!eleve || !FXiRegimeEleve->AvecRepas(eleve->ScolariteActive.NumeroRegimeEleve, ARepas))
        return false;
    if (!RepasDuJour(*eleve, ARepas, ADate))
        return false;
    const uint8_t demiJournee = ARepas == RepasMidi ? 0 : 1;
    return FRequetesPlaces->EstDemiJourneeOuvree(demiJournee, true, ADate);
}

bool TRequetesRegimeEleve::MangeEntreLesDates(TypeGenreRepasEleve ARepas, uint32_t AEleve, TDateTime ADebut,
                                              TDateTime AFin) const {
    if (!FXiEleve->ExisteArticle(AEleve))
        return false;
    // Only the days of the school year's calendar can be worked: the walk is
    // kept to them, so that an open end (or start) of time stays a short walk.
    const TDateTime debutCalendrier = FRequetesPlaces->GetDateDePlace(0);
    const TDateTime premier = std::max(std::trunc(ADebut), debutCalendrier - 7);
    const TDateTime dernier = std::min(AFin, debutCalendrier + 7.0 * 60);
    for (TDateTime d = premier; d <= dernier; d += 1)
        if (MangeALaDate(AEleve, ARepas, d))
            return true;
    return false;
}

bool TRequetesRegimeEleve::RegimeAEleves(uint32_t ARegime) const {
    return ARegime != 0 && FXiRegimeEleve->ExisteArticle(ARegime) && !ElevesDuRegime(ARegime).empty();
}

void TRequetesRegimeEleve::GetRegimesUtilises(bool AAvecAucun, TCardinalDynArray& ARegimes) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t regime : FXiRegimeEleve->Numeros())
        if (RegimeAEleves(regime))
            resultat.Add(regime);
    if (AAvecAucun && !ElevesDuRegime(0).empty())
        resultat.Add(0);
    ARegimes = resultat.GetItems();
}

uint32_t TRequetesRegimeEleve::NombreRegimesUtilises(bool AAvecAucun) const {
    TCardinalDynArray regimes;
    GetRegimesUtilises(AAvecAucun, regimes);
    return uint32_t(regimes.size());
}

template <class Filtre>
bool TRequetesRegimeEleve::ExisteElevesDeRegimeSi(Filtre AFiltre) const {
    for (const uint32_t regime : FXiRegimeEleve->Numeros()) {
        const TypeRegimeEleve* r = FXiRegimeEleve->Contenu(regime);
        if (r && AFiltre(*r) && RegimeAEleves(regime))
            return true;
    }
    return false;
}

bool TRequetesRegimeEleve::ExisteElevesInternes() const {
    return ExisteElevesDeRegimeSi([](const TypeRegimeEleve& R) { return R.Internat; });
}

bool TRequetesRegimeEleve::ExisteElevesRepasMidi() const {
    return ExisteElevesDeRegimeSi([](const TypeRegimeEleve& R) { return ContientRepas(R.GenreRegime, RepasMidi); });
}

bool TRequetesRegimeEleve::ExisteElevesRepasSoir() const {
    return ExisteElevesDeRegimeSi([](const TypeRegimeEleve& R) { return ContientRepas(R.GenreRegime, RepasSoir); });
}

} // namespace vsm
