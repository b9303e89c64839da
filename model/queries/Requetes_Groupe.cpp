#include "model/queries/Requetes_Groupe.h"

#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"

#include <bit>

namespace vsm {

namespace {

using G = TypeGenreRessource;

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal e;
    e.Add(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
    return e;
}

void Rendre(const TypeEnsembleCardinal& AEnsemble, TCardinalDynArray& AResultat) { AResultat = AEnsemble.Items(); }

} // namespace

TRequetesGroupe::TRequetesGroupe(TBaseXi* ABase, TParametresAnnee* AParametresAnnee,
                                 TParametresConfiguration* AParametresConfiguration, TXiClasse* AXiClasse,
                                 TXiGroupe* AXiGroupe, TXiNiveau* AXiNiveau, TXiPartieDeClasse* AXiPartieDeClasse,
                                 TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                                 TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse,
                                 TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
                                 TRequetesEleve* ARequetesEleve)
    : TRequetesXi(ABase), FParametresAnnee(AParametresAnnee), FParametresConfiguration(AParametresConfiguration),
      FXiClasse(AXiClasse), FXiGroupe(AXiGroupe), FXiNiveau(AXiNiveau), FXiPartieDeClasse(AXiPartieDeClasse),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiRelationPartiesDeClasse(AXiRelationPartiesDeClasse),
      FXiRelationPersonnelRessource(AXiRelationPersonnelRessource), FRequetesEleve(ARequetesEleve) {}

// --- Classes and groups

void TRequetesGroupe::GetClassesDeGroupe(uint32_t AGroupe, TCardinalDynArray& AClasses) const {
    Rendre(FXiRelationGroupeComposante->GetClassesConcerneesParGroupe(AGroupe), AClasses);
}

void TRequetesGroupe::GetGroupesDeClasse(uint32_t AClasse, TCardinalDynArray& AGroupes) const {
    TypeEnsembleCardinal groupes;
    if (AClasse != 0) {
        groupes.Add(EnsembleDe(FXiRelationGroupeComposante->GetNumerosGroupesDeComposante(G::Classe, AClasse)));
        TCardinalDynArray parties;
        FXiPartieDeClasse->GetNumerosDeClasse(AClasse, parties);
        groupes.Add(EnsembleDe(FXiRelationGroupeComposante->GetNumerosGroupesDeComposantes(
            G::PartieDivision, std::span<const uint32_t>(parties.data(), parties.size()))));
    }
    Rendre(groupes, AGroupes);
}

TypeEnsembleCardinal TRequetesGroupe::ClassesDeGroupe(uint32_t AGroupe) const {
    TCardinalDynArray classes;
    GetClassesDeGroupe(AGroupe, classes);
    return EnsembleDe(classes);
}

bool TRequetesGroupe::EstGroupeDeClasse(uint32_t AGroupe, uint32_t AClasse) const {
    if (AGroupe == 0 || AClasse == 0)
        return false;
    TCardinalDynArray groupes;
    GetGroupesDeClasse(AClasse, groupes);
    return EnsembleDe(groupes).Contains(AGroupe);
}

TypeEnsembleCardinal TRequetesGroupe::ClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                               TDateTime AFin) const {
    TCardinalDynArray classes;
    FRequetesEleve->GetRessourcesDesElevesDeRessource(G::Classe, G::Groupe, AGroupe, ADebut, AFin, classes);
    return EnsembleDe(classes);
}

void TRequetesGroupe::GetClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                                  TCardinalDynArray& AClasses) const {
    Rendre(ClassesDesElevesDuGroupe(AGroupe, ADebut, AFin), AClasses);
}

void TRequetesGroupe::GetClassesDesElevesDuGroupeSurAnnee(uint32_t AGroupe, TCardinalDynArray& AClasses) const {
    GetClassesDesElevesDuGroupe(AGroupe, FParametresAnnee->PremiereDate(), FParametresAnnee->DerniereDate(),
                                AClasses);
}

void TRequetesGroupe::GetGroupesDeClasseEntreLesDates(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                                      TCardinalDynArray& AGroupes) const {
    FRequetesEleve->GetRessourcesDesElevesDeRessource(G::Groupe, G::Classe, AClasse, ADebut, AFin, AGroupes);
}

