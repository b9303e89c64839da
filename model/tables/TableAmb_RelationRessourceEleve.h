#pragma once
// Student memberships: a student belongs to a class, a group or a class part
// from DateDebut to DateFin, both days included. A membership without end
// carries the open end date. A span [ADateDebut, ADateFin] is met by a
// membership when DateDebut <= ADateFin and DateFin >= ADateDebut.

#include "model/tables/decl/RessourcesEleves.h"
#include "platform/rtl/DateTime.h"

namespace vsm {

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
public:
    using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

    // The end of a membership that has none: the last date there is, so that
    // date arithmetic on it stays meaningful. Older bases hold a larger value
    // there, which counts as open as well.
    static constexpr TDateTime cDateFinOuverte = MaxDateTime;
    static bool EstDateFinOuverte(TDateTime ADateFin) { return ADateFin >= cDateFinOuverte; }

    void DeclarerReferences() override;

    // --- By key (numbers in the order of the index said)
    // 0 when none.
    uint32_t GetNumeroRelation(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                               TDateTime ADateFin) const;
    // By DateFin, then student.
    TCardinalDynArray GetNumerosRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre) const;
    // By kind, DateFin, then resource.
    TCardinalDynArray GetNumerosRelationsDeEleve(uint32_t ANumeroEleve) const;
    // By DateFin.
    TCardinalDynArray GetNumerosRelationsEleveRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                        uint32_t ANumeroRessource) const;
    // Any dates, by relation number.
    TCardinalDynArray GetNumerosRelationsEleveDeGenre(TypeGenreRessource AGenre, uint32_t ANumeroEleve) const;
    uint32_t GetPremiereRelationEleveDeGenre(TypeGenreRessource AGenre, uint32_t ANumeroEleve) const;

    // --- Over a span of dates
    // The student's memberships of one kind that meet the span, by DateFin then resource.
    TCardinalDynArray GetRelationsEleveDeGenreSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                         TDateTime ADateDebut, TDateTime ADateFin) const;
    TCardinalDynArray GetNumerosRelationsEleveDeGenreSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                                TDateTime ADateDebut, TDateTime ADateFin) const {
        return GetRelationsEleveDeGenreSurPeriode(ANumeroEleve, AGenre, ADateDebut, ADateFin);
    }
    // A class membership of the student meets the span.
    bool EleveAUneClasseSurPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) const;
    // The resources of one kind the student belongs to in the span, ascending.
    TCardinalDynArray GetRessourcesEleveSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                   TDateTime ADateDebut, TDateTime ADateFin) const;
    // The students belonging to the resource in the span, ascending.
    TCardinalDynArray GetElevesDeRessourceSurPeriode(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                     TDateTime ADateDebut, TDateTime ADateFin) const;
    // Every student ever related to the resource, ascending.
    TCardinalDynArray GetElevesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre) const {
        return GetElevesDeRessourceSurPeriode(ANumeroRessource, AGenre, 0, cDateFinOuverte);
    }
    // By resource, DateFin, then student.
    TCardinalDynArray GetNumerosRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADateDebut,
                                                           TDateTime ADateFin) const;
    // By DateFin, then student.
    TCardinalDynArray GetNumerosRelationsDeRessourceSurPeriode(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                               TDateTime ADateDebut, TDateTime ADateFin) const;
    // By DateFin.
    TCardinalDynArray GetNumerosRelationsRessourceEleveSurPeriode(TypeGenreRessource AGenre,
                                                                  uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                                                                  TDateTime ADateDebut, TDateTime ADateFin) const;

    // Memberships of one kind that start after they end, by resource, student, DateFin.
    TCardinalDynArray GetRelationsIncoherentes(TypeGenreRessource AGenre) const;

protected:
    // A class membership without end; DateDebut stays 0.
    void InitialiserArticleVide(TypeRelationRessourceEleve& AArticle) override;

private:
    // The entries of AIndex equal to ACle on its first ANiveau keys that meet
    // the span, in index order; only the first when APremierSeulement.
    TCardinalDynArray SurPeriode(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                 const TypeRelationRessourceEleve& ACle, int32_t ANiveau, TDateTime ADateDebut,
                                 TDateTime ADateFin, bool APremierSeulement = false) const;
    // From ACle's first two keys on AIndex, whose third key is the end date:
    // the field AChamp of the entries with the same two keys (AMemeCle) that
    // meet the span, as an ascending set.
    TCardinalDynArray ChampSurPeriode(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                      const TypeRelationRessourceEleve& ACle,
                                      bool (*AMemeCle)(const TypeRelationRessourceEleve&,
                                                       const TypeRelationRessourceEleve&),
                                      uint32_t TypeRelationRessourceEleve::*AChamp, TDateTime ADateDebut,
                                      TDateTime ADateFin) const;
};

} // namespace vsm
