#include "model/queries/Requetes_EmploiDuTemps.h"

#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_CoursDeRessource.h"
#include "model/queries/Requetes_Dispense.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

namespace vsm {

namespace {

using G = TypeGenreRessource;

TypeDomaine Semaine(int32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

bool MemesRessources(const TypeEnsemblesRessources& A, const TypeEnsemblesRessources& B) {
    for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision}) {
        const std::size_t i = std::size_t(genre);
        const TCardinalDynArray a = A[i].GetItems();
        const TCardinalDynArray b = B[i].GetItems();
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end()))
            return false;
    }
    return true;
}

} // namespace

TRequetesEmploiDuTemps::TRequetesEmploiDuTemps(
    TBaseXi* ABase, TXiCours* AXiCours, TXiRelationCoursRessource* AXiRelationCoursRessource, TXiGroupe* AXiGroupe,
    TParametresAnnee* AParametresAnnee, TRequetesCoursDeRessource* ARequetesCoursDeRessource,
    TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts, TRequetesCours* ARequetesCours,
    TRequetesCoursDEleve* ARequetesCoursDEleve, TRequetesEleve* ARequetesEleve, TRequetesDispense* ARequetesDispense,
    TParametresGrille* AParametresGrille)
    : TRequetesXi(ABase), FXiCours(AXiCours), FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiGroupe(AXiGroupe), FParametresAnnee(AParametresAnnee), FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesPlaces(ARequetesPlaces), FRequetesSubstituts(ARequetesSubstituts), FRequetesCours(ARequetesCours),
      FRequetesCoursDEleve(ARequetesCoursDEleve), FRequetesEleve(ARequetesEleve),
      FRequetesDispense(ARequetesDispense), FParametresGrille(AParametresGrille) {}

bool TRequetesEmploiDuTemps::EstCoursPlace(uint32_t ACours) const {
    const TypeEtatCours etat = FXiCours->GetEtat(ACours);
    return etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose;
}

// ---------------------------------------------------------------------------
// Courses of a resource

void TRequetesEmploiDuTemps::GetDomainesCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                         TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                         TypeEnsembleModifications AModifications,
                                                         bool AFamilleSalles, bool AAvecComposantes,
                                                         TMappingCardinalDomaine& ACours) {
    ACours.Clear();
    TCardinalDynArray relations;
    FRequetesCoursDeRessource->GetRelationsDeRessource(AGenre, ANumero, AStatuts, ADomaine, AFamilleSalles,
                                                       AAvecComposantes, relations);
    // The class parts of the class's students, by date, for this call only.
    std::map<TDateTime, TCardinalDynArray> partiesParDate;
    for (uint32_t n : relations) {
        TypeRelationCoursRessource relation;
        if (!FXiRelationCoursRessource->LireArticleSiExiste(n, relation) || !EstCoursPlace(relation.NumeroCours))
            continue;
        const uint32_t cours = relation.NumeroCours;
        TypeDomaine semaines;
        FXiCours->GetDomaineCours(cours, semaines);
        semaines = relation.DomaineRelation * ADomaine * semaines;
        if (!semaines.EstVide() && AModifications != 0) {
            TypeDomaine modifiees;
            FRequetesSubstituts->GetDomaineModifie(cours, semaines, AModifications, modifiees);
            semaines = semaines - modifiees;
        }
        if (semaines.EstVide())
            continue;
        if (AGenre == G::Classe && relation.GenreRessource == G::PartieDivision) {
            TypeDomaine retenues;
            const uint32_t place = FXiCours->PlaceReelle(cours);
            for (int32_t w = 1; w <= 52; ++w) {
                if (!semaines.Contient(w))
                    continue;
                const TDateTime date = FRequetesPlaces->GetDateDePlace(FRequetesPlaces->GetPlaceAnnee(place, w));
                auto trouve = partiesParDate.find(date);
                if (trouve == partiesParDate.end()) {
                    TCardinalDynArray parties;
                    FRequetesEleve->GetRessourcesDesElevesDeRessource(G::PartieDivision, G::Classe, ANumero, date,
                                                                      date, parties);
                    std::sort(parties.begin(), parties.end());
                    trouve = partiesParDate.emplace(date, parties).first;
                }
                if (std::binary_search(trouve->second.begin(), trouve->second.end(), relation.NumeroRessource))
                    retenues.AjouterSemaine(w);
            }
            semaines = retenues;
        }
        if (semaines.EstVide())
            continue;
        TypeDomaine deja;
        if (ACours.TryGetValue(cours, deja))
            semaines = semaines + deja;
        ACours.SetValue(cours, semaines);
    }
}

