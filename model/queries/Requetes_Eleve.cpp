#include "model/queries/Requetes_Eleve.h"

#include "core/calendar/ListeIntervalDateTime.h"
#include "core/containers/ListeCardinal.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_InfosLivretScolaireEleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationEleveJeuCoefficient.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

using G = TypeGenreRessource;

TDateTime JourDe(TDateTime ADate) {
    return std::floor(ADate);
}

void Rendre(const TypeEnsembleCardinal& AEnsemble, TCardinalDynArray& AResultat) {
    AResultat = AEnsemble.Items();
}

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal e;
    e.Add(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
    return e;
}

// The option leaves a class part or a group out by its GAEV kind.
bool ExcluParOption(TypeOptionElevesGAEV AOption, bool AGaev) {
    return (AOption == GAEV_Enlever && AGaev) || (AOption == GAEV_ExistantSeulement && !AGaev);
}

} // namespace

TRequetesEleve::TRequetesEleve(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiClasse* AXiClasse,
                               TXiEleve* AXiEleve, TXiEtablissementBase* AXiEtablissementBase, TXiGroupe* AXiGroupe,
                               TXiPartieDeClasse* AXiPartieDeClasse, TXiPeriodeNotation* AXiPeriodeNotation,
                               TXiRelationEleveJeuCoefficient* AXiRelationEleveJeuCoefficient,
                               TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                               TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation,
                               TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
                               TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                               TXiInfosLivretScolaireEleve* AXiInfosLivretScolaireEleve, TXiNiveau* AXiNiveau,
                               TXiFiliere* AXiFiliere)
    : TRequetesXi(ABase), FParametresAnnee(AParametresAnnee), FXiClasse(AXiClasse), FXiEleve(AXiEleve),
      FXiEtablissementBase(AXiEtablissementBase), FXiGroupe(AXiGroupe), FXiPartieDeClasse(AXiPartieDeClasse),
      FXiPeriodeNotation(AXiPeriodeNotation), FXiRelationEleveJeuCoefficient(AXiRelationEleveJeuCoefficient),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiRelationNiveauPeriodeNotation(AXiRelationNiveauPeriodeNotation),
      FXiRelationPersonnelRessource(AXiRelationPersonnelRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiInfosLivretScolaireEleve(AXiInfosLivretScolaireEleve),
      FXiNiveau(AXiNiveau), FXiFiliere(AXiFiliere) {}

// ---------------------------------------------------------------------------
// Shared reads

TDateTime TRequetesEleve::DebutAnnee() const {
    return FParametresAnnee->PremiereDate();
}

TDateTime TRequetesEleve::FinAnnee() const {
    return FParametresAnnee->DerniereDate();
}

bool TRequetesEleve::EstPartieGaev(uint32_t APartie) const {
    return FXiPartieDeClasse->EstPartieGaev(APartie);
}

uint32_t TRequetesEleve::ClasseDePartie(uint32_t APartie) const {
    const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(APartie);
    return p ? p->NumeroClasse : 0;
}

TCardinalDynArray TRequetesEleve::ComposantesDuGroupe(uint32_t AGroupe) const {
    // A group is made of classes and class parts only; any other kind of
    // component is passed over, so that no walk can loop through groups.
    TypeListeCardinal liste;
    for (const uint32_t n : FXiRelationGroupeComposante->GetNumerosRelationsDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        if (c->GenreComposante == G::Classe || c->GenreComposante == G::PartieDivision)
            liste.Append(n);
    }
    return liste.Items();
}

TypeEnsembleCardinal TRequetesEleve::ClassesDesComposantes(uint32_t AGroupe) const {
    TypeEnsembleCardinal classes;
    for (const uint32_t n : ComposantesDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        classes.Add(c->GenreComposante == G::Classe ? c->NumeroComposante : ClasseDePartie(c->NumeroComposante));
    }
    classes.Remove(0u);
    return classes;
}

TCardinalDynArray TRequetesEleve::AffectationsDEleve(uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut,
                                                      TDateTime AFin) const {
    return FXiRelationRessourceEleve->GetRelationsEleveDeGenreSurPeriode(AEleve, AGenre, ADebut, AFin);
}

TCardinalDynArray TRequetesEleve::AffectationsDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                   uint32_t ARessource, TDateTime ADebut,
                                                                   TDateTime AFin) const {
    return FXiRelationRessourceEleve->GetNumerosRelationsRessourceEleveSurPeriode(AGenre, ARessource, AEleve, ADebut,
                                                                                   AFin);
}

const TypeRelationRessourceEleve& TRequetesEleve::Affectation(uint32_t ANumero) const {
    return *FXiRelationRessourceEleve->Contenu(ANumero);
}

// ---------------------------------------------------------------------------
// Students of a resource

TypeEnsembleCardinal TRequetesEleve::ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                       TDateTime ADebut, TDateTime AFin,
                                                       TypeOptionElevesGAEV AOption) const {
    if (AGenre == G::PartieDivision || AGenre == G::Groupe) {
        const bool gaev = AGenre == G::PartieDivision ? EstPartieGaev(ARessource) : EstGroupeGaev(ARessource);
        if (ExcluParOption(AOption, gaev))
            return {};
        if (AOption == GAEV_Forcer && gaev) {
            if (AGenre == G::PartieDivision)
                return ElevesDeClasse(ClasseDePartie(ARessource), false, ADebut, AFin);
            TypeEnsembleCardinal eleves;
            for (const uint32_t c : ClassesDesComposantes(ARessource))
                eleves.Add(ElevesDeRessource(G::Classe, c, ADebut, AFin, AOption));
            return eleves;
        }
    }
    switch (AGenre) {
    case G::Groupe:
        return ElevesDeGroupe(ARessource, AOption, ADebut, AFin);
    case G::Classe:
        return ElevesDeClasse(ARessource, false, ADebut, AFin);
    case G::PartieDivision:
        return ElevesDePartie(ARessource, AOption, ADebut, AFin);
    default:
        return {};
    }
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeClasse(uint32_t AClasse, bool APeriodeEntiere, TDateTime ADebut,
                                                    TDateTime AFin) const {
    TypeEnsembleCardinal eleves =
        EnsembleDe(FXiRelationRessourceEleve->GetElevesDeRessourceSurPeriode(AClasse, G::Classe, ADebut, AFin));
    if (!APeriodeEntiere)
        return eleves;
    TypeEnsembleCardinal entiers;
    for (const uint32_t e : eleves)
        if (EstEleveDeClasse(e, AClasse, true, ADebut, AFin))
            entiers.Add(e);
    return entiers;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDePartie(uint32_t APartie, TypeOptionElevesGAEV AOption,
                                                    TDateTime ADebut, TDateTime AFin) const {
    const bool gaev = EstPartieGaev(APartie);
    if (ExcluParOption(AOption, gaev))
        return {};
    if (AOption == GAEV_Forcer && gaev)
        return ElevesDeClasse(ClasseDePartie(APartie), false, ADebut, AFin);
    return EnsembleDe(
        FXiRelationRessourceEleve->GetElevesDeRessourceSurPeriode(APartie, G::PartieDivision, ADebut, AFin));
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeGroupe(uint32_t AGroupe, TypeOptionElevesGAEV AOption,
                                                    TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t n : ComposantesDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        eleves.Add(ElevesDeRessource(c->GenreComposante, c->NumeroComposante, ADebut, AFin, AOption));
    }
    return eleves;
}

TypeEnsembleCardinal TRequetesEleve::ElevesRattachesAClasse(uint32_t AClasse, TDateTime ADebut,
                                                            TDateTime AFin) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t e : ElevesDeClasse(AClasse, false, ADebut, AFin))
        if (GetClasseDEleve(e, ADebut, AFin) == AClasse)
            eleves.Add(e);
    return eleves;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                                              TDateTime AFin) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t n :
         FXiRelationRessourceEleve->GetNumerosRelationsDeRessourceSurPeriode(G::Classe, AClasse, ADebut, AFin)) {
        const TypeRelationRessourceEleve& a = Affectation(n);
        if (eleves.Contains(a.NumeroEleve))
            continue;
        if (EstEleveDeGroupe(a.NumeroEleve, AGroupe, GAEV_SansImportance, std::max(a.DateDebut, ADebut),
                             std::min(a.DateFin, AFin)))
            eleves.Add(a.NumeroEleve);
    }
    return eleves;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal eleves;
    if (ADomaine.EstVide())
        return eleves;
    for (const TypeIntervalDateTime& i : FParametresAnnee->IntervallesDuDomaine(ADomaine))
        eleves.Add(ElevesDeClasse(AClasse, false, i.DateDebut, i.DateFin));
    return eleves;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeFiliereDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal eleves;
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    if (!classe || classe->NumeroFiliere == 0)
        return eleves;
    TCardinalDynArray classes;
    FXiClasse->GetNumerosParNumeroFiliere(classe->NumeroFiliere, classes);
    for (const uint32_t c : classes)
        eleves.Add(ElevesRattachesAClasse(c, DebutAnnee(), FinAnnee()));
    return eleves;
}

