#pragma once
// The courses of the timetable. Besides the generated lookups, the table
// gives the real place of a son course (read relative to its father), the
// state and brothers of a son course, the weeks of roll calls, and a counter
// from which course identifiers are drawn.

#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/tables/decl/Cours.h"

#include <cstdint>
#include <type_traits>

namespace vsm {

// Course records hold no managed field: they are copied byte for byte.
static_assert(std::is_trivially_copyable_v<TypeCours>);

// The sets of the record, under their own names.
using TypeChoixSemaine = decltype(TypeCours::ChoixSemaine);       // of TypeSemaineFrequence
using TypeHomogeneiteCours = decltype(TypeCours::Homogeneite);    // of TypeGenreHomogeneiteCours
using TypeImpsMonoBloc = decltype(TypeCours::ImpressionMonoBloc); // of TypeImpMonoBloc

// The marks of the fields that differ between two course records, numbered
// 0 to 33 (see TXiCours::ChampsModifies), in five bytes.
struct TypeChampsModifiesCours {
    static constexpr int32_t MarqueMax = 33;
    uint8_t Octets[5] = {};

    bool Contient(int32_t AMarque) const {
        return AMarque >= 0 && AMarque <= MarqueMax && (Octets[AMarque / 8] >> (AMarque % 8) & 1u) != 0;
    }
    void Ajouter(int32_t AMarque) {
        if (AMarque >= 0 && AMarque <= MarqueMax)
            Octets[AMarque / 8] = uint8_t(Octets[AMarque / 8] | 1u << (AMarque % 8));
    }
    bool EstVide() const;
    bool operator==(const TypeChampsModifiesCours&) const = default;
};
static_assert(sizeof(TypeChampsModifiesCours) == 5);

// The course is imposed at its place.
bool EstCoursImpose(const TypeCours& ACours);

class TXiCours : public TXiCours_Base {
public:
    using TXiCours_Base::TXiCours_Base;

    // The courses whose field equals ANumero, in index order. Those of a
    // subject come by descending place.
    void GetNumerosParNumeroAlternance(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroCalendrier(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroLibelle(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroMatiere(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroModalite(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroPonderation(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroSite(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParIdentifiantCours(uint32_t AIdentifiant, TCardinalDynArray& ANumeros);

    // The place in the week grid: a son of a placed father (imposed or put)
    // sits at its own place plus its father's; a son of an unplaced father at
    // its father's place. EExceptionArticleInexistant when the father is missing.
    uint32_t PlaceReelleDeCours(const TypeCours& ACours) const;
    // 0 for a missing course.
    uint32_t PlaceReelle(uint32_t ANumero) const;

    // The normal son courses of a father, by number.
    void GetNumerosCoursFils(uint32_t ANumeroPere, TCardinalDynArray& ANumeros);
    // A son course and its brothers, ascending; empty unless ANumero is a son.
    void GetNumerosCoursFreres(uint32_t ANumero, TCardinalDynArray& ANumeros);
    // EExceptionArticleInexistant when the course or its father is missing.
    void LireCoursPere(uint32_t ANumero, TypeCours& ACours) const;
    // Written directly to the store.
    void SetEstExtraitTous(bool AValeur);

    // These answer the values of an empty placement, an empty domain, EnEchec
    // or False for a missing course.
    void GetPlaceEtDuree(uint32_t ANumero, TypePlaceEtDuree& APlace) const;
    void GetDomaineCours(uint32_t ANumero, TypeDomaine& ADomaine) const;
    // A son course takes the state of its father, up the chain of fathers; a
    // chain that loops back on itself, or ends on a missing course, gives EnEchec.
    TypeEtatCours GetEtat(uint32_t ANumero) const;
    bool EstCoursPere(uint32_t ANumero) const;
    bool EstCoursFils(uint32_t ANumero) const;
    bool EstCoursDeCoEnseignement(uint32_t ANumero) const;
    // The roll call of week ASemaine (0 to 55) was taken; False beyond.
    bool EstAppelFait(uint32_t ANumero, int32_t ASemaine) const;
    void GetDomaineAppel(uint32_t ANumero, TypeDomaine& ADomaine) const;
    // A placed normal course other than a father, whose weeks hold every week
    // 1 to 52 of ADomaine.
    bool EstPlaceSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const;

    // Course identifiers: the greatest given so far. The counter is not part
    // of the state a transaction restores.
    uint32_t IdentifiantCoursMax() const { return FIdentifiantCoursMax; }
    uint32_t ProchainIdentifiantCours() { return ++FIdentifiantCoursMax; }
    void MajIdentifiantCoursMax(uint32_t AIdentifiant) {
        if (AIdentifiant > FIdentifiantCoursMax)
            FIdentifiantCoursMax = AIdentifiant;
    }
    // The course's entry is the first of its identifier in the index of
    // identifiers. EExceptionArticleInexistant for a missing course.
    bool EstPremierDeSonIdentifiant(uint32_t ANumero);

    // The normal courses, by status, domain, extraction, state and kinship.
    void GetNumerosCoursNormaux(TCardinalDynArray& ANumeros);
    // By kinship and father within the status.
    void GetNumerosParStatutCours(TypeStatutCours AStatut, TCardinalDynArray& ANumeros);
    // Status after status, ascending (bit s of AStatuts for status s).
    void GetNumerosParStatutsCours(TypeEnsembleStatut AStatuts, TCardinalDynArray& ANumeros);
    // Those of the status whose weeks hold ASemaine (0 to 55; none beyond).
    void GetNumerosParStatutEtSemaine(TypeStatutCours AStatut, int32_t ASemaine, TCardinalDynArray& ANumeros);
    // The courses of the status that are not sons.
    int32_t NombreCoursHorsFils(TypeStatutCours AStatut);
    // The other sons of the same father that share some place and some week
    // pattern with the son ANumero, places read as stored; empty unless ANumero
    // is a son. A course of no duration shares no place.
    void GetNumerosFreresSuperposes(uint32_t ANumero, TCardinalDynArray& ANumeros);

    // The marks of the compared fields that differ between the two records.
    static void ChampsModifies(const TypeCours& ANouveau, const TypeCours& AAncien, TypeChampsModifiesCours& AChamps);

    // The default subject, weighting, rhythm and general-course modality; no
    // label, site or calendar; exported to the grade book and to STSWEB.
    void InitialiserArticleVide(TypeCours& AArticle) override;

private:
    static void NumerosSurChamp(TIndexComparaison<TypeCours>* AIndex, const TypeCours& ACle, int32_t ANbChamps,
                                TCardinalDynArray& ANumeros);

    uint32_t FIdentifiantCoursMax = 0;
};

} // namespace vsm
