#include "model/queries/Requetes_CoursDEleve.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_CoursDeRessource.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vsm {

namespace {

using G = TypeGenreRessource;

// The kinds of resource a student belongs to, in the order they are tried.
constexpr G cGenresDEleve[] = {G::Groupe, G::Classe, G::PartieDivision};

TCardinalDynArray VersTableau(const std::set<uint32_t>& AEnsemble) {
    const std::vector<uint32_t> v(AEnsemble.begin(), AEnsemble.end());
    return TCardinalDynArray(std::span<const uint32_t>(v));
}

TypeDomaine DomaineDeSemaine(int32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

TypeEnsembleCardinal& EnsembleDe(TypeEnsemblesRessources& AEnsembles, G AGenre) {
    return AEnsembles[std::size_t(AGenre)];
}

} // namespace

TRequetesCoursDEleve::TRequetesCoursDEleve(
    TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille, TXiCours* AXiCours,
    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
    TRequetesCours* ARequetesCours, TRequetesCoursDeRessource* ARequetesCoursDeRessource,
    TRequetesEleve* ARequetesEleve, TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts)
    : TRequetesXi(ABase), FParametresAnnee(AParametresAnnee), FParametresGrille(AParametresGrille), FXiCours(AXiCours),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FRequetesCours(ARequetesCours), FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesEleve(ARequetesEleve), FRequetesPlaces(ARequetesPlaces), FRequetesSubstituts(ARequetesSubstituts) {}

bool TRequetesCoursDEleve::EstPlace(uint32_t ANumeroCours) const {
    const TypeEtatCours etat = FXiCours->GetEtat(ANumeroCours);
    return etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose;
}

bool TRequetesCoursDEleve::EstInchange(uint32_t ANumeroCours, int32_t ASemaine,
                                       TypeEnsembleModifications AModifications) {
    return !FRequetesSubstituts->EstCoursModifie(ANumeroCours, DomaineDeSemaine(ASemaine), AModifications);
}

// ---------------------------------------------------------------------------
// Courses of a student

void TRequetesCoursDEleve::GetCoursDEleve(uint32_t ANumeroEleve, TypeEnsembleStatut AStatuts, TDateTime ADateDebut,
                                          TDateTime ADateFin, TypeEnsembleParentes AParentesExclues,
                                          TypeEnsembleEtatsCours AEtats, TypeOptionElevesGAEV AMode,
                                          TCardinalDynArray& ACours) {
    std::set<uint32_t> candidats;
    for (const G genre : cGenresDEleve) {
        TCardinalDynArray ressources;
        FRequetesEleve->GetRessourcesDEleve(genre, ANumeroEleve, ADateDebut, ADateFin, AMode, ressources);
        for (const uint32_t ressource : ressources) {
            TypeDomaine semaines;
            FRequetesEleve->GetDomaineDEleveDansRessource(ANumeroEleve, genre, ressource, ADateDebut, ADateFin, true,
                                                          AMode, semaines);
            if (semaines.EstVide())
                continue;
            const TCardinalDynArray cours = FXiRelationCoursRessource->GetCoursDeRessource(
                genre, ressource, AStatuts, semaines, AParentesExclues, false);
            candidats.insert(cours.begin(), cours.end());
        }
    }

    const TypeDomaine domaineDates = FParametresAnnee->DomaineDepuisDates(ADateDebut, ADateFin);
    std::set<uint32_t> retenus;
    for (const uint32_t cours : candidats) {
        const TypeEtatCours etat = FXiCours->GetEtat(cours);
        if ((AEtats >> uint8_t(etat) & 1u) == 0)
            continue;
        if (!EstPlace(cours)) {
            // Not in the grid: nothing to test against the dates.
            retenus.insert(cours);
            continue;
        }
        TypePlaceEtDuree place;
        FXiCours->GetPlaceEtDuree(cours, place);
        const TypeDomaine semaines = domaineDates * place.Domaine;
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
            if (!semaines.Contient(semaine))
                continue;
            const TDateTime date = FRequetesPlaces->GetDateDePlaceEnSemaine(place.Place, semaine);
            if (EstEleveDuCoursALaDate(ANumeroEleve, cours, date, AMode)) {
                retenus.insert(cours);
                break;
            }
        }
    }
    ACours = VersTableau(retenus);
}

void TRequetesCoursDEleve::GetCoursDEleveSurDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                    TypeEnsembleStatut AStatuts, TypeEnsembleParentes AParentesExclues,
                                                    TypeEnsembleEtatsCours AEtats, TypeOptionElevesGAEV AMode,
                                                    TCardinalDynArray& ACours) {
    TDateTime debut = 0, fin = 0;
    FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
    GetCoursDEleve(ANumeroEleve, AStatuts, debut, fin, AParentesExclues, AEtats, AMode, ACours);
}

