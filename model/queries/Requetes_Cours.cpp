#include "model/queries/Requetes_Cours.h"

#include "model/queries/Requetes_Domaines.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/Type_ListesRessources.h"

namespace vsm {

TRequetesCours::TRequetesCours(TBaseXi* ABase, TXiAlternance* AXiAlternance, TXiProfesseur* AXiProfesseur,
                               TXiClasse* AXiClasse, TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                               TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternance,
                               TXiCalendrier* AXiCalendrier, TXiRelationCoursRessource* AXiRelationCoursRessource,
                               TXiCours* AXiCours, TXiMatiere* AXiMatiere, TXiAnnulationCours* AXiAnnulationCours,
                               TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                               TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines,
                               TRequetesPlaces* ARequetesPlaces)
    : TRequetesXi(ABase), FXiAlternance(AXiAlternance), FXiProfesseur(AXiProfesseur), FXiClasse(AXiClasse),
      FXiPartieDeClasse(AXiPartieDeClasse), FXiSalle(AXiSalle), FXiRelationAlternance(AXiRelationAlternance),
      FXiCalendrier(AXiCalendrier), FXiRelationCoursRessource(AXiRelationCoursRessource), FXiCours(AXiCours),
      FXiMatiere(AXiMatiere), FXiAnnulationCours(AXiAnnulationCours), FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee), FRequetesAlternance(ARequetesAlternance),
      FRequetesDomaines(ARequetesDomaines), FRequetesPlaces(ARequetesPlaces) {}

TDateTime TRequetesCours::GetDateHeureCours(uint32_t ACours, int32_t ASemaine, bool AFin, bool AAvecHeure) {
    if (!FXiCours->ExisteArticle(ACours))
        return 0;
    const TypeEtatCours etat = FXiCours->GetEtat(ACours);
    if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose)
        return 0;
    TypePlaceEtDuree placement;
    FXiCours->GetPlaceEtDuree(ACours, placement);
    uint32_t place = placement.Place;
    if (AFin && placement.Duree > 0)
        place += placement.Duree - 1;
    const uint32_t placeAnnee = FRequetesPlaces->GetPlaceAnnee(place, ASemaine);
    return AAvecHeure ? FRequetesPlaces->GetDateHeureDePlace(placeAnnee, AFin)
                      : FRequetesPlaces->GetDateDePlace(placeAnnee);
}

void TRequetesCours::GetDureeCours(uint32_t ACours, TypeDuree& ADuree) {
    TypeCours cours;
    if (!FXiCours->LireArticleSiExiste(ACours, cours)) {
        ADuree = TypeDuree();
        return;
    }
    GetDureeCoursRecord(cours, ADuree);
}

void TRequetesCours::GetDureeCoursRecord(const TypeCours& ACours, TypeDuree& ADuree) {
    ADuree = FParametresGrille->DureeNombrePlaces(int32_t(ACours.Duree));
}

int32_t TRequetesCours::NombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    const int32_t n = FRequetesDomaines->NombreSemainesOuvertes(ACours.DomainePotentiel * ADomaine);
    return ACours.Periode == TypeGenrePeriode::SemaineAB ? n : (n + 1) / 2;
}

int32_t TRequetesCours::NombreSemainesDuCoursPlace(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    if (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose)
        return FRequetesDomaines->NombreSemainesOuvertes(ACours.DomaineCours * ADomaine);
    return NombreSemainesDuCours(ACours, ADomaine);
}

bool TRequetesCours::EstPereAvecRessourcesPropres(uint32_t ACours) {
    TypeCours cours;
    if (!FXiCours->LireArticleSiExiste(ACours, cours) || cours.Parente != TypeParenteCours::CoursPere)
        return false;
    const TypeDomaine tout = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    TypeEnsemblesRessources propres;
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(ACours, tout, propres);
    TCardinalDynArray fils;
    FXiCours->GetNumerosCoursFils(ACours, fils);
    for (uint32_t f : fils) {
        TypeEnsemblesRessources desFils;
        FXiRelationCoursRessource->GetRessourcesParGenreDuCours(f, tout, desFils);
        for (size_t g = 0; g < propres.size(); ++g)
            propres[g].Remove(desFils[g]);
        for (uint32_t partie : desFils[size_t(TypeGenreRessource::PartieDivision)].GetItems()) {
            TypePartieDeClasse p;
            FXiPartieDeClasse->LireArticleSiExiste(partie, p);
            propres[size_t(TypeGenreRessource::Classe)].Remove(p.NumeroClasse);
        }
    }
    for (size_t g = 0; g < propres.size(); ++g)
        if (g != size_t(TypeGenreRessource::Groupe) && !propres[g].IsEmpty())
            return true;
    return false;
}

