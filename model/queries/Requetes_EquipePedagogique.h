#pragma once
// Who teaches whom: the teaching team of a class, a class part or a group
// (the teachers who have a course or a service with it, and on request its
// principal teachers), the teachers of a student, the subjects of a teacher,
// the teachers of a subject, and the classes, groups and teachers without any
// teaching. While it gathers a team it can also total, per teacher and
// subject, the weekly teaching time over a set of weeks.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/DynArray.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/Type_GAEV.h"
#include "store/xi/BaseXi.h"

#include <map>
#include <span>

namespace vsm {

class TListeMatiereDureeParRessource;
class TParametresAnnee;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesNiveau;
class TRequetesRessource;
class TRequetesServiceNotation;
class TRequetesSubstituts;
class TXiAnnulationCours;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiHorsEquipePedagogiqueRestreinte;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiService;

// Teacher number -> weeks already counted.
using TDicProfDomaine = std::map<uint32_t, TypeDomaine>;
// Course number -> its teachers' counted weeks.
using TDicCoursProfDomaine = std::map<uint32_t, TDicProfDomaine>;

// The weeks already counted per course and teacher while one team is gathered,
// so that a teacher's time in a course is counted once however many related
// resources reach the course.
class TListeCoursProfDomaine {
public:
    void Vider() { FListeCours.clear(); }
    // Stores the weeks, or unites them with those already held (within weeks 1 to 52).
    void AjouterUnDomaineAuProfPourLeCours(uint32_t ANumeroCours, uint32_t ANumeroProf, const TypeDomaine& ADomaine);
    // The empty set of weeks when none.
    TypeDomaine DomainePourLeProfesseurEtLeCours(uint32_t ANumeroCours, uint32_t ANumeroProf) const;

private:
    TDicCoursProfDomaine FListeCours;
};

class TRequetesEquipePedagogique : public TRequetesXi {
public:
    TRequetesEquipePedagogique(TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TRequetesSubstituts* ARequetesSubstituts,
                               TRequetesServiceNotation* ARequetesServiceNotation, TRequetesNiveau* ARequetesNiveau,
                               TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                               TRequetesRessource* ARequetesRessource, TRequetesEleve* ARequetesEleve,
                               TRequetesCours* ARequetesCours, TParametresAnnee* AParametresAnnee,
                               TXiHorsEquipePedagogiqueRestreinte* AXiHorsEquipePedagogiqueRestreinte,
                               TXiAnnulationCours* AXiAnnulationCours, TXiMatiere* AXiMatiere, TXiGroupe* AXiGroupe,
                               TXiService* AXiService, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                               TXiRelationCoursRessource* AXiRelationCoursRessource,
                               TXiPartieDeClasse* AXiPartieDeClasse, TXiCours* AXiCours, TXiClasse* AXiClasse);

    // Weeks 1 to 52.
    static TypeDomaine DomaineAnneeComplete();