bool TRequetesEleve::AvisDansNiveaux(uint32_t AEleve, const TypeEnsembleCardinal& ANiveaux, uint32_t AAvis) const {
    for (const uint32_t n : FXiInfosLivretScolaireEleve->GetNumerosInfosDeEleve(AEleve)) {
        const TypeInfosLivretScolaireEleve* i = FXiInfosLivretScolaireEleve->Contenu(n);
        if (ANiveaux.Contains(i->NumeroNiveau) && i->NumeroAvisChefDetablissement == AAvis)
            return true;
    }
    return false;
}

void TRequetesEleve::GetElevesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                          TDateTime AFin, TypeOptionElevesGAEV AOption,
                                          TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeRessource(AGenre, ARessource, ADebut, AFin, AOption), AEleves);
}

void TRequetesEleve::GetElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ARessource,
                                                  TypeOptionElevesGAEV AOption, TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeRessource(AGenre, ARessource, DebutAnnee(), FinAnnee(), AOption), AEleves);
}

void TRequetesEleve::GetElevesDeRessourceSurIntervalles(TypeGenreRessource AGenre, uint32_t ARessource,
                                                        const TIntervalDatetimeDynArray& AIntervalles,
                                                        TypeOptionElevesGAEV AOption,
                                                        TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    for (const TypeIntervalDateTime& i : AIntervalles)
        eleves.Add(ElevesDeRessource(AGenre, ARessource, i.DateDebut, i.DateFin, AOption));
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesDeRessourcesSurAnnee(TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                                   TypeOptionElevesGAEV AOption, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t r : ARessources)
        eleves.Add(ElevesDeRessource(AGenre, r, DebutAnnee(), FinAnnee(), AOption));
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesDeClasse(uint32_t AClasse, bool APeriodeEntiere, TDateTime ADebut, TDateTime AFin,
                                       TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeClasse(AClasse, APeriodeEntiere, ADebut, AFin), AEleves);
}

void TRequetesEleve::GetElevesDeClasseALaDate(uint32_t AClasse, TDateTime ADate, TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeClasse(AClasse, false, ADate, ADate), AEleves);
}

uint32_t TRequetesEleve::NombreElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const {
    return uint32_t(ElevesDeClasse(AClasse, false, ADebut, AFin).Count());
}

void TRequetesEleve::GetElevesDePartieDeClasse(uint32_t APartie, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                               TDateTime AFin, TCardinalDynArray& AEleves) const {
    Rendre(ElevesDePartie(APartie, AOption, ADebut, AFin), AEleves);
}

uint32_t TRequetesEleve::NombreElevesDePartieDeClasse(uint32_t APartie, TypeOptionElevesGAEV AOption,
                                                      TDateTime ADebut, TDateTime AFin) const {
    return uint32_t(ElevesDePartie(APartie, AOption, ADebut, AFin).Count());
}

void TRequetesEleve::GetElevesDeGroupe(uint32_t AGroupe, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                       TDateTime AFin, TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeGroupe(AGroupe, AOption, ADebut, AFin), AEleves);
}

uint32_t TRequetesEleve::NombreElevesDeGroupe(uint32_t AGroupe, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                              TDateTime AFin) const {
    return uint32_t(ElevesDeGroupe(AGroupe, AOption, ADebut, AFin).Count());
}

uint32_t TRequetesEleve::NombreElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeOptionElevesGAEV AOption) const {
    return NombreElevesDeGroupe(AGroupe, AOption, DebutAnnee(), FinAnnee());
}

void TRequetesEleve::GetElevesRattachesAClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                               TCardinalDynArray& AEleves) const {
    Rendre(ElevesRattachesAClasse(AClasse, ADebut, AFin), AEleves);
}

void TRequetesEleve::GetElevesDeClasseSurAnnee(uint32_t AClasse, TCardinalDynArray& AEleves) const {
    Rendre(ElevesRattachesAClasse(AClasse, DebutAnnee(), FinAnnee()), AEleves);
}

void TRequetesEleve::GetElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                                 TDateTime AFin, TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeClasseDansGroupe(AClasse, AGroupe, ADebut, AFin), AEleves);
}

void TRequetesEleve::GetElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe,
                                                         TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeClasseDansGroupe(AClasse, AGroupe, DebutAnnee(), FinAnnee()), AEleves);
}

uint32_t TRequetesEleve::NombreElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                                        TDateTime AFin) const {
    return uint32_t(ElevesDeClasseDansGroupe(AClasse, AGroupe, ADebut, AFin).Count());
}

uint32_t TRequetesEleve::NombreElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe) const {
    return NombreElevesDeClasseDansGroupe(AClasse, AGroupe, DebutAnnee(), FinAnnee());
}

void TRequetesEleve::GetElevesDeClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine,
                                                 TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeClasseSurDomaine(AClasse, ADomaine), AEleves);
}

