#include "model/queries/Requetes_CoursDeRessource.h"

#include "model/queries/Requetes_Alternance.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Domaines.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_Ressource.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationSalles.h"

#include <algorithm>
#include <array>

namespace vsm {

namespace {

constexpr uint8_t cToutesLesSalles = OptionSallesSimples | OptionGroupes | OptionSallesDesSousGroupes;
constexpr int32_t cPasRelationsConcurrentes = 200;

TypeDomaine DomaineComplet() { return TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines); }

TypeDomaine Semaine(int32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

bool StatutDans(TypeEnsembleStatut AStatuts, TypeStatutCours AStatut) {
    return ((AStatuts >> unsigned(AStatut)) & 1u) != 0;
}

TypeEnsembleParentesCours Parente(TypeParenteCours AParente) {
    return TypeEnsembleParentesCours(1u << unsigned(AParente));
}

TCardinalDynArray Distincts(const TypeListeCardinal& AListe) {
    TypeEnsembleCardinal e;
    for (int32_t i = 0; i < AListe.Count(); ++i)
        e.Add(AListe[i]);
    return e.GetItems();
}

} // namespace

TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TBaseXi* ABase, TXiRelationCoursRessource* AXiRelationCoursRessource,
    TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRelationGroupeComposante* AXiRelationGroupeComposante,
    TXiCours* AXiCours, TXiMatiere* AXiMatiere, TXiAlternance* AXiAlternance, TXiSalle* AXiSalle,
    TXiRelationSalles* AXiRelationSalles, TXiPartieDeClasse* AXiPartieDeClasse, TParametresAnnee* AParametresAnnee,
    TRequetesPlaces* ARequetesPlaces, TRequetesRessource* ARequetesRessource, TRequetesCours* ARequetesCours,
    TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines, TRequetesEleve* ARequetesEleve,
    TRequetesGroupe* ARequetesGroupe)
    : TRequetesXi(ABase), FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiCours(AXiCours), FXiMatiere(AXiMatiere), FXiAlternance(AXiAlternance), FXiSalle(AXiSalle),
      FXiRelationSalles(AXiRelationSalles), FXiPartieDeClasse(AXiPartieDeClasse), FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces), FRequetesRessource(ARequetesRessource), FRequetesCours(ARequetesCours),
      FRequetesAlternance(ARequetesAlternance), FRequetesDomaines(ARequetesDomaines), FRequetesEleve(ARequetesEleve),
      FRequetesGroupe(ARequetesGroupe) {}

// --- Courses of a resource

void TRequetesCoursDeRessource::GetCoursDeRessourceEtLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                                           TypeEnsembleParentesCours AParentesExclues,
                                                           TCardinalDynArray& ACours) {
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, false, false, true, true);
    TypeEnsembleCardinal cours;
    for (int32_t i = 0; i < liees.Count(); ++i) {
        const TypeGenreRessourceEtNumero r = liees[i];
        cours.Add(std::span<const uint32_t>(FXiRelationCoursRessource->GetCoursDeRessource(
            r.Genre, r.Numero, AStatuts, ADomaine, AParentesExclues, false)));
    }
    ACours = cours.GetItems();
}

void TRequetesCoursDeRessource::GetCoursDeRessourceParStatuts(TypeGenreRessource AGenre, uint32_t ANumero,
                                                              TypeEnsembleStatut AStatuts, bool AToutesRelations,
                                                              bool ARelationsSansDomaine, bool ARelationParRelation,
                                                              const TypeDomaine& ADomaine, TCardinalDynArray& ACours) {
    ACours = TCardinalDynArray();
    if (!AToutesRelations && !ARelationsSansDomaine && ADomaine.EstVide())
        return;
    const bool multiple = FRequetesRessource->GetNombreDOccurences(AGenre, ANumero) > 1;
    const TCardinalDynArray relations = FXiRelationCoursRessource->GetNumerosRelationsDeRessource(ANumero, AGenre);
    std::vector<TypeRelationCoursRessource> lues(relations.size());
    for (int32_t i = 0; i < relations.Length(); ++i)
        FXiRelationCoursRessource->LireArticleSiExiste(relations[i], lues[size_t(i)]);
    TypeEnsembleCardinal resultat;
    for (size_t i = 0; i < lues.size(); ++i) {
        const TypeRelationCoursRessource& r = lues[i];
        if (r.GenreRessource != AGenre || r.NumeroRessource != ANumero)
            continue;
        TypeCours cours;
        if (!FXiCours->LireArticleSiExiste(r.NumeroCours, cours) || !StatutDans(AStatuts, cours.StatutCours))
            continue;
        TypeDomaine w = r.DomaineRelation;
        if (multiple && !ARelationParRelation)
            for (size_t j = i + 1; j < lues.size() && lues[j].NumeroCours == r.NumeroCours; ++j)
                if (lues[j].GenreRessource == AGenre && lues[j].NumeroRessource == ANumero)
                    w = w + lues[j].DomaineRelation;
        if (AToutesRelations || !w.EstDisjoint(ADomaine) || (ARelationsSansDomaine && w.EstVide()))
            resultat.Add(r.NumeroCours);
    }
    ACours = resultat.GetItems();
}