bool TRequetesCours::EstCoursDeCalendrierPeriode(uint32_t ACours, uint32_t APeriode) {
    TypeCours cours;
    if (!FXiCours->LireArticleSiExiste(ACours, cours))
        return false;
    for (uint32_t n : FXiRelationAlternance->GetNumerosDeCalendrier(cours.NumeroCalendrier)) {
        TypeRelationAlternancePeriodeCalendrierCalendrier r;
        FXiRelationAlternance->LireArticleSiExiste(n, r);
        if (r.NumeroPeriodeCalendrier == APeriode)
            return true;
    }
    return false;
}

uint8_t TRequetesCours::GetObstaclesCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    uint8_t obstacles = 0;
    if (FXiRelationCoursRessource->NombreRessourcesDuCours(ACours, TypeGenreRessource::Professeur, ADomaine) < 2)
        obstacles |= 1;
    if (cours.Parente == TypeParenteCours::CoursPere)
        obstacles |= 2;
    else if (cours.Parente == TypeParenteCours::CoursFils)
        obstacles |= 4;
    if (cours.ModeRepartition != TypeModeRepartition::Aucun)
        obstacles |= 8;
    if (EstCoursVariableSurDomaine(ACours, ADomaine, true))
        obstacles |= 16;
    const uint32_t alternanceVide = FXiAlternance->GetNumeroParOrigine(OCA_Vide);
    const uint32_t matiereParDefaut = FXiMatiere->GetNumeroMatiereParDefaut();
    for (uint32_t n :
         FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur)) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        if (r.NumeroAlternance != alternanceVide || r.NumeroPonderation != 0 || r.NumeroMatiere != matiereParDefaut) {
            obstacles |= 32;
            break;
        }
    }
    return obstacles;
}

bool TRequetesCours::PeutEtreCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine) {
    return GetObstaclesCoEnseignement(ACours, ADomaine) == 0;
}

TCardinalDynArray TRequetesCours::CoursDeLaFamille(const TypeCours& ACours, uint32_t ANumero) {
    TCardinalDynArray famille;
    if (ACours.Parente == TypeParenteCours::CoursPere)
        FXiCours->GetNumerosCoursFils(ANumero, famille);
    const int32_t n = famille.Length();
    famille.SetLength(n + 1);
    famille[n] = ANumero;
    return famille;
}

bool TRequetesCours::EstCoursVariableSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    if (cours.Parente == TypeParenteCours::CoursFils)
        return EstCoursVariableSurDomaine(cours.NumeroCoursPere, ADomaine, AAvecSalles);
    if (ADomaine.EstVide() || cours.StatutCours != TypeStatutCours::EnseignementNormal)
        return false;
    for (uint32_t k : CoursDeLaFamille(cours, ACours)) {
        TypeCours c;
        FXiCours->LireArticle(k, c);
        const TypeDomaine x = c.DomainePotentiel * ADomaine;
        if (x.EstVide())
            continue;
        if (x != ADomaine)
            return true;
        for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCours(k)) {
            TypeRelationCoursRessource r;
            FXiRelationCoursRessource->LireArticleSiExiste(n, r);
            if (r.GenreRessource == TypeGenreRessource::Salle && !AAvecSalles)
                continue;
            const TypeDomaine y = r.DomaineRelation * x;
            if (!y.EstVide() && y != x)
                return true;
        }
    }
    return false;
}

bool TRequetesCours::EstDomaineEntier(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    if (ACalendrier == 0)
        return ADomaine == TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    TypeDomaine etendu;
    FRequetesDomaines->EtendreAuxPeriodes(ADomaine, ACalendrier, etendu);
    return etendu == ADomaine;
}

bool TRequetesCours::EstCoursSurPeriodesEntieres(uint32_t ACours, uint32_t ACalendrier) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    if (cours.StatutCours != TypeStatutCours::EnseignementNormal)
        return true;
    if (cours.Parente == TypeParenteCours::CoursFils)
        return EstCoursSurPeriodesEntieres(cours.NumeroCoursPere, ACalendrier);
    for (uint32_t k : CoursDeLaFamille(cours, ACours)) {
        TypeCours c;
        FXiCours->LireArticle(k, c);
        if (!EstDomaineEntier(c.DomainePotentiel, ACalendrier))
            return false;
        for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCours(k)) {
            TypeRelationCoursRessource r;
            FXiRelationCoursRessource->LireArticleSiExiste(n, r);
            if (!EstDomaineEntier(r.DomaineRelation, ACalendrier))
                return false;
        }
    }
    return true;
}