void TRequetesEleve::GetElevesRattachesAClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine,
                                                         TDateTime ADate, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t e : ElevesDeClasseSurDomaine(AClasse, ADomaine))
        if (GetClasseDEleveSurDomaine(e, ADomaine, ADate) == AClasse)
            eleves.Add(e);
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesCommunsAuxParties(uint32_t APartie1, uint32_t APartie2,
                                                TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t e : FXiRelationRessourceEleve->GetElevesDeRessource(APartie1, G::PartieDivision))
        if (EstEleveDeRessource(e, G::PartieDivision, GAEV_SansImportance, 0, cFinDesTemps, APartie2))
            eleves.Add(e);
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesDeFiliereDeClasse(uint32_t AClasse, TCardinalDynArray& AEleves) const {
    Rendre(ElevesDeFiliereDeClasse(AClasse), AEleves);
}

void TRequetesEleve::GetElevesDeNiveau(uint32_t ANiveau, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    if (ANiveau != 0) {
        TCardinalDynArray classes;
        FXiClasse->GetNumerosClassesDuNiveau(ANiveau, classes);
        for (const uint32_t c : classes)
            eleves.Add(ElevesDeRessource(G::Classe, c, DebutAnnee(), FinAnnee(), GAEV_SansImportance));
    }
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesDeClasseAvecAvis(uint32_t AClasse, uint32_t AAvis, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    if (const TypeClasse* classe = FXiClasse->Contenu(AClasse)) {
        const TypeEnsembleCardinal niveaux{classe->NumeroNiveau};
        for (const uint32_t e : ElevesRattachesAClasse(AClasse, DebutAnnee(), FinAnnee()))
            if (AvisDansNiveaux(e, niveaux, AAvis))
                eleves.Add(e);
    }
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesDeFiliereAvecAvis(uint32_t AClasse, uint32_t AAvis, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    if (classe && classe->NumeroFiliere != 0) {
        TCardinalDynArray classes;
        FXiClasse->GetNumerosParNumeroFiliere(classe->NumeroFiliere, classes);
        TypeEnsembleCardinal niveaux;
        for (const uint32_t c : classes)
            niveaux.Add(FXiClasse->Contenu(c)->NumeroNiveau);
        for (const uint32_t e : ElevesDeFiliereDeClasse(AClasse))
            if (AvisDansNiveaux(e, niveaux, AAvis))
                eleves.Add(e);
    }
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesSortisDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                             TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t e : ElevesDeClasse(AClasse, false, ADebut, AFin)) {
        const TypeEleve* eleve = FXiEleve->Contenu(e);
        if (eleve && eleve->DateSortieEtablissement != 0 && eleve->DateSortieEtablissement >= ADebut &&
            eleve->DateSortieEtablissement < AFin)
            eleves.Add(e);
    }
    Rendre(eleves, AEleves);
}

void TRequetesEleve::GetElevesSansClasse(TCardinalDynArray& AEleves) const {
    TypeListeCardinal eleves;
    for (const uint32_t e : FXiEleve->Numeros())
        if (!FXiRelationRessourceEleve->EleveAUneClasseSurPeriode(e, DebutAnnee(), FinAnnee()))
            eleves.Append(e);
    AEleves = eleves.Items();
}

void TRequetesEleve::GetElevesDEtablissement(uint32_t AEtablissement, bool AParDefaut, TDateTime ADate,
                                             TCardinalDynArray& AEleves) const {
    TypeListeCardinal eleves;
    for (const uint32_t e : FXiEleve->Numeros())
        if (EstEleveDEtablissement(e, AEtablissement, AParDefaut, ADate))
            eleves.Append(e);
    AEleves = eleves.Items();
}

uint32_t TRequetesEleve::NombreElevesDesClassesDuProfPrincipal(uint32_t AProfesseur, TDateTime ADebut,
                                                               TDateTime AFin) const {
    TCardinalDynArray classes;
    FXiClasse->GetNumerosClassesDuProfPrincipal(AProfesseur, classes);
    uint32_t nombre = 0;
    for (const uint32_t c : classes)
        nombre += NombreElevesDeClasse(c, ADebut, AFin);
    return nombre;
}

uint32_t TRequetesEleve::NombreElevesDesClassesDeTroisiemeDuProfPrincipal(uint32_t AProfesseur, TDateTime ADebut,
                                                                          TDateTime AFin) const {
    TCardinalDynArray classes;
    FXiClasse->GetNumerosClasses3emeDuProfPrincipal(AProfesseur, classes);
    uint32_t nombre = 0;
    for (const uint32_t c : classes)
        nombre += NombreElevesDeClasse(c, ADebut, AFin);
    return nombre;
}

// ---------------------------------------------------------------------------
// Resources of a student

TypeEnsembleCardinal TRequetesEleve::RessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                                      TDateTime AFin, TypeOptionElevesGAEV AOption) const {
    switch (AGenre) {
    case G::Groupe:
        return GroupesDEleve(AEleve, AOption, ADebut, AFin);
    case G::Classe:
        return ClassesDEleve(AEleve, ADebut, AFin);
    case G::PartieDivision:
        return PartiesDEleve(AEleve, AOption, ADebut, AFin);
    default:
        return {};
    }
}

TypeEnsembleCardinal TRequetesEleve::ClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    return EnsembleDe(FXiRelationRessourceEleve->GetRessourcesEleveSurPeriode(AEleve, G::Classe, ADebut, AFin));
}

TypeEnsembleCardinal TRequetesEleve::PartiesDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                                   TDateTime AFin) const {
    TypeEnsembleCardinal parties = EnsembleDe(
        FXiRelationRessourceEleve->GetRessourcesEleveSurPeriode(AEleve, G::PartieDivision, ADebut, AFin));
    if (AOption == GAEV_Enlever || AOption == GAEV_ExistantSeulement) {
        TypeEnsembleCardinal gardees;
        for (const uint32_t p : parties)
            if (!ExcluParOption(AOption, EstPartieGaev(p)))
                gardees.Add(p);
        return gardees;
    }
    if (AOption == GAEV_Forcer) {
        for (const uint32_t c : ClassesDEleve(AEleve, ADebut, AFin)) {
            TCardinalDynArray gaev;
            FXiPartieDeClasse->GetNumerosPartiesGaevDeClasse(c, gaev);
            parties.Add(std::span<const uint32_t>(gaev.data(), gaev.size()));
        }
    }
    return parties;
}

TypeEnsembleCardinal TRequetesEleve::GroupesDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                                   TDateTime AFin) const {
    TypeEnsembleCardinal groupes;
    for (const uint32_t c : ClassesDEleve(AEleve, ADebut, AFin))
        groupes.Add(EnsembleDe(FXiRelationGroupeComposante->GetNumerosGroupesDeComposante(G::Classe, c)));
    for (const uint32_t p : PartiesDEleve(AEleve, AOption, ADebut, AFin))
        groupes.Add(EnsembleDe(FXiRelationGroupeComposante->GetNumerosGroupesDeComposante(G::PartieDivision, p)));
    if (AOption == GAEV_Enlever || AOption == GAEV_ExistantSeulement) {
        TypeEnsembleCardinal gardes;
        for (const uint32_t g : groupes)
            if (!ExcluParOption(AOption, EstGroupeGaev(g)))
                gardes.Add(g);
        return gardes;
    }
    return groupes;
}

void TRequetesEleve::GetRessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                         TDateTime AFin, TypeOptionElevesGAEV AOption,
                                         TCardinalDynArray& ARessources) const {
    Rendre(RessourcesDEleve(AGenre, AEleve, ADebut, AFin, AOption), ARessources);
}

