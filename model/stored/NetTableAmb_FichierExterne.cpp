#include "model/stored/NetTableAmb_FichierExterne.h"

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "store/net/NetBase.h"

namespace vsm {

void TNetFichierExterneKORAvant12_0_0::CompleterLecture(const TypeNetFichierExterneKORAvant12_0_0& ASource,
                                                        TypeFichierExterne& ADestination, IPtr<IErreur>&, uint8_t) {
    if (ASource.Genre == 1)
        ADestination.Genre = 1;
    else if (ASource.Genre == 2)
        ADestination.Genre = 6;
}

void TGestionnaireArticlesInitiauxFichiersExternes::DeclarerArticlesParDefaut(bool) {
    if (auto* fichiers =
            BaseXiAmb() ? static_cast<TXiFichierExterne*>(TableNetDansBase<TXiFichierExterne>(BaseXiAmb())) : nullptr)
        fichiers->InitialiserConfiguration(FCheminBase);
}

void ApresInstanciationFichierExterne(TNetBase* ANetBase, TNetXi*) {
    auto* base = ANetBase ? dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi()) : nullptr;
    TXiClientServeur_* table = base ? TableNetDansBase<TXiFichierExterne>(base) : nullptr;
    if (!table)
        return;
    base->DeclarerGestionnaireArticlesInitiaux(
        table->ClasseTable(), IPtr<IGestionnaireArticlesInitiaux>(
                                  Creer<TGestionnaireArticlesInitiauxFichiersExternes>(base, ANetBase->NomFichier())));
}

} // namespace vsm