void TRequetesEmploiDuTemps::GetCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                 TypeEnsembleModifications AModifications, bool AFamilleSalles,
                                                 bool AAvecComposantes, TCardinalDynArray& ACours) {
    TMappingCardinalDomaine domaines;
    GetDomainesCoursDeRessource(AGenre, ANumero, AStatuts, ADomaine, AModifications, AFamilleSalles,
                                AAvecComposantes, domaines);
    std::vector<uint32_t> cours;
    for (int32_t i = 0; i < domaines.Count(); ++i)
        cours.push_back(domaines.KeyOfIndex(i, false));
    std::sort(cours.begin(), cours.end());
    ACours = TCardinalDynArray(std::span<const uint32_t>(cours));
}

void TRequetesEmploiDuTemps::GetCoursDeRessourceEnSemaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                          TypeEnsembleStatut AStatuts, int32_t ASemaine,
                                                          TypeEnsembleModifications AModifications,
                                                          bool AFamilleSalles, bool AAvecComposantes,
                                                          TCardinalDynArray& ACours) {
    GetCoursDeRessource(AGenre, ANumero, AStatuts, Semaine(ASemaine), AModifications, AFamilleSalles,
                        AAvecComposantes, ACours);
}

void TRequetesEmploiDuTemps::GetDomaineNonModifie(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TypeEnsembleModifications AModifications,
                                                  TypeDomaine& ADomaineResultat) {
    ADomaineResultat.Vider();
    if (!FXiCours->ExisteArticle(ACours) || ADomaine.EstVide())
        return;
    TypeDomaine effectif;
    FRequetesCours->GetDomaineEffectifDuCours(ACours, effectif);
    TypeDomaine semaines = ADomaine * effectif;
    if (!semaines.EstVide()) {
        TypeDomaine modifiees;
        FRequetesSubstituts->GetDomaineModifie(ACours, semaines, AModifications, modifiees);
        semaines = semaines - modifiees;
    }
    ADomaineResultat = semaines;
}

// ---------------------------------------------------------------------------
// Sessions between two places

int64_t TRequetesEmploiDuTemps::PlaceDansSemaine(uint32_t APlace, int32_t& ASemaine, bool AFin) {
    bool ouvert = false;
    const uint32_t place = FRequetesPlaces->DecomposerPlaceAnnee(APlace, ASemaine, ouvert);
    if (ouvert)
        return place;
    const int64_t p = std::max<int64_t>(1, FParametresGrille->PlacesParJour());
    const int32_t colonne = int32_t((APlace % (7 * p)) / p);
    int64_t rang = 0;
    for (int32_t c = 0; c < colonne; ++c)
        if (FParametresGrille->EstColonneOuvree(c))
            ++rang;
    return AFin ? rang * p - 1 : rang * p;
}

template <class Action>
void TRequetesEmploiDuTemps::ParcourirSemainesEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                          TypeEnsembleModifications AModifications, Action AAction) {
    if (!FXiCours->ExisteArticle(ACours) || APlaceFin < APlaceDebut)
        return;
    TypeDomaine semaines;
    FRequetesCours->GetDomaineEffectifDuCours(ACours, semaines);
    semaines = semaines * FParametresAnnee->DomaineDepuisDates(FRequetesPlaces->GetDateDePlace(APlaceDebut),
                                                               FRequetesPlaces->GetDateDePlace(APlaceFin));
    int32_t semaineDebut = 0;
    int32_t semaineFin = 0;
    const int64_t debut = PlaceDansSemaine(APlaceDebut, semaineDebut, false);
    const int64_t fin = PlaceDansSemaine(APlaceFin, semaineFin, true);
    TypePlaceEtDuree placement;
    FXiCours->GetPlaceEtDuree(ACours, placement);
    const int64_t p = FXiCours->PlaceReelle(ACours);
    const int64_t d = placement.Duree;
    for (int32_t w = std::max(semaineDebut, 1); w <= std::min(semaineFin, 52); ++w) {
        if (!semaines.Contient(w) ||
            (AModifications != 0 && FRequetesSubstituts->EstCoursModifie(ACours, Semaine(w), AModifications)))
            continue;
        AAction(w, w == semaineDebut, w == semaineFin, p, d, debut, fin);
    }
}

void TRequetesEmploiDuTemps::GetDomaineCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        TypeEnsembleModifications AModifications,
                                                        TypeDomaine& ADomaine) {
    ADomaine.Vider();
    ParcourirSemainesEntrePlaces(ACours, APlaceDebut, APlaceFin, AModifications,
                                 [&](int32_t w, bool APremiere, bool ADerniere, int64_t p, int64_t d, int64_t ps,
                                     int64_t pe) {
                                     bool compte = true;
                                     if (APremiere && ADerniere)
                                         compte = p + d - 1 >= ps && pe >= p;
                                     else if (APremiere)
                                         compte = p >= ps;
                                     else if (ADerniere)
                                         compte = pe >= p;
                                     if (compte)
                                         ADomaine.AjouterSemaine(w);
                                 });
}