void TRequetesEleve::GetRessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADate,
                                                TypeOptionElevesGAEV AOption,
                                                TCardinalDynArray& ARessources) const {
    Rendre(RessourcesDEleve(AGenre, AEleve, ADate, ADate, AOption), ARessources);
}

void TRequetesEleve::GetClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                      TCardinalDynArray& AClasses) const {
    Rendre(ClassesDEleve(AEleve, ADebut, AFin), AClasses);
}

void TRequetesEleve::GetClassesDEleveALaDate(uint32_t AEleve, TDateTime ADate, TCardinalDynArray& AClasses) const {
    Rendre(ClassesDEleve(AEleve, ADate, ADate), AClasses);
}

void TRequetesEleve::GetClassesDEleveSurAnnee(uint32_t AEleve, TCardinalDynArray& AClasses) const {
    Rendre(ClassesDEleve(AEleve, DebutAnnee(), FinAnnee()), AClasses);
}

uint32_t TRequetesEleve::NombreClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    return uint32_t(ClassesDEleve(AEleve, ADebut, AFin).Count());
}

void TRequetesEleve::GetClassesDEleveSurIntervalles(uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles,
                                                    TCardinalDynArray& AClasses) const {
    TypeEnsembleCardinal classes;
    for (const TypeIntervalDateTime& i : AIntervalles)
        classes.Add(ClassesDEleve(AEleve, i.DateDebut, i.DateFin));
    Rendre(classes, AClasses);
}

void TRequetesEleve::GetClassesDEleveDepuisDate(uint32_t AEleve, TDateTime ADate, TCardinalDynArray& AClasses) const {
    // Memberships ending on or after the date, by (end, class); read back from
    // the latest-ending one.
    const TCardinalDynArray affectations = AffectationsDEleve(AEleve, G::Classe, ADate, cFinDesTemps);
    TypeListeCardinal classes;
    TypeEnsembleCardinal vues;
    for (int32_t i = affectations.Length() - 1; i >= 0; --i) {
        const uint32_t c = Affectation(affectations[i]).NumeroRessource;
        if (vues.Add(c))
            classes.Append(c);
    }
    AClasses = classes.Items();
}

void TRequetesEleve::GetClassesDesEleves(std::span<const uint32_t> AEleves, TCardinalDynArray& AClasses) const {
    TypeEnsembleCardinal classes;
    for (const uint32_t e : AEleves)
        if (const uint32_t c = GetClasseDEleveSurAnnee(e))
            classes.Add(c);
    Rendre(classes, AClasses);
}

void TRequetesEleve::GetPartiesDeClasseDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                              TDateTime AFin, TCardinalDynArray& AParties) const {
    Rendre(PartiesDEleve(AEleve, AOption, ADebut, AFin), AParties);
}

void TRequetesEleve::GetPartiesDeClasseDEleveALaDate(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADate,
                                                     TCardinalDynArray& AParties) const {
    Rendre(PartiesDEleve(AEleve, AOption, ADate, ADate), AParties);
}

void TRequetesEleve::GetPartiesDeClasseDEleveSurAnnee(uint32_t AEleve, TypeOptionElevesGAEV AOption,
                                                      TCardinalDynArray& AParties) const {
    Rendre(PartiesDEleve(AEleve, AOption, DebutAnnee(), FinAnnee()), AParties);
}

void TRequetesEleve::GetGroupesDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                      TDateTime AFin, TCardinalDynArray& AGroupes) const {
    Rendre(GroupesDEleve(AEleve, AOption, ADebut, AFin), AGroupes);
}

void TRequetesEleve::GetGroupesDEleveALaDate(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADate,
                                             TCardinalDynArray& AGroupes) const {
    Rendre(GroupesDEleve(AEleve, AOption, ADate, ADate), AGroupes);
}

void TRequetesEleve::GetGroupesDEleveSurAnnee(uint32_t AEleve, TypeOptionElevesGAEV AOption,
                                              TCardinalDynArray& AGroupes) const {
    Rendre(GroupesDEleve(AEleve, AOption, DebutAnnee(), FinAnnee()), AGroupes);
}

void TRequetesEleve::GetGroupesDEleveDansIntervalles(uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles,
                                                     TypeOptionElevesGAEV AOption, TDateTime ADate,
                                                     TCardinalDynArray& AGroupes) const {
    if (AIntervalles.empty()) {
        AGroupes = {};
        return;
    }
    GetGroupesDEleveALaDate(AEleve, AOption, DateDeReferenceDansIntervalles(AIntervalles, ADate), AGroupes);
}

void TRequetesEleve::GetGroupesDEleveDansIntervallesAujourdhui(uint32_t AEleve,
                                                               const TIntervalDatetimeDynArray& AIntervalles,
                                                               TypeOptionElevesGAEV AOption,
                                                               TCardinalDynArray& AGroupes) const {
    GetGroupesDEleveDansIntervalles(AEleve, AIntervalles, AOption, Date(), AGroupes);
}

void TRequetesEleve::GetGroupesDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                TypeOptionElevesGAEV AOption, TCardinalDynArray& AGroupes) const {
    GetGroupesDEleveDansIntervallesAujourdhui(AEleve, FParametresAnnee->IntervallesDuDomaine(ADomaine), AOption,
                                              AGroupes);
}

void TRequetesEleve::GetRessourcesDesElevesDeRessource(TypeGenreRessource AGenreResultat, TypeGenreRessource AGenre,
                                                       uint32_t ARessource, TDateTime ADebut, TDateTime AFin,
                                                       TCardinalDynArray& ARessources) const {
    TypeEnsembleCardinal ressources;
    for (const uint32_t e : ElevesDeRessource(AGenre, ARessource, ADebut, AFin, GAEV_SansImportance)) {
        TIntervalDatetimeDynArray periodes;
        GetPeriodesDEleveDansRessource(e, AGenre, ARessource, ADebut, AFin, true, periodes);
        for (const TypeIntervalDateTime& i : periodes)
            ressources.Add(RessourcesDEleve(AGenreResultat, e, i.DateDebut, i.DateFin, GAEV_SansImportance));
    }
    Rendre(ressources, ARessources);
}

void TRequetesEleve::GetPersonnelsDesClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                   TCardinalDynArray& APersonnels) const {
    TypeEnsembleCardinal personnels;
    for (const uint32_t c : ClassesDEleve(AEleve, ADebut, AFin))
        personnels.Add(EnsembleDe(FXiRelationPersonnelRessource->GetNumerosPersonnelsDeRessource(c, G::Classe)));
    Rendre(personnels, APersonnels);
}

void TRequetesEleve::GetNiveauxDEleve(uint32_t AEleve, TCardinalDynArray& ANiveaux) const {
    TypeEnsembleCardinal niveaux;
    for (const uint32_t c : ClassesDEleve(AEleve, DebutAnnee(), FinAnnee()))
        if (const TypeClasse* classe = FXiClasse->Contenu(c); classe && classe->NumeroNiveau != 0)
            niveaux.Add(classe->NumeroNiveau);
    Rendre(niveaux, ANiveaux);
}

