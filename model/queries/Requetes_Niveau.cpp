#include "model/queries/Requetes_Niveau.h"

#include "core/containers/ListeCardinal.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"

namespace vsm {

namespace {

using G = TypeGenreRessource;

void Rendre(const TypeEnsembleCardinal& AEnsemble, TCardinalDynArray& AResultat) { AResultat = AEnsemble.Items(); }

} // namespace

TRequetesNiveau::TRequetesNiveau(TBaseXi* ABase, TXiClasse* AXiClasse, TXiGroupe* AXiGroupe, TXiMEF* AXiMEF,
                                 TXiNiveau* AXiNiveau, TXiRelationCoursRessource* AXiRelationCoursRessource,
                                 TXiHistorique* AXiHistorique, TRequetesGroupe* ARequetesGroupe)
    : TRequetesXi(ABase), FXiClasse(AXiClasse), FXiGroupe(AXiGroupe), FXiMEF(AXiMEF), FXiNiveau(AXiNiveau),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FXiHistorique(AXiHistorique),
      FRequetesGroupe(ARequetesGroupe) {}

TypeEnsembleCardinal TRequetesNiveau::NiveauxDeCours(uint32_t ACours) const {
    TypeEnsembleCardinal niveaux;
    if (ACours == 0)
        return niveaux;
    for (const uint32_t r : FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenre(ACours, G::Classe))
        if (const TypeRelationCoursRessource* rel = FXiRelationCoursRessource->Contenu(r))
            if (const TypeClasse* classe = FXiClasse->Contenu(rel->NumeroRessource))
                if (classe->NumeroNiveau != 0)
                    niveaux.Add(classe->NumeroNiveau);
    for (const uint32_t r : FXiRelationCoursRessource->GetNumerosRelationsDuCoursDeGenre(ACours, G::Groupe))
        if (const TypeRelationCoursRessource* rel = FXiRelationCoursRessource->Contenu(r)) {
            TCardinalDynArray duGroupe;
            FRequetesGroupe->GetNiveauxDeGroupe(rel->NumeroRessource, duGroupe);
            niveaux.Add(std::span<const uint32_t>(duGroupe.data(), duGroupe.size()));
        }
    return niveaux;
}

void TRequetesNiveau::GetNiveauxDeCours(uint32_t ACours, TCardinalDynArray& ANiveaux) const {
    Rendre(NiveauxDeCours(ACours), ANiveaux);
}

TCardinalDynArray TRequetesNiveau::RelationsDuProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                                          bool AAnneeEntiere, const TypeDomaine& ADomaine) const {
    if (AProfesseur == 0)
        return {};
    return FXiRelationCoursRessource->GetNumerosRelationsDeRessourceFiltrees(G::Professeur, AProfesseur, AStatuts,
                                                                             ADomaine, AAnneeEntiere);
}

uint32_t TRequetesNiveau::MatiereDeRelation(uint32_t ARelation) const {
    const TypeRelationCoursRessource* rel = FXiRelationCoursRessource->Contenu(ARelation);
    if (!rel)
        return 0;
    // The subject and course tables are not among what this object is
    // given: they are taken from the base, which registers them by class.
    // The default subject stands for "no subject" on a relation.
    const TXiMatiere* xiMatiere = Base()->GetTableFromType<TXiMatiere>();
    const uint32_t sansMatiere = xiMatiere ? xiMatiere->GetNumeroMatiereParDefaut() : 0;
    if (rel->NumeroMatiere != 0 && rel->NumeroMatiere != sansMatiere)
        return rel->NumeroMatiere;
    const TXiCours* xiCours = Base()->GetTableFromType<TXiCours>();
    const TypeCours* cours = xiCours ? xiCours->Contenu(rel->NumeroCours) : nullptr;
    return cours ? cours->NumeroMatiere : 0;
}