void TRequetesCoursDeRessource::GetCoursDesRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                TypeEnsembleStatut AStatuts,
                                                                const TypeDomaine& ADomaine, bool AFamilleSalles,
                                                                TCardinalDynArray& ACours) {
    TCardinalDynArray relations;
    GetRelationsDeRessource(AGenre, ANumero, AStatuts, ADomaine, AFamilleSalles, true, relations);
    TypeEnsembleCardinal cours;
    for (uint32_t n : relations) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        cours.Add(r.NumeroCours);
    }
    ACours = cours.GetItems();
}

void TRequetesCoursDeRessource::GetCoursDeRessourceDuJour(TypeGenreRessource AGenre, uint32_t ANumero,
                                                          TypeEnsembleStatut AStatuts, TDateTime ADate,
                                                          TypeEnsembleParentesCours AParentesExclues,
                                                          TCardinalDynArray& ACours) {
    ACours = TCardinalDynArray();
    int32_t semaine = 0;
    bool ouvert = false;
    FRequetesPlaces->DecomposerPlaceAnnee(FRequetesPlaces->GetPlaceDeDate(ADate), semaine, ouvert);
    if (!ouvert)
        return;
    TypeEnsembleCardinal resultat;
    for (uint32_t c : FXiRelationCoursRessource->GetCoursDeRessource(AGenre, ANumero, AStatuts, Semaine(semaine),
                                                                     AParentesExclues, false)) {
        TypeCours cours;
        if (!FXiCours->LireArticleSiExiste(c, cours) || !cours.DomaineCours.Contient(semaine))
            continue;
        if (FRequetesPlaces->GetDateDePlaceEnSemaine(FXiCours->PlaceReelle(c), semaine) == ADate)
            resultat.Add(c);
    }
    ACours = resultat.GetItems();
}

void TRequetesCoursDeRessource::GetMatieresDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       TCardinalDynArray& AMatieres, const TypeDomaine& ADomaine) {
    const TypeEnsembleStatut normal = TypeEnsembleStatut(1u << unsigned(TypeStatutCours::EnseignementNormal));
    TypeEnsembleCardinal matieres;
    for (uint32_t c : FXiRelationCoursRessource->GetCoursDeRessource(AGenre, ANumero, normal, ADomaine,
                                                                     Parente(TypeParenteCours::CoursPere), false)) {
        const uint32_t m = GetNumeroMatiereDuCours(c, AGenre, ADomaine, ANumero);
        if (FXiMatiere->ExisteArticle(m))
            matieres.Add(m);
    }
    AMatieres = matieres.GetItems();
}

// --- Relations of a resource

void TRequetesCoursDeRessource::GetRessourcesDeRecherche(TypeGenreRessource AGenre, uint32_t ANumero,
                                                         bool AAvecComposantes, bool AFamilleSalles,
                                                         TGenreRessourceEtNumeroDynArray& ARessources) {
    TypeListeGenreRessourceEtNumero liste;
    if (AGenre == TypeGenreRessource::Salle && AFamilleSalles) {
        const uint32_t racine = FXiRelationSalles->GetGroupeRacine(ANumero);
        TypeGenreRessourceEtNumero r;
        r.Init(AGenre, racine);
        liste.Append(r);
        for (uint32_t s : FXiRelationSalles->GetSallesDuGroupe(racine, cToutesLesSalles)) {
            r.Init(AGenre, s);
            liste.Append(r);
        }
    } else {
        FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liste, false, false,
                                               AGenre != TypeGenreRessource::Salle, AAvecComposantes);
    }
    ARessources = liste.Items();
}

