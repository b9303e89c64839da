#include "model/queries/Requetes_EquipePedagogique.h"

#include "core/containers/ListeCardinal.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_CoursDeRessource.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Ressource.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/Type_MatiereDuree.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

using G = TypeGenreRessource;

// Every status a course can have but the class-council one.
constexpr TypeEnsembleStatut cStatutsEnseignement =
    TypeEnsembleStatut(1u << uint8_t(TypeStatutCours::EnseignementNormal) |
                       1u << uint8_t(TypeStatutCours::EnseignementRemplacement) |
                       1u << uint8_t(TypeStatutCours::EnseignementAnnule) |
                       1u << uint8_t(TypeStatutCours::EnseignementPermanence));
constexpr TypeEnsembleStatut cStatutsNormalEtRemplacement =
    TypeEnsembleStatut(1u << uint8_t(TypeStatutCours::EnseignementNormal) |
                       1u << uint8_t(TypeStatutCours::EnseignementRemplacement));
constexpr TypeEnsembleStatut cStatutsModifiables =
    TypeEnsembleStatut(1u << uint8_t(TypeStatutCours::EnseignementRemplacement) |
                       1u << uint8_t(TypeStatutCours::EnseignementAnnule));
// Lessons cancelled for an absence or falling on a day off.
constexpr TypeEnsembleModifications cModificationsAbsenceEtJourFerie =
    TypeEnsembleModifications(1u << cacAbsence | 1u << cacJourFerie);

void Affecter(const TypeEnsembleCardinal& AEnsemble, TCardinalDynArray& AResultat) {
    AResultat = AEnsemble.GetItems();
}

} // namespace

// ---------------------------------------------------------------------------

void TListeCoursProfDomaine::AjouterUnDomaineAuProfPourLeCours(uint32_t ANumeroCours, uint32_t ANumeroProf,
                                                               const TypeDomaine& ADomaine) {
    TDicProfDomaine& profs = FListeCours[ANumeroCours];
    auto it = profs.find(ANumeroProf);
    if (it == profs.end())
        profs.emplace(ANumeroProf, ADomaine);
    else
        it->second = (it->second + ADomaine) * TRequetesEquipePedagogique::DomaineAnneeComplete();
}

TypeDomaine TListeCoursProfDomaine::DomainePourLeProfesseurEtLeCours(uint32_t ANumeroCours,
                                                                     uint32_t ANumeroProf) const {
    const auto c = FListeCours.find(ANumeroCours);
    if (c == FListeCours.end())
        return {};
    const auto p = c->second.find(ANumeroProf);
    return p == c->second.end() ? TypeDomaine() : p->second;
}

// ---------------------------------------------------------------------------

TRequetesEquipePedagogique::TRequetesEquipePedagogique(
    TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TRequetesSubstituts* ARequetesSubstituts,
    TRequetesServiceNotation* ARequetesServiceNotation, TRequetesNiveau* ARequetesNiveau,
    TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesRessource* ARequetesRessource,
    TRequetesEleve* ARequetesEleve, TRequetesCours* ARequetesCours, TParametresAnnee* AParametresAnnee,
    TXiHorsEquipePedagogiqueRestreinte* AXiHorsEquipePedagogiqueRestreinte, TXiAnnulationCours* AXiAnnulationCours,
    TXiMatiere* AXiMatiere, TXiGroupe* AXiGroupe, TXiService* AXiService,
    TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRelationCoursRessource* AXiRelationCoursRessource,
    TXiPartieDeClasse* AXiPartieDeClasse, TXiCours* AXiCours, TXiClasse* AXiClasse)
    : TRequetesXi(ABase), FXiProfesseur(AXiProfesseur), FRequetesSubstituts(ARequetesSubstituts),
      FRequetesServiceNotation(ARequetesServiceNotation), FRequetesNiveau(ARequetesNiveau),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource), FRequetesRessource(ARequetesRessource),
      FRequetesEleve(ARequetesEleve), FRequetesCours(ARequetesCours), FParametresAnnee(AParametresAnnee),
      FXiHorsEquipePedagogiqueRestreinte(AXiHorsEquipePedagogiqueRestreinte), FXiAnnulationCours(AXiAnnulationCours),
      FXiMatiere(AXiMatiere), FXiGroupe(AXiGroupe), FXiService(AXiService),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiPartieDeClasse(AXiPartieDeClasse), FXiCours(AXiCours), FXiClasse(AXiClasse) {}