void TRequetesEmploiDuTemps::GetDureeCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                      TypeEnsembleModifications AModifications, TypeDuree& ADuree) {
    int64_t places = 0;
    ParcourirSemainesEntrePlaces(ACours, APlaceDebut, APlaceFin, AModifications,
                                 [&](int32_t, bool APremiere, bool ADerniere, int64_t p, int64_t d, int64_t ps,
                                     int64_t pe) {
                                     const int64_t debut = APremiere ? std::max(p, ps) : p;
                                     const int64_t fin = ADerniere ? std::min(p + d - 1, pe) : p + d - 1;
                                     if (debut <= fin)
                                         places += fin - debut + 1;
                                 });
    ADuree = FParametresGrille->DureeNombrePlaces(int32_t(places));
}

void TRequetesEmploiDuTemps::GetDureeCoursDeRessourceEntrePlaces(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                 TypeEnsembleStatut AStatuts, uint32_t APlaceDebut,
                                                                 uint32_t APlaceFin,
                                                                 TypeEnsembleModifications AModifications,
                                                                 bool AFamilleSalles, bool AAvecComposantes,
                                                                 TypeDuree& ADuree) {
    ADuree = TypeDuree();
    TCardinalDynArray cours;
    GetCoursDeRessource(AGenre, ANumero, AStatuts,
                        FParametresAnnee->DomaineDepuisDates(FRequetesPlaces->GetDateDePlace(APlaceDebut),
                                                             FRequetesPlaces->GetDateDePlace(APlaceFin)),
                        AModifications, AFamilleSalles, AAvecComposantes, cours);
    for (uint32_t c : cours) {
        TypeDuree duree;
        GetDureeCoursEntrePlaces(c, APlaceDebut, APlaceFin, AModifications, duree);
        ADuree = ADuree + duree;
    }
}

// ---------------------------------------------------------------------------
// The teacher's previous session

TDateTime TRequetesEmploiDuTemps::ChercherSeancePrecedente(uint32_t AProfesseur, int32_t ASemaine,
                                                           uint32_t ACoursReference, bool AMemeJourPermis,
                                                           bool AAvecModifies, uint32_t& ACoursTrouve,
                                                           int32_t& ASemaineTrouvee) {
    ACoursTrouve = 0;
    ASemaineTrouvee = 0;
    const int32_t premiereSemaine =
        std::max(1, FParametresAnnee->NumeroSemaineDeDate(FParametresAnnee->PremiereDate()));
    if (ASemaine < premiereSemaine || ASemaine > 52 || !FXiCours->ExisteArticle(ACoursReference))
        return 0;

    const uint32_t placeReference = FRequetesPlaces->GetPlaceAnnee(FXiCours->PlaceReelle(ACoursReference), ASemaine);
    const TDateTime jourReference = std::trunc(FRequetesPlaces->GetDateDePlace(placeReference));
    TypeEnsemblesRessources ressourcesReference;
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(ACoursReference, Semaine(ASemaine), ressourcesReference);
    const uint32_t matiereReference =
        FRequetesCoursDeRessource->GetNumeroMatiereDuCours(ACoursReference, G::Professeur, Semaine(ASemaine),
                                                           AProfesseur);
    const TypeDomaine semaines = DomaineIntervalle(premiereSemaine, ASemaine);
    TCardinalDynArray cours;
    FRequetesCoursDeRessource->GetCoursDeRessourceEtLiees(G::Professeur, AProfesseur, semaines, cStatutsEnseignement,
                                                          cParentesSansPeres, cours);

    bool trouve = false;
    uint32_t meilleure = 0;
    for (uint32_t c : cours) {
        TypeDomaine effectif;
        FRequetesCours->GetDomaineEffectifDuCours(c, effectif);
        const TypeDomaine candidates = semaines * effectif;
        bool essaye = false;
        uint32_t derniereEssayee = 0;
        for (int32_t i = 52; i >= 1; --i) {
            if (!candidates.Contient(i))
                continue;
            if (!AAvecModifies &&
                FRequetesSubstituts->EstCoursModifie(c, Semaine(i), cModificationsSaufSuperposition))
                continue;
            if (FRequetesCoursDeRessource->GetNumeroMatiereDuCours(c, G::Professeur, Semaine(i), AProfesseur) !=
                matiereReference)
                continue;
            const uint32_t u = FRequetesPlaces->GetPlaceAnnee(FXiCours->PlaceReelle(c), i);
            if (!FRequetesPlaces->EstPlaceOuvree(u))
                continue;
            if (!AMemeJourPermis && std::trunc(FRequetesPlaces->GetDateDePlace(u)) >= jourReference)
                continue;
            if (u >= placeReference || (essaye && u <= derniereEssayee) || (trouve && u <= meilleure))
                continue;
            essaye = true;
            derniereEssayee = u;
            TypeEnsemblesRessources ressources;
            FXiRelationCoursRessource->GetRessourcesParGenreDuCours(c, Semaine(i), ressources);
            if (MemesRessources(ressources, ressourcesReference)) {
                trouve = true;
                meilleure = u;
                ACoursTrouve = c;
                ASemaineTrouvee = i;
                break;
            }
        }
    }
    return trouve ? std::trunc(FRequetesPlaces->GetDateDePlace(meilleure)) : 0;
}

