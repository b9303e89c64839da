#pragma once
// Availabilities: the periods of the week grid (first to last place, over a
// set of weeks) in which a teacher, a class, a room or a course is wished,
// softly or hardly unavailable, or preferred. The resource is checked in the
// table the base registers for its kind; it is never 0.

#include "model/tables/decl/Disponibilites.h"

namespace vsm {

class TXiDisponibilite : public TXiDisponibilite_Base {
public:
    using TXiDisponibilite_Base::TXiDisponibilite_Base;

    void DeclarerReferences() override;

    // The periods of one resource, by kind of period.
    void GetNumerosDeArticle(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenreArticle,
                             TCardinalDynArray& ANumeros) const;
    // The periods of every resource of one kind, by resource then kind of period.
    void GetNumerosDuGenreArticle(TypeGenreArticleDispo AGenreArticle, TCardinalDynArray& ANumeros) const;
    // The periods of one resource whose weeks (1 to 52) meet ADomaine, by kind of period.
    void GetNumerosDeArticleSurDomaine(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenreArticle,
                                       const TypeDomaine& ADomaine, TCardinalDynArray& ANumeros) const;
    // The same, for one kind of period.
    void GetNumerosDeArticleEtGenreSurDomaine(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenreArticle,
                                              TypeGenreDisponibilite AGenreDisponibilite, const TypeDomaine& ADomaine,
                                              TCardinalDynArray& ANumeros) const;

private:
    void FiltrerSurDomaine(const TCardinalDynArray& ACandidats, const TypeDomaine& ADomaine,
                           TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
