#include "model/tables/TableAmb_Disponibilite.h"

#include <vector>

namespace vsm {

void TXiDisponibilite::DeclarerReferences() {
    TXiDisponibilite_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreArticleDispo, false, false, QStringLiteral("GenreArticle"),
                              QStringLiteral("NumeroArticle"));
}

void TXiDisponibilite::GetNumerosDeArticle(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenreArticle,
                                           TCardinalDynArray& ANumeros) const {
    TypeDisponibilite cle;
    cle.GenreArticle = AGenreArticle;
    cle.NumeroArticle = ANumeroArticle;
    ANumeros = FIndexArticle->ChercherNumeros(cle, 2);
}

void TXiDisponibilite::GetNumerosDuGenreArticle(TypeGenreArticleDispo AGenreArticle,
                                                TCardinalDynArray& ANumeros) const {
    TypeDisponibilite cle;
    cle.GenreArticle = AGenreArticle;
    ANumeros = FIndexArticle->ChercherNumeros(cle, 1);
}

void TXiDisponibilite::GetNumerosDeArticleSurDomaine(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenreArticle,
                                                     const TypeDomaine& ADomaine, TCardinalDynArray& ANumeros) const {
    TCardinalDynArray candidats;
    GetNumerosDeArticle(ANumeroArticle, AGenreArticle, candidats);
    FiltrerSurDomaine(candidats, ADomaine, ANumeros);
}

void TXiDisponibilite::GetNumerosDeArticleEtGenreSurDomaine(uint32_t ANumeroArticle,
                                                            TypeGenreArticleDispo AGenreArticle,
                                                            TypeGenreDisponibilite AGenreDisponibilite,
                                                            const TypeDomaine& ADomaine,
                                                            TCardinalDynArray& ANumeros) const {
    TypeDisponibilite cle;
    cle.GenreArticle = AGenreArticle;
    cle.NumeroArticle = ANumeroArticle;
    cle.GenreDisponibilite = AGenreDisponibilite;
    FiltrerSurDomaine(FIndexArticle->ChercherNumeros(cle, 3), ADomaine, ANumeros);
}

void TXiDisponibilite::FiltrerSurDomaine(const TCardinalDynArray& ACandidats, const TypeDomaine& ADomaine,
                                         TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> gardes;
    for (uint32_t n : ACandidats)
        if (const TypeDisponibilite* d = Contenu(n); d && !d->DomaineDisponibilite.EstDisjoint(ADomaine))
            gardes.push_back(n);
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(gardes));
}

} // namespace vsm
