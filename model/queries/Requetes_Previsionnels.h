#pragma once
// Questions the forecast of next year's teaching asks of its tables: weekly
// durations of forecast courses and how a weekly duration splits into
// sessions, disciplines, levels and classes reached through alignments and
// forecast teachers, computed head counts of forecast services, the PRV
// structure of a subject-formation row, which structures may be merged and
// the colour a new alignment of a level gets. Nothing here writes.
//
// Missing articles give zero durations, 0, empty results or False, except
// where a method says it raises EExceptionArticleInexistant.

#include "core/calendar/Duree.h"
#include "model/tables/Type_ListeCompositionCoursPrev.h"
#include "model/tables/decl/Previsionnel.h"
#include "platform/rtl/Couleurs.h"
#include "store/xi/BaseXi.h"

#include <array>
#include <span>

namespace vsm {

class TParametresGrille;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiClassePrev;
class TXiCoursPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;
class TXiProfesseur;
class TXiProfesseurPrevisionnel;
class TXiRelationClassePrevMEF;
class TXiRelationMatiereMEF;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiServicePrevisionnel;
class TXiStructureClassePrev;
class TXiStructurePRV;
struct TypeCoursPrevisionnel;

// The colours new alignments take, in order of preference (low byte red).
inline constexpr std::array<TColor, 30> cPaletteAlignements = {
    TColor(0xFFCCFF), TColor(0x99FFFF), TColor(0x99FFCC), TColor(0xFFFFCC), TColor(0xFF99CC), TColor(0xCCCCCC),
    TColor(0xCC66FF), TColor(0x00FFFF), TColor(0x00FF00), TColor(0xFFFF00), TColor(0xFF0099), TColor(0x899999),
    TColor(0x9966CC), TColor(0x99CCFF), TColor(0x33CC99), TColor(0xFF9933), TColor(0x990066), TColor(0x333333),
    TColor(0xFF00FF), TColor(0x0099FF), TColor(0x336600), TColor(0xFF0000), TColor(0x330099), TColor(0x0066CC),
    TColor(0x008080), TColor(0x800000), TColor(0x0000FF), TColor(0x003366), TColor(0x999966), TColor(0x996600)};

class TRequetesPrevisionnels : public TRequetesXi {
public:
    TRequetesPrevisionnels(TBaseXi* ABase, TXiCoursPrevisionnel* AXiCoursPrevisionnel, TXiPonderation* AXiPonderation,
                           TXiServicePrevisionnel* AXiServicePrevisionnel,
                           TXiProfesseurPrevisionnel* AXiProfesseurPrevisionnel,
                           TXiRelationProfesseurPrevisionnel* AXiRelationProfesseurPrevisionnel,
                           TXiAlignementMatierePrevisionnel* AXiAlignementMatierePrevisionnel,
                           TXiClassePrev* AXiClassePrev, TXiRelationClassePrevMEF* AXiRelationClassePrevMEF,
                           TXiRelationServicePrevisionnelMatiereMEF* AXiRelationServicePrevisionnelMatiereMEF,
                           TXiRelationMatiereMEF* AXiRelationMatiereMEF, TXiMEF* AXiMEF,
                           TXiStructurePRV* AXiStructurePRV, TXiDiscipline* AXiDiscipline, TXiProfesseur* AXiProfesseur,
                           TXiMatiere* AXiMatiere, TXiStructureClassePrev* AXiStructureClassePrev,
                           TXiRelationStructureServiceClassePrev* AXiRelationStructureServiceClassePrev,
                           TXiAlignementPrevisionnel* AXiAlignementPrevisionnel,
                           TXiRelationStructureMatiereMEF* AXiRelationStructureMatiereMEF,
                           TParametresGrille* AParametresGrille);

    // --- Durations
    // The weekly duration of the compositions: every other week halves a
    // composition, a split class doubles it; with APondere, times the
    // course's weighting.
    void GetDureeDeCompositions(const TypeCoursPrevisionnel& ACours, bool APondere, TypeDuree& ADuree) const;
    void GetDureeCoursPrevisionnel(uint32_t ANumeroCoursPrev, bool APondere, TypeDuree& ADuree) const;
    // The sessions that make up a weekly duration, by the grid's sequence
    // length; nothing for a duration that is not positive.
    void DecomposerDuree(TypeDuree ADuree, bool ADedoublement, TypeListeCompositionCoursPrev& AListe) const;

