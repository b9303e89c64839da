#include "model/tables/TableAmb_Evaluation.h"

#include "core/objects/OvFactoryGUID.h"
#include "model/tables/TableAmb_Service.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

void TXiEvaluation::InitialiserArticleVide(TypeEvaluation& AArticle) {
    TXiEvaluation_Base::InitialiserArticleVide(AArticle);
    AArticle.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
    AArticle.GenreIndividu = tGI_Professeur;
    AArticle.GenreRessource = TypeGenreRessource::Classe;
    AArticle.EstExtrait = true;
}

void TXiEvaluation::DeclarerReferences() {
    TXiEvaluation_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, true, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

uint32_t TXiEvaluation::ChercherParGUID(const TGUID& AGUID) const {
    TypeEvaluation cle;
    cle.IdentifiantGUID = AGUID;
    return FIndexGUID->ChercherPremier(cle, 1);
}

void TXiEvaluation::RendreGUIDUnique(uint32_t ANumero, TypeEvaluation& AArticle) const {
    for (;;) {
        const uint32_t n = ChercherParGUID(AArticle.IdentifiantGUID);
        if (n == 0 || n == ANumero)
            return;
        AArticle.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
    }
}

bool TXiEvaluation::GetIndividu(uint32_t AEvaluation, TypeGenreIndividu& AGenre, uint32_t& ANumero) const {
    AGenre = tGI_Professeur;
    ANumero = 0;
    if (const TypeEvaluation* a = Contenu(AEvaluation)) {
        AGenre = a->GenreIndividu;
        ANumero = a->NumeroIndividu;
    }
    return ANumero != 0;
}

bool TXiEvaluation::GetRessource(uint32_t AEvaluation, TypeGenreRessource& AGenre, uint32_t& ANumero) const {
    AGenre = TypeGenreRessource::Classe;
    ANumero = 0;
    const TypeEvaluation* a = Contenu(AEvaluation);
    if (!a)
        return false;
    AGenre = a->GenreRessource;
    ANumero = a->NumeroRessource;
    if (ANumero == 0)
        return FXiService->GetRessource(a->NumeroService, AGenre, ANumero);
    return true;
}

bool TXiEvaluation::EstEvaluationDePersonnel(uint32_t AEvaluation) const {
    const TypeEvaluation* a = Contenu(AEvaluation);
    return a && a->GenreIndividu == tGI_Personnel;
}

bool TXiEvaluation::EstAuteur(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t ANumero) const {
    const TypeEvaluation* a = Contenu(AEvaluation);
    if (!a)
        return false;
    if (a->GenreIndividu == AGenre && a->NumeroIndividu == ANumero)
        return true;
    return a->GenreIndividu == tGI_Professeur && AGenre == tGI_Professeur && a->NumeroService != 0 &&
           FXiService->EstProfesseurEnCoEnseignement(a->NumeroService, ANumero);
}

uint32_t TXiEvaluation::NumeroClasse(uint32_t AEvaluation) const {
    const TypeEvaluation* a = Contenu(AEvaluation);
    if (!a)
        return 0;
    if (a->GenreIndividu == tGI_Personnel)
        return a->GenreRessource == TypeGenreRessource::Classe ? a->NumeroRessource : 0;
    if (a->GenreIndividu == tGI_Professeur)
        return FXiService->GetNumeroClasse(a->NumeroService);
    return 0;
}

uint32_t TXiEvaluation::NumeroGroupe(uint32_t AEvaluation) const {
    const TypeEvaluation* a = Contenu(AEvaluation);
    if (!a)
        return 0;
    if (a->GenreIndividu == tGI_Personnel)
        return a->GenreRessource == TypeGenreRessource::Groupe ? a->NumeroRessource : 0;
    if (a->GenreIndividu == tGI_Professeur)
        return FXiService->GetNumeroGroupe(a->NumeroService);
    return 0;
}

uint32_t TXiEvaluation::NumeroMatiere(uint32_t AEvaluation) const {
    const TypeEvaluation* a = Contenu(AEvaluation);
    if (!a)
        return 0;
    if (a->GenreIndividu == tGI_Personnel)
        return a->NumeroMatiere;
    if (a->GenreIndividu == tGI_Professeur)
        return FXiService->GetNumeroMatiere(a->NumeroService);
    return 0;
}

TCardinalDynArray TXiEvaluation::ListerParService(uint32_t AService) const {
    TypeEvaluation cle;
    cle.NumeroService = AService;
    return FIndexServiceLibelle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEvaluation::ListerParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const {
    TypeEvaluation cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividuLibelle->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiEvaluation::ListerParRessource(uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenreRessource) const {
    TypeEvaluation cle;
    cle.GenreRessource = AGenreRessource;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexRessource->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiEvaluation::ListerParMatiere(uint32_t AMatiere) const {
    TypeEvaluation cle;
    cle.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEvaluation::ListerParClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    r.Add(ListerParRessource(AClasse, TypeGenreRessource::Classe));
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeClasse(AClasse, true, services);
    for (uint32_t s : services)
        r.Add(ListerParService(s));
    return r.GetItems();
}

TCardinalDynArray TXiEvaluation::ListerParGroupe(uint32_t AGroupe) const {
    TypeEnsembleCardinal r;
    r.Add(ListerParRessource(AGroupe, TypeGenreRessource::Groupe));
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeGroupe(AGroupe, true, services);
    for (uint32_t s : services)
        r.Add(ListerParService(s));
    return r.GetItems();
}

TCardinalDynArray TXiEvaluation::ListerValideesEntre(TDateTime ADebut, TDateTime AFin) const {
    std::vector<uint32_t> r;
    for (uint32_t n = 1; n <= NumeroMax(); ++n)
        if (const TypeEvaluation* a = Contenu(n); a && ADebut <= a->DateValidation && a->DateValidation <= AFin)
            r.push_back(n);
    return EnTableau(r);
}

TCardinalDynArray TXiEvaluation::ListerParServiceValideesEntre(uint32_t AService, TDateTime ADebut,
                                                               TDateTime AFin) const {
    std::vector<uint32_t> r;
    for (uint32_t n : ListerParService(AService))
        if (const TypeEvaluation* a = Contenu(n); a && ADebut <= a->DateValidation && a->DateValidation <= AFin)
            r.push_back(n);
    return EnTableau(r);
}

bool TXiEvaluation::ModifierEstExtrait(uint32_t AEvaluation, bool AValeur) {
    TypeEvaluation e;
    if (!LireArticleSiExiste(AEvaluation, e) || e.EstExtrait == AValeur)
        return false;
    e.EstExtrait = AValeur;
    // Through the checked write, so that the change is recorded with the
    // base's other writes; a refusal raises instead of passing for success.
    Modifier(AEvaluation, e);
    return true;
}

bool TXiEvaluation::DefinirEstExtraitPourToutes(bool AValeur) {
    TypeEvaluation cle;
    cle.EstExtrait = !AValeur;
    // The numbers first: each write moves the evaluation within the index.
    const TCardinalDynArray numeros = FIndexExtraitServiceLibelle->ChercherNumeros(cle, 1);
    bool ecrit = false;
    for (uint32_t n : numeros)
        if (ModifierEstExtrait(n, AValeur))
            ecrit = true;
    return ecrit;
}

bool TXiEvaluation::MarquerExtraites(std::span<const uint32_t> AEvaluations, bool AExtraire) {
    bool ecrit = AExtraire && DefinirEstExtraitPourToutes(false);
    for (uint32_t n : AEvaluations)
        if (ModifierEstExtrait(n, AExtraire))
            ecrit = true;
    return ecrit;
}

bool TXiEvaluation::MarquerExtraitesDeServices(std::span<const uint32_t> AServices) {
    TypeEnsembleCardinal evaluations;
    for (uint32_t s : AServices)
        evaluations.Add(ListerParService(s));
    if (evaluations.Count() == 0)
        return false;
    const TCardinalDynArray numeros = evaluations.GetItems();
    return MarquerExtraites(std::span<const uint32_t>(numeros.begin(), numeros.size()), true);
}

} // namespace vsm