TypeDomaine TRequetesEquipePedagogique::DomaineAnneeComplete() { return DomaineIntervalle(1, 52); }

void TRequetesEquipePedagogique::AjouterProfsPrincipaux(uint32_t AClasse, TypeEnsembleCardinal& AProfesseurs) const {
    TypeListeCardinal profs;
    FXiClasse->GetNumerosProfsPrincipaux(AClasse, profs);
    for (int32_t i = 0; i < profs.Count(); ++i)
        AProfesseurs.Add(profs[i]);
}

void TRequetesEquipePedagogique::AjouterProfesseursDeServices(std::span<const uint32_t> AServices,
                                                              TypeEnsembleCardinal& AProfesseurs) const {
    for (uint32_t s : AServices) {
        TCardinalDynArray profs;
        FXiService->GetNumerosProfesseurs(s, profs);
        AProfesseurs.Add(std::span<const uint32_t>(profs));
    }
}

void TRequetesEquipePedagogique::GetEquipeDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                                                      bool AAvecClasse, bool AAvecPartiesDeClasse, bool AAvecDurees,
                                                      TListeMatiereDureeParRessource* ADurees,
                                                      TypeEnsembleStatut AStatuts, TCardinalDynArray& AProfesseurs) {
    AProfesseurs = TCardinalDynArray();
    if (ANumero == 0 || (AGenre != G::Groupe && AGenre != G::Classe && AGenre != G::PartieDivision))
        return;
    const TypeDomaine annee = DomaineAnneeComplete();
    TypeEnsembleCardinal equipe;

    if (AAvecProfsPrincipaux) {
        if (AGenre == G::Classe) {
            AjouterProfsPrincipaux(ANumero, equipe);
        } else if (AGenre == G::PartieDivision) {
            TypePartieDeClasse p;
            if (FXiPartieDeClasse->LireArticleSiExiste(ANumero, p))
                AjouterProfsPrincipaux(p.NumeroClasse, equipe);
        }
    }

    // Course teachers
    const bool compterDurees = AAvecDurees && ADurees != nullptr;
    TListeCoursProfDomaine dejaComptes;
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, false, false,
                                           AGenre == G::PartieDivision && AAvecClasse,
                                           AGenre == G::Classe && AAvecPartiesDeClasse);
    for (int32_t i = 0; i < liees.Count(); ++i) {
        const TypeGenreRessourceEtNumero r = liees[i];
        const TCardinalDynArray cours =
            FXiRelationCoursRessource->GetCoursDeRessource(r.Genre, r.Numero, AStatuts, ADomaine, 0, false);
        for (uint32_t c : cours) {
            const TypeDomaine presence =
                FXiRelationCoursRessource->GetDomaineRessourceDansCours(r.Genre, r.Numero, c, ADomaine);
            TypeEnsemblesRessources vus;
            FRequetesCoursDeRessource->GetRessourcesDuCoursVuesDeRessource(
                G::Professeur, false, c, r.Genre, r.Numero, false, false, false, false, ADomaine, false, vus);
            TypeDomaine modifie;
            if ((AStatuts & cStatutsModifiables) != 0)
                FRequetesSubstituts->GetDomaineModifie(c, ADomaine, cModificationsAbsenceEtJourFerie, modifie);
            TypeCours article;
            if (compterDurees)
                FXiCours->LireArticleSiExiste(c, article);
            for (uint32_t prof : vus[size_t(G::Professeur)].GetItems()) {
                if (!FXiProfesseur->EstProfesseurReel(prof))
                    continue;
                if (!compterDurees) {
                    equipe.Add(prof);
                    continue;
                }
                const TypeDomaine semaines =
                    (TypeDomaine(article.DomaineCours) * presence * ADomaine -
                     dejaComptes.DomainePourLeProfesseurEtLeCours(c, prof) - modifie) *
                    annee;
                if (semaines.EstVide())
                    continue;
                equipe.Add(prof);
                dejaComptes.AjouterUnDomaineAuProfPourLeCours(c, prof, semaines);
                const uint32_t matiere =
                    FRequetesCoursDeRessource->GetNumeroMatiereDuCours(c, G::Professeur, semaines, prof);
                TypeDuree dureeCours, duree;
                FRequetesCours->GetDureeCours(c, dureeCours);
                FRequetesCoursDeRessource->GetDureeCoursSurDomaine(c, G::Professeur, prof, dureeCours, semaines,
                                                                   semaines, -1, duree);
                ADurees->AjouterUneMatiereAUneRessource(prof, matiere, duree);
            }
        }
    }

    // Service teachers
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, false, AGenre == G::PartieDivision,
                                           AGenre == G::PartieDivision && AAvecClasse, false);
    for (int32_t i = 0; i < liees.Count(); ++i) {
        const TypeGenreRessourceEtNumero r = liees[i];
        if (r.Genre != G::Groupe)
            continue;
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDeGroupe(r.Numero, false, services);
        AjouterProfesseursDeServices(services, equipe);
    }
    if (AGenre == G::Classe) {
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDeClasse(ANumero, AAvecPartiesDeClasse, services);
        AjouterProfesseursDeServices(services, equipe);
    }
    Affecter(equipe, AProfesseurs);
}