// --- Levels and streams

TypeEnsembleCardinal TRequetesGroupe::NiveauxDeClasses(const TypeEnsembleCardinal& AClasses) const {
    TypeEnsembleCardinal niveaux;
    for (const uint32_t c : AClasses)
        if (const TypeClasse* classe = FXiClasse->Contenu(c))
            niveaux.Add(classe->NumeroNiveau);
    return niveaux;
}

void TRequetesGroupe::GetNiveauxDeGroupe(uint32_t AGroupe, TCardinalDynArray& ANiveaux) const {
    Rendre(NiveauxDeClasses(ClassesDeGroupe(AGroupe)), ANiveaux);
}

void TRequetesGroupe::GetNiveauxDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                                  TCardinalDynArray& ANiveaux) const {
    Rendre(NiveauxDeClasses(ClassesDesElevesDuGroupe(AGroupe, ADebut, AFin)), ANiveaux);
}

uint32_t TRequetesGroupe::GetNiveauUniqueDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                           TDateTime AFin) const {
    const TypeEnsembleCardinal niveaux = NiveauxDeClasses(ClassesDesElevesDuGroupe(AGroupe, ADebut, AFin));
    return niveaux.Count() == 1 ? niveaux[0] : 0;
}

uint32_t TRequetesGroupe::GetNiveauPrincipalDeGroupe(uint32_t AGroupe) const {
    uint32_t resultat = 0;
    uint32_t rangResultat = 0;
    for (const uint32_t n : NiveauxDeClasses(ClassesDeGroupe(AGroupe))) {
        if (n == 0)
            continue;
        const uint32_t rang = FXiNiveau->GetRangNiveauStandard(n);
        if (resultat == 0 || rang > rangResultat) {
            resultat = n;
            rangResultat = rang;
        }
    }
    return resultat;
}

void TRequetesGroupe::GetFilieresDesElevesDuGroupe(uint32_t AGroupe, TCardinalDynArray& AFilieres) const {
    TypeEnsembleCardinal filieres;
    for (const uint32_t c : ClassesDesElevesDuGroupe(AGroupe, FParametresAnnee->PremiereDate(),
                                                     FParametresAnnee->DerniereDate()))
        if (const TypeClasse* classe = FXiClasse->Contenu(c))
            filieres.Add(classe->NumeroFiliere);
    Rendre(filieres, AFilieres);
}

// --- Grading kinds

TypeEnsembleGenreNotation TRequetesGroupe::GenresDeClasses(const TypeEnsembleCardinal& AClasses) const {
    TypeEnsembleGenreNotation genres = 0;
    for (const uint32_t c : AClasses)
        if (const TypeClasse* classe = FXiClasse->Contenu(c))
            genres |= EnsembleGenreNotation(classe->GenreNotation);
    return genres;
}

TypeEnsembleGenreNotation TRequetesGroupe::GetGenresNotationDeGroupe(uint32_t AGroupe) const {
    return GenresDeClasses(ClassesDeGroupe(AGroupe));
}

TypeEnsembleGenreNotation TRequetesGroupe::GetGenresNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                                              TDateTime AFin) const {
    return GenresDeClasses(ClassesDesElevesDuGroupe(AGroupe, ADebut, AFin));
}

TypeGenreNotation TRequetesGroupe::GenreNotationDeGenres(TypeEnsembleGenreNotation AGenres) {
    if (AGenres == 0)
        return TypeGenreNotation::Aucun;
    if ((AGenres & EnsembleGenreNotation(TypeGenreNotation::Multiple)) != 0 || std::popcount(AGenres) > 1)
        return TypeGenreNotation::Multiple;
    return TypeGenreNotation(std::countr_zero(AGenres));
}

TypeGenreNotation TRequetesGroupe::GetGenreNotationDeGroupe(uint32_t AGroupe) const {
    return GenreNotationDeGenres(GetGenresNotationDeGroupe(AGroupe));
}

TypeGenreNotation TRequetesGroupe::GetGenreNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                                     TDateTime AFin) const {
    return GenreNotationDeGenres(GetGenresNotationDesElevesDuGroupe(AGroupe, ADebut, AFin));
}

