#include "model/queries/Requetes_CalculDisponibilite.h"

#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/queries/Requetes_Ressource.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Disponibilite.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationSalles.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/Type_Collections_GenreRessource.h"

#include <algorithm>

namespace vsm {

namespace {

using G = TypeGenreRessource;
using R = TRequetesCalculDisponibilite;

// Every change but the one of value 1024.
constexpr TypeEnsembleModifications cModificationsComptees = TypeEnsembleModifications(2047 & ~1024);

constexpr TypeEnsembleStatut Statut(TypeStatutCours AStatut) { return TypeEnsembleStatut(1u << unsigned(AStatut)); }

uint32_t MarqueDeGenre(TypeGenreDisponibilite AGenre) {
    switch (AGenre) {
    case GD_Voeu:
        return R::cVoeu;
    case GD_IndisponibiliteSouple:
        return R::cIndisponibiliteSouple;
    case GD_IndisponibiliteDure:
        return R::cIndisponibiliteDure;
    case GD_Priorite1:
        return R::cPriorite1;
    case GD_Priorite2:
        return R::cPriorite2;
    }
    return 0;
}

} // namespace

TRequetesCalculDisponibilite::TRequetesCalculDisponibilite(
    TBaseXi* ABase, TXiDisponibilite* AXiDisponibilite, TXiCours* AXiCours,
    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiSalle* AXiSalle, TXiRelationSalles* AXiRelationSalles,
    TXiPartieDeClasse* AXiPartieDeClasse, TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
    TRequetesSubstituts* ARequetesSubstituts, TRequetesRessource* ARequetesRessource,
    TRequetesCoursDeRessource* ARequetesCoursDeRessource)
    : TRequetesXi(ABase), FXiDisponibilite(AXiDisponibilite), FXiCours(AXiCours),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FXiSalle(AXiSalle), FXiRelationSalles(AXiRelationSalles),
      FXiPartieDeClasse(AXiPartieDeClasse), FParametresAnnee(AParametresAnnee), FParametresGrille(AParametresGrille),
      FRequetesSubstituts(ARequetesSubstituts), FRequetesRessource(ARequetesRessource),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

uint32_t TRequetesCalculDisponibilite::NombrePlaces() const {
    return FParametresGrille->NombreJoursOuvres() * FParametresGrille->PlacesParJour();
}

bool TRequetesCalculDisponibilite::EstSalleMultiple(uint32_t ASalle) const {
    const TypeSalle* salle = FXiSalle->Contenu(ASalle);
    return salle && salle->NombreDOccurences > 1;
}

void TRequetesCalculDisponibilite::InitialiserZor(TypeZORRessource& AZor) const {
    for (TypeSimpleZORRessource& demi : AZor)
        demi.resize(NombrePlaces());
}

void TRequetesCalculDisponibilite::ViderZor(TypeZORRessource& AZor) const {
    for (TypeSimpleZORRessource& demi : AZor)
        std::fill(demi.begin(), demi.end(), 0u);
}

void TRequetesCalculDisponibilite::CalculerZorRessourceEtLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                                               bool AAvecGroupes, const TypeDomaine& ADomaine,
                                                               bool AAvecSubstitutions, TypeZORRessource& AZor) {
    ViderZor(AZor);
    const bool avecComposantes = AAvecGroupes || AGenre == G::Classe || AGenre == G::Salle;
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, false, AAvecGroupes, AGenre != G::Salle,
                                           avecComposantes);
    for (const TypeGenreRessourceEtNumero& r : liees) {
        const bool cumuler = EstSalleACumuler(AGenre, ANumero, avecComposantes, r.Numero);
        AjouterZorDeRessource(r.Genre, r.Numero, ADomaine, AAvecSubstitutions, cumuler, AZor);
    }
}

void TRequetesCalculDisponibilite::CalculerZorRessource(uint32_t ANumero, TypeGenreRessource AGenre,
                                                        TypeZORRessource& AZor, bool AAvecSubstitutions,
                                                        const TypeDomaine& ADomaine, bool ACompter) {
    ViderZor(AZor);
    PlacerCoursDeRessource(AGenre, ANumero, AAvecSubstitutions, ACompter, ADomaine, AZor);
    switch (AGenre) {
    case G::Groupe:
        break;
    case G::PartieDivision:
        if (const TypePartieDeClasse* partie = FXiPartieDeClasse->Contenu(ANumero))
            AjouterDisponibilites(GA_Classe, partie->NumeroClasse, AZor, ADomaine);
        break;
    case G::Salle: {
        const uint32_t groupe = FXiRelationSalles->GetGroupeDeSalle(ANumero);
        AjouterDisponibilites(GA_Salle, groupe > 1 ? FXiRelationSalles->GetGroupeRacine(ANumero) : ANumero, AZor,
                              ADomaine);
        break;
    }
    case G::Classe:
        AjouterDisponibilites(GA_Classe, ANumero, AZor, ADomaine);
        break;
    default:
        AjouterDisponibilites(GA_Professeur, ANumero, AZor, ADomaine);
        break;
    }
}

void TRequetesCalculDisponibilite::AjouterZorDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                         const TypeDomaine& ADomaine, bool AAvecSubstitutions,
                                                         bool ACumuler, TypeZORRessource& AZor) {
    TypeZORRessource zor;
    InitialiserZor(zor);
    CalculerZorRessource(ANumero, AGenre, zor, AAvecSubstitutions, ADomaine, ACumuler);
    FusionnerZor(ACumuler, zor, AZor);
}

