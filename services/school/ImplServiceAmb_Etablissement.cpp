#include "services/school/ImplServiceAmb_Etablissement.h"

#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_GenreEtablissement.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_Lieu.h"
#include "model/tables/TableAmb_OrientationEleve.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_RelationEtablissementLV1.h"
#include "model/tables/TableAmb_RelationOptionEtablissement.h"
#include "model/tables/TableAmb_RelationOrientationEtablissement.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "model/tables/TableAmb_Zone.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/staff/IServiceRelationProfesseurEtablissementVS.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceEtablissement::TServiceEtablissement(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                             TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase),
      FEtablissements(ABase->Xi<TXiEtablissement>()) {}

void TServiceEtablissement::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEtablissement>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), ATable);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree", &FEtablissements);
    numero("Creer", "ANumeroCree", &FEtablissements);
    for (const char* operation :
         {"ModifierSurModele", "ModifierNom", "ModifierAbreviation", "ModifierSigle", "ModifierAcademie",
          "ModifierNumeroRNE", "ModifierGenreEtablissement", "ModifierZone", "ModifierStatut", "ModifierUtilisation",
          "ModifierCoordonnees", "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3", "ModifierAdresse4",
          "ModifierCodePostal", "ModifierVille", "ModifierDepartement", "ModifierPays", "ModifierTelSecretariat",
          "ModifierTelScolarite", "ModifierFax", "ModifierEmail", "ModifierSiteInternet", "Supprimer"})
        numero(operation, "ANumeroEtablissement", &FEtablissements);
    numero("SupprimerTableau", "ATableauEtablissements.Elements", &FEtablissements);
    numero("ModifierGenreEtablissement", "ANumeroGenreEtablissement", &FBaseAmb->Xi<TXiGenreEtablissement>());
    numero("ModifierZone", "ANumeroZone", &FBaseAmb->Xi<TXiZone>());
    auto* villes = &FBaseAmb->Xi<TXiVille>();
    auto* departements = &FBaseAmb->Xi<TXiDepartement>();
    auto* pays = &FBaseAmb->Xi<TXiPays>();
    numero("ModifierVille", "ANumeroVille", villes);
    numero("ModifierCoordonnees", "ACoordonnees.NumeroVille", villes);
    numero("ModifierDepartement", "ANumeroDepartement", departements);
    numero("ModifierCoordonnees", "ACoordonnees.NumeroDepartement", departements);
    numero("ModifierPays", "ANumeroPays", pays);
    numero("ModifierCoordonnees", "ACoordonnees.NumeroPays", pays);
    AjouterProxyGenerique(info, 10);

    IPtr<IProxyServiceInvocable> integrite(vsm::Creer<TProxyServiceLocal>(IServiceIntegriteEtablissement::IID));
    AjouterProxy(integrite.get());
}

// --- Creation and plain fields

void TServiceEtablissement::CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) {
    AEtablissement.NumeroCoordonnees = 0;
    ANumeroCree = FEtablissements.Creer(AEtablissement);
}

void TServiceEtablissement::Creer(const QString& ANom, const QString& ANumeroRNE, uint8_t AUtilisation,
                                  uint32_t& ANumeroCree) {
    TypeEtablissement etablissement;
    FEtablissements.InitialiserArticle(etablissement);
    etablissement.Nom = ANom;
    etablissement.NumeroRNE = ANumeroRNE;
    etablissement.Utilisation = AUtilisation;
    ANumeroCree = FEtablissements.Creer(etablissement);
}

void TServiceEtablissement::ModifierSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement) {
    TypeEtablissement stocke;
    FEtablissements.LireArticle(ANumeroEtablissement, stocke);
    TypeEtablissement nouveau = AEtablissement;
    nouveau.Ident = stocke.Ident;
    nouveau.NumeroCoordonnees = stocke.NumeroCoordonnees;
    FEtablissements.Modifier(ANumeroEtablissement, nouveau);
}