void TRequetesCoursDeRessource::GetRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                        bool AFamilleSalles, bool AAvecComposantes,
                                                        TCardinalDynArray& ARelations) {
    TGenreRessourceEtNumeroDynArray ressources;
    GetRessourcesDeRecherche(AGenre, ANumero, AAvecComposantes, AFamilleSalles, ressources);
    const bool groupe = AGenre == TypeGenreRessource::Groupe;
    TypeEnsembleCardinal relations;
    for (const TypeGenreRessourceEtNumero& r : ressources) {
        if ((r.Genre == TypeGenreRessource::Groupe) != groupe)
            continue;
        relations.Add(std::span<const uint32_t>(FXiRelationCoursRessource->GetNumerosRelationsDeRessourceFiltrees(
            r.Genre, r.Numero, AStatuts, ADomaine, false)));
    }
    ARelations = relations.GetItems();
}

bool TRequetesCoursDeRessource::ChercherRelationNonExclue(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          const TypeListeCardinal& AExclues, uint32_t& ARelation) {
    for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsCoursRessource(ACours, AGenre, ANumero)) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        if (!r.DomaineRelation.EstDisjoint(ADomaine) && !AExclues.Contains(n)) {
            ARelation = n;
            return true;
        }
    }
    ARelation = 0;
    return false;
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourceDansCours(uint32_t& ARelation, TypeGenreRessource AGenre,
                                                                     uint32_t ANumero, uint32_t ACours,
                                                                     const TypeDomaine& ADomaine, bool AAvecFils,
                                                                     const TypeListeCardinal& AExclues) {
    if (ChercherRelationNonExclue(AGenre, ANumero, ACours, ADomaine, AExclues, ARelation))
        return true;
    if (!AAvecFils)
        return false;
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, false, false,
                                           AGenre == TypeGenreRessource::PartieDivision,
                                           AGenre == TypeGenreRessource::Classe);
    TCardinalDynArray fils;
    FXiCours->GetNumerosCoursFils(ACours, fils);
    for (uint32_t f : fils)
        for (int32_t i = 0; i < liees.Count(); ++i) {
            const TypeGenreRessourceEtNumero r = liees[i];
            if (ChercherRelationNonExclue(r.Genre, r.Numero, f, ADomaine, AExclues, ARelation))
                return true;
        }
    return false;
}

bool TRequetesCoursDeRessource::EstCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeListeCardinal& AExclues, bool AAvecFils,
                                                    const TypeDomaine& ADomaine, uint32_t ACours) {
    uint32_t relation = 0;
    return ChercherRelationDeRessourceDansCours(relation, AGenre, ANumero, ACours, ADomaine, AAvecFils, AExclues);
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourceEtLiees(uint32_t& ARelation, TypeGenreRessource AGenre,
                                                                   uint32_t ANumero, uint32_t ACours,
                                                                   const TypeDomaine& ADomaine, bool AElargi,
                                                                   bool AEtroit, bool AVersFils,
                                                                   const TypeListeCardinal& AExclues) {
    ARelation = 0;
    TypeCours cours;
    if (!FXiCours->LireArticleSiExiste(ACours, cours))
        return false;
    const bool salle = AGenre == TypeGenreRessource::Salle;
    const bool classe = AGenre == TypeGenreRessource::Classe;
    const bool parents = AElargi ? !salle : AGenre == TypeGenreRessource::PartieDivision;
    const bool composantes = AElargi ? !salle && (classe || !AEtroit) : classe;
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, false, false, parents, composantes);
    TCardinalDynArray essayes;
    if (cours.Parente == TypeParenteCours::CoursPere && AVersFils)
        FXiCours->GetNumerosCoursFils(ACours, essayes);
    else
        essayes = TCardinalDynArray{ACours};
    for (uint32_t c : essayes)
        for (int32_t i = 0; i < liees.Count(); ++i) {
            const TypeGenreRessourceEtNumero r = liees[i];
            if (ChercherRelationNonExclue(r.Genre, r.Numero, c, ADomaine, AExclues, ARelation))
                return true;
        }
    return false;
}

bool TRequetesCoursDeRessource::EstCoursDeRessourceEx(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeListeCardinal& AExclues, bool AVersFils, bool AEtroit,
                                                      bool AElargi, const TypeDomaine& ADomaine, uint32_t ACours) {
    uint32_t relation = 0;
    return ChercherRelationDeRessourceEtLiees(relation, AGenre, ANumero, ACours, ADomaine, AElargi, AEtroit, AVersFils,
                                              AExclues);
}

