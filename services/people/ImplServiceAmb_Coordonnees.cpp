#include "services/people/ImplServiceAmb_Coordonnees.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresContact.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/Lieux.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/staff/IServiceProfesseur.h"
#include "store/commands/SerialisateurNumeroArticle.h"
#include "store/net/ResultatsBase.h"

namespace vsm {

namespace {

// A mobile number without a dialling code takes the base's default one; a
// number that has one keeps it. An empty number stays empty.
TypeTelephonePortable CompleterIndicatif(const TypeTelephonePortable& ATelephone, const QString& AIndicatifDefaut) {
    TypeTelephonePortable complete = ATelephone;
    if (complete.Indicatif.trimmed().isEmpty() && !complete.Numero.trimmed().isEmpty())
        complete.Indicatif = AIndicatifDefaut;
    return complete;
}

} // namespace

TServiceCoordonnees::TServiceCoordonnees(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                         TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FCoordonnees(ABase->Xi<TXiCoordonnees>()) {}

void TServiceCoordonnees::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceCoordonnees>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    // The whole records (ACoordonnees) keep the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    numero("CreerSurModele", "ANumeroCree", &FCoordonnees);
    for (const char* operation :
         {"ModifierSurModele", "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3", "ModifierAdresse4",
          "ModifierCodePostal", "ModifierNumeroVille", "ModifierNumeroDepartement", "ModifierNumeroPays",
          "ModifierAdressePrivee", "ModifierTelephoneFixe", "ModifierTelephonePortable", "ModifierSMSAutorise",
          "ModifierAutreTelephone", "ModifierEmail", "ModifierEmailAutorise", "ModifierCourrierPapierAutorise",
          "ModifierSiteInternet", "Supprimer"})
        numero(operation, "ANumeroCoordonnees", &FCoordonnees);
    for (const char* operation : {"ModifierNumeroVilleTableau", "ModifierNumeroDepartementTableau",
                                  "ModifierNumeroPaysTableau", "SupprimerTableau"})
        numero(operation, "ATableauCoordonnees.Elements", &FCoordonnees);
    auto& villes = FBase->Xi<TXiVille>();
    auto& departements = FBase->Xi<TXiDepartement>();
    auto& pays = FBase->Xi<TXiPays>();
    numero("ModifierNumeroVille", "ANumeroVille", &villes);
    numero("ModifierNumeroVilleTableau", "ANumeroVille", &villes);
    numero("ModifierNumeroDepartement", "ANumeroDepartement", &departements);
    numero("ModifierNumeroDepartementTableau", "ANumeroDepartement", &departements);
    numero("ModifierNumeroPays", "ANumeroPays", &pays);
    numero("ModifierNumeroPaysTableau", "ANumeroPays", &pays);
    numero("FaireSurChangement", "AOldNumeroCoordonnees", &FCoordonnees);
    numero("FaireSurChangement", "ANewNumeroCoordonnees", &FCoordonnees);
    AjouterProxyGenerique(info, 10);
}

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    ANumeroCree = FCoordonnees.Creer(ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) {
    TypeCoordonnees stocke;
    FCoordonnees.LireArticle(ANumeroCoordonnees, stocke);
    TypeCoordonnees nouveau = ACoordonnees;
    nouveau.Ident = stocke.Ident;
    FCoordonnees.Modifier(ANumeroCoordonnees, nouveau);
}

template <class F>
IPtr<IResultat> TServiceCoordonnees::ModifierTableau(std::span<const uint32_t> ATableau,
                                                     TypeOptionOperationTableau AOption, F&& AOperation) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FCoordonnees, ATableau, AOption,
                              std::forward<F>(AOperation));
}

void TServiceCoordonnees::ModifierAdresse1(uint32_t ANumeroCoordonnees, const QString& AAdresse1) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse1; });
}

void TServiceCoordonnees::ModifierAdresse2(uint32_t ANumeroCoordonnees, const QString& AAdresse2) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse2; });
}

void TServiceCoordonnees::ModifierAdresse3(uint32_t ANumeroCoordonnees, const QString& AAdresse3) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse3; });
}

void TServiceCoordonnees::ModifierAdresse4(uint32_t ANumeroCoordonnees, const QString& AAdresse4) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse4; });
}

void TServiceCoordonnees::ModifierCodePostal(uint32_t ANumeroCoordonnees, const QString& ACodePostal) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceCoordonnees::ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

IPtr<IResultat> TServiceCoordonnees::ModifierNumeroVilleTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                                                uint32_t ANumeroVille,
                                                                TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauCoordonnees, AOption,
                           [&](uint32_t ANumero) { ModifierNumeroVille(ANumero, ANumeroVille); });
}

void TServiceCoordonnees::ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.NumeroDepartement = ANumeroDepartement; });
}

IPtr<IResultat> TServiceCoordonnees::ModifierNumeroDepartementTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                                                      uint32_t ANumeroDepartement,
                                                                      TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauCoordonnees, AOption,
                           [&](uint32_t ANumero) { ModifierNumeroDepartement(ANumero, ANumeroDepartement); });
}

void TServiceCoordonnees::ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