template <class F>
void TServiceEtablissement::ModifierChamp(uint32_t ANumeroEtablissement, F&& AChangement) {
    ModifierArticle(FEtablissements, ANumeroEtablissement, std::forward<F>(AChangement));
}

void TServiceEtablissement::ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) {
    ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) { AEtablissement.Nom = ANom; });
}

void TServiceEtablissement::ModifierAbreviation(uint32_t ANumeroEtablissement, const QString& AAbreviation) {
    ModifierChamp(ANumeroEtablissement,
                  [&](TypeEtablissement& AEtablissement) { AEtablissement.Abreviation = AAbreviation; });
}

void TServiceEtablissement::ModifierSigle(uint32_t ANumeroEtablissement, const QString& ASigle) {
    ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) { AEtablissement.Sigle = ASigle; });
}

void TServiceEtablissement::ModifierAcademie(uint32_t ANumeroEtablissement, const QString& AAcademie) {
    ModifierChamp(ANumeroEtablissement,
                  [&](TypeEtablissement& AEtablissement) { AEtablissement.Academie = AAcademie; });
}

void TServiceEtablissement::ModifierNumeroRNE(uint32_t ANumeroEtablissement, const QString& ANumeroRNE) {
    ModifierChamp(ANumeroEtablissement,
                  [&](TypeEtablissement& AEtablissement) { AEtablissement.NumeroRNE = ANumeroRNE; });
}

void TServiceEtablissement::ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                                       uint32_t ANumeroGenreEtablissement) {
    ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) {
        AEtablissement.NumeroGenreEtablissement = ANumeroGenreEtablissement;
    });
}

void TServiceEtablissement::ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) {
    ModifierChamp(ANumeroEtablissement,
                  [&](TypeEtablissement& AEtablissement) { AEtablissement.NumeroZone = ANumeroZone; });
}

void TServiceEtablissement::ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) {
    ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) { AEtablissement.Statut = AStatut; });
}

void TServiceEtablissement::ModifierUtilisation(uint32_t ANumeroEtablissement, uint8_t AUtilisation) {
    ModifierChamp(ANumeroEtablissement,
                  [&](TypeEtablissement& AEtablissement) { AEtablissement.Utilisation = AUtilisation; });
}

// --- Contact details

void TServiceEtablissement::ModifierChampCoordonnees(
    uint32_t ANumeroEtablissement, const std::function<void(IServiceCoordonnees&, uint32_t)>& ASurExistantes,
    const std::function<void(TypeCoordonnees&)>& ASurNouvelles) {
    VerifierArticleModifiable(&FEtablissements, ANumeroEtablissement);
    TypeEtablissement etablissement;
    FEtablissements.LireArticle(ANumeroEtablissement, etablissement);
    ExecuterEnTransaction([&] {
        IPtr<IServiceCoordonnees> service = ServiceRequis<IServiceCoordonnees>(ListeProxies());
        if (etablissement.NumeroCoordonnees != 0) {
            ASurExistantes(*service, etablissement.NumeroCoordonnees);
            return;
        }
        TypeCoordonnees nouvelles;
        FBaseAmb->Xi<TXiCoordonnees>().InitialiserArticle(nouvelles);
        if (ASurNouvelles)
            ASurNouvelles(nouvelles);
        uint32_t numero = 0;
        service->CreerSurModele(nouvelles, numero);
        if (!ASurNouvelles)
            ASurExistantes(*service, numero);
        etablissement.NumeroCoordonnees = numero;
        FEtablissements.Modifier(ANumeroEtablissement, etablissement);
    });
}