void TRequetesEquipePedagogique::GetProfesseursDeClasse(uint32_t AClasse, bool AAvecProfsPrincipaux,
                                                        bool AAvecPartiesDeClasse, TypeEnsembleStatut AStatuts,
                                                        TCardinalDynArray& AProfesseurs) {
    GetEquipeDeRessource(G::Classe, AClasse, DomaineAnneeComplete(), AAvecProfsPrincipaux, false,
                         AAvecPartiesDeClasse, false, nullptr, AStatuts, AProfesseurs);
}

void TRequetesEquipePedagogique::GetProfesseursDeGroupe(uint32_t AGroupe, TypeEnsembleStatut AStatuts,
                                                        TCardinalDynArray& AProfesseurs) {
    GetEquipeDeRessource(G::Groupe, AGroupe, DomaineAnneeComplete(), false, false, false, false, nullptr, AStatuts,
                         AProfesseurs);
}

bool TRequetesEquipePedagogique::EstProfesseurDeClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                       bool AAvecProfsPrincipaux, bool AAvecPartiesDeClasse,
                                                       TypeEnsembleStatut AStatuts) {
    if (AProfesseur == 0 || AClasse == 0)
        return false;
    TCardinalDynArray profs;
    GetProfesseursDeClasse(AClasse, AAvecProfsPrincipaux, AAvecPartiesDeClasse, AStatuts, profs);
    return std::binary_search(profs.begin(), profs.end(), AProfesseur);
}

bool TRequetesEquipePedagogique::EstProfesseurDeGroupe(uint32_t AProfesseur, uint32_t AGroupe,
                                                       TypeEnsembleStatut AStatuts) {
    if (AProfesseur == 0 || AGroupe == 0)
        return false;
    TCardinalDynArray profs;
    GetProfesseursDeGroupe(AGroupe, AStatuts, profs);
    return std::binary_search(profs.begin(), profs.end(), AProfesseur);
}