void TRequetesCalculDisponibilite::FusionnerZor(bool ACumuler, const TypeZORRessource& ASource,
                                                TypeZORRessource& ACible) const {
    for (std::size_t h = 0; h < ACible.size(); ++h) {
        const std::size_t n = std::min(ASource[h].size(), ACible[h].size());
        for (std::size_t p = 0; p < n; ++p) {
            const uint32_t vs = ASource[h][p] & cMasqueValeur;
            const uint32_t ms = ASource[h][p] & cMasqueMarques;
            uint32_t vt = ACible[h][p] & cMasqueValeur;
            const uint32_t mt = ACible[h][p] & cMasqueMarques;
            if (vs != 0) {
                if (ACumuler)
                    vt = std::min<uint32_t>(vt + vs, cPlusieursCours);
                else if (vt == 0)
                    vt = vs;
                else if (vt != vs)
                    vt = cPlusieursCours;
            }
            ACible[h][p] = ms | mt | vt;
        }
    }
}

void TRequetesCalculDisponibilite::PlacerCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                          bool AAvecSubstitutions, bool ACompter,
                                                          const TypeDomaine& ADomaine, TypeZORRessource& AZor) {
    const TypeEnsembleStatut statuts =
        AAvecSubstitutions ? TypeEnsembleStatut(Statut(TypeStatutCours::EnseignementNormal) |
                                                Statut(TypeStatutCours::EnseignementRemplacement) |
                                                Statut(TypeStatutCours::EnseignementAnnule) |
                                                Statut(TypeStatutCours::EnseignementPermanence))
                           : Statut(TypeStatutCours::EnseignementNormal);
    for (uint32_t c : FXiRelationCoursRessource->GetCoursDeRessource(AGenre, ANumero, statuts, ADomaine, 0, false))
        PlacerCoursDansZor(c, AZor, AAvecSubstitutions, ACompter, ADomaine);
}

void TRequetesCalculDisponibilite::PlacerCoursDansZor(uint32_t ACours, TypeZORRessource& AZor,
                                                      bool AAvecSubstitutions, bool ACompter,
                                                      const TypeDomaine& ADomaine) {
    const TypeCours* cours = FXiCours->Contenu(ACours);
    if (!cours || cours->Parente == TypeParenteCours::CoursPere)
        return;
    if (AAvecSubstitutions && FRequetesSubstituts->EstCoursModifie(ACours, ADomaine, cModificationsComptees))
        return;
    const uint32_t place = FXiCours->PlaceReelleDeCours(*cours);
    const uint32_t nombre = NombrePlaces();
    if (place >= nombre)
        return;
    // A course running past the end of the open week stops at its last place.
    const uint32_t fin = uint32_t(std::min<uint64_t>(uint64_t(place) + cours->Duree, nombre));
    for (std::size_t h = 0; h < AZor.size(); ++h) {
        if ((h == 1 && cours->Periode == TypeGenrePeriode::SemaineA) ||
            (h == 0 && cours->Periode == TypeGenrePeriode::SemaineB))
            continue;
        TypeSimpleZORRessource& demi = AZor[h];
        for (uint32_t p = place; p < fin && p < demi.size(); ++p) {
            if (ACompter)
                demi[p] = (demi[p] & ~cMasqueValeur) | std::min<uint32_t>((demi[p] & cMasqueValeur) + 1, cPlusieursCours);
            else
                demi[p] = (demi[p] & ~cMasqueValeur) | (ACours & cMasqueValeur);
        }
    }
}

void TRequetesCalculDisponibilite::AjouterDisponibilites(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                                                         TypeZORRessource& AZor, const TypeDomaine& ADomaine) const {
    TCardinalDynArray numeros;
    FXiDisponibilite->GetNumerosDeArticleSurDomaine(ANumero, AGenreArticle, ADomaine, numeros);
    const TypeDomainesFrequences& frequences = FParametresAnnee->DomainesFrequences();
    const TypeDomaine quinzaines[2] = {frequences[TypeFrequencePlace::QZ1] * ADomaine,
                                       frequences[TypeFrequencePlace::QZ2] * ADomaine};
    for (uint32_t n : numeros) {
        const TypeDisponibilite* d = FXiDisponibilite->Contenu(n);
        if (!d)
            continue;
        const uint32_t marque = MarqueDeGenre(d->GenreDisponibilite);
        const bool priorite = d->GenreDisponibilite == GD_Priorite1 || d->GenreDisponibilite == GD_Priorite2;
        for (std::size_t h = 0; h < AZor.size(); ++h) {
            const TypeDomaine& semaines = quinzaines[h];
            if (semaines.EstDisjoint(d->DomaineDisponibilite))
                continue;
            uint32_t marqueDemi = marque;
            if (semaines <= d->DomaineDisponibilite)
                marqueDemi |= priorite ? cPrioriteToutesSemaines : cDisponibiliteToutesSemaines;
            TypeSimpleZORRessource& demi = AZor[h];
            for (uint64_t p = d->PlaceDebut; p <= d->PlaceFin && p < demi.size(); ++p)
                demi[p] |= marqueDemi;
        }
    }
}

bool TRequetesCalculDisponibilite::EstSalleACumuler(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    bool AAussiSalleCherchee, uint32_t ANumeroLiee) const {
    // ANumero names a room only when the searched resource is one.
    return AGenre == G::Salle && (EstSalleMultiple(ANumeroLiee) || (AAussiSalleCherchee && EstSalleMultiple(ANumero)));
}

} // namespace vsm
