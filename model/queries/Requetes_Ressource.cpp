#include "model/queries/Requetes_Ressource.h"

#include "model/queries/Requetes_Groupe.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "model/tables/TableAmb_RelationSalles.h"
#include "model/tables/TableAmb_Salle.h"

#include <algorithm>
#include <map>

namespace vsm {

namespace {

// Every member of a group of rooms, plain rooms and groups alike.
constexpr uint8_t cToutesLesSalles = OptionSallesSimples | OptionGroupes | OptionSallesDesSousGroupes;

void Ajouter(TypeListeGenreRessourceEtNumero& AListe, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeGenreRessourceEtNumero r;
    r.Init(AGenre, ANumero);
    AListe.Append(r);
}

void AjouterTous(TypeListeGenreRessourceEtNumero& AListe, TypeGenreRessource AGenre,
                 const TCardinalDynArray& ANumeros) {
    for (uint32_t n : ANumeros)
        Ajouter(AListe, AGenre, n);
}

} // namespace

TXiClientServeur_* TableDeGenre(const TAssocParGenreValeurEtTable& AAssoc, TypeGenreRessource AGenre) {
    return AAssoc.TableDuGenre(&TypeInfoTypeGenreRessource, uint32_t(AGenre));
}

TRequetesRessource::TRequetesRessource(TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TXiGroupe* AXiGroupe,
                                       TXiClasse* AXiClasse, TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                                       TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                                       TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse,
                                       TXiRelationSalles* AXiRelationSalles, TAssocParGenreValeurEtTable* AAssocGenres,
                                       TRequetesDomaines* ARequetesDomaines, TRequetesGroupe* ARequetesGroupe)
    : TRequetesXi(ABase), FXiProfesseur(AXiProfesseur), FXiGroupe(AXiGroupe), FXiClasse(AXiClasse),
      FXiPartieDeClasse(AXiPartieDeClasse), FXiSalle(AXiSalle),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante), FXiRelationPartiesDeClasse(AXiRelationPartiesDeClasse),
      FXiRelationSalles(AXiRelationSalles), FAssocGenres(AAssocGenres), FRequetesDomaines(ARequetesDomaines),
      FRequetesGroupe(ARequetesGroupe) {
    for (int g = 0; g < cNbGenresRessource; ++g)
        FTablesDeGenre[g] = TableDeGenre(*FAssocGenres, TypeGenreRessource(g));
}

int32_t TRequetesRessource::GetNombreDOccurences(TypeGenreRessource AGenre, uint32_t ANumero) const {
    const TXiClientServeur_* table = FTablesDeGenre[int(AGenre)];
    if (table == nullptr || !table->ExisteArticle(ANumero))
        return 0;
    switch (AGenre) {
    case TypeGenreRessource::Professeur: {
        TypeProfesseur p;
        FXiProfesseur->LireArticleSiExiste(ANumero, p);
        return p.NombreDOccurences;
    }
    case TypeGenreRessource::Salle: {
        TypeSalle s;
        FXiSalle->LireArticleSiExiste(ANumero, s);
        return s.NombreDOccurences;
    }
    default:
        return 1;
    }
}

bool TRequetesRessource::EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero) const {
    if (AGenre != TypeGenreRessource::Professeur && AGenre != TypeGenreRessource::Salle)
        return false;
    return GetNombreDOccurences(AGenre, ANumero) > 1;
}

uint32_t TRequetesRessource::GetNumeroArticleParDefaut(TypeGenreRessource AGenre) const {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return FXiProfesseur->NumeroProfesseurParDefaut();
    case TypeGenreRessource::Groupe:
        return FXiGroupe->NumeroGroupeVide();
    case TypeGenreRessource::Classe:
        return FXiClasse->NumeroClasseVide();
    case TypeGenreRessource::PartieDivision:
        return FXiPartieDeClasse->NumeroPartieVide();
    case TypeGenreRessource::Salle:
        return FXiSalle->GetNumeroSalleParDefaut();
    }
    return 0;
}

uint32_t TRequetesRessource::GetCalendrierPreferentiel(TypeGenreRessource AGenre, uint32_t ANumero) const {
    std::set<uint32_t> vus;
    return CalendrierPreferentiel(AGenre, ANumero, vus);
}