uint32_t TRequetesEmploiDuTemps::GetCoursSeancePrecedente(uint32_t AProfesseur, int32_t ASemaine,
                                                          uint32_t ACoursReference, bool AMemeJourPermis,
                                                          bool AAvecModifies) {
    uint32_t cours = 0;
    int32_t semaine = 0;
    ChercherSeancePrecedente(AProfesseur, ASemaine, ACoursReference, AMemeJourPermis, AAvecModifies, cours, semaine);
    return cours;
}

TDateTime TRequetesEmploiDuTemps::GetDateSeancePrecedente(uint32_t AProfesseur, int32_t ASemaine,
                                                          uint32_t ACoursReference, bool AMemeJourPermis,
                                                          bool AAvecModifies) {
    uint32_t cours = 0;
    int32_t semaine = 0;
    return ChercherSeancePrecedente(AProfesseur, ASemaine, ACoursReference, AMemeJourPermis, AAvecModifies, cours,
                                    semaine);
}

// ---------------------------------------------------------------------------
// Half-days with lessons

void TRequetesEmploiDuTemps::GetDemiJourneesDEleve(uint32_t AEleve, bool AAvecDispenses, TDateTime ADateDebut,
                                                   TDateTime ADateFin, TDictionnaireDemiJournees& ADemiJournees) {
    ADemiJournees.clear();
    const TDateTime debut = FParametresAnnee->RamenerDansAnnee(ADateDebut);
    const TDateTime fin = FParametresAnnee->RamenerDansAnnee(ADateFin);
    if (fin < debut)
        return;
    const int32_t ouvertes = FRequetesPlaces->NombreDemiJourneesOuvrees(true, debut, fin);
    if (ouvertes <= 0)
        return;
    int32_t trouvees = 0;
    TMappingCardinalDomaine cours;
    FRequetesCoursDEleve->GetCoursDEleveEntrePlaces(
        AEleve, FRequetesPlaces->GetPlaceDeDate(debut),
        FRequetesPlaces->GetPlaceDeDate(fin) + FParametresGrille->PlacesParJour(), cStatutsEnseignement,
        cModificationsToutes, GAEV_SansImportance, cours);
    std::vector<uint32_t> numeros;
    for (int32_t i = 0; i < cours.Count(); ++i)
        numeros.push_back(cours.KeyOfIndex(i, false));
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t c : numeros) {
        TypePlaceEtDuree placement;
        FXiCours->GetPlaceEtDuree(c, placement);
        const uint32_t place = FXiCours->PlaceReelle(c);
        const uint32_t derniere = place + std::max<uint32_t>(placement.Duree, 1) - 1;
        TypeSetDemiJournee demiJournees = DemiJourneesAucune;
        if (!FRequetesPlaces->EstApresMidi(place))
            demiJournees |= DemiJourneesMatin;
        if (FRequetesPlaces->EstApresMidi(derniere))
            demiJournees |= DemiJourneesApresMidi;
        const TypeDomaine semaines = cours.GetValue(c);
        for (int32_t w = 1; w <= 52; ++w) {
            if (!semaines.Contient(w))
                continue;
            const TDateTime date =
                std::trunc(FRequetesPlaces->GetDateDePlace(FRequetesPlaces->GetPlaceAnnee(place, w)));
            auto entree = ADemiJournees.find(date);
            if (entree != ADemiJournees.end() && (entree->second & demiJournees) != 0)
                continue;
            if (AAvecDispenses && FRequetesDispense->EstDispenseDuCours(AEleve, c, date))
                continue;
            TypeSetDemiJournee& deja = ADemiJournees[date];
            for (TypeSetDemiJournee h : {DemiJourneesMatin, DemiJourneesApresMidi})
                if ((demiJournees & h) != 0 && (deja & h) == 0) {
                    deja |= h;
                    if (++trouvees >= ouvertes)
                        return;
                }
        }
    }
}

} // namespace vsm
