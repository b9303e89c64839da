#include "model/stored/NetTableAmb_RelationCours.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCours.h"

namespace vsm {

namespace {

// The child course of relation ANumeroRelation gets the relation's parent as its
// father; nothing when either cannot be read.
void PlacerPereDuFils(TBaseXi* ABase, uint32_t ANumeroRelation) {
    auto* relations = static_cast<TXiRelationCours*>(TableNetDansBase<TXiRelationCours>(ABase));
    auto* cours = static_cast<TXiCours*>(TableNetDansBase<TXiCours>(ABase));
    TypeRelationCours relation;
    TypeCours fils;
    if (!relations || !cours || !relations->LireArticleSiExiste(ANumeroRelation, relation) ||
        relation.NumeroCoursFils == 0 || !cours->LireArticleSiExiste(relation.NumeroCoursFils, fils))
        return;
    fils.NumeroCoursPere = relation.NumeroCoursPere;
    try {
        cours->Modifier(relation.NumeroCoursFils, fils);
    } catch (const Exception& e) {
        DebugLogger().logln(
            QStringLiteral("Père du cours %1 non modifié : %2").arg(relation.NumeroCoursFils).arg(e.Message()));
    }
}

} // namespace

void TNetRelationCours::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                              void* AEnregistrement) {
    TNetRelationCours_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    PlacerPereDuFils(BaseXi(), ANumero);
    AErreur = nullptr;
}

void TNetRelationCours::ApresChangement(int32_t AGenre, uint32_t ANumero) {
    if (AGenre != GenreArticleSuppression)
        PlacerPereDuFils(BaseXi(), ANumero);
    TNetRelationCours_Base::ApresChangement(AGenre, ANumero);
}

} // namespace vsm