bool TRequetesCoursDeRessource::ChercherRelationParGenres(uint32_t& ARelation, uint32_t ACours,
                                                          const TypeListeCardinal& AExclues,
                                                          TypeEnsembleGenresRessource AGenresExclus,
                                                          bool AFamilleSalles, bool AAvecGroupes, bool AAvecParents,
                                                          bool AAvecComposantes, const TypeDomaine& ADomaine,
                                                          TypeGenreRessource AGenre, uint32_t ANumero) {
    ARelation = 0;
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, AFamilleSalles, AAvecGroupes, AAvecParents,
                                           AAvecComposantes);
    for (int32_t i = 0; i < liees.Count(); ++i) {
        const TypeGenreRessourceEtNumero r = liees[i];
        if (AGenresExclus.Contient(r.Genre))
            continue;
        if (ChercherRelationNonExclue(r.Genre, r.Numero, ACours, ADomaine, AExclues, ARelation))
            return true;
    }
    return false;
}

bool TRequetesCoursDeRessource::EstRessourceLibreDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                                           const TypeDomaine& ADomaine, bool ASansComposantesDeGroupe) {
    const bool salle = AGenre == TypeGenreRessource::Salle;
    const bool composantes = AGenre == TypeGenreRessource::Groupe ? !ASansComposantesDeGroupe : !salle;
    TGenreRessourceEtNumeroDynArray ressources;
    FRequetesRessource->GetRessourcesLieesEtendues(AGenre, ANumero, ressources, false, false, !salle, composantes);
    for (const TypeGenreRessourceEtNumero& r : ressources) {
        if (FRequetesRessource->EstRessourceMultiple(r.Genre, r.Numero))
            continue;
        if (!FXiRelationCoursRessource
                 ->GetNumerosRelationsCoursRessourceDansDomaine(ACours, r.Genre, r.Numero, ADomaine)
                 .empty())
            return false;
    }
    return true;
}

int32_t TRequetesCoursDeRessource::NombreMaxRelationsParSemaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                bool AAvecEnglobees, const TypeDomaine& ADomaine,
                                                                uint32_t ACours) {
    if (ADomaine.EstVide())
        return 0;
    std::array<int32_t, 53> compteurs{};
    for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenre(ACours, AGenre)) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        if (r.DomaineRelation.EstDisjoint(ADomaine))
            continue;
        if (r.NumeroRessource != ANumero &&
            !(AAvecEnglobees && FRequetesRessource->EstRessourceEnglobante(AGenre, ANumero, r.NumeroRessource)))
            continue;
        const TypeDomaine semaines = ADomaine * r.DomaineRelation;
        for (int32_t s = 1; s <= 52; ++s)
            if (semaines.Contient(s))
                ++compteurs[size_t(s)];
    }
    return *std::max_element(compteurs.begin() + 1, compteurs.end());
}

int32_t TRequetesCoursDeRessource::NombreRelationsDeSalleEtGroupe(uint32_t ASalle, uint32_t ACours,
                                                                  const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal salles{ASalle};
    const uint32_t groupe = FXiRelationSalles->GetGroupeDeSalle(ASalle);
    if (groupe != 0)
        salles.Add(std::span<const uint32_t>(FXiRelationSalles->GetSallesDuGroupe(groupe, cToutesLesSalles)));
    int32_t nombre = 0;
    for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenreDansDomaine(
             ACours, TypeGenreRessource::Salle, ADomaine)) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        if (salles.Contains(r.NumeroRessource))
            ++nombre;
    }
    return nombre;
}

void TRequetesCoursDeRessource::GetRelationsDeComposantesDeGroupes(uint32_t ACours, TypeGenreRessource AGenre,
                                                                   TCardinalDynArray& ARelations,
                                                                   const TypeDomaine& ADomaine) {
    ARelations = TCardinalDynArray();
    if (AGenre != TypeGenreRessource::Classe && AGenre != TypeGenreRessource::PartieDivision)
        return;
    TypeEnsembleCardinal composantes;
    for (uint32_t g : FXiRelationCoursRessource->GetRessourcesDuCours(ACours, TypeGenreRessource::Groupe, ADomaine))
        composantes.Add(std::span<const uint32_t>(FXiRelationGroupeComposante->GetComposantesDeGenre(AGenre, g)));
    TypeEnsembleCardinal relations;
    for (uint32_t n :
         FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenreDansDomaine(ACours, AGenre, ADomaine)) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        if (composantes.Contains(r.NumeroRessource))
            relations.Add(n);
    }
    ARelations = relations.GetItems();
}

// --- A course seen from a resource

uint32_t TRequetesCoursDeRessource::ValeurDeRelation(bool AAlternances,
                                                     const TypeRelationCoursRessource& ARelation) const {
    return AAlternances ? ARelation.NumeroAlternance : ARelation.NumeroMatiere;
}

