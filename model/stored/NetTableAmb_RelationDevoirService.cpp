#include "model/stored/NetTableAmb_RelationDevoirService.h"

#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresVesmarin.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_RelationDevoirService.h"

namespace vsm {

void TNetRelationDevoirService::ApresChangement(int32_t AGenre, uint32_t ANumero) {
    TNetRelationDevoirService_Base::ApresChangement(AGenre, ANumero);
    if (AGenre != GenreArticleCreation && AGenre != GenreArticleModification)
        return;
    TBaseXiAmb* base = BaseAmb();
    auto* relations = dynamic_cast<TXiRelationDevoirService*>(Xi());
    auto* devoirs = base ? base->GetTableDeClasse<TXiDevoir>() : nullptr;
    TypeRelationDevoirService relation;
    if (!relations || !devoirs || !relations->LireArticleSiExiste(ANumero, relation))
        return;
    TypeDevoir devoir;
    if (!devoirs->LireArticleSiExiste(relation.NumeroDevoir, devoir) || devoir.ModificationClient)
        return;
    const uint32_t compteur =
        base->ParametresVesmarin().GetCompteurIdentBaseDOrigine().GetCompteurIdent(QStringLiteral("TXiDevoir"));
    if (compteur < devoir.Ident)
        return;
    devoir.ModificationClient = true;
    devoirs->Modifier(relation.NumeroDevoir, devoir);
}

} // namespace vsm
