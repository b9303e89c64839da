#include "model/tables/TableAmb_RelationEleveCompetence.h"

#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"

#include <vector>

namespace vsm {

void TXiRelationEleveCompetence::InitialiserArticleVide(TypeRelationEleveCompetence& AArticle) {
    TXiRelationEleveCompetence_Base::InitialiserArticleVide(AArticle);
    AArticle.GenreIndividu = tGI_Administratif;
}

uint32_t TXiRelationEleveCompetence::ChercherParEleveCompetenceRelationPilier(uint32_t AEleve, uint32_t ACompetence,
                                                                              uint32_t ARelationElevePilier) const {
    TypeRelationEleveCompetence cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroCompetence = ACompetence;
    cle.NumeroRelationElevePilier = ARelationElevePilier;
    return FIndexCle->ChercherPremier(cle, 3);
}

bool TXiRelationEleveCompetence::GetIndividu(uint32_t ARecord, TypeGenreIndividu& AGenre, uint32_t& ANumero) const {
    AGenre = tGI_Administratif;
    ANumero = 0;
    if (const TypeRelationEleveCompetence* a = Contenu(ARecord)) {
        AGenre = a->GenreIndividu;
        ANumero = a->NumeroIndividu;
    }
    return ANumero != 0;
}

TCardinalDynArray TXiRelationEleveCompetence::ListerParCompetence(uint32_t ACompetence) const {
    TypeRelationEleveCompetence cle;
    cle.NumeroCompetence = ACompetence;
    return FIndexCompetenceEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveCompetence::ListerParRelationElevePilier(uint32_t ARelation) const {
    TypeRelationEleveCompetence cle;
    cle.NumeroRelationElevePilier = ARelation;
    return FIndexRelationEleveCompetence->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveCompetence::ListerParNiveauDAcquisition(uint32_t ANiveau) const {
    TypeRelationEleveCompetence cle;
    cle.NumeroNiveauDAcquisition = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveCompetence::ListerParIndividu(uint32_t ANumeroIndividu,
                                                                TypeGenreIndividu AGenreIndividu) const {
    TypeRelationEleveCompetence cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividu->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationEleveCompetence::ListerParIndividuEntreDates(uint32_t ANumeroIndividu,
                                                                          TypeGenreIndividu AGenreIndividu,
                                                                          TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleCardinal r;
    for (uint32_t n : ListerParIndividu(ANumeroIndividu, AGenreIndividu)) {
        const TDateTime d = Contenu(n)->DateEvaluation;
        if (ADebut <= d && d <= AFin)
            r.Add(n);
    }
    return r.GetItems();
}

TCardinalDynArray TXiRelationEleveCompetence::ListerCompetencesDeNiveau(uint32_t AEleve, uint32_t APilier,
                                                                        uint32_t APalier, uint32_t AService,
                                                                        uint32_t ANiveau) const {
    std::vector<uint32_t> r;
    const uint32_t parent =
        FXiRelationElevePilierDeCompetence->ChercherParElevePilierPalierService(AEleve, APilier, APalier, AService);
    if (parent != 0) {
        TCardinalDynArray competences;
        FXiCompetence->ListerParPilierEtPalier(APilier, APalier, competences);
        for (uint32_t c : competences) {
            const uint32_t n = ChercherParEleveCompetenceRelationPilier(AEleve, c, parent);
            if (n != 0 && Contenu(n)->NumeroNiveauDAcquisition == ANiveau)
                r.push_back(n);
        }
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
