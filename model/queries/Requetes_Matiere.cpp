#include "model/queries/Requetes_Matiere.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationMatiereEleve.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"

namespace vsm {

TRequetesMatiere::TRequetesMatiere(TBaseXi* ABase, TXiMatiere* AXiMatiere, TXiSousMatiere* AXiSousMatiere,
                                   TXiService* AXiService, TXiCours* AXiCours,
                                   TXiRelationMatiereEleve* AXiRelationMatiereEleve, TXiHistorique* AXiHistorique,
                                   TXiEvaluation* AXiEvaluation, TXiEvaluationHistorique* AXiEvaluationHistorique)
    : TRequetesXi(ABase), FXiMatiere(AXiMatiere), FXiSousMatiere(AXiSousMatiere), FXiService(AXiService),
      FXiCours(AXiCours), FXiRelationMatiereEleve(AXiRelationMatiereEleve), FXiHistorique(AXiHistorique),
      FXiEvaluation(AXiEvaluation), FXiEvaluationHistorique(AXiEvaluationHistorique) {}

bool TRequetesMatiere::EstSousMatiereInutilisee(uint32_t ASousMatiere) const {
    if (ASousMatiere == 0 || !FXiSousMatiere->ExisteArticle(ASousMatiere))
        return false;
    TypeService cle{};
    cle.GenreService = GS_SousMatiere;
    cle.NumeroMatiere = ASousMatiere;
    return FXiService->IndexCle()->CompterEgaux(cle, 2) == 0;
}

uint16_t TRequetesMatiere::GetUtilisationsMatiere(uint32_t AMatiere, uint16_t AMasque) const {
    if (AMatiere == 0 || !FXiMatiere->ExisteArticle(AMatiere))
        return 0;
    uint16_t utilisations = 0;
    auto chercher = [&](uint16_t ABit, auto ATrouve) {
        if ((AMasque & ABit) != 0 && ATrouve())
            utilisations |= ABit;
    };
    chercher(cUtilisationParDefaut, [&] { return AMatiere == FXiMatiere->GetNumeroMatiereParDefaut(); });
    chercher(cUtilisationService, [&] {
        TypeService cle{};
        cle.GenreService = GS_Matiere;
        cle.NumeroMatiere = AMatiere;
        return FXiService->IndexCle()->CompterEgaux(cle, 2) != 0;
    });
    chercher(cUtilisationSousMatiere, [&] {
        TypeSousMatiere cle{};
        cle.NumeroMatiereMere = AMatiere;
        for (const uint32_t s : FXiSousMatiere->IndexNumeroMatiereMereLibelle()->ChercherNumeros(cle, 1))
            if (!EstSousMatiereInutilisee(s))
                return true;
        return false;
    });
    auto eleves = [&](TypeGenreAnnee AAnnee) {
        TypeRelationMatiereEleve cle{};
        cle.NumeroMatiere = AMatiere;
        cle.GenreAnnee = AAnnee;
        return FXiRelationMatiereEleve->IndexMatiereAnneeEleveOrdre()->CompterEgaux(cle, 2) != 0;
    };
    chercher(cUtilisationElevesAnneeEnCours, [&] { return eleves(IA_EnCours); });
    chercher(cUtilisationElevesAnneePrecedente, [&] { return eleves(IA_Precedente); });
    chercher(cUtilisationHistorique, [&] {
        TypeHistorique cle{};
        cle.NumeroMatiere = AMatiere;
        return FXiHistorique->IndexNumeroMatiere()->CompterEgaux(cle, 1) != 0;
    });
    chercher(cUtilisationCours, [&] {
        TypeCours cle{};
        cle.NumeroMatiere = AMatiere;
        return FXiCours->IndexMatierePlace()->CompterEgaux(cle, 1) != 0;
    });
    chercher(cUtilisationEvaluation, [&] {
        TypeEvaluation cle{};
        cle.NumeroMatiere = AMatiere;
        return FXiEvaluation->IndexMatiere()->CompterEgaux(cle, 1) != 0;
    });
    chercher(cUtilisationEvaluationHistorique, [&] {
        TypeEvaluationHistorique cle{};
        cle.NumeroMatiere = AMatiere;
        cle.NumeroMatiereLVE = AMatiere;
        return FXiEvaluationHistorique->IndexMatiere()->CompterEgaux(cle, 1) != 0 ||
               FXiEvaluationHistorique->IndexMatiereLVE()->CompterEgaux(cle, 1) != 0;
    });
    return utilisations;
}

bool TRequetesMatiere::EstMatiereSupprimable(uint32_t AMatiere) const {
    return AMatiere != 0 && FXiMatiere->ExisteArticle(AMatiere) && AMatiere != FXiMatiere->GetNumeroMatiereParDefaut() &&
           !EstMatiereUtilisee(AMatiere, cMasqueSuppression);
}

void TRequetesMatiere::GetMatieresSupprimables(TCardinalDynArray& AMatieres) const {
    TypeEnsembleCardinal matieres;
    for (const uint32_t m : FXiMatiere->Numeros())
        if (EstMatiereSupprimable(m))
            matieres.Add(m);
    AMatieres = matieres.GetItems();
}

void TRequetesMatiere::GetMatieresUtilisees(uint16_t AMasque, TCardinalDynArray& AMatieres) const {
    TypeEnsembleCardinal matieres;
    const uint32_t parDefaut = FXiMatiere->GetNumeroMatiereParDefaut();
    for (const uint32_t m : FXiMatiere->Numeros())
        if (m != parDefaut && EstMatiereUtilisee(m, AMasque))
            matieres.Add(m);
    AMatieres = matieres.GetItems();
}

bool TRequetesMatiere::SetExtraite(uint32_t AMatiere, bool AExtraite) {
    // A subject the table keeps from change is not counted as changed.
    if (!FXiMatiere->EstModifiable(AMatiere))
        return false;
    TypeMatiere matiere;
    FXiMatiere->LireArticle(AMatiere, matiere);
    matiere.EstExtraite = AExtraite;
    FXiMatiere->Modifier(AMatiere, matiere);
    return true;
}

bool TRequetesMatiere::ExtraireMatieresSupprimables() {
    // Only the subjects whose mark must change are modified, so that a
    // second call with nothing new changes nothing and says so.
    TCardinalDynArray supprimables;
    GetMatieresSupprimables(supprimables);
    TypeEnsembleCardinal aMarquer;
    aMarquer.Add(std::span<const uint32_t>(supprimables.begin(), supprimables.end()));
    bool change = false;
    const uint32_t parDefaut = FXiMatiere->GetNumeroMatiereParDefaut();
    for (const uint32_t m : FXiMatiere->Numeros()) {
        const TypeMatiere* matiere = FXiMatiere->Contenu(m);
        if (m == parDefaut || !matiere)
            continue;
        const bool voulue = aMarquer.Contains(m);
        if (matiere->EstExtraite != voulue && SetExtraite(m, voulue))
            change = true;
    }
    return change;
}

} // namespace vsm
