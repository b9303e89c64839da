#include "services/school/ImplServiceAmb_Ville.h"

#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/invocation/SerialisationAuto.h"
#include "core/meta/ResultatBase.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Etablissement.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EleveGEP.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_Lieu.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Responsable.h"
#include "services/grades/ServiceRequis.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/people/IServiceCoordonneesMemoire.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceVille::TServiceVille(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FVilles(ABase->Xi<TXiVille>()) {}

void TServiceVille::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceVille>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), ATable);
    };
    auto* departements = &FBaseAmb->Xi<TXiDepartement>();
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree", &FVilles);
    numero("Creer", "ANumeroDepartement", departements);
    numero("Creer", "ANumeroCree", &FVilles);
    for (const char* operation : {"ModifierLibelle", "ModifierDepartement", "ModifierCodeCommuneInsee", "Supprimer"})
        numero(operation, "ANumeroVille", &FVilles);
    numero("ModifierDepartement", "ANumeroDepartement", departements);
    AjouterProxyGenerique(info, 10);

    IPtr<IProxyServiceInvocable> integrite(vsm::Creer<TProxyServiceLocal>(IServiceIntegriteVille::IID));
    AjouterProxy(integrite.get());
}

void TServiceVille::CreerVerifiee(TypeVille& AVille, uint32_t& ANumeroCree) {
    if (AVille.Libelle.isEmpty()) {
        IPtr<IResultat> refus(vsm::Creer<TResultatBaseModificationElementImpossible>()->InterfaceResultat());
        refus->Lever();
    }
    ANumeroCree = FVilles.Creer(AVille);
}

void TServiceVille::CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) { CreerVerifiee(AVille, ANumeroCree); }

void TServiceVille::Creer(const QString& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) {
    TypeVille ville;
    FVilles.InitialiserArticle(ville);
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    CreerVerifiee(ville, ANumeroCree);
}

// No may-be-modified test here: the read refuses a missing city.
template <class F>
void TServiceVille::ModifierChamp(uint32_t ANumeroVille, F&& AChangement) {
    TypeVille ville;
    FVilles.LireArticle(ANumeroVille, ville);
    AChangement(ville);
    FVilles.Modifier(ANumeroVille, ville);
}

void TServiceVille::ModifierLibelle(uint32_t ANumeroVille, const QString& ALibelle) {
    ModifierChamp(ANumeroVille, [&](TypeVille& AVille) { AVille.Libelle = ALibelle; });
}

void TServiceVille::ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) {
    ModifierChamp(ANumeroVille, [&](TypeVille& AVille) { AVille.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(uint32_t ANumeroVille, const QString& ACodeCommuneInsee) {
    ModifierChamp(ANumeroVille, [&](TypeVille& AVille) { AVille.CodeCommuneInsee = ACodeCommuneInsee; });
}

void TServiceVille::Supprimer(uint32_t ANumeroVille) {
    FVilles.VerifierArticle(ANumeroVille);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray adresses = FBaseAmb->Xi<TXiCoordonnees>().NumerosDeLaVille(ANumeroVille);
        if (!adresses.empty())
            ServiceRequis<IServiceCoordonnees>(ListeProxies())
                ->ModifierNumeroVilleTableau(std::vector<uint32_t>(adresses.begin(), adresses.end()), 0,
                                             OOT_AnnulerSiErreur);
        const TCardinalDynArray memoire = FBaseAmb->Xi<TXiCoordonneesMemoire>().NumerosDeLaVille(ANumeroVille);
        if (!memoire.empty())
            ServiceRequis<IServiceCoordonneesMemoire>(ListeProxies())
                ->ModifierVilleTableauMemoire(std::vector<uint32_t>(memoire.begin(), memoire.end()), 0,
                                              OOT_AnnulerSiErreur);
        // The birth places of students, incoming-student records and teachers
        // are cleared through their own services once those offer it; until
        // then a city still used that way is refused by the store and the
        // whole deletion is undone.
        FVilles.Supprimer(ANumeroVille);
    });
}

bool TServiceVille::VerifierUtilisation(uint32_t ANumeroVille, TUtilisationVille& AUtilisation) {
    auto& eleves = FBaseAmb->Xi<TXiEleve>();
    AUtilisation.ElevesNesDansVille = uint32_t(eleves.GetNumerosParVilleNaissance(ANumeroVille).size());
    AUtilisation.ElevesGEPNesDansVille =
        uint32_t(FBaseAmb->Xi<TXiEleveGEP>().GetNumerosParVilleNaissance(ANumeroVille).size());
    AUtilisation.CoordonneesMemoire =
        uint32_t(FBaseAmb->Xi<TXiCoordonneesMemoire>().NumerosDeLaVille(ANumeroVille).size());
    AUtilisation.Eleves = uint32_t(eleves.GetNumerosParVilleCoordonnees(ANumeroVille).size());
    AUtilisation.Responsables = uint32_t(FBaseAmb->Xi<TXiResponsable>().ListerParVille(ANumeroVille).size());
    AUtilisation.Professeurs = FBaseAmb->Xi<TXiProfesseur>().NombreParVille(ANumeroVille);
    AUtilisation.Personnels = FBaseAmb->Xi<TXiPersonnel>().NombreParVille(ANumeroVille);
    AUtilisation.Inspecteurs = FBaseAmb->Xi<TXiInspecteurPedagogique>().NombreParVille(ANumeroVille);
    AUtilisation.Etablissements =
        uint32_t(FBaseAmb->Requetes<TRequetesEtablissement>().NombreEtablissementsDeVille(ANumeroVille));
    return FVilles.EstSupprimable(ANumeroVille);
}

} // namespace vsm