uint32_t TRequetesRessource::CalendrierPreferentiel(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    std::set<uint32_t>& AGroupesVus) const {
    const TXiClientServeur_* table = FTablesDeGenre[int(AGenre)];
    if (table == nullptr || !table->ExisteArticle(ANumero))
        return 0;
    switch (AGenre) {
    case TypeGenreRessource::Classe: {
        TypeClasse c;
        FXiClasse->LireArticleSiExiste(ANumero, c);
        return c.NumeroCalendrierPreferentiel;
    }
    case TypeGenreRessource::PartieDivision: {
        TypePartieDeClasse p;
        FXiPartieDeClasse->LireArticleSiExiste(ANumero, p);
        TypeClasse c;
        FXiClasse->LireArticleSiExiste(p.NumeroClasse, c);
        return c.NumeroCalendrierPreferentiel;
    }
    case TypeGenreRessource::Groupe: {
        // A group made (even indirectly) of itself adds nothing more.
        if (!AGroupesVus.insert(ANumero).second)
            return 0;
        TypeListeGenreRessourceEtNumero composantes;
        FXiRelationGroupeComposante->GetComposantesDuGroupe(ANumero, composantes);
        TGenreRessourceEtNumeroDynArray tableau(composantes.Count());
        for (int32_t i = 0; i < composantes.Count(); ++i)
            tableau[i] = composantes[i];
        bool plusieurs = false;
        const uint32_t calendrier = CalendrierMajoritaire(tableau, plusieurs, AGroupesVus);
        return plusieurs ? 0 : calendrier;
    }
    default:
        return 0;
    }
}

uint32_t TRequetesRessource::GetCalendrierMajoritaire(const TGenreRessourceEtNumeroDynArray& ARessources,
                                                      bool& APlusieurs) const {
    std::set<uint32_t> vus;
    return CalendrierMajoritaire(ARessources, APlusieurs, vus);
}

uint32_t TRequetesRessource::CalendrierMajoritaire(const TGenreRessourceEtNumeroDynArray& ARessources, bool& APlusieurs,
                                                   std::set<uint32_t>& AGroupesVus) const {
    std::map<uint32_t, int32_t> comptes;
    for (const TypeGenreRessourceEtNumero& r : ARessources) {
        const uint32_t calendrier = CalendrierPreferentiel(r.Genre, r.Numero, AGroupesVus);
        if (calendrier != 0)
            ++comptes[calendrier];
    }
    APlusieurs = comptes.size() > 1;
    uint32_t premier = 0;
    int32_t meilleur = 0;
    int32_t second = 0;
    for (const auto& [calendrier, compte] : comptes) {
        if (compte > meilleur) {
            second = meilleur;
            meilleur = compte;
            premier = calendrier;
        } else if (compte > second) {
            second = compte;
        }
    }
    return meilleur > 0 && meilleur != second ? premier : 0;
}

void TRequetesRessource::GetRessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                            TypeListeGenreRessourceEtNumero& AListe, bool AAvecFamilleSalles,
                                            bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes) const {
    AListe.Clear();
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        Ajouter(AListe, AGenre, ANumero);
        break;
    case TypeGenreRessource::Groupe:
        Ajouter(AListe, AGenre, ANumero);
        if (AAvecComposantes) {
            TypeListeGenreRessourceEtNumero composantes;
            FXiRelationGroupeComposante->GetComposantesDuGroupe(ANumero, composantes);
            AListe.Append(composantes);
        }
        break;
    case TypeGenreRessource::Classe: {
        Ajouter(AListe, AGenre, ANumero);
        if (AAvecGroupes) {
            TCardinalDynArray groupes;
            FRequetesGroupe->GetGroupesDeClasse(ANumero, groupes);
            AjouterTous(AListe, TypeGenreRessource::Groupe, groupes);
        }
        if (AAvecComposantes) {
            TCardinalDynArray parties;
            FXiPartieDeClasse->GetNumerosDeClasse(ANumero, parties);
            AjouterTous(AListe, TypeGenreRessource::PartieDivision, parties);
        }
        break;
    }
    case TypeGenreRessource::PartieDivision: {
        if (AAvecGroupes)
            AjouterTous(AListe, TypeGenreRessource::Groupe,
                        FXiRelationGroupeComposante->GetNumerosGroupesDeComposante(AGenre, ANumero));
        if (AAvecParents) {
            TypePartieDeClasse p;
            FXiPartieDeClasse->LireArticleSiExiste(ANumero, p);
            Ajouter(AListe, TypeGenreRessource::Classe, p.NumeroClasse);
        }
        Ajouter(AListe, AGenre, ANumero);
        if (AAvecComposantes)
            AjouterTous(AListe, AGenre, FXiRelationPartiesDeClasse->GetPartiesLiees(ANumero));
        break;
    }
    case TypeGenreRessource::Salle: {
        const uint8_t situation = FXiRelationSalles->GetSituationSalle(ANumero);
        if (situation == SituationSalleSimple) {
            Ajouter(AListe, AGenre, ANumero);
        } else if (AAvecFamilleSalles) {
            const uint32_t racine = FXiRelationSalles->GetGroupeRacine(ANumero);
            Ajouter(AListe, AGenre, racine);
            AjouterTous(AListe, AGenre, FXiRelationSalles->GetSallesDuGroupe(racine, cToutesLesSalles));
        } else {
            const uint32_t groupe = FXiRelationSalles->GetGroupeDeSalle(ANumero);
            if (AAvecParents && (situation & SituationDansGroupe) != 0)
                Ajouter(AListe, AGenre, groupe);
            if (AAvecComposantes && (AAvecParents || (situation & SituationGroupe) != 0)) {
                if ((situation & SituationGroupe) != 0) {
                    Ajouter(AListe, AGenre, ANumero);
                    AjouterTous(AListe, AGenre, FXiRelationSalles->GetSallesDuGroupe(ANumero, cToutesLesSalles));
                } else if (groupe != 0) {
                    AjouterTous(AListe, AGenre, FXiRelationSalles->GetSallesDuGroupe(groupe, cToutesLesSalles));
                }
            } else {
                Ajouter(AListe, AGenre, ANumero);
            }
        }
        break;
    }
    }
}