uint32_t TRequetesCoursDeRessource::ValeurParDefaut(bool AAlternances) const {
    return AAlternances ? FXiAlternance->GetNumeroParOrigine(OCA_Vide) : FXiMatiere->GetNumeroMatiereParDefaut();
}

void TRequetesCoursDeRessource::ValeursDuCoursPourRessource(bool AAlternances, uint32_t ACours,
                                                            TypeGenreRessource AGenre, TypeListeCardinal& AListe,
                                                            const TypeDomaine& ADomaine, bool AAvecValeurDuCours,
                                                            uint32_t ANumero) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    const uint32_t propre = AAlternances ? cours.NumeroAlternance : cours.NumeroMatiere;
    if (cours.Parente == TypeParenteCours::CoursPere) {
        TCardinalDynArray fils;
        FXiCours->GetNumerosCoursFils(ACours, fils);
        // A son that calls itself a father is not walked down: a damaged
        // family could otherwise lead back here for ever.
        for (uint32_t f : fils)
            if (f != ACours && !FXiCours->EstCoursPere(f))
                ValeursDuCoursPourRessource(AAlternances, f, AGenre, AListe, ADomaine, false, ANumero);
        if (AAvecValeurDuCours)
            AListe.Append(propre);
        return;
    }
    uint32_t relation = 0;
    if (!ChercherRelationParGenres(relation, ACours, TypeListeCardinal(), {}, false, false, true, true, ADomaine,
                                   AGenre, ANumero))
        return;
    if (cours.Parente == TypeParenteCours::CoursFils) {
        AListe.Append(propre);
        if (AAvecValeurDuCours) {
            TypeCours pere;
            FXiCours->LireArticleSiExiste(cours.NumeroCoursPere, pere);
            AListe.Append(AAlternances ? pere.NumeroAlternance : pere.NumeroMatiere);
        }
        return;
    }
    const uint32_t parDefaut = ValeurParDefaut(AAlternances);
    const int32_t avant = AListe.Count();
    if (AGenre != TypeGenreRessource::Salle) {
        const TCardinalDynArray relations =
            AGenre == TypeGenreRessource::Professeur
                ? FXiRelationCoursRessource->GetNumerosRelationsCoursRessourceDansDomaine(
                      ACours, TypeGenreRessource::Professeur, ANumero, ADomaine)
                : FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenreDansDomaine(
                      ACours, TypeGenreRessource::Professeur, ADomaine);
        for (uint32_t n : relations) {
            TypeRelationCoursRessource r;
            FXiRelationCoursRessource->LireArticleSiExiste(n, r);
            const uint32_t valeur = ValeurDeRelation(AAlternances, r);
            if (valeur != parDefaut)
                AListe.Append(valeur);
        }
    }
    if (AAvecValeurDuCours || AListe.Count() == avant)
        AListe.Append(propre);
}

void TRequetesCoursDeRessource::GetMatieresDuCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                TypeListeCardinal& AListe, const TypeDomaine& ADomaine,
                                                                bool AAvecMatiereDuCours, uint32_t ANumero) {
    ValeursDuCoursPourRessource(false, ACours, AGenre, AListe, ADomaine, AAvecMatiereDuCours, ANumero);
}

void TRequetesCoursDeRessource::GetAlternancesDuCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                   TypeListeCardinal& AListe,
                                                                   const TypeDomaine& ADomaine,
                                                                   bool AAvecAlternanceDuCours, uint32_t ANumero) {
    ValeursDuCoursPourRessource(true, ACours, AGenre, AListe, ADomaine, AAvecAlternanceDuCours, ANumero);
}

uint32_t TRequetesCoursDeRessource::GetNumeroMatiereDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                            const TypeDomaine& ADomaine, uint32_t ANumero) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    if (AGenre == TypeGenreRessource::Professeur) {
        TypeListeCardinal liste;
        GetMatieresDuCoursPourRessource(ACours, AGenre, liste, ADomaine, false, ANumero);
        const TCardinalDynArray distinctes = Distincts(liste);
        if (distinctes.empty())
            return 0;
        return distinctes.size() == 1 ? distinctes[0] : cours.NumeroMatiere;
    }
    const bool partie = AGenre == TypeGenreRessource::PartieDivision;
    uint32_t relation = 0;
    return ChercherRelationParGenres(relation, ACours, TypeListeCardinal(), {}, false, false, partie,
                                     partie || AGenre == TypeGenreRessource::Classe, ADomaine, AGenre, ANumero)
               ? cours.NumeroMatiere
               : 0;
}