// --- Tests

bool TRequetesGroupe::EstPersonnelDeGroupe(uint32_t APersonnel, uint32_t AGroupe) const {
    if (APersonnel == 0)
        return false;
    for (const uint32_t c : ClassesDeGroupe(AGroupe))
        if (FXiRelationPersonnelRessource->GetNumeroRelation(APersonnel, G::Classe, c) != 0)
            return true;
    return false;
}

bool TRequetesGroupe::GroupesOntElevesDeTroisieme(std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                                  TDateTime AFin) const {
    if (AGroupes.empty())
        return false;
    TCardinalDynArray troisiemes;
    FXiClasse->GetNumerosClassesDe3eme(troisiemes);
    TypeEnsembleCardinal classes3eme = EnsembleDe(troisiemes);
    classes3eme.Remove(FXiClasse->NumeroClasseVide());
    if (classes3eme.Count() == 0)
        return false;
    for (const uint32_t g : AGroupes)
        if (ClassesDesElevesDuGroupe(g, ADebut, AFin).Intersects(classes3eme))
            return true;
    return false;
}

bool TRequetesGroupe::GroupesAvecAppreciationsSurReleve(std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                                        TDateTime AFin) const {
    for (const uint32_t g : AGroupes) {
        const TCardinalDynArray classes = ClassesDesElevesDuGroupe(g, ADebut, AFin).Items();
        if (FXiClasse->UneClasseAfficheAppreciationsSurReleve(
                std::span<const uint32_t>(classes.data(), classes.size())))
            return true;
    }
    return false;
}

bool TRequetesGroupe::EstGroupeGaev(uint32_t AGroupe) const {
    if (ClassesDeGroupe(AGroupe).Count() == 0) {
        const TypeGroupe* groupe = FXiGroupe->Contenu(AGroupe);
        return groupe && groupe->MAJAutoDepuisTEV;
    }
    for (const uint32_t p : FXiRelationGroupeComposante->GetPartiesDuGroupe(AGroupe))
        if (FXiPartieDeClasse->EstPartieGaev(p))
            return true;
    return false;
}

bool TRequetesGroupe::EstGroupeGaevGere(uint32_t AGroupe) const {
    return FParametresConfiguration->GestionGAEVDansKorvane() &&
           !FXiRelationGroupeComposante->EstGroupeSansComposante(AGroupe) && EstGroupeGaev(AGroupe);
}

bool TRequetesGroupe::GroupesGaevTousComposes() const {
    bool resultat = false;
    for (const uint32_t g : FXiGroupe->Numeros()) {
        if (!EstGroupeGaev(g))
            continue;
        if (FXiRelationGroupeComposante->EstGroupeSansComposante(g))
            return false;
        resultat = true;
    }
    return resultat;
}

void TRequetesGroupe::GetGroupesDesPartiesSoeurs(uint32_t AGroupe, TCardinalDynArray& AGroupes) const {
    const TypeEnsembleCardinal propres = EnsembleDe(FXiRelationGroupeComposante->GetPartiesDuGroupe(AGroupe));
    TypeEnsembleCardinal partitions;
    for (const uint32_t p : propres)
        if (const TypePartieDeClasse* partie = FXiPartieDeClasse->Contenu(p))
            // A part without partition has no sisters: partition 0 would
            // stand for every partition-less part of every class.
            if (partie->NumeroPartition != 0)
                partitions.Add(partie->NumeroPartition);
    TypeEnsembleCardinal soeurs;
    for (const uint32_t pn : partitions) {
        TCardinalDynArray parties;
        FXiPartieDeClasse->GetNumerosDePartition(pn, parties);
        soeurs.Add(EnsembleDe(parties));
    }
    soeurs.Remove(propres);
    const TCardinalDynArray liste = soeurs.Items();
    TypeEnsembleCardinal groupes = EnsembleDe(FXiRelationGroupeComposante->GetNumerosGroupesDeComposantes(
        G::PartieDivision, std::span<const uint32_t>(liste.data(), liste.size())));
    Rendre(groupes, AGroupes);
}

} // namespace vsm
