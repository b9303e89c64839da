#pragma once
// The weeks in which a course is changed (cancelled, replaced by a
// substitute, displaced by a council session or a class council, or on a day
// off), the substitutes of a course, and how a substitute compares with the
// course it replaces.
//
// Kinds of change are a 16-bit set of TypeCauseAnnulationCours (bit c for
// the cause c). A comparison is a 16-bit set of the cComparaison* bits, and
// a set of substitution kinds has bit k for the kind k.

#include "core/calendar/Domaine.h"
#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TAssociationCardinalDomaine;
class TParametresAnnee;
class TRequetesConseils;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TRequetesSessionsConseil;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

using TypeEnsembleModifications = uint16_t;
using TypeComparaisonSubstitut = uint16_t;
using TypeEnsembleGenresSubstitution = uint16_t;

// Bits of the comparison of a substitute with its normal course.
inline constexpr TypeComparaisonSubstitut cComparaisonMemePlage = 0x0001;
inline constexpr TypeComparaisonSubstitut cComparaisonPlageIncluse = 0x0002;
inline constexpr TypeComparaisonSubstitut cComparaisonMemeDuree = 0x0004;
inline constexpr TypeComparaisonSubstitut cComparaisonSemainesIncluses = 0x0008;
inline constexpr TypeComparaisonSubstitut cComparaisonMemesRessources = 0x0010;
inline constexpr TypeComparaisonSubstitut cComparaisonMemePublic = 0x0020;
inline constexpr TypeComparaisonSubstitut cComparaisonEchangeProfesseur = 0x0040;
inline constexpr TypeComparaisonSubstitut cComparaisonSansCoursNormal = 0x0080;
inline constexpr TypeComparaisonSubstitut cComparaisonProfesseursInclus = 0x0100;
inline constexpr TypeComparaisonSubstitut cComparaisonMemeMatiere = 0x0200;
inline constexpr TypeComparaisonSubstitut cComparaisonPlageEnglobante = 0x0400;
inline constexpr TypeComparaisonSubstitut cComparaisonPublicInclus = 0x0800;
inline constexpr TypeComparaisonSubstitut cComparaisonMemesProfesseurs = 0x1000;
inline constexpr TypeComparaisonSubstitut cComparaisonMemesSalles = 0x2000;
inline constexpr TypeComparaisonSubstitut cComparaisonSallesIncluses = 0x4000;
inline constexpr TypeComparaisonSubstitut cComparaisonPublicCommun = 0x8000;

// Options of GetSubstitutsDuCours (bits).
inline constexpr uint8_t cSubstitutsSansMaintenus = 1;
inline constexpr uint8_t cSubstitutsSansPermanences = 2;

// Any place, for EstRemplaceParPermanence and EstRemplacePartiellement.
inline constexpr uint32_t cToutePlace = 0xFFFFFFFF;

class TRequetesSubstituts : public TRequetesXi {
public:
    TRequetesSubstituts(TBaseXi* ABase, TXiCours* AXiCours, TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                        TXiRelationCoursRessource* AXiRelationCoursRessource, TXiAnnulationCours* AXiAnnulationCours,
                        TRequetesRessource* ARequetesRessource, TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                        TRequetesGroupe* ARequetesGroupe, TRequetesPlaces* ARequetesPlaces,
                        TParametresAnnee* AParametresAnnee, TRequetesSessionsConseil* ARequetesSessionsConseil,
                        TRequetesConseils* ARequetesConseils, TRequetesCours* ARequetesCours);

    // --- Substitutes
    // The kind 0 to 8 of a comparison.
    static uint8_t GetGenreSubstitution(TypeComparaisonSubstitut AComparaison);
    // cComparaisonSansCoursNormal alone for a course that replaces nothing.
    // EExceptionArticleInexistant when the normal course it names is missing.
    TypeComparaisonSubstitut GetComparaisonAuCoursNormal(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    // A replacement course of one of the kinds of the set.
    // EExceptionArticleInexistant for a missing course (and below).
    bool EstSubstitutDeGenre(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                             TypeEnsembleGenresSubstitution AGenres);
    bool EstSubstitutMaintenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    // The substitutes of the normal course that replace it in some week of
    // ADomaine, ascending, less those the options leave out.
    void GetSubstitutsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint8_t AOptions,
                              TCardinalDynArray& ASubstituts);
    // A permanence among the substitutes that hold APlace (cToutePlace: any);
    // with ATous, the first other substitute met makes it False.
    bool EstRemplaceParPermanence(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATous, uint32_t APlace);
    // The same with a substitute of the same audience and some of the teachers.
    bool EstRemplacePartiellement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATous, uint32_t APlace);
    // The substitute runs in weeks or at places outside its normal course;
    // False when it has no normal course.
    bool EstSubstitutHorsDuCours(uint32_t ANumeroCoursSubstitut);
    // The teachers of the normal course the substitute no longer has, ascending.
    void GetProfesseursRemplaces(uint32_t ANumeroCoursSubstitut, const TypeDomaine& ADomaine,
                                 TCardinalDynArray& AProfesseurs);
    // Within its normal course in slot, weeks, teachers, subject, audience and rooms.
    bool EstSubstitutInclus(uint32_t ANumeroCours, const TypeDomaine& ADomaine);

    // --- Changed weeks
    // The weeks of ADomaine that the kinds of change take from the course.
    void GetDomaineModifie(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeEnsembleModifications AModifications,
                           TypeDomaine& ADomaineModifie);
    bool EstCoursModifie(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeEnsembleModifications AModifications);
    // The course's weeks whose lesson falls between the two dates; empty for a missing course.
    void GetDomaineEntreDates(uint32_t ANumeroCours, TypeDomaine& ADomaine, TDateTime ADateDebut, TDateTime ADateFin);
    // Empty for a missing cancellation.
    void GetDomaineAnnulationEntreDates(uint32_t ANumeroAnnulation, TypeDomaine& ADomaine, TDateTime ADateDebut,
                                        TDateTime ADateFin);
    void GetDomaineModifieEntreDates(uint32_t ANumeroCours, TypeEnsembleModifications AModifications,
                                     TDateTime ADateDebut, TDateTime ADateFin, TypeDomaine& ADomaine);
    // Between the two dates: the weeks of the changed courses, of the
    // substitutes as they replace normal courses, and of the cancellations of
    // the causes, each association given (united with what it holds).
    void RemplirDomainesEntreDates(TAssociationCardinalDomaine* ACours, TAssociationCardinalDomaine* AAnnulations,
                                   TAssociationCardinalDomaine* ASubstituts, TypeEnsembleCausesAnnulationCours ACauses,
                                   TDateTime ADateDebut, TDateTime ADateFin);

private:
    // The walk of EstRemplaceParPermanence and EstRemplacePartiellement.
    bool EstRemplacePar(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATous, uint32_t APlace,
                        bool APermanence);

    TXiCours* FXiCours;
    TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiAnnulationCours* FXiAnnulationCours;
    [[maybe_unused]] TRequetesRessource* FRequetesRessource;
    [[maybe_unused]] TRequetesCoursDeRessource* FRequetesCoursDeRessource;
    TRequetesGroupe* FRequetesGroupe;
    TRequetesPlaces* FRequetesPlaces;
    TParametresAnnee* FParametresAnnee;
    TRequetesSessionsConseil* FRequetesSessionsConseil;
    TRequetesConseils* FRequetesConseils;
    TRequetesCours* FRequetesCours;
};

} // namespace vsm