void TRequetesEquipePedagogique::GetProfesseursDeGroupes(std::span<const uint32_t> AGroupes,
                                                         const TypeDomaine& ADomaine, uint32_t AProfesseurExclu,
                                                         TypeEnsembleStatut AStatuts,
                                                         TCardinalDynArray& AProfesseurs) {
    TypeEnsembleCardinal tous;
    for (uint32_t g : AGroupes) {
        TCardinalDynArray profs;
        GetEquipeDeRessource(G::Groupe, g, ADomaine, false, false, false, false, nullptr, AStatuts, profs);
        tous.Add(std::span<const uint32_t>(profs));
    }
    if (AProfesseurExclu != 0)
        tous.Remove(AProfesseurExclu);
    Affecter(tous, AProfesseurs);
}

void TRequetesEquipePedagogique::GetProfesseursDeClasses(std::span<const uint32_t> AClasses,
                                                         const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                                                         bool AAvecPartiesDeClasse, uint32_t AProfesseurExclu,
                                                         TypeEnsembleStatut AStatuts,
                                                         TCardinalDynArray& AProfesseurs) {
    TypeEnsembleCardinal tous;
    for (uint32_t c : AClasses) {
        TCardinalDynArray profs;
        GetEquipeDeRessource(G::Classe, c, ADomaine, AAvecProfsPrincipaux, false, AAvecPartiesDeClasse, false,
                             nullptr, AStatuts, profs);
        tous.Add(std::span<const uint32_t>(profs));
    }
    if (AProfesseurExclu != 0)
        tous.Remove(AProfesseurExclu);
    Affecter(tous, AProfesseurs);
}

void TRequetesEquipePedagogique::GetProfesseursDEleve(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                      bool AAvecProfsPrincipaux, bool AAvecDurees,
                                                      TypeOptionElevesGAEV AOption,
                                                      TListeMatiereDureeParRessource* ADurees,
                                                      TypeEnsembleStatut AStatuts,
                                                      TypeEnsembleCardinal& AProfesseurs) {
    if (AEleve == 0)
        return;
    TDateTime debut = 0, fin = 0;
    FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
    for (G genre : {G::Groupe, G::Classe, G::PartieDivision}) {
        TCardinalDynArray ressources;
        FRequetesEleve->GetRessourcesDEleve(genre, AEleve, debut, fin, AOption, ressources);
        for (uint32_t r : ressources) {
            TypeDomaine semaines;
            FRequetesEleve->GetDomaineDEleveDansRessource(AEleve, genre, r, debut, fin, false, AOption, semaines);
            TCardinalDynArray profs;
            GetEquipeDeRessource(genre, r, semaines, AAvecProfsPrincipaux, false, false, AAvecDurees, ADurees,
                                 AStatuts, profs);
            AProfesseurs.Add(std::span<const uint32_t>(profs));
        }
    }
}

void TRequetesEquipePedagogique::GetProfesseursDeClassePourMatieres(uint32_t AClasse,
                                                                    std::span<const uint32_t> AMatieres,
                                                                    TCardinalDynArray& AProfesseurs) {
    AProfesseurs = TCardinalDynArray();
    if (AClasse == 0 || AMatieres.empty())
        return;
    TCardinalDynArray equipe;
    GetProfesseursDeClasse(AClasse, true, true, cStatutsNormalEtRemplacement, equipe);
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeMatiereDeClasse(AClasse, true, services);
    TypeEnsembleCardinal retenus;
    for (uint32_t prof : equipe) {
        for (uint32_t s : services) {
            if (!FXiService->EstProfesseurDuService(s, prof))
                continue;
            const uint32_t m = FXiService->GetNumeroMatiereDuService(s);
            if (std::find(AMatieres.begin(), AMatieres.end(), m) != AMatieres.end()) {
                retenus.Add(prof);
                break;
            }
        }
    }
    Affecter(retenus, AProfesseurs);
}

