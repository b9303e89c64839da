#include "services/school/ImplServiceAmb_Pays.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_Professeur.h"
#include "services/grades/ServiceRequis.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/people/IServiceCoordonneesMemoire.h"
#include "services/staff/IServiceProfesseur.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServicePays::TServicePays(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FPays(ABase->Xi<TXiPays>()) {}

void TServicePays::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServicePays>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), &FPays);
    };
    numero("Creer", "ANumeroCree");
    for (const char* operation : {"ModifierNom", "ModifierNationalite", "ModifierCode", "Supprimer"})
        numero(operation, "ANumeroPays");
    AjouterProxyGenerique(info, 10);
}

void TServicePays::Creer(const QString& ANom, const QString& ANationalite, const QString& ACode,
                         uint32_t& ANumeroCree) {
    TypePays pays;
    FPays.InitialiserArticle(pays);
    pays.Nom = ANom;
    pays.Nationalite = ANationalite;
    pays.Code = ACode;
    ANumeroCree = FPays.Creer(pays);
}

// No may-be-modified test here: the read refuses a missing country.
template <class F>
void TServicePays::ModifierChamp(uint32_t ANumeroPays, F&& AChangement) {
    TypePays pays;
    FPays.LireArticle(ANumeroPays, pays);
    AChangement(pays);
    FPays.Modifier(ANumeroPays, pays);
}

void TServicePays::ModifierNom(uint32_t ANumeroPays, const QString& ANom) {
    ModifierChamp(ANumeroPays, [&](TypePays& APays) { APays.Nom = ANom; });
}

void TServicePays::ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalite) {
    ModifierChamp(ANumeroPays, [&](TypePays& APays) { APays.Nationalite = ANationalite; });
}

void TServicePays::ModifierCode(uint32_t ANumeroPays, const QString& ACode) {
    ModifierChamp(ANumeroPays, [&](TypePays& APays) { APays.Code = ACode; });
}

void TServicePays::Supprimer(uint32_t ANumeroPays) {
    FPays.VerifierArticle(ANumeroPays);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray adresses = FBaseAmb->Xi<TXiCoordonnees>().NumerosDuPays(ANumeroPays);
        if (!adresses.empty())
            ServiceRequis<IServiceCoordonnees>(ListeProxies())
                ->ModifierNumeroPaysTableau(std::vector<uint32_t>(adresses.begin(), adresses.end()), 0,
                                            OOT_AnnulerSiErreur);
        // The students' nationality and birth country, and those of the
        // incoming students, are cleared through their own services once those
        // offer it; until then a country still used that way is refused by the
        // store below and the whole deletion is undone.
        const TCardinalDynArray memoire = FBaseAmb->Xi<TXiCoordonneesMemoire>().NumerosDuPays(ANumeroPays);
        if (!memoire.empty())
            ServiceRequis<IServiceCoordonneesMemoire>(ListeProxies())
                ->ModifierPaysTableauMemoire(std::vector<uint32_t>(memoire.begin(), memoire.end()), 0,
                                             OOT_AnnulerSiErreur);
        TypeEnsembleCardinal professeurs;
        FBaseAmb->Xi<TXiProfesseur>().GetNumerosParPays(ANumeroPays, professeurs);
        const auto tableau = professeurs.GetItems();
        if (!tableau.empty())
            ServiceRequis<IServiceProfesseur>(ListeProxies())
                ->ModifierPaysTableau(std::vector<uint32_t>(tableau.begin(), tableau.end()), 0, OOT_AnnulerSiErreur);
        // The guardians of the ministry structure wait for their own service
        // in the same way.
        FPays.Supprimer(ANumeroPays);
    });
}

} // namespace vsm
