#pragma once
// The simple timetable of a resource over one week of the grid, one array
// per fortnight: which course occupies each place (or how many courses), and
// where the resource's wishes, unavailabilities and priorities lie.
//
// An entry packs, in its low 24 bits, a course number, a count of courses or
// cPlusieursCours; the bits under cMasqueMarques mark the availabilities.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "model/tables/decl/Disponibilites.h"
#include "store/xi/BaseXi.h"

#include <array>
#include <vector>

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationSalles;
class TXiSalle;

// One entry per place of the open week.
using TypeSimpleZORRessource = std::vector<uint32_t>;
// Fortnight 1, then fortnight 2.
using TypeZORRessource = std::array<TypeSimpleZORRessource, 2>;

class TRequetesCalculDisponibilite : public TRequetesXi {
public:
    static constexpr uint32_t cMasqueValeur = 0xFFFFFF;
    static constexpr uint32_t cPlusieursCours = 0xFFFFFF;
    static constexpr uint32_t cMasqueMarques = 0x7F000000;
    static constexpr uint32_t cPrioriteToutesSemaines = 0x01000000;
    static constexpr uint32_t cPriorite2 = 0x02000000;
    static constexpr uint32_t cPriorite1 = 0x04000000;
    static constexpr uint32_t cDisponibiliteToutesSemaines = 0x08000000;
    static constexpr uint32_t cVoeu = 0x10000000;
    static constexpr uint32_t cIndisponibiliteSouple = 0x20000000;
    static constexpr uint32_t cIndisponibiliteDure = 0x40000000;

    TRequetesCalculDisponibilite(TBaseXi* ABase, TXiDisponibilite* AXiDisponibilite, TXiCours* AXiCours,
                                 TXiRelationCoursRessource* AXiRelationCoursRessource, TXiSalle* AXiSalle,
                                 TXiRelationSalles* AXiRelationSalles, TXiPartieDeClasse* AXiPartieDeClasse,
                                 TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                                 TRequetesSubstituts* ARequetesSubstituts, TRequetesRessource* ARequetesRessource,
                                 TRequetesCoursDeRessource* ARequetesCoursDeRessource);

    // Both arrays get one entry per place of the open week.
    void InitialiserZor(TypeZORRessource& AZor) const;
    void ViderZor(TypeZORRessource& AZor) const;
    // The resource and those that go with it, merged; a multiple room counts
    // its courses instead of naming them.
    void CalculerZorRessourceEtLiees(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecGroupes,
                                     const TypeDomaine& ADomaine, bool AAvecSubstitutions, TypeZORRessource& AZor);
    // The resource's own courses and the availabilities that apply to it.
    void CalculerZorRessource(uint32_t ANumero, TypeGenreRessource AGenre, TypeZORRessource& AZor,
                              bool AAvecSubstitutions, const TypeDomaine& ADomaine, bool ACompter);
    void AjouterZorDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                               bool AAvecSubstitutions, bool ACumuler, TypeZORRessource& AZor);
    // Marks are joined; values are added with ACumuler, otherwise a place
    // holding two different courses gets cPlusieursCours.
    void FusionnerZor(bool ACumuler, const TypeZORRessource& ASource, TypeZORRessource& ACible) const;
    void PlacerCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecSubstitutions, bool ACompter,
                                const TypeDomaine& ADomaine, TypeZORRessource& AZor);
    // Nothing for a missing or father course, one placed outside the open
    // week, or (with AAvecSubstitutions) one changed over the weeks.
    void PlacerCoursDansZor(uint32_t ACours, TypeZORRessource& AZor, bool AAvecSubstitutions, bool ACompter,
                            const TypeDomaine& ADomaine);
    void AjouterDisponibilites(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero, TypeZORRessource& AZor,
                               const TypeDomaine& ADomaine) const;
    // For a searched room: the linked room, or (with AAussiSalleCherchee) the
    // searched room itself, occurs several times.
    bool EstSalleACumuler(TypeGenreRessource AGenre, uint32_t ANumero, bool AAussiSalleCherchee,
                          uint32_t ANumeroLiee) const;

private:
    uint32_t NombrePlaces() const;
    bool EstSalleMultiple(uint32_t ASalle) const;

    TXiDisponibilite* FXiDisponibilite;
    TXiCours* FXiCours;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiSalle* FXiSalle;
    TXiRelationSalles* FXiRelationSalles;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TParametresAnnee* FParametresAnnee;
    TParametresGrille* FParametresGrille;
    TRequetesSubstituts* FRequetesSubstituts;
    TRequetesRessource* FRequetesRessource;
    TRequetesCoursDeRessource* FRequetesCoursDeRessource;
};

} // namespace vsm
