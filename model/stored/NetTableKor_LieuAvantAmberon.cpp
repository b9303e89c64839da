#include "model/stored/NetTableKor_LieuAvantAmberon.h"

#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Pays.h"
#include "store/net/NetBase.h"
#include "store/xi/BaseXi.h"

namespace vsm {

void ApresInstanciationLieuKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    if (ANet || !ANetBase || !ANetBase->BaseXi())
        return;
    const TDescriptionNetTable& description = TInstanciateurLieu::Description();
    if (!RegleDispositionNet(description, ANetBase->GenreProduit(), ANetBase->GetVersionBase()))
        return;
    TBaseXi* base = ANetBase->BaseXi();
    if (base->GetTableDeClasse<TXiLieu>())
        return;
    auto* lieux = new TXiLieu(base->GetTableDeClasse<TXiDepartement>(), base->GetTableDeClasse<TXiPays>());
    base->AjouterTable(lieux);
    lieux->DefinirAssociationGenres(&base->AssociationGenres());
    lieux->DeclarerReferences();
    InstancierNetTable(description, ANetBase);
}

} // namespace vsm
