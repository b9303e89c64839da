#include "model/stored/NetTableAmb_RelationMatiereEleve.h"

#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetXi.h"

namespace vsm {

void AbandonnerSiEleveHistorique(const TNetXi& ANet, uint32_t AIdentEleve, IPtr<IErreur>& AErreur) {
    auto* historiques = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    bool historique = false;
    if (historiques && AIdentEleve != 0)
        historiques->Traduire(AIdentEleve, historique);
    if (historique)
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

void TNetRelationMatiereEleveKORAvantAmberon::CompleterLecture(
    const TypeNetRelationMatiereEleveKORAvantAmberon& ASource, TypeRelationMatiereEleve& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.GenreAnnee = GenreAnneeDepuisAncien(ASource.GenreAnnee);
    if (ADestination.NumeroEleve == 0)
        AbandonnerSiEleveHistorique(*this, ASource.IdentEleve, AErreur);
}

void TNetRelationMetaMatiereEleveKORAvantAmberon::CompleterLecture(
    const TypeNetRelationMetaMatiereEleveKORAvantAmberon& ASource, TypeRelationMetaMatiereEleve& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    if (ADestination.NumeroEleve == 0)
        AbandonnerSiEleveHistorique(*this, ASource.IdentEleve, AErreur);
}

} // namespace vsm