uint32_t TRequetesCoursDeRessource::GetNumeroAlternanceDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                               bool ASansAlternanceDuRythme,
                                                               const TypeDomaine& ADomaine, uint32_t ANumero) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    uint32_t alternance = 0;
    if (AGenre == TypeGenreRessource::Professeur) {
        TypeListeCardinal liste;
        GetAlternancesDuCoursPourRessource(ACours, AGenre, liste, ADomaine, false, ANumero);
        const TCardinalDynArray distinctes = Distincts(liste);
        if (!distinctes.empty())
            alternance = distinctes.size() == 1 ? distinctes[0] : cours.NumeroAlternance;
    } else {
        uint32_t relation = 0;
        if (ChercherRelationParGenres(relation, ACours, TypeListeCardinal(), {}, false, false,
                                      AGenre == TypeGenreRessource::PartieDivision,
                                      AGenre == TypeGenreRessource::Classe, ADomaine, AGenre, ANumero))
            alternance = cours.NumeroAlternance;
    }
    if (ASansAlternanceDuRythme && alternance != 0 && cours.DomainePotentiel == DomaineComplet()) {
        bool duRythme = false;
        if (cours.Periode == TypeGenrePeriode::SemaineAB) {
            duRythme = alternance == FXiAlternance->GetNumeroParOrigine(OCA_Pre_H);
        } else {
            duRythme = alternance == FXiAlternance->GetNumeroParOrigine(OCA_Pre_Q) ||
                       (cours.Periode == TypeGenrePeriode::SemaineA &&
                        alternance == FXiAlternance->GetNumeroParOrigine(OCA_Pre_Q1)) ||
                       (cours.Periode == TypeGenrePeriode::SemaineB &&
                        alternance == FXiAlternance->GetNumeroParOrigine(OCA_Pre_Q2));
        }
        if (duRythme)
            alternance = 0;
    }
    return alternance;
}

void TRequetesCoursDeRessource::GetRessourcesDuCoursVuesDeRessource(
    TypeGenreRessource AGenreVu, bool AAvecComposantesDeGroupes, uint32_t ACours, TypeGenreRessource AGenre,
    uint32_t ANumero, bool AFamilleSalles, bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes,
    const TypeDomaine& ADomaine, bool ACumuler, TypeEnsemblesRessources& AEnsembles) {
    if (!ACumuler)
        ViderEnsembles(AEnsembles);
    auto ajouter = [&](TypeGenreRessource AGenreAjoute, const TypeDomaine& ASemaines) {
        AEnsembles[size_t(AGenreAjoute)].Add(std::span<const uint32_t>(
            FXiRelationCoursRessource->GetRessourcesDuCours(ACours, AGenreAjoute, ASemaines)));
    };
    // With AAjouter, each component of the groups found joins the set of its
    // kind; otherwise it leaves it.
    auto composantes = [&](bool AAjouter) {
        for (uint32_t g : AEnsembles[size_t(TypeGenreRessource::Groupe)].GetItems()) {
            TypeListeGenreRessourceEtNumero liste;
            FXiRelationGroupeComposante->GetComposantesDuGroupe(g, liste);
            for (int32_t i = 0; i < liste.Count(); ++i) {
                const TypeGenreRessourceEtNumero c = liste[i];
                if (AAjouter)
                    AEnsembles[size_t(c.Genre)].Add(c.Numero);
                else
                    AEnsembles[size_t(c.Genre)].Remove(c.Numero);
            }
        }
    };
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, liees, AFamilleSalles, AAvecGroupes, AAvecParents,
                                           AAvecComposantes);
    for (int32_t i = 0; i < liees.Count(); ++i) {
        const TypeGenreRessourceEtNumero r = liees[i];
        const TypeDomaine x =
            ADomaine * FXiRelationCoursRessource->GetDomaineRessourceDansCours(r.Genre, r.Numero, ACours, ADomaine);
        switch (AGenreVu) {
        case TypeGenreRessource::Professeur:
            ajouter(TypeGenreRessource::Professeur, x);
            break;
        case TypeGenreRessource::Groupe:
            ajouter(TypeGenreRessource::Groupe, x);
            if (AAvecComposantesDeGroupes)
                composantes(true);
            break;
        case TypeGenreRessource::Classe:
        case TypeGenreRessource::PartieDivision:
            ajouter(TypeGenreRessource::Groupe, x);
            ajouter(TypeGenreRessource::Classe, x);
            ajouter(TypeGenreRessource::PartieDivision, x);
            composantes(AAvecComposantesDeGroupes);
            break;
        case TypeGenreRessource::Salle:
            ajouter(TypeGenreRessource::Salle, x);
            break;
        }
    }
}