void TRequetesRessource::GetRessourcesLieesEtendues(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TGenreRessourceEtNumeroDynArray& ARessources,
                                                    bool AAvecFamilleSalles, bool AAvecGroupes, bool AAvecParents,
                                                    bool AAvecComposantes) const {
    TypeListeGenreRessourceEtNumero liste;
    GetRessourcesLiees(AGenre, ANumero, liste, AAvecFamilleSalles, AAvecGroupes, AAvecParents, AAvecComposantes);
    if (AGenre == TypeGenreRessource::Groupe && AAvecComposantes) {
        TypeEnsembleGenreRessourceEtNumero ensemble;
        for (int32_t i = 0; i < liste.Count(); ++i) {
            const TypeGenreRessourceEtNumero r = liste[i];
            ensemble.Add(r);
            if (r.Genre == AGenre && r.Numero == ANumero)
                continue;
            TypeListeGenreRessourceEtNumero liees;
            GetRessourcesLiees(r.Genre, r.Numero, liees, false, AAvecGroupes, true, true);
            for (int32_t j = 0; j < liees.Count(); ++j)
                ensemble.Add(liees[j]);
        }
        ARessources = ensemble.GetItems();
        return;
    }
    ARessources = liste.Items();
}

void TRequetesRessource::GetRessourcesParGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                               TypeEnsemblesRessources& AEnsembles) const {
    ViderEnsembles(AEnsembles);
    const bool classe = AGenre == TypeGenreRessource::Classe;
    TypeListeGenreRessourceEtNumero liste;
    GetRessourcesLiees(AGenre, ANumero, liste, false, classe || AGenre == TypeGenreRessource::PartieDivision, false,
                       classe);
    for (int32_t i = 0; i < liste.Count(); ++i) {
        const TypeGenreRessourceEtNumero r = liste[i];
        AEnsembles[size_t(r.Genre)].Add(r.Numero);
    }
    if (!classe)
        return;
    TypeEnsembleCardinal& groupes = AEnsembles[size_t(TypeGenreRessource::Groupe)];
    for (uint32_t partie : AEnsembles[size_t(TypeGenreRessource::PartieDivision)].GetItems())
        for (uint32_t g :
             FXiRelationGroupeComposante->GetNumerosGroupesDeComposante(TypeGenreRessource::PartieDivision, partie))
            groupes.Add(g);
}

bool TRequetesRessource::EstRessourceEnglobante(TypeGenreRessource AGenre, uint32_t ARessourceA,
                                                uint32_t ARessourceB) const {
    switch (AGenre) {
    case TypeGenreRessource::PartieDivision:
        return FXiRelationPartiesDeClasse->EstLiee(ARessourceA, ARessourceB);
    case TypeGenreRessource::Salle:
        return ARessourceA != 0 && (FXiRelationSalles->GetGroupeDeSalle(ARessourceB) == ARessourceA ||
                                    FXiRelationSalles->GetGroupeRacineOuZero(ARessourceB) == ARessourceA);
    default:
        return false;
    }
}

bool TRequetesRessource::ClasseAvecAppreciationsSurReleve(uint32_t AClasse) const {
    TypeClasse c;
    if (!FXiClasse->LireArticleSiExiste(AClasse, c))
        return false;
    // The transcript templates are not among what this object is given: the
    // base's own table is read.
    TXiMaquetteReleve* maquettes = Base()->GetTableFromType<TXiMaquetteReleve>();
    TypeMaquetteReleve m;
    return maquettes != nullptr && maquettes->LireArticleSiExiste(c.NumeroMaquetteReleve, m) && m.AfficherAppreciations;
}

bool TRequetesRessource::AvecAppreciationsSurReleve(TypeGenreRessource AGenre, const TCardinalDynArray& ANumeros,
                                                    TDateTime ADebut, TDateTime AFin) const {
    switch (AGenre) {
    case TypeGenreRessource::Classe:
        return std::any_of(ANumeros.begin(), ANumeros.end(),
                           [this](uint32_t c) { return ClasseAvecAppreciationsSurReleve(c); });
    case TypeGenreRessource::Groupe:
        for (uint32_t g : ANumeros) {
            TCardinalDynArray classes;
            FRequetesGroupe->GetClassesDesElevesDuGroupe(g, ADebut, AFin, classes);
            for (uint32_t c : classes)
                if (ClasseAvecAppreciationsSurReleve(c))
                    return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace vsm
