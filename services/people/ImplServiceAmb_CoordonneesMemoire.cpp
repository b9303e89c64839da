#include "services/people/ImplServiceAmb_CoordonneesMemoire.h"

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "services/grades/OperationTableauServices.h"

namespace vsm {

TServiceCoordonneesMemoire::TServiceCoordonneesMemoire(TListeProxiesServicesInvocables* AListeProxies,
                                                       TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FCoordonnees(ABase->Xi<TXiCoordonneesMemoire>()) {}

void TServiceCoordonneesMemoire::DeclarerProxies() {
    // In process only: a local proxy, no description to invoke by name.
    IPtr<IProxyServiceInvocable> proxy(vsm::Creer<TProxyServiceLocal>(IServiceCoordonneesMemoire::IID));
    AjouterProxy(proxy.get());
}

void TServiceCoordonneesMemoire::CreerMemoireSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    ANumeroCree = FCoordonnees.Creer(ACoordonnees);
}

void TServiceCoordonneesMemoire::ModifierMemoireSurModele(uint32_t ANumeroCoordonnees,
                                                          const TypeCoordonnees& ACoordonnees) {
    TypeCoordonnees stocke;
    FCoordonnees.LireArticle(ANumeroCoordonnees, stocke);
    TypeCoordonnees nouveau = ACoordonnees;
    nouveau.Ident = stocke.Ident;
    FCoordonnees.Modifier(ANumeroCoordonnees, nouveau);
}

void TServiceCoordonneesMemoire::ModifierVilleMemoire(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

IPtr<IResultat>
TServiceCoordonneesMemoire::ModifierVilleTableauMemoire(const std::vector<uint32_t>& ATableauCoordonnees,
                                                        uint32_t ANumeroVille, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FCoordonnees, ATableauCoordonnees, AOption,
                              [&](uint32_t ANumero) { ModifierVilleMemoire(ANumero, ANumeroVille); });
}

void TServiceCoordonneesMemoire::ModifierPaysMemoire(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

IPtr<IResultat> TServiceCoordonneesMemoire::ModifierPaysTableauMemoire(const std::vector<uint32_t>& ATableauCoordonnees,
                                                                       uint32_t ANumeroPays,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FCoordonnees, ATableauCoordonnees, AOption,
                              [&](uint32_t ANumero) { ModifierPaysMemoire(ANumero, ANumeroPays); });
}

void TServiceCoordonneesMemoire::SupprimerMemoire(uint32_t ANumeroCoordonnees) {
    VerifierArticleSupprimable(&FCoordonnees, ANumeroCoordonnees);
    FCoordonnees.Supprimer(ANumeroCoordonnees);
}

IPtr<IResultat> TServiceCoordonneesMemoire::SupprimerTableauMemoire(const std::vector<uint32_t>& ATableauCoordonnees,
                                                                    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FCoordonnees, ATableauCoordonnees, AOption,
                              [&](uint32_t ANumero) { SupprimerMemoire(ANumero); });
}

} // namespace vsm