void TRequetesCoursDEleve::GetCoursDEleveEnSemaine(uint32_t ANumeroEleve, int32_t ASemaine, TypeEnsembleStatut AStatuts,
                                                   TypeEnsembleParentes AParentesExclues, TypeOptionElevesGAEV AMode,
                                                   TCardinalDynArray& ACours) {
    GetCoursDEleveSurDomaine(ANumeroEleve, DomaineDeSemaine(ASemaine), AStatuts, AParentesExclues, cEtatsPlaces, AMode,
                             ACours);
}

// ---------------------------------------------------------------------------
// Attendance

bool TRequetesCoursDEleve::EstEleveDuCoursALaDate(uint32_t ANumeroEleve, uint32_t ANumeroCours, TDateTime ADate,
                                                  TypeOptionElevesGAEV AMode) {
    const TypeDomaine semaine = DomaineDeSemaine(FParametresAnnee->NumeroSemaineDeDate(ADate));
    for (const G genre : cGenresDEleve) {
        TCardinalDynArray siennes;
        FRequetesEleve->GetRessourcesDEleve(genre, ANumeroEleve, ADate, ADate, AMode, siennes);
        if (siennes.empty())
            continue;
        const TCardinalDynArray duCours = FXiRelationCoursRessource->GetRessourcesDuCours(ANumeroCours, genre, semaine);
        for (const uint32_t r : siennes)
            if (std::find(duCours.begin(), duCours.end(), r) != duCours.end())
                return true;
    }
    return false;
}

bool TRequetesCoursDEleve::EstEleveDuCoursEnSemaine(uint32_t ANumeroEleve, uint32_t ANumeroCours, int32_t ASemaine,
                                                    TypeOptionElevesGAEV AMode) {
    const TDateTime date = FRequetesCours->GetDateHeureCours(ANumeroCours, ASemaine);
    // An unplaced or missing course has no lesson that week.
    if (date == 0)
        return false;
    return EstEleveDuCoursALaDate(ANumeroEleve, ANumeroCours, date, AMode);
}

bool TRequetesCoursDEleve::EstEleveDuCoursSurDomaine(uint32_t ANumeroEleve, uint32_t ANumeroCours,
                                                     const TypeDomaine& ADomaine, TypeOptionElevesGAEV AMode) {
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(semaine) && EstEleveDuCoursEnSemaine(ANumeroEleve, ANumeroCours, semaine, AMode))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Between places of the year grid

bool TRequetesCoursDEleve::GetDomaineCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t ANumeroCours,
                                                            uint32_t APlaceDebut, uint32_t APlaceFin,
                                                            TypeEnsembleModifications AModifications,
                                                            bool AVerifierEleve, TypeOptionElevesGAEV AMode,
                                                            TypeDomaine& ADomaine) {
    ADomaine = TypeDomaine();
    TypeCours cours;
    if (!EstPlace(ANumeroCours) || !FXiCours->LireArticleSiExiste(ANumeroCours, cours))
        return false;

    const int32_t semaineDebut = FParametresAnnee->NumeroSemaineDeDate(FRequetesPlaces->GetDateDePlace(APlaceDebut));
    const int32_t semaineFin = FParametresAnnee->NumeroSemaineDeDate(FRequetesPlaces->GetDateDePlace(APlaceFin));
    const int64_t place = FXiCours->PlaceReelle(ANumeroCours);
    const int64_t duree = cours.Duree;
    const int64_t placesParSemaine = FParametresGrille->PlacesParSemaine();
    // A walk to an open day never needs more than a seven-day week of places.
    const uint32_t pasMax = FParametresGrille->PlacesSeptJours() + 1;

    for (int32_t semaine = std::max(semaineDebut, 1); semaine <= std::min(semaineFin, 52); ++semaine) {
        if (!cours.DomaineCours.Contient(semaine))
            continue;
        int64_t premiere = 0;
        int64_t derniere = placesParSemaine;
        bool rejetee = false;
        if (semaine == semaineDebut) {
            rejetee = true;
            uint32_t p = APlaceDebut;
            for (uint32_t pas = 0; pas < pasMax; ++pas, ++p) {
                int32_t s = 0;
                bool ouvert = false;
                const uint32_t dansSemaine = FRequetesPlaces->DecomposerPlaceAnnee(p, s, ouvert);
                if (s != semaine)
                    break;
                if (ouvert) {
                    premiere = dansSemaine;
                    rejetee = false;
                    break;
                }
            }
        }
        if (semaine == semaineFin && !rejetee) {
            // Walking back out of the week would bound the week by a place of
            // the week before: the week has no open place up to APlaceFin.
            rejetee = true;
            uint32_t p = APlaceFin;
            for (uint32_t pas = 0; pas < pasMax; ++pas) {
                int32_t s = 0;
                bool ouvert = false;
                const uint32_t dansSemaine = FRequetesPlaces->DecomposerPlaceAnnee(p, s, ouvert);
                if (s != semaine)
                    break;
                if (ouvert) {
                    derniere = dansSemaine;
                    rejetee = false;
                    break;
                }
                if (p == 0)
                    break;
                --p;
            }
        }
        if (rejetee)
            continue;
        if (!(place + duree - 1 >= premiere && derniere >= place))
            continue;
        if (AModifications != 0 && !EstInchange(ANumeroCours, semaine, AModifications))
            continue;
        if (AVerifierEleve && !EstEleveDuCoursEnSemaine(ANumeroEleve, ANumeroCours, semaine, AMode))
            continue;
        ADomaine.AjouterSemaine(semaine);
    }
    return !ADomaine.EstVide();
}

