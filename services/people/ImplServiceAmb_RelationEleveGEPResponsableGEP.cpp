#include "services/people/ImplServiceAmb_RelationEleveGEPResponsableGEP.h"

#include "model/base/BaseXiAmb.h"
#include "model/tables/decl/ElevesMinistere.h"
#include "services/grades/OperationTableauServices.h"

namespace vsm {

TServiceRelationEleveGEPResponsableGEP::TServiceRelationEleveGEPResponsableGEP(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FLiens(ABase->Xi<TXiRelationEleveGEPResponsableGEP>()) {}

void TServiceRelationEleveGEPResponsableGEP::DeclarerProxies() {
    // In process only: a local proxy, no description to invoke by name.
    IPtr<IProxyServiceInvocable> proxy(vsm::Creer<TProxyServiceLocal>(IServiceRelationEleveGEPResponsableGEP::IID));
    AjouterProxy(proxy.get());
}

void TServiceRelationEleveGEPResponsableGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP,
                                                   uint32_t ALienParente, uint32_t AResponsableLegal,
                                                   uint32_t& ANumeroCree) {
    TypeRelationEleveGEPResponsableGEP lien;
    FLiens.InitialiserArticle(lien);
    lien.NumeroEleveGEP = ANumeroEleveGEP;
    lien.NumeroResponsableGEP = ANumeroResponsableGEP;
    lien.NumeroLienParente = ALienParente;
    lien.ResponsableLegal = AResponsableLegal;
    ANumeroCree = FLiens.Creer(lien);
}

void TServiceRelationEleveGEPResponsableGEP::Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) {
    VerifierArticleSupprimable(&FLiens, ANumeroRelationEleveGEPResponsableGEP);
    FLiens.Supprimer(ANumeroRelationEleveGEPResponsableGEP);
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FLiens,
                              ATableauRelationsEleveGEPResponsableGEP, AOption, [&](uint32_t N) { Supprimer(N); });
}

IPtr<IResultat>
TServiceRelationEleveGEPResponsableGEP::SupprimerToutesResponsableEleveGEPResponsableGEP(TypeOptionOperationTableau AOption) {
    const TCardinalDynArray tous = FLiens.Numeros();
    return SupprimerTableau(std::vector<uint32_t>(tous.begin(), tous.end()), AOption);
}

void TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEP(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                                                                    uint32_t ANumeroresponsableGEP) {
    ModifierArticle(FLiens, ANumeroRelationEleveGEPResponsableGEP,
                    [&](TypeRelationEleveGEPResponsableGEP& L) { L.NumeroResponsableGEP = ANumeroresponsableGEP; });
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP, uint32_t ANumeroresponsableGEP,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FLiens,
                              ATableauRelationsEleveGEPResponsableGEP, AOption,
                              [&](uint32_t N) { ModifierResponsableGEP(N, ANumeroresponsableGEP); });
}

void TServiceRelationEleveGEPResponsableGEP::ModifierLienParente(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                                                                 uint32_t ANumeroLienParente) {
    ModifierArticle(FLiens, ANumeroRelationEleveGEPResponsableGEP,
                    [&](TypeRelationEleveGEPResponsableGEP& L) { L.NumeroLienParente = ANumeroLienParente; });
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FLiens,
                              ATableauRelationsEleveGEPResponsableGEP, AOption,
                              [&](uint32_t N) { ModifierLienParente(N, ANumeroLienParente); });
}

} // namespace vsm
