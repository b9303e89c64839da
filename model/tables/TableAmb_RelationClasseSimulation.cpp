#include "model/tables/TableAmb_RelationClasseSimulation.h"

#include "core/containers/ListeCardinal.h"

namespace vsm {

uint32_t TXiRelationClasseSimulation::GetNumeroParClasseEtSimulation(uint32_t ANumeroClasse,
                                                                     uint32_t ANumeroSimulation) {
    TypeRelationClasseSimulation cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroSimulation = ANumeroSimulation;
    return FIndexClasseSimulation->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationClasseSimulation::GetNumerosParClasse(uint32_t ANumeroClasse) {
    TypeRelationClasseSimulation cle;
    cle.NumeroClasse = ANumeroClasse;
    return FIndexClasseSimulation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseSimulation::GetNumerosParSimulation(uint32_t ANumeroSimulation) {
    TypeRelationClasseSimulation cle;
    cle.NumeroSimulation = ANumeroSimulation;
    return FIndexSimulationClasse->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseSimulation::GetSimulationsDeClasse(uint32_t ANumeroClasse) {
    TypeRelationClasseSimulation cle;
    cle.NumeroClasse = ANumeroClasse;
    TypeListeCardinal simulations;
    for (const TArticle<TypeRelationClasseSimulation>* a : FIndexClasseSimulation->ChercherArticles(cle, 1))
        simulations.Append(a->Contenu.NumeroSimulation);
    return simulations.Items();
}

TCardinalDynArray TXiRelationClasseSimulation::GetClassesDeSimulation(uint32_t ANumeroSimulation) {
    TypeRelationClasseSimulation cle;
    cle.NumeroSimulation = ANumeroSimulation;
    TypeListeCardinal classes;
    for (const TArticle<TypeRelationClasseSimulation>* a : FIndexSimulationClasse->ChercherArticles(cle, 1))
        classes.Append(a->Contenu.NumeroClasse);
    return classes.Items();
}

} // namespace vsm