void TRequetesCoursDEleve::CoursPlacesEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  TypeEnsembleStatut AStatuts, TypeEnsembleParentes AParentesExclues,
                                                  TypeOptionElevesGAEV AMode, TCardinalDynArray& ACours) {
    GetCoursDEleve(ANumeroEleve, AStatuts, FRequetesPlaces->GetDateDePlace(APlaceDebut),
                   FRequetesPlaces->GetDateDePlace(APlaceFin), AParentesExclues, cEtatsPlaces, AMode, ACours);
}

void TRequetesCoursDEleve::GetCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                     TypeEnsembleStatut AStatuts,
                                                     TypeEnsembleModifications AModifications,
                                                     TypeOptionElevesGAEV AMode, TMappingCardinalDomaine& ACours) {
    ACours.Clear();
    TCardinalDynArray cours;
    CoursPlacesEntrePlaces(ANumeroEleve, APlaceDebut, APlaceFin, AStatuts, cParentesSansPeres, AMode, cours);
    for (const uint32_t c : cours) {
        TypeDomaine semaines;
        if (GetDomaineCoursDEleveEntrePlaces(ANumeroEleve, c, APlaceDebut, APlaceFin, AModifications, true, AMode,
                                             semaines))
            ACours.SetValue(c, semaines);
    }
}

void TRequetesCoursDEleve::GetListeCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                          uint32_t APlaceFin, TypeEnsembleModifications AModifications,
                                                          TypeEnsembleStatut AStatuts,
                                                          TypeEnsembleParentes AParentesExclues,
                                                          TypeOptionElevesGAEV AMode, TCardinalDynArray& ACours) {
    TCardinalDynArray candidats;
    CoursPlacesEntrePlaces(ANumeroEleve, APlaceDebut, APlaceFin, AStatuts, AParentesExclues, AMode, candidats);
    std::vector<uint32_t> retenus;
    for (const uint32_t c : candidats) {
        TypeDomaine semaines;
        if (GetDomaineCoursDEleveEntrePlaces(ANumeroEleve, c, APlaceDebut, APlaceFin, AModifications, false, AMode,
                                             semaines))
            retenus.push_back(c);
    }
    ACours = TCardinalDynArray(std::span<const uint32_t>(retenus));
}

uint32_t TRequetesCoursDEleve::GetCoursDEleveALaPlace(uint32_t ANumeroEleve, uint32_t APlace) {
    int32_t semaine = 0;
    bool ouvert = false;
    FRequetesPlaces->DecomposerPlaceAnnee(APlace, semaine, ouvert);
    if (!ouvert)
        return 0;
    TMappingCardinalDomaine candidats;
    GetCoursDEleveEntrePlaces(ANumeroEleve, APlace, APlace, cStatutsEnseignement, cModificationsFerieEtKorvane,
                              GAEV_SansImportance, candidats);
    const int32_t nombre = candidats.Count();
    if (nombre == 0)
        return 0;
    for (int32_t i = 0; nombre > 1 && i < nombre; ++i) {
        const uint32_t cours = candidats.KeyOfIndex(i, false);
        if (EstInchange(cours, semaine, cModificationsSaufSuperposition))
            return cours;
    }
    return candidats.KeyOfIndex(0, false);
}

// ---------------------------------------------------------------------------
// Between date-times

