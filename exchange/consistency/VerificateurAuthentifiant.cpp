#include "exchange/consistency/VerificateurAuthentifiant.h"

#include "exchange/consistency/ServicesVerification.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "platform/rtl/DateTime.h"
#include "services/staff/IServiceAuthentifiant.h"
#include "store/xi/XiClientServeur.h"

#include <algorithm>

namespace vsm {

namespace {

TXiAuthentifiant& Authentifiants(TBaseXiAmb& ABase) { return ABase.Xi<TXiAuthentifiant>(); }

// How far ahead a password change date may lie, in days.
constexpr double cHorizonDateModifMDP = 365000;

} // namespace

std::vector<TypeReferencantsAuthentifiant> ReferencantsAuthentifiant(TBaseXiAmb& ABase, uint32_t AAuthentifiant) {
    TXiAuthentifiant& logins = Authentifiants(ABase);
    std::vector<TypeReferencantsAuthentifiant> resultat;
    for (TImplReferencement* ref : logins.ReferencementsEntrants()) {
        TXiClientServeur_* table = ref->Owner();
        if (table == &logins)
            continue;
        auto it = std::find_if(resultat.begin(), resultat.end(),
                               [table](const TypeReferencantsAuthentifiant& R) { return R.Table == table; });
        if (it == resultat.end()) {
            resultat.push_back({table, {}});
            it = resultat.end() - 1;
        }
        const TypeListeCardinal numeros = ref->ListeNumerosReferencant(&logins, AAuthentifiant, true);
        for (int32_t i = 0; i < numeros.Count(); ++i)
            if (std::find(it->Numeros.begin(), it->Numeros.end(), numeros[i]) == it->Numeros.end())
                it->Numeros.push_back(numeros[i]);
    }
    std::erase_if(resultat, [](const TypeReferencantsAuthentifiant& R) { return R.Numeros.empty(); });
    return resultat;
}

// ---- One referencer ----------------------------------------------------------------------

IPtr<IErreur> TVerificateurUnSeulReferencementDeAuthentifiant::Tester(uint32_t ANumero, IOptionsVerification*) {
    FNbreReferencants = 0;
    for (const TypeReferencantsAuthentifiant& r : ReferencantsAuthentifiant(*FBaseAmb, ANumero))
        FNbreReferencants += uint32_t(r.Numeros.size());
    if (FNbreReferencants > 1)
        return GenerationErreurStandard(
            QStringLiteral("Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant des "
                           "tables référencantes pour empêcher le multireferencement"),
            ANumero);
    if (FNbreReferencants == 0)
        return GenerationErreurStandard(QStringLiteral("Article n'est pas référencé !!!"), ANumero);
    return nullptr;
}

IPtr<IErreur> TVerificateurUnSeulReferencementDeAuthentifiant::Corriger(uint32_t ANumero,
                                                                        IOptionsVerification* AOptions) {
    switch (FNbreReferencants) {
    case 0:
        ServiceDeBase<IServiceAuthentifiant>(*FBaseAmb)->Supprimer(ANumero);
        Arreter(AOptions);
        break;
    case 1:
        AOptions->SetArretDemande(false);
        break;
    default:
        // Splitting a shared login into one copy per person gives each a fresh
        // login through the services of the people's tables, which are not
        // built yet: the login is only reported until then.
        Arreter(AOptions);
        break;
    }
    return nullptr;
}

// ---- Ranges ------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurCoherenceAuthentifiant::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeAuthentifiant* a = Authentifiants(*FBaseAmb).Contenu(ANumero);
    if (!a)
        return nullptr;
    if (uint8_t(a->GenreAuthentifiant) < 6 && uint8_t(a->GenreConnexion) < 5 && uint8_t(a->GenreModifMDP) < 3 &&
        a->DateModifMDP <= Now() + cHorizonDateModifMDP)
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Auhtentifiant avec valeurs incohérentes"), ANumero);
}

void TVerificateurCoherenceAuthentifiant::CorrigerArticle(void* AArticle) {
    TypeAuthentifiant& a = *static_cast<TypeAuthentifiant*>(AArticle);
    if (uint8_t(a.GenreModifMDP) > 2)
        a.GenreModifMDP = TMMDP_Initialisation;
    const TDateTime maintenant = Now();
    if (a.DateModifMDP > maintenant + cHorizonDateModifMDP)
        a.DateModifMDP = maintenant;
}

// ---- Connection kind ---------------------------------------------------------------------

IPtr<IErreur> TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::Tester(uint32_t ANumero,
                                                                              IOptionsVerification*) {
    const TypeAuthentifiant* a = Authentifiants(*FBaseAmb).Contenu(ANumero);
    if (!a)
        return nullptr;
    const std::vector<TypeReferencantsAuthentifiant> referencants = ReferencantsAuthentifiant(*FBaseAmb, ANumero);
    if (referencants.size() != 1 || referencants[0].Numeros.size() != 1)
        return nullptr;
    static constexpr std::pair<TypeGenreConnexion, const char*> cTables[] = {
        {GConnex_PersonnelProfs, "Professeur"}, {GConnex_PersonnelProfs, "Personnel"},
        {GConnex_Resp, "Responsable"},          {GConnex_Eleves, "Eleve"},
        {GConnex_MaitresStages, "MaitreDeStage"}, {GConnex_Academie, "InspecteurPedagogique"}};
    for (const auto& [genre, nom] : cTables) {
        if (FBaseAmb->TableDeNom(nom) != referencants[0].Table)
            continue;
        if (a->GenreConnexion == genre)
            return nullptr;
        FGenreConnexionValid = uint8_t(genre);
        return GenerationErreurStandard(QStringLiteral("Auhtentifiant incorrecte (GenreConnexion)"), ANumero);
    }
    return nullptr;
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::CorrigerArticle(void* AArticle) {
    static_cast<TypeAuthentifiant*>(AArticle)->GenreConnexion = TypeGenreConnexion(FGenreConnexionValid);
}

// ---- Verifier ----------------------------------------------------------------------------

void TVerificateurAuthentifiant::AjouterVerificateurs() {
    TVerificateurAuthentifiant_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurUnSeulReferencementDeAuthentifiant>());
    AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceAuthentifiant>());
    AjouterVerificationArticle(std::make_unique<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>());
}

void TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(TBaseXiAmb* ABase,
                                                                            IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurUnSeulReferencementDeAuthentifiant>());
    CorrigerUnitaireSansException<TVerificateurAuthentifiant>(ABase, ABase ? &Authentifiants(*ABase) : nullptr,
                                                              AErreurMere, std::move(verifications));
}

} // namespace vsm