void TRequetesCoursDeRessource::GetRessourcesDuCoursParGenre(
    uint32_t ACours, const TypeDomaine& ADomaine, MappingCardinalListeCardinal::_TEMPLATE_MAPPING& AMapping) {
    AMapping.Clear();
    if (!FXiCours->ExisteArticle(ACours))
        return;
    for (int g = 0; g < cNbGenresRessource; ++g) {
        const TCardinalDynArray ressources =
            FXiRelationCoursRessource->GetRessourcesDuCours(ACours, TypeGenreRessource(g), ADomaine);
        if (ressources.empty())
            continue;
        TypeListeCardinal liste;
        liste.Append(std::span<const uint32_t>(ressources));
        AMapping.SetValue(uint32_t(g), liste);
    }
}

bool TRequetesCoursDeRessource::EstMemesRessources(uint32_t ACours,
                                                   const MappingCardinalListeCardinal::_TEMPLATE_MAPPING& AMapping,
                                                   const TypeDomaine& ADomaine) {
    if (!FXiCours->ExisteArticle(ACours))
        return false;
    MappingCardinalListeCardinal::_TEMPLATE_MAPPING duCours;
    GetRessourcesDuCoursParGenre(ACours, ADomaine, duCours);
    for (int g = 0; g < cNbGenresRessource; ++g) {
        TypeListeCardinal attendue;
        TypeListeCardinal trouvee;
        AMapping.TryGetValue(uint32_t(g), attendue);
        duCours.TryGetValue(uint32_t(g), trouvee);
        if (!(attendue == trouvee))
            return false;
    }
    return true;
}

void TRequetesCoursDeRessource::GetRessourcesDuCoursHorsComposantes(uint32_t ACours,
                                                                    TypeEnsemblesRessources& AEnsembles) {
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(ACours, DomaineComplet(), AEnsembles);
    TypeCours cours;
    if (FXiCours->LireArticleSiExiste(ACours, cours) && cours.Parente == TypeParenteCours::CoursFils) {
        TypeEnsemblesRessources duPere;
        FXiRelationCoursRessource->GetRessourcesParGenreDuCours(cours.NumeroCoursPere, DomaineComplet(), duPere);
        AEnsembles[size_t(TypeGenreRessource::Groupe)].Intersect(duPere[size_t(TypeGenreRessource::Groupe)]);
    }
    for (uint32_t g : AEnsembles[size_t(TypeGenreRessource::Groupe)].GetItems()) {
        TypeListeGenreRessourceEtNumero liste;
        FXiRelationGroupeComposante->GetComposantesDuGroupe(g, liste);
        for (int32_t i = 0; i < liste.Count(); ++i) {
            const TypeGenreRessourceEtNumero c = liste[i];
            AEnsembles[size_t(c.Genre)].Remove(c.Numero);
        }
    }
}

bool TRequetesCoursDeRessource::EstRessourceNonRepartieDansFils(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                uint32_t ACours) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    if (cours.Parente != TypeParenteCours::CoursPere)
        return false;
    TCardinalDynArray fils;
    FXiCours->GetNumerosCoursFils(ACours, fils);
    const TypeDomaine tout = DomaineComplet();
    if (AGenre != TypeGenreRessource::Salle) {
        for (uint32_t f : fils)
            if (f != ACours && EstCoursDeRessourceEx(AGenre, ANumero, TypeListeCardinal(), true, false, true, tout, f))
                return false;
        return true;
    }
    int32_t desFils = 0;
    for (uint32_t f : fils)
        if (f != ACours)
            desFils += NombreMaxRelationsParSemaine(AGenre, ANumero, false, tout, f);
    return desFils < NombreMaxRelationsParSemaine(AGenre, ANumero, false, tout, ACours);
}

