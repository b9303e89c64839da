#include "services/school/ImplServiceAmb_Departement.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Lieu.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/people/IServiceCoordonneesMemoire.h"
#include "services/school/IServiceVille.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

namespace {
std::vector<uint32_t> Vecteur(const TCardinalDynArray& ANumeros) {
    return std::vector<uint32_t>(ANumeros.begin(), ANumeros.end());
}
} // namespace

TServiceDepartement::TServiceDepartement(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                         TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FDepartements(ABase->Xi<TXiDepartement>()) {}

void TServiceDepartement::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceDepartement>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), &FDepartements);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree");
    numero("Creer", "ANumeroCree");
    for (const char* operation : {"Modifier", "ModifierCode", "ModifierLibelle", "Supprimer"})
        numero(operation, "ANumeroDepartement");
    numero("SupprimerTableau", "ATableauDepartements.Elements");
    AjouterProxyGenerique(info, 10);
}

void TServiceDepartement::CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) {
    ADepartement.Code = TXiDepartement::NormaliserCode(ADepartement.Code);
    ANumeroCree = FDepartements.Creer(ADepartement);
}

void TServiceDepartement::Creer(const QString& ACode, const QString& ALibelle, uint32_t& ANumeroCree) {
    TypeDepartement departement;
    FDepartements.InitialiserArticle(departement);
    departement.Code = TXiDepartement::NormaliserCode(ACode);
    departement.Libelle = ALibelle;
    ANumeroCree = FDepartements.Creer(departement);
}

// No may-be-modified test here: the read refuses a missing département.
template <class F>
void TServiceDepartement::ModifierChamp(uint32_t ANumeroDepartement, F&& AChangement) {
    TypeDepartement departement;
    FDepartements.LireArticle(ANumeroDepartement, departement);
    AChangement(departement);
    FDepartements.Modifier(ANumeroDepartement, departement);
}

void TServiceDepartement::Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) {
    TypeDepartement stocke;
    FDepartements.LireArticle(ANumeroDepartement, stocke);
    ADepartement.Ident = stocke.Ident;
    FDepartements.Modifier(ANumeroDepartement, ADepartement);
}

void TServiceDepartement::ModifierCode(uint32_t ANumeroDepartement, const QString& ACode) {
    ModifierChamp(ANumeroDepartement, [&](TypeDepartement& ADepartement) { ADepartement.Code = ACode; });
}

void TServiceDepartement::ModifierLibelle(uint32_t ANumeroDepartement, const QString& ALibelle) {
    ModifierChamp(ANumeroDepartement, [&](TypeDepartement& ADepartement) { ADepartement.Libelle = ALibelle; });
}

void TServiceDepartement::DetacherVille(uint32_t ANumeroVille) {
    auto& villes = FBaseAmb->Xi<TXiVille>();
    IPtr<IServiceVille> serviceVilles = ServiceRequis<IServiceVille>(ListeProxies());
    TypeVille ville;
    villes.LireArticle(ANumeroVille, ville);
    const uint32_t homonyme = villes.GetNumeroParLibelleEtDepartement(ville.Libelle, 0);
    if (homonyme == 0 || homonyme == ANumeroVille) {
        serviceVilles->ModifierDepartement(ANumeroVille, 0);
        return;
    }
    const TCardinalDynArray adresses = FBaseAmb->Xi<TXiCoordonnees>().NumerosDeLaVille(ANumeroVille);
    if (!adresses.empty())
        ServiceRequis<IServiceCoordonnees>(ListeProxies())
            ->ModifierNumeroVilleTableau(Vecteur(adresses), homonyme, OOT_AnnulerSiErreur);
    // The students and incoming students born in the town move to the homonym
    // through their own services once those offer it; until then such a town
    // is refused by the store below and the whole deletion is undone.
    const TCardinalDynArray memoire = FBaseAmb->Xi<TXiCoordonneesMemoire>().NumerosDeLaVille(ANumeroVille);
    if (!memoire.empty())
        ServiceRequis<IServiceCoordonneesMemoire>(ListeProxies())
            ->ModifierVilleTableauMemoire(Vecteur(memoire), homonyme, OOT_AnnulerSiErreur);
    serviceVilles->Supprimer(ANumeroVille);
}

void TServiceDepartement::Supprimer(uint32_t ANumeroDepartement) {
    FDepartements.VerifierArticle(ANumeroDepartement);
    ExecuterEnTransaction([&] {
        for (uint32_t ville : FBaseAmb->Xi<TXiVille>().NumerosDuDepartement(ANumeroDepartement))
            DetacherVille(ville);
        const TCardinalDynArray adresses = FBaseAmb->Xi<TXiCoordonnees>().NumerosDuDepartement(ANumeroDepartement);
        if (!adresses.empty())
            ServiceRequis<IServiceCoordonnees>(ListeProxies())
                ->ModifierNumeroDepartementTableau(Vecteur(adresses), 0, OOT_AnnulerSiErreur);
        FDepartements.Supprimer(ANumeroDepartement);
    });
}

IPtr<IResultat> TServiceDepartement::SupprimerTableau(const std::vector<uint32_t>& ATableauDepartements,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FDepartements, ATableauDepartements,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
