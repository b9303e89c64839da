#include "model/tables/TableAmb_RelationPersonnelRessource.h"

#include "model/tables/TableAmb_Classe.h"

namespace vsm {

void TXiRelationPersonnelRessource::DeclarerReferences() {
    TXiRelationPersonnelRessource_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

uint32_t TXiRelationPersonnelRessource::GetNumeroRelation(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre,
                                                          uint32_t ANumeroRessource) const {
    TypeRelationPersonnelRessource cle;
    cle.NumeroPersonnel = ANumeroPersonnel;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexNumeroPersonnelGenreRessourceNumeroRessource->ChercherPremier(cle, 3);
}

TCardinalDynArray TXiRelationPersonnelRessource::GetNumerosRelationsDePersonnel(uint32_t ANumeroPersonnel) const {
    TypeRelationPersonnelRessource cle;
    cle.NumeroPersonnel = ANumeroPersonnel;
    return FIndexNumeroPersonnel->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationPersonnelRessource::GetNumerosRelationsDeRessource(uint32_t ANumeroRessource,
                                                                               TypeGenreRessource AGenre) const {
    TypeRelationPersonnelRessource cle;
    cle.NumeroRessource = ANumeroRessource;
    cle.GenreRessource = AGenre;
    return FIndexNumeroRessourceGenreRessource->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationPersonnelRessource::GetNumerosRessourcesDePersonnel(uint32_t ANumeroPersonnel,
                                                                                TypeGenreRessource AGenre) const {
    TypeRelationPersonnelRessource cle;
    cle.NumeroPersonnel = ANumeroPersonnel;
    cle.GenreRessource = AGenre;
    TypeEnsembleCardinal ressources;
    for (uint32_t n : FIndexNumeroPersonnelGenreRessource->ChercherNumeros(cle, 2))
        ressources.Add(Contenu(n)->NumeroRessource);
    return ressources.GetItems();
}

TCardinalDynArray TXiRelationPersonnelRessource::GetNumerosPersonnelsDeRessource(uint32_t ANumeroRessource,
                                                                                TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal personnels;
    for (uint32_t n : GetNumerosRelationsDeRessource(ANumeroRessource, AGenre))
        personnels.Add(Contenu(n)->NumeroPersonnel);
    return personnels.GetItems();
}

void TXiRelationPersonnelRessource::GetClassesParNiveauDePersonnel(uint32_t ANumeroPersonnel,
                                                                   TypeClassesParNiveau& ADictionnaire,
                                                                   TCardinalDynArray& AClasses) const {
    ADictionnaire.clear();
    TypeEnsembleCardinal toutes;
    for (uint32_t n : GetNumerosRessourcesDePersonnel(ANumeroPersonnel, TypeGenreRessource::Classe)) {
        TypeClasse classe;
        if (!FXiClasse->LireArticleSiExiste(n, classe))
            continue;
        ADictionnaire[classe.NumeroNiveau].Add(n);
        toutes.Add(n);
    }
    AClasses = toutes.GetItems();
}

void TXiRelationPersonnelRessource::GetNiveauxEtClassesDePersonnel(uint32_t ANumeroPersonnel,
                                                                   TCardinalDynArray& ANiveaux,
                                                                   TCardinalDynArray& AClasses) const {
    TypeClassesParNiveau parNiveau;
    TCardinalDynArray classes;
    GetClassesParNiveauDePersonnel(ANumeroPersonnel, parNiveau, classes);
    TypeEnsembleCardinal reste;
    reste.Add(std::span<const uint32_t>(classes.data(), classes.size()));
    TypeEnsembleCardinal complets;
    for (const auto& [niveau, siennes] : parNiveau) {
        TCardinalDynArray duNiveau;
        FXiClasse->GetNumerosParNumeroNiveau(niveau, duNiveau);
        TypeEnsembleCardinal toutes;
        toutes.Add(std::span<const uint32_t>(duNiveau.data(), duNiveau.size()));
        if (toutes == siennes) {
            complets.Add(niveau);
            reste.Remove(toutes);
        }
    }
    ANiveaux = complets.GetItems();
    AClasses = reste.GetItems();
}

void TXiRelationPersonnelRessource::GetNiveauxCompletsDePersonnel(uint32_t ANumeroPersonnel,
                                                                  TCardinalDynArray& ANiveaux) const {
    TCardinalDynArray classes;
    GetNiveauxEtClassesDePersonnel(ANumeroPersonnel, ANiveaux, classes);
}

} // namespace vsm