    // --- Teams (ascending sets of teachers)
    // AGenre: a group, a class or a class part (any other kind gives nothing).
    // Durations are only totalled with ADurees and AAvecDurees.
    void GetEquipeDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                              bool AAvecProfsPrincipaux, bool AAvecClasse, bool AAvecPartiesDeClasse,
                              bool AAvecDurees, TListeMatiereDureeParRessource* ADurees, TypeEnsembleStatut AStatuts,
                              TCardinalDynArray& AProfesseurs);
    void GetProfesseursDeClasse(uint32_t AClasse, bool AAvecProfsPrincipaux, bool AAvecPartiesDeClasse,
                                TypeEnsembleStatut AStatuts, TCardinalDynArray& AProfesseurs);
    void GetProfesseursDeGroupe(uint32_t AGroupe, TypeEnsembleStatut AStatuts, TCardinalDynArray& AProfesseurs);
    bool EstProfesseurDeClasse(uint32_t AProfesseur, uint32_t AClasse, bool AAvecProfsPrincipaux,
                               bool AAvecPartiesDeClasse, TypeEnsembleStatut AStatuts);
    bool EstProfesseurDeGroupe(uint32_t AProfesseur, uint32_t AGroupe, TypeEnsembleStatut AStatuts);
    void GetProfesseursDeGroupes(std::span<const uint32_t> AGroupes, const TypeDomaine& ADomaine,
                                 uint32_t AProfesseurExclu, TypeEnsembleStatut AStatuts,
                                 TCardinalDynArray& AProfesseurs);
    void GetProfesseursDeClasses(std::span<const uint32_t> AClasses, const TypeDomaine& ADomaine,
                                 bool AAvecProfsPrincipaux, bool AAvecPartiesDeClasse, uint32_t AProfesseurExclu,
                                 TypeEnsembleStatut AStatuts, TCardinalDynArray& AProfesseurs);
    // Adds to AProfesseurs (not emptied first).
    void GetProfesseursDEleve(uint32_t AEleve, const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                              bool AAvecDurees, TypeOptionElevesGAEV AOption, TListeMatiereDureeParRessource* ADurees,
                              TypeEnsembleStatut AStatuts, TypeEnsembleCardinal& AProfesseurs);
    // The team members who teach, in the class or one of its groups, a subject
    // service of one of the subjects.
    void GetProfesseursDeClassePourMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres,
                                            TCardinalDynArray& AProfesseurs);

    // --- Subjects and teachers (ascending sets)
    // AClasse 0: every class.
    void GetMatieresDeProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse, TCardinalDynArray& AMatieres);
    void GetMatieresDeProfesseur(uint32_t AProfesseur, TCardinalDynArray& AMatieres);
    void GetMetaMatieresDeProfesseur(uint32_t AProfesseur, TCardinalDynArray& AMetaMatieres);
    // In name order; subject 0: the teachers who teach no subject.
    void GetProfesseursDeMatiere(uint32_t AMatiere, TCardinalDynArray& AProfesseurs);
    void GetClassesDeProfesseur(uint32_t AProfesseur, bool AAvecCours, bool ASansGroupes, TCardinalDynArray& AClasses);

    // --- Principal teachers and unused structures
    bool EstProfPrincipalDEleve(uint32_t AProfesseur, uint32_t AEleve);
    bool EstProfPrincipal(uint32_t AProfesseur);
    bool EstProfPrincipalDeTroisieme(uint32_t AProfesseur);
    bool ProfesseurAEnseignement(uint32_t AProfesseur);
    // In name order.
    void GetProfesseursSansEnseignement(TCardinalDynArray& AProfesseurs);
    bool ClasseEstUtilisee(uint32_t AClasse);
    // In name order, the empty class left out.
    void GetClassesInutilisees(TCardinalDynArray& AClasses);
    bool GroupeEstUtilise(uint32_t AGroupe);
    // In name order, the empty group left out.
    void GetGroupesInutilises(TCardinalDynArray& AGroupes);

private:
    void AjouterProfsPrincipaux(uint32_t AClasse, TypeEnsembleCardinal& AProfesseurs) const;
    void AjouterProfesseursDeServices(std::span<const uint32_t> AServices, TypeEnsembleCardinal& AProfesseurs) const;

    TXiProfesseur* FXiProfesseur;
    TRequetesSubstituts* FRequetesSubstituts;
    TRequetesServiceNotation* FRequetesServiceNotation;
    TRequetesNiveau* FRequetesNiveau;
    TRequetesCoursDeRessource* FRequetesCoursDeRessource;
    TRequetesRessource* FRequetesRessource;
    TRequetesEleve* FRequetesEleve;
    TRequetesCours* FRequetesCours;
    TParametresAnnee* FParametresAnnee;
    TXiHorsEquipePedagogiqueRestreinte* FXiHorsEquipePedagogiqueRestreinte;
    TXiAnnulationCours* FXiAnnulationCours;
    TXiMatiere* FXiMatiere;
    TXiGroupe* FXiGroupe;
    TXiService* FXiService;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiCours* FXiCours;
    TXiClasse* FXiClasse;
};

} // namespace vsm