void TRequetesCoursDeRessource::GetRelationsConcurrentes(uint32_t ACours, TypeEnsembleStatut AStatuts,
                                                         const TypeDomaine& ADomaine, bool AFamilleSalles,
                                                         bool AAvecSemainesHorsCours,
                                                         TRelationCoursRessourceDynArray& ARelations) {
    TypeDomaine horsCours;
    if (AAvecSemainesHorsCours) {
        TypeCours cours;
        FXiCours->LireArticleSiExiste(ACours, cours);
        horsCours = ADomaine - cours.DomainePotentiel;
    }
    // The resources to search, in the order met, with their weeks.
    TDomaineParRessource domaines;
    std::vector<TypeGenreRessourceEtNumeroPacked> ordre;
    for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource r;
        FXiRelationCoursRessource->LireArticleSiExiste(n, r);
        if (r.GenreRessource == TypeGenreRessource::Groupe)
            continue;
        const TypeDomaine w = (r.DomaineRelation * ADomaine) + horsCours;
        if (w.EstVide())
            continue;
        TGenreRessourceEtNumeroDynArray ressources;
        GetRessourcesDeRecherche(r.GenreRessource, r.NumeroRessource, true, AFamilleSalles, ressources);
        for (const TypeGenreRessourceEtNumero& res : ressources) {
            const TypeGenreRessourceEtNumeroPacked cle = CreerRessourcePacked(res.Genre, res.Numero);
            if (domaines.find(cle) == domaines.end())
                ordre.push_back(cle);
            domaines.Ajouter(cle, w);
        }
    }
    TRelationCoursRessourceDynArray resultat;
    int32_t nombre = 0;
    for (const TypeGenreRessourceEtNumeroPacked& cle : ordre) {
        const TypeDomaine& w = domaines.at(cle);
        for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDeRessourceFiltrees(cle.Genre(), cle.Numero(),
                                                                                            AStatuts, w, false)) {
            TypeRelationCoursRessource r;
            FXiRelationCoursRessource->LireArticleSiExiste(n, r);
            if (nombre == resultat.Length())
                resultat.SetLength(nombre + cPasRelationsConcurrentes);
            TypeRelationCoursRessource& entree = resultat[nombre++];
            entree = TypeRelationCoursRessource(); // every field zero
            entree.NumeroCours = r.NumeroCours;
            entree.GenreRessource = r.GenreRessource;
            entree.NumeroRessource = r.NumeroRessource;
            entree.DomaineRelation = r.DomaineRelation * w;
        }
    }
    resultat.SetLength(nombre);
    ARelations = resultat;
}

void TRequetesCoursDeRessource::GetDureeCoursSurDomaine(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TypeDuree ADureeCours, const TypeDomaine& ADomaineReference,
                                                        const TypeDomaine& ADomaineRestriction, int64_t AAlternance,
                                                        TypeDuree& ADuree) {
    ADuree = TypeDuree();
    TypeCours cours;
    if (!FXiCours->LireArticleSiExiste(ACours, cours))
        return;
    uint32_t alternance = uint32_t(AAlternance);
    if (AAlternance == -1) {
        if (AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe ||
            AGenre == TypeGenreRessource::PartieDivision)
            alternance = GetNumeroAlternanceDuCours(ACours, AGenre, false, DomaineComplet(), ANumero);
        else
            alternance = cours.NumeroAlternance;
    }
    const TypeDomaine presence =
        FXiRelationCoursRessource->GetDomaineRessourceDansCours(AGenre, ANumero, ACours, ADomaineReference);
    uint32_t k = 0, d = 0, p = 0, e = 0;
    TypeAlternance a;
    if (FXiAlternance->LireArticleSiExiste(alternance, a) && a.Numerateur > 0) {
        k = a.Numerateur;
        d = FRequetesAlternance->GetNumerateurAlternanceHebdomadaire(cours.DomainePotentiel, cours.NumeroCalendrier);
        p = FRequetesAlternance->GetNumerateurAlternanceHebdomadaire(presence * ADomaineRestriction,
                                                                     cours.NumeroCalendrier);
        e = FRequetesAlternance->GetNumerateurAlternanceHebdomadaire(ADomaineReference, cours.NumeroCalendrier);
        if (k > 0 && e > 0 && d == p) {
            d = 1;
            p = 1;
        }
    }
    if (k == 0 || d == 0 || p == 0 || e == 0) {
        k = uint32_t(FRequetesCours->NombreSemainesDuCoursPlace(cours, DomaineComplet()));
        d = uint32_t(FRequetesDomaines->NombreSemainesOuvertes(cours.DomainePotentiel));
        p = uint32_t(FRequetesDomaines->NombreSemainesOuvertes(presence * ADomaineRestriction));
        e = uint32_t(FRequetesDomaines->NombreSemainesOuvertes(ADomaineReference));
    }
    if (d != 0 && e != 0)
        ADuree = ((ADureeCours * double(k)) / double(d) * double(p)) / double(e);
}

} // namespace vsm