void TRequetesNiveau::GetNiveauxDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts, bool AAnneeEntiere,
                                             const TypeDomaine& ADomaine, TCardinalDynArray& ANiveaux) const {
    TypeEnsembleCardinal niveaux;
    for (const uint32_t r : RelationsDuProfesseur(AProfesseur, AStatuts, AAnneeEntiere, ADomaine))
        niveaux.Add(NiveauxDeCours(FXiRelationCoursRessource->Contenu(r)->NumeroCours));
    Rendre(niveaux, ANiveaux);
}

void TRequetesNiveau::GetNiveauxDeProfesseurDansMatiere(uint32_t AProfesseur, uint32_t AMatiere, bool AAnneeEntiere,
                                                        const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                                        TCardinalDynArray& ANiveaux) const {
    TypeEnsembleCardinal niveaux;
    for (const uint32_t r : RelationsDuProfesseur(AProfesseur, AStatuts, AAnneeEntiere, ADomaine))
        if (MatiereDeRelation(r) == AMatiere)
            niveaux.Add(NiveauxDeCours(FXiRelationCoursRessource->Contenu(r)->NumeroCours));
    Rendre(niveaux, ANiveaux);
}

void TRequetesNiveau::GetMatieresDeProfesseurAuNiveau(uint32_t AProfesseur, uint32_t ANiveau, bool AAnneeEntiere,
                                                      const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                                      TCardinalDynArray& AMatieres) const {
    TypeEnsembleCardinal matieres;
    for (const uint32_t r : RelationsDuProfesseur(AProfesseur, AStatuts, AAnneeEntiere, ADomaine))
        if (NiveauxDeCours(FXiRelationCoursRessource->Contenu(r)->NumeroCours).Contains(ANiveau))
            matieres.Add(MatiereDeRelation(r));
    Rendre(matieres, AMatieres);
}

void TRequetesNiveau::GetClassesDeNiveau(uint32_t ANiveau, TCardinalDynArray& AClasses) const {
    TCardinalDynArray classes;
    FXiClasse->GetNumerosParNumeroNiveau(ANiveau, classes);
    TypeEnsembleCardinal e;
    e.Add(std::span<const uint32_t>(classes.data(), classes.size()));
    Rendre(e, AClasses);
}

void TRequetesNiveau::GetNiveauxAvecClasses(TCardinalDynArray& ANiveaux) const {
    TypeListeCardinal liste;
    for (const uint32_t n : FXiNiveau->Numeros()) {
        TCardinalDynArray classes;
        FXiClasse->GetNumerosParNumeroNiveau(n, classes);
        if (!classes.empty())
            liste.Append(n);
    }
    ANiveaux = liste.Items();
}

bool TRequetesNiveau::NiveauEstUtilise(uint32_t ANiveau) const {
    if (ANiveau == 0)
        return false;
    TCardinalDynArray numeros;
    FXiClasse->GetNumerosParNumeroNiveau(ANiveau, numeros);
    if (!numeros.empty())
        return true;
    FXiHistorique->GetNumerosHistoriquesDeNiveau(ANiveau, numeros);
    return !numeros.empty();
}

void TRequetesNiveau::GetNiveauxUtilises(TCardinalDynArray& ANiveaux) const {
    TypeListeCardinal liste;
    for (const uint32_t n : FXiNiveau->Numeros())
        if (NiveauEstUtilise(n))
            liste.Append(n);
    ANiveaux = liste.Items();
}

uint32_t TRequetesNiveau::NombreNiveauxUtilises() const {
    TCardinalDynArray niveaux;
    GetNiveauxUtilises(niveaux);
    return uint32_t(niveaux.size());
}

bool TRequetesNiveau::NiveauEstSupprimable(uint32_t ANiveau) const {
    return ANiveau != 0 && FXiNiveau->EstSupprimable(ANiveau) && !NiveauEstUtilise(ANiveau);
}

void TRequetesNiveau::GetNiveauxSupprimables(TCardinalDynArray& ANiveaux) const {
    TypeListeCardinal liste;
    for (const uint32_t n : FXiNiveau->Numeros())
        if (NiveauEstSupprimable(n))
            liste.Append(n);
    ANiveaux = liste.Items();
}

} // namespace vsm