int32_t TRequetesEleve::GetNombreMaxDemandesFamille(uint32_t AEleve, TypeEtape AEtape) const {
    TCardinalDynArray niveaux;
    GetNiveauxDEleve(AEleve, niveaux);
    int32_t resultat = 0;
    bool trouve = false;
    for (const uint32_t n : niveaux) {
        const int32_t nombre = FXiNiveau->GetNombreMaxDemandeFamille(n, AEtape);
        if (!trouve || nombre > resultat)
            resultat = nombre;
        trouve = true;
    }
    return resultat;
}

uint32_t TRequetesEleve::GetFiliereDEleve(uint32_t AEleve) const {
    const TypeClasse* classe = FXiClasse->Contenu(GetClasseDEleveSurAnnee(AEleve));
    return classe ? classe->NumeroFiliere : 0;
}

uint32_t TRequetesEleve::GetNumeroJeuCoefficientDEleve(uint32_t AEleve, uint32_t APeriodeNotation) const {
    if (APeriodeNotation != 0 && !FXiPeriodeNotation->EstPeriodePredefinie(APeriodeNotation)) {
        const TypeClasse* classe = FXiClasse->Contenu(GetClasseDEleveSurAnnee(AEleve));
        const uint32_t niveau = classe ? classe->NumeroNiveau : 0;
        if (FXiRelationNiveauPeriodeNotation->GetNumeroRelation(APeriodeNotation, niveau) == 0)
            return 0;
    }
    return FXiRelationEleveJeuCoefficient->GetNumeroJeuCoefficient(AEleve, APeriodeNotation);
}

// ---------------------------------------------------------------------------
// One class of a student

uint32_t TRequetesEleve::DerniereAffectationDeClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    // By (end, class): the first of the run of latest ends has the smallest class.
    const TCardinalDynArray affectations = AffectationsDEleve(AEleve, G::Classe, ADebut, AFin);
    if (affectations.empty())
        return 0;
    int32_t i = affectations.Length() - 1;
    const TDateTime fin = Affectation(affectations[i]).DateFin;
    while (i > 0 && Affectation(affectations[i - 1]).DateFin == fin)
        --i;
    return affectations[i];
}

uint32_t TRequetesEleve::GetClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    const uint32_t a = DerniereAffectationDeClasse(AEleve, ADebut, AFin);
    return a ? Affectation(a).NumeroRessource : 0;
}

uint32_t TRequetesEleve::GetClasseDEleveSurAnnee(uint32_t AEleve) const {
    return GetClasseDEleve(AEleve, DebutAnnee(), FinAnnee());
}

uint32_t TRequetesEleve::GetClasseDEleveALaDate(uint32_t AEleve, TDateTime ADate) const {
    const TypeEnsembleCardinal classes = ClassesDEleve(AEleve, ADate, ADate);
    return classes.IsEmpty() ? 0 : classes[0];
}

uint32_t TRequetesEleve::GetPremiereClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    uint32_t classe = 0;
    TDateTime debut = 0;
    for (const uint32_t n : AffectationsDEleve(AEleve, G::Classe, ADebut, AFin)) {
        const TypeRelationRessourceEleve& a = Affectation(n);
        if (classe == 0 || a.DateDebut < debut) {
            classe = a.NumeroRessource;
            debut = a.DateDebut;
        }
    }
    return classe;
}

uint32_t TRequetesEleve::ChoisirClasseDEleve(uint32_t AEleve, std::span<const uint32_t> AClasses, TDateTime ADebut,
                                             TDateTime AFin) const {
    if (AClasses.empty())
        return 0;
    const uint32_t classe = GetClasseDEleve(AEleve, ADebut, AFin);
    for (const uint32_t c : AClasses)
        if (c == classe)
            return c;
    return AClasses[0];
}

uint32_t TRequetesEleve::GetClasseDEleveDansIntervalles(uint32_t AEleve,
                                                        const TIntervalDatetimeDynArray& AIntervalles,
                                                        TDateTime ADate) const {
    if (AIntervalles.empty())
        return 0;
    return GetClasseDEleveALaDate(AEleve, DateDeReferenceDansIntervalles(AIntervalles, ADate));
}

uint32_t TRequetesEleve::GetClasseDEleveDansIntervallesAujourdhui(uint32_t AEleve,
                                                                  const TIntervalDatetimeDynArray& AIntervalles) const {
    return GetClasseDEleveDansIntervalles(AEleve, AIntervalles, Date());
}

uint32_t TRequetesEleve::GetClasseDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                   TDateTime ADate) const {
    return GetClasseDEleveDansIntervalles(AEleve, FParametresAnnee->IntervallesDuDomaine(ADomaine), ADate);
}

uint32_t TRequetesEleve::GetClasseDEleveSurDomaineAujourdhui(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    return GetClasseDEleveSurDomaine(AEleve, ADomaine, Date());
}

TDateTime TRequetesEleve::DateDeReferenceDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                                         TDateTime ADate) const {
    const TDateTime jour = JourDe(ADate);
    const TIntervalDatetimeDynArray intervalles = FusionnerIntervalles(AIntervalles);
    if (intervalles.empty())
        return jour;
    for (const TypeIntervalDateTime& i : intervalles)
        if (i.DateDebut <= jour && i.DateFin >= jour)
            return jour;
    const TDateTime derniere = JourDe(intervalles[intervalles.Length() - 1].DateFin);
    if (derniere < jour)
        return derniere;
    for (const TypeIntervalDateTime& i : intervalles)
        if (JourDe(i.DateDebut) > jour)
            return JourDe(i.DateDebut);
    return jour;
}

// ---------------------------------------------------------------------------
// Membership tests

bool TRequetesEleve::EstEleveDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, TypeOptionElevesGAEV AOption,
                                         TDateTime ADebut, TDateTime AFin, uint32_t ARessource) const {
    switch (AGenre) {
    case G::Groupe:
        return EstEleveDeGroupe(AEleve, ARessource, AOption, ADebut, AFin);
    case G::Classe:
        return EstEleveDeClasse(AEleve, ARessource, false, ADebut, AFin);
    case G::PartieDivision:
        return EstEleveDePartieDeClasse(AEleve, ARessource, AOption, ADebut, AFin);
    default:
        return false;
    }
}

bool TRequetesEleve::EstEleveDeClasse(uint32_t AEleve, uint32_t AClasse, bool APeriodeEntiere, TDateTime ADebut,
                                      TDateTime AFin) const {
    if (!APeriodeEntiere)
        return !AffectationsDEleveDansRessource(AEleve, G::Classe, AClasse, ADebut, AFin).empty();
    TIntervalDatetimeDynArray periodes;
    GetPeriodesDEleveDansClasse(AEleve, AClasse, ADebut, AFin, true, periodes);
    return periodes.Length() == 1 && periodes[0].DateDebut == ADebut && periodes[0].DateFin == AFin;
}

bool TRequetesEleve::EstEleveDeClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate) const {
    return EstEleveDeClasse(AEleve, AClasse, false, ADate, ADate);
}