// ---------------------------------------------------------------------------

void TRequetesEquipePedagogique::GetMatieresDeProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                                   TCardinalDynArray& AMatieres) {
    AMatieres = TCardinalDynArray();
    if (AProfesseur == 0)
        return;
    const TypeDomaine annee = DomaineAnneeComplete();
    TypeEnsembleCardinal matieres;
    const TCardinalDynArray cours =
        FXiRelationCoursRessource->GetCoursDeRessource(G::Professeur, AProfesseur, cStatutsEnseignement, annee, 0, false);
    for (uint32_t c : cours) {
        if (AClasse != 0 && FXiRelationCoursRessource->GetNumeroRelation(c, G::Classe, AClasse) == 0)
            continue;
        const uint32_t m = FRequetesCoursDeRessource->GetNumeroMatiereDuCours(c, G::Professeur, annee, AProfesseur);
        if (m != 0)
            matieres.Add(m);
    }
    TCardinalDynArray deServices;
    FXiService->GetNumerosMatieresDuProfesseurDansClasse(AProfesseur, AClasse, deServices);
    for (uint32_t m : deServices)
        if (m != 0)
            matieres.Add(m);
    Affecter(matieres, AMatieres);
}

void TRequetesEquipePedagogique::GetMatieresDeProfesseur(uint32_t AProfesseur, TCardinalDynArray& AMatieres) {
    GetMatieresDeProfesseurDansClasse(AProfesseur, 0, AMatieres);
}

void TRequetesEquipePedagogique::GetMetaMatieresDeProfesseur(uint32_t AProfesseur,
                                                             TCardinalDynArray& AMetaMatieres) {
    TCardinalDynArray matieres;
    GetMatieresDeProfesseur(AProfesseur, matieres);
    TypeEnsembleCardinal metas;
    for (uint32_t m : matieres) {
        TypeMatiere article;
        if (FXiMatiere->LireArticleSiExiste(m, article) && article.NumeroMetaMatiere != 0)
            metas.Add(article.NumeroMetaMatiere);
    }
    Affecter(metas, AMetaMatieres);
}

void TRequetesEquipePedagogique::GetProfesseursDeMatiere(uint32_t AMatiere, TCardinalDynArray& AProfesseurs) {
    AProfesseurs = TCardinalDynArray();
    TCardinalDynArray profs;
    FXiProfesseur->GetNumerosReelsTriesParNom(profs);
    std::vector<uint32_t> retenus;
    for (uint32_t p : profs) {
        TCardinalDynArray matieres;
        GetMatieresDeProfesseur(p, matieres);
        const bool retenu = AMatiere == 0 ? matieres.empty()
                                          : std::binary_search(matieres.begin(), matieres.end(), AMatiere);
        if (retenu)
            retenus.push_back(p);
    }
    AProfesseurs = TCardinalDynArray(std::span<const uint32_t>(retenus));
}

void TRequetesEquipePedagogique::GetClassesDeProfesseur(uint32_t AProfesseur, bool AAvecCours, bool ASansGroupes,
                                                        TCardinalDynArray& AClasses) {
    AClasses = TCardinalDynArray();
    if (AProfesseur == 0)
        return;
    TypeEnsembleCardinal classes;
    TCardinalDynArray deServices;
    FXiService->GetNumerosClassesDuProfesseur(AProfesseur, ASansGroupes, deServices);
    for (uint32_t c : deServices)
        if (c != 0)
            classes.Add(c);
    if (AAvecCours)
        for (uint32_t c : FXiRelationCoursRessource->GetCoursDeProfesseur(AProfesseur))
            classes.Add(std::span<const uint32_t>(FXiRelationCoursRessource->GetRessourcesDuCoursDeGenre(c, G::Classe)));
    Affecter(classes, AClasses);
}

// ---------------------------------------------------------------------------