IPtr<IResultat> TServiceCoordonnees::ModifierNumeroPaysTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                                               uint32_t ANumeroPays,
                                                               TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauCoordonnees, AOption,
                           [&](uint32_t ANumero) { ModifierNumeroPays(ANumero, ANumeroPays); });
}

void TServiceCoordonnees::ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.AdressePrivee = AAdressePrivee; });
}

void TServiceCoordonnees::ModifierTelephoneFixe(uint32_t ANumeroCoordonnees, const QString& ATelephoneFixe) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelephoneFixe; });
}

void TServiceCoordonnees::ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                                    const TypeTelephonePortable& ATelephonePortable) {
    const TypeTelephonePortable complete =
        CompleterIndicatif(ATelephonePortable, FBase->ParametresContact().IndicatifTelephonique());
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.TelephonePortable = complete; });
}

void TServiceCoordonnees::ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.SMSAutorise = ASMSAutorise; });
}

void TServiceCoordonnees::ModifierAutreTelephone(uint32_t ANumeroCoordonnees, const QString& AAutreTelephone) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.AutreTelephone = AAutreTelephone; });
}

void TServiceCoordonnees::ModifierEmail(uint32_t ANumeroCoordonnees, const QString& AEmail,
                                        bool ACorrDefautEmailAutorise) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) {
        if (ACorrDefautEmailAutorise) {
            if (C.Email.isEmpty())
                C.EmailAutorise = !AEmail.isEmpty();
            else if (AEmail.isEmpty())
                C.EmailAutorise = false;
        }
        C.Email = AEmail;
    });
}

void TServiceCoordonnees::ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.EmailAutorise = AEmailAutorise; });
}

void TServiceCoordonnees::ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees, bool ACourrierPapierAutorise) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.CourrierPapierAutorise = ACourrierPapierAutorise; });
}

void TServiceCoordonnees::ModifierSiteInternet(uint32_t ANumeroCoordonnees, const QString& ASiteInternet) {
    ModifierArticle(FCoordonnees, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.SiteInternet = ASiteInternet; });
}

IPtr<IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const QString& AAncienIndicatif,
                                                                       const QString& ANouvelIndicatif,
                                                                       TypeOptionOperationTableau AOption) {
    const TCardinalDynArray numeros = FCoordonnees.Numeros();
    return ModifierTableau(std::span<const uint32_t>(numeros.begin(), numeros.size()), AOption, [&](uint32_t ANumero) {
        VerifierArticleModifiable(&FCoordonnees, ANumero);
        TypeCoordonnees coordonnees;
        FCoordonnees.LireArticle(ANumero, coordonnees);
        if (!AnsiSameText(coordonnees.TelephonePortable.Indicatif, AAncienIndicatif))
            return;
        coordonnees.TelephonePortable.Indicatif = ANouvelIndicatif;
        FCoordonnees.Modifier(ANumero, coordonnees);
    });
}

void TServiceCoordonnees::FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                                             bool AAvecSuppression) {
    if (AOldNumeroCoordonnees == ANewNumeroCoordonnees)
        return;
    if (FCoordonnees.ExisteArticle(ANewNumeroCoordonnees) && FCoordonnees.NombreReferences(ANewNumeroCoordonnees) > 0) {
        auto* r = vsm::Creer<TResultatBaseModificationImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(FCoordonnees.GetPersistance(), &FCoordonnees);
        garde->Lever();
    }
    if (AAvecSuppression && FCoordonnees.ExisteArticle(AOldNumeroCoordonnees))
        ServiceRequis<IServiceCoordonnees>(ListeProxies())->Supprimer(AOldNumeroCoordonnees);
}

void TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
    VerifierArticleSupprimable(&FCoordonnees, ANumeroCoordonnees);
    ExecuterEnTransaction([&] {
        // The establishment that owns the article is written directly.
        auto& etablissements = FBase->Xi<TXiEtablissement>();
        for (const uint32_t numero : etablissements.Numeros()) {
            TypeEtablissement etablissement;
            etablissements.LireArticle(numero, etablissement);
            if (etablissement.NumeroCoordonnees != ANumeroCoordonnees)
                continue;
            etablissement.NumeroCoordonnees = 0;
            etablissements.Modifier(numero, etablissement);
            break;
        }
        // The staff member, student, guardian and teacher that own the article
        // are detached through their own services (owner, 0, no deletion), in
        // that order. Only the teacher service offers it yet: the staff and
        // guardian services do not exist, and the student service has no
        // ModifierCoordonnees yet; an article one of those still owns is
        // refused below and nothing changes.
        TCardinalDynArray professeurs;
        FBase->Xi<TXiProfesseur>().GetNumerosParNumeroCoordonnees(ANumeroCoordonnees, professeurs);
        if (professeurs.Length() > 0)
            ServiceRequis<IServiceProfesseur>(ListeProxies())->ModifierNumeroCoordonnees(professeurs[0], 0, false);
        FCoordonnees.Supprimer(ANumeroCoordonnees);
    });
}

IPtr<IResultat> TServiceCoordonnees::SupprimerTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FCoordonnees, ATableauCoordonnees, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