bool TRequetesEleve::EstEleveDePartieDeClasse(uint32_t AEleve, uint32_t APartie, TypeOptionElevesGAEV AOption,
                                              TDateTime ADebut, TDateTime AFin) const {
    const bool gaev = EstPartieGaev(APartie);
    if (ExcluParOption(AOption, gaev))
        return false;
    if (AOption == GAEV_Forcer && gaev)
        return EstEleveDeClasse(AEleve, ClasseDePartie(APartie), false, ADebut, AFin);
    return !AffectationsDEleveDansRessource(AEleve, G::PartieDivision, APartie, ADebut, AFin).empty();
}

bool TRequetesEleve::EstEleveDeGroupe(uint32_t AEleve, uint32_t AGroupe, TypeOptionElevesGAEV AOption,
                                      TDateTime ADebut, TDateTime AFin) const {
    for (const uint32_t n : ComposantesDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        if (EstEleveDeRessource(AEleve, c->GenreComposante, AOption, ADebut, AFin, c->NumeroComposante))
            return true;
    }
    return false;
}

bool TRequetesEleve::EstEleveDeGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate) const {
    return EstEleveDeGroupe(AEleve, AGroupe, GAEV_SansImportance, ADate, ADate);
}

bool TRequetesEleve::EstEleveDeGroupeSurAnnee(uint32_t AEleve, uint32_t AGroupe, TypeOptionElevesGAEV AOption) const {
    return EstEleveDeGroupe(AEleve, AGroupe, AOption, DebutAnnee(), FinAnnee());
}

bool TRequetesEleve::EstEleveDUneClasseDuGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                                TDateTime AFin) const {
    for (const uint32_t c : FXiRelationGroupeComposante->GetClassesDuGroupe(AGroupe))
        if (EstEleveDeClasse(AEleve, c, false, ADebut, AFin))
            return true;
    return false;
}

bool TRequetesEleve::EstEleveDeClassePendantGroupe(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                   TDateTime AFin, uint32_t AGroupe) const {
    TIntervalDatetimeDynArray periodes;
    GetPeriodesDEleveDansGroupe(AEleve, AGroupe, ADebut, AFin, true, periodes);
    for (const TypeIntervalDateTime& i : periodes)
        if (EstEleveDeClasse(AEleve, AClasse, false, i.DateDebut, i.DateFin))
            return true;
    return false;
}

bool TRequetesEleve::ElevesSontDeRessourceALaDate(std::span<const uint32_t> AEleves, TypeGenreRessource AGenre,
                                                  uint32_t ARessource, TDateTime ADate) const {
    if (AEleves.empty())
        return false;
    for (const uint32_t e : AEleves)
        if (!EstEleveDeRessource(e, AGenre, GAEV_SansImportance, ADate, ADate, ARessource))
            return false;
    return true;
}

bool TRequetesEleve::AuMoinsUnEleveAvecClasse(std::span<const uint32_t> AEleves) const {
    for (const uint32_t e : AEleves)
        if (GetClasseDEleveSurAnnee(e) != 0)
            return true;
    return false;
}

bool TRequetesEleve::EleveSansClasse(uint32_t AEleve) const {
    return FXiRelationRessourceEleve->GetPremiereRelationEleveDeGenre(G::Classe, AEleve) == 0;
}

bool TRequetesEleve::PartieDeClasseSansEleve(uint32_t APartie) const {
    return FXiRelationRessourceEleve->GetNumerosRelationsDeRessource(APartie, G::PartieDivision).empty();
}

bool TRequetesEleve::PartiesDeClasseOntElevesCommuns(uint32_t APartie1, uint32_t APartie2) const {
    for (const uint32_t e : ElevesDeRessource(G::PartieDivision, APartie1, 0, cFinDesTemps, GAEV_SansImportance)) {
        TIntervalDatetimeDynArray dans1, dans2;
        GetPeriodesDEleveDansPartieDeClasse(e, APartie1, 0, cFinDesTemps, false, dans1);
        GetPeriodesDEleveDansPartieDeClasse(e, APartie2, 0, cFinDesTemps, false, dans2);
        if (!IntersectionIntervalles(dans1, dans2).empty())
            return true;
    }
    return false;
}

bool TRequetesEleve::PartieDeClasseSuitSaClasse(uint32_t APartie, const TypeDomaine& ADomaine) const {
    TDateTime debut = 0, fin = 0;
    FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
    const uint32_t classe = ClasseDePartie(APartie);
    for (const uint32_t e : ElevesDeRessource(G::PartieDivision, APartie, debut, fin, GAEV_SansImportance)) {
        TypeDomaine dansPartie, dansClasse;
        GetDomaineDEleveDansPartieDeClasse(e, APartie, debut, fin, true, GAEV_SansImportance, dansPartie);
        GetDomaineDEleveDansClasse(e, classe, debut, fin, true, dansClasse);
        if (dansPartie != dansClasse)
            return false;
    }
    return true;
}

bool TRequetesEleve::EstEleveDEtablissement(uint32_t AEleve, uint32_t AEtablissement, bool AParDefaut,
                                            TDateTime ADate) const {
    if (const uint32_t c = GetClasseDEleveALaDate(AEleve, ADate)) {
        const TypeClasse* classe = FXiClasse->Contenu(c);
        return classe && classe->NumeroEtablissementBase == AEtablissement;
    }
    TypeEleve eleve;
    FXiEleve->LireArticle(AEleve, eleve);
    if (AParDefaut && FXiEtablissementBase->EstMultiEtablissement() && eleve.NumeroDefautEtablissementBase != 0 &&
        eleve.NumeroDefautEtablissementBase != AEtablissement)
        return false;
    return AParDefaut;
}

bool TRequetesEleve::EstGroupeGaev(uint32_t AGroupe) const {
    const TCardinalDynArray composantes = ComposantesDuGroupe(AGroupe);
    if (composantes.empty()) {
        const TypeGroupe* groupe = FXiGroupe->Contenu(AGroupe);
        return groupe && groupe->MAJAutoDepuisTEV;
    }
    for (const uint32_t n : composantes) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        if (c->GenreComposante == G::PartieDivision && EstPartieGaev(c->NumeroComposante))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Periods, bounds, dates and week domains

TIntervalDatetimeDynArray TRequetesEleve::PeriodesDansAffectations(const TCardinalDynArray& AAffectations,
                                                                   TDateTime ADebut, TDateTime AFin,
                                                                   bool ACouper) const {
    TIntervalDatetimeDynArray periodes(AAffectations.Length());
    for (int32_t i = 0; i < AAffectations.Length(); ++i) {
        const TypeRelationRessourceEleve& a = Affectation(AAffectations[i]);
        if (ACouper)
            periodes[i].Initialiser(std::max(a.DateDebut, ADebut), std::min(a.DateFin, AFin));
        else
            periodes[i].Initialiser(a.DateDebut, a.DateFin);
    }
    return FusionnerIntervalles(periodes);
}

void TRequetesEleve::GetPeriodesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                                    TDateTime ADebut, TDateTime AFin, bool ACouper,
                                                    TIntervalDatetimeDynArray& APeriodes) const {
    switch (AGenre) {
    case G::Classe:
        GetPeriodesDEleveDansClasse(AEleve, ARessource, ADebut, AFin, ACouper, APeriodes);
        break;
    case G::PartieDivision:
        GetPeriodesDEleveDansPartieDeClasse(AEleve, ARessource, ADebut, AFin, ACouper, APeriodes);
        break;
    case G::Groupe:
        GetPeriodesDEleveDansGroupe(AEleve, ARessource, ADebut, AFin, ACouper, APeriodes);
        break;
    default:
        APeriodes = {};
    }
}