    // --- Disciplines, classes, levels and teachers
    uint32_t GetDisciplinePrevisionnelle(uint32_t ANumeroProfesseur, uint32_t ANumeroAlignementMatiere) const;
    // In the order of the services.
    void GetClassesPrevDeLAlignementMatiere(uint32_t ANumeroAlignementMatiere, TCardinalDynArray& AClasses) const;
    void GetClassesPrevDuProfesseurPrev(uint32_t ANumeroProfesseurPrev, TCardinalDynArray& AClasses) const;
    // EExceptionArticleInexistant when a service names a missing forecast class.
    void GetNiveauxDuProfesseurPrev(uint32_t ANumeroProfesseurPrev, TCardinalDynArray& ANiveaux) const;
    bool EstNiveauDesProfesseursRattaches(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) const;
    // 0 when the services disagree or there is none; 0xFFFFFFFF when none of
    // them has a readable forecast class.
    uint32_t GetNiveauDeLAlignement(uint32_t ANumeroAlignementPrev) const;
    void GetProfesseursPrevDuCours(uint32_t ANumeroCoursPrev, TCardinalDynArray& AProfesseurs) const;
    // EExceptionArticleInexistant for a missing subject alignment.
    uint32_t GetCoursPrevDeLAlignementMatiere(uint32_t ANumeroAlignementMatiere) const;
    // EExceptionArticleInexistant for a missing service.
    uint32_t GetCoursPrevDuService(uint32_t ANumeroServicePrev) const;

    // --- Head counts
    uint32_t GetEffectifCalculeDuService(uint32_t ANumeroServicePrev) const;
    bool EstEffectifDuServiceCoherent(uint32_t ANumeroServicePrev) const;
    void GetServicesCoherentsDeClassePrev(uint32_t ANumeroClassePrev, TypeEnsembleCardinal& AServices) const;
    void GetServicesPeresDeClasseEntiere(uint32_t ANumeroClassePrev, TypeEnsembleCardinal& AServices) const;

    // --- Structures
    bool ChercherStructurePRV(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                              uint32_t& AStructure) const;
    // On AServices[0 .. AHaut].
    bool SontServicesCompatibles(std::span<const uint32_t> AServices, int32_t AHaut,
                                 TypeGenreDureePrev AGenreDuree) const;
    bool SontStructuresCompatibles(uint32_t AStructure1, uint32_t AStructure2) const;
    bool SontStructuresFusionnables(std::span<const uint32_t> AStructures, int32_t AHaut) const;
    bool StructureAPlusieursServices(uint32_t AStructure) const;

    // --- Alignments
    TColor GetCouleurLibrePourNiveau(uint32_t ANumeroNiveau) const;
    // The subject table's default subject when they differ or none can be read.
    uint32_t GetMatiereCommune(std::span<const uint32_t> AAlignements, int32_t AHaut) const;

private:
    TXiCoursPrevisionnel* FXiCoursPrevisionnel;
    TXiPonderation* FXiPonderation;
    TXiServicePrevisionnel* FXiServicePrevisionnel;
    TXiProfesseurPrevisionnel* FXiProfesseurPrevisionnel;
    TXiRelationProfesseurPrevisionnel* FXiRelationProfesseurPrevisionnel;
    TXiAlignementMatierePrevisionnel* FXiAlignementMatierePrevisionnel;
    TXiClassePrev* FXiClassePrev;
    TXiRelationClassePrevMEF* FXiRelationClassePrevMEF;
    TXiRelationServicePrevisionnelMatiereMEF* FXiRelationServicePrevisionnelMatiereMEF;
    TXiRelationMatiereMEF* FXiRelationMatiereMEF;
    TXiMEF* FXiMEF;
    TXiStructurePRV* FXiStructurePRV;
    TXiDiscipline* FXiDiscipline;
    TXiProfesseur* FXiProfesseur;
    TXiMatiere* FXiMatiere;
    TXiStructureClassePrev* FXiStructureClassePrev;
    TXiRelationStructureServiceClassePrev* FXiRelationStructureServiceClassePrev;
    TXiAlignementPrevisionnel* FXiAlignementPrevisionnel;
    TXiRelationStructureMatiereMEF* FXiRelationStructureMatiereMEF;
    TParametresGrille* FParametresGrille;
};

} // namespace vsm
