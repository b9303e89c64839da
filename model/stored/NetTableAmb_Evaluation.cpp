#include "model/stored/NetTableAmb_Evaluation.h"

#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_Service.h"

namespace vsm {

namespace {

bool IndividuAdmis(TypeGenreIndividu AGenre) { return AGenre == tGI_Personnel || AGenre == tGI_Professeur; }

bool IndividuHistoriqueAdmis(TypeGenreIndividu AGenre) {
    return IndividuAdmis(AGenre) || AGenre == tGI_ProfesseurHistorique || AGenre == tGI_PersonnelHistorique;
}

bool RessourceAdmise(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe;
}

// The individual and the resource of a stored evaluation of either layout.
template <class TNet>
void LireIndividuEtRessource(const TNetXi& ANet, const char16_t* AClasse, const TNet& ASource,
                             TypeEvaluation& ADestination, IPtr<IErreur>& AErreur) {
    ADestination.NumeroIndividu =
        ConvertirParGenreAdmis(ANet, AClasse, true, &TypeInfoTypeGenreIndividu, ASource.GenreIndividu,
                               IndividuAdmis(ASource.GenreIndividu), u"Individu inexistant", ASource.IdentIndividu,
                               AErreur);
    ADestination.NumeroRessource =
        ConvertirParGenreAdmis(ANet, AClasse, true, &TypeInfoTypeGenreRessource, uint32_t(ASource.GenreRessource),
                               RessourceAdmise(ASource.GenreRessource), u"Ressource inexistante",
                               ASource.IdentRessource, AErreur);
}

} // namespace

void TNetEvaluation::CompleterLecture(const TypeNetEvaluation& ASource, TypeEvaluation& ADestination,
                                      IPtr<IErreur>& AErreur, uint8_t) {
    LireIndividuEtRessource(*this, u"TNetEvaluation", ASource, ADestination, AErreur);
}

void TNetEvaluation::CompleterEcriture(const TypeEvaluation& ASource, TypeNetEvaluation& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu =
        ConvertirParGenreAdmis(*this, u"TNetEvaluation", false, &TypeInfoTypeGenreIndividu, ASource.GenreIndividu,
                               IndividuAdmis(ASource.GenreIndividu), u"Individu inexistant", ASource.NumeroIndividu,
                               AErreur);
    ADestination.IdentRessource = ConvertirParGenreAdmis(
        *this, u"TNetEvaluation", false, &TypeInfoTypeGenreRessource, uint32_t(ASource.GenreRessource),
        RessourceAdmise(ASource.GenreRessource), u"Ressource inexistante", ASource.NumeroRessource, AErreur);
}

void TNetEvaluationAvant23_0_0::CompleterLecture(const TypeNetEvaluationAvant23_0_0& ASource,
                                                 TypeEvaluation& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireIndividuEtRessource(*this, u"TNetEvaluationAvant23_0_0", ASource, ADestination, AErreur);
}

void TNetEvaluationAvantAmberon::CompleterLecture(const TypeNetEvaluationAvantAmberon&,
                                                  TypeEvaluation& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.GenreIndividu = tGI_Professeur;
    const auto* services = static_cast<TXiService*>(TableNetDansBase<TXiService>(BaseXi()));
    const TypeService* service = services ? services->Contenu(ADestination.NumeroService) : nullptr;
    ADestination.NumeroIndividu = service ? service->NumeroProfesseur : 0;
    ADestination.DatePublication = 0;
    ADestination.Prive = false;
    if (const auto* evaluations = dynamic_cast<const TXiEvaluation*>(Xi()))
        evaluations->RendreGUIDUnique(0, ADestination);
}

void TNetEvaluationHistorique::CompleterLecture(const TypeNetEvaluationHistorique& ASource,
                                                TypeEvaluationHistorique& ADestination, IPtr<IErreur>& AErreur,
                                                uint8_t) {
    ADestination.NumeroIndividu = ConvertirParGenreAdmis(
        *this, u"TNetEvaluationHistorique", true, &TypeInfoTypeGenreIndividu, ASource.GenreIndividu,
        IndividuHistoriqueAdmis(ASource.GenreIndividu), u"Individu inexistant", ASource.IdentIndividu, AErreur);
}

void TNetEvaluationHistorique::CompleterEcriture(const TypeEvaluationHistorique& ASource,
                                                 TypeNetEvaluationHistorique& ADestination, IPtr<IErreur>& AErreur,
                                                 uint8_t) {
    ADestination.IdentIndividu = ConvertirParGenreAdmis(
        *this, u"TNetEvaluationHistorique", false, &TypeInfoTypeGenreIndividu, ASource.GenreIndividu,
        IndividuHistoriqueAdmis(ASource.GenreIndividu), u"Individu inexistant", ASource.NumeroIndividu, AErreur);
}

} // namespace vsm