void TRequetesCoursDEleve::FiltrerCoursEntreDates(std::span<const uint32_t> ACours, int32_t AHaut, TDateTime ADateDebut,
                                                  TDateTime ADateFin, TypeEnsembleModifications AModifications,
                                                  TCardinalDynArray& AResultat) {
    int32_t semaineDebut = 0, semaineFin = 0;
    bool ouvert = false;
    const int64_t placeDebut =
        FRequetesPlaces->DecomposerPlaceAnnee(FRequetesPlaces->GetPlaceDeDateHeure(ADateDebut), semaineDebut, ouvert);
    const int64_t placeFin =
        FRequetesPlaces->DecomposerPlaceAnnee(FRequetesPlaces->GetPlaceDeDateHeure(ADateFin), semaineFin, ouvert);

    std::vector<uint32_t> retenus;
    const int32_t haut = int32_t(std::min<int64_t>(AHaut, int64_t(ACours.size()) - 1));
    for (int32_t i = 0; i <= haut; ++i) {
        const uint32_t cours = ACours[std::size_t(i)];
        if (!EstPlace(cours))
            continue;
        TypePlaceEtDuree pd;
        FXiCours->GetPlaceEtDuree(cours, pd);
        const int64_t p = pd.Place;
        const int64_t d = pd.Duree;
        for (int32_t semaine = std::max(semaineDebut, 1); semaine <= std::min(semaineFin, 52); ++semaine) {
            if (!pd.Domaine.Contient(semaine))
                continue;
            bool compte;
            if (semaineDebut == semaineFin)
                compte = p + d - 1 >= placeDebut && p < placeFin;
            else if (semaine == semaineDebut)
                compte = p >= placeDebut;
            else if (semaine == semaineFin)
                compte = p <= placeFin;
            else
                compte = true;
            if (compte && (AModifications == 0 || EstInchange(cours, semaine, AModifications))) {
                retenus.push_back(cours);
                break;
            }
        }
    }
    AResultat = TCardinalDynArray(std::span<const uint32_t>(retenus));
}

void TRequetesCoursDEleve::GetCoursDEleveEntreDates(uint32_t ANumeroEleve, TypeEnsembleModifications AModifications,
                                                    TDateTime ADateDebut, TDateTime ADateFin,
                                                    TypeEnsembleStatut AStatuts, TypeEnsembleParentes AParentesExclues,
                                                    TypeOptionElevesGAEV AMode, TCardinalDynArray& ACours) {
    TCardinalDynArray cours;
    GetCoursDEleve(ANumeroEleve, AStatuts, ADateDebut, ADateFin, AParentesExclues, cEtatsPlaces, AMode, cours);
    FiltrerCoursEntreDates(std::span<const uint32_t>(cours.data(), cours.size()), cours.Length() - 1, ADateDebut,
                           ADateFin, AModifications, ACours);
}

// ---------------------------------------------------------------------------
// Resources through which he has a course

bool TRequetesCoursDEleve::GetRessourcesDEleveDuCours(uint32_t ANumeroCours, uint32_t ANumeroEleve,
                                                      const TypeDomaine& ADomaine, TypeEnsemblesRessources& AEnsembles,
                                                      TypeOptionElevesGAEV AMode) {
    ViderEnsembles(AEnsembles);
    if (!FXiCours->ExisteArticle(ANumeroCours))
        return false;
    TDateTime debut = 0, fin = 0;
    FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
    bool trouve = false;
    for (const G genre : cGenresDEleve) {
        TCardinalDynArray ressources;
        FRequetesEleve->GetRessourcesDEleve(genre, ANumeroEleve, debut, fin, AMode, ressources);
        for (const uint32_t ressource : ressources) {
            TypeDomaine semaines;
            FRequetesEleve->GetDomaineDEleveDansRessource(ANumeroEleve, genre, ressource, debut, fin, true, AMode,
                                                          semaines);
            semaines = semaines * ADomaine;
            if (semaines.EstVide())
                continue;
            if (FRequetesCoursDeRessource->EstCoursDeRessource(genre, ressource, TypeListeCardinal(), false, semaines,
                                                               ANumeroCours)) {
                EnsembleDe(AEnsembles, genre).Add(ressource);
                trouve = true;
            }
        }
    }
    return trouve;
}