void TRequetesCours::GetDomaineSansQuinzaineDesFils(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    TypeDomaine& AResultat) {
    AResultat.Vider();
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    TypeCours pere;
    if (!FXiCours->LireArticleSiExiste(cours.NumeroCoursPere, pere) || pere.Parente != TypeParenteCours::CoursPere ||
        pere.Periode != TypeGenrePeriode::SemaineAB)
        return;
    TypeDomaine quinzaines;
    FRequetesDomaines->GetDomainePeriodesDeQuinzaine(pere.NumeroCalendrier, quinzaines);
    const TypeDomaine y = pere.DomainePotentiel * ADomaine * quinzaines;
    const TypeDomainesFrequences& frequences = FParametresAnnee->DomainesFrequences();
    const TypeDomaine y1 = y * frequences[TypeFrequencePlace::QZ1];
    const TypeDomaine y2 = y * frequences[TypeFrequencePlace::QZ2];
    TCardinalDynArray fils;
    FXiCours->GetNumerosCoursFils(pere.NumeroCoursPere, fils);
    for (uint32_t f : fils) {
        TypeCours c;
        FXiCours->LireArticleSiExiste(f, c);
        if ((c.Periode == TypeGenrePeriode::SemaineA && y1.EstVide()) ||
            (c.Periode == TypeGenrePeriode::SemaineB && y2.EstVide())) {
            AResultat = y;
            return;
        }
    }
}

void TRequetesCours::GetDomaineCoursAvantDate(uint32_t ACours, TypeDomaine& AResultat, TDateTime ADate) {
    AResultat.Vider();
    TypeCours cours;
    if (ADate < FParametresAnnee->DebutCalendrier() || !FXiCours->LireArticleSiExiste(ACours, cours))
        return;
    AResultat = cours.DomainePotentiel;
    if (ADate > FParametresAnnee->DerniereDate())
        return;
    int32_t semaine = FParametresAnnee->NumeroSemaineDeDate(ADate);
    TypeDomaine effectif;
    GetDomaineEffectifDuCours(ACours, effectif);
    if (effectif.Contient(semaine) && ADate > GetDateHeureCours(ACours, semaine))
        ++semaine;
    if (semaine < 2) {
        AResultat.Vider();
        return;
    }
    TypeDomaine avant;
    avant.AjouterIntervalle(1, semaine - 1);
    AResultat = AResultat * avant;
}

bool TRequetesCours::DepasseDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    if (ACours.StatutCours != TypeStatutCours::EnseignementNormal || ACours.DomainePotentiel.EstDisjoint(ADomaine))
        return false;
    TypeDomaine annee;
    FRequetesDomaines->GetDomaineAnnee(annee);
    return !((ACours.DomainePotentiel - ADomaine) - annee).EstVide();
}

bool TRequetesCours::EstCoursDeMatiereClasseGroupe(uint32_t ACours, uint32_t AClasse, uint32_t AGroupe,
                                                   uint32_t AMatiere) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    return cours.NumeroMatiere == AMatiere && EstClasseGroupeDuCours(ACours, AClasse, AGroupe);
}

bool TRequetesCours::EstClasseGroupeDuCours(uint32_t ACours, uint32_t AClasse, uint32_t AGroupe) {
    return FXiRelationCoursRessource->GetPremiereClasseDuCours(ACours) == AClasse &&
           FXiRelationCoursRessource->GetPremierGroupeDuCours(ACours) == AGroupe;
}

void TRequetesCours::GetDomaineEffectifDuCours(uint32_t ACours, TypeDomaine& ADomaine) {
    TypeCours cours;
    FXiCours->LireArticleSiExiste(ACours, cours);
    ADomaine = cours.DomaineCours;
    if (cours.StatutCours != TypeStatutCours::EnseignementNormal)
        return;
    TypeDomaine annule;
    FXiAnnulationCours->GetDomaineDeCause(ACours, TypeCauseAnnulationCours::cacKorvane, 0, annule);
    ADomaine = ADomaine - annule;
}

} // namespace vsm
