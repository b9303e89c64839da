#include "model/queries/Requetes_CacheOccupation.h"

#include "model/settings/ParametresGrille.h"

namespace vsm {

void CopierOccupation(const TypeCacheOccupation& AOccupation, TypeCopieCacheOccupation& ACopie) {
    ACopie.clear();
    ACopie.reserve(AOccupation.size());
    for (const auto& dictionnaire : AOccupation)
        ACopie.emplace_back(dictionnaire->begin(), dictionnaire->end());
}

TRequetesCacheOccupation::TRequetesCacheOccupation(
    TBaseXi* ABase, TParametresGrille* AParametresGrille, TRequetesRessource* ARequetesRessource,
    TRequetesDomaines* ARequetesDomaines, TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
    TXiSalle* AXiSalle, TXiPartieDeClasse* AXiPartieDeClasse, TXiClasse* AXiClasse, TXiProfesseur* AXiProfesseur)
    : TRequetesXi(ABase), FParametresGrille(AParametresGrille), FRequetesRessource(ARequetesRessource),
      FRequetesDomaines(ARequetesDomaines), FXiRelationCoursRessource(AXiRelationCoursRessource), FXiCours(AXiCours),
      FXiSalle(AXiSalle), FXiPartieDeClasse(AXiPartieDeClasse), FXiClasse(AXiClasse), FXiProfesseur(AXiProfesseur) {}

TRequetesCacheOccupation::~TRequetesCacheOccupation() { ViderOccupation(); }

void TRequetesCacheOccupation::ViderOccupation() { FOccupation.clear(); }

int32_t TRequetesCacheOccupation::NombreJoursOuvres() const {
    const uint32_t parJour = FParametresGrille->PlacesParJour();
    return parJour == 0 ? 0 : int32_t(FParametresGrille->PlacesParSemaine() / parJour);
}

void TRequetesCacheOccupation::MarquerToutARecalculer() {
    FARecalculer = true;
    FSemainesARecalculer.Vider();
    FSemainesARecalculer.AjouterIntervalle(1, 52);
    FJoursARecalculer.Clear();
    for (int32_t rang = 0; rang < NombreJoursOuvres(); ++rang)
        FJoursARecalculer.Add(rang);
}

TInfosRollbackCacheOccupation* TRequetesCacheOccupation::CreerInfosRollback() {
    return new TInfosRollbackCacheOccupation(this);
}

TInfosRollbackCacheOccupation::TInfosRollbackCacheOccupation(TRequetesCacheOccupation* ACache)
    : TInfosTransactionSupplementaire(QString::fromLatin1(NomInfos)), FCache(ACache),
      FOldDomaineAJour(ACache->DomaineAJour()) {
    CopierOccupation(ACache->Occupation(), FOldOccupation);
}

void TInfosRollbackCacheOccupation::Rollback(bool /*AEtaitSimulation*/) {
    FCache->DomaineAJour() = FOldDomaineAJour;
    if (FOldOccupation.empty()) {
        FCache->ViderOccupation();
        return;
    }
    // The dictionaries stay where they are, so that what points at them stays
    // valid. Dictionaries made during the transaction are left empty, and
    // those freed during it are made again, so the restore is exact either way.
    TypeCacheOccupation& occupation = FCache->Occupation();
    while (occupation.size() < FOldOccupation.size())
        occupation.push_back(std::make_unique<TDomaineParRessource>());
    for (size_t i = 0; i < occupation.size(); ++i) {
        TDomaineParRessource& dictionnaire = *occupation[i];
        dictionnaire.clear();
        if (i < FOldOccupation.size())
            for (const TypePaireOccupation& paire : FOldOccupation[i])
                dictionnaire.Ajouter(paire.first, paire.second);
    }
    FCache->MarquerToutARecalculer();
}

} // namespace vsm
