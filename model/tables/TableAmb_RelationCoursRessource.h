#pragma once
// The resources of the courses: a relation says that a teacher, a group, a
// class, a class part or a room takes part in a course in the weeks of its
// DomaineRelation. A relation meets a set of weeks when they have a week 1 to
// 52 in common; its domain is empty when it holds none of those weeks.
//
// Lookups never raise: an absent course or relation gives empty results.
// Sets of course statuses and kinships are bit sets (bit s for the value s).

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/Type_Collections_GenreRessource.h"
#include "model/tables/Type_ListesRessources.h"
#include "model/tables/decl/CoursRessources.h"
#include "model/tables/decl/Cours.h"

#include <QtCore/QString>

namespace vsm {

// A set of TypeParenteCours: bit p for the kinship p.
using TypeEnsembleParentes = uint8_t;

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
public:
    using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

    void DeclarerReferences() override;

    // --- Relations (in the order of the index named)
    // Course index: by kind, then resource.
    TCardinalDynArray GetNumerosRelationsDuCours(uint32_t ANumeroCours) const;
    TCardinalDynArray GetNumerosRelationsDuCoursDeGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre) const;
    TCardinalDynArray GetNumerosRelationsCoursRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                        uint32_t ANumeroRessource) const;
    // Resource index: by course.
    TCardinalDynArray GetNumerosRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre) const;
    // By relation number.
    TCardinalDynArray GetNumerosRelationsDeAlternance(uint32_t ANumeroAlternance) const;
    TCardinalDynArray GetNumerosRelationsDeMatiere(uint32_t ANumeroMatiere) const;
    TCardinalDynArray GetNumerosRelationsDePonderation(uint32_t ANumeroPonderation) const;
    // The first relation of the course with that resource; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumeroRessource) const;

    // The same, keeping the relations that meet ADomaine.
    TCardinalDynArray GetNumerosRelationsDuCoursDansDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
    TCardinalDynArray GetNumerosRelationsDuCoursDeGenreDansDomaine(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                                   const TypeDomaine& ADomaine) const;
    TCardinalDynArray GetNumerosRelationsCoursRessourceDansDomaine(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                                   uint32_t ANumeroRessource,
                                                                   const TypeDomaine& ADomaine) const;
    TCardinalDynArray GetNumerosRelationsDeRessourceDansDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                const TypeDomaine& ADomaine) const;
    // A resource's relations, by course, that meet ADomaine (any when
    // ASansTestDomaine) and whose course has a status of AStatuts.
    TCardinalDynArray GetNumerosRelationsDeRessourceFiltrees(TypeGenreRessource AGenre, uint32_t ANumero,
                                                             TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                             bool ASansTestDomaine) const;

    // --- Resources of a course
    // Ascending numbers of the resources of one kind whose relation meets ADomaine.
    TCardinalDynArray GetRessourcesDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                           const TypeDomaine& ADomaine) const;
    uint32_t NombreRessourcesDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                     const TypeDomaine& ADomaine) const {
        return uint32_t(GetRessourcesDuCours(ANumeroCours, AGenre, ADomaine).size());
    }
    // The same for every kind at once (the sets are emptied first).
    void GetRessourcesParGenreDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      TypeEnsemblesRessources& AEnsembles) const;
    // In course-index order, repeats kept (the lists are emptied first).
    void GetListesRessourcesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                    TypeListesRessources& AListes) const;
    // Every relation when ASansTestDomaine; else those meeting ADomaine and,
    // when AAvecDomaineVide, those whose domain is empty.
    void GetRessourcesParGenreDuCoursEtendu(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASansTestDomaine,
                                            bool AAvecDomaineVide, TypeEnsemblesRessources& AEnsembles) const;
    // The same relations as pairs in course-index order; a pair already there
    // comes again only when AAvecDoublons (the list is emptied first).
    void GetListeRessourcesDuCours(uint32_t ANumeroCours, bool ASansTestDomaine, bool AAvecDomaineVide,
                                   bool AAvecDoublons, const TypeDomaine& ADomaine,
                                   TypeListeGenreRessourceEtNumero& AListe) const;
    // Ascending, whatever the weeks.
    TCardinalDynArray GetRessourcesDuCoursDeGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre) const;
    TCardinalDynArray GetProfesseursDuCours(uint32_t ANumeroCours) const {
        return GetRessourcesDuCoursDeGenre(ANumeroCours, TypeGenreRessource::Professeur);
    }
    uint32_t NombreProfesseursDuCours(uint32_t ANumeroCours) const {
        return uint32_t(GetProfesseursDuCours(ANumeroCours).size());
    }
    // The smallest class (group) number of the course; 0 when none.
    uint32_t GetPremiereClasseDuCours(uint32_t ANumeroCours) const;
    uint32_t GetPremierGroupeDuCours(uint32_t ANumeroCours) const;
    // The name of the course's first room, by number, that has one; empty when none.
    QString GetNomSalleDuCours(uint32_t ANumeroCours) const;
    // The group name of the one teacher relation meeting ADomaine; empty
    // when there is none or more than one.
    QString GetNomGroupeDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
    // The weeks of ADomaine in which the resource takes part in the course.
    TypeDomaine GetDomaineRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                                             const TypeDomaine& ADomaine) const;
    // A teacher, group or class of the course is in the working selection;
    // always True for class parts and rooms.
    bool EstCoursExtrait(uint32_t ANumeroCours, TypeGenreRessource AGenre) const;
    // The relations of the course sharing a non-empty group name (case
    // counts) with another; True when there are some (the set is emptied first).
    bool ChercherNomsDeGroupeEnDouble(uint32_t ANumeroCours, TypeEnsembleCardinal& AEnsemble) const;

    // --- Courses of a resource (ascending)
    // The courses of the resource's relations that meet ADomaine (any when
    // ASansTestDomaine), with a status of AStatuts and a kinship outside AParentesExclues.
    TCardinalDynArray GetCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                          const TypeDomaine& ADomaine, TypeEnsembleParentes AParentesExclues,
                                          bool ASansTestDomaine) const;
    TCardinalDynArray GetCoursDeRessourceSansFiltre(uint32_t ANumero, TypeGenreRessource AGenre) const;
    TCardinalDynArray GetCoursDeProfesseur(uint32_t ANumero) const {
        return GetCoursDeRessourceSansFiltre(ANumero, TypeGenreRessource::Professeur);
    }
    TCardinalDynArray GetCoursDeGroupe(uint32_t ANumero) const {
        return GetCoursDeRessourceSansFiltre(ANumero, TypeGenreRessource::Groupe);
    }
    TCardinalDynArray GetCoursDeClasse(uint32_t ANumero) const {
        return GetCoursDeRessourceSansFiltre(ANumero, TypeGenreRessource::Classe);
    }
    // The resource has a relation (never for 0).
    bool ProfesseurACours(uint32_t ANumero) const { return ARelation(TypeGenreRessource::Professeur, ANumero); }
    bool ClasseACours(uint32_t ANumero) const { return ARelation(TypeGenreRessource::Classe, ANumero); }
    bool GroupeACours(uint32_t ANumero) const { return ARelation(TypeGenreRessource::Groupe, ANumero); }
    // The first class of each of the teacher's courses, ascending.
    TCardinalDynArray GetClassesDeProfesseur(uint32_t ANumeroProfesseur) const;
    // (course, weeks of the relation) of each filtered relation, in walk order.
    TypeNumerosEtDomaines GetCoursEtDomainesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TypeEnsembleStatut AStatuts,
                                                        const TypeDomaine& ADomaine) const;
    // Every resource of the kind that has a relation, ascending.
    TCardinalDynArray GetRessourcesDeGenreAvecCours(TypeGenreRessource AGenre) const;
    // The courses of the class (else of the group, else none) with the subject,
    // duration, place and status of ACours.
    TCardinalDynArray GetCoursSemblables(const TypeCours& ACours, uint32_t ANumeroClasse, uint32_t ANumeroGroupe) const;
    TCardinalDynArray GetCoursSemblablesSansStatut(const TypeCours& ACours, uint32_t ANumeroClasse,
                                                   uint32_t ANumeroGroupe) const;
    // The relation of the course with ANumeroRessource (same kind) at the rank
    // ANumeroRelation has among the course's relations with its own resource; 0 when none.
    uint32_t GetRelationCorrespondante(uint32_t ANumeroRelation, uint32_t ANumeroRessource) const;

    // --- Subjects
    // A teacher's own subject when it is not the default subject, else the
    // course's subject; 0 for an absent relation.
    uint32_t GetMatiereDeRelation(uint32_t ANumeroRelation) const;
    // Ascending; only the courses whose first class is ANumeroClasse when it is not 0.
    TCardinalDynArray GetMatieresDeProfesseurDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                        TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                        bool ASansTestDomaine) const;
    TCardinalDynArray GetMatieresDeProfesseur(uint32_t ANumeroProfesseur, TypeEnsembleStatut AStatuts,
                                              const TypeDomaine& ADomaine, bool ASansTestDomaine) const {
        return GetMatieresDeProfesseurDansClasse(ANumeroProfesseur, 0, AStatuts, ADomaine, ASansTestDomaine);
    }
    // Empty unless the three numbers are given.
    TCardinalDynArray GetCoursDeProfesseurMatiereClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere,
                                                        uint32_t ANumeroClasse, TypeEnsembleStatut AStatuts,
                                                        const TypeDomaine& ADomaine, bool ASansTestDomaine) const;

protected:
    // A required teacher of the default subject, every week, the empty rhythm.
    void InitialiserArticleVide(TypeRelationCoursRessource& AArticle) override;

private:
    bool ARelation(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // The teacher, group or class is in the working selection.
    bool RessourceExtraite(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // The relations of AIndex equal to ACle on ANiveau keys that meet ADomaine.
    TCardinalDynArray DansDomaine(TIndexComparaison<TypeRelationCoursRessource>* AIndex,
                                  const TypeRelationCoursRessource& ACle, int32_t ANiveau,
                                  const TypeDomaine& ADomaine) const;
    // The relations of the course chosen as GetRessourcesParGenreDuCoursEtendu does.
    TCardinalDynArray RelationsChoisies(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASansTestDomaine,
                                        bool AAvecDomaineVide) const;
    TCardinalDynArray CoursSemblables(const TypeCours& ACours, uint32_t ANumeroClasse, uint32_t ANumeroGroupe,
                                      bool AAvecStatut) const;
    const TypeRelationCoursRessource& Relation(uint32_t ANumero) const;
};

} // namespace vsm