bool TRequetesEquipePedagogique::EstProfPrincipalDEleve(uint32_t AProfesseur, uint32_t AEleve) {
    if (AProfesseur == 0 || AEleve == 0)
        return false;
    TCardinalDynArray classes;
    FRequetesEleve->GetClassesDEleveSurAnnee(AEleve, classes);
    for (uint32_t c : classes)
        if (FXiClasse->EstProfPrincipal(c, AProfesseur, 0))
            return true;
    return false;
}

bool TRequetesEquipePedagogique::EstProfPrincipal(uint32_t AProfesseur) {
    TCardinalDynArray classes;
    FXiClasse->GetNumerosClassesDuProfPrincipal(AProfesseur, classes);
    return !classes.empty();
}

bool TRequetesEquipePedagogique::EstProfPrincipalDeTroisieme(uint32_t AProfesseur) {
    TCardinalDynArray classes;
    FXiClasse->GetNumerosClasses3emeDuProfPrincipal(AProfesseur, classes);
    return !classes.empty();
}

bool TRequetesEquipePedagogique::ProfesseurAEnseignement(uint32_t AProfesseur) {
    return AProfesseur != 0 &&
           (FXiService->ProfesseurAServices(AProfesseur) || FXiRelationCoursRessource->ProfesseurACours(AProfesseur));
}

void TRequetesEquipePedagogique::GetProfesseursSansEnseignement(TCardinalDynArray& AProfesseurs) {
    AProfesseurs = TCardinalDynArray();
    TCardinalDynArray profs;
    FXiProfesseur->GetNumerosReelsTriesParNom(profs);
    std::vector<uint32_t> retenus;
    for (uint32_t p : profs)
        if (!ProfesseurAEnseignement(p))
            retenus.push_back(p);
    AProfesseurs = TCardinalDynArray(std::span<const uint32_t>(retenus));
}

bool TRequetesEquipePedagogique::ClasseEstUtilisee(uint32_t AClasse) {
    if (AClasse == 0)
        return false;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeClasse(AClasse, true, services);
    if (!services.empty() || FXiRelationCoursRessource->ClasseACours(AClasse))
        return true;
    TCardinalDynArray eleves;
    FRequetesEleve->GetElevesDeRessourceSurAnnee(G::Classe, AClasse, GAEV_SansImportance, eleves);
    return !eleves.empty();
}

void TRequetesEquipePedagogique::GetClassesInutilisees(TCardinalDynArray& AClasses) {
    AClasses = TCardinalDynArray();
    TCardinalDynArray classes;
    FXiClasse->GetNumerosClasses(classes);
    std::vector<uint32_t> retenues;
    for (uint32_t c : classes)
        if (!FXiClasse->EstClasseVide(c) && !ClasseEstUtilisee(c))
            retenues.push_back(c);
    AClasses = TCardinalDynArray(std::span<const uint32_t>(retenues));
}

bool TRequetesEquipePedagogique::GroupeEstUtilise(uint32_t AGroupe) {
    if (AGroupe == 0)
        return false;
    if (FXiService->GroupeAServices(AGroupe) || FXiRelationCoursRessource->GroupeACours(AGroupe))
        return true;
    TCardinalDynArray eleves;
    FRequetesEleve->GetElevesDeRessourceSurAnnee(G::Groupe, AGroupe, GAEV_SansImportance, eleves);
    return !eleves.empty();
}

void TRequetesEquipePedagogique::GetGroupesInutilises(TCardinalDynArray& AGroupes) {
    AGroupes = TCardinalDynArray();
    std::vector<uint32_t> retenus;
    for (uint32_t g : FXiGroupe->GetNumerosGroupes())
        if (g != FXiGroupe->NumeroGroupeVide() && !GroupeEstUtilise(g))
            retenus.push_back(g);
    AGroupes = TCardinalDynArray(std::span<const uint32_t>(retenus));
}

} // namespace vsm