void TServiceEtablissement::ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement& ACoordonnees) {
    // Built from the default record each time, so the fields the block lacks
    // (private address, permissions, dialling code) go back to their defaults.
    TypeCoordonnees coordonnees;
    FBaseAmb->Xi<TXiCoordonnees>().InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = ACoordonnees.Adresse1;
    coordonnees.Adresse2 = ACoordonnees.Adresse2;
    coordonnees.Adresse3 = ACoordonnees.Adresse3;
    coordonnees.Adresse4 = ACoordonnees.Adresse4;
    coordonnees.CodePostal = ACoordonnees.CodePostal;
    coordonnees.NumeroVille = ACoordonnees.NumeroVille;
    coordonnees.NumeroDepartement = ACoordonnees.NumeroDepartement;
    coordonnees.NumeroPays = ACoordonnees.NumeroPays;
    coordonnees.TelephoneFixe = ACoordonnees.TelSecretariat;
    coordonnees.TelephonePortable.Numero = ACoordonnees.TelScolarite;
    coordonnees.AutreTelephone = ACoordonnees.Fax;
    coordonnees.SiteInternet = ACoordonnees.SiteInternet;
    coordonnees.Email = ACoordonnees.EMail;
    ModifierChampCoordonnees(
        ANumeroEtablissement, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierSurModele(N, coordonnees); },
        [&](TypeCoordonnees& C) {
            const uint32_t ident = C.Ident;
            C = coordonnees;
            C.Ident = ident;
        });
}

#define VSM_CHAMP_COORDONNEES(Operation, OperationCoordonnees, Champ)                                                  \
    void TServiceEtablissement::Operation(uint32_t ANumeroEtablissement, const QString& AValeur) {                     \
        ModifierChampCoordonnees(                                                                                      \
            ANumeroEtablissement, [&](IServiceCoordonnees& S, uint32_t N) { S.OperationCoordonnees(N, AValeur); },     \
            [&](TypeCoordonnees& C) { C.Champ = AValeur; });                                                           \
    }
VSM_CHAMP_COORDONNEES(ModifierAdresse1, ModifierAdresse1, Adresse1)
VSM_CHAMP_COORDONNEES(ModifierAdresse2, ModifierAdresse2, Adresse2)
VSM_CHAMP_COORDONNEES(ModifierAdresse3, ModifierAdresse3, Adresse3)
VSM_CHAMP_COORDONNEES(ModifierAdresse4, ModifierAdresse4, Adresse4)
VSM_CHAMP_COORDONNEES(ModifierCodePostal, ModifierCodePostal, CodePostal)
VSM_CHAMP_COORDONNEES(ModifierTelSecretariat, ModifierTelephoneFixe, TelephoneFixe)
VSM_CHAMP_COORDONNEES(ModifierFax, ModifierAutreTelephone, AutreTelephone)
VSM_CHAMP_COORDONNEES(ModifierSiteInternet, ModifierSiteInternet, SiteInternet)
#undef VSM_CHAMP_COORDONNEES

