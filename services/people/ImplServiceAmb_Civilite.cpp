#include "services/people/ImplServiceAmb_Civilite.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Civilite.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceCivilite::TServiceCivilite(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                   TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FCivilites(ABase->Xi<TXiCivilite>()) {}

void TServiceCivilite::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceCivilite>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           &FCivilites);
    };
    // The whole civility of CreerSurModele keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    numero("CreerSurModele", "ANumeroCree");
    numero("Creer", "ANumeroCree");
    for (const char* operation : {"ModifierNom", "ModifierOrigineCreation", "Supprimer"})
        numero(operation, "ANumeroCivilite");
    AjouterProxyGenerique(info, 10);
}

void TServiceCivilite::CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
    ANumeroCree = FCivilites.Creer(ACivilite);
}

void TServiceCivilite::Creer(const QString& ANomCivilite, uint32_t& ANumeroCree) {
    TypeCivilite civilite;
    FCivilites.InitialiserArticle(civilite);
    civilite.Nom = ANomCivilite;
    ANumeroCree = FCivilites.Creer(civilite);
}

void TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) {
    ModifierArticle(FCivilites, ANumeroCivilite, [&](TypeCivilite& ACivilite) { ACivilite.Nom = ANom; });
}

void TServiceCivilite::ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) {
    ModifierArticle(FCivilites, ANumeroCivilite,
                    [&](TypeCivilite& ACivilite) { ACivilite.OrigineCreation = AOrigineCreation; });
}

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
    FCivilites.VerifierArticle(ANumeroCivilite);
    VerifierArticleSupprimable(&FCivilites, ANumeroCivilite);
    ExecuterEnTransaction([&] {
        // The persons with this civility lose it through their own services
        // (ModifierCiviliteTableau with civility 0 and OOT_AnnulerSiErreur), in
        // this order: inspectors, guardians, staff members, teachers, ministry
        // guardian records, internship tutors. None of those services exists
        // yet; a civility still in use is refused below and nothing changes.
        FCivilites.Supprimer(ANumeroCivilite);
    });
}

} // namespace vsm