void TRequetesEleve::GetPeriodesDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                                 bool ACouper, TIntervalDatetimeDynArray& APeriodes) const {
    APeriodes = PeriodesDansAffectations(AffectationsDEleveDansRessource(AEleve, G::Classe, AClasse, ADebut, AFin),
                                         ADebut, AFin, ACouper);
}

void TRequetesEleve::GetPeriodesDEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                                         TDateTime AFin, bool ACouper,
                                                         TIntervalDatetimeDynArray& APeriodes) const {
    APeriodes = PeriodesDansAffectations(
        AffectationsDEleveDansRessource(AEleve, G::PartieDivision, APartie, ADebut, AFin), ADebut, AFin, ACouper);
}

void TRequetesEleve::GetPeriodesDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                                 bool ACouper, TIntervalDatetimeDynArray& APeriodes) const {
    TypeListeIntervalDatetime toutes;
    for (const uint32_t n : ComposantesDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        for (const uint32_t a :
             AffectationsDEleveDansRessource(AEleve, c->GenreComposante, c->NumeroComposante, 0, cFinDesTemps)) {
            TypeIntervalDateTime i;
            i.Initialiser(Affectation(a).DateDebut, Affectation(a).DateFin);
            toutes.Append(i);
        }
    }
    const TIntervalDatetimeDynArray fusionnees = FusionnerIntervalles(toutes.Items());
    if (ACouper) {
        TypeIntervalDateTime periode;
        periode.Initialiser(ADebut, AFin);
        APeriodes = IntersectionIntervalles(fusionnees, TIntervalDatetimeDynArray{periode});
        return;
    }
    TypeListeIntervalDatetime rencontrees;
    for (const TypeIntervalDateTime& i : fusionnees)
        if (i.DateDebut <= AFin && i.DateFin >= ADebut)
            rencontrees.Append(i);
    APeriodes = rencontrees.Items();
}

bool TRequetesEleve::GetBornesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                                  TDateTime ADebut, TDateTime AFin, bool ACouper,
                                                  TDateTime& APremiere, TDateTime& ADerniere) const {
    APremiere = 0;
    ADerniere = 0;
    if (AGenre == G::Classe || AGenre == G::PartieDivision) {
        APremiere = cFinDesTemps;
        bool trouve = false;
        for (const uint32_t n : AffectationsDEleveDansRessource(AEleve, AGenre, ARessource, ADebut, AFin)) {
            const TypeRelationRessourceEleve& a = Affectation(n);
            APremiere = std::min(APremiere, a.DateDebut);
            ADerniere = std::max(ADerniere, a.DateFin);
            trouve = true;
        }
        if (ACouper) {
            APremiere = std::max(APremiere, ADebut);
            ADerniere = std::min(ADerniere, AFin);
        }
        return trouve;
    }
    if (AGenre == G::Groupe) {
        APremiere = cFinDesTemps;
        TIntervalDatetimeDynArray periodes;
        GetPeriodesDEleveDansGroupe(AEleve, ARessource, ADebut, AFin, ACouper, periodes);
        if (periodes.empty())
            return false;
        APremiere = periodes[0].DateDebut;
        ADerniere = periodes[periodes.Length() - 1].DateFin;
        return true;
    }
    return false;
}

bool TRequetesEleve::GetBornesDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                               bool ACouper, TDateTime& APremiere, TDateTime& ADerniere) const {
    return GetBornesDEleveDansRessource(AEleve, G::Classe, AClasse, ADebut, AFin, ACouper, APremiere, ADerniere);
}

bool TRequetesEleve::GetBornesDEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                                       TDateTime AFin, bool ACouper, TDateTime& APremiere,
                                                       TDateTime& ADerniere) const {
    return GetBornesDEleveDansRessource(AEleve, G::PartieDivision, APartie, ADebut, AFin, ACouper, APremiere,
                                        ADerniere);
}

bool TRequetesEleve::GetBornesDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                               bool ACouper, TDateTime& APremiere, TDateTime& ADerniere) const {
    return GetBornesDEleveDansRessource(AEleve, G::Groupe, AGroupe, ADebut, AFin, ACouper, APremiere, ADerniere);
}

TDateTime TRequetesEleve::GetDateEntreeDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                  TDateTime AFin) const {
    TDateTime premiere = 0, derniere = 0;
    GetBornesDEleveDansClasse(AEleve, AClasse, ADebut, AFin, false, premiere, derniere);
    return premiere;
}

TDateTime TRequetesEleve::GetDateSortieDeClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                TDateTime AFin) const {
    TDateTime premiere = 0, derniere = 0;
    GetBornesDEleveDansClasse(AEleve, AClasse, ADebut, AFin, false, premiere, derniere);
    return derniere;
}

TDateTime TRequetesEleve::GetDateSortieDeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                                TDateTime AFin) const {
    TDateTime premiere = 0, derniere = 0;
    GetBornesDEleveDansGroupe(AEleve, AGroupe, ADebut, AFin, false, premiere, derniere);
    return derniere;
}

void TRequetesEleve::DomaineDesAffectations(const TCardinalDynArray& AAffectations, TDateTime ADebut, TDateTime AFin,
                                            bool ACouper, TypeDomaine& ADomaine) const {
    ADomaine.Vider();
    for (const uint32_t n : AAffectations) {
        const TypeRelationRessourceEleve& a = Affectation(n);
        const TDateTime debut = ACouper ? std::max(a.DateDebut, ADebut) : a.DateDebut;
        const TDateTime fin = ACouper ? std::min(a.DateFin, AFin) : a.DateFin;
        const int32_t premiere = std::max(FParametresAnnee->NumeroSemaineDeDate(debut), 1);
        const int32_t derniere = std::min(FParametresAnnee->NumeroSemaineDeDate(fin), 52);
        for (int32_t s = premiere; s <= derniere; ++s)
            ADomaine.AjouterSemaine(s);
    }
}

void TRequetesEleve::GetDomaineDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                                   TDateTime ADebut, TDateTime AFin, bool ACouper,
                                                   TypeOptionElevesGAEV AOption, TypeDomaine& ADomaine) const {
    switch (AGenre) {
    case G::Classe:
        GetDomaineDEleveDansClasse(AEleve, ARessource, ADebut, AFin, ACouper, ADomaine);
        break;
    case G::PartieDivision:
        GetDomaineDEleveDansPartieDeClasse(AEleve, ARessource, ADebut, AFin, ACouper, AOption, ADomaine);
        break;
    case G::Groupe:
        GetDomaineDEleveDansGroupe(AEleve, ARessource, ADebut, AFin, ACouper, AOption, ADomaine);
        break;
    default:
        break;
    }
}

void TRequetesEleve::GetDomaineDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                                bool ACouper, TypeDomaine& ADomaine) const {
    DomaineDesAffectations(AffectationsDEleveDansRessource(AEleve, G::Classe, AClasse, ADebut, AFin), ADebut, AFin,
                           ACouper, ADomaine);
}