void TServiceEtablissement::ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) {
    ModifierChampCoordonnees(
        ANumeroEtablissement, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroVille(N, ANumeroVille); },
        [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

void TServiceEtablissement::ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) {
    ModifierChampCoordonnees(
        ANumeroEtablissement,
        [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroDepartement(N, ANumeroDepartement); },
        [&](TypeCoordonnees& C) { C.NumeroDepartement = ANumeroDepartement; });
}

void TServiceEtablissement::ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) {
    ModifierChampCoordonnees(
        ANumeroEtablissement, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroPays(N, ANumeroPays); },
        [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

void TServiceEtablissement::ModifierTelScolarite(uint32_t ANumeroEtablissement, const QString& ATelScolarite) {
    TypeTelephonePortable portable;
    portable.Numero = ATelScolarite;
    ModifierChampCoordonnees(
        ANumeroEtablissement, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephonePortable(N, portable); },
        [&](TypeCoordonnees& C) { C.TelephonePortable = portable; });
}

void TServiceEtablissement::ModifierEmail(uint32_t ANumeroEtablissement, const QString& AEmail,
                                          bool ACorrDefautEmailAutorise) {
    // Existing details always get the correction; new empty ones get the
    // caller's choice through the second call below.
    VerifierArticleModifiable(&FEtablissements, ANumeroEtablissement);
    TypeEtablissement etablissement;
    FEtablissements.LireArticle(ANumeroEtablissement, etablissement);
    ExecuterEnTransaction([&] {
        IPtr<IServiceCoordonnees> service = ServiceRequis<IServiceCoordonnees>(ListeProxies());
        if (etablissement.NumeroCoordonnees != 0) {
            service->ModifierEmail(etablissement.NumeroCoordonnees, AEmail, true);
            return;
        }
        TypeCoordonnees nouvelles;
        FBaseAmb->Xi<TXiCoordonnees>().InitialiserArticle(nouvelles);
        uint32_t numero = 0;
        service->CreerSurModele(nouvelles, numero);
        service->ModifierEmail(numero, AEmail, ACorrDefautEmailAutorise);
        etablissement.NumeroCoordonnees = numero;
        FEtablissements.Modifier(ANumeroEtablissement, etablissement);
    });
}

// --- Deletion

void TServiceEtablissement::Supprimer(uint32_t ANumeroEtablissement) {
    VerifierArticleSupprimable(&FEtablissements, ANumeroEtablissement);
    TypeEtablissement etablissement;
    FEtablissements.LireArticle(ANumeroEtablissement, etablissement);
    ExecuterEnTransaction([&] {
        if (etablissement.NumeroCoordonnees != 0)
            ServiceRequis<IServiceCoordonnees>(ListeProxies())->Supprimer(etablissement.NumeroCoordonnees);
        // The orientation, speciality, option and first-language links, the
        // student orientations, the students' last establishment and the
        // history entries are cleared through their own services once those
        // exist; until then an establishment still named that way is refused
        // by the store below and the whole deletion is undone.
        const TypeListeCardinal liens = FEtablissements.ListeNumerosReferencantParTable(
            ANumeroEtablissement, &FBaseAmb->Xi<TXiRelationProfesseurEtablissementVS>());
        if (liens.Count() > 0) {
            std::vector<uint32_t> tableau;
            for (int32_t i = 0; i < liens.Count(); ++i)
                tableau.push_back(liens[i]);
            ServiceRequis<IServiceRelationProfesseurEtablissementVS>(ListeProxies())
                ->SupprimerTableau(tableau, OOT_AnnulerSiErreur);
        }
        FEtablissements.Supprimer(ANumeroEtablissement);
    });
}

IPtr<IResultat> TServiceEtablissement::SupprimerTableau(const std::vector<uint32_t>& ATableauEtablissements,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FEtablissements, ATableauEtablissements,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

bool TServiceEtablissement::PeutEtreSupprime(uint32_t ANumeroEtablissement, bool& AReferenceParElevesOuHistorique) {
    TXiClientServeur_* const effaces[] = {&FBaseAmb->Xi<TXiEleve>(), &FBaseAmb->Xi<TXiHistorique>()};
    AReferenceParElevesOuHistorique = FEtablissements.EstReferenceParTables(ANumeroEtablissement, effaces);
    if (!FEtablissements.ExisteArticle(ANumeroEtablissement))
        return false;
    TXiClientServeur_* const bloquants[] = {&FBaseAmb->Xi<TXiEtablissementBase>(),
                                            &FBaseAmb->Xi<TXiRelationProfesseurEtablissementVS>(),
                                            &FBaseAmb->Xi<TXiRelationOrientationEtablissement>(),
                                            &FBaseAmb->Xi<TXiRelationOptionEtablissement>(),
                                            &FBaseAmb->Xi<TXiRelationEtablissementLV1>(),
                                            &FBaseAmb->Xi<TXiOrientationEleve>()};
    return !FEtablissements.EstReferenceParTables(ANumeroEtablissement, bloquants);
}

} // namespace vsm