bool TRequetesCoursDEleve::GetRessourceDEleveDuCours(uint32_t ANumeroCours, uint32_t ANumeroEleve,
                                                     const TypeDomaine& ADomaine, TypeDomaine& ADomaineRessource,
                                                     TypeGenreRessourceEtNumero& ARessource, TypeOptionElevesGAEV AMode,
                                                     bool AUnique) {
    ARessource.Init(G::Classe, 0);
    ADomaineRessource = TypeDomaine();
    TypeEnsemblesRessources ensembles;
    if (!GetRessourcesDEleveDuCours(ANumeroCours, ANumeroEleve, ADomaine, ensembles, AMode))
        return false;
    G genre = G::Groupe;
    if (EnsembleDe(ensembles, G::Classe).Count() > 0)
        genre = G::Classe;
    else if (EnsembleDe(ensembles, G::PartieDivision).Count() > 0)
        genre = G::PartieDivision;
    if (AUnique)
        for (const G g : cGenresDEleve)
            if (EnsembleDe(ensembles, g).Count() > 1)
                return false;
    const uint32_t numero = EnsembleDe(ensembles, genre).GetItems()[0];
    ARessource.Init(genre, numero);
    TDateTime debut = 0, fin = 0;
    FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
    TypeDomaine semaines;
    FRequetesEleve->GetDomaineDEleveDansRessource(ANumeroEleve, genre, numero, debut, fin, true, AMode, semaines);
    ADomaineRessource = semaines * ADomaine;
    return true;
}

uint32_t TRequetesCoursDEleve::GetMatiereDEleveDuCours(uint32_t ANumeroCours, uint32_t ANumeroEleve,
                                                       const TypeDomaine& ADomaine, TypeOptionElevesGAEV AMode) {
    TypeDomaine semaines;
    TypeGenreRessourceEtNumero ressource;
    if (!GetRessourceDEleveDuCours(ANumeroCours, ANumeroEleve, ADomaine, semaines, ressource, AMode, false))
        return 0;
    return FRequetesCoursDeRessource->GetNumeroMatiereDuCours(ANumeroCours, ressource.Genre, semaines,
                                                              ressource.Numero);
}

bool TRequetesCoursDEleve::EstEleveDuCoursParRessourceUnique(uint32_t ANumeroCours, uint32_t ANumeroEleve,
                                                             const TypeDomaine& ADomaine, TypeOptionElevesGAEV AMode,
                                                             TypeGenreRessourceEtNumero& ARessource) {
    TypeDomaine semaines;
    return GetRessourceDEleveDuCours(ANumeroCours, ANumeroEleve, ADomaine, semaines, ARessource, AMode, true) &&
           !semaines.EstVide();
}

void TRequetesCoursDEleve::GetRessourcesDuCoursVuesDeLEleve(TypeGenreRessource AGenreVu, bool AAvecComposantesDeGroupes,
                                                            uint32_t ANumeroCours, uint32_t ANumeroEleve,
                                                            const TypeDomaine& ADomaine, bool AAjouter,
                                                            TypeOptionElevesGAEV AMode,
                                                            TypeEnsemblesRessources& AEnsembles) {
    if (!AAjouter)
        ViderEnsembles(AEnsembles);
    TypeEnsemblesRessources siennes;
    if (!GetRessourcesDEleveDuCours(ANumeroCours, ANumeroEleve, ADomaine, siennes, AMode))
        return;
    TDateTime debut = 0, fin = 0;
    FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
    for (const G genre : cGenresDEleve) {
        for (const uint32_t ressource : EnsembleDe(siennes, genre).GetItems()) {
            TypeDomaine semaines;
            FRequetesEleve->GetDomaineDEleveDansRessource(ANumeroEleve, genre, ressource, debut, fin, true, AMode,
                                                          semaines);
            FRequetesCoursDeRessource->GetRessourcesDuCoursVuesDeRessource(
                AGenreVu, AAvecComposantesDeGroupes, ANumeroCours, genre, ressource, false, false, false, false,
                semaines * ADomaine, true, AEnsembles);
        }
    }
}

void TRequetesCoursDEleve::GetElevesDuCours(uint32_t ANumeroCours, TypeOptionElevesGAEV AMode, TDateTime ADateDebut,
                                            TDateTime ADateFin, TCardinalDynArray& AEleves) {
    const TypeDomaine semaines = FParametresAnnee->DomaineDepuisDates(ADateDebut, ADateFin);
    std::set<uint32_t> eleves;
    for (const G genre : cGenresDEleve) {
        const TCardinalDynArray ressources =
            FXiRelationCoursRessource->GetRessourcesDuCours(ANumeroCours, genre, semaines);
        for (const uint32_t ressource : ressources) {
            TCardinalDynArray deRessource;
            FRequetesEleve->GetElevesDeRessource(genre, ressource, ADateDebut, ADateFin, AMode, deRessource);
            eleves.insert(deRessource.begin(), deRessource.end());
        }
    }
    AEleves = VersTableau(eleves);
}

} // namespace vsm
