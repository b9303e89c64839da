#pragma once
// The cancellations of courses: one per course and cause, holding the weeks
// the cause cancels. A cancellation by absence names the resource absence.

#include "model/tables/decl/AbsencesRessources.h"

#include <initializer_list>

namespace vsm {

// A set of causes of cancellation, one bit per cause.
class TypeEnsembleCausesAnnulationCours {
public:
    constexpr TypeEnsembleCausesAnnulationCours() = default;
    constexpr TypeEnsembleCausesAnnulationCours(std::initializer_list<TypeCauseAnnulationCours> ACauses) {
        for (TypeCauseAnnulationCours c : ACauses)
            FBits = uint16_t(FBits | 1u << uint8_t(c));
    }
    constexpr bool Contient(TypeCauseAnnulationCours ACause) const { return (FBits >> uint8_t(ACause) & 1u) != 0; }

private:
    uint16_t FBits = 0;
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
public:
    using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

    // 0 when the course has no cancellation for that cause.
    uint32_t ChercherParCoursEtCause(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause, uint32_t ANumeroCause);
    // The weeks that cause cancels of the course; empty when none.
    void GetDomaineDeCause(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause, uint32_t ANumeroCause,
                           TypeDomaine& ADomaine);
    // The course's cancellations by cause.
    void GetNumerosDeCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros);
    // The cancellations by that absence, in number order.
    void GetNumerosDAbsenceParParcours(uint32_t AAbsence, TCardinalDynArray& ANumeros);
    // The course of each of those, repeats kept.
    void GetNumerosCoursDAbsence(uint32_t AAbsence, TCardinalDynArray& ANumeros);
    // EExceptionArticleInexistant when absent.
    bool EstAnnulationParAbsence(uint32_t ANumero) const;
    // Empty when absent.
    void GetDomaineAnnulation(uint32_t ANumero, TypeDomaine& ADomaine) const;
    // The weeks of the course cancelled by any cause of the set.
    void GetDomaineAnnuleDuCours(uint32_t ANumeroCours, TypeEnsembleCausesAnnulationCours ACauses,
                                 TypeDomaine& ADomaine);
    // Every cancellation whose weeks meet ADomaine, by course and cause.
    void GetNumerosAnnulationsDansDomaine(const TypeDomaine& ADomaine, TCardinalDynArray& ANumeros);

    // The absences of a kind of the set that cancel the course in some of the
    // weeks of ADomaine, and those weeks (the common ones, gathered).
    void GetAbsencesAnnulantCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  TypeEnsembleGenresRessource AGenres, TypeDomaine& ADomaineAnnule,
                                  TCardinalDynArray& AAbsences);
    void GetAbsencesAnnulantCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  TypeEnsembleGenresRessource AGenres, TCardinalDynArray& AAbsences);
    // The same for one kind; with ANumeroRessource not 0, that resource's absences only.
    void GetAbsencesDeRessourceAnnulantCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                             TCardinalDynArray& AAbsences);
    bool EstCoursAnnuleParAbsence(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre);
    // The cancellations by absence whose weeks meet ADomaine, of that course (any
    // for 0), whose absence is of that kind and, unless 0, that resource.
    void GetNumerosAnnulationsParAbsenceDeRessource(const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                                    uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                    TCardinalDynArray& ANumeros);
};

} // namespace vsm
