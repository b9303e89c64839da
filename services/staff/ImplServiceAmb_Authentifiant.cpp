#include "services/staff/ImplServiceAmb_Authentifiant.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/staff/IServiceAuthentifiantInitialEleve.h"
#include "services/staff/IServiceProfesseur.h"
#include "store/commands/SerialisateurNumeroArticle.h"
#include "store/net/ResultatsBase.h"

#include <utility>

namespace vsm {

TServiceAuthentifiant::TServiceAuthentifiant(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                             TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FAuthentifiants(ABase->Xi<TXiAuthentifiant>()) {}

void TServiceAuthentifiant::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceAuthentifiant>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           &FAuthentifiants);
    };
    // The whole-article arguments (AAuthentifiant of Creer and Modifier) keep
    // the record serializer of the description: the tables do not offer their
    // stored layout to the invocation layer yet.
    numero("Creer", "ANumeroCree");
    for (const char* operation : {"Modifier", "ModifierLogin", "ModifierMotDePasse", "ModifierMasquerMotDePasse",
                                  "ModifierDateModifMDP", "Supprimer"})
        numero(operation, "ANumeroAuthentifiant");
    numero("FaireSurChangement", "AOldNumeroAuthentifiant");
    numero("FaireSurChangement", "ANewNumeroAuthentifiant");
    numero("SupprimerTableau", "ATableauAuthentifiant.Elements");
    AjouterProxyGenerique(info, 10);
}

void TServiceAuthentifiant::Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) {
    ANumeroCree = FAuthentifiants.Creer(AAuthentifiant);
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                                     bool AActualiserDate) {
    TypeAuthentifiant stocke;
    FAuthentifiants.LireArticle(ANumeroAuthentifiant, stocke);
    TypeAuthentifiant nouveau = AAuthentifiant;
    nouveau.Ident = stocke.Ident;
    if (AActualiserDate)
        nouveau.DateModifMDP = Now();
    FAuthentifiants.Modifier(ANumeroAuthentifiant, nouveau);
}

void TServiceAuthentifiant::ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) {
    ModifierArticle(FAuthentifiants, ANumeroAuthentifiant, [&](TypeAuthentifiant& A) { A.Login = ALogin; });
}

void TServiceAuthentifiant::ModifierMotDePasse(uint32_t ANumeroAuthentifiant,
                                               const TypeMotDePasseChiffre& AMotDePasse) {
    ModifierArticle(FAuthentifiants, ANumeroAuthentifiant, [&](TypeAuthentifiant& A) {
        A.MotDePasse = AMotDePasse;
        A.MD5MotDePasse = TypeEmpreinteMD5();
        A.DateModifMDP = Now();
    });
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) {
    ModifierArticle(FAuthentifiants, ANumeroAuthentifiant, [&](TypeAuthentifiant& A) { A.MasquerMDP = AMasquerMotDePasse; });
}

void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) {
    ModifierArticle(FAuthentifiants, ANumeroAuthentifiant, [&](TypeAuthentifiant& A) { A.DateModifMDP = ADate; });
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t AOldNumeroAuthentifiant, uint32_t ANewNumeroAuthentifiant) {
    if (AOldNumeroAuthentifiant == ANewNumeroAuthentifiant)
        return;
    if (FAuthentifiants.ExisteArticle(ANewNumeroAuthentifiant) &&
        FAuthentifiants.NombreReferences(ANewNumeroAuthentifiant) > 0) {
        auto* r = vsm::Creer<TResultatBaseModificationImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(FAuthentifiants.GetPersistance(), &FAuthentifiants);
        garde->Lever();
    }
    if (FAuthentifiants.ExisteArticle(AOldNumeroAuthentifiant))
        ServiceRequis<IServiceAuthentifiant>(ListeProxies())->Supprimer(AOldNumeroAuthentifiant);
}

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
    VerifierArticleSupprimable(&FAuthentifiants, ANumeroAuthentifiant);
    ExecuterEnTransaction([&] {
        // Each person who uses the login gets a fresh initial login of its kind
        // through its own service (AffecterAuthentifiantInitialDeGenre), in this
        // order: guardians (kinds 0-2), teachers (0-3), staff members (0-2),
        // students (0-2), inspectors (0-2), internship tutors (0-2). The
        // guardian, staff, inspector and tutor services do not exist yet: a
        // login one of those persons still uses is refused below.
        RemplacerChezProfesseurs(ANumeroAuthentifiant);
        RemplacerChezEleves(ANumeroAuthentifiant);
        FAuthentifiants.Supprimer(ANumeroAuthentifiant);
    });
}

void TServiceAuthentifiant::RemplacerChezProfesseurs(uint32_t ANumeroAuthentifiant) {
    using TRecherche = void (TXiProfesseur::*)(uint32_t, TCardinalDynArray&);
    const std::pair<TypeGenreAuthentifiant, TRecherche> genres[] = {
        {GAut_Amberon, &TXiProfesseur::GetNumerosParNumeroAuthentifiant},
        {GAut_ENT, &TXiProfesseur::GetNumerosParNumeroAuthentifiantENT},
        {GAut_CAS, &TXiProfesseur::GetNumerosParNumeroAuthentifiantCAS},
        {GAut_Vesmarin, &TXiProfesseur::GetNumerosParNumeroAuthentifiantVesmarin}};
    auto& professeurs = FBase->Xi<TXiProfesseur>();
    for (const auto& [genre, recherche] : genres) {
        TCardinalDynArray numeros;
        (professeurs.*recherche)(ANumeroAuthentifiant, numeros);
        if (numeros.Length() > 0)
            ServiceRequis<IServiceProfesseur>(ListeProxies())->AffecterAuthentifiantInitialDeGenre(numeros[0], genre);
    }
}

void TServiceAuthentifiant::RemplacerChezEleves(uint32_t ANumeroAuthentifiant) {
    using TRecherche = TCardinalDynArray (TXiEleve::*)(uint32_t);
    const std::pair<TypeGenreAuthentifiant, TRecherche> genres[] = {
        {GAut_Amberon, &TXiEleve::GetNumerosParAuthentifiant},
        {GAut_ENT, &TXiEleve::GetNumerosParAuthentifiantENT},
        {GAut_CAS, &TXiEleve::GetNumerosParAuthentifiantCAS}};
    auto& eleves = FBase->Xi<TXiEleve>();
    for (const auto& [genre, recherche] : genres) {
        const TCardinalDynArray numeros = (eleves.*recherche)(ANumeroAuthentifiant);
        if (numeros.Length() > 0)
            ServiceRequis<IServiceAuthentifiantInitialEleve>(ListeProxies())
                ->AffecterAuthentifiantInitialDeGenre(numeros[0], genre);
    }
}

IPtr<IResultat> TServiceAuthentifiant::SupprimerTableau(const std::vector<uint32_t>& ATableauAuthentifiant,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FAuthentifiants, ATableauAuthentifiant,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
