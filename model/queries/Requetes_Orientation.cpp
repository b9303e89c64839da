#include "model/queries/Requetes_Orientation.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_OrientationEleve.h"

#include <algorithm>

namespace vsm {

namespace {

constexpr uint32_t cRangMaxVoeu = 4;

bool OrientationAvecChamp(const TypeOrientationEleve& AOrientation, uint8_t AChamp) {
    switch (AChamp) {
    case 0:
        return AOrientation.NumeroSpecialite != 0;
    case 1:
        return AOrientation.NumeroOption != 0;
    case 2:
        return AOrientation.NumeroEtablissement != 0;
    case 3:
        return !AOrientation.Commentaire.isEmpty();
    case 4:
        return AOrientation.AvisConseil != AVO_Aucun;
    case 5:
        return !AOrientation.AvisDetaille.isEmpty();
    default:
        return false;
    }
}

bool DecisionAvecChamp(const TypeOrientationEleve& AOrientation, uint8_t AChamp) {
    switch (AChamp) {
    case 1:
        return AOrientation.NumeroSpecialite != 0;
    case 2:
        return AOrientation.NumeroOption != 0;
    case 3:
        return AOrientation.NumeroEtablissement != 0;
    case 4:
        return !AOrientation.Commentaire.isEmpty();
    case 5:
        return AOrientation.NumeroZone != 0;
    case 6:
        return AOrientation.AcceptationDesParents != TRP_Aucune;
    default:
        return false;
    }
}

bool EstEtapeDeDecision(TypeGenreOrientation AGenre, TypeGenreOrientation AGenreDemande) {
    if (AGenre == AGenreDemande)
        return true;
    return AGenreDemande == CO_DecisionConseil &&
           (AGenre == CO_DecisionDefinitive || AGenre == CO_OrientationEffective);
}

} // namespace

TRequetesOrientation::TRequetesOrientation(TBaseXi* ABase, TXiOrientationEleve* AXiOrientationEleve,
                                           TRequetesEleve* ARequetesEleve)
    : TRequetesXi(ABase), FXiOrientationEleve(AXiOrientationEleve), FRequetesEleve(ARequetesEleve) {}

template <class Filtre>
void TRequetesOrientation::GetDeNiveau(uint32_t ANiveau, Filtre AFiltre, TCardinalDynArray& AOrientations) const {
    TypeEnsembleCardinal resultat;
    // The lines come by student: his levels are computed once for all his lines.
    uint32_t eleveCourant = 0;
    bool eleveDuNiveau = false;
    for (const uint32_t n : FXiOrientationEleve->IndexNumeroEleveGenreOrientationOrdre()->Numeros()) {
        TypeOrientationEleve orientation;
        if (!FXiOrientationEleve->LireArticleSiExiste(n, orientation) || !AFiltre(orientation))
            continue;
        if (orientation.NumeroEleve != eleveCourant || eleveCourant == 0) {
            eleveCourant = orientation.NumeroEleve;
            TCardinalDynArray niveaux;
            FRequetesEleve->GetNiveauxDEleve(eleveCourant, niveaux);
            eleveDuNiveau = std::find(niveaux.begin(), niveaux.end(), ANiveau) != niveaux.end();
        }
        if (eleveDuNiveau)
            resultat.Add(n);
    }
    AOrientations = resultat.Items();
}

void TRequetesOrientation::GetOrientationsDeNiveauAvecChamp(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation,
                                                            uint8_t AChamp, TCardinalDynArray& AOrientations) const {
    GetDeNiveau(
        ANiveau,
        [&](const TypeOrientationEleve& o) {
            return o.GenreOrientation == AGenreOrientation && OrientationAvecChamp(o, AChamp);
        },
        AOrientations);
}

void TRequetesOrientation::GetDecisionsDeNiveauAvecChamp(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation,
                                                         uint8_t AChamp, TCardinalDynArray& AOrientations) const {
    GetDeNiveau(
        ANiveau,
        [&](const TypeOrientationEleve& o) {
            return EstEtapeDeDecision(o.GenreOrientation, AGenreOrientation) && DecisionAvecChamp(o, AChamp);
        },
        AOrientations);
}

void TRequetesOrientation::GetVoeuxDeNiveauAuDelaDuRang(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation,
                                                        uint32_t ARang, TCardinalDynArray& AOrientations) const {
    TypeEnsembleCardinal resultat;
    TCardinalDynArray eleves;
    FRequetesEleve->GetElevesDeNiveau(ANiveau, eleves);
    for (const uint32_t e : eleves)
        for (uint32_t rang = ARang + 1; rang <= cRangMaxVoeu && rang > ARang; ++rang)
            if (const uint32_t n = FXiOrientationEleve->GetNumeroParEleveGenreOrdre(e, AGenreOrientation, rang))
                resultat.Add(n);
    AOrientations = resultat.Items();
}

int32_t TRequetesOrientation::CompterVoeuxDeNiveauAuDelaDuRang(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation,
                                                               uint32_t ARang) const {
    TCardinalDynArray voeux;
    GetVoeuxDeNiveauAuDelaDuRang(ANiveau, AGenreOrientation, ARang, voeux);
    return int32_t(voeux.size());
}

void TRequetesOrientation::GetElevesSansOrientation(std::span<const uint32_t> AEleves,
                                                    TypeGenreOrientation AGenreOrientation,
                                                    TCardinalDynArray& AResult) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t e : AEleves) {
        TypeOrientationEleve cle;
        cle.NumeroEleve = e;
        cle.GenreOrientation = AGenreOrientation;
        if (FXiOrientationEleve->IndexNumeroEleveGenreOrientationOrdre()->ChercherNumeros(cle, 2).size() == 0)
            resultat.Add(e);
    }
    AResult = resultat.Items();
}

} // namespace vsm
