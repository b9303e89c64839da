#include "model/tables/TableAmb_RelationIManuelProprietaire.h"

namespace vsm {

uint32_t TXiRelationIManuelProprietaire_Base::GetNumeroParManuelProprietaire(uint32_t ANumeroIManuel,
                                                                             TypeProprietaireIManuel AGenreProprietaire,
                                                                             uint32_t ANumeroProprietaire) {
    TypeRelationIManuelProprietaire cle;
    cle.NumeroIManuel = ANumeroIManuel;
    cle.GenreProprietaire = AGenreProprietaire;
    cle.NumeroProprietaire = ANumeroProprietaire;
    return FIndexNumeroIManuelGenreProprietaireNumeroProprietaire->ChercherPremier(cle);
}

uint32_t TXiRelationIManuelProprietaire_Base::GetNumeroParCleActivation(const QString& ACleActivation) {
    TypeRelationIManuelProprietaire cle;
    cle.CleActivation = ACleActivation;
    if (DeclIndexCleActivation(cle) != modeUnique)
        return 0;
    return FIndexCleActivation->ChercherPremier(cle);
}

void TXiRelationIManuelProprietaire_Base::GetNumerosParProprietaire(uint32_t ANumeroProprietaire,
                                                                    TypeProprietaireIManuel AGenreProprietaire,
                                                                    TCardinalDynArray& ANumeros) {
    TypeRelationIManuelProprietaire cle;
    cle.GenreProprietaire = AGenreProprietaire;
    cle.NumeroProprietaire = ANumeroProprietaire;
    ANumeros = FIndexGenreProprietaireNumeroProprietaire->ChercherNumeros(cle, 2);
}

void TXiRelationIManuelProprietaire_Base::GetNumerosParNumeroIManuel(uint32_t ANumeroIManuel,
                                                                     TCardinalDynArray& ANumeros) {
    TypeRelationIManuelProprietaire cle;
    cle.NumeroIManuel = ANumeroIManuel;
    ANumeros = FIndexNumeroIManuelGenreProprietaireNumeroProprietaire->ChercherNumeros(cle, 1);
}

void TXiRelationIManuelProprietaire::InitialiserArticleVide(TypeRelationIManuelProprietaire& AArticle) {
    TXiRelationIManuelProprietaire_Base::InitialiserArticleVide(AArticle);
    AArticle.Statut = StatutRelationIManuelProprietaireInitial;
    AArticle.DateFinValidite = 0;
}

TypeModeIndexation
TXiRelationIManuelProprietaire::DeclIndexCleActivation(const TypeRelationIManuelProprietaire& AArticle) {
    return AArticle.CleActivation.isEmpty() ? modeNonIndexe : modeUnique;
}

void TXiRelationIManuelProprietaire::DeclarerReferences() {
    TXiRelationIManuelProprietaire_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeProprietaireIManuel, false, false, QStringLiteral("GenreProprietaire"),
                              QStringLiteral("NumeroProprietaire"));
}

} // namespace vsm
