#include "model/tables/TableAmb_PrefsOptim.h"

namespace vsm {

void TXiPrefsOptim_Base::GetNumerosParRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                TCardinalDynArray& ANumeros) {
    TypePrefsOptim cle;
    cle.GenreRessource = AGenreRessource;
    cle.NumeroRessource = ANumeroRessource;
    ANumeros = FIndexRessource->ChercherNumeros(cle, 2);
}

void TXiPrefsOptim::InitialiserArticleVide(TypePrefsOptim& AArticle) {
    TXiPrefsOptim_Base::InitialiserArticleVide(AArticle);
    AArticle.Preference = paoAucune;
    AArticle.NbTrous = NbTrousParDefaut;
}

void TXiPrefsOptim::DeclarerReferences() {
    TXiPrefsOptim_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

} // namespace vsm