void TRequetesEleve::GetDomaineDEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                                        TDateTime AFin, bool ACouper, TypeOptionElevesGAEV AOption,
                                                        TypeDomaine& ADomaine) const {
    ADomaine.Vider();
    const bool gaev = EstPartieGaev(APartie);
    if (ExcluParOption(AOption, gaev))
        return;
    if (AOption == GAEV_Forcer && gaev) {
        GetDomaineDEleveDansClasse(AEleve, ClasseDePartie(APartie), ADebut, AFin, ACouper, ADomaine);
        return;
    }
    DomaineDesAffectations(AffectationsDEleveDansRessource(AEleve, G::PartieDivision, APartie, ADebut, AFin), ADebut,
                           AFin, ACouper, ADomaine);
}

void TRequetesEleve::GetDomaineDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                                bool ACouper, TypeOptionElevesGAEV AOption,
                                                TypeDomaine& ADomaine) const {
    TypeDomaine union_;
    for (const uint32_t n : ComposantesDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante* c = FXiRelationGroupeComposante->Contenu(n);
        TypeDomaine composante;
        GetDomaineDEleveDansRessource(AEleve, c->GenreComposante, c->NumeroComposante, 0, cFinDesTemps, ACouper,
                                      AOption, composante);
        union_ = union_ + composante;
    }
    const TypeDomaine semainesPeriode = FParametresAnnee->DomaineDepuisDates(ADebut, AFin);
    ADomaine = union_ * semainesPeriode;
    if (ACouper || semainesPeriode.EstVide())
        return;
    // Runs of weeks that cross the edges of the period are kept whole.
    for (int32_t s = PremiereSemaineDe(semainesPeriode) - 1; s >= 1; --s) {
        if (!union_.Contient(s) || !ADomaine.Contient(s + 1))
            break;
        ADomaine.AjouterSemaine(s);
    }
    for (int32_t s = DerniereSemaineDe(semainesPeriode) + 1; s <= 52; ++s) {
        if (!union_.Contient(s) || !ADomaine.Contient(s - 1))
            break;
        ADomaine.AjouterSemaine(s);
    }
}

TDateTime TRequetesEleve::GetDateDebutPremiereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    TDateTime debut = cFinDesTemps;
    for (const uint32_t n : AffectationsDEleve(AEleve, G::Classe, ADebut, AFin))
        debut = std::min(debut, Affectation(n).DateDebut);
    return debut;
}

TDateTime TRequetesEleve::GetDateDebutDerniereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    const uint32_t a = DerniereAffectationDeClasse(AEleve, ADebut, AFin);
    return a ? Affectation(a).DateDebut : 0;
}

TDateTime TRequetesEleve::GetDateFinDerniereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    TDateTime fin = 0;
    for (const uint32_t n : AffectationsDEleve(AEleve, G::Classe, ADebut, AFin))
        fin = std::max(fin, Affectation(n).DateFin);
    return fin;
}

TDateTime TRequetesEleve::GetDateDebutDerniereAffectationDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                                    TDateTime ADebut, TDateTime AFin) const {
    const TCardinalDynArray affectations = AffectationsDEleveDansRessource(AEleve, G::Classe, AClasse, ADebut, AFin);
    return affectations.empty() ? 0 : Affectation(affectations[affectations.Length() - 1]).DateDebut;
}

TDateTime TRequetesEleve::GetDateDebutScolariteContinue(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    const TCardinalDynArray affectations = AffectationsDEleve(AEleve, G::Classe, ADebut, AFin);
    if (affectations.empty())
        return AFin + 1;
    // From the latest-ending membership back; a membership held inside the
    // run found so far never moves its start later.
    TDateTime debut = Affectation(affectations[affectations.Length() - 1]).DateDebut;
    for (int32_t i = affectations.Length() - 2; i >= 0; --i) {
        const TypeRelationRessourceEleve& a = Affectation(affectations[i]);
        if (a.DateFin < debut - 1)
            break;
        debut = std::min(debut, a.DateDebut);
    }
    return debut;
}

TDateTime TRequetesEleve::GetDateFinScolariteContinue(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    const TCardinalDynArray affectations = AffectationsDEleve(AEleve, G::Classe, ADebut, AFin);
    if (affectations.empty())
        return ADebut - 1;
    TDateTime fin = Affectation(affectations[0]).DateFin;
    for (int32_t i = 1; i < affectations.Length(); ++i) {
        const TypeRelationRessourceEleve& a = Affectation(affectations[i]);
        if (a.DateDebut > fin + 1)
            break;
        fin = std::max(fin, a.DateFin);
    }
    return fin;
}

TDateTime TRequetesEleve::GetDateFinPeriodeCommune(std::span<const uint32_t> AEleves, TypeGenreRessource AGenre,
                                                   uint32_t ARessource, TDateTime ADebut, TDateTime AFin,
                                                   bool ACouper) const {
    if (AEleves.empty())
        return 0;
    TIntervalDatetimeDynArray communes;
    GetPeriodesDEleveDansRessource(AEleves[0], AGenre, ARessource, ADebut, AFin, ACouper, communes);
    for (std::size_t i = 1; i < AEleves.size() && !communes.empty(); ++i) {
        TIntervalDatetimeDynArray siennes;
        GetPeriodesDEleveDansRessource(AEleves[i], AGenre, ARessource, ADebut, AFin, ACouper, siennes);
        communes = IntersectionIntervalles(communes, siennes);
    }
    return communes.empty() ? 0 : JourDe(communes[communes.Length() - 1].DateFin);
}

TypeIntervalDateTime TRequetesEleve::GetPeriodeDeScolariteDansAnnee(uint32_t AEleve) const {
    TypeIntervalDateTime periode;
    periode.Initialiser(DebutAnnee(), FinAnnee());
    if (const TypeEleve* eleve = FXiEleve->Contenu(AEleve)) {
        periode.DateDebut = std::max(periode.DateDebut, eleve->DateEntreeEtablissement);
        if (eleve->DateSortieEtablissement != 0)
            periode.DateFin = std::min(periode.DateFin, eleve->DateSortieEtablissement);
    }
    return periode;
}

TDateTime TRequetesEleve::GetDateDebutScolarite(uint32_t AEleve, bool AScolaritePrecedente) const {
    const TypeEleve* eleve = FXiEleve->Contenu(AEleve);
    if (!eleve)
        return 0;
    if (AScolaritePrecedente)
        return eleve->ScolaritePrecedente.DateDebutScolarite;
    const TDateTime debut = eleve->ScolariteActive.DateDebutScolarite;
    return debut != 0 ? debut : DebutAnnee();
}

TDateTime TRequetesEleve::GetDateFinScolarite(uint32_t AEleve, bool AScolaritePrecedente) const {
    const TypeEleve* eleve = FXiEleve->Contenu(AEleve);
    if (!eleve)
        return 0;
    if (AScolaritePrecedente)
        return eleve->ScolaritePrecedente.DateFinScolarite;
    const TDateTime fin = eleve->ScolariteActive.DateFinScolarite;
    return fin != 0 ? fin : FinAnnee();
}

} // namespace vsm
