#include "model/stored/NetTableAmb_RelationRelationsMatiereMEF.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationRelationsMatiereMEF.h"

namespace vsm {

void TNetRelationRelationsMatiereMEF::ApresInsertionLecture(const void* ATampon, uint32_t ANumero,
                                                            IPtr<IErreur>& AErreur, void* AEnregistrement) {
    TNetRelationRelationsMatiereMEF_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    auto* liens =
        static_cast<TXiRelationRelationsMatiereMEF*>(TableNetDansBase<TXiRelationRelationsMatiereMEF>(BaseXi()));
    auto* relations = static_cast<TXiRelationMatiereMEF*>(TableNetDansBase<TXiRelationMatiereMEF>(BaseXi()));
    TypeRelationRelationsMatiereMEF lien;
    TypeRelationMatiereMEF fille;
    if (!liens || !relations || !liens->LireArticleSiExiste(ANumero, lien) || lien.NumeroRelationFille == 0 ||
        !relations->LireArticleSiExiste(lien.NumeroRelationFille, fille))
        return;
    fille.NumeroRelationMere = lien.NumeroRelationMere;
    try {
        relations->Modifier(lien.NumeroRelationFille, fille);
    } catch (const Exception& e) {
        DebugLogger().logln(
            QStringLiteral("Relation matière-MEF %1 non modifiée : %2").arg(lien.NumeroRelationFille).arg(e.Message()));
    }
}

} // namespace vsm
