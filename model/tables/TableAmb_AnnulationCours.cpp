#include "model/tables/TableAmb_AnnulationCours.h"

#include "model/tables/TableAmb_AbsenceRessource.h"
#include "store/xi/ExceptionsXi.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

// Two week sets meet when they share one of the weeks 1 to 52.
bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }

} // namespace

void TXiAnnulationCours_Base::GetNumerosDAbsence(uint32_t AAbsence, TCardinalDynArray& ANumeros) {
    TypeAnnulationCours cle;
    cle.GenreCauseAnnulation = cacAbsence;
    cle.NumeroCauseAnnulation = AAbsence;
    ANumeros = FIndexCause->ChercherNumeros(cle, 2);
}

uint32_t TXiAnnulationCours::ChercherParCoursEtCause(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                                                     uint32_t ANumeroCause) {
    TypeAnnulationCours cle;
    cle.NumeroCours = ANumeroCours;
    cle.GenreCauseAnnulation = AGenreCause;
    cle.NumeroCauseAnnulation = ANumeroCause;
    return FIndexCoursCause->ChercherPremier(cle);
}

void TXiAnnulationCours::GetDomaineDeCause(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                                           uint32_t ANumeroCause, TypeDomaine& ADomaine) {
    ADomaine = TypeDomaine();
    if (const TypeAnnulationCours* a = Contenu(ChercherParCoursEtCause(ANumeroCours, AGenreCause, ANumeroCause)))
        ADomaine = a->DomaineAnnulation;
}

void TXiAnnulationCours::GetNumerosDeCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros) {
    TypeAnnulationCours cle;
    cle.NumeroCours = ANumeroCours;
    ANumeros = FIndexCoursCause->ChercherNumeros(cle, 1);
}

void TXiAnnulationCours::GetNumerosDAbsenceParParcours(uint32_t AAbsence, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    for (uint32_t n : Numeros()) {
        const TypeAnnulationCours* a = Contenu(n);
        if (a->GenreCauseAnnulation == cacAbsence && a->NumeroCauseAnnulation == AAbsence)
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

void TXiAnnulationCours::GetNumerosCoursDAbsence(uint32_t AAbsence, TCardinalDynArray& ANumeros) {
    TCardinalDynArray annulations;
    GetNumerosDAbsenceParParcours(AAbsence, annulations);
    std::vector<uint32_t> cours;
    for (uint32_t n : annulations)
        cours.push_back(Contenu(n)->NumeroCours);
    ANumeros = EnTableau(cours);
}

bool TXiAnnulationCours::EstAnnulationParAbsence(uint32_t ANumero) const {
    const TypeAnnulationCours* a = Contenu(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(this, ANumero);
    return a->GenreCauseAnnulation == cacAbsence;
}

void TXiAnnulationCours::GetDomaineAnnulation(uint32_t ANumero, TypeDomaine& ADomaine) const {
    const TypeAnnulationCours* a = Contenu(ANumero);
    ADomaine = a ? a->DomaineAnnulation : TypeDomaine();
}

void TXiAnnulationCours::GetDomaineAnnuleDuCours(uint32_t ANumeroCours, TypeEnsembleCausesAnnulationCours ACauses,
                                                 TypeDomaine& ADomaine) {
    ADomaine = TypeDomaine();
    TypeAnnulationCours cle;
    cle.NumeroCours = ANumeroCours;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexCoursCause, &cle, 1);
    while (curseur.Suivant()) {
        const TypeAnnulationCours* a = Contenu(curseur.FNumero);
        if (a->NumeroCours != ANumeroCours)
            break;
        if (ACauses.Contient(a->GenreCauseAnnulation))
            ADomaine.AjouterDomaine(a->DomaineAnnulation);
    }
}

void TXiAnnulationCours::GetNumerosAnnulationsDansDomaine(const TypeDomaine& ADomaine, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    for (uint32_t n : FIndexCoursCause->Numeros())
        if (SeRencontrent(Contenu(n)->DomaineAnnulation, ADomaine))
            trouves.push_back(n);
    ANumeros = EnTableau(trouves);
}

void TXiAnnulationCours::GetAbsencesAnnulantCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                  TypeEnsembleGenresRessource AGenres, TypeDomaine& ADomaineAnnule,
                                                  TCardinalDynArray& AAbsences) {
    ADomaineAnnule = TypeDomaine();
    std::vector<uint32_t> absences;
    TCardinalDynArray annulations;
    GetNumerosDeCours(ANumeroCours, annulations);
    for (uint32_t n : annulations) {
        const TypeAnnulationCours* a = Contenu(n);
        if (a->GenreCauseAnnulation != cacAbsence || !SeRencontrent(a->DomaineAnnulation, ADomaine))
            continue;
        const uint32_t absence = a->NumeroCauseAnnulation;
        const TypeAbsenceRessource* abs = XiAbsenceRessource()->Contenu(absence);
        if (!abs)
            throw EExceptionArticleInexistant(XiAbsenceRessource(), absence);
        if (!AGenres.Contient(abs->GenreRessource))
            continue;
        absences.push_back(absence);
        ADomaineAnnule.AjouterDomaine(a->DomaineAnnulation * ADomaine);
    }
    AAbsences = EnTableau(absences);
}

void TXiAnnulationCours::GetAbsencesAnnulantCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                  TypeEnsembleGenresRessource AGenres, TCardinalDynArray& AAbsences) {
    TypeDomaine annule;
    GetAbsencesAnnulantCours(ANumeroCours, ADomaine, AGenres, annule, AAbsences);
}

void TXiAnnulationCours::GetAbsencesDeRessourceAnnulantCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                             TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                             TCardinalDynArray& AAbsences) {
    GetAbsencesAnnulantCours(ANumeroCours, ADomaine, TypeEnsembleGenresRessource{AGenre}, AAbsences);
    if (ANumeroRessource == 0)
        return;
    std::vector<uint32_t> gardees;
    for (uint32_t absence : AAbsences)
        if (XiAbsenceRessource()->Contenu(absence)->NumeroRessource == ANumeroRessource)
            gardees.push_back(absence);
    AAbsences = EnTableau(gardees);
}

bool TXiAnnulationCours::EstCoursAnnuleParAbsence(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                  TypeGenreRessource AGenre) {
    TCardinalDynArray absences;
    GetAbsencesDeRessourceAnnulantCours(ANumeroCours, ADomaine, AGenre, 0, absences);
    return !absences.empty();
}

void TXiAnnulationCours::GetNumerosAnnulationsParAbsenceDeRessource(const TypeDomaine& ADomaine,
                                                                    TypeGenreRessource AGenre,
                                                                    uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                                    TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    for (uint32_t n : FIndexCoursCause->Numeros()) {
        const TypeAnnulationCours* a = Contenu(n);
        if (!SeRencontrent(a->DomaineAnnulation, ADomaine) || a->GenreCauseAnnulation != cacAbsence)
            continue;
        if (ANumeroCours != 0 && a->NumeroCours != ANumeroCours)
            continue;
        const TypeAbsenceRessource* abs = XiAbsenceRessource()->Contenu(a->NumeroCauseAnnulation);
        if (!abs)
            throw EExceptionArticleInexistant(XiAbsenceRessource(), a->NumeroCauseAnnulation);
        if (abs->GenreRessource == AGenre && (ANumeroRessource == 0 || abs->NumeroRessource == ANumeroRessource))
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

} // namespace vsm
