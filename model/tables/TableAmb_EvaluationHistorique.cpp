#include "model/tables/TableAmb_EvaluationHistorique.h"

#include <span>
#include <vector>

namespace vsm {

bool TXiEvaluationHistorique::EstEvaluationDePersonnel(uint32_t AEvaluation) const {
    const TypeEvaluationHistorique* a = Contenu(AEvaluation);
    return a && (a->GenreIndividu == tGI_Personnel || a->GenreIndividu == tGI_PersonnelHistorique);
}

bool TXiEvaluationHistorique::EstIndividu(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t ANumero) const {
    const TypeEvaluationHistorique* a = Contenu(AEvaluation);
    return a && a->GenreIndividu == AGenre && a->NumeroIndividu == ANumero;
}

TCardinalDynArray TXiEvaluationHistorique::ListerParIndividu(uint32_t ANumeroIndividu,
                                                             TypeGenreIndividu AGenreIndividu) const {
    TypeEvaluationHistorique cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividuLibelle->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiEvaluationHistorique::ListerParMatiere(uint32_t AMatiere) const {
    TypeEvaluationHistorique cle;
    cle.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEvaluationHistorique::ListerParMatiereLVE(uint32_t AMatiere) const {
    TypeEvaluationHistorique cle;
    cle.NumeroMatiereLVE = AMatiere;
    return FIndexMatiereLVE->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEvaluationHistorique::ListerParNiveau(uint32_t ANiveau) const {
    TypeEvaluationHistorique cle;
    cle.NumeroNiveau = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEvaluationHistorique::ListerValideesEntre(TDateTime ADebut, TDateTime AFin) const {
    std::vector<uint32_t> r;
    for (uint32_t n = 1; n <= NumeroMax(); ++n)
        if (const TypeEvaluationHistorique* a = Contenu(n);
            a && ADebut <= a->DateValidation && a->DateValidation <= AFin)
            r.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

bool TXiEvaluationHistorique::ModifierEstExtrait(uint32_t AEvaluation, bool AValeur) {
    TypeEvaluationHistorique e;
    if (!LireArticleSiExiste(AEvaluation, e) || e.EstExtrait == AValeur)
        return false;
    e.EstExtrait = AValeur;
    // Through the checked write, so that the change is recorded with the
    // base's other writes; a refusal raises instead of passing for success.
    Modifier(AEvaluation, e);
    return true;
}

bool TXiEvaluationHistorique::DefinirEstExtraitPourToutes(bool AValeur) {
    TypeEvaluationHistorique cle;
    cle.EstExtrait = !AValeur;
    // The numbers first: each write moves the evaluation within the index.
    const TCardinalDynArray numeros = FIndexExtraitLibelle->ChercherNumeros(cle, 1);
    bool ecrit = false;
    for (uint32_t n : numeros)
        if (ModifierEstExtrait(n, AValeur))
            ecrit = true;
    return ecrit;
}

} // namespace vsm
